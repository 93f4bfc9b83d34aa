#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

class QTableView;

namespace korvex {

// A read-only table whose cells are worked out when shown, so that a table
// of ten thousand games costs nothing until it is scrolled to. Numbers are
// given as numbers, so that sorting orders them as numbers.
class TableModel : public QAbstractTableModel {
 public:
  using Cell = std::function<QVariant(int row, int column)>;

  TableModel(QStringList headers, QObject* parent);

  void reset(int rows, Cell cell);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList headers_;
  int rows_ = 0;
  Cell cell_;
};

// Keeps `view` at least as wide as its columns, each as wide as its header
// and its figures, whatever they are after a reset, so that none is cut; on
// a screen too narrow for them all it scrolls sideways.
void showColumnsWhole(QTableView* view);

}  // namespace korvex
