// Fuzz target of the score file: arbitrary bytes as the file, a game end's
// change to the list, and its write-back, in memory and through the record
// file on disk, by the same functions the game window calls. On disk, a
// file the record file refuses stays as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "highscores/scorelist.h"
#include "ui/runtime/recordfile.h"

namespace {

constexpr std::size_t kUsed = 3000;

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "score file fuzz: %s does not hold\n", what);
  std::abort();
}

const std::string& scratchFile() {
  static const std::string path = [] {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dir = std::string(base) + "/korvex-fuzz.XXXXXX";
    check(::mkdtemp(dir.data()) != nullptr, "a scratch folder");
    return dir + "/hscore.scr";
  }();
  return path;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The first two bytes are the game's total and whether the player was asked
// for a name; the rest is the score file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int total = data[0] * 8;
  const std::optional<std::string> name =
      (data[1] & 1) != 0 ? std::optional<std::string>("Fuzz") : std::optional<std::string>();
  const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string used = file.substr(0, kUsed);

  korvex::Records records(used);
  const korvex::ScoreList before = korvex::listIn(records);
  const korvex::ScoreList written = korvex::enterScore(records, total, name);
  const std::string& bytes = records.bytes();

  // The records hold the list as written. A damaged record goes back as its
  // bytes, and one cut short by the end of the file may read whole once the
  // records after it pad it out; every other value reads back as written.
  const korvex::ScoreList reread = korvex::listIn(records);
  for (std::size_t n = 0; n < written.size(); ++n) {
    check(written[n].kind() == korvex::Variant::Kind::Opaque || reread[n] == written[n],
          "the records hold the list written");
  }
  check(bytes.size() >= used.size(), "records only grow");
  if (used.size() > 2000)
    check(bytes.compare(2000, used.size() - 2000, used, 2000) == 0, "records after the list stay");
  // A list that did not change goes back byte for byte.
  if (written == before) check(bytes.compare(0, used.size(), used) == 0, "an unchanged list goes back byte for byte");

  // On disk: the used bytes are rewritten, the rest of the file stays.
  const std::string& path = scratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file;
  }
  const korvex::RecordFile recordFile(path, kUsed);
  const korvex::Records read = recordFile.read();
  if (!recordFile.update([&](korvex::Records& r) { korvex::enterScore(r, total, name); }).empty()) {
    check(read.bytes().empty() && readFile(path) == file, "a file refused is read as empty and left as it was");
    return 0;
  }
  check(read.bytes() == used, "the file reads as its used bytes");
  check(readFile(path) == bytes + (file.size() > kUsed ? file.substr(kUsed) : std::string()),
        "the file holds the records and its tail");
  check(recordFile.update([](korvex::Records&) {}).empty(), "a file the program wrote is taken again");
  return 0;
}
