#include "ui/language.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <optional>

#include "fixture.h"
#include "ui/analysis/analysiswindow.h"
#include "ui/platform/helpviewer.h"
#include "ui/practice/practicewindow.h"
#include "ui/statistics/statisticswindow.h"

namespace korvex::test {
namespace {

// What a start in a locale shows.
struct Speech {
  const char* locale;
  const char* code;  // the language spoken, empty for English
  const char* newGame;
  const char* dueces;
  const char* smallStraight;
  const char* scratch;
  const char* roll;
  const char* rollState;  // a hold button before the first roll
  const char* prompt;     // the name box at the end of a game
  const char* cancel;     // Qt's own button
};

const Speech kSpeeches[] = {
    {"C", "", "&New Game", "Dueces", "Small Straight", "Scratch:", "Roll", "<Roll>",
     "Congratulations!  What is your name?", "Cancel"},
    {"en_US", "", "&New Game", "Dueces", "Small Straight", "Scratch:", "Roll", "<Roll>",
     "Congratulations!  What is your name?", "Cancel"},
    {"de_DE", "de", "&Neues Spiel", "Zweier", "Kleine Straße", "Streichen:", "Werfen", "<Frei>",
     "Glückwunsch!  Wie heißen Sie?", "Abbrechen"},
    {"fr_FR", "fr", "&Nouvelle partie", "Deux", "Petite suite", "Barrer\u00a0:", "Lancer", "<Libre>",
     "Félicitations\u00a0!  Quel est votre nom\u00a0?", "Annuler"},
};

void PrintTo(const Speech& speech, std::ostream* out) { *out << speech.locale; }

QString cancelButtonText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

// A program started with the translations beside the built program, for the
// locale `locale`.
class InLanguage : public GameTest {
 protected:
  void startIn(const QString& programDir, const char* locale) {
    window_.reset();
    language_.reset();
    language_.emplace(programDir, QLocale(QString::fromLatin1(locale)));
    restartProgram();
  }
  void TearDown() override {
    GameTest::TearDown();
    language_.reset();
  }

  std::optional<Language> language_;
};

class Languages : public InLanguage, public ::testing::WithParamInterface<Speech> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    startIn(QStringLiteral(KORVEX_RUNTIME_DIR), GetParam().locale);
  }

  // The help of the language as the viewer shows it, in one line; empty when
  // it cannot be read.
  QString helpText() const {
    const QString helpName = language_->code().isEmpty() ? QStringLiteral("kor-vex.hlp")
                                                         : helpFileIn(language_->code(), QStringLiteral("kor-vex.hlp"));
    QFile file(QDir(QStringLiteral(KORVEX_RUNTIME_DIR)).filePath(helpName));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument help;
    help.setHtml(QString::fromUtf8(file.readAll()));
    return help.toPlainText().simplified();
  }
};

TEST_P(Languages, MenusCaptionsButtonsAndTheNameBoxSpeakTheLanguage) {
  const Speech& s = GetParam();
  EXPECT_EQ(language_->code(), QString::fromUtf8(s.code));
  EXPECT_EQ(window().windowTitle(), "Kor-Vex");
  EXPECT_EQ(menuItem("mnuFileItem_0")->text(), QString::fromUtf8(s.newGame));
  EXPECT_EQ(label("lbl2")->text(), QString::fromUtf8(s.dueces));
  EXPECT_EQ(label("lblSmall")->text(), QString::fromUtf8(s.smallStraight));
  EXPECT_EQ(scratchList()->itemText(kSmall), QString::fromUtf8(s.smallStraight));
  EXPECT_EQ(label("Label1")->text(), QString::fromUtf8(s.scratch));
  EXPECT_EQ(button("cmdRoll")->text(), QString::fromUtf8(s.roll));
  EXPECT_EQ(button("cmdThird")->text(), QString::fromUtf8(s.rollState));
  EXPECT_EQ(cancelButtonText(), QString::fromUtf8(s.cancel));

  // Chance entered and every other category scratched by its entry in the
  // list end the game at the name box; the list stores the name as typed.
  services_.typedNames = {QStringLiteral("Zoë")};
  setRolledDice({6, 6, 6, 6, 6});
  click(label("lblChance"));
  for (int row = 0; row < kChance; ++row) scratch(scratchList()->itemText(row));
  for (int row = 0; row < kChance; ++row) EXPECT_EQ(label(kValueLabels[row])->text(), "0") << kValueLabels[row];
  ASSERT_EQ(services_.prompts.size(), 2);
  EXPECT_EQ(services_.prompts.front(), QString::fromUtf8(s.prompt));
  EXPECT_EQ(label("nme1")->text(), "Zoë");
  EXPECT_EQ(label("scr1")->text(), "30");
}

// The layout is the same in every language: each text fits its box.
TEST_P(Languages, EveryTextFitsItsBox) {
  std::vector<const char*> labels(std::begin(kCaptionLabels), std::end(kCaptionLabels));
  labels.insert(labels.end(), {"Label2", "Label3", "lblScore", "Label1", "lblBonus", "lblTotal"});
  for (const char* name : labels) {
    EXPECT_TRUE(showsWhole(*label(name))) << name << ": " << label(name)->text().toStdString();
  }

  const auto room = [](const QPushButton& b) {
    const int margin = b.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &b) +
                       b.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
    return b.width() - 2 * margin;
  };
  QPushButton* hold = button("cmdFirst");
  for (const QString& text : {frmPlay::tr("<Roll>"), frmPlay::tr("<Hold>")}) {
    EXPECT_LE(hold->fontMetrics().horizontalAdvance(text), room(*hold)) << text.toStdString();
  }
  EXPECT_LE(button("cmdRoll")->fontMetrics().horizontalAdvance(button("cmdRoll")->text()), room(*button("cmdRoll")));

  QComboBox* list = scratchList();
  QStyleOptionComboBox option;
  option.initFrom(list);
  const int field =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
  for (int row = 0; row < list->count(); ++row) {
    EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(row)), field) << list->itemText(row).toStdString();
  }
}

// The help of the language quotes the names and sentences a screen reader
// hears as the program says them.
TEST_P(Languages, HelpQuotesTheNamesAScreenReaderHears) {
  const QString text = helpText();
  ASSERT_FALSE(text.isEmpty());
  const QString five = frmPlay::tr("five");
  const QString held = frmPlay::tr("held");
  const QString fives = shownCaption(kFives);
  const QString spoken[] = {
      frmPlay::tr("Die %1: %2, %3").arg(3).arg(five, held),
      frmPlay::tr("%1 of 3 rolls taken").arg(1),
      frmPlay::tr("%1: %2 if entered").arg(fives).arg(15),
      frmPlay::tr("Rolled %1.").arg(QStringLiteral("2 5 5 1 6")) + ' ' + frmPlay::tr("Held: none.") + ' ' +
          frmPlay::tr("%1 rolls left.").arg(2),
      frmPlay::tr("Die %1, %2, %3.").arg(3).arg(five, held),
      frmPlay::tr("%1: %2 entered.").arg(fives).arg(15) + ' ' + frmPlay::tr("Total %1.").arg(87),
  };
  for (const QString& quoted : spoken) {
    EXPECT_TRUE(text.contains(quoted.simplified())) << quoted.toStdString();
  }
}

// The help names the windows beside the game and the analysis' columns as
// they are titled, and ends no menu item's dots with a full stop.
TEST_P(Languages, HelpNamesTheWindowsAndColumnsAsShown) {
  const QString text = helpText();
  ASSERT_FALSE(text.isEmpty());
  const QString named[] = {StatisticsWindow::tr("Kor-Vex statistics"),
                           AnalysisWindow::tr("Kor-Vex game analysis"),
                           PracticeWindow::tr("Kor-Vex practice"),
                           AnalysisWindow::tr("Choice made"),
                           AnalysisWindow::tr("Luck"),
                           AnalysisWindow::tr("Expected final score")};
  for (const QString& name : named) EXPECT_TRUE(text.contains(name.simplified())) << name.toStdString();
  for (const char* dots : {"....", "\u2026."}) {
    EXPECT_FALSE(text.contains(QString::fromUtf8(dots))) << dots;
  }
}

// The help's outline of the menus names every item of each menu, as the
// menu shows it.
TEST_P(Languages, HelpOutlinesEveryItemOfEachMenu) {
  const QString text = helpText();
  ASSERT_FALSE(text.isEmpty());
  const auto plain = [](QString caption) { return caption.remove(QLatin1Char('&')).remove(QStringLiteral("...")); };
  for (const char* name : {"mnuFile", "mnuOptions", "mnuHelp"}) {
    const QMenu* menu = find<QMenu>(name);
    const QString title = plain(menu->title());
    SCOPED_TRACE(title.toStdString());
    const qsizetype from = text.indexOf(title + QStringLiteral(" \u2013 "));
    ASSERT_GE(from, 0);
    const QString outline = text.mid(from, text.indexOf(QStringLiteral(". "), from) - from);
    for (const QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      EXPECT_TRUE(outline.contains(plain(item->text()))) << outline.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Languages, ::testing::ValuesIn(kSpeeches),
                         [](const ::testing::TestParamInfo<Speech>& info) { return std::string(info.param.locale); });

// Every text a fresh window shows or tells a screen reader.
QStringList shownTexts(const frmPlay& window) {
  QStringList texts{window.windowTitle()};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    texts << w->objectName() << w->accessibleName() << w->accessibleDescription();
    if (const auto* l = qobject_cast<const Label*>(w)) texts << l->text();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) texts << b->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    }
    if (const auto* m = qobject_cast<const QMenu*>(w)) texts << m->title();
  }
  for (const QAction* a : window.findChildren<QAction*>())
    texts << a->text() << a->shortcut().toString(QKeySequence::NativeText);
  return texts;
}

// English and C locales show, byte for byte, what a program without any
// translation shows.
TEST_F(InLanguage, EnglishLocalesShowTheSourceTexts) {
  const QStringList source = shownTexts(window());
  ASSERT_TRUE(source.contains("Small Straight"));
  for (const char* locale : {"C", "en_US", "en_GB"}) {
    startIn(QStringLiteral(KORVEX_RUNTIME_DIR), locale);
    EXPECT_EQ(shownTexts(window()), source) << locale;
  }
}

// Without the program's translation the program speaks English throughout,
// Qt's own buttons included.
TEST_F(InLanguage, MissingTranslationFallsBackToEnglish) {
  QTemporaryDir empty;
  startIn(empty.path(), "de_DE");
  EXPECT_TRUE(language_->code().isEmpty());
  EXPECT_EQ(label("lbl2")->text(), "Dueces");
  EXPECT_EQ(menuItem("mnuFileItem_0")->text(), "&New Game");
  EXPECT_EQ(cancelButtonText(), "Cancel");
}

// The help file of the language is shown where it is there, found without
// regard to letter case, and the English one otherwise.
TEST(LanguageHelp, ShowsTheLanguagesHelpFileOrTheEnglishOne) {
  QTemporaryDir dir;
  for (const auto& [name, body] : {std::pair{"kor-vex.hlp", "English"}, std::pair{"Kor-Vex.DE.hlp", "Deutsch"}}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<p>") + body + "</p>");
  }
  const struct {
    const char* language;
    const char* shown;
  } cases[] = {{"de", "Deutsch"}, {"fr", "English"}, {"", "English"}};
  for (const auto& c : cases) {
    HelpViewer viewer(nullptr);
    viewer.showFile(dir.path(), "Kor-vex.hlp", QString::fromLatin1(c.language), 0);
    EXPECT_EQ(viewer.findChild<QTextBrowser*>("helpText")->toPlainText(), c.shown) << c.language;
  }
  EXPECT_EQ(helpFileIn("de", "kor-vex.HLP"), "kor-vex.de.HLP");
}

}  // namespace
}  // namespace korvex::test
