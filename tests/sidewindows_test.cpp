// The windows beside the game on a laptop's screen: each fits the screen and
// shows its texts whole, in every language and at a larger font, and its
// access keys are its own.
#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <optional>

#include "fixture.h"
#include "ui/advisor/advisorwindow.h"
#include "ui/analysis/analysiswindow.h"
#include "ui/language.h"
#include "ui/opponents/opponentchoice.h"
#include "ui/opponents/opponentsdialog.h"
#include "ui/opponents/opponentswindow.h"
#include "ui/platform/helpviewer.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex::test {
namespace {

struct Look {
  const char* locale;
  double fontScale;
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.locale << " at " << look.fontScale << "x"; }

class SideWindows : public GameTest, public ::testing::WithParamInterface<Look> {
 protected:
  // One folder of best play for every test here: it is worked out once.
  static QString cache() {
    static const QTemporaryDir folder;
    return folder.path();
  }

  // A game played to its end against two computer players with long names,
  // then every window beside it opened, with what it shows after such a game.
  void SetUp() override {
    GameTest::SetUp();
    desktopFont_ = QApplication::font();
    QFont larger = desktopFont_;
    larger.setPointSizeF(desktopFont_.pointSizeF() * GetParam().fontScale);
    QApplication::setFont(larger);
    window_.reset();
    language_.emplace(QStringLiteral(KORVEX_RUNTIME_DIR), QLocale(QString::fromLatin1(GetParam().locale)));
    settingsFile_ = path(QStringLiteral("kor-vex.conf"));
    cacheDir_ = cache();
    OpponentChoice choice{{{QStringLiteral("Maximilian Bartholomew"), advisor::Level::kGood},
                           {QStringLiteral("Wilhelmina Fitzgerald"), advisor::Level::kBeginner}},
                          ShowSpeed::kInstant};
    ASSERT_TRUE(writeOpponentChoice(settingsFile_, choice));
    keepHistory(path(QStringLiteral("history.sqlite")));
    chooseMenu("mnuOptionsItem_2");
    auto* opponents = window().findChild<OpponentsWindow*>(QStringLiteral("opponentsWindow"));
    ASSERT_NE(opponents, nullptr);
    auto* advisor = window().findChild<AdvisorWindow*>(QStringLiteral("advisorWindow"));
    ASSERT_NE(advisor, nullptr);
    // The best play is worked out before the game starts.
    const QString working = AdvisorWindow::tr("Working out the best play. The game goes on meanwhile.");
    auto* advice = advisor->findChild<QLabel*>(QStringLiteral("advice"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return advice->text() != working; }, 300000));
    services_.typedNames = {QStringLiteral("Me")};
    for (int row = 0; row < kRows; ++row) {
      roll();
      click(label(kCaptionLabels[row]));
      if (label(kValueLabels[row])->text().isEmpty()) scratch(shownCaption(static_cast<Row>(row)));
    }
    chooseMenu("mnuOptionsItem_3");
    auto* statistics = window().findChild<StatisticsWindow*>(QStringLiteral("statistics"));
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statistics->reading(); }, 60000));
    AnalysisWindow* analysis = statistics->analyseGame(0);
    ASSERT_NE(analysis, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return analysis->analysis().has_value(); }, 300000));
    PracticeWindow* practice = statistics->practise();
    ASSERT_TRUE(QTest::qWaitFor([&] { return practice->shown() != nullptr; }, 300000));
    help_.emplace(&window());
    help_->showFile(QStringLiteral(KORVEX_RUNTIME_DIR), QStringLiteral("kor-vex.hlp"), language_->code(), 0);
    dialog_.emplace(readOpponentChoice(settingsFile_), &window());
    dialog_->show();
    windows_ = {statistics, analysis, practice, advisor, opponents, &*help_, &*dialog_};
    QApplication::processEvents();
  }

  void TearDown() override {
    dialog_.reset();
    help_.reset();
    GameTest::TearDown();
    language_.reset();
    QApplication::setFont(desktopFont_);
  }

  QFont desktopFont_;
  std::optional<Language> language_;
  std::optional<HelpViewer> help_;
  std::optional<OpponentsDialog> dialog_;
  std::vector<QWidget*> windows_;
};

// What of `window`'s texts, as it is shown now, does not show whole.
QStringList cutTexts(QWidget* window) {
  QStringList cut;
  const auto shown = [window](const QWidget* w) { return w->isVisible() && w->window() == window; };
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!shown(label) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
    const bool whole = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                         : label->width() >= label->minimumSizeHint().width();
    if (!whole) cut << label->text();
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (shown(button) && !button->text().isEmpty() && button->width() < button->sizeHint().width()) {
      cut << button->text();
    }
  }
  // A chart cuts a title, a legend's name or an axis label with no room for
  // it to an ellipsis.
  for (const QChartView* chart : window->findChildren<QChartView*>()) {
    if (!shown(chart)) continue;
    for (const QGraphicsItem* item : chart->scene()->items()) {
      const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
      if (text == nullptr || !text->isVisible()) continue;
      const QString words = text->toPlainText();
      if (words.endsWith(QLatin1String("...")) || words.contains(QChar(0x2026))) cut << words;
    }
  }
  for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
    if (!shown(header)) continue;
    if (header->orientation() == Qt::Vertical) {
      if (header->width() < header->sizeHint().width()) cut << QStringLiteral("the row headers");
      continue;
    }
    for (int section = 0; section < header->count(); ++section) {
      if (!header->isSectionHidden(section) && header->sectionSize(section) < header->sectionSizeHint(section)) {
        cut << header->model()->headerData(section, Qt::Horizontal).toString();
      }
    }
  }
  // A table that does not scroll shows its last row whole.
  for (const QTableView* table : window->findChildren<QTableView*>()) {
    const int rows = table->model() != nullptr ? table->model()->rowCount() : 0;
    if (!shown(table) || rows == 0 || table->verticalScrollBar()->isVisible()) continue;
    if (table->rowViewportPosition(rows - 1) + table->rowHeight(rows - 1) > table->viewport()->height()) {
      cut << QStringLiteral("the last row of ") + table->objectName() + table->accessibleName();
    }
  }
  return cut;
}

// The fit is checked on a screen of 1366 x 768: the tests run on one of their
// own, offscreen and on an X server under a window manager, where windows
// have frames (tests/CMakeLists.txt).
TEST_P(SideWindows, FitTheScreenAndShowTheirTextsWhole) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
  for (QWidget* shown : windows_) {
    SCOPED_TRACE(shown->objectName().toStdString());
    ASSERT_TRUE(shown->isVisible());
    ASSERT_TRUE(waitForFrame(*shown));
    EXPECT_TRUE(shown->screen()->availableGeometry().contains(shown->frameGeometry()))
        << shown->frameGeometry().width() << " x " << shown->frameGeometry().height();
    QList<QTabWidget*> tabs = shown->findChildren<QTabWidget*>();
    tabs.prepend(nullptr);
    for (QTabWidget* tab : tabs) {
      for (int page = 0; tab == nullptr ? page < 1 : page < tab->count(); ++page) {
        if (tab != nullptr) tab->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(cutTexts(shown).join(QStringLiteral(" | ")).toStdString(), "")
            << (tab != nullptr ? tab->tabText(page).toStdString() : "");
      }
    }
  }
}

// The letters of the access keys that work in `window`: its own, and for a
// tool window those of the game's menus, which work there too.
QStringList accessKeys(QWidget* window) {
  const auto own = [window](const QWidget* w) { return w->window() == window; };
  QStringList texts;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (own(button)) texts << button->text();
  }
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (own(label) && label->buddy() != nullptr) texts << label->text();
  }
  for (const QTabWidget* tab : window->findChildren<QTabWidget*>()) {
    for (int page = 0; own(tab) && page < tab->count(); ++page) texts << tab->tabText(page);
  }
  if (window->windowType() == Qt::Tool) {
    for (const QAction* menu : window->parentWidget()->findChild<QMenuBar*>()->actions()) texts << menu->text();
  }
  QStringList keys;
  for (const QString& text : texts) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) keys << key.toString() + QStringLiteral(" ") + text;
  }
  return keys;
}

TEST_P(SideWindows, EachAccessKeyOpensOneThing) {
  for (QWidget* shown : windows_) {
    SCOPED_TRACE(shown->objectName().toStdString());
    const QStringList keys = accessKeys(shown);
    for (int n = 0; n < keys.size(); ++n) {
      const QString key = keys[n].section(u' ', 0, 0);
      for (int m = n + 1; m < keys.size(); ++m) {
        EXPECT_NE(keys[m].section(u' ', 0, 0), key) << keys[n].toStdString() << " / " << keys[m].toStdString();
      }
    }
  }
}

// Esc closes the windows to read; in the opponents' window it shows the
// computer turns at once and leaves the window open.
TEST_P(SideWindows, EscClosesTheWindowsToRead) {
  for (QWidget* shown : windows_) {
    SCOPED_TRACE(shown->objectName().toStdString());
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(shown, Qt::Key_Escape);
    const bool staysOpen = shown->objectName() == QStringLiteral("opponentsWindow") ||
                           shown->objectName() == QStringLiteral("advisorWindow");
    EXPECT_EQ(shown->isVisible(), staysOpen);
  }
}

// Every window beside the game names the program and what it shows the same
// way: in English "Kor-Vex" and a word in small letters.
TEST_P(SideWindows, TitlesAreWrittenAlike) {
  for (QWidget* shown : windows_) {
    if (shown == &*dialog_) continue;  // a dialog of the game's Options menu, named as its item
    const QString title = shown->windowTitle();
    EXPECT_TRUE(title.contains(QLatin1String("Kor-Vex"))) << title.toStdString();
    if (language_->code().isEmpty()) {
      EXPECT_TRUE(title.startsWith(QLatin1String("Kor-Vex ")) && title.at(8).isLower()) << title.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OnALaptop, SideWindows,
                         ::testing::Values(Look{"C", 1.0}, Look{"de_DE", 1.0}, Look{"fr_FR", 1.0}, Look{"C", 1.5},
                                           Look{"de_DE", 1.5}, Look{"fr_FR", 1.5}));

}  // namespace
}  // namespace korvex::test
