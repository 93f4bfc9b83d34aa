// kor-vex-advisor: best play for positions read from standard input.

#include <QFile>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <variant>

#include "advisor/analysis.h"
#include "advisor/cli/lines.h"
#include "advisor/cli/review.h"
#include "advisor/cli/simulate.h"
#include "advisor/solver.h"
#include "advisor/tablecache.h"
#include "advisor/xdgfolders.h"
#include "history/exchange.h"

namespace {

using namespace korvex;

// Exit statuses. Bad input is remembered while the remaining lines are still answered; finish lets
// bad output take its place.
constexpr int kBadOutput = 1;
constexpr int kBadInput = 2;
constexpr int kMostGames = 10'000'000;

// The ranges and defaults here are plain text, while readArguments checks against constants and
// Settings holds the defaults. A change to either has to be repeated here.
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
  --review FILE               read game records (JSON Lines, as the game
                              exports them; - for standard input) and write
                              the analysis of each game as one JSON object a
                              line, each game under the rules of its record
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
  --simulate LEVEL            play games as a computer player of LEVEL
                              (beginner, casual, good or perfect) with its
                              own dice, and print {"level": L, "games": N,
                              "mean": M, "sd": S, "histogram": [C0, C1, ...]},
                              Ck counting the totals from 10k to 10k + 9 and
                              S being the sample standard deviation
  --games N                   the games to simulate, 1 to 10000000 (100000)
  --seed S                    the seed of the simulated dice, 0 to
                              18446744073709551615 (1); a seed plays the same
                              games on any computer
  --help                      show this help
  --version                   show the version
Lines that cannot be read, or longer than 4096 bytes, are reported on
standard error and the exit status is then 2; it is 1 when the answers cannot
be written.
)";

// What the command line asks for, with the defaults of a run without options. An empty optional
// means the option was not given. In review mode the rules are replaced by those of each record.
struct Settings {
  rules::Parameters rules;
  bool expectedOnly = false;
  std::optional<std::string> review;
  bool useCache = true;
  std::optional<std::filesystem::path> cacheDir;
  std::optional<advisor::Level> simulate;
  int games = 100000;
  std::uint64_t seed = 1;
};

// std::stoi throws both for text without a number and for one outside int; either counts as a
// refusal. It also stops quietly at the first other character, so "12x" is caught by looking at
// what follows the part used.
bool wholeNumber(const char* text, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return text[used] == '\0';
  } catch (const std::exception&) {
    return false;
  }
}

// Seeds need the full unsigned 64-bit range, which the int version cannot hold. A sign or leading
// blank is refused here, so "-1" does not wrap round to a huge seed.
bool wholeNumber(const char* text, std::uint64_t& value) {
  const char* end = text + std::strlen(text);
  const auto [used, error] = std::from_chars(text, end, value);
  return error == std::errc() && used == end;
}

// Nothing when the arguments are fine, else the exit status.
std::optional<int> readArguments(int argc, char** argv, Settings& settings) {
  // Set by --games and --seed and checked after the loop, so these may stand before or after
  // --simulate.
  bool simulationNumbers = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Reads the argument after the current option and steps past it only on success. `value` may
    // already be overwritten when this fails, so callers must give up then.
    const auto numberAfter = [&](int least, int most, int& value) {
      if (i + 1 < argc && wholeNumber(argv[i + 1], value) && value >= least && value <= most) {
        ++i;
        return true;
      }
      std::cerr << "kor-vex-advisor: " << arg << " needs a whole number from " << least << " to " << most << '\n';
      return false;
    };
    int value = 0;
    // --help and --version end the reading at once with status 0; arguments after them are not
    // looked at.
    if (arg == "--help") {
      std::cout << kHelp;
      return 0;
    } else if (arg == "--version") {
      std::cout << "kor-vex-advisor " << KORVEX_VERSION << '\n';
      return 0;
    } else if (arg == "--expected") {
      settings.expectedOnly = true;
    } else if (arg == "--review") {
      if (i + 1 == argc) {
        std::cerr << "kor-vex-advisor: --review needs a FILE, or - for standard input\n";
        return kBadInput;
      }
      settings.review = argv[++i];
    } else if (arg == "--bonus-above") {
      if (!numberAfter(0, advisor::kMostUpper, value)) return kBadInput;
      settings.rules.bonusAbove = value;
    } else if (arg == "--bonus-at-least") {
      if (!numberAfter(1, advisor::kMostUpper + 1, value)) return kBadInput;
      // With whole sums, "at least 63" is "above 62". The range is shifted by one to match, so
      // bonusAbove stays within 0 to kMostUpper. Both options set the same field, and the later
      // one wins.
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
    } else if (arg == "--simulate") {
      // A missing level and an unknown one both leave this empty. The index moves on only after
      // the check, so the message can still quote the argument.
      settings.simulate = i + 1 < argc ? advisor::levelNamed(argv[i + 1]) : std::nullopt;
      if (!settings.simulate) {
        std::cerr << "kor-vex-advisor: --simulate needs a level: beginner, casual, good or perfect"
                  << (i + 1 < argc ? ", not " + advisor::cli::quoted(argv[i + 1]) : std::string()) << '\n';
        return kBadInput;
      }
      ++i;
    } else if (arg == "--games") {
      if (!numberAfter(1, kMostGames, settings.games)) return kBadInput;
      simulationNumbers = true;
    } else if (arg == "--seed") {
      if (i + 1 >= argc || !wholeNumber(argv[i + 1], settings.seed)) {
        std::cerr << "kor-vex-advisor: --seed needs a whole number from 0 to "
                  << std::numeric_limits<std::uint64_t>::max() << '\n';
        return kBadInput;
      }
      ++i;
      simulationNumbers = true;
    } else {
      std::cerr << "kor-vex-advisor: unknown option " << advisor::cli::quoted(arg) << " (see --help)\n";
      return kBadInput;
    }
  }
  if (simulationNumbers && !settings.simulate) {
    std::cerr << "kor-vex-advisor: --games and --seed go with --simulate\n";
    return kBadInput;
  }
  return std::nullopt;
}

// Gives the table for the rules in `settings`, solved afresh or through the cache. A folder from
// --cache-dir keeps cacheFolder from being called, so the environment is then neither read nor
// complained about. Callers must be ready for std::invalid_argument.
std::optional<advisor::Table> table(const Settings& settings) {
  if (!settings.useCache) return advisor::solveTable(settings.rules);
  return advisor::loadOrSolve(
      settings.cacheDir ? *settings.cacheDir : advisor::cacheFolder("kor-vex-advisor", std::cerr), settings.rules);
}

// The status to end with once the output is flushed: `status`, or
// kBadOutput with a word on standard error when it could not be written.
int finish(int status) {
  // Cleared so that the message cannot blame an error left by some earlier call. If it is still 0
  // after the failure, no reason is printed.
  errno = 0;
  if (std::cout.flush()) return status;
  std::cerr << "kor-vex-advisor: cannot write to standard output"
            << (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()) << '\n';
  return kBadOutput;
}

// --review: every readable record analysed, each under its own rules; a line
// that is no record, or no game under its rules, is reported by number.
int review(Settings settings, const std::string& file) {
  // The name comes from the command line in the locale's encoding, not necessarily UTF-8.
  QFile in(QString::fromLocal8Bit(file.c_str()));
  const bool open = file == "-" ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly);
  if (!open) {
    std::cerr << "kor-vex-advisor: cannot read " << advisor::cli::quoted(file) << ": " << in.errorString().toStdString()
              << '\n';
    return kBadInput;
  }
  history::RecordReader reader(in);
  int status = 0;
  // Reports a refusal and remembers the status without ending the loop, so the records after a bad
  // one are still analysed.
  const auto refused = [&status](const std::string& error) {
    std::cerr << "kor-vex-advisor: " << error << '\n';
    status = kBadInput;
  };
  // One advisor for each set of rules met, kept until the end, so a file of games under the same
  // rules needs its table just once. The key must name every parameter the table depends on, or
  // games would be judged by the wrong one.
  std::map<std::tuple<int, int, bool>, advisor::Advisor> advisors;
  // Stops early once standard output has failed, since further analyses could not be delivered.
  for (std::optional<GameRecord> game = reader.next(refused); game && std::cout; game = reader.next(refused)) {
    // The record's rules replace those of the command line. `settings` is a copy, so the caller's
    // stay as they were.
    settings.rules = game->rules;
    const auto key = std::tuple(game->rules.bonusAbove, game->rules.bonusPoints, game->rules.fiveEqualIsFullHouse);
    // Covers both making the table and the analysis, as either may refuse the record. The advisor
    // enters the map only after its table is made, so a failure there leaves no half-made entry.
    try {
      auto found = advisors.find(key);
      if (found == advisors.end()) found = advisors.emplace(key, advisor::Advisor(std::move(*table(settings)))).first;
      std::cout << advisor::cli::reviewJson(game->id, advisor::analyse(found->second, *game)) << '\n';
    } catch (const std::invalid_argument& error) {
      std::cerr << "kor-vex-advisor: line " << reader.line() << ": " << error.what() << '\n';
      status = kBadInput;
    }
  }
  return status;
}

}  // namespace

// Picks one mode in a fixed order: review, simulation, expected score, then positions from
// standard input. Review comes before the table is solved because each record brings its own
// rules. Later modes share one advisor, and --simulate wins over --expected.
int main(int argc, char** argv) {
  // Lines are read a byte at a time, which the C streams would slow down.
  std::ios::sync_with_stdio(false);
  Settings settings;
  // A status here means the run is over, be it 0 after --help or kBadInput. Even then finish
  // checks that the text could be written.
  if (const auto status = readArguments(argc, argv, settings)) return finish(*status);
  if (settings.review) return finish(review(settings, *settings.review));
  std::optional<advisor::Table> solved;
  try {
    solved = table(settings);
  } catch (const std::invalid_argument& error) {
    std::cerr << "kor-vex-advisor: " << error.what() << '\n';
    return kBadInput;
  }
  const advisor::Advisor advisor(std::move(*solved));

  if (settings.simulate) {
    const advisor::ComputerPlayer player(advisor, *settings.simulate);
    // The thread count is a hint from the library and may be 0 when it is unknown.
    const auto summary =
        advisor::simulate(player, settings.games, settings.seed, static_cast<int>(std::thread::hardware_concurrency()));
    std::cout << advisor::cli::simulationJson(player.level(), summary) << '\n';
    return finish(0);
  }
  if (settings.expectedOnly) {
    // The default Position is the start of a game, so its value is the expected score of a whole
    // one.
    std::cout << advisor::cli::decimal(advisor.value(advisor::Position{})) << '\n';
    return finish(0);
  }

  int status = 0;
  std::string line;
  // Blank, overlong and refused lines are counted too, so the numbers in messages match the input.
  // Answers gather in the buffer of std::cout, since readLine goes past the stream layer that
  // would flush it before reading; finish writes the rest.
  for (int number = 1; std::cout; ++number) {
    const auto read = advisor::cli::readLine(std::cin, line);
    if (read == advisor::cli::LineRead::kEnd) break;
    if (read == advisor::cli::LineRead::kTooLong) {
      std::cerr << "kor-vex-advisor: line " << number << ": too long\n";
      status = kBadInput;
      continue;
    }
    // Blank lines are passed over without a message and leave the status alone.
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
