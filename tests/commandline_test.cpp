// The program's own options, run as from a terminal with no display: they
// answer and exit without a window.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "version.h"

namespace korvex::test {
namespace {

// Each case starts the built program as a child process and compares its exit code and the
// beginning of its two output streams, so the help and usage texts can grow after the quoted part
// without a change here.
TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
  const struct {
    QStringList arguments;
    int status;
    QByteArray out;  // what standard output starts with
    QByteArray err;
  } cases[] = {
      {{QStringLiteral("--help")},
       0,
       QByteArray("Kor-Vex ") + kVersion + ": a dice game for one player in one window.\n\nusage: kor-vex [--help",
       ""},
      {{QStringLiteral("--version")}, 0, QByteArray("kor-vex ") + kVersion + "\n", ""},
      {{QStringLiteral("--help"), QStringLiteral("more")}, 2, "", "usage: kor-vex [--help"},
      {{QStringLiteral("--export-history")}, 2, "", "usage: kor-vex [--help"},
  };
  // The child keeps the rest of the caller's environment. Without these three variables it has
  // neither a platform plugin chosen for it nor an X11 or Wayland server to find, even when the
  // suite runs on a desktop.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(QString::fromLatin1(display));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KORVEX_PROGRAM), c.arguments);
    // False after 60 seconds without an exit, and also when the program could not be started; the
    // remaining cases are then not run.
    ASSERT_TRUE(program.waitForFinished(60000));
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status) << err.toStdString();
    EXPECT_TRUE(out.startsWith(c.out)) << out.toStdString();
    // Every array starts with an empty one, so the prefix check alone would let a refused command
    // line print to standard output.
    EXPECT_EQ(out.isEmpty(), c.out.isEmpty()) << out.toStdString();
    EXPECT_TRUE(err.startsWith(c.err)) << err.toStdString();
  }
}

// As its start is measured: the program quits at its first paint, before it
// opens the history, which it leaves until after that paint.
TEST(CommandLine, AStartMeasuredQuitsAtTheFirstPaintBeforeTheHistory) {
  // Declared before the process, so the folder is removed only after the process object is gone.
  const QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Home, data, settings and cache all lie in the fresh folder, which keeps the run away from the
  // user's own files.
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  // Qt's offscreen platform paints without a display server, so a first paint comes on a headless
  // machine too.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("KORVEX_QUIT_AT_FIRST_PAINT"), QStringLiteral("1"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.setWorkingDirectory(home.path());
  program.start(QStringLiteral(KORVEX_PROGRAM), QStringList());
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  // The data folder started out empty, so a file here could only come from this run.
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("data/kor-vex/history.sqlite"))));
}

}  // namespace
}  // namespace korvex::test
