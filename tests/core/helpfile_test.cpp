// The limits on the help file that keep its viewer from freezing.
#include "ui/runtime/helpfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

namespace korvex {
namespace {

// The nesting is exactly `depth` levels, because all openings come before the single x and all
// closings after it.
QString nested(int depth) {
  return QStringLiteral("<div>").repeated(depth) + QStringLiteral("x") + QStringLiteral("</div>").repeated(depth);
}

// The second argument caps the answer: 300 nested divs are reported as 256, so 256 means that
// depth or more. Elements without content such as br, img and hr add no level, nor does a tag that
// lacks its closing bracket. In the last row the closing b ends the i inside it too, so u and s
// reach 2; an i left open would make 3.
TEST(HelpFile, TagDepthCountsOnlyElementsThatNest) {
  struct Case {
    QString html;
    int depth;
  };
  const Case cases[] = {
      {QStringLiteral("plain text"), 0},
      {QStringLiteral("<p>a</p><p>b</p>"), 1},
      {QStringLiteral("<ul><li><a href=\"#x\">x</a></li></ul>"), 3},
      {QStringLiteral("<p>a<br>b<br/>c<img src=x><hr></p>"), 1},
      {QStringLiteral("<P><B>a</B></P>"), 2},
      {QStringLiteral("a < b and c <3 <!-- note --> </p> <p>"), 1},
      {nested(300), 256},
      {QStringLiteral("<div"), 0},
      // A closing tag that closes nothing open leaves the nesting as it is;
      // one that closes an outer element closes those inside it too.
      {QStringLiteral("<div></b>").repeated(300), 256},
      {QStringLiteral("<b><i></b><u><s>x</s></u>"), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(tagDepth(c.html, 256), c.depth) << c.html.left(60).toStdString();
}

TEST(HelpFile, LargeOrDeepFilesAreRefusedBeforeLayout) {
  QTemporaryDir dir;
  const auto write = [&dir](const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  };
  // A plain open for reading blocks on a FIFO that has no writer, so it has to be reported as
  // Missing without a wait.
  const QString fifo = dir.filePath(QStringLiteral("fifo.hlp"));
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  // The tags take 3 + 4 = 7 bytes, so this is exactly kMaxHelpBytes long and still accepted; one
  // more x is TooLarge.
  const QByteArray fits = "<p>" + QByteArray(kMaxHelpBytes - 7, 'a') + "</p>";
  struct Case {
    QString path;
    HelpFile::Status status;
  };
  const Case cases[] = {
      {write("ok.hlp", "<h1>Help</h1><p>text</p>"), HelpFile::Status::Ok},
      {write("fits.hlp", fits), HelpFile::Status::Ok},
      {write("large.hlp", fits + "x"), HelpFile::Status::TooLarge},
      {write("deep.hlp", nested(kMaxHelpDepth + 1).toUtf8()), HelpFile::Status::TooDeep},
      {write("deepest.hlp", nested(kMaxHelpDepth).toUtf8()), HelpFile::Status::Ok},
      {dir.filePath("missing.hlp"), HelpFile::Status::Missing},
      {dir.path(), HelpFile::Status::Missing},
      {fifo, HelpFile::Status::Missing},
      {QString(), HelpFile::Status::Missing},
  };
  for (const Case& c : cases) {
    const HelpFile help = readHelpFile(c.path);
    EXPECT_EQ(help.status, c.status) << c.path.toStdString();
    // The html is filled exactly when the status is Ok.
    EXPECT_EQ(help.html.isEmpty(), c.status != HelpFile::Status::Ok) << c.path.toStdString();
  }
}

}  // namespace
}  // namespace korvex
