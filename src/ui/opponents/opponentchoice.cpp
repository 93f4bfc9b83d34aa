#include "ui/opponents/opponentchoice.h"

#include <QCoreApplication>
#include <QSettings>
#include <array>

namespace korvex {

namespace {

constexpr std::array<const char*, 3> kSpeedIds{"instant", "normal", "slow"};

}  // namespace

QString defaultOpponentName(int seat) {
  static const std::array<const char*, OpponentChoice::kMostOpponents> names{QT_TRANSLATE_NOOP("Opponents", "Ada"),
                                                                             QT_TRANSLATE_NOOP("Opponents", "Ben"),
                                                                             QT_TRANSLATE_NOOP("Opponents", "Cleo")};
  return QCoreApplication::translate("Opponents", names.at(static_cast<std::size_t>(seat)));
}

OpponentChoice readOpponentChoice(const QString& settingsFile) {
  OpponentChoice choice;
  if (settingsFile.isEmpty()) return choice;
  QSettings settings(settingsFile, QSettings::IniFormat);
  const QString speed = settings.value(QStringLiteral("opponents/speed")).toString();
  for (std::size_t i = 0; i < kSpeedIds.size(); ++i) {
    if (speed == QLatin1String(kSpeedIds[i])) choice.speed = static_cast<ShowSpeed>(i);
  }
  const int count = settings.beginReadArray(QStringLiteral("opponents"));
  for (int seat = 0; seat < std::min(count, OpponentChoice::kMostOpponents); ++seat) {
    settings.setArrayIndex(seat);
    const auto level = advisor::levelNamed(settings.value(QStringLiteral("level")).toString().toStdString());
    QString name = settings.value(QStringLiteral("name")).toString().simplified().left(OpponentChoice::kLongestName);
    if (!level) continue;
    if (name.isEmpty()) name = defaultOpponentName(seat);
    choice.opponents.push_back({name, *level});
  }
  settings.endArray();
  return choice;
}

bool writeOpponentChoice(const QString& settingsFile, const OpponentChoice& choice) {
  if (settingsFile.isEmpty()) return false;
  QSettings settings(settingsFile, QSettings::IniFormat);
  settings.setValue(QStringLiteral("opponents/speed"),
                    QLatin1String(kSpeedIds.at(static_cast<std::size_t>(choice.speed))));
  settings.beginWriteArray(QStringLiteral("opponents"), static_cast<int>(choice.opponents.size()));
  for (std::size_t seat = 0; seat < choice.opponents.size(); ++seat) {
    settings.setArrayIndex(static_cast<int>(seat));
    settings.setValue(QStringLiteral("name"), choice.opponents[seat].name);
    const std::string_view id = advisor::levelInfo(choice.opponents[seat].level).id;
    settings.setValue(QStringLiteral("level"), QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
  }
  settings.endArray();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace korvex
