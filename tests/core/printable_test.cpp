// A text as a message shows it on a terminal: no control character and no
// byte that is not UTF-8 reaches the terminal as it is.
#include "text/printable.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(Printable, EscapesControlCharactersAndWhatIsNotUtf8) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"Zoë 🎲\u00a0x", "Zoë 🎲\u00a0x"},
      {"\x1b]0;title\x07", R"(\x1b]0;title\x07)"},
      {std::string("a\0b", 3), R"(a\x00b)"},
      {"1\n2\r3\t4", R"(1\n2\r3\t4)"},
      {"\x1f\x7f", R"(\x1f\x7f)"},
      {"\xc2\x85\xc2\x9b[2J", R"(\u0085\u009b[2J)"},
      {"\x9b[2J", R"(\x9b[2J)"},
      {R"(C:\x1b)", R"(C:\\x1b)"},
      {"\xc3", R"(\xc3)"},
      {"\xc3z", R"(\xc3z)"},
      {"\xc0\xaf", R"(\xc0\xaf)"},
      {"\xe0\x80\xaf", R"(\xe0\x80\xaf)"},
      {"\xed\xa0\x80", R"(\xed\xa0\x80)"},
      {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
  };
  for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace korvex
