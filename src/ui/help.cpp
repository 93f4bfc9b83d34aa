// Help: the Help menu, F1 on the focused control or highlighted menu item,
// and What's This on a clicked part of the window.
#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QWhatsThis>

#include "game/frmPlay.h"
#include "ui/commondialog.h"
#include "ui/platform/label.h"
#include "ui/platform/menugroup.h"
#include "ui/platform/services.h"
#include "version.h"

namespace korvex {

namespace {

// Help topic numbers are carried as properties of the controls and items.
constexpr char kF1Topic[] = "helpContextId";
constexpr char kWhatsThisTopic[] = "whatsThisHelpId";
constexpr int kWindowTopic = 10;
// The categories' topics follow in score-card order.
constexpr int kFirstCategoryTopic = 11;
const QString kContextHelpFile = QStringLiteral("Kor-vex.hlp");

int topicOf(const QObject* object, const char* property) {
  const QVariant topic = object != nullptr ? object->property(property) : QVariant();
  return topic.isValid() ? topic.toInt() : 0;
}

}  // namespace

void frmPlay::setHelpTopics() {
  setProperty(kF1Topic, kWindowTopic);
  for (QObject* control :
       std::initializer_list<QObject*>{cmdRoll, cmdFirst, cmdSecond, cmdThird, cmdFourth, cmdFifth, Scratch}) {
    const int topic = control == cmdRoll ? 8 : control == Scratch ? 9 : 7;
    control->setProperty(kF1Topic, topic);
    control->setProperty(kWhatsThisTopic, topic);
  }
  Label1->setProperty(kWhatsThisTopic, 9);
  Label1->setProperty(kF1Topic, 9);
  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    (this->*kCategories[row].label)->setProperty(kF1Topic, kFirstCategoryTopic + static_cast<int>(row));
  }
  lblScore->setProperty(kWhatsThisTopic, 10);
  mnuFileItem->item(0)->setProperty(kF1Topic, 1);
  mnuFileItem->item(1)->setProperty(kF1Topic, 2);
  mnuFileItem->item(3)->setProperty(kF1Topic, 3);
  mnuHelp->menuAction()->setProperty(kF1Topic, 1);
  mnuHelpItem->item(0)->setProperty(kF1Topic, kWindowTopic);
  mnuHelpItem->item(1)->setProperty(kF1Topic, kWindowTopic);

  // Desktops that draw no question mark in the title bar still have Shift+F1.
  auto* whatsThis = new QAction(this);
  whatsThis->setObjectName(QStringLiteral("whatsThisMode"));
  whatsThis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(whatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
  addAction(whatsThis);

  menuBar()->installEventFilter(this);
  for (QMenu* menu : {mnuFile, mnuOptions, mnuHelp}) menu->installEventFilter(this);
}

void frmPlay::helpMenu(int index) {
  if (index == 0) {
    CommonDialog1->HelpFile = QStringLiteral("kor-vex.HLP");
    CommonDialog1->HelpCommand = Services::kHelpContents;
    CommonDialog1->ShowHelp();
    return;
  }
  if (index == 2) {
    runtime_.services->messageBox(
        this,
        tr("Kor-Vex %1\n\nA dice game for one player: thirteen turns of five dice to fill a score card and "
           "reach the high-score list.\n\nLicensed under the GNU General Public License, version 3 or later.")
            .arg(QString::fromLatin1(kVersion)),
        Services::kOkOnly, tr("About Kor-Vex"));
    return;
  }
  runtime_.services->messageBox(
      this,
      tr("This is the latest version of Kor-Vex and has context sensitive help.  Move the mouse cursor over the "
         "object you need help with and press F1.  You can also achieve the same effect in Windows 95 by clicking "
         "on the ? in the upper right corner."),
      Services::kOkCancel, tr("Context Sensitive Help"));
}

void frmPlay::contextHelp(int topic) {
  runtime_.services->showHelp(this, kContextHelpFile, Services::kHelpContext, topic > 0 ? topic : kWindowTopic);
}

// F1 on the control that has the focus.
void frmPlay::helpOnFocus() { contextHelp(topicOf(focusWidget(), kF1Topic)); }

// F1 on the highlighted item of an open menu, or on the highlighted title of
// the menu bar.
bool frmPlay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
    const QAction* active = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(watched)) active = menu->activeAction();
    if (auto* bar = qobject_cast<QMenuBar*>(watched)) active = bar->activeAction();
    contextHelp(topicOf(active, kF1Topic));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool frmPlay::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::QueryWhatsThis:
      // Every part of the window answers a What's This click, if only to say
      // that it has no topic.
      event->accept();
      return true;
    case QEvent::WhatsThis: {
      const auto* help = static_cast<QHelpEvent*>(event);
      const QWidget* part = centralWidget()->childAt(centralWidget()->mapFrom(this, help->pos()));
      const int topic = topicOf(part, kWhatsThisTopic);
      if (topic > 0) {
        contextHelp(topic);
      } else {
        QWhatsThis::showText(help->globalPos(), tr("There is no help for this part of the window."), this);
      }
      return true;
    }
    case QEvent::ApplicationPaletteChange:
      followDesktopColours();
      return QMainWindow::event(event);
    default:
      return QMainWindow::event(event);
  }
}

}  // namespace korvex
