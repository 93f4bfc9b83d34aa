#pragma once

#include <string>
#include <string_view>

namespace korvex::history {

// `text` as a JSON string, in quotes: a quote and a backslash escaped with a
// backslash, a control character as \u00XX, and every other byte as it is, so
// UTF-8 stays UTF-8.
std::string jsonString(std::string_view text);

}  // namespace korvex::history
