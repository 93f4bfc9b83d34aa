/*
 * Checks the small runtime pieces under the game: the random draws, the variant values and the
 * fitting of text into a limited number of bytes. The random tests depend on a new source starting
 * at the same point, which makes fixed answers possible. The text tests measure limits in UTF-8
 * bytes, not in QChars, and go from a plain cut to the stricter one for names, then to reading
 * stored bytes back.
 */
#include <gtest/gtest.h>

#include <QString>

#include "ui/runtime/randomsource.h"
#include "ui/runtime/textfit.h"
#include "ui/runtime/variant.h"

namespace korvex {
namespace {

TEST(RandomSource, KnownAnswersFromEveryStart) {
  RandomSource source;
  EXPECT_NEAR(source.next(), 0.7055475, 1e-7);
  EXPECT_NEAR(source.next(), 0.53342402, 1e-7);
  EXPECT_NEAR(source.next(), 0.57951862, 1e-7);
  // A new source repeats the sequence from its start, so these two scaled draws come from the
  // first two raw values above.
  RandomSource again;
  EXPECT_EQ(again.nextWhole(6), 5);      // floor(6 * 0.7055475) + 1
  EXPECT_EQ(again.nextWhole(200), 107);  // floor(200 * 0.53342402) + 1
}

// Over a whole period of the generator, no scaled draw leaves 1 .. range and
// every value comes up equally often.
TEST(RandomSource, WholeNumbersStayInRangeAndAreUniform) {
  // 2^24 draws do not divide evenly: 16777216 = 6 * 2796202 + 4, and for 200 the remainder is 16.
  // Some values must therefore come up once more than others, which is why a difference of 1 is
  // allowed.
  for (const int range : {6, 200}) {
    RandomSource source;
    // Counts are indexed by the drawn value itself, so slot 0 and the last slot stay unused. The
    // range assertions have to come before the increment, or a bad draw would write outside the
    // vector.
    std::vector<int> counts(static_cast<std::size_t>(range) + 2, 0);
    for (int i = 0; i < (1 << 24); ++i) {
      const int value = source.nextWhole(range);
      ASSERT_GE(value, 1);
      ASSERT_LE(value, range);
      ++counts[static_cast<std::size_t>(value)];
    }
    // Only slots 1 to range are compared; the unused slots hold 0 and would spoil the minimum.
    const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.begin() + range + 1);
    EXPECT_LE(*high - *low, 1) << range;
  }
}

// Opaque bytes have no number or text of their own to offer, so they count as 0 and display as
// nothing. A whole single is shown without a decimal point.
TEST(Variant, AddsEmptyAsZeroAndComparesAsText) {
  EXPECT_EQ(Variant().number(), 0.0);
  EXPECT_TRUE(Variant() == "");
  EXPECT_TRUE(Variant("True") == "True");
  EXPECT_FALSE(Variant("True") == "False");
  EXPECT_EQ(Variant::integer(241).display(), "241");
  EXPECT_EQ(Variant::single(137.0F).display(), "137");
  EXPECT_EQ(Variant::opaque("\x07\x00").display(), "");
  EXPECT_EQ(Variant::opaque("\x07\x00").number(), 0.0);
}

// The limit is in bytes: "ab" and é need 2 + 2 = 4, so a limit of 3 drops the whole é and leaves 2
// bytes. The clef is also two QChars, and a cut between them would leave half a surrogate pair.
TEST(TextFit, CutsOnlyBetweenCharacters) {
  struct Case {
    QString text;
    int maxBytes;
    QString expected;
  };
  const QString e = QString::fromUtf8("\xC3\xA9");             // é, 2 bytes
  const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // 4 bytes, a surrogate pair
  const Case cases[] = {
      {QStringLiteral("abc"), 96, QStringLiteral("abc")},
      {QString(100, QLatin1Char('x')), 96, QString(96, QLatin1Char('x'))},
      {QStringLiteral("ab") + e, 3, QStringLiteral("ab")},
      {QStringLiteral("ab") + e, 4, QStringLiteral("ab") + e},
      {QStringLiteral("a") + clef, 4, QStringLiteral("a")},
      {QStringLiteral("a") + clef, 5, QStringLiteral("a") + clef},
  };
  for (const Case& c : cases) {
    const QString fitted = fitUtf8(c.text, c.maxBytes);
    EXPECT_EQ(fitted, c.expected) << c.text.toStdString() << " in " << c.maxBytes;
    EXPECT_LE(fitted.toUtf8().size(), c.maxBytes);
  }
}

// A stored name holds no control character and nothing that could reorder
// the text around it, and is cut only between what a reader sees as
// characters, within a record.
TEST(TextFit, NamesLoseControlsAndBidiOverridesAndAreCutBetweenGraphemes) {
  const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
  const QString accented = u("e\xCC\x81");                                   // e + combining acute, 3 bytes
  const QString family = u("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");  // woman ZWJ girl, 11 bytes
  const QString flag = u("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");                // two regional indicators
  struct Case {
    const char* what;
    QString typed;
    QString stored;
  };
  // Names may take 96 bytes. With 94 letters the accented e would end at 97, so the e goes along
  // with its accent although it would fit alone; after 93 letters it ends at 96 and stays. The
  // flag is dropped whole in the same way, 92 + 8 = 100. Controls are removed before the length is
  // measured, and only the escape character itself goes, so "[2J" remains as text.
  const Case cases[] = {
      {"C0 controls", QStringLiteral("A") + QChar(0) + QStringLiteral("b\x1B[2Jc\rd\ne\tf"),
       QStringLiteral("Ab[2Jcdef")},
      {"NUL", QString(QChar(0)) + QStringLiteral("Al"), QStringLiteral("Al")},
      {"DEL and C1", QStringLiteral("x") + QChar(0x7F) + QChar(0x85) + QChar(0x9B) + QStringLiteral("y"),
       QStringLiteral("xy")},
      {"overrides and embeddings",
       QChar(0x202E) + QStringLiteral("abc") + QChar(0x202A) + QChar(0x202B) + QChar(0x202C) + QChar(0x202D) +
           QStringLiteral("d"),
       QStringLiteral("abcd")},
      {"isolates", QChar(0x2067) + QStringLiteral("ab") + QChar(0x2069) + QChar(0x2066) + QChar(0x2068),
       QStringLiteral("ab")},
      {"a right-to-left name stays", u("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"), u("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")},
      {"accent at the cut", QString(94, QLatin1Char('n')) + accented, QString(94, QLatin1Char('n'))},
      {"accent within", QString(93, QLatin1Char('n')) + accented, QString(93, QLatin1Char('n')) + accented},
      {"emoji sequence at the cut", QString(90, QLatin1Char('n')) + family, QString(90, QLatin1Char('n'))},
      {"emoji sequence within", QString(85, QLatin1Char('n')) + family, QString(85, QLatin1Char('n')) + family},
      {"flag at the cut", QString(92, QLatin1Char('n')) + flag, QString(92, QLatin1Char('n'))},
      {"controls do not count", QString(10, QChar(0x1B)) + QString(96, QLatin1Char('n')),
       QString(96, QLatin1Char('n'))},
  };
  for (const Case& c : cases) {
    const QString stored = fitName(c.typed);
    EXPECT_EQ(stored, c.stored) << c.what;
    EXPECT_LE(stored.toUtf8().size(), kMaxTextBytes) << c.what;
  }
}

// The byte E9 alone is not valid UTF-8, since it opens a three-byte sequence, so the text is read
// as Windows-1252, where it is é. The byte 80 cannot start a UTF-8 character either and becomes
// the euro sign.
TEST(TextFit, StoredNamesReadAsUtf8ElseWindows1252) {
  EXPECT_EQ(decodeStoredText("Ren\xC3\xA9"), QString::fromUtf8("Ren\xC3\xA9"));
  EXPECT_EQ(decodeStoredText("Ren\xE9"), QString::fromUtf8("Ren\xC3\xA9"));
  EXPECT_EQ(decodeStoredText("\x80 5"), QString::fromUtf8("\xE2\x82\xAC 5"));
  EXPECT_EQ(decodeStoredText(""), QString());
}

}  // namespace
}  // namespace korvex
