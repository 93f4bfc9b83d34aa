#include "ui/runtime/recordfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace korvex {

namespace {

// Temporary files are named "<file name>.tmp.XXXXXX": a pattern of the
// program's own that no player's copy of the file is likely to match, since
// stale ones are removed.
constexpr char kTempInfix[] = ".tmp.";
constexpr std::size_t kTempSuffix = 6;
constexpr char kTempLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The steps of a write that update() reports to the test hook.
enum Step { kLocked = 1, kTempCreated, kTempWritten, kTempNamed, kReplaced };

std::string reason() { return std::strerror(errno); }

const char* const kNotRegular = "it is not a regular file";
const char* const kLink =
    QT_TRANSLATE_NOOP("RecordFile", "it is a link, which the game never follows; it is left as it is");
const char* const kForeign = QT_TRANSLATE_NOOP("RecordFile", "it is not a score file; it is left as it is");

// Why a file could not be opened; a link is never opened at all.
std::string openFailure() { return errno == ELOOP ? kLink : reason(); }

void reach(Step step) {
  if (RecordFile::stepHook != nullptr) RecordFile::stepHook(step);
}

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(-1); }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool writeAllAt(int fd, const std::string& bytes, off_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The replacement keeps the mode of the file it replaces; a new file gets
// what open(2) would give it under the current umask.
mode_t modeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Why what `st` describes is not a file the program may use, or the empty
// text.
std::string refusal(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return kLink;
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  return S_ISREG(st.st_mode) ? std::string() : kNotRegular;
}

// The first `limit` bytes of the file and its size; a file that does not
// exist is empty. Returns why the file cannot be read or is not the
// program's, or the empty text. The file is looked at before it is opened,
// and opened without waiting, so that a FIFO or device in its place is never
// opened or never blocks; what is judged is the file the descriptor holds.
std::string readHead(const std::string& path, std::size_t limit, std::string& bytes, off_t& size) {
  bytes.clear();
  size = 0;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : reason();
  if (std::string why = refusal(st); !why.empty()) return why;
  const Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) return errno == ENOENT ? std::string() : openFailure();
  if (::fstat(fd.get(), &st) != 0) return reason();
  if (std::string why = refusal(st); !why.empty()) return why;
  size = st.st_size;
  bytes.resize(std::min(limit, static_cast<std::size_t>(std::max<off_t>(size, 0))));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pread(fd.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return reason();
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  // Every file the program writes is empty or starts with a value: one whose
  // first record holds none is another program's, a text or a picture.
  if (Records(bytes).get(1).kind() == Variant::Kind::Opaque) return kForeign;
  return {};
}

// Why the file at `path` may not be written, or the empty text. A file the
// player made read-only is kept even where its folder would let it be
// replaced, and even for the superuser, whom its mode does not bind.
std::string writeRefusal(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  if ((st.st_mode & 0222) == 0) return std::strerror(EACCES);
  return ::access(path.c_str(), W_OK) == 0 ? std::string() : reason();
}

bool isTempName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kTempSuffix && name.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::strchr(kTempLetters, c) != nullptr && c != '\0'; });
}

// Temporary files of this program that a crash left behind. Only called
// under the folder's lock, when no other write can be under way.
void removeStaleTemps(const std::string& dir, const std::string& prefix) {
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    struct stat st {};
    if (isTempName(entry->d_name, prefix) &&
        ::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
  }
  ::closedir(listing);
}

std::string randomTempName(const std::string& prefix) {
  static std::mt19937 pick{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kTempLetters - 2);
  std::string name = prefix;
  for (std::size_t i = 0; i < kTempSuffix; ++i) name.push_back(kTempLetters[letter(pick)]);
  return name;
}

// Gives the file open at `fd`, or makes a new file, a fresh temporary name
// in `dir`. With `fd` unnamed, links it there; without, creates the file and
// puts its descriptor into `created`.
bool nameTemp(const std::string& dir, const std::string& prefix, int fd, Fd* created, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = dir + "/" + randomTempName(prefix);
    if (created != nullptr) {
      created->reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
      if (created->ok()) return true;
    } else {
      const std::string self = std::string(RecordFile::openFilesDir) + "/" + std::to_string(fd);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Writes the used bytes over the start of the file, in one write of a few
// kilobytes, leaving the rest of the file as it is.
std::string writeInPlace(const std::string& path, const std::string& bytes) {
  const Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  if (!fd.ok()) return openFailure();
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return reason();
  if (std::string why = refusal(st); !why.empty()) return why;
  if (!writeAllAt(fd.get(), bytes, 0) || ::fsync(fd.get()) != 0) return reason();
  return {};
}

// Replaces the file whole: the new bytes go to a temporary file that takes
// the file's place in one rename. The temporary file is made unnamed where
// the file system allows it, so a crash before the rename leaves nothing;
// it is named only for the moment before the rename, and a named one that a
// crash leaves behind is removed by the next update.
std::string replaceWhole(const std::string& dir, const std::string& path, const std::string& bytes, int dirFd) {
  const std::string prefix = baseNameOf(path) + kTempInfix;
  const mode_t mode = modeFor(path);
  std::string temp;
  Fd fd(::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  const bool unnamed = fd.ok();
  if (!unnamed && !nameTemp(dir, prefix, -1, &fd, mode, temp)) {
    // A folder that takes no new files may still hold a writable file.
    const int savedErrno = errno;
    std::string why = writeInPlace(path, bytes);
    if (why.empty()) return why;
    errno = savedErrno;
    return reason();
  }
  const auto fill = [&](const Fd& file) {
    return ::fchmod(file.get(), mode) == 0 && writeAllAt(file.get(), bytes, 0) && ::fsync(file.get()) == 0;
  };
  reach(kTempCreated);
  bool written = fill(fd);
  reach(kTempWritten);
  if (written && unnamed && !nameTemp(dir, prefix, fd.get(), nullptr, mode, temp)) {
    // Without a name for the unnamed file (no /proc), the bytes go to a named
    // temporary file instead.
    temp.clear();
    written = nameTemp(dir, prefix, -1, &fd, mode, temp) && fill(fd);
  }
  reach(kTempNamed);
  if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = reason();
    if (!temp.empty()) ::unlink(temp.c_str());
    return why;
  }
  reach(kReplaced);
  ::fsync(dirFd);
  return {};
}

}  // namespace

RecordFile::RecordFile(std::string path, std::size_t usedBytes) : path_(std::move(path)), usedBytes_(usedBytes) {}

bool RecordFile::create() const {
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0) return S_ISREG(st.st_mode);
  const Fd fd(::open(path_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
  return fd.ok();
}

Records RecordFile::read() const {
  std::string bytes;
  off_t size = 0;
  return readHead(path_, usedBytes_, bytes, size).empty() ? Records(std::move(bytes)) : Records();
}

std::string RecordFile::update(const std::function<void(Records&)>& change) const {
  // The lock is taken on the folder, not on the file, because the file itself
  // is replaced by most writes.
  const std::string dir = directoryOf(path_);
  const Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dirFd.ok()) return reason();
  while (::flock(dirFd.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return reason();
  }
  reach(kLocked);
  removeStaleTemps(dir, baseNameOf(path_) + kTempInfix);

  // A file that cannot be read is never replaced: what it holds would be lost.
  std::string bytes;
  off_t size = 0;
  if (std::string why = readHead(path_, usedBytes_, bytes, size); !why.empty()) return why;
  Records records(std::move(bytes));
  change(records);
  if (std::string why = writeRefusal(path_); !why.empty()) return why;

  // A file longer than the bytes the program uses (padded, or sparse) is not
  // copied at every write: its used bytes are written in place, which keeps
  // the rest, holes included, and costs the same for any length. Such a
  // write of a few kilobytes is one system call; only a crash of the whole
  // system during it could tear it. Files no longer than their records, the
  // files the program makes, are replaced whole.
  if (size > static_cast<off_t>(usedBytes_)) return writeInPlace(path_, records.bytes());
  return replaceWhole(dir, path_, records.bytes(), dirFd.get());
}

QString inPlayersWords(const std::string& reason) { return QCoreApplication::translate("RecordFile", reason.c_str()); }

}  // namespace korvex
