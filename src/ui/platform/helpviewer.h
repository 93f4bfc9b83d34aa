#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "ui/runtime/helpfile.h"

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace korvex {

// The program's help viewer: a window that shows the help file one topic at
// a time, so that a screen reader reads a topic and not the whole file; a
// list of the topics, the links between them, Back, Forward and Contents
// move from one to another.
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
  // Shows the topic holding `anchor`; a new place is kept for Back.
  void go(const QString& anchor, bool remember = true);
  void step(int by);
  void showMessage(const QString& message);

  QListWidget* topicList_;
  QTextBrowser* browser_;
  QPushButton *back_, *forward_, *home_;
  std::vector<HelpTopic> topics_;
  QStringList visited_;  // the anchors shown, for Back and Forward
  int at_ = -1;
  int shown_ = -1;  // the topic in the browser
};

}  // namespace korvex
