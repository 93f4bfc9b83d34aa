// The record layout of the score file, byte for byte.
#include "ui/runtime/records.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvex::test
