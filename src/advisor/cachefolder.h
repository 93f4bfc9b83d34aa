#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace korvex::advisor {

// Where the game and its advisor keep what they can work out again, after
// the XDG base directory rules: $XDG_CACHE_HOME/kor-vex, else
// $HOME/.cache/kor-vex. A variable holding a relative path is ignored as if
// unset, and a line to `said`, from `program`, tells so. Empty when no
// variable gives a folder.
std::filesystem::path cacheFolder(std::string_view program, std::ostream& said);

}  // namespace korvex::advisor
