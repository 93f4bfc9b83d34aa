/*
 * Serves table cells on demand from a row count and a function, and sizes a view to its columns. A
 * reset swaps both and signals the attached views, which ask for cells again, while the fit set up
 * by showColumnsWhole() measures anew. No cell value is stored, so whatever the function reads
 * must stay alive until the next reset.
 */
#include "ui/statistics/tablemodel.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

namespace korvex {

TableModel::TableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void TableModel::reset(int rows, Cell cell) {
  beginResetModel();
  rows_ = rows;
  cell_ = std::move(cell);
  endResetModel();
}

// A valid parent is a cell, and cells have no children in a flat table.
int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  // Until the first reset there is no function, and calling an empty one would throw.
  if (!index.isValid() || !cell_) return {};
  if (role == Qt::DisplayRole) return cell_(index.row(), index.column());
  if (role == Qt::AccessibleTextRole) {
    // A time as the list shows it, in the player's language.
    const QVariant value = cell_(index.row(), index.column());
    return value.typeId() == QMetaType::QDateTime
               ? QVariant(QLocale().toString(value.toDateTime(), QLocale::ShortFormat))
               : value;
  }
  if (role == Qt::TextAlignmentRole) {
    // Numbers line up on the right, words on the left.
    const QVariant value = cell_(index.row(), index.column());
    bool number = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::Double;
    // Text counts as a number if the player's locale parses it without plus signs: "+12" goes
    // right, "12 a" and empty text left.
    if (!number) QLocale().toDouble(value.toString().remove(u'+'), &number);
    return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size()) return headers_[section];
  return QAbstractTableModel::headerData(section, orientation, role);
}

void showColumnsWhole(QTableView* view) {
  QHeaderView* header = view->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setStretchLastSection(false);
  const auto fit = [view, header] {
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    if (!view->verticalHeader()->isHidden()) width += view->verticalHeader()->sizeHint().width();
    for (int section = 0; section < header->count(); ++section) {
      if (!header->isSectionHidden(section)) {
        // QTableView makes sizeHintForColumn() protected, so the call goes through the base class,
        // where it is public.
        width += std::max(header->sectionSizeHint(section),
                          static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(section));
      }
    }
    // Where the screen is too narrow for them all, the table scrolls sideways.
    view->setMinimumWidth(std::min(width, view->screen()->availableGeometry().width() * 3 / 4));
  };
  // The view needs its model before this call, as a model set later would not be followed.
  QObject::connect(view->model(), &QAbstractItemModel::modelReset, view, fit);
  fit();
}

}  // namespace korvex
