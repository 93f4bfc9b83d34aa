// kor-vex-advisor run as a separate program, as a script would.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>

#include "../history/games.h"
#include "advisor/analysis.h"
#include "advisor/solver.h"
#include "history/recordjson.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 stands for a command that never started or was ended by a signal. The tests
// expect 0, 1 or 2, so neither case can pass as a real exit.
struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

// A file that cannot be opened reads as an empty string, not as an error.
std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every test goes through `shell`: it runs the command in the test's folder, waits for it to end,
// then reads back the files `out` and `err`. `run` adds an input file on top of that. Each call
// overwrites those files, so only the returned Outcome keeps an earlier run's text.
class WholeTableCommand : public testing::Test {
 protected:
  // One folder a test, as ctest may run them side by side.
  static fs::path scratch() {
    return fs::path(testing::TempDir()) / "korvex-command" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  // Shared by the tests, so only the first one solves.
  static fs::path cache() { return fs::path(testing::TempDir()) / "korvex-command" / "cache"; }

  // This is shell text, not an argument list: callers append further options, pipes and
  // redirections to it.
  static std::string advisor() { return std::string(KORVEX_ADVISOR_COMMAND) + " --cache-dir " + cache().string(); }

  // Runs `command` through the shell in the test's folder, its standard
  // output and error going to files there unless it sends them elsewhere.
  // `peakKiB` is the most memory the command and its children held at once.
  static Outcome shell(const std::string& command, long* peakKiB = nullptr) {
    fs::create_directories(scratch());
    // The braces make the redirection cover a whole pipeline or list, while one written inside
    // `command`, such as `> /dev/full`, still wins for its own program.
    const std::string script = "cd " + scratch().string() + " && { " + command + "; } > out 2> err";
    const char* const argv[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns its error number and leaves errno alone, so anything but 0 means that no
    // child exists to wait for.
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return {};
    int raw = 0;
    struct rusage usage {};
    ::wait4(pid, &raw, 0, &usage);
    // On Linux ru_maxrss is in KiB. For a shell and the children it waited for, it is the figure
    // of the largest single process, not the sum of them all.
    if (peakKiB != nullptr) *peakKiB = usage.ru_maxrss;
    // A shell exits with the status of its last command, and a pipeline with that of its last
    // program, so the advisor has to stand last for its own status to arrive here.
    return {slurp(scratch() / "out"), slurp(scratch() / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  }

  static Outcome run(const std::string& input, const std::string& arguments = "") {
    fs::create_directories(scratch());
    // The temporary stream closes at the end of the statement, so the input is on disk before the
    // shell opens it. An empty `input` gives an empty file, and the command meets the end of its
    // input at once.
    std::ofstream(scratch() / "in") << input;
    return shell(advisor() + " " + arguments + " < in");
  }
};

TEST_F(WholeTableCommand, BadLinesAreNamedAndTheRestAnswered) {
  const std::string longField(300, '7');
  // The two sums that cannot add up follow from the closed rows. With only the first row closed,
  // five aces give at most 5, so 6 is impossible; with every row open nothing has been entered, so
  // 5 is impossible too.
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"1111111111111 0 1 1 2 3 4", "expected 8 fields"},
      {"1111111111111 0 1 1 2 3 4 5 6", "expected 8 fields"},
      {"1111111111111 0 1 1 2 3 4 7", "die shows 7"},
      {"1111111111111 0 1 1 2 x 4 5", "die 3 is not a number"},
      {"11111111111x1 0 1 1 2 3 4 5", "OPEN must be 13 characters"},
      {"111111111111 0 1 1 2 3 4 5", "OPEN must be 13 characters"},
      {"0111111111111 6 1 1 2 3 4 5", "cannot add up to 6"},
      {"1111111111111 5 0", "cannot add up to 5"},
      {"0000000000000 0 1 1 2 3 4 5", "no row is open"},
      {"1111111111111 0 4 1 2 3 4 5", "rolls taken"},
      {"1111111111111 0 1 1 2 " + longField + " 4 5", "die 3 is not a number"},
      {longField + " 0 1 1 2 3 4 5", "OPEN must be 13 characters"},
      {"1111111111111 " + longField + " 1 1 2 3 4 5", "UPPER is not a number"},
      {"1111111111111 0 1 1 2 3 4 5 " + std::string(5000, ' '), "too long"},
      {"1111111111111 0 1 " + std::string(5000, '1'), "too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto result = run("1111111111111 0 0\n" + c.line + "\n1111111111111 0 3 6 6 6 6 6\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_LT(result.err.size(), 120u) << "a message quotes a few dozen characters at most";
    EXPECT_NE(result.err.find("line 2: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // One newline means one message: a bad line must not set off a second complaint about itself
    // or its neighbours.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
  }
}

TEST_F(WholeTableCommand, AnswerIsOneJsonLineBestFirst) {
  const auto result = run("1111111111111 0 1 2 5 5 3 6\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string number = R"((-?\d+\.\d+))";
  const std::string hold = R"(\{"hold": \[(\d(, \d)*)?\], "ev": -?\d+\.\d+\})";
  const std::string enter = R"(\{"enter": "[A-Za-z0-9 -]+", "points": \d+, "ev": -?\d+\.\d+\})";
  // regex_match has to cover the whole output, so a second line or any text around the object
  // fails here.
  const std::regex shape("\\{\"expected\": " + number + ", \"options\": \\[((" + hold + "|" + enter +
                         ")(, )?)+\\]\\}\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(result.out, match, shape)) << result.out;

  std::vector<double> evs;
  const std::regex ev(R"("ev": (-?\d+\.\d+))");
  for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), ev); it != std::sregex_iterator(); ++it) {
    evs.push_back(std::stod((*it)[1]));
  }
  // Holds that keep the same faces count once. Of 2 5 5 3 6, the 2, the 3 and the 6 are each kept
  // or not, and none, one or two of the fives are kept: 2 * 2 * 2 * 3 = 24, out of 32 ways to pick
  // positions.
  EXPECT_EQ(evs.size(), 24u + 13u);  // distinct holds of 2 5 5 3 6, every row
  // Read backwards the values must rise, so forwards they fall, with ties allowed.
  EXPECT_TRUE(std::is_sorted(evs.rbegin(), evs.rend()));
  EXPECT_EQ(std::stod(match[1]), evs.front());
  // The dice hold a single 2, worth 2 points in its row, and a row that scores 0 is still offered.
  // Holds name positions from 1 to 5, not faces: [] rolls all the dice again and [1, 2, 3, 4, 5]
  // keeps them all.
  EXPECT_NE(result.out.find(R"({"enter": "Kor-Vex", "points": 0, )"), std::string::npos);
  EXPECT_NE(result.out.find(R"({"enter": "Dueces", "points": 2, )"), std::string::npos);
  EXPECT_NE(result.out.find(R"({"hold": [], )"), std::string::npos);
  EXPECT_NE(result.out.find(R"({"hold": [1, 2, 3, 4, 5], )"), std::string::npos);
}

TEST_F(WholeTableCommand, RulesFlagsReachTheSolve) {
  const auto result = run("", "--expected --bonus-at-least 63 --no-five-equal-full-house");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "245.870775\n");
}

TEST_F(WholeTableCommand, UnusableCacheFolderStillAnswers) {
  fs::create_directories(scratch());
  // A plain file where a folder is wanted stops even a root user, whom permission bits would not.
  std::ofstream(scratch() / "plain-file") << "not a folder";
  // This --cache-dir comes after the one that `advisor()` puts first, so the later of the two has
  // to count.
  const auto result = run("", "--expected --cache-dir " + (scratch() / "plain-file").string());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, run("", "--expected").out);
}

// A line far longer than any position is skipped as it is read, never held.
TEST_F(WholeTableCommand, HugeLineIsSkippedWithoutHoldingIt) {
  constexpr long kLineKiB = 256 * 1024;
  long peakKiB = 0;
  // tr turns the zero bytes into the digit 1, which makes one line of 256 MiB between two good
  // positions. It is piped in rather than passed to `run`, so the test never holds it either.
  const auto result = shell("(echo 1111111111111 0 0; head -c " + std::to_string(kLineKiB * 1024) +
                                " /dev/zero | tr '\\0' 1; echo; echo 1111111111111 0 3 6 6 6 6 6) | " + advisor(),
                            &peakKiB);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "kor-vex-advisor: line 2: too long\n");
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
  // Half the line's size, 128 MiB, leaves room for the table but not for a copy of the line.
  EXPECT_LT(peakKiB, kLineKiB / 2);
}

TEST_F(WholeTableCommand, OutputThatCannotBeWrittenFails) {
  // Expected value, answers and help are three separate ways to write output, and each must notice
  // the failure. Writes to /dev/full fail for lack of space, which buffered output may learn only
  // when it is flushed. Status 1 keeps this apart from the 2 for bad input.
  for (const std::string arguments : {"--expected", "", "--help"}) {
    SCOPED_TRACE(arguments);
    const auto result = shell("echo 1111111111111 0 0 | " + advisor() + " " + arguments + " > /dev/full");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot write to standard output"), std::string::npos) << result.err;
  }
}

// Each rule option takes the values of its documented range, ends included,
// and refuses the rest before any solve.
TEST_F(WholeTableCommand, RuleOptionsTakeTheirRangeOnly) {
  // The upper rows add up to at most 5 * (1 + 2 + 3 + 4 + 5 + 6) = 105, which is the highest limit
  // --bonus-above takes. "At least n" means "above n - 1", and taking 1 from -2147483648 overflows
  // an int, so the range has to be checked before any such step.
  const struct {
    const char* arguments;
    int status;
  } cases[] = {
      {"--bonus-points 2147483647", 2}, {"--bonus-points 1001", 2},
      {"--bonus-points -1", 2},         {"--bonus-at-least -2147483648", 2},
      {"--bonus-at-least 0", 2},        {"--bonus-at-least 107", 2},
      {"--bonus-above 2147483647", 2},  {"--bonus-above -1", 2},
      {"--bonus-above 106", 2},         {"--bonus-above", 2},
      {"--bonus-points x", 2},          {"--bonus-points 1000", 0},
      {"--bonus-at-least 1", 0},        {"--bonus-above 105 --bonus-points 0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const auto result = run("", std::string("--expected ") + c.arguments);
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.status == 2) {
      EXPECT_NE(result.err.find("needs a whole number from"), std::string::npos) << result.err;
      EXPECT_EQ(result.out, "");
    } else {
      EXPECT_EQ(result.err, "");
    }
  }
}

// --simulate and its numbers take their documented ranges, ends included.
TEST_F(WholeTableCommand, SimulateTakesItsRangesOnly) {
  const std::string longField(300, 'x');
  // 18446744073709551615 is the largest 64-bit unsigned number; one more must be refused, not
  // wrapped round to 0. The shell turns `--seed ''` into an argument that is present but empty,
  // unlike the bare `--seed` after it.
  const struct {
    std::string arguments;
    const char* message;  // nullptr when accepted
  } cases[] = {
      {"--simulate", "--simulate needs a level"},
      {"--simulate expert", "needs a level: beginner, casual, good or perfect, not expert"},
      {"--simulate Perfect", "needs a level"},
      {"--simulate " + longField, "needs a level"},
      {"--simulate good --games 0", "--games needs a whole number from 1 to 10000000"},
      {"--simulate good --games 10000001", "--games needs"},
      {"--simulate good --games -5", "--games needs"},
      {"--simulate good --games " + longField, "--games needs"},
      {"--simulate good --seed -1", "--seed needs a whole number from 0 to 18446744073709551615"},
      {"--simulate good --seed 18446744073709551616", "--seed needs"},
      {"--simulate good --seed 1x", "--seed needs"},
      {"--simulate good --seed ''", "--seed needs"},
      {"--simulate good --seed", "--seed needs"},
      {"--games 5", "--games and --seed go with --simulate"},
      {"--seed 5 --expected", "go with --simulate"},
      {"--simulate good --games 1 --seed 18446744073709551615", nullptr},
      {"--simulate beginner --games 1 --seed 0", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.substr(0, 60));
    const auto result = run("", c.arguments);
    if (c.message != nullptr) {
      EXPECT_EQ(result.status, 2);
      EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
      EXPECT_LT(result.err.size(), 120u) << "a message quotes a few dozen characters at most";
      EXPECT_EQ(result.out, "");
    } else {
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_NE(result.out.find("\"games\": 1, "), std::string::npos) << result.out;
    }
  }
}

// The figures of a simulation as one JSON line, the same for the same seed.
TEST_F(WholeTableCommand, SimulateWritesOneJsonLinePerSeed) {
  const auto result = run("", "--simulate casual --games 60 --seed 5");
  ASSERT_EQ(result.status, 0) << result.err;
  // The groups are the mean, the standard deviation and the list of counts, used below as match[1]
  // to match[3].
  const std::regex shape(
      R"(\{"level": "casual", "games": 60, "mean": (\d+\.\d{6}), "sd": (\d+\.\d{6}), "histogram": \[([\d, ]+)\]\}\n)");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(result.out, match, shape)) << result.out;
  std::vector<int> counts;
  // With its commas turned into spaces the list reads as plain numbers, and the loop ends when no
  // number is left.
  std::istringstream histogram(std::regex_replace(match[3].str(), std::regex(","), " "));
  for (int count = 0; histogram >> count;) counts.push_back(count);
  // Each game falls into exactly one bin, so the counts add up to the games played.
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 60);
  ASSERT_FALSE(counts.empty());
  EXPECT_NE(counts.back(), 0) << "the histogram ends at the highest total's bin";
  EXPECT_GT(std::stod(match[2]), 0.0);

  // The options are given in another order here, which must change nothing, and the equal text
  // shows that a seed repeats across separate processes.
  EXPECT_EQ(run("", "--simulate casual --seed 5 --games 60").out, result.out);
  EXPECT_NE(run("", "--simulate casual --games 60 --seed 6").out, result.out);
}

// Best play's mean over many games is the table's value of the empty card.
TEST_F(WholeTableCommand, PerfectPlayScoresWhatTheTableExpects) {
  const auto expected = run("", "--expected");
  ASSERT_EQ(expected.status, 0) << expected.err;
  // The mean of 100000 games strays little: if single totals spread by 60 points, its standard
  // error is about 60 / 316 = 0.19, well within the 0.5 allowed. The fixed seed makes the outcome
  // the same on every run.
  const auto result = run("", "--simulate perfect --games 100000 --seed 1");
  ASSERT_EQ(result.status, 0) << result.err;
  std::smatch match;
  ASSERT_TRUE(std::regex_search(result.out, match, std::regex(R"("mean": (\d+\.\d+))"))) << result.out;
  EXPECT_NEAR(std::stod(match[1]), std::stod(expected.out), 0.5);
}

// --version answers at once, as --help does, before any solve.
TEST_F(WholeTableCommand, VersionAndHelpAnswerAlone) {
  // KORVEX_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
  const struct {
    const char* arguments;
    const char* starts;
  } cases[] = {{"--version", "kor-vex-advisor " KORVEX_VERSION "\n"}, {"--help", "Usage: kor-vex-advisor"}};
  for (const auto& c : cases) {
    const auto result = run("1111111111111 0 1 5 5 2 5 6\n", c.arguments);
    EXPECT_EQ(result.status, 0) << c.arguments;
    EXPECT_TRUE(result.out.starts_with(c.starts)) << result.out;
    EXPECT_EQ(result.err, "");
  }
}

// A relative cache or home folder is not used, as if unset, and said so.
TEST_F(WholeTableCommand, RelativeCacheHomeIsIgnored) {
  // $PWD is expanded after the shell has entered the test's folder, so it yields an absolute path
  // there. A relative HOME is reported only when it is needed: with a usable XDG_CACHE_HOME it
  // goes unmentioned, and with an empty one it is ignored and no table is kept.
  const struct {
    const char* environment;
    const char* ignored;
    const char* kept;  // where the table lands, within the test's folder
  } cases[] = {
      {"HOME=$PWD/home XDG_CACHE_HOME=rel", "XDG_CACHE_HOME", "home/.cache/kor-vex"},
      {"HOME=$PWD/home XDG_CACHE_HOME=.", "XDG_CACHE_HOME", "home/.cache/kor-vex"},
      {"HOME=home XDG_CACHE_HOME=$PWD/cache", nullptr, "cache/kor-vex"},
      {"HOME=home XDG_CACHE_HOME=", "HOME", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    // A table left by the case before would otherwise be counted among this one's files.
    fs::remove_all(scratch());
    // `advisor()` is not used here, because its --cache-dir would name a folder and leave the
    // environment untested.
    const auto result = shell(std::string("env ") + c.environment + " " + KORVEX_ADVISOR_COMMAND + " --expected");
    EXPECT_EQ(result.status, 0) << result.err;
    if (c.ignored != nullptr) {
      EXPECT_EQ(result.err,
                std::string("kor-vex-advisor: ignoring ") + c.ignored + ", which is not an absolute path\n");
    } else {
      EXPECT_EQ(result.err, "");
    }
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(scratch())) {
      // Only the folder of each file is kept, so the test does not depend on the table's file
      // name. `out` and `err` lie at the top and give two empty strings, which sort first.
      if (entry.is_regular_file()) entries.push_back(fs::relative(entry.path(), scratch()).parent_path().string());
    }
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> expected{"", ""};  // out, err
    if (c.kept != nullptr) expected.emplace_back(c.kept);
    EXPECT_EQ(entries, expected);
  }
}

// What a message quotes of its input reaches the terminal with its control
// characters escaped, wherever the command quotes it, and is cut between
// characters.
TEST_F(WholeTableCommand, QuotedInputReachesTheTerminalEscaped) {
  const struct {
    std::string arguments;
    std::string input;
    std::string shown;
  } cases[] = {
      {"", "1111111111111 0 1 1 2 \x1b]0;title\x07 4 5\n", R"(die 3 is not a number: \x1b]0;title\x07)"},
      {"", "1111111111111 \x9bJ 1 1 2 3 4 5\n", R"(UPPER is not a number: \x9bJ)"},
      {"", "1111111111111 0 1 1 2 " + std::string(31, 'x') + "\u00e9yy 4 5\n", std::string(31, 'x') + "...\n"},
      {"'--\x1b[2J\n'", "", R"(unknown option --\x1b[2J\n ()"},
      {"--simulate 'good\xc2\x9b\x7f'", "", R"(not good\u009b\x7f)"},
      {"--simulate 'C:\\x1b'", "", R"(not C:\\x1b)"},
      {"--review 'games\x1b[8m.jsonl'", "", R"(cannot read games\x1b[8m.jsonl: )"},
  };
  // These are the bytes 0x00 to 0x1f and 0x7f to 0x9f. The newline is among them, so below the
  // first one found must be the newline that ends the message.
  std::string controls;
  for (int byte = 0; byte < 0xa0; ++byte) {
    if (byte < 0x20 || byte >= 0x7f) controls += static_cast<char>(byte);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const auto result = run(c.input, c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.shown), std::string::npos) << testing::PrintToString(result.err);
    EXPECT_EQ(result.err.find_first_of(controls), result.err.size() - 1) << testing::PrintToString(result.err);
  }
}

// The figures the command writes for a recorded game are the analysis's own,
// and a record that is no game under its rules is named by its line.
TEST_F(WholeTableCommand, ReviewWritesEachGamesAnalysis) {
  std::mt19937 random(9);
  std::vector<korvex::GameRecord> games;
  for (int n = 0; n < 4; ++n)
    games.push_back(
        korvex::history::test::randomGame(random, n ? 13 : 5, "g" + std::to_string(n), "2026-12-17T04:15:02Z"));
  korvex::GameRecord changed = games[1];
  changed.id = "changed";
  // This gives another face that is still on a die: 3 becomes 4, and 6 becomes 1.
  changed.turns[0].rolls[0][0] = changed.turns[0].rolls[0][0] % 6 + 1;  // the entry no longer matches its dice
  changed.turns[0].rolls.resize(1);
  // Holds stand between rolls, so a turn cut down to one roll can have none.
  changed.turns[0].holds.clear();
  // One point more than the dice score is wrong whatever the row, even where the changed die alone
  // would have left the score as it was.
  changed.turns[0].points =
      korvex::rules::points(*changed.turns[0].entry, korvex::rules::countFaces(changed.turns[0].rolls[0])) + 1;
  std::string input;
  for (const auto* g : {&games[0], &changed, &games[1], &games[2], &games[3]})
    input += korvex::history::toJson(*g) + "\n";

  const auto result = run(input, "--review -");
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 2: "), std::string::npos) << result.err;
  // Solved within the test, so the figures compared do not come from the command's cached table.
  const korvex::advisor::Advisor advisor(*korvex::advisor::solveTable(korvex::rules::kGameRules));
  std::istringstream lines(result.out);
  std::string line;
  // Reads from whichever line the loop below has reached. The search stops at the first match, so
  // the game's own "luck" has to come before those of its rolls.
  const auto number = [&](const char* key) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(line, m, std::regex(std::string("\"") + key + "\": (-?[0-9.]+)"))) << key;
    return std::stod(m[1]);
  };
  for (const auto& game : games) {
    ASSERT_TRUE(std::getline(lines, line));
    SCOPED_TRACE(line.substr(0, 80));
    const auto a = korvex::advisor::analyse(advisor, game);
    EXPECT_NE(line.find("\"id\": \"" + game.id + "\""), std::string::npos);
    EXPECT_NEAR(number("expected"), a.expected, 1e-6);
    EXPECT_NEAR(number("lost"), a.lost, 1e-6);
    EXPECT_NEAR(number("luck"), a.luck, 1e-6);
    EXPECT_EQ(number("total"), game.total);
    if (game.finished) {
      // Three rounded figures add up their errors, hence a wider tolerance than for each alone.
      // The sum holds for finished games only: an unfinished one ends at an expected score, not at
      // its total.
      EXPECT_NEAR(game.total, number("expected") - number("lost") + number("luck"), 1e-5);
    }
    const auto count = [&](const char* what) {
      const std::regex pattern(what);
      return std::distance(std::sregex_iterator(line.begin(), line.end(), pattern), std::sregex_iterator());
    };
    EXPECT_EQ(count("\"cost\": "), static_cast<long>(a.choices.size()));
    EXPECT_EQ(count("\\{\"turn\": [0-9]+, \"roll\": [0-9]+, \"luck\""), static_cast<long>(a.rolls.size()));
  }
  // Four lines for five records: the changed game wrote a message and no figures.
  EXPECT_FALSE(std::getline(lines, line));
}

}  // namespace
