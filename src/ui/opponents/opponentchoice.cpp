/*
 * Keeps the choice of computer players in an INI settings file and reads it back. Both directions
 * share one layout: the pace under opponents/speed, and an array whose size counts the chosen
 * players, with the resting ones stored past that size. Reading does not stop at a fault: it
 * leaves out or replaces what it cannot use, goes on, and joins the complaints into one sentence.
 */
#include "ui/opponents/opponentchoice.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <array>

#include "text/printable.h"

namespace korvex {

namespace {

// The place of an id is the value of its ShowSpeed, in reading as in writing, so the order here
// must follow the enum: "slow" is at 2, as kSlow is.
constexpr std::array<const char*, 3> kSpeedIds{"instant", "normal", "slow"};

// A text of the file as a message quotes it.
QString shown(const QString& text) { return QString::fromStdString(printable(text.toStdString())); }

}  // namespace

QString defaultOpponentName(int seat) {
  static const std::array<const char*, OpponentChoice::kMostOpponents> names{QT_TRANSLATE_NOOP("Opponents", "Ada"),
                                                                             QT_TRANSLATE_NOOP("Opponents", "Ben"),
                                                                             QT_TRANSLATE_NOOP("Opponents", "Cleo")};
  // at() throws for a seat outside 0 to 2, a negative one included, since the cast makes it a huge
  // index.
  return QCoreApplication::translate("Opponents", names.at(static_cast<std::size_t>(seat)));
}

QString opponentNameFor(int seat, const QString& typed) {
  const QString name = fittedPlayerName(typed);
  return name.isEmpty() ? defaultOpponentName(seat) : name;
}

OpponentChoice readOpponentChoice(const QString& settingsFile, QString* why) {
  OpponentChoice choice;
  if (settingsFile.isEmpty()) return choice;
  QSettings settings(settingsFile, QSettings::IniFormat);
  QStringList leftOut;
  // A section of the file is parsed, and its faults set the status, only as
  // a value of it is asked for: the whole file is, for a status of it all.
  static_cast<void>(settings.allKeys());
  if (settings.status() == QSettings::FormatError) {
    leftOut << QStringLiteral("the file holds what is not settings text");
  } else if (settings.status() != QSettings::NoError) {
    leftOut << QStringLiteral("the file cannot be read");
  }
  // A missing pace keeps kNormal without a word; only a text that is there but unknown is
  // reported.
  const QVariant speed = settings.value(QStringLiteral("opponents/speed"));
  const auto* known = std::find_if(kSpeedIds.begin(), kSpeedIds.end(),
                                   [&speed](const char* id) { return speed.toString() == QLatin1String(id); });
  if (known != kSpeedIds.end()) {
    choice.speed = static_cast<ShowSpeed>(known - kSpeedIds.begin());
  } else if (speed.isValid()) {
    leftOut << QStringLiteral("the pace \"%1\" is not one of instant, normal, slow").arg(shown(speed.toString()));
  }
  // A size such as "two" would come out of beginReadArray() as 0 players and say nothing, so the
  // raw value is checked first.
  const QVariant size = settings.value(QStringLiteral("opponents/size"));
  bool whole = false;
  const int sized = size.toInt(&whole);
  if (size.isValid() && (!whole || sized < 0)) {
    leftOut << QStringLiteral("\"%1\" is not a number of players").arg(shown(size.toString()));
  }
  const int count = settings.beginReadArray(QStringLiteral("opponents"));
  if (count > OpponentChoice::kMostOpponents) {
    leftOut << QStringLiteral("players after the third are left out");
  }
  // The seats past the count are the resting ones, up to the first with no level.
  for (int seat = 0; seat < OpponentChoice::kMostOpponents; ++seat) {
    settings.setArrayIndex(seat);
    const QVariant levelKept = settings.value(QStringLiteral("level"));
    // With a size of 1 and levels in all three places, seat 0 is chosen and seats 1 and 2 are
    // resting.
    const bool chosen = seat < count;
    if (!chosen && !levelKept.isValid()) break;
    const QString levelId = levelKept.toString();
    const auto level = advisor::levelNamed(levelId.toStdString());
    if (!level) {
      leftOut << QStringLiteral("player %1 is left out: \"%2\" is not a level").arg(seat + 1).arg(shown(levelId));
      continue;
    }
    const QString kept = settings.value(QStringLiteral("name")).toString();
    const QString name = opponentNameFor(seat, kept);
    // An empty name is no fault: the seat quietly takes its default.
    if (!kept.isEmpty() && name != kept) leftOut << QStringLiteral("player %1 is named %2").arg(seat + 1).arg(name);
    (chosen ? choice.opponents : choice.resting).push_back({name, *level});
  }
  settings.endArray();
  if (why != nullptr && !leftOut.isEmpty()) {
    *why = QStringLiteral("%1: %2.").arg(shown(settingsFile), leftOut.join(QStringLiteral("; ")));
  }
  return choice;
}

bool writeOpponentChoice(const QString& settingsFile, const OpponentChoice& choice) {
  if (settingsFile.isEmpty()) return false;
  QSettings settings(settingsFile, QSettings::IniFormat);
  settings.setValue(QStringLiteral("opponents/speed"),
                    QLatin1String(kSpeedIds.at(static_cast<std::size_t>(choice.speed))));
  // The size is given outright: left to itself, QSettings would take it from the highest index
  // written and count the resting seats as chosen.
  settings.beginWriteArray(QStringLiteral("opponents"), static_cast<int>(choice.opponents.size()));
  // The resting seats follow the chosen ones, past the count the file gives.
  std::vector<Opponent> seats = choice.opponents;
  seats.insert(seats.end(), choice.resting.begin(), choice.resting.end());
  // Places past the last seat lose their keys, or a shorter choice would bring back players of a
  // longer one as resting.
  for (std::size_t seat = 0; seat < OpponentChoice::kMostOpponents; ++seat) {
    settings.setArrayIndex(static_cast<int>(seat));
    if (seat >= seats.size()) {
      settings.remove(QStringLiteral("name"));
      settings.remove(QStringLiteral("level"));
      continue;
    }
    settings.setValue(QStringLiteral("name"), seats[seat].name);
    const std::string_view id = advisor::levelInfo(seats[seat].level).id;
    settings.setValue(QStringLiteral("level"), QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
  }
  settings.endArray();
  // Values may wait in memory until they are synced, so the status is asked for only after this.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace korvex
