/*
 * Runs an export or import of the history and turns its outcome into an exit status. The store is
 * opened first; an export then passes each stored game to a writer, while an import lets the
 * store's merge pull games from a reader one by one. Messages go to standard error, so standard
 * output can carry the exported games.
 */
#include "history/commandline.h"

#include <QFile>
#include <cstdio>

#include "history/exchange.h"
#include "history/historyfile.h"
#include "history/historystore.h"

namespace korvex::history {

namespace {

void say(const QString& text) { std::fprintf(stderr, "kor-vex: %s\n", qPrintable(text)); }

bool openFile(QFile& file, const QString& name, QIODevice::OpenMode mode) {
  // Asked before opening, since opening with Truncate would already have emptied the file.
  if (const std::optional<QString> refused = HeldFiles::refusedForExchange(name)) {
    say(QStringLiteral("cannot open %1: %2").arg(name, *refused));
    return false;
  }
  const bool ok = name == QLatin1String("-")
                      ? file.open(mode & QIODevice::ReadOnly ? stdin : stdout, mode, QFileDevice::DontCloseHandle)
                      : file.open(mode);
  if (!ok) say(QStringLiteral("cannot open %1: %2").arg(name, file.errorString()));
  return ok;
}

}  // namespace

int runHistoryCommand(const QString& option, const QString& file, const QString& historyPath) {
  HistoryStore store(historyPath, kPatientMs);
  if (!store.usable()) {
    say(*store.problem());
    return 1;
  }
  if (option == QLatin1String("--export-history")) {
    QFile out(file);
    if (!openFile(out, file, QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    GameWriter writer(out, Format::kJsonLines);
    // A store opened read-only has its problem for writing, but reads.
    const bool written = store.eachGame([&writer](const GameRecord& game) { return writer.write(game); });
    // Checked before the writer, so that a failed read is not reported as a file that cannot be
    // written.
    if (store.readFailed()) {
      say(store.lastProblem());
      return 1;
    }
    if (!written || !writer.ok() || !out.flush() || out.error() != QFileDevice::NoError) {
      say(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
      return 1;
    }
    return 0;
  }

  // Any option other than the export is taken as an import.
  QFile in(file);
  if (!openFile(in, file, QIODevice::ReadOnly)) return 1;
  RecordReader reader(in);
  int read = 0;
  bool refused = false;
  int committed = 0;
  const auto refuse = [&refused](const std::string& error) {
    say(QString::fromStdString(error));
    refused = true;
  };
  int clashes = 0;
  const std::optional<int> added = store.merge(
      [&]() -> std::optional<GameRecord> {
        std::optional<GameRecord> game = reader.next(refuse);
        if (game) ++read;
        return game;
      },
      [&](std::size_t nth) {
        refuse(reader.clash(nth));
        ++clashes;
      },
      &committed);
  if (!added) {
    say(store.lastProblem());
    say(QStringLiteral("games added before the import stopped: %1").arg(committed));
    return 1;
  }
  // With 10 games read, 6 added and 1 clash, 3 were already kept. Lines that gave no game are not
  // in the count.
  say(QStringLiteral("games added: %1, already kept: %2").arg(*added).arg(read - *added - clashes));
  // A clash also gives 2, as it passes through refuse.
  return refused ? 2 : 0;
}

}  // namespace korvex::history
