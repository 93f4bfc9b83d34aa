// The command's numbers: the text printf's "%.6f" writes, byte for byte.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "advisor/cli/lines.h"

namespace {

std::string printed(double value) {
  std::array<char, 400> text{};
  std::snprintf(text.data(), text.size(), "%.6f", value);
  return text.data();
}

TEST(Decimal, WritesWhatPrintfWrites) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Ties at the sixth decimal (exact in binary), carries into the units,
  // zeros of both signs, the extremes and what is not a number.
  const double cases[] = {0.0,
                          -0.0,
                          1.0 / 128,
                          3.0 / 128,
                          -1.0 / 128,
                          0.0000005,
                          0.9999995,
                          9.9999996,
                          999999.9999995,
                          254.589609,
                          1e-7,
                          -1e-7,
                          5e-324,
                          1e23,
                          1e300,
                          -1.7976931348623157e308,
                          kInf,
                          -kInf,
                          std::nan(""),
                          -std::nan("")};
  for (const double value : cases) EXPECT_EQ(korvex::advisor::cli::decimal(value), printed(value)) << value;
}

TEST(Decimal, WritesWhatPrintfWritesOverManyValues) {
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> score(-2000.0, 2000.0);
  std::uniform_int_distribution<int> grid(-2'000'000 * 128, 2'000'000 * 128);
  for (int i = 0; i < 300'000; ++i) {
    // Scores as the answers hold them, ties on a grid of 1/128, and any
    // double at all by its bits.
    const double values[] = {score(random), grid(random) / 128.0 / 1e6, std::bit_cast<double>(random())};
    for (const double value : values) ASSERT_EQ(korvex::advisor::cli::decimal(value), printed(value)) << value;
  }
}

}  // namespace
