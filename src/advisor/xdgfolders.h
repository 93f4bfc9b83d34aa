#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

// The game's folders after the XDG base directory rules. A variable holding a
// relative path is ignored as if unset, and a line to `said`, from
// `program`, tells so. Each is empty when no variable gives a folder.
namespace korvex::advisor {

// What the game and its advisor can work out again: $XDG_CACHE_HOME/kor-vex,
// else $HOME/.cache/kor-vex.
std::filesystem::path cacheFolder(std::string_view program, std::ostream& said);

// What the player keeps, such as the history of games: $XDG_DATA_HOME/kor-vex,
// else $HOME/.local/share/kor-vex.
std::filesystem::path dataFolder(std::string_view program, std::ostream& said);

// The player's choices kept between runs: $XDG_CONFIG_HOME/kor-vex, else
// $HOME/.config/kor-vex.
std::filesystem::path configFolder(std::string_view program, std::ostream& said);

}  // namespace korvex::advisor
