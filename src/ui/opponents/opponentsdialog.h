#pragma once

#include <QDialog>
#include <array>

#include "ui/opponents/opponentchoice.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace korvex {

// Options > Opponents...: how many computer players, their names and levels,
// and how their turns are shown.
class OpponentsDialog : public QDialog {
  Q_OBJECT
 public:
  OpponentsDialog(const OpponentChoice& choice, QWidget* parent);

  OpponentChoice choice() const;

 private:
  void showSeats(int count);

  QSpinBox* count_;
  std::array<QLineEdit*, OpponentChoice::kMostOpponents> names_{};
  std::array<QComboBox*, OpponentChoice::kMostOpponents> levels_{};
  QComboBox* speed_;
};

}  // namespace korvex
