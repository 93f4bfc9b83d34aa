#include "advisor/cachefolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace korvex::advisor {
namespace {

// Sets or unsets an environment variable for the life of the object.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() {
    if (was_) {
      ::setenv(name_, was_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

// A relative path is ignored as if the variable were unset, and said so;
// without a usable variable there is no folder, never one under "/" or the
// current folder.
TEST(CacheFolder, FollowsTheXdgRulesAndIgnoresRelativePaths) {
  const struct {
    const char* xdgCacheHome;
    const char* home;
    const char* folder;
    const char* said;
  } cases[] = {
      {"/c", "/h", "/c/kor-vex", ""},
      {nullptr, "/h", "/h/.cache/kor-vex", ""},
      {"", "/h", "/h/.cache/kor-vex", ""},
      {"rel/dir", "/h", "/h/.cache/kor-vex", "game: ignoring XDG_CACHE_HOME, which is not an absolute path\n"},
      {".", "/h", "/h/.cache/kor-vex", "game: ignoring XDG_CACHE_HOME, which is not an absolute path\n"},
      {"/c", "rel", "/c/kor-vex", ""},
      {nullptr, "rel", "", "game: ignoring HOME, which is not an absolute path\n"},
      {nullptr, nullptr, "", ""},
      {"rel", "", "", "game: ignoring XDG_CACHE_HOME, which is not an absolute path\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("XDG_CACHE_HOME=") + (c.xdgCacheHome ? c.xdgCacheHome : "(unset)") +
                 " HOME=" + (c.home ? c.home : "(unset)"));
    const Variable xdg("XDG_CACHE_HOME", c.xdgCacheHome);
    const Variable home("HOME", c.home);
    std::ostringstream said;
    EXPECT_EQ(cacheFolder("game", said), std::filesystem::path(c.folder));
    EXPECT_EQ(said.str(), c.said);
  }
}

}  // namespace
}  // namespace korvex::advisor
