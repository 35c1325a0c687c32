#include "gui/about/referencewindow.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The whole table at once, without scrolling, read-only.
QTableWidget* tableWidget(const char* name, const ReferenceTable& t) {
  const int rows = static_cast<int>(t.rows.size());
  const int cols = static_cast<int>(t.columns.size());
  auto* table = new QTableWidget(rows, cols);
  table->setObjectName(name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->verticalHeader()->hide();
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setWordWrap(false);
  for (int c = 0; c < cols; ++c) {
    auto* head = new QTableWidgetItem(t.columns[static_cast<std::size_t>(c)]);
    table->setHorizontalHeaderItem(c, head);
  }
  for (int r = 0; r < rows; ++r) {
    const auto& row = t.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < cols && c < static_cast<int>(row.size()); ++c) {
      auto* item = new QTableWidgetItem(row[static_cast<std::size_t>(c)]);
      item->setTextAlignment(c == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
      table->setItem(r, c, item);
    }
  }
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  int width = 2 * table->frameWidth();
  for (int c = 0; c < cols; ++c) width += table->columnWidth(c) + 12;
  for (int c = 0; c < cols; ++c) table->setColumnWidth(c, table->columnWidth(c) + 12);
  int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < rows; ++r) height += table->rowHeight(r);
  table->setFixedSize(width, height);
  return table;
}

}  // namespace

ReferenceWindow::ReferenceWindow(const char* name, const QString& caption, const QString& heading,
                                 const char* tableName, const ReferenceTable& table,
                                 const QString& citation) {
  setObjectName(name);
  setWindowTitle(caption);
  auto* v = new QVBoxLayout(this);
  auto* head = new QLabel(heading);
  head->setObjectName("heading");
  head->setWordWrap(true);
  QFont bold = head->font();
  bold.setBold(true);
  head->setFont(bold);
  head->setMinimumWidth(340);
  v->addWidget(head);
  v->addWidget(tableWidget(tableName, table), 0, Qt::AlignHCenter);
  auto* source = new QLabel(citation);
  source->setObjectName("citation");
  source->setWordWrap(true);
  v->addWidget(source);
  buttonRow_ = new QWidget;
  auto* h = new QHBoxLayout(buttonRow_);
  h->setContentsMargins(0, 0, 0, 0);
  h->addStretch(1);
  v->addWidget(buttonRow_);
  v->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* ReferenceWindow::addButton(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  buttonRow_->layout()->addWidget(b);
  if (!hasClose_) {
    hasClose_ = true;
    b->setDefault(true);
    connect(b, &QPushButton::clicked, this, &QWidget::close);
  }
  return b;
}
