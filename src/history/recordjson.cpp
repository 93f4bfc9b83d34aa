/*
 * Writes a game record as one line of JSON and reads such a line back. Writing joins the text
 * piece by piece, so the keys come in a fixed order; reading lets Qt parse the line, then checks
 * the values one at a time as they go into the record. A check that fails calls refuse, whose
 * exception fromJson turns into the error text, so the readers in between return plain values.
 * readRecord depends on its order: the rules and turns are read first, because the total, the
 * bonus and the opponents' totals are checked against them.
 */
#include "history/recordjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <string_view>

#include "advisor/player.h"
#include "game/playable.h"
#include "history/jsonstring.h"
#include "ui/runtime/playername.h"

namespace korvex::history {

namespace {

// Held has a flag for each die, counted from 0, while the text names the held dice from 1: flags
// set at 0 and 2 give [1, 3]. readTurn takes the one off again.
std::string positions(const Held& held) {
  std::string out = "[";
  for (std::size_t die = 0; die < held.size(); ++die) {
    if (!held[die]) continue;
    // The length tells whether a comma is due, not the index, since dice that are not held are
    // skipped.
    if (out.size() > 1) out += ", ";
    out += std::to_string(die + 1);
  }
  return out + "]";
}

std::string faces(const rules::Dice& dice) {
  std::string out = "[";
  for (std::size_t die = 0; die < dice.size(); ++die) out += (die ? ", " : "") + std::to_string(dice[die]);
  return out + "]";
}

// `write` makes the JSON text of one item and has to return a std::string, as the separator before
// it is a plain character pointer. No items give [].
template <class T, class F>
std::string list(const std::vector<T>& items, F write) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + write(items[i]);
  return out + "]";
}

std::string optionalNumber(const std::optional<int>& n) { return n ? std::to_string(*n) : "null"; }

// Thrown while reading a record; caught at the top of fromJson.
struct Unreadable {
  std::string why;
};

[[noreturn]] void refuse(std::string why) { throw Unreadable{std::move(why)}; }

// A number passes when dropping its fraction changes nothing and it lies from low to high, both
// included: for a die 6 and 6.0 pass, 6.5 and 7 do not. A number written as text is refused, not
// converted.
int whole(const QJsonValue& value, const char* key, int low, int high) {
  const double n = value.toDouble(-1e18);
  if (!value.isDouble() || n != static_cast<double>(static_cast<long long>(n)) || n < low || n > high) {
    refuse(std::string(key) + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return static_cast<int>(n);
}

// Only a JSON true or false passes; 0, 1, null and a missing key are refused.
bool flag(const QJsonValue& value, const char* key) {
  if (!value.isBool()) refuse(std::string(key) + " is not true or false");
  return value.toBool();
}

// A missing key comes as an undefined value and is refused here, so a caller whose list may be
// left out tests for that first. `most` bounds the work the caller's loop can be given.
QJsonArray array(const QJsonValue& value, const char* key, qsizetype most) {
  if (!value.isArray()) refuse(std::string(key) + " is not a list");
  QJsonArray a = value.toArray();
  if (a.size() > most) refuse(std::string(key) + " has more than " + std::to_string(most) + " items");
  return a;
}

// Whether `text` is 1 to `most` characters, each one `allowed` takes. Read a
// character at a time: an import checks every record's texts this way.
template <class Allowed>
bool madeOf(const QString& text, qsizetype most, Allowed allowed) {
  return !text.isEmpty() && text.size() <= most && std::all_of(text.begin(), text.end(), allowed);
}

// Whether the digits of a time shaped as 2026-12-17T04:15:02Z name a day of
// its month and a time on the clock.
bool exists(const QString& time) {
  // Reads digits without checking that they are digits or that the text is long enough, so
  // timestamp must have matched the shape first.
  const auto number = [&time](qsizetype at, qsizetype digits) {
    unsigned n = 0;
    for (qsizetype i = at; i < at + digits; ++i) n = n * 10 + (time[i].unicode() - u'0');
    return n;
  };
  // Matching the shape is not enough for a day: 2026-02-30 has digits in the right places but ok()
  // is false for it, while 2028-02-29 passes in its leap year.
  const std::chrono::year_month_day day{std::chrono::year(static_cast<int>(number(0, 4))),
                                        std::chrono::month(number(5, 2)), std::chrono::day(number(8, 2))};
  return day.ok() && number(11, 2) < 24 && number(14, 2) < 60 && number(17, 2) < 60;
}

std::string timestamp(const QJsonValue& value, const char* key) {
  // 2026-12-17T04:15:02Z: digits but at the marks' places.
  static constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
  const QString text = value.toString();
  // The sizes are compared first because std::equal reads as many characters of the text as the
  // shape has, and would run past the end of a shorter one.
  const bool shaped = text.size() == static_cast<qsizetype>(kShape.size()) &&
                      std::equal(kShape.begin(), kShape.end(), text.begin(), [](char want, QChar c) {
                        // A 0 in the shape stands for any digit from 0 to 9; any other mark must
                        // be met exactly, the T and the Z included.
                        return want == '0' ? c >= u'0' && c <= u'9' : c == QLatin1Char(want);
                      });
  if (!value.isString() || !shaped || !exists(text)) {
    refuse(std::string(key) + " is not a UTC time such as 2026-12-17T04:15:02Z");
  }
  return text.toStdString();
}

// Checks the form of one turn by itself. How the turns go together is looked at in readRecord,
// once all are read.
Turn readTurn(const QJsonObject& o) {
  Turn turn;
  // Lists read through const: a loop over one that is not copies it first.
  const QJsonArray rolls = array(o.value(QLatin1String("rolls")), "rolls", 3);
  for (const auto& roll : rolls) {
    const QJsonArray values = array(roll, "a roll", 5);
    // The limit given to array already refuses more than five, so this catches a roll with fewer.
    if (values.size() != 5) refuse("a roll does not have five dice");
    rules::Dice dice{};
    for (std::size_t die = 0; die < dice.size(); ++die) {
      dice[die] = whole(values[static_cast<qsizetype>(die)], "a die", 1, 6);
    }
    turn.rolls.push_back(dice);
  }
  const QJsonValue holds = o.value(QLatin1String("holds"));
  // Leaving out holds means none were made, but a null written there is refused as not a list.
  const QJsonArray holdList = holds.isUndefined() ? QJsonArray() : array(holds, "holds", 2);
  for (const auto& hold : holdList) {
    Held held{};
    const QJsonArray heldDice = array(hold, "a hold", 5);
    for (const auto& position : heldDice) {
      const int die = whole(position, "a held die", 1, 5);
      // A repeated position such as [2, 2] would otherwise pass as a hold of one die. An empty
      // hold is taken and leaves all five flags off.
      if (held[static_cast<std::size_t>(die) - 1]) refuse("a hold names a die twice");
      held[static_cast<std::size_t>(die) - 1] = true;
    }
    turn.holds.push_back(held);
  }
  const QJsonValue entry = o.value(QLatin1String("entry"));
  if (!entry.isNull() && !entry.isUndefined()) {
    // Made once a turn, not once for each row it is set against.
    const QString caption = entry.toString();
    // The caption has to match one that rowCaption gives, letter for letter, the same text toJson
    // writes.
    for (int row = 0; row < kRows; ++row) {
      if (caption == QLatin1String(rowCaption(static_cast<Row>(row)))) turn.entry = static_cast<Row>(row);
    }
    if (!turn.entry) refuse("entry is not the caption of a row");
    const QJsonValue scratch = o.value(QLatin1String("scratch"));
    // From here on the turn has an entry, so points must be there, while a missing scratch counts
    // as false. Without an entry neither key is read.
    turn.scratch = scratch.isUndefined() ? false : flag(scratch, "scratch");
    turn.points = whole(o.value(QLatin1String("points")), "points", 0, 50);
    if (turn.scratch && turn.points != 0) refuse("a scratch has points");
  }
  return turn;
}

// `played` must be the record's own rules, already read, since the highest total an opponent can
// have depends on them.
OpponentResult readOpponent(const QJsonValue& value, const rules::Parameters& played) {
  if (!value.isObject()) refuse("an opponent is not an object");
  const QJsonObject o = value.toObject();
  const QJsonValue name = o.value(QLatin1String("name"));
  if (!name.isString() || !isPlayerName(name.toString())) {
    refuse("an opponent's name is not 1 to 24 characters without control characters or spaces at its ends");
  }
  const QJsonValue level = o.value(QLatin1String("level"));
  const std::string levelId = level.toString().toStdString();
  if (!level.isString() || !advisor::levelNamed(levelId)) {
    std::string known;
    // The names come from kLevels, so the message follows that table when a level is added.
    for (const advisor::LevelInfo& info : advisor::kLevels) known += (known.empty() ? "" : ", ") + std::string(info.id);
    refuse("an opponent's level is not one of " + known);
  }
  return {name.toString().toStdString(), levelId,
          whole(o.value(QLatin1String("total")), "an opponent's total", 0, rules::highestTotal(played))};
}

GameRecord readRecord(const QJsonObject& o) {
  if (o.value(QLatin1String("format")).toString() != QLatin1String("kor-vex-game")) {
    refuse("not a kor-vex-game record");
  }
  const QJsonValue version = o.value(QLatin1String("version"));
  // A higher version gets a message of its own before the general check: 2 is reported as newer,
  // while 0 or a version written as text falls through to the next check.
  if (version.isDouble() && version.toDouble() > kRecordVersion) {
    refuse("version " + QString::number(version.toDouble()).toStdString() + " is newer than this program reads (" +
           std::to_string(kRecordVersion) + ")");
  }
  // Called only for its refusal; with both limits the same, exactly one version passes.
  whole(version, "version", kRecordVersion, kRecordVersion);

  GameRecord r;
  const QJsonValue id = o.value(QLatin1String("id"));
  // Plain ASCII ranges, so an accented letter is refused.
  const auto idCharacter = [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' ||
           c == u':' || c == u'-';
  };
  const QString idText = id.toString();
  if (!id.isString() || !madeOf(idText, 64, idCharacter)) {
    refuse("id is not 1 to 64 letters, digits or . _ : -");
  }
  r.id = idText.toStdString();
  r.started = timestamp(o.value(QLatin1String("started")), "started");
  const QJsonValue ended = o.value(QLatin1String("ended"));
  if (!ended.isNull() && !ended.isUndefined()) r.ended = timestamp(ended, "ended");
  r.finished = flag(o.value(QLatin1String("finished")), "finished");

  const QJsonValue rules = o.value(QLatin1String("rules"));
  // Rules left out, wholly or in part, keep the values a new GameRecord has. A key that is there
  // must hold a proper value; null does not stand for the default.
  if (!rules.isUndefined()) {
    if (!rules.isObject()) refuse("rules is not an object");
    const QJsonObject ro = rules.toObject();
    if (ro.contains(QLatin1String("bonus_above"))) {
      r.rules.bonusAbove = whole(ro.value(QLatin1String("bonus_above")), "bonus_above", -1, 105);
    }
    if (ro.contains(QLatin1String("bonus_points"))) {
      r.rules.bonusPoints = whole(ro.value(QLatin1String("bonus_points")), "bonus_points", 0, 1000);
    }
    if (ro.contains(QLatin1String("five_equal_full_house"))) {
      r.rules.fiveEqualIsFullHouse = flag(ro.value(QLatin1String("five_equal_full_house")), "five_equal_full_house");
    }
  }

  const QJsonArray turns = array(o.value(QLatin1String("turns")), "turns", kRows);
  // A game is recorded from its first roll or entry.
  if (turns.isEmpty()) refuse("turns is empty");
  for (const auto& t : turns) {
    if (!t.isObject()) refuse("a turn is not an object");
    r.turns.push_back(readTurn(t.toObject()));
  }
  if (const auto why = whyNotPlayable(r)) refuse(*why);
  // A last turn that has been rolled but not entered leaves the game open, even with kRows turns.
  // The two checks below make the finished flag agree with this in both directions.
  const bool full = r.turns.size() == kRows && r.turns.back().entry;
  if (r.finished && !full) refuse("a finished game does not fill every row");
  if (!r.finished && full) refuse("a game fills every row but is not finished");

  rules::Card card{};
  for (const Turn& t : r.turns) {
    if (t.entry) card[*t.entry] = t.points;
  }
  r.total = whole(o.value(QLatin1String("total")), "total", 0, 100000);
  r.bonus = whole(o.value(QLatin1String("bonus")), "bonus", 0, 1000);
  // The figures in the line are never taken on their own word: both are worked out again from the
  // entries under the record's rules, and a difference of one point refuses the record.
  if (r.bonus != rules::bonus(rules::upperSum(card), r.rules) || r.total != rules::grandTotal(card, r.rules)) {
    refuse("total or bonus does not match the entries");
  }
  const QJsonValue place = o.value(QLatin1String("place"));
  if (!place.isNull() && !place.isUndefined()) r.place = whole(place, "place", 1, 10);
  const QJsonValue opponents = o.value(QLatin1String("opponents"));
  // No opponents key means a game played alone, which is how toJson writes one.
  const QJsonArray opponentList = opponents.isUndefined() ? QJsonArray() : array(opponents, "opponents", 3);
  for (const auto& opponent : opponentList) {
    r.opponents.push_back(readOpponent(opponent, r.rules));
  }
  return r;
}

}  // namespace

// Texts go through jsonString, which the reader's parser depends on. Scratch and points are
// written even for a turn without an entry, where readTurn passes them over.
std::string toJson(const GameRecord& r) {
  std::string out = "{\"format\": \"kor-vex-game\", \"version\": " + std::to_string(kRecordVersion);
  out += ", \"id\": " + jsonString(r.id) + ", \"started\": " + jsonString(r.started);
  out += ", \"ended\": " + (r.ended ? jsonString(*r.ended) : "null");
  // The std::string is needed, as two plain character pointers cannot be added.
  out += std::string(", \"finished\": ") + (r.finished ? "true" : "false");
  out += ", \"rules\": {\"bonus_above\": " + std::to_string(r.rules.bonusAbove) +
         ", \"bonus_points\": " + std::to_string(r.rules.bonusPoints) +
         ", \"five_equal_full_house\": " + (r.rules.fiveEqualIsFullHouse ? "true" : "false") + "}";
  out += ", \"turns\": " + list(r.turns, [](const Turn& t) {
           std::string turn = "{\"rolls\": " + list(t.rolls, faces) + ", \"holds\": " + list(t.holds, positions);
           turn += ", \"entry\": " + (t.entry ? jsonString(rowCaption(*t.entry)) : "null");
           turn += std::string(", \"scratch\": ") + (t.scratch ? "true" : "false");
           return turn + ", \"points\": " + std::to_string(t.points) + "}";
         });
  out += ", \"total\": " + std::to_string(r.total) + ", \"bonus\": " + std::to_string(r.bonus);
  out += ", \"place\": " + optionalNumber(r.place);
  // A game played alone is written as it was before there were opponents.
  if (!r.opponents.empty()) {
    out += ", \"opponents\": " + list(r.opponents, [](const OpponentResult& o) {
             return "{\"name\": " + jsonString(o.name) + ", \"level\": " + jsonString(o.level) +
                    ", \"total\": " + std::to_string(o.total) + "}";
           });
  }
  return out + "}";
}

// Gives either a record and an empty error, or no record and the reason. Only Unreadable is
// caught, so other exceptions, such as running out of memory, reach the caller.
ParsedRecord fromJson(const QByteArray& line) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(line, &error);
  // Tested before isObject, since a line that fails to parse gives an empty document and would be
  // reported as not an object.
  if (error.error != QJsonParseError::NoError) return {std::nullopt, "not JSON: " + error.errorString().toStdString()};
  if (!document.isObject()) return {std::nullopt, "not a JSON object"};
  try {
    return {readRecord(document.object()), {}};
  } catch (const Unreadable& u) {
    return {std::nullopt, u.why};
  }
}

}  // namespace korvex::history
