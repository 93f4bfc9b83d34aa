/*
 * Builds records as byte strings: a two-byte tag (2 integer, 4 float, 8 text), then the value,
 * with each 16-bit word written low byte first by u16.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

// Byte fixtures of the score file's records.
namespace korvex::test {

// "04 00 09 43" as bytes.
inline std::string hex(const char* text) {
  std::istringstream in(text);
  std::string out;
  unsigned value = 0;
  while (in >> std::hex >> value) out.push_back(static_cast<char>(value));
  return out;
}

inline std::string u16(unsigned value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string intRec(std::int16_t value) { return u16(2) + u16(static_cast<std::uint16_t>(value)); }

// The low word goes first: 137.0F is 0x43090000 and gives 04 00 00 00 09 43.
inline std::string floatRec(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return u16(4) + u16(bits & 0xFFFF) + u16(bits >> 16);
}

inline std::string textRec(const std::string& text) {
  return u16(8) + u16(static_cast<unsigned>(text.size())) + text;
}

}  // namespace korvex::test
