/*
 * Builds the permitted form of a name, and accepts a name only if it already equals that form.
 */
#include "ui/runtime/playername.h"

#include <QList>

namespace korvex {

namespace {

QString fromCharacters(const QList<uint>& characters, qsizetype count) {
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), count);
}

}  // namespace

QString fittedPlayerName(const QString& typed) {
  QList<uint> kept;
  // Counting and cutting go by code points, so a surrogate pair is never split.
  for (const uint c : typed.toUcs4()) {
    // Tabs and line ends part words as spaces do; other control characters go.
    if (QChar::isSpace(static_cast<char32_t>(c))) {
      kept.push_back(u' ');
    } else if (QChar::category(static_cast<char32_t>(c)) != QChar::Other_Control) {
      kept.push_back(c);
    }
  }
  QString name = fromCharacters(kept, kept.size()).simplified();
  const QList<uint> characters = name.toUcs4();
  if (characters.size() <= kLongestPlayerName) return name;
  // The cut can fall just after a space: 23 letters, a space and another word end as the 23
  // letters.
  return fromCharacters(characters, kLongestPlayerName).trimmed();
}

bool isPlayerName(const QString& name) { return !name.isEmpty() && fittedPlayerName(name) == name; }

}  // namespace korvex
