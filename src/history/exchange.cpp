#include "history/exchange.h"

#include "history/recordjson.h"

namespace korvex::history {

namespace {

bool put(QIODevice& out, const std::string& line) {
  return out.write(line.data(), static_cast<qint64>(line.size())) == static_cast<qint64>(line.size());
}

}  // namespace

bool writeJsonLines(QIODevice& out, const std::vector<GameRecord>& games) {
  for (const GameRecord& game : games) {
    if (!put(out, toJson(game) + "\n")) return false;
  }
  return true;
}

bool writeCsv(QIODevice& out, const std::vector<GameRecord>& games) {
  if (!put(out, "id,started,ended,finished,total,bonus,place\n")) return false;
  for (const GameRecord& g : games) {
    // Ids and times are letters, digits and punctuation without commas or
    // quotes (the reader refuses others), so no field needs quoting.
    const std::string line = g.id + "," + g.started + "," + g.ended.value_or("") + "," +
                             (g.finished ? "true" : "false") + "," + std::to_string(g.total) + "," +
                             std::to_string(g.bonus) + "," + (g.place ? std::to_string(*g.place) : "") + "\n";
    if (!put(out, line)) return false;
  }
  return true;
}

ReadGames readJsonLines(QIODevice& in) {
  ReadGames read;
  for (long number = 1;; ++number) {
    QByteArray line = in.readLine(kLongestLine + 1);
    if (line.isEmpty() && (in.atEnd() || !in.waitForReadyRead(-1))) break;
    if (!line.endsWith('\n') && line.size() >= kLongestLine) {
      // Passed over to the line's end without keeping it.
      while (!in.atEnd() || in.waitForReadyRead(-1)) {
        const QByteArray rest = in.readLine(kLongestLine + 1);
        if (rest.isEmpty() || rest.endsWith('\n')) break;
      }
      read.errors.push_back("line " + std::to_string(number) + ": too long");
      continue;
    }
    // A byte-order mark that some editors put before UTF-8 text.
    if (number == 1 && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
    if (line.trimmed().isEmpty()) continue;
    ParsedRecord parsed = fromJson(line);
    if (parsed.record) {
      read.games.push_back(std::move(*parsed.record));
      read.lines.push_back(number);
    } else {
      read.errors.push_back("line " + std::to_string(number) + ": " + parsed.error);
    }
  }
  return read;
}

}  // namespace korvex::history
