#include "history/historyfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <map>

namespace korvex::history {

namespace {

// Bytes 18 and 19 of a database's header: 2 and 2 in write-ahead log mode.
bool headerSaysWal(int fd) {
  unsigned char versions[2] = {};
  // A file shorter than 20 bytes, such as a new empty one, gives a short read and counts as not in
  // this mode.
  return ::pread(fd, versions, sizeof versions, 18) == sizeof versions && versions[0] == 2 && versions[1] == 2;
}

std::mutex& heldFilesMutex() {
  static std::mutex mutex;
  return mutex;
}

// How many connections of this process hold each file; under the mutex.
std::map<HeldFiles::Key, int>& heldCounts() {
  static std::map<HeldFiles::Key, int> counts;
  return counts;
}

std::optional<HeldFiles::Key> keyOf(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return HeldFiles::Key{st.st_dev, st.st_ino};
}

bool heldUnlocked(const QString& path) {
  const std::optional<HeldFiles::Key> key = keyOf(path);
  return key && heldCounts().contains(*key);
}

}  // namespace

std::unique_lock<std::mutex> HeldFiles::lock() { return std::unique_lock(heldFilesMutex()); }

std::optional<HeldFiles::Key> HeldFiles::hold(const QString& path) {
  const std::optional<Key> key = keyOf(path);
  if (key) ++heldCounts()[*key];
  return key;
}

void HeldFiles::release(const std::optional<Key>& key) {
  if (!key) return;
  const std::lock_guard guard(heldFilesMutex());
  const auto held = heldCounts().find(*key);
  if (held != heldCounts().end() && --held->second == 0) heldCounts().erase(held);
}

std::optional<QString> HeldFiles::refusedForExchange(const QString& path) {
  const std::lock_guard guard(heldFilesMutex());
  if (!heldUnlocked(path)) return std::nullopt;
  return QStringLiteral("it is the history itself, which only the game reads and writes");
}

HistoryFile lookAt(const QString& path) {
  HistoryFile file;
  for (const char* suffix : kWholeSet) {
    const QString name = path + QLatin1String(suffix);
    struct stat st {};
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      file.refused = QStringLiteral("%1 is a link, which the history never follows; it is left as it is").arg(name);
      return file;
    }
    if (!S_ISREG(st.st_mode)) {
      file.refused = QStringLiteral("%1 is not a regular file; it is left as it is").arg(name);
      return file;
    }
  }
  if (heldUnlocked(path)) {
    file.exists = file.held = true;
    return file;
  }
  // Opened without blocking, so that a FIFO put there since is never waited on.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT)
      file.refused = QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
    return file;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    file.refused = QStringLiteral("%1 is not a regular file; it is left as it is").arg(path);
  } else {
    file.exists = true;
    file.inWalMode = headerSaysWal(fd);
  }
  ::close(fd);
  return file;
}

bool makePrivateFile(const QString& path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  // Another copy of the game may have made it since it was looked at: a
  // regular file of its making serves as well.
  if (errno != EEXIST) return false;
  const HistoryFile made = lookAt(path);
  return made.exists && !made.refused;
}

void keepPrivate(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
      (st.st_mode & 077) != 0 && (st.st_mode & 0200) != 0) {
    // Not through a link put there since; the C library changes the mode
    // through a path-only descriptor, whose closing drops no lock.
    ::fchmodat(AT_FDCWD, name.constData(), 0600, AT_SYMLINK_NOFOLLOW);
  }
}

std::optional<QString> moveAside(const QString& path, const QString& tag, std::span<const char* const> suffixes) {
  // The tag goes before the suffix: with tag ".old" and suffix "-wal", "h-wal" becomes
  // "h.old-wal", so the moved files still match each other by name.
  const QString aside = path + tag;
  for (const char* suffix : suffixes) {
    const QString from = path + QLatin1String(suffix);
    if (QFileInfo::exists(from) && !QFile::rename(from, aside + QLatin1String(suffix))) return std::nullopt;
  }
  return aside;
}

QString stamp() { return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

}  // namespace korvex::history
