#pragma once

#include <cstdint>
#include <string>

namespace korvex {

// A dynamically typed value: empty, a 16-bit integer, a single-precision
// number or a text. It is what the game keeps flags and category values in,
// and what the score file stores. An Opaque value is a stored record the
// program could not interpret; it is kept byte for byte so it can be written
// back unchanged, and otherwise behaves as empty.
class Variant {
 public:
  enum class Kind { Empty, Integer, Single, Text, Opaque };

  Variant() = default;
  Variant(const char* text) : kind_(Kind::Text), text_(text) {}  // NOLINT: flags are written as "True"
  static Variant integer(std::int16_t value);
  static Variant single(float value);
  // A single from its IEEE 754 bits, kept as they are, NaN payloads included.
  static Variant singleBits(std::uint32_t bits);
  static Variant text(std::string bytes);
  static Variant opaque(std::string rawBytes);

  Kind kind() const { return kind_; }
  bool isEmpty() const { return kind_ == Kind::Empty || kind_ == Kind::Opaque; }

  // The value as a number, as addition sees it: empty (and text) count as 0.
  double number() const;
  std::int16_t toInteger() const { return static_cast<std::int16_t>(number()); }

  // The IEEE 754 bits of a Single value.
  std::uint32_t bits() const { return singleBits_; }

  // Text bytes of a Text value, raw bytes of an Opaque one.
  const std::string& bytes() const { return text_; }

  // How the value reads in a caption: empty text, decimal digits, or the text.
  std::string display() const;

  // Comparing with a text compares texts; empty equals the empty text.
  bool operator==(const char* text) const;
  bool operator!=(const char* text) const { return !(*this == text); }
  bool operator==(const Variant& other) const;

 private:
  float asFloat() const;

  Kind kind_ = Kind::Empty;
  std::int16_t integer_ = 0;
  // A single is kept as its bits, so that one read and not changed goes
  // back byte for byte, even a signalling NaN.
  std::uint32_t singleBits_ = 0;
  std::string text_;
};

}  // namespace korvex
