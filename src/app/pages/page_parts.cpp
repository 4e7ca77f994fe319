#include "app/pages/page_parts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace skalorin::app {

namespace {
template <class W> W *named(W *widget, const QString &name) {
  widget->setObjectName(name);
  return widget;
}
} // namespace

QPushButton *makeButton(const QString &name, QWidget *parent) {
  return named(new QPushButton(parent), name);
}
QCheckBox *makeCheck(const QString &name, QWidget *parent) {
  return named(new QCheckBox(parent), name);
}
QGroupBox *makeGroup(const QString &name, QWidget *parent) {
  return named(new QGroupBox(parent), name);
}
QLabel *makeLabel(const QString &name, QWidget *parent) {
  return named(new QLabel(parent), name);
}

QToolButton *makeFolderButton(const QString &name, QWidget *parent) {
  auto *button = named(new QToolButton(parent), name);
  button->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
  return button;
}

} // namespace skalorin::app
