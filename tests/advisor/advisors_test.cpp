// One provider of best play for the whole program: everyone asking with a
// cache folder shares its advisors, and a table is read or solved once
// however many ask, at once or in turn.

#include "advisor/advisors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "advisor/tablecache.h"

namespace korvex::advisor {
namespace {

// Rules whose table solves in a moment: the bonus is paid from the first pip.
constexpr rules::Parameters kQuickRules{.bonusAbove = 0, .bonusPoints = 35, .fiveEqualIsFullHouse = true};

std::filesystem::path freshFolder(const char* name) {
  auto folder = std::filesystem::path(testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(SharedAdvisors, EveryUserOfAFolderGetsTheOneAdvisor) {
  const auto folder = freshFolder("korvex-shared-advisors");
  EXPECT_EQ(Advisors::in(folder), Advisors::in(folder));
  EXPECT_NE(Advisors::in(folder), Advisors::in(freshFolder("korvex-shared-advisors-other")));

  // Two users at once, each on a thread of its own as the windows' loaders are.
  std::shared_ptr<const Advisor> first;
  std::shared_ptr<const Advisor> second;
  {
    const std::jthread one([&] { first = Advisors::in(folder)->forRules(kQuickRules); });
    const std::jthread two([&] { second = Advisors::in(folder)->forRules(kQuickRules); });
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->rules(), kQuickRules);

  // The table was kept and is not read again: with its file gone, a later
  // user still gets the same advisor.
  ASSERT_TRUE(std::filesystem::remove(folder / tableFileName(kQuickRules)));
  EXPECT_EQ(Advisors::in(folder)->forRules(kQuickRules), first);

  rules::Parameters other = kQuickRules;
  other.fiveEqualIsFullHouse = false;
  const auto otherRules = Advisors::in(folder)->forRules(other);
  ASSERT_NE(otherRules, nullptr);
  EXPECT_NE(otherRules, first);
  EXPECT_EQ(otherRules->rules(), other);
}

// A load stopped before its table is in gives nothing and keeps nothing:
// the next user loads the table.
TEST(SharedAdvisors, AStoppedLoadLeavesTheTableToTheNext) {
  Advisors advisors(freshFolder("korvex-shared-advisors-stopped"));
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(advisors.forRules(kQuickRules, stop.get_token()), nullptr);
  const auto loaded = advisors.forRules(kQuickRules);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(advisors.forRules(kQuickRules), loaded);
}

}  // namespace
}  // namespace korvex::advisor
