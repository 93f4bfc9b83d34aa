#pragma once

#include <string>

#include "ui/runtime/variant.h"

namespace korvex {

// The contents of a random-access file of fixed-length records, each holding
// one typed value at its start: a type code (0 empty, 2 16-bit integer,
// 4 single, 8 text), then the value, all little-endian.
class Records {
 public:
  static constexpr int kLength = 100;
  static constexpr int kMaxText = kLength - 4;

  Records() = default;
  explicit Records(std::string bytes) : bytes_(std::move(bytes)) {}

  // Record n, counted from 1. A record beyond the end reads as empty; one
  // that cannot be decoded reads as an Opaque value holding its bytes.
  Variant get(int n) const;
  // Writes a value into record n, growing the file with empty records as
  // needed. Opaque values go back as the bytes they were read from.
  void put(int n, const Variant& value);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace korvex
