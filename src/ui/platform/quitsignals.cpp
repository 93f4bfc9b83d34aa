#include "ui/platform/quitsignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>

namespace korvex {

namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

// The writing and the reading end; one program has one window to close.
int wakeFds[2] = {-1, -1};

extern "C" void onQuitSignal(int signal) {
  const int savedErrno = errno;
  const char number = static_cast<char>(signal);
  // A full socket already holds a quit to come, so a lost byte loses nothing.
  [[maybe_unused]] const ssize_t written = ::write(wakeFds[0], &number, 1);
  errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals(QWidget* window) : window_(window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeFds) != 0) return;
  notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::received);
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kQuitSignals) ::sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  if (notifier_ == nullptr) return;
  for (const int signal : kQuitSignals) std::signal(signal, SIG_DFL);
  delete notifier_;
  for (int& fd : wakeFds) {
    ::close(fd);
    fd = -1;
  }
}

void QuitSignals::received() {
  std::array<char, 16> numbers{};
  while (::read(wakeFds[1], numbers.data(), numbers.size()) > 0) {
  }
  window_->close();
  QCoreApplication::quit();
}

}  // namespace korvex
