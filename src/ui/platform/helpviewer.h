#pragma once

#include <QDialog>

class QTextBrowser;

namespace korvex {

// The program's help viewer: a window that shows the help file, at its
// contents or at one topic.
class HelpViewer : public QDialog {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* owner);

  // Shows `fileName` from `dir`, found without regard to letter case, in
  // `language` where that help file is there and in English otherwise; topic
  // 0 is the contents.
  void showFile(const QString& dir, const QString& fileName, const QString& language, int topic);

  // The anchor of a topic in the help file.
  static QString anchorFor(int topic);
  // The file in `dir` whose name equals `fileName` but for letter case.
  static QString findFile(const QString& dir, const QString& fileName);

 private:
  QTextBrowser* browser_;
};

}  // namespace korvex
