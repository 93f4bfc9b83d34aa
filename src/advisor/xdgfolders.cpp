/*
 * Works out per-user folders from environment variables alone; nothing here creates a folder or
 * looks for it on disk. The three public functions differ only in the variable and the fallback
 * they hand to folder().
 */
#include "advisor/xdgfolders.h"

#include <cstdlib>

namespace korvex::advisor {

namespace {

constexpr char kFolder[] = "kor-vex";

// The path in the variable `name` when it is absolute, else the empty path.
std::filesystem::path absoluteFrom(const char* name, std::string_view program, std::ostream& said) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset and gets no message; only a relative path is reported.
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  if (path.is_absolute()) return path;
  said << program << ": ignoring " << name << ", which is not an absolute path\n";
  return {};
}

// $`variable`/kor-vex, else $HOME/`underHome`/kor-vex.
std::filesystem::path folder(const char* variable, const char* underHome, std::string_view program,
                             std::ostream& said) {
  // Unset, empty and relative all come back as the empty path, so a relative XDG value is reported
  // and HOME is still tried.
  if (auto xdg = absoluteFrom(variable, program, said); !xdg.empty()) return xdg / kFolder;
  if (auto home = absoluteFrom("HOME", program, said); !home.empty()) return home / underHome / kFolder;
  return {};
}

}  // namespace

std::filesystem::path cacheFolder(std::string_view program, std::ostream& said) {
  return folder("XDG_CACHE_HOME", ".cache", program, said);
}

std::filesystem::path dataFolder(std::string_view program, std::ostream& said) {
  return folder("XDG_DATA_HOME", ".local/share", program, said);
}

std::filesystem::path configFolder(std::string_view program, std::ostream& said) {
  return folder("XDG_CONFIG_HOME", ".config", program, said);
}

}  // namespace korvex::advisor
