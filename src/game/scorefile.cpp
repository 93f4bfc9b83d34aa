// The score file "hscore.scr" in the current directory: the roll offset in
// record 30, the high-score list in records 1 .. 20.
#include <QDir>

#include "game/frmPlay.h"
#include "game/rolloffset.h"

namespace korvex {

namespace {
constexpr int kOffsetRecord = 30;
constexpr char kScoreFileName[] = "hscore.scr";
}  // namespace

void frmPlay::openScoreFile() {
  const int number = runtime_.files.freeFile();
  filenum = Variant::integer(static_cast<std::int16_t>(number));
  runtime_.files.open(number, QDir::current().absoluteFilePath(QString::fromLatin1(kScoreFileName)).toStdString(),
                      static_cast<std::size_t>(kOffsetRecord) * Records::kLength);
  danumber = runtime_.files.file(number)->read().get(kOffsetRecord);
  const int draws = burnInDraws(danumber);
  for (int i = 0; i < draws; ++i) runtime_.random.nextWhole(6);
}

// A failed write of the offset costs nothing but the variety of the next
// run's dice, so it is not reported.
void frmPlay::storeOffset() {
  const int number = filenum.toInteger();
  danumber = Variant::single(static_cast<float>(runtime_.random.nextWhole(200)));
  if (const RecordFile* file = runtime_.files.file(number)) {
    file->update([this](Records& records) { records.put(kOffsetRecord, danumber); });
  }
  runtime_.files.close(number);
}

ScoreList frmPlay::readList() const {
  const RecordFile* file = runtime_.files.file(filenum.toInteger());
  return listIn(file != nullptr ? file->read() : Records());
}

QString frmPlay::scoreFilePath() const {
  const RecordFile* file = runtime_.files.file(filenum.toInteger());
  return file != nullptr ? QString::fromStdString(file->path()) : QString::fromLatin1(kScoreFileName);
}

std::string frmPlay::writeList(int total, const std::optional<std::string>& name, ScoreList& written,
                               std::optional<std::size_t>& place) const {
  const RecordFile* file = runtime_.files.file(filenum.toInteger());
  if (file == nullptr) return "the score file is not open";
  return file->update([&](Records& records) {
    place = name ? placeFor(listIn(records), total) : std::nullopt;
    written = enterScore(records, total, name);
  });
}

}  // namespace korvex
