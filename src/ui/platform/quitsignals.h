#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace korvex {

// While it lives, SIGTERM, SIGHUP and SIGINT end the program as Exit does:
// the window is closed, which stores what it keeps at its end, and the
// program quits. The handler only writes the signal's number into a socket
// pair; the event loop reads it, so the signal never cuts into a write.
class QuitSignals : public QObject {
  Q_OBJECT
 public:
  explicit QuitSignals(QWidget* window);
  // Gives the signals back their default action.
  ~QuitSignals() override;

  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void received();

  QWidget* window_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace korvex
