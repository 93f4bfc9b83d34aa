// The score file on disk when it is not what the program made: a FIFO, a
// device, a folder, a huge or sparse file, a link, a file of another
// program's, and a write cut short by a kill at any of its steps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "bounded.h"
#include "highscores/scorelist.h"
#include "recordbytes.h"
#include "ui/runtime/filetable.h"

namespace korvex::test {
namespace {

constexpr std::size_t kUsed = 3000;
constexpr char kName[] = "hscore.scr";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A list of two places with a roll offset in record 30: 3000 bytes.
std::string listFile() {
  Records records;
  records.put(1, Variant::integer(30));
  records.put(2, Variant::integer(20));
  records.put(11, Variant::text("Ann"));
  records.put(12, Variant::text("Bo"));
  records.put(30, Variant::single(137.0F));
  return records.bytes();
}

// What a game end with a total of 25 under "Me" makes of `bytes`.
std::string afterGameEnd(const std::string& bytes) {
  Records records(bytes.substr(0, kUsed));
  enterScore(records, 25, std::string("Me"));
  return records.bytes() + (bytes.size() > kUsed ? bytes.substr(kUsed) : std::string());
}

QStringList entriesOf(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string path(const char* name = kName) const { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }

  QTemporaryDir dir_;
};

// The start reads the file, the game end writes it: both in a child that
// must end within the deadline, as the program would.
TEST_F(RecordFileTest, WhatIsNotARegularFileIsNeitherWaitedOnNorWritten) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
      {"link to a FIFO",
       [](const std::string& p) {
         ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0600), 0);
         ASSERT_EQ(::symlink((p + ".fifo").c_str(), p.c_str()), 0);
       }},
      {"folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = path();
    c.make(file);
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    const int status = runBounded([&] {
      FileTable files;
      files.open(1, file, kUsed);
      const bool readEmpty = files.file(1)->read().bytes().empty();
      const std::string why = files.file(1)->update([](Records& r) { enterScore(r, 25, std::string("Me")); });
      return (readEmpty ? 0 : 1) | (why.empty() ? 2 : 0);
    });
    EXPECT_EQ(status, 0) << "1: read something, 2: wrote, -1: hung";
    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    ::unlink((file + ".fifo").c_str());
    ::unlink(file.c_str());
    ::rmdir(file.c_str());
  }
}

// A valid list in a 2 GiB sparse file: the start reads the list and the
// game end writes it without reading, copying or filling the rest.
TEST_F(RecordFileTest, HugeSparseFileKeepsItsTailAndItsHoles) {
  const std::string file = path();
  const std::string list = listFile() + std::string(kUsed - listFile().size(), '\0');
  writeFile(file, list);
  constexpr off_t kHuge = off_t{2} << 30;
  ASSERT_EQ(::truncate(file.c_str(), kHuge), 0);
  const int status = runBounded([&] {
    FileTable files;
    files.open(1, file, kUsed);
    if (files.file(1)->read().bytes() != list) return 1;
    return files.file(1)->update([](Records& r) { enterScore(r, 25, std::string("Me")); }).empty() ? 0 : 2;
  });
  EXPECT_EQ(status, 0) << "1: read wrong, 2: not written, -1: hung";
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, kHuge);
  EXPECT_LT(st.st_blocks * 512, 1 << 20);
  std::ifstream in(file, std::ios::binary);
  std::string head(kUsed + 100, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_TRUE(head == afterGameEnd(list) + std::string(100, '\0'));
  EXPECT_EQ(entriesOf(dir_.path()), QStringList{kName});
}

// A link in the score file's place, dangling or not, or a file whose first
// record holds no value: the start opens it, the game end and the exit write
// it, and it stays byte for byte as it was, refused with the reason.
TEST_F(RecordFileTest, LinkOrForeignFileIsRefusedAndLeftAsItIs) {
  std::string longNotes;
  while (longNotes.size() < 6000) longNotes += "Line " + std::to_string(longNotes.size()) + " of my notes.\n";
  longNotes.resize(6000);
  const std::string link = "it is a link, which the game never follows; it is left as it is";
  const std::string foreign = "it is not a score file; it is left as it is";
  struct Case {
    const char* what;
    std::optional<std::string> notes;  // notes.txt's bytes, or none
    bool linked;                       // the score file is a link to notes.txt, else notes.txt's bytes
    std::string reason;
  };
  const Case cases[] = {
      {"link to a short text", "Call Ann.\n", true, link},
      {"link to a 6,000-byte text", longNotes, true, link},
      {"link to a list", listFile(), true, link},
      {"dangling link", std::nullopt, true, link},
      {"short text", "Call Ann.\n", false, foreign},
      {"6,000-byte text", longNotes, false, foreign},
      {"one byte", "\x02", false, foreign},
  };
  const std::string file = path();
  const std::string notes = path("notes.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(file.c_str());
    ::unlink(notes.c_str());
    if (c.notes) writeFile(c.linked ? notes : file, *c.notes);
    if (c.linked) {
      ASSERT_EQ(::symlink("notes.txt", file.c_str()), 0);
    }
    const QStringList entries = entriesOf(dir_.path());

    FileTable files;
    files.open(1, file, kUsed);
    EXPECT_TRUE(files.file(1)->read().bytes().empty());
    EXPECT_EQ(files.file(1)->update([](Records& r) { enterScore(r, 25, std::string("Me")); }), c.reason);
    EXPECT_EQ(files.file(1)->update([](Records& r) { r.put(30, Variant::single(7.0F)); }), c.reason);

    EXPECT_EQ(entriesOf(dir_.path()), entries);
    if (c.notes) {
      EXPECT_TRUE(readFile(c.linked ? notes : file) == *c.notes);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_EQ(S_ISLNK(st.st_mode), c.linked);
  }
}

// Every file the program writes, from none at all through exits and game
// ends in either order, it opens, reads and writes again as its own.
TEST_F(RecordFileTest, EveryFileTheProgramWritesIsItsOwn) {
  const auto exit = [](Records& r) { r.put(30, Variant::single(7.0F)); };
  const auto gameEnd = [](int total, std::optional<std::string> name) {
    return [=](Records& r) { enterScore(r, total, name); };
  };
  const std::vector<std::function<void(Records&)>> runs[] = {
      {gameEnd(25, "Me"), exit, gameEnd(30, std::string(96, 'n')), gameEnd(20, "Bo"), gameEnd(0, std::nullopt), exit},
      {exit, gameEnd(0, std::nullopt), gameEnd(25, ""), exit},
  };
  const std::string file = path();
  for (const auto& run : runs) {
    ::unlink(file.c_str());
    for (std::size_t step = 0; step < run.size(); ++step) {
      SCOPED_TRACE("step " + std::to_string(step + 1) + " of a run of " + std::to_string(run.size()));
      FileTable files;
      files.open(1, file, kUsed);
      EXPECT_TRUE(files.file(1)->read().bytes() == readFile(file));
      EXPECT_EQ(files.file(1)->update(run[step]), "");
    }
  }
}

// Where the open files cannot be reached by name (no /proc), the new bytes
// still replace the file, and no temporary file is left.
TEST_F(RecordFileTest, WithoutProcTheFileIsStillReplaced) {
  const std::string file = path();
  writeFile(file, listFile());
  RecordFile::openFilesDir = "/nonexistent/open-files";
  const std::string why = RecordFile(file, kUsed).update([](Records& r) { enterScore(r, 25, std::string("Me")); });
  RecordFile::openFilesDir = "/proc/self/fd";
  EXPECT_EQ(why, "");
  EXPECT_TRUE(readFile(file) == afterGameEnd(listFile()));
  EXPECT_EQ(entriesOf(dir_.path()), QStringList{kName});
}

int killAt = 0;

// A child that updates the file is killed at each step of the write: the
// file is always the old or the new one, and no temporary file outlives the
// next update. Files no longer than their records are replaced, longer ones
// written in place; both are drilled.
TEST_F(RecordFileTest, KillAtAnyStepOfAWriteLeavesTheOldOrTheNewFile) {
  const std::string file = path();
  const std::string tail = std::string(500, 'T');
  for (const std::string& old : {listFile(), listFile() + tail}) {
    for (int step = 1; step <= 6; ++step) {
      SCOPED_TRACE("file of " + std::to_string(old.size()) + " bytes, killed at step " + std::to_string(step));
      writeFile(file, old);
      killAt = step;
      const int status = runBounded([&] {
        RecordFile::stepHook = [](int reached) {
          if (reached == killAt) std::raise(SIGKILL);
        };
        return RecordFile(file, kUsed).update([](Records& r) { enterScore(r, 25, std::string("Me")); }).empty() ? 0 : 1;
      });
      EXPECT_TRUE(status == -SIGKILL || status == 0) << status;
      const std::string now = readFile(file);
      EXPECT_TRUE(now == old || now == afterGameEnd(old));

      EXPECT_EQ(RecordFile(file, kUsed).update([](Records&) {}), "");
      EXPECT_TRUE(readFile(file) == now);
      EXPECT_EQ(entriesOf(dir_.path()), QStringList{kName});
    }
  }
}

}  // namespace
}  // namespace korvex::test
