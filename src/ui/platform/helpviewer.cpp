#include "ui/platform/helpviewer.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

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

void HelpViewer::showFile(const QString& dir, const QString& fileName, int topic) {
  const QString path = findFile(dir, fileName);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    browser_->setPlainText(tr("The help file %1 was not found beside the program.").arg(fileName));
  } else {
    browser_->setHtml(QString::fromUtf8(file.readAll()));
    browser_->scrollToAnchor(anchorFor(topic));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace korvex
