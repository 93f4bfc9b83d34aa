/*
 * Checks that a saved table is read back value for value and that a missing, damaged or mismatched
 * file yields no table. The fixture gives a test its own folder and a sample table that is filled
 * by a formula, not solved. Tests save that sample, alter the file or the folder, then look at
 * what loadTable returns or what is left on disk. The last test goes through loadOrSolve and
 * checks that an empty folder path writes nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "advisor/tablecache.h"

namespace korvex::advisor {
namespace {

class TableCache : public testing::Test {
 protected:
  // The folder is only cleared here, not created, so a test that puts its own files there calls
  // create_directories first. The test's name in the path keeps tests that run side by side apart.
  void SetUp() override {
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("korvex-cache-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Values that differ everywhere, so a misplaced or lost one shows.
  static Table sample(const rules::Parameters& rules = rules::kGameRules) {
    Table table(rules);
    auto& values = table.values();
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i) / 7.0;
    return table;
  }

  std::filesystem::path file() const { return folder_ / tableFileName(rules::kGameRules); }

  std::filesystem::path folder_;
};

TEST_F(TableCache, RoundTripKeepsEveryValueAndLeavesNoTemporary) {
  const auto table = sample();
  ASSERT_TRUE(saveTable(table, file()));
  const auto loaded = loadTable(file(), rules::kGameRules);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->values(), table.values());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1);
}

TEST_F(TableCache, MissingFileIsRejected) { EXPECT_FALSE(loadTable(file(), rules::kGameRules).has_value()); }

TEST_F(TableCache, DamagedFileIsRejected) {
  ASSERT_TRUE(saveTable(sample(), file()));
  const auto size = std::filesystem::file_size(file());
  // The offsets below count back from the end of the file, where the checksum takes the last 8
  // bytes and the values lie right before it, so they hold whatever the header's length.
  const auto valueBytes = sample().values().size() * sizeof(Value);
  const auto checksumBytes = sizeof(std::uint64_t);
  const auto changeByte = [&](std::uintmax_t at) {
    std::fstream out(file(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekg(static_cast<std::streamoff>(at));
    const char was = static_cast<char>(out.get());
    out.seekp(static_cast<std::streamoff>(at));
    // Flipping the lowest bit changes the byte whatever it was, which writing a fixed value would
    // not.
    out.put(static_cast<char>(was ^ 0x01));
  };
  const struct {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"truncated", [&] { std::filesystem::resize_file(file(), size - 1); }},
      {"lengthened", [&] { std::ofstream(file(), std::ios::binary | std::ios::app) << 'x'; }},
      {"first byte of the first value changed", [&] { changeByte(size - checksumBytes - valueBytes); }},
      {"a middle value changed", [&] { changeByte(size / 2); }},
      {"last byte of the last value changed", [&] { changeByte(size - checksumBytes - 1); }},
      {"first byte of the header changed", [&] { changeByte(0); }},
      {"last byte of the checksum changed", [&] { changeByte(size - 1); }},
      {"emptied", [&] { std::ofstream(file(), std::ios::binary | std::ios::trunc); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a whole file again, so a rejection comes from its own damage and not
    // from an earlier one.
    ASSERT_TRUE(saveTable(sample(), file()));
    c.damage();
    EXPECT_FALSE(loadTable(file(), rules::kGameRules).has_value());
  }
}

TEST_F(TableCache, OtherRulesAreRejected) {
  ASSERT_TRUE(saveTable(sample(), file()));
  rules::Parameters threshold;
  threshold.bonusAbove = 62;
  rules::Parameters fullHouse;
  fullHouse.fiveEqualIsFullHouse = false;
  rules::Parameters points;
  points.bonusPoints = 30;
  // Each of the three sets one field, so a field left out of the file name or of the check in
  // loadTable fails in its own round.
  for (const auto& other : {threshold, fullHouse, points}) {
    EXPECT_NE(tableFileName(other), tableFileName(rules::kGameRules));
    // Even under the right name, a table for other rules must not be used.
    EXPECT_FALSE(loadTable(file(), other).has_value());
  }
}

// A program killed while writing leaves its temporary table behind; the next
// table written into the folder takes it away, whatever rules it was for.
TEST_F(TableCache, WriteRemovesTemporariesLeftByAKill) {
  rules::Parameters other;
  other.bonusPoints = 30;
  std::filesystem::create_directories(folder_);
  const std::vector<std::string> left = {tableFileName(rules::kGameRules) + ".tmp3141592653",
                                         tableFileName(other) + ".tmp27"};
  for (const auto& name : left) std::ofstream(folder_ / name) << "half a table";
  // This name has a temporary's ending but no table's name before it, so the write must leave it
  // alone.
  std::ofstream(folder_ / "notes.tmp1") << "not a table";

  ASSERT_TRUE(saveTable(sample(), file()));
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) found.insert(entry.path().filename());
  EXPECT_EQ(found, (std::set<std::string>{tableFileName(rules::kGameRules), "notes.tmp1"}));
}

TEST_F(TableCache, UnwritableFolderFailsQuietly) {
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "plain-file") << "not a folder";
  // A regular file stands where the folder should be, so the folder cannot be made. The call has
  // to return false, as an exception would fail the test.
  EXPECT_FALSE(saveTable(sample(), folder_ / "plain-file" / "table.bin"));
}

}  // namespace
}  // namespace korvex::advisor

namespace korvex::advisor {
namespace {

// Without a cache folder the table is solved and kept nowhere, not in the
// current folder.
TEST(WholeTableCache, NoFolderKeepsNothing) {
  const auto here = std::filesystem::current_path();
  const auto scratch = std::filesystem::path(testing::TempDir()) / "korvex-no-cache-folder";
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  std::filesystem::current_path(scratch);
  const auto table = loadOrSolve({}, rules::kGameRules);
  // The working folder belongs to the whole process, so it goes back before the checks and before
  // scratch is removed.
  std::filesystem::current_path(here);
  EXPECT_TRUE(table.has_value());
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace korvex::advisor
