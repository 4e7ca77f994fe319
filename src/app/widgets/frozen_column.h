#pragma once

#include <QTableView>

namespace skalorin::app {

// Keeps column 0 of a table on screen while the table scrolls sideways: a second view laid over the
// table's left edge that shows only that column. It shares the table's model, selection and
// vertical position; clicks on it select in the table. attach() after the table got a new model.
class FrozenColumn : public QTableView {
public:
  explicit FrozenColumn(QTableView *table);
  void attach();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void place();
  QTableView *table_;
};

} // namespace skalorin::app
