#include "ui/platform/helpviewer.h"

#include <QDir>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/language.h"
#include "ui/runtime/helpfile.h"

namespace korvex {

HelpViewer::HelpViewer(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(tr("Kor-Vex Help"));
  setModal(false);
  browser_->setObjectName(QStringLiteral("helpText"));
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(520, 480);
}

QString HelpViewer::anchorFor(int topic) {
  return topic == 0 ? QStringLiteral("contents") : QStringLiteral("topic%1").arg(topic);
}

QString HelpViewer::findFile(const QString& dir, const QString& fileName) {
  const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Readable);
  for (const QString& name : names) {
    if (name.compare(fileName, Qt::CaseInsensitive) == 0) return QDir(dir).filePath(name);
  }
  return {};
}

void HelpViewer::showFile(const QString& dir, const QString& fileName, const QString& language, int topic) {
  QString path = findFile(dir, helpFileIn(language, fileName));
  if (path.isEmpty()) path = findFile(dir, fileName);
  const HelpFile help = readHelpFile(path);
  switch (help.status) {
    case HelpFile::Status::Ok:
      browser_->setHtml(help.html);
      browser_->scrollToAnchor(anchorFor(topic));
      break;
    case HelpFile::Status::Missing:
      browser_->setPlainText(tr("The help file %1 was not found beside the program.").arg(fileName));
      break;
    case HelpFile::Status::TooLarge:
      browser_->setPlainText(tr("The help file %1 is too large to show.").arg(fileName));
      break;
    case HelpFile::Status::TooDeep:
      browser_->setPlainText(tr("The help file %1 is nested too deeply to show.").arg(fileName));
      break;
  }
  show();
  raise();
  activateWindow();
}

}  // namespace korvex
