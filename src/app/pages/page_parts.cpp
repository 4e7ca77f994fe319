/*
 * Makes the pages' controls with a parent and an object name, and gives tables and scroll areas
 * their common look. The makers keep no state; Qt's parent ownership deletes what they return
 * along with the parent.
 */
#include "app/pages/page_parts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace skalorin::app {

namespace {
// Returns the widget with its own type, so a maker can create, name and return it in one
// expression.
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
QTableView *makeGrid(const QString &name, QWidget *parent) {
  auto *grid = named(new QTableView(parent), name);
  grid->setAlternatingRowColors(true);
  grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid->setWordWrap(false);
  // Row height follows the table's font: a font 16 pixels high gives rows of 22. The hidden row
  // header still governs it.
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setHighlightSections(false);
  return grid;
}
QLabel *makeLabel(const QString &name, QWidget *parent) {
  return named(new QLabel(parent), name);
}

QToolButton *makeFolderButton(const QString &name, QWidget *parent) {
  auto *button = named(new QToolButton(parent), name);
  // The icon comes from the parent's style, so parent must not be null here.
  button->setIcon(parent->style()->standardIcon(QStyle::SP_DirOpenIcon));
  return button;
}

QWidget *makeScrollingContent(QWidget *page) {
  auto *area = new QScrollArea(page);
  // Both names derive from the page's, so name the page first: "Scan" gives "ScanScroll" and
  // "ScanContent".
  area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  auto *content = new QWidget;
  content->setObjectName(page->objectName() + QStringLiteral("Content"));
  // The scroll area takes ownership of the content, which is why it was made without a parent.
  area->setWidget(content);
  // The page must not have a layout yet, as Qt does not replace an existing one.
  auto *layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  return content;
}

} // namespace skalorin::app
