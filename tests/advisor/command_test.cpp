// kor-vex-advisor run as a separate program, as a script would.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WholeTableCommand : public testing::Test {
 protected:
  // One folder a test, as ctest may run them side by side.
  static fs::path scratch() {
    return fs::path(testing::TempDir()) / "korvex-command" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  // Shared by the tests, so only the first one solves.
  static fs::path cache() { return fs::path(testing::TempDir()) / "korvex-command" / "cache"; }

  static Outcome run(const std::string& input, const std::string& arguments = "") {
    fs::create_directories(scratch());
    std::ofstream(scratch() / "in") << input;
    const std::string command = std::string(KORVEX_ADVISOR_COMMAND) + " --cache-dir " + cache().string() + " " +
                                arguments + " < " + (scratch() / "in").string() + " > " + (scratch() / "out").string() +
                                " 2> " + (scratch() / "err").string();
    const int raw = std::system(command.c_str());
    return {slurp(scratch() / "out"), slurp(scratch() / "err"), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  }
};

TEST_F(WholeTableCommand, BadLinesAreNamedAndTheRestAnswered) {
  const struct {
    const char* line;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto result = run("1111111111111 0 0\n" + std::string(c.line) + "\n1111111111111 0 3 6 6 6 6 6\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("line 2: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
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
  const std::regex shape("\\{\"expected\": " + number + ", \"options\": \\[((" + hold + "|" + enter +
                         ")(, )?)+\\]\\}\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(result.out, match, shape)) << result.out;

  std::vector<double> evs;
  const std::regex ev(R"("ev": (-?\d+\.\d+))");
  for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), ev); it != std::sregex_iterator(); ++it) {
    evs.push_back(std::stod((*it)[1]));
  }
  EXPECT_EQ(evs.size(), 24u + 13u);  // distinct holds of 2 5 5 3 6, every row
  EXPECT_TRUE(std::is_sorted(evs.rbegin(), evs.rend()));
  EXPECT_EQ(std::stod(match[1]), evs.front());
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
  std::ofstream(scratch() / "plain-file") << "not a folder";
  const auto result = run("", "--expected --cache-dir " + (scratch() / "plain-file").string());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, run("", "--expected").out);
}

TEST_F(WholeTableCommand, BadOptionIsRefused) {
  const auto result = run("", "--bonus-above");
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("--bonus-above needs a whole number"), std::string::npos) << result.err;
}

}  // namespace
