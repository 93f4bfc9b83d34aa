// The pattern categories: ordering chains that hand the five dice to a test
// in every order, and the tests, which look at fixed positions only. The dice
// are passed by reference all the way down and never written.
#include "game/frmPlay.h"

namespace korvex {

using Die = std::int16_t;

// Chain st1 .. st5: 3 of a Kind, 4 of a Kind, Small and Large Straight. The
// first three levels each exchange their own position with every later one.
void frmPlay::st1(Die& A, Die& B, Die& C, Die& D, Die& E) {
  st2(A, B, C, D, E);
  st2(B, A, C, D, E);
  st2(C, B, A, D, E);
  st2(D, B, C, A, E);
  st2(E, B, C, D, A);
}

void frmPlay::st2(Die& A, Die& B, Die& C, Die& D, Die& E) {
  st3(A, B, C, D, E);
  st3(A, C, B, D, E);
  st3(A, D, C, B, E);
  st3(A, E, C, D, B);
}

void frmPlay::st3(Die& A, Die& B, Die& C, Die& D, Die& E) {
  st4(A, B, C, D, E);
  st4(A, B, D, C, E);
  st4(A, B, E, D, C);
}

void frmPlay::st4(Die& A, Die& B, Die& C, Die& D, Die& E) {
  if (you == "Small") {
    small(A, B, C, D);
    small(A, B, C, E);
    return;
  }
  st5(A, B, C, D, E);
  st5(A, B, C, E, D);
}

void frmPlay::st5(Die& A, Die& B, Die& C, Die& D, Die& E) {
  if (you == "Large") {
    large(A, B, C, D, E);
  } else if (you == "4kind") {
    fourkind(A, B, C, D, E);
  } else if (you == "3kind") {
    threekind(A, B, C, D, E);
  }
}

// Chain fh1 .. fh5: Full House, worked from the last position towards the
// first, nearest exchange first.
void frmPlay::fh1(Die& A, Die& B, Die& C, Die& D, Die& E) {
  fh2(A, B, C, D, E);
  fh2(A, B, C, E, D);
  fh2(A, B, E, D, C);
  fh2(A, E, C, D, B);
  fh2(E, B, C, D, A);
}

void frmPlay::fh2(Die& A, Die& B, Die& C, Die& D, Die& E) {
  fh3(A, B, C, D, E);
  fh3(A, B, D, C, E);
  fh3(A, D, C, B, E);
  fh3(D, B, C, A, E);
}

void frmPlay::fh3(Die& A, Die& B, Die& C, Die& D, Die& E) {
  fh4(A, B, C, D, E);
  fh4(A, C, B, D, E);
  fh4(C, B, A, D, E);
}

void frmPlay::fh4(Die& A, Die& B, Die& C, Die& D, Die& E) {
  fh5(A, B, C, D, E);
  fh5(B, A, C, D, E);
}

void frmPlay::fh5(Die& A, Die& B, Die& C, Die& D, Die& E) { fullhouse(A, B, C, D, E); }

// The tests decide only whether the dice make the row: what the row takes,
// such as the sum of all five dice, the game works out as it enters them.
void frmPlay::threekind(Die& A, Die& B, Die& C, Die& /*D*/, Die& /*E*/) {
  evaluate(kThreeKind, A == B && B == C, true);
}

void frmPlay::fourkind(Die& A, Die& B, Die& C, Die& D, Die& /*E*/) {
  evaluate(kFourKind, A == B && B == C && C == D, true);
}

void frmPlay::fullhouse(Die& A, Die& B, Die& C, Die& D, Die& E) {
  evaluate(kFullHouse, A == B && B == C && D == E, true);
}

void frmPlay::small(Die& A, Die& B, Die& C, Die& D) {
  const bool rising = A < B && B < C && C < D;
  const bool run = (D == 6 && A == 3) || (D == 5 && A == 2) || (D == 4 && A == 1);
  evaluate(kSmall, rising && run, true);
}

void frmPlay::large(Die& A, Die& B, Die& C, Die& D, Die& E) {
  evaluate(kLarge, A < B && B < C && C < D && D < E && (E < 6 || A > 1), true);
}

}  // namespace korvex
