#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace skalorin::app {

// Small makers for the controls of the pages: each gets its documented name as object name.
QPushButton *makeButton(const QString &name, QWidget *parent);
QCheckBox *makeCheck(const QString &name, QWidget *parent);
QGroupBox *makeGroup(const QString &name, QWidget *parent);
QLabel *makeLabel(const QString &name, QWidget *parent);
// The small "..." button beside a folder box.
QToolButton *makeFolderButton(const QString &name, QWidget *parent);

} // namespace skalorin::app
