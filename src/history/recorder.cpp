#include "history/recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>
#include <cstdio>
#include <memory>

#include "history/historystore.h"

namespace korvex::history {

// Lives on the recorder's thread and owns the database connection there.
class Writer : public QObject {
 public:
  Writer(QString path, Recorder* recorder) : path_(std::move(path)), recorder_(recorder) {}

  void open(HistoryStore::Check depth = HistoryStore::Check::kSchema) {
    store_ = std::make_unique<HistoryStore>(path_, kPatientMs, depth);
    if (!store_->setAside().isEmpty()) {
      std::fprintf(stderr, "kor-vex: %s was not a readable database; it is kept as %s and a new history begun\n",
                   qPrintable(path_), qPrintable(store_->setAside()));
    }
    keep_ = store_->keepRecord();
    QMetaObject::invokeMethod(recorder_, [r = recorder_, keep = keep_] { r->keep_ = keep; });
    check();
  }
  void store(const GameRecord& game) {
    if (!keep_) return;
    bool saved = store_->save(game);
    if (!saved && store_->damaged()) {
      // Damage SQLite found on the way: the file is checked whole and, if
      // damaged, set aside, and the game kept in a new one.
      open(HistoryStore::Check::kWholeFile);
      saved = keep_ && store_->save(game);
    }
    if (saved && game.ended) QMetaObject::invokeMethod(recorder_, &Recorder::gameEnded);
    check();
  }
  void setKeep(bool keep) {
    keep_ = keep;
    store_->setKeepRecord(keep);
    check();
  }
  void close() { store_.reset(); }

 private:
  // Tells the recorder of the first problem only.
  void check() {
    if (told_ || !store_->problem()) return;
    told_ = true;
    QMetaObject::invokeMethod(recorder_, [r = recorder_, why = *store_->problem()] { r->report(why); });
  }

  QString path_;
  Recorder* recorder_;
  std::unique_ptr<HistoryStore> store_;
  bool keep_ = true;
  bool told_ = false;
};

Recorder::Recorder(QString path, QObject* parent, Opening opening)
    : QObject(parent), path_(std::move(path)), writer_(new Writer(path_, this)) {
  thread_.setObjectName(QStringLiteral("history"));
  writer_->moveToThread(&thread_);
  QMetaObject::invokeMethod(writer_, [w = writer_] { w->open(); });
  if (opening == Opening::kNow) open();
}

Recorder::~Recorder() {
  // A history never opened and handed nothing is left unopened.
  if (handedOver_) open();
  if (thread_.isRunning()) {
    QMetaObject::invokeMethod(
        writer_, [w = writer_] { w->close(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  delete writer_;
}

void Recorder::open() {
  if (!thread_.isRunning()) thread_.start();
}

void Recorder::follow(const GameEvent& event) {
  const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  if (nextId_.empty()) nextId_ = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  if (builder_.apply(event, now, nextId_)) store();
  // A fresh id only once a game has taken this one: most events start no game.
  if (builder_.record() && builder_.record()->id == nextId_) nextId_.clear();
}

void Recorder::noteOpponents(const std::vector<OpponentResult>& opponents) {
  if (builder_.noteOpponents(opponents)) store();
}

void Recorder::store() {
  handedOver_ = true;
  QMetaObject::invokeMethod(writer_, [w = writer_, game = *builder_.record()] { w->store(game); });
}

void Recorder::setKeepRecord(bool keep) {
  keep_ = keep;
  handedOver_ = true;
  QMetaObject::invokeMethod(writer_, [w = writer_, keep] { w->setKeep(keep); });
}

void Recorder::flush() {
  open();
  QMetaObject::invokeMethod(
      writer_, [] {}, Qt::BlockingQueuedConnection);
  // What the thread handed back meanwhile.
  QCoreApplication::sendPostedEvents(this);
}

void Recorder::report(const QString& problem) {
  problem_ = problem;
  std::fprintf(stderr, "kor-vex: the history of games is not kept: %s\n", qPrintable(problem));
  emit failed(problem);
}

}  // namespace korvex::history
