#include "ui/runtime/recordfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace korvex {

namespace {

std::string reason() { return std::strerror(errno); }

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

// The whole file; a file that does not exist is empty. False when the file
// exists but cannot be read whole.
bool readWhole(const std::string& path, std::string& bytes) {
  bytes.clear();
  const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.ok()) return errno == ENOENT;
  std::vector<char> chunk(4096);
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(chunk.data(), static_cast<std::size_t>(n));
  }
}

}  // namespace

RecordFile::RecordFile(std::string path) : path_(std::move(path)) {}

bool RecordFile::create() const {
  const Fd fd(::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666));
  return fd.ok();
}

Records RecordFile::read() const {
  std::string bytes;
  return readWhole(path_, bytes) ? Records(std::move(bytes)) : Records();
}

std::string RecordFile::update(const std::function<void(Records&)>& change) const {
  // The lock is taken on the folder, not on the file, because the file itself
  // is replaced by every write.
  const std::string dir = directoryOf(path_);
  const Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dirFd.ok()) return reason();
  while (::flock(dirFd.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return reason();
  }

  // A file that cannot be read is never replaced: what it holds would be lost.
  std::string bytes;
  if (!readWhole(path_, bytes)) return reason();
  Records records(std::move(bytes));
  change(records);

  std::string temp = path_ + ".XXXXXX";
  const Fd tempFd(::mkstemp(temp.data()));
  if (!tempFd.ok()) {
    // A folder that takes no new files may still hold a writable score file:
    // rewrite it in place, in one write of a few kilobytes.
    const int savedErrno = errno;
    const Fd fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.ok()) {
      errno = savedErrno;
      return reason();
    }
    if (!writeAll(fd.get(), records.bytes()) || ::fsync(fd.get()) != 0) return reason();
    return {};
  }
  const bool written = ::fchmod(tempFd.get(), modeFor(path_)) == 0 && writeAll(tempFd.get(), records.bytes()) &&
                       ::fsync(tempFd.get()) == 0;
  if (!written || ::rename(temp.c_str(), path_.c_str()) != 0) {
    std::string why = reason();
    ::unlink(temp.c_str());
    return why;
  }
  ::fsync(dirFd.get());
  return {};
}

}  // namespace korvex
