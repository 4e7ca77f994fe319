#pragma once

#include <QWidget>

namespace skalorin::app {

// The value window: a chart or table of one column's values, shown above the main window.
class TForm2 : public QWidget {
public:
  explicit TForm2(QWidget *parent = nullptr);
};

} // namespace skalorin::app
