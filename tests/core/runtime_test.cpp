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
  RandomSource again;
  EXPECT_EQ(again.nextWhole(6), 5);      // floor(6 * 0.7055475) + 1
  EXPECT_EQ(again.nextWhole(200), 107);  // floor(200 * 0.53342402) + 1
}

// Over a whole period of the generator, no scaled draw leaves 1 .. range and
// every value comes up equally often.
TEST(RandomSource, WholeNumbersStayInRangeAndAreUniform) {
  for (const int range : {6, 200}) {
    RandomSource source;
    std::vector<int> counts(static_cast<std::size_t>(range) + 2, 0);
    for (int i = 0; i < (1 << 24); ++i) {
      const int value = source.nextWhole(range);
      ASSERT_GE(value, 1);
      ASSERT_LE(value, range);
      ++counts[static_cast<std::size_t>(value)];
    }
    const auto [low, high] = std::minmax_element(counts.begin() + 1, counts.begin() + range + 1);
    EXPECT_LE(*high - *low, 1) << range;
  }
}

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

TEST(TextFit, StoredNamesReadAsUtf8ElseWindows1252) {
  EXPECT_EQ(decodeStoredText("Ren\xC3\xA9"), QString::fromUtf8("Ren\xC3\xA9"));
  EXPECT_EQ(decodeStoredText("Ren\xE9"), QString::fromUtf8("Ren\xC3\xA9"));
  EXPECT_EQ(decodeStoredText("\x80 5"), QString::fromUtf8("\xE2\x82\xAC 5"));
  EXPECT_EQ(decodeStoredText(""), QString());
}

}  // namespace
}  // namespace korvex
