#include "history/recorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>
#include <cstdio>
#include <memory>

#include "history/database.h"

namespace korvex::history {

Recorder::Recorder(QString path, QObject* parent, Opening opening)
    : QObject(parent), path_(std::move(path)), onThread_(new QObject) {
  thread_.setObjectName(QStringLiteral("history"));
  onThread_->moveToThread(&thread_);
  // The database's module is loaded here, on the thread, at the opening.
  QMetaObject::invokeMethod(onThread_, [this] {
    QString why;
    if (const Database* db = database(why)) {
      keeper_ = db->keeper(path_, *this);
    } else {
      QMetaObject::invokeMethod(this, [this, why] { report(why); });
    }
  });
  if (opening == Opening::kNow) open();
}

Recorder::~Recorder() {
  // A history never opened and handed nothing is left unopened.
  if (handedOver_) open();
  if (thread_.isRunning()) {
    QMetaObject::invokeMethod(
        onThread_, [this] { keeper_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  delete onThread_;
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
  QMetaObject::invokeMethod(onThread_, [this, game = *builder_.record()] {
    if (keeper_) keeper_->store(game);
  });
}

void Recorder::setKeepRecord(bool keep) {
  keep_ = keep;
  handedOver_ = true;
  QMetaObject::invokeMethod(onThread_, [this, keep] {
    if (keeper_) keeper_->setKeep(keep);
  });
}

void Recorder::flush() {
  open();
  QMetaObject::invokeMethod(
      onThread_, [] {}, Qt::BlockingQueuedConnection);
  // What the thread handed back meanwhile.
  QCoreApplication::sendPostedEvents(this);
}

void Recorder::report(const QString& problem) {
  problem_ = problem;
  std::fprintf(stderr, "kor-vex: the history of games is not kept: %s\n", qPrintable(problem));
  emit failed(problem);
}

}  // namespace korvex::history
