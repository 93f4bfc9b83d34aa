/*
 * Packs typed values into the byte layout of a record and unpacks them again, over one flat string
 * that holds all the records. A put encodes the value, cuts it to a record's length and overwrites
 * just the bytes it produced; a get takes at most one record's bytes and decodes them by their
 * type code. Bytes that do not decode travel as an Opaque value, so writing that value back to its
 * record changes nothing.
 */
#include "ui/runtime/records.h"

#include <algorithm>
#include <cstdint>

namespace korvex {

namespace {

enum TypeCode : std::uint16_t { kEmpty = 0, kInteger = 2, kSingle = 4, kText = 8 };

// Both bytes must be there: callers check the size first. The unsigned casts keep a byte of 0x80
// or more from spreading its sign: FF 01 reads as 0x01FF.
std::uint16_t readU16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

void appendU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

std::string encode(const Variant& value) {
  std::string out;
  switch (value.kind()) {
    case Variant::Kind::Opaque:
      return value.bytes();
    case Variant::Kind::Integer:
      appendU16(out, kInteger);
      appendU16(out, static_cast<std::uint16_t>(value.toInteger()));
      return out;
    case Variant::Kind::Single: {
      const std::uint32_t bits = value.bits();
      appendU16(out, kSingle);
      appendU16(out, static_cast<std::uint16_t>(bits & 0xFFFF));
      appendU16(out, static_cast<std::uint16_t>(bits >> 16));
      return out;
    }
    case Variant::Kind::Text: {
      const std::string& text = value.bytes();
      const std::size_t n = std::min<std::size_t>(text.size(), Records::kMaxText);
      appendU16(out, kText);
      appendU16(out, static_cast<std::uint16_t>(n));
      out.append(text, 0, n);
      return out;
    }
    case Variant::Kind::Empty:
      break;
  }
  appendU16(out, kEmpty);
  return out;
}

}  // namespace

Variant Records::get(int n) const {
  // Records count from 1, so n must be at least 1; record 3 starts at byte 200.
  const std::size_t start = static_cast<std::size_t>(n - 1) * kLength;
  if (start >= bytes_.size()) return {};
  const std::string record = bytes_.substr(start, kLength);
  // The last record can be shorter than kLength, since put() adds no padding after a value.
  const auto fits = [&](std::size_t size) { return record.size() >= size; };
  if (!fits(2)) return Variant::opaque(record);
  switch (readU16(record, 0)) {
    case kEmpty:
      return {};
    case kInteger:
      if (!fits(4)) break;
      return Variant::integer(static_cast<std::int16_t>(readU16(record, 2)));
    case kSingle: {
      if (!fits(6)) break;
      return Variant::singleBits(readU16(record, 2) | static_cast<std::uint32_t>(readU16(record, 4)) << 16);
    }
    case kText: {
      if (!fits(4)) break;
      const std::size_t length = readU16(record, 2);
      if (length > static_cast<std::size_t>(kMaxText) || !fits(4 + length)) break;
      return Variant::text(record.substr(4, length));
    }
    default:
      break;
  }
  return Variant::opaque(record);
}

void Records::put(int n, const Variant& value) {
  const std::size_t start = static_cast<std::size_t>(n - 1) * kLength;
  std::string encoded = encode(value);
  encoded.resize(std::min<std::size_t>(encoded.size(), kLength));
  // The gap is filled with zero bytes, which get() decodes as empty records.
  if (bytes_.size() < start) bytes_.resize(start, '\0');
  const std::size_t end = start + encoded.size();
  if (bytes_.size() < end) bytes_.resize(end, '\0');
  std::copy(encoded.begin(), encoded.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace korvex
