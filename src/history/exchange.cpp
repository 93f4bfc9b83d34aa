/*
 * Turns game records into JSON Lines or CSV, and JSON Lines back into records. Both output
 * functions go through one GameWriter, whose first failure sticks. Reading goes through
 * RecordReader::next, which reports a bad line to a callback and carries on, and notes where each
 * record stood so that clash can name its line later. playedOn tells an import whether one version
 * of a game continues another.
 */
#include "history/exchange.h"

#include <algorithm>

#include "history/recordjson.h"

namespace korvex::history {

namespace {

template <class Games>
bool writeAll(QIODevice& out, Format format, const Games& games) {
  GameWriter writer(out, format);
  for (const GameRecord& game : games) {
    if (!writer.write(game)) return false;
  }
  // With no games the loop never runs, so only this reports a CSV heading that failed.
  return writer.ok();
}

}  // namespace

GameWriter::GameWriter(QIODevice& out, Format format) : out_(out), format_(format) {
  if (format_ == Format::kCsv) put("id,started,ended,finished,total,bonus,place\n");
}

bool GameWriter::put(const std::string& text) {
  // After one failure the && skips the device for good; a write that takes only part of the text
  // is a failure too.
  ok_ = ok_ && out_.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  return ok_;
}

// In CSV an absent end or place leaves its field empty: an unfinished game with total 120 and no
// bonus ends in ",,false,120,0,".
bool GameWriter::write(const GameRecord& g) {
  if (format_ == Format::kJsonLines) return put(toJson(g) + "\n");
  // Ids and times are letters, digits and punctuation without commas or
  // quotes (the reader refuses others), so no field needs quoting.
  return put(g.id + "," + g.started + "," + g.ended.value_or("") + "," + (g.finished ? "true" : "false") + "," +
             std::to_string(g.total) + "," + std::to_string(g.bonus) + "," + (g.place ? std::to_string(*g.place) : "") +
             "\n");
}

bool writeJsonLines(QIODevice& out, const std::vector<GameRecord>& games) {
  return writeAll(out, Format::kJsonLines, games);
}

bool writeCsv(QIODevice& out, const std::vector<GameRecord>& games) { return writeAll(out, Format::kCsv, games); }

QByteArray RecordReader::readSome() {
  // Into one buffer for every line: a line's own buffer of the longest
  // size was most of an import's time.
  if (buffer_.isEmpty()) buffer_.resize(kLongestLine + 2);
  // readLine keeps one byte for a closing zero, so a read gives at most 65,537 bytes: a line of
  // 65,536 and its newline still fit.
  const qint64 read = in_.readLine(buffer_.data(), buffer_.size());
  return QByteArray::fromRawData(buffer_.constData(), std::max<qint64>(read, 0));
}

std::optional<GameRecord> RecordReader::next(const std::function<void(const std::string&)>& refused) {
  for (;;) {
    ++line_;
    const QByteArray line = readSome();
    if (line.isEmpty() && (in_.atEnd() || !in_.waitForReadyRead(-1))) return std::nullopt;
    if (!line.endsWith('\n') && line.size() >= kLongestLine) {
      // Passed over to the line's end without keeping it.
      while (!in_.atEnd() || in_.waitForReadyRead(-1)) {
        // Overwrites the buffer behind `line`, which must not be used from here on.
        const QByteArray rest = readSome();
        if (rest.isEmpty() || rest.endsWith('\n')) break;
      }
      refused("line " + std::to_string(line_) + ": too long");
      continue;
    }
    // A byte-order mark that some editors put before UTF-8 text.
    const qsizetype mark = line_ == 1 && line.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray text = QByteArray::fromRawData(line.constData() + mark, line.size() - mark);
    // Looked at in place: a trimmed copy of every line cost 4 % of an import.
    if (QByteArrayView(text).trimmed().isEmpty()) continue;
    ParsedRecord parsed = fromJson(text);
    if (parsed.record) {
      lines_.push_back(line_);
      return std::move(parsed.record);
    }
    refused("line " + std::to_string(line_) + ": " + parsed.error);
  }
}

std::string RecordReader::clash(std::size_t nth) const {
  // at() throws unless `nth` is below the number of records read.
  return "line " + std::to_string(lines_.at(nth)) +
         ": a game with this id is kept with other turns; both are left as they are";
}

ReadGames readJsonLines(QIODevice& in) {
  ReadGames read;
  RecordReader reader(in);
  const auto refused = [&read](const std::string& error) { read.errors.push_back(error); };
  for (std::optional<GameRecord> game = reader.next(refused); game; game = reader.next(refused)) {
    read.games.push_back(std::move(*game));
    read.lines.push_back(reader.line());
  }
  return read;
}

namespace {

template <typename T>
bool startsWith(const std::vector<T>& whole, const std::vector<T>& start) {
  // The size is compared first, as std::equal would read past the end of a shorter `whole`.
  return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

}  // namespace

bool playedOn(const GameRecord& earlier, const GameRecord& later) {
  // An `earlier` without turns is refused here, or size() - 1 below would wrap around.
  if (earlier.finished || earlier.id != later.id || earlier.started != later.started || earlier.rules != later.rules ||
      earlier.turns.empty() || earlier.turns.size() > later.turns.size()) {
    return false;
  }
  const std::size_t last = earlier.turns.size() - 1;
  if (!std::equal(earlier.turns.begin(), earlier.turns.begin() + static_cast<std::ptrdiff_t>(last),
                  later.turns.begin())) {
    return false;
  }
  const Turn& was = earlier.turns[last];
  const Turn& is = later.turns[last];
  // One roll and no entry in `was` matches the same roll, a second and an entry in `is`; once
  // `was` has an entry, the turns must be equal.
  return startsWith(is.rolls, was.rolls) && startsWith(is.holds, was.holds) && (!was.entry || was == is);
}

}  // namespace korvex::history
