#include "advisor/cachefolder.h"

#include <cstdlib>

namespace korvex::advisor {

namespace {

constexpr char kFolder[] = "kor-vex";

// The path in the variable `name` when it is absolute, else the empty path.
std::filesystem::path absoluteFrom(const char* name, std::string_view program, std::ostream& said) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path path(value);
  if (path.is_absolute()) return path;
  said << program << ": ignoring " << name << ", which is not an absolute path\n";
  return {};
}

}  // namespace

std::filesystem::path cacheFolder(std::string_view program, std::ostream& said) {
  if (auto xdg = absoluteFrom("XDG_CACHE_HOME", program, said); !xdg.empty()) return xdg / kFolder;
  if (auto home = absoluteFrom("HOME", program, said); !home.empty()) return home / ".cache" / kFolder;
  return {};
}

}  // namespace korvex::advisor
