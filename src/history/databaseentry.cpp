// The history's module: the recorder's keeper and the command line's history
// commands, all that stands on Qt SQL and SQLite for the program itself.
#include <QMetaObject>
#include <cstdio>
#include <memory>

#include "history/commandline.h"
#include "history/database.h"
#include "history/historystore.h"
#include "history/recorder.h"

namespace korvex::history {

// Owns the database connection on the recorder's thread.
class Writer : public Keeper {
 public:
  Writer(QString path, Recorder& recorder) : path_(std::move(path)), recorder_(&recorder) { open(); }

  void store(const GameRecord& game) override {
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
  void setKeep(bool keep) override {
    keep_ = keep;
    store_->setKeepRecord(keep);
    check();
  }

 private:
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

}  // namespace korvex::history

namespace {

using korvex::history::Keeper;
using korvex::history::Recorder;

constexpr korvex::history::Database kDatabase{
    [](const QString& path, Recorder& recorder) -> std::unique_ptr<Keeper> {
      return std::make_unique<korvex::history::Writer>(path, recorder);
    },
    &korvex::history::runHistoryCommand,
};

}  // namespace

extern "C" const korvex::history::Database* korvexHistoryDatabase() { return &kDatabase; }
