// The record layout of the score file, byte for byte.
#include "ui/runtime/records.h"

#include <gtest/gtest.h>

#include "highscores/scorelist.h"
#include "recordbytes.h"

namespace korvex::test {
namespace {

// The values the score file holds, each at the start of its record.

TEST(ScoreFileRecords, EncodeValuesByteExact) {
  struct Case {
    int record;
    Variant value;
    std::string bytes;
  };
  const Case cases[] = {
      {30, Variant::single(137.0F), hex("04 00 00 00 09 43")},
      {1, Variant::integer(241), hex("02 00 F1 00")},
      {11, Variant::text("abc"), hex("08 00 03 00 61 62 63")},
      {12, Variant::text(""), hex("08 00 00 00")},
      {13, Variant(), hex("00 00")},
      {14, Variant::text(std::string(96, 'n')), hex("08 00 60 00") + std::string(96, 'n')},
  };
  for (const Case& c : cases) {
    Records records;
    records.put(c.record, c.value);
    const std::size_t start = static_cast<std::size_t>(c.record - 1) * 100;
    EXPECT_EQ(records.bytes().size(), start + c.bytes.size()) << c.record;
    EXPECT_EQ(records.bytes().substr(start), c.bytes) << c.record;
  }
}

// A game end that changes nothing in the list writes back every value as it
// was read, bit for bit: NaN payloads, signalling NaNs, negative zero.
TEST(ScoreFileRecords, ValuesReadAndNotChangedGoBackByteForByte) {
  const char* const singles[] = {"04 00 01 00 80 7F", "04 00 34 12 A0 FF", "04 00 01 00 00 00", "04 00 00 00 00 80",
                                 "04 00 00 00 C0 7F"};
  Records records;
  for (int n = 1; n <= 20; ++n) records.put(n, Variant::integer(static_cast<std::int16_t>(10 * n)));
  std::string file = records.bytes();
  for (std::size_t i = 0; i < std::size(singles); ++i) {
    file.replace(i * 100, 6, hex(singles[i]));
    file.replace((i + 10) * 100, 6, hex(singles[i]));
  }
  Records same(file);
  const ScoreList list = enterScore(same, 0, std::string("Me"));
  EXPECT_TRUE(same.bytes() == file);
  for (std::size_t i = 0; i < std::size(singles); ++i) EXPECT_EQ(list[i].kind(), Variant::Kind::Single) << i;
}

}  // namespace
}  // namespace korvex::test
