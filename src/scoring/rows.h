#pragma once

// Marks a text for the translation tools, which know it by the name of Qt's
// own marker; the rules themselves stay free of Qt.
#define KORVEX_TRANSLATABLE(context, text) text

namespace korvex {

// The rows of the score card, in score-card order: the upper section, then
// the lower.
enum Row {
  kAces,
  kDueces,
  kThrees,
  kFours,
  kFives,
  kSixes,
  kThreeKind,
  kFourKind,
  kFullHouse,
  kSmall,
  kLarge,
  kKorvex,
  kChance,
  kRows
};

// The captions of the rows as the score card shows them in English; the
// window shows them in the player's language.
inline constexpr const char* kRowCaptions[kRows] = {
    KORVEX_TRANSLATABLE("Row", "Aces"),           KORVEX_TRANSLATABLE("Row", "Dueces"),
    KORVEX_TRANSLATABLE("Row", "Threes"),         KORVEX_TRANSLATABLE("Row", "Fours"),
    KORVEX_TRANSLATABLE("Row", "Fives"),          KORVEX_TRANSLATABLE("Row", "Sixes"),
    KORVEX_TRANSLATABLE("Row", "3 of a Kind"),    KORVEX_TRANSLATABLE("Row", "4 of a Kind"),
    KORVEX_TRANSLATABLE("Row", "Full House"),     KORVEX_TRANSLATABLE("Row", "Small Straight"),
    KORVEX_TRANSLATABLE("Row", "Large Straight"), KORVEX_TRANSLATABLE("Row", "Kor-Vex"),
    KORVEX_TRANSLATABLE("Row", "Chance")};

constexpr const char* rowCaption(Row row) { return kRowCaptions[row]; }

}  // namespace korvex
