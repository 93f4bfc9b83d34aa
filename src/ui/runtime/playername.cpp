#include "ui/runtime/playername.h"

namespace korvex {

QString fittedPlayerName(const QString& typed) {
  QString kept;
  for (const char32_t c : typed.toUcs4()) {
    if (QChar::category(c) != QChar::Other_Control) kept += QString::fromUcs4(&c, 1);
  }
  kept = kept.simplified();
  const QList<uint> characters = kept.toUcs4();
  if (characters.size() <= kLongestPlayerName) return kept;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), kLongestPlayerName).trimmed();
}

bool isPlayerName(const QString& name) { return !name.isEmpty() && fittedPlayerName(name) == name; }

}  // namespace korvex
