#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include "advisor/player.h"
#include "scoring/rows.h"

namespace korvex {

// The player's language. The program's own translation lies beside the
// program as translations/kor-vex_<language>.qm; with it come Qt's own
// translations, for the standard buttons of the dialog boxes, and the
// language's way of writing numbers. While it lives, the program speaks it;
// where no translation is found it speaks English.
class Language {
 public:
  Language(const QString& programDir, const QLocale& locale);
  ~Language();
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  // The language the program speaks ("de", "fr"), or empty for English.
  const QString& code() const { return code_; }

 private:
  QTranslator program_;
  QTranslator qt_;
  QString code_;
  QLocale previousDefault_;
};

// A row's caption in the program's language.
QString shownCaption(Row row);
// A computer player's level by its name in the program's language.
QString shownLevel(advisor::Level level);

// The help file of a language beside the English one: "kor-vex.hlp" in
// German is "kor-vex.de.hlp".
QString helpFileIn(const QString& language, const QString& fileName);

}  // namespace korvex
