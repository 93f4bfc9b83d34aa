#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

#include "game/gameevent.h"
#include "history/recordbuilder.h"

namespace korvex::history {

class Keeper;
class Writer;

// Keeps every game played in the history: it follows the window's events on
// the window's thread and stores the game under way on a thread of its own,
// so that no write waits on the disk before a roll is painted. When the
// history cannot be opened or written, the game plays on and the problem is
// told once, on standard error and to whoever asks.
class Recorder : public QObject {
  Q_OBJECT
 public:
  // When the history's file is opened: at once, or at open(), so that a
  // program need not open it before its window is painted.
  enum class Opening { kNow, kLater };
  explicit Recorder(QString path, QObject* parent = nullptr, Opening opening = Opening::kNow);
  // Finishes the writes under way.
  ~Recorder() override;

  // Opens the history, if not yet open. What was handed over before waits
  // for it on the thread, in order.
  void open();

  void follow(const GameEvent& event);
  // The computer players beside the game under way, as they stand now.
  void noteOpponents(const std::vector<OpponentResult>& opponents);

  const QString& path() const { return path_; }
  // The game under way, or the last one played, until a new game begins.
  const std::optional<GameRecord>& game() const { return builder_.record(); }
  // The first problem the history met, if any.
  const std::optional<QString>& problem() const { return problem_; }

  bool keepRecord() const { return keep_; }
  // Off, nothing more is stored; what is stored stays.
  void setKeepRecord(bool keep);

  // Waits until everything handed to the thread so far is written.
  void flush();

 signals:
  // A game that ended, finished or left, was stored.
  void gameEnded();
  void failed(const QString& problem);

 private:
  // The module's keeper tells what it found on the thread back here.
  friend class Writer;
  void report(const QString& problem);
  // Hands the game under way to the history's thread.
  void store();

  QString path_;
  RecordBuilder builder_;
  std::string nextId_;  // the id of the next game to begin
  bool keep_ = true;
  std::optional<QString> problem_;
  bool handedOver_ = false;  // something waits on the thread
  QThread thread_;
  QObject* onThread_;               // where the work on the thread is handed
  std::unique_ptr<Keeper> keeper_;  // on the thread alone
};

}  // namespace korvex::history
