// kor-vex-advisor: best play for positions read from standard input.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "advisor/cachefolder.h"
#include "advisor/cli/lines.h"
#include "advisor/solver.h"
#include "advisor/tablecache.h"

namespace {

using namespace korvex;

constexpr int kBadOutput = 1;
constexpr int kBadInput = 2;

constexpr std::string_view kHelp = R"(Usage: kor-vex-advisor [OPTION]...
Reads positions from standard input, one a line, and writes the best play for
each as one JSON object a line.

A line is  OPEN UPPER ROLLS D1 D2 D3 D4 D5
  OPEN   13 characters 0 or 1 in score-card order, 1 for a row still open
  UPPER  the points in the upper rows so far
  ROLLS  the rolls taken this turn, 0 to 3; with 0 the dice may be left out
  D1-D5  the dice, 1 to 6
The answer is  {"expected": E, "options": [...]}  with each option either
{"hold": [P, ...], "ev": X} (the positions 1-5 of the dice to keep) or
{"enter": "Row", "points": P, "ev": X}, best first. X counts the points still
to come, this entry and the bonus included.

Options:
  --expected                  print the expected score of a whole game and stop
  --bonus-above N             pay the upper bonus for an upper sum above N,
                              0 to 105 (52)
  --bonus-at-least N          pay the upper bonus for an upper sum of N or more,
                              1 to 106
  --bonus-points N            the upper bonus, 0 to 1000 (35)
  --no-five-equal-full-house  five equal dice do not count as a full house
  --cache-dir DIR             keep the solved table in DIR
                              (default ${XDG_CACHE_HOME:-$HOME/.cache}/kor-vex;
                              a relative path there is not used)
  --no-cache                  solve afresh and keep nothing
  --help                      show this help
  --version                   show the version
Lines that cannot be read, or longer than 4096 bytes, are reported on
standard error and the exit status is then 2; it is 1 when the answers cannot
be written.
)";

struct Settings {
  rules::Parameters rules;
  bool expectedOnly = false;
  bool useCache = true;
  std::optional<std::filesystem::path> cacheDir;
};

bool wholeNumber(const char* text, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return text[used] == '\0';
  } catch (const std::exception&) {
    return false;
  }
}

// Nothing when the arguments are fine, else the exit status.
std::optional<int> readArguments(int argc, char** argv, Settings& settings) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto numberAfter = [&](int least, int most, int& value) {
      if (i + 1 < argc && wholeNumber(argv[i + 1], value) && value >= least && value <= most) {
        ++i;
        return true;
      }
      std::cerr << "kor-vex-advisor: " << arg << " needs a whole number from " << least << " to " << most << '\n';
      return false;
    };
    int value = 0;
    if (arg == "--help") {
      std::cout << kHelp;
      return 0;
    } else if (arg == "--version") {
      std::cout << "kor-vex-advisor " << KORVEX_VERSION << '\n';
      return 0;
    } else if (arg == "--expected") {
      settings.expectedOnly = true;
    } else if (arg == "--bonus-above") {
      if (!numberAfter(0, advisor::kMostUpper, value)) return kBadInput;
      settings.rules.bonusAbove = value;
    } else if (arg == "--bonus-at-least") {
      if (!numberAfter(1, advisor::kMostUpper + 1, value)) return kBadInput;
      settings.rules.bonusAbove = value - 1;
    } else if (arg == "--bonus-points") {
      if (!numberAfter(0, advisor::kMostBonusPoints, value)) return kBadInput;
      settings.rules.bonusPoints = value;
    } else if (arg == "--no-five-equal-full-house") {
      settings.rules.fiveEqualIsFullHouse = false;
    } else if (arg == "--no-cache") {
      settings.useCache = false;
    } else if (arg == "--cache-dir" && i + 1 < argc) {
      settings.cacheDir = argv[++i];
    } else {
      std::cerr << "kor-vex-advisor: unknown option " << advisor::cli::quoted(arg) << " (see --help)\n";
      return kBadInput;
    }
  }
  return std::nullopt;
}

std::optional<advisor::Table> table(const Settings& settings) {
  if (!settings.useCache) return advisor::solveTable(settings.rules);
  return advisor::loadOrSolve(
      settings.cacheDir ? *settings.cacheDir : advisor::cacheFolder("kor-vex-advisor", std::cerr), settings.rules);
}

// The status to end with once the output is flushed: `status`, or
// kBadOutput with a word on standard error when it could not be written.
int finish(int status) {
  errno = 0;
  if (std::cout.flush()) return status;
  std::cerr << "kor-vex-advisor: cannot write to standard output"
            << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
  return kBadOutput;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines are read a byte at a time, which the C streams would slow down.
  std::ios::sync_with_stdio(false);
  Settings settings;
  if (const auto status = readArguments(argc, argv, settings)) return finish(*status);
  std::optional<advisor::Table> solved;
  try {
    solved = table(settings);
  } catch (const std::invalid_argument& error) {
    std::cerr << "kor-vex-advisor: " << error.what() << '\n';
    return kBadInput;
  }
  const advisor::Advisor advisor(std::move(*solved));

  if (settings.expectedOnly) {
    std::cout << advisor::cli::decimal(advisor.value(advisor::Position{})) << '\n';
    return finish(0);
  }

  int status = 0;
  std::string line;
  for (int number = 1; std::cout; ++number) {
    const auto read = advisor::cli::readLine(std::cin, line);
    if (read == advisor::cli::LineRead::kEnd) break;
    if (read == advisor::cli::LineRead::kTooLong) {
      std::cerr << "kor-vex-advisor: line " << number << ": too long\n";
      status = kBadInput;
      continue;
    }
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const auto parsed = advisor::cli::parsePosition(line, advisor);
    if (const auto* why = std::get_if<std::string>(&parsed)) {
      std::cerr << "kor-vex-advisor: line " << number << ": " << *why << '\n';
      status = kBadInput;
      continue;
    }
    std::cout << advisor::cli::adviceJson(advisor, std::get<advisor::Position>(parsed)) << '\n';
  }
  return finish(status);
}
