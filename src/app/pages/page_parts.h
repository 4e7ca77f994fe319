#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

namespace skalorin::app {

// Small makers for the controls of the pages: each gets its documented name as object name.
QPushButton *makeButton(const QString &name, QWidget *parent);
QCheckBox *makeCheck(const QString &name, QWidget *parent);
QGroupBox *makeGroup(const QString &name, QWidget *parent);
QLabel *makeLabel(const QString &name, QWidget *parent);
// A table of records or flights: rows of one fixed height, no row header, extended selection.
QTableView *makeGrid(const QString &name, QWidget *parent);
// The small "..." button beside a folder box.
QToolButton *makeFolderButton(const QString &name, QWidget *parent);
// The widget that holds a page's controls inside a scroll area filling the page: in a small window
// the page scrolls instead of squeezing its controls over each other.
QWidget *makeScrollingContent(QWidget *page);

} // namespace skalorin::app
