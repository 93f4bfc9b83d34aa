// The window's controls and menus, and the properties every freshly built
// window starts with.
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <vector>

#include "game/frmPlay.h"
#include "ui/art/diesize.h"
#include "ui/art/tumbleframes.h"
#include "ui/commondialog.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/platform/label.h"
#include "ui/platform/menugroup.h"
#include "ui/platform/picture.h"
#include "ui/platform/screenreadergroup.h"

namespace korvex {

namespace {

constexpr int kClientWidth = 484;
constexpr int kClientHeight = 382;
constexpr QPoint kWindowPlace(72, 78);
constexpr int kRowHeight = 16;
constexpr int kFirstRowTop = 216;

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

const char* const kDieNames[5] = {"First", "Second", "Third", "Fourth", "Fifth"};

// The client area is white on every desktop. Where the desktop's colours are
// dark, light text and controls would fade into it, so it takes the style's
// own light colours instead.
QPalette clientPalette(const QWidget& client) {
  QPalette palette = QApplication::palette(&client);
  if (palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness()) {
    palette = client.style()->standardPalette();
  }
  palette.setColor(QPalette::Window, Qt::white);
  return palette;
}

}  // namespace

const frmPlay::PlainLabel frmPlay::kPlainLabels[] = {
    {&frmPlay::Label2, "Label2", {8, 192, 49, 25}, QT_TRANSLATE_NOOP("korvex::frmPlay", "You have taken")},
    {&frmPlay::lblcounterv, "lblcounterv", {8, 224, 17, 17}, ""},
    {&frmPlay::Label3, "Label3", {8, 240, 41, 17}, QT_TRANSLATE_NOOP("korvex::frmPlay", "rolls.")},
    {&frmPlay::lblScore, "lblScore", {176, 176, 105, 25}, QT_TRANSLATE_NOOP("korvex::frmPlay", "Scores")},
    {&frmPlay::Label1, "Label1", {368, 160, 65, 17}, QT_TRANSLATE_NOOP("korvex::frmPlay", "Scratch:")},
    {&frmPlay::lblBonus, "lblBonus", {112, 312, 41, 17}, QT_TRANSLATE_NOOP("korvex::frmPlay", "Bonus")},
    {&frmPlay::lblBonusv, "lblBonusv", {192, 312, 57, 17}, ""},
    {&frmPlay::lblTotal, "lblTotal", {168, 336, 65, 17}, QT_TRANSLATE_NOOP("korvex::frmPlay", "Total")},
    {&frmPlay::lblTotalv, "lblTotalv", {248, 336, 65, 17}, ""},
};

void frmPlay::buildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setAutoFillBackground(true);
  // Before any of its children can make a screen reader ask for it.
  groupForScreenReader(client);
  setCentralWidget(client);

  const auto picture = [client](const QString& name) {
    auto* p = new Picture(client);
    p->setObjectName(name);
    return p;
  };
  const auto label = [client](const QString& name) {
    auto* l = new Label(client);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
  };
  const auto button = [client](const QString& name) {
    auto* b = new QPushButton(client);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };

  Picture** images[5] = {&imgFirst, &imgSecond, &imgThird, &imgFourth, &imgFifth};
  QPushButton** holds[5] = {&cmdFirst, &cmdSecond, &cmdThird, &cmdFourth, &cmdFifth};
  for (int i = 0; i < 5; ++i) {
    *images[i] = picture(QStringLiteral("img%1").arg(kDieNames[i]));
    // A die fills its own white background, so a new face repaints the die
    // alone and not the client area beneath it.
    (*images[i])->setAutoFillBackground(true);
    *holds[i] = button(QStringLiteral("cmd%1").arg(kDieNames[i]));
    connect(*holds[i], &QPushButton::clicked, this, [this, i] { holdToggle(i + 1); });
    connect(*images[i], &Picture::clicked, this, [this, i] { pressHold(i + 1); });
  }
  cmdRoll = button(QStringLiteral("cmdRoll"));
  cmdRoll->setFont(posterFont());
  // Enter is handled by the window; this only draws the button as its default.
  cmdRoll->setDefault(true);
  connect(cmdRoll, &QPushButton::clicked, this, &frmPlay::rollCommand);

  // The fixed texts are set before "Scratch:" and the captions can take the
  // focus: see Label::event.
  for (const PlainLabel& p : kPlainLabels) {
    this->*p.member = label(QString::fromLatin1(p.name));
    (this->*p.member)->setText(tr(p.text));
  }
  lblScore->setFont(standoutFont());
  Label1->setCursor(Qt::ForbiddenCursor);
  // Only Tab brings the focus to "Scratch:" and the captions: a mouse click
  // on them leaves it where it was.
  Label1->setFocusPolicy(Qt::TabFocus);
  connect(Label1, &Label::clicked, this, &frmPlay::scratchCommand);

  Scratch = new QComboBox(client);
  Scratch->setObjectName(QStringLiteral("Scratch"));
  Scratch->setEditable(false);
  for (int row = 0; row < kRows; ++row) Scratch->addItem(shownCaption(static_cast<Row>(row)));
  connect(Scratch, &QComboBox::currentIndexChanged, this, &frmPlay::describeState);

  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    const Category& c = kCategories[row];
    this->*c.label = label(QString::fromLatin1(c.labelName));
    this->*c.value = label(QString::fromLatin1(c.valueName));
    (this->*c.label)->setText(shownCaption(static_cast<Row>(row)));
    (this->*c.label)->setFocusPolicy(Qt::TabFocus);
    connect(this->*c.label, &Label::clicked, this, [this, row] { categoryClick(static_cast<Row>(row)); });
  }
  for (int place = 1; place <= 10; ++place) {
    nme[place - 1] = label(QStringLiteral("nme%1").arg(place % 10));
    scr[place - 1] = label(QStringLiteral("scr%1").arg(place % 10));
    // Tab reads the high-score list place by place once it is shown: the
    // name's label stands for its place, score included.
    nme[place - 1]->setFocusPolicy(Qt::TabFocus);
    // A long name would wrap onto a second line the place has no room for.
    nme[place - 1]->setSingleLine(true);
  }

  main = picture(QStringLiteral("main"));
  // The sprite passes over the labels it crosses but never takes their clicks.
  main->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Its frames cover it whole, so what lies beneath needs no repaint while it
  // passes, and each move repaints only the strip it leaves.
  main->setAttribute(Qt::WA_OpaquePaintEvent);
  Picture** frames[4] = {&Image1, &Image2, &Image3, &Image4};
  for (int i = 0; i < 4; ++i) {
    *frames[i] = picture(QStringLiteral("Image%1").arg(i + 1));
    (*frames[i])->setPicture(drawTumbleFrame(i + 1));
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(25);
  connect(Timer1, &QTimer::timeout, this, &frmPlay::animationTick);

  CommonDialog1 = new CommonDialog(runtime_, this);
  CommonDialog1->HelpFile = QStringLiteral("kor-vex.hlp");

  // The dice come right after Roll, so that one Tab after a roll reaches them.
  std::vector<QWidget*> tabOrder = {cmdRoll, cmdFirst, cmdSecond, cmdThird, cmdFourth, cmdFifth};
  for (const Category& c : kCategories) tabOrder.push_back(this->*c.label);
  tabOrder.push_back(Scratch);
  tabOrder.push_back(Label1);
  tabOrder.insert(tabOrder.end(), nme.begin(), nme.end());
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// Taken again when the desktop's colours change while the game runs, so that
// a desktop turned dark does not leave light text on the white client area.
void frmPlay::followDesktopColours() {
  centralWidget()->setPalette(clientPalette(*centralWidget()));
  lblScore->setTextColor(centralWidget()->palette().color(QPalette::WindowText));
}

void frmPlay::buildMenus() {
  mnuFile = menuBar()->addMenu(tr("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuFileItem = new MenuGroup(mnuFile, QStringLiteral("mnuFileItem"));
  mnuFileItem->add(0, tr("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileItem->add(1, tr("&High Score"), QKeySequence(Qt::CTRL | Qt::Key_H));
  mnuFileItem->add(3, tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
  connect(mnuFileItem, &MenuGroup::clicked, this, &frmPlay::fileMenu);

  mnuOptions = menuBar()->addMenu(tr("&Options"));
  mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
  mnuOptionsItem = new MenuGroup(mnuOptions, QStringLiteral("mnuOptionsItem"));
  mnuOptionsItem->add(kSoundItem, tr("Sound"))->setCheckable(true);
  mnuOptionsItem->add(kAnimationItem, tr("Animation"))->setCheckable(true);
  mnuOptionsItem->add(kAdvisorItem, tr("Advisor"))->setCheckable(true);
  mnuOptionsItem->add(kStatisticsItem, tr("Statistics..."))->setEnabled(runtime_.history != nullptr);
  mnuOptionsItem->add(kOpponentsItem, tr("Opponents..."));
  connect(mnuOptionsItem, &MenuGroup::clicked, this, &frmPlay::optionsMenu);

  mnuHelp = menuBar()->addMenu(tr("&Help"));
  mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
  mnuHelpItem = new MenuGroup(mnuHelp, QStringLiteral("mnuHelpItem"));
  mnuHelpItem->add(0, tr("&Contents"));
  mnuHelpItem->add(1, tr("Context &Sensitive Help"));
  mnuHelpItem->add(2, tr("&About Kor-Vex"));
  connect(mnuHelpItem, &MenuGroup::clicked, this, &frmPlay::helpMenu);
}

void frmPlay::applyInitialLayout() {
  move(kWindowPlace);

  for (int i = 0; i < 5; ++i) {
    const int left = 8 + 96 * i;
    Picture* image = dieImage(i + 1);
    image->setGeometry(left, 8, kDieWidth, kDieHeight);
    image->setPicture(QImage());
    image->show();
    QPushButton* hold = holdButton(i + 1);
    hold->setGeometry(left + 24, 80, 57, 25);
    hold->setText(tr("<Roll>"));
    hold->setEnabled(true);
    hold->show();
  }
  cmdRoll->setGeometry(8, 144, 97, 49);
  cmdRoll->setText(tr("Roll"));
  cmdRoll->setEnabled(true);

  for (const PlainLabel& p : kPlainLabels) {
    Label* l = this->*p.member;
    l->setGeometry(p.place);
    l->setText(tr(p.text));
    l->setTextColor(kBlack);
    l->show();
  }
  Label1->setTextColor(kRed);
  followDesktopColours();

  Scratch->setGeometry(368, 176, 105, 21);
  Scratch->setCurrentIndex(-1);
  Scratch->show();

  for (std::size_t row = 0; row < kCategories.size(); ++row) {
    const Category& c = kCategories[row];
    const bool upperRow = row < 6;
    const int top = kFirstRowTop + kRowHeight * static_cast<int>(upperRow ? row : row - 6);
    Label* caption = this->*c.label;
    Label* value = this->*c.value;
    caption->setGeometry(upperRow ? 112 : 296, top, 73, 17);
    value->setGeometry(upperRow ? 192 : 376, top, 57, 17);
    caption->setText(shownCaption(static_cast<Row>(row)));
    value->setText({});
    caption->setTextColor(kBlack);
    value->setTextColor(kBlack);
    caption->show();
    value->show();
  }

  for (int place = 1; place <= 10; ++place) {
    const int top = kFirstRowTop + kRowHeight * (place - 1);
    nme[place - 1]->setGeometry(112, top, 169, 17);
    scr[place - 1]->setGeometry(296, top, 89, 17);
    for (Label* l : {nme[place - 1], scr[place - 1]}) {
      l->setText({});
      l->setTextColor(kBlack);
      l->hide();
    }
  }

  main->setGeometry(-64, 296, kDieWidth, kDieHeight);
  main->setPicture(*Image1);
  main->hide();
  const QPoint framePlaces[4] = {{136, 152}, {152, 152}, {168, 176}, {192, 176}};
  for (int i = 0; i < 4; ++i) {
    Picture* frame = frameImage(i + 1);
    frame->setGeometry(QRect(framePlaces[i], QSize(kDieWidth, kDieHeight)));
    frame->hide();
    frame->setEnabled(false);
  }
  Timer1->stop();

  mnuOptionsItem->item(kSoundItem)->setChecked(true);
  mnuOptionsItem->item(kAnimationItem)->setChecked(true);
  // The advisor is left as the player set it: open, it follows the new game.
}

}  // namespace korvex
