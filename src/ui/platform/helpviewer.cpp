/*
 * Splits a help file into topics and shows one at a time in a text browser. Links, list rows and
 * the buttons all end in go(), which finds the topic holding an anchor and brings the browser, the
 * list and the buttons into step with it. The places visited and the index of the present one
 * serve Back and Forward. showFile() starts these afresh for each file; showMessage() empties them
 * when there is no file to show.
 */
#include "ui/platform/helpviewer.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/language.h"

namespace korvex {

HelpViewer::HelpViewer(QWidget* owner)
    : QDialog(owner),
      topicList_(new QListWidget(this)),
      browser_(new QTextBrowser(this)),
      back_(new QPushButton(tr("&Back"), this)),
      forward_(new QPushButton(tr("&Forward"), this)),
      home_(new QPushButton(tr("&Contents"), this)) {
  setObjectName(QStringLiteral("helpViewer"));
  setWindowTitle(tr("Kor-Vex help"));
  setModal(false);
  browser_->setObjectName(QStringLiteral("helpText"));
  // With its own link handling off, the browser only reports a link, and go() decides what is
  // shown.
  browser_->setOpenLinks(false);
  topicList_->setObjectName(QStringLiteral("helpTopics"));
  topicList_->setAccessibleName(tr("Topics"));
  back_->setObjectName(QStringLiteral("helpBack"));
  forward_->setObjectName(QStringLiteral("helpForward"));
  home_->setObjectName(QStringLiteral("helpHome"));
  back_->setShortcut(QKeySequence::Back);
  forward_->setShortcut(QKeySequence::Forward);
  // A dialog's buttons are auto-default unless told otherwise, and Enter would then press one of
  // them.
  for (QPushButton* button : {back_, forward_, home_}) button->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(home_);
  buttons->addStretch(1);
  auto* close = new QPushButton(tr("Close"), this);
  close->setObjectName(QStringLiteral("helpClose"));
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  buttons->addWidget(close);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(topicList_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);
  resize(720, 480);

  connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
  connect(forward_, &QPushButton::clicked, this, [this] { step(1); });
  connect(home_, &QPushButton::clicked, this, [this] { go(anchorFor(0)); });
  // Only the part after # counts, so a link leads to a place in the loaded file, whatever file it
  // names.
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { go(link.fragment()); });
  connect(topicList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < topics_.size()) go(topics_[row].anchor);
  });
}

QString HelpViewer::anchorFor(int topic) {
  return topic == 0 ? QStringLiteral("contents") : QStringLiteral("topic%1").arg(topic);
}

QString HelpViewer::findFile(const QString& dir, const QString& fileName) {
  const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Readable);
  for (const QString& name : names) {
    // Where several names differ only in case, the first in the directory's listing is taken; no
    // match gives an empty path.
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
      topics_ = splitTopics(help.html);
      // Row changes while the list is refilled would otherwise call go() and put topics nobody
      // chose into the history.
      topicList_->blockSignals(true);
      topicList_->clear();
      for (const HelpTopic& t : topics_) topicList_->addItem(t.title);
      topicList_->blockSignals(false);
      visited_.clear();
      at_ = -1;
      // No topic counts as shown, so go() loads the new file's text even at the same index as
      // before.
      shown_ = -1;
      go(anchorFor(topic));
      break;
    case HelpFile::Status::Missing:
      showMessage(tr("The help file %1 was not found beside the program.").arg(fileName));
      break;
    case HelpFile::Status::TooLarge:
      showMessage(tr("The help file %1 is too large to show.").arg(fileName));
      break;
    case HelpFile::Status::TooDeep:
      showMessage(tr("The help file %1 is nested too deeply to show.").arg(fileName));
      break;
  }
  show();
  raise();
  activateWindow();
}

void HelpViewer::showMessage(const QString& message) {
  // The topics go before the list, so a row reported while it clears fails the bounds check in the
  // row handler.
  topics_.clear();
  topicList_->clear();
  visited_.clear();
  at_ = -1;
  shown_ = -1;
  browser_->setPlainText(message);
  for (QPushButton* button : {back_, forward_, home_}) button->setEnabled(false);
}

// Needs at least one topic, since an anchor that no topic holds falls back to the first.
void HelpViewer::go(const QString& anchor, bool remember) {
  const int found = topicHolding(topics_, anchor);
  const int index = found >= 0 ? found : 0;
  if (remember && (at_ < 0 || visited_[at_] != anchor)) {
    // A new place drops those ahead of the present one: with a, b, c visited and a shown, going to
    // d leaves a, d and the index at 1. Asking for the present anchor again adds nothing.
    visited_ = visited_.mid(0, at_ + 1);
    visited_ << anchor;
    at_ = static_cast<int>(visited_.size()) - 1;
  }
  const HelpTopic& topic = topics_[static_cast<std::size_t>(index)];
  // A move within the shown topic skips the reload and only scrolls.
  if (index != shown_) {
    browser_->setHtml(topic.html);
    shown_ = index;
  }
  if (anchor != topic.anchor) browser_->scrollToAnchor(anchor);
  // Selecting the row would otherwise call go() again with the topic's own anchor, adding a second
  // place after a link into the middle of a topic.
  topicList_->blockSignals(true);
  topicList_->setCurrentRow(index);
  topicList_->blockSignals(false);
  back_->setEnabled(at_ > 0);
  forward_->setEnabled(at_ + 1 < visited_.size());
  home_->setEnabled(topics_.size() > 1);
}

void HelpViewer::step(int by) {
  const int to = at_ + by;
  if (to < 0 || to >= visited_.size()) return;
  at_ = to;
  // Not remembered, so the places ahead stay for Forward.
  go(visited_[at_], false);
}

}  // namespace korvex
