#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace korvex {

Language::Language(const QString& programDir, const QLocale& locale) {
  // An English or C locale finds no file and keeps the English texts.
  if (!program_.load(locale, QStringLiteral("kor-vex"), QStringLiteral("_"),
                     programDir + QStringLiteral("/translations"))) {
    return;
  }
  QCoreApplication::installTranslator(&program_);
  code_ = program_.language().section(QLatin1Char('_'), 0, 0);
  // Qt's buttons speak the language only together with the program's texts,
  // so that no window mixes two languages.
  if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
  QLocale::setDefault(QLocale(code_));
}

Language::~Language() { QLocale::setDefault(previousDefault_); }

QString shownCaption(Row row) { return QCoreApplication::translate("Row", kRowCaptions[row]); }

QString shownLevel(advisor::Level level) {
  return QCoreApplication::translate("Level", advisor::levelInfo(level).name.data());
}

QString helpFileIn(const QString& language, const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (language.isEmpty() || dot < 0) return fileName;
  return fileName.left(dot + 1) + language + fileName.mid(dot);
}

}  // namespace korvex
