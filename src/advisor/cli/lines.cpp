#include "advisor/cli/lines.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace korvex::advisor::cli {

namespace {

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

bool number(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string decimal(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.6f", value);
  return text.data();
}

LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& from = *in.rdbuf();
  constexpr auto kEof = std::char_traits<char>::eof();
  for (auto c = from.sbumpc(); c != kEof; c = from.sbumpc()) {
    if (c == '\n') return LineRead::kLine;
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
  return field.size() <= kQuotedChars ? std::string(field) : std::string(field.substr(0, kQuotedChars)) + "...";
}

std::variant<Position, std::string> parsePosition(std::string_view line, const Advisor& advisor) {
  const auto parts = fields(line);
  int rolls = -1;
  if (parts.size() >= 3 && !number(parts[2], rolls)) return "ROLLS is not a number: " + quoted(parts[2]);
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
    if (parts[0][static_cast<std::size_t>(row)] == '0') position.filled |= rowBit(static_cast<Row>(row));
  }
  if (!number(parts[1], position.upperSum)) return "UPPER is not a number: " + quoted(parts[1]);
  for (std::size_t die = 0; !diceOptional && die < kDice; ++die) {
    if (!number(parts[3 + die], position.dice[die])) {
      return "die " + std::to_string(die + 1) + " is not a number: " + quoted(parts[3 + die]);
    }
  }
  if (position.rolls == 0) position.dice = {1, 1, 1, 1, 1};
  if (const auto why = advisor.problem(position)) return *why;
  return position;
}

std::string optionFields(const Option& option) {
  if (option.kind == Option::Kind::kEnter) {
    return "\"enter\": \"" + std::string(rowCaption(option.row)) + "\", \"points\": " + std::to_string(option.points);
  }
  std::string json = "\"hold\": [";
  bool firstDie = true;
  for (std::size_t die = 0; die < kDice; ++die) {
    if (!option.held[die]) continue;
    json += (firstDie ? "" : ", ") + std::to_string(die + 1);
    firstDie = false;
  }
  return json + "]";
}

std::string adviceJson(const Advisor& advisor, const Position& position) {
  std::string json = "{\"expected\": " + decimal(advisor.value(position)) + ", \"options\": [";
  bool first = true;
  for (const auto& option : advisor.options(position)) {
    json += (first ? "{" : ", {") + optionFields(option) + ", \"ev\": " + decimal(option.value) + "}";
    first = false;
  }
  return json + "]}";
}

}  // namespace korvex::advisor::cli
