#include "app/widgets/tab_order.h"

#include <QAbstractItemView>
#include <QLayout>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace skalorin::app {

namespace {

void collectWidget(QWidget *widget, QList<QWidget *> &order);

void collectLayout(QLayout *layout, QList<QWidget *> &order) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (QWidget *widget = item->widget())
      collectWidget(widget, order);
    else if (QLayout *inner = item->layout())
      collectLayout(inner, order);
  }
}

void collectWidget(QWidget *widget, QList<QWidget *> &order) {
  if (auto *pages = qobject_cast<QTabWidget *>(widget)) {
    // The tab bar is the stop. As the bar's proxy the page control would be a second one, at the
    // place of its creation, from which Tab would run back into the pages instead of round the
    // window. (The page control hands its policy down to the bar, so the bar's is set after.)
    pages->setFocusProxy(nullptr);
    pages->setFocusPolicy(Qt::NoFocus);
    pages->tabBar()->setFocusPolicy(Qt::TabFocus);
    order << pages->tabBar();
    for (int i = 0; i < pages->count(); ++i)
      collectWidget(pages->widget(i), order);
    return;
  }
  if (auto *area = qobject_cast<QScrollArea *>(widget)) {
    area->setFocusPolicy(Qt::NoFocus); // it scrolls to the control that has the focus
    if (area->widget())
      collectWidget(area->widget(), order);
    return;
  }
  if (auto *table = qobject_cast<QAbstractItemView *>(widget))
    table->setTabKeyNavigation(false); // Tab goes on to the next control; the arrow keys move inside
  if (widget->focusPolicy() & Qt::TabFocus)
    order << widget;
  // A control's own parts (the editor of a combo box or spin box) keep their place inside it; only
  // plain containers are entered.
  const bool container = !(widget->focusPolicy() & Qt::TabFocus) || widget->inherits("QGroupBox");
  if (widget->layout() && container)
    collectLayout(widget->layout(), order);
}

} // namespace

void OrderTabsByLayout(QWidget *root) {
  QList<QWidget *> order;
  collectWidget(root, order);
  for (qsizetype i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace skalorin::app
