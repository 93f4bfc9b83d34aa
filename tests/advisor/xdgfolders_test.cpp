#include "advisor/xdgfolders.h"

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
// current folder. The cache and the data folder follow the same rules.
TEST(XdgFolders, FollowTheXdgRulesAndIgnoreRelativePaths) {
  const struct {
    const char* xdgHome;
    const char* home;
    const char* folder;  // the cache folder; the data folder has .local/share for .cache
    bool saysXdg;
    bool saysHome;
  } cases[] = {
      {"/c", "/h", "/c/kor-vex", false, false},
      {nullptr, "/h", "/h/.cache/kor-vex", false, false},
      {"", "/h", "/h/.cache/kor-vex", false, false},
      {"rel/dir", "/h", "/h/.cache/kor-vex", true, false},
      {".", "/h", "/h/.cache/kor-vex", true, false},
      {"/c", "rel", "/c/kor-vex", false, false},
      {nullptr, "rel", "", false, true},
      {nullptr, nullptr, "", false, false},
      {"rel", "", "", true, false},
  };
  const struct {
    const char* variable;
    std::filesystem::path (*find)(std::string_view, std::ostream&);
    const char* underHome;
  } folders[] = {{"XDG_CACHE_HOME", cacheFolder, ".cache"},
                 {"XDG_DATA_HOME", dataFolder, ".local/share"},
                 {"XDG_CONFIG_HOME", configFolder, ".config"}};
  for (const auto& f : folders) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(f.variable) + "=" + (c.xdgHome ? c.xdgHome : "(unset)") +
                   " HOME=" + (c.home ? c.home : "(unset)"));
      const Variable xdg(f.variable, c.xdgHome);
      const Variable home("HOME", c.home);
      std::ostringstream said;
      std::string expected = c.folder;
      if (const auto at = expected.find(".cache"); at != std::string::npos) expected.replace(at, 6, f.underHome);
      EXPECT_EQ(f.find("game", said), std::filesystem::path(expected));
      const std::string ignoring = c.saysXdg ? f.variable : c.saysHome ? "HOME" : "";
      EXPECT_EQ(said.str(), ignoring.empty() ? "" : "game: ignoring " + ignoring + ", which is not an absolute path\n");
    }
  }
}

}  // namespace
}  // namespace korvex::advisor
