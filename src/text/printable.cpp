/*
 * Walks the text from the front, one UTF-8 sequence at a time, and copies or escapes each. When
 * sequence returns 0, printable escapes a single byte and tries again at the next, so a broken
 * sequence does not swallow valid text after it.
 */
#include "text/printable.h"

#include <array>

namespace korvex {

namespace {

// The length of the UTF-8 sequence that `text` starts with, and its code
// point; 0 when it starts with none, overlong forms, surrogates and code
// points past U+10FFFF included.
std::size_t sequence(std::string_view text, char32_t& point) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  // Needs a non-empty text, which the loop condition in printable ensures.
  const unsigned lead = byte(0);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  // Must come before the loop below, which would otherwise read past a sequence cut off at the
  // end.
  if (length == 0 || length > text.size()) return 0;
  // The shift leaves the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
  point = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if ((byte(at) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(at) & 0x3F);
  }
  constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
  // The bytes E0 80 80 decode to 0, below the 0x800 that length 3 requires, and are refused.
  if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

// Writes only the low eight bits, enough for single bytes and for code points below 0xA0.
void appendEscape(std::string& out, const char* mark, unsigned value) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += mark;
  out += kDigits[value >> 4 & 0xF];
  out += kDigits[value & 0xF];
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t point = 0;
    const std::size_t length = sequence(text, point);
    if (length == 0) {
      appendEscape(out, "\\x", static_cast<unsigned char>(text[0]));
    } else if (point == U'\\') {
      out += "\\\\";
    } else if (point == U'\n') {
      out += "\\n";
    } else if (point == U'\r') {
      out += "\\r";
    } else if (point == U'\t') {
      out += "\\t";
    } else if (point < 0x20 || point == 0x7F) {
      appendEscape(out, "\\x", point);
    } else if (point >= 0x80 && point < 0xA0) {
      appendEscape(out, "\\u00", point);
    } else {
      out += text.substr(0, length);
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}

}  // namespace korvex
