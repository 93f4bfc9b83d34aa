/*
 * Turns text lines into positions and the advisor's results into JSON text. readLine takes one
 * line of bounded length from a stream, parsePosition splits and checks such a line, and
 * adviceJson writes the options at a position through appendOptionFields and appendDecimal. The
 * append functions add to the caller's string, which saves a temporary for each number or option;
 * decimal and optionFields wrap them for callers wanting a new string.
 */
#include "advisor/cli/lines.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

#include "text/printable.h"

namespace korvex::advisor::cli {

namespace {

// Runs of separators count as one, and a carriage return is among them, so lines ending in \r\n
// parse alike. The views point into the text behind `line`, which must outlive them.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) return out;
    const auto end = std::min(line.find_first_of(" \t\r", at), line.size());
    out.push_back(line.substr(at, end - at));
    at = end;
  }
}

constexpr std::size_t kQuotedChars = 32;

__extension__ typedef unsigned __int128 Wide;

// The end check refuses trailing characters, as in "3x", though value has then already been set to
// 3. An empty field or a number too large for an int fails too.
bool number(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void appendDecimal(std::string& out, double value) {
  // A double is m * 2^-shift. Below 2^40, m times a million fits in 128 bits,
  // so the sixth decimal is rounded exactly, half to even, as printf rounds.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52 & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // Normal doubles have an implied top bit that is not stored; an exponent field of zero marks a
  // subnormal, which lacks it and has the fixed shift 1074.
  const std::uint64_t m = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int shift = biased == 0 ? 1074 : 1075 - biased;
  // Infinities, NaNs and magnitudes from 2^40 up take the slower general route.
  if (biased == 0x7ff || shift < 13) {
    // Room for the largest double in full.
    std::array<char, 320> text{};
    out.append(text.data(),
               std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6).ptr);
    return;
  }
  std::uint64_t millionths = 0;
  // The product stays below 2^73, so a shift of 128 or more would leave zero anyway, and shifting
  // a 128-bit value that far is undefined.
  if (shift < 128) {
    const Wide scaled = static_cast<Wide>(m) * 1'000'000u;
    const Wide one = 1;
    millionths = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled & ((one << shift) - 1);
    const Wide half = one << (shift - 1);
    // 1/128 is exactly 7812.5 millionths and stays at the even 7812; 3/128 is 23437.5 and goes up
    // to 23438.
    if (rest > half || (rest == half && (millionths & 1) != 0)) ++millionths;
  }
  std::array<char, 32> text{};
  char* at = text.data();
  // Taken from the sign bit, so negative zero keeps its minus.
  if ((bits >> 63) != 0) *at++ = '-';
  at = std::to_chars(at, text.data() + text.size(), millionths / 1'000'000).ptr;
  *at++ = '.';
  auto decimals = millionths % 1'000'000;
  // Filled from the last digit back, which keeps leading zeros: 7812 becomes 007812.
  for (int digit = 5; digit >= 0; --digit, decimals /= 10) at[digit] = static_cast<char>('0' + decimals % 10);
  out.append(text.data(), at + 6);
}

std::string decimal(double value) {
  std::string text;
  appendDecimal(text, value);
  return text;
}

// A last line without a newline still counts as a line; the call after it gives kEnd. An empty
// line gives kLine with empty text.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& from = *in.rdbuf();
  constexpr auto kEof = std::char_traits<char>::eof();
  for (auto c = from.sbumpc(); c != kEof; c = from.sbumpc()) {
    if (c == '\n') return LineRead::kLine;
    // The newline is tested first, so a line of exactly kLongestLine bytes is still accepted.
    if (line.size() == kLongestLine) {
      while (c != kEof && c != '\n') c = from.sbumpc();
      line.clear();
      return LineRead::kTooLong;
    }
    line.push_back(std::char_traits<char>::to_char_type(c));
  }
  in.setstate(std::ios::eofbit);
  return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

std::string quoted(std::string_view field) {
  if (field.size() <= kQuotedChars) return printable(field);
  // Cut at a character's first byte, so that no half of one shows as bytes.
  std::size_t cut = kQuotedChars;
  while (cut > 0 && (static_cast<unsigned char>(field[cut]) & 0xC0) == 0x80) --cut;
  // If a two-byte character starts at byte 31, the cut moves back from 32 to 31 and drops it
  // whole.
  return printable(field.substr(0, cut)) + "...";
}

std::variant<Position, std::string> parsePosition(std::string_view line, const Advisor& advisor) {
  const auto parts = fields(line);
  int rolls = -1;
  if (parts.size() >= 3 && !number(parts[2], rolls)) return "ROLLS is not a number: " + quoted(parts[2]);
  // Dice that are given with ROLLS 0 must still be numbers, although they are replaced further
  // down.
  const bool diceOptional = rolls == 0 && parts.size() == 3;
  if (parts.size() != 8 && !diceOptional) {
    return "expected 8 fields (OPEN UPPER ROLLS D1 D2 D3 D4 D5), found " + std::to_string(parts.size());
  }

  Position position;
  position.rolls = rolls;
  if (parts[0].size() != kRows || parts[0].find_first_not_of("01") != std::string_view::npos) {
    return "OPEN must be 13 characters 0 or 1, found " + quoted(parts[0]);
  }
  for (int row = 0; row < kRows; ++row) {
    // The senses are opposite: OPEN has 1 for an open row, while filled has a bit set for a taken
    // one.
    if (parts[0][static_cast<std::size_t>(row)] == '0') position.filled |= rowBit(static_cast<Row>(row));
  }
  if (!number(parts[1], position.upperSum)) return "UPPER is not a number: " + quoted(parts[1]);
  for (std::size_t die = 0; !diceOptional && die < kDice; ++die) {
    if (!number(parts[3 + die], position.dice[die])) {
      return "die " + std::to_string(die + 1) + " is not a number: " + quoted(parts[3 + die]);
    }
  }
  // Fixed faces make every position before the first roll look the same, whatever dice the line
  // gave.
  if (position.rolls == 0) position.dice = {1, 1, 1, 1, 1};
  // Only the form of the numbers has been checked so far; whether their values make a position is
  // left to the advisor.
  if (const auto why = advisor.problem(position)) return *why;
  return position;
}

void appendOptionFields(std::string& json, const Option& option) {
  if (option.kind == Option::Kind::kEnter) {
    json += "\"enter\": \"";
    json += rowCaption(option.row);
    json += "\", \"points\": ";
    std::array<char, 16> points{};
    json.append(points.data(), std::to_chars(points.data(), points.data() + points.size(), option.points).ptr);
    return;
  }
  // Keeping the first and third dice gives [1, 3], and keeping none gives an empty list.
  json += "\"hold\": [";
  bool firstDie = true;
  for (std::size_t die = 0; die < kDice; ++die) {
    if (!option.held[die]) continue;
    if (!firstDie) json += ", ";
    json += static_cast<char>('1' + die);
    firstDie = false;
  }
  json += ']';
}

std::string optionFields(const Option& option) {
  std::string json;
  appendOptionFields(json, option);
  return json;
}

std::string adviceJson(const Advisor& advisor, const Position& position) {
  const auto options = advisor.options(position);
  // The best option, first, is the position's value.
  const double expected = options.empty() ? advisor.value(position) : options.front().value;
  // A line is written once, into room for its every option.
  constexpr std::size_t kOptionChars = 64;
  std::string json;
  json.reserve(kOptionChars * (options.size() + 1));
  json += "{\"expected\": ";
  appendDecimal(json, expected);
  json += ", \"options\": [";
  bool first = true;
  for (const auto& option : options) {
    json += first ? "{" : ", {";
    appendOptionFields(json, option);
    json += ", \"ev\": ";
    appendDecimal(json, option.value);
    json += '}';
    first = false;
  }
  json += "]}";
  return json;
}

}  // namespace korvex::advisor::cli
