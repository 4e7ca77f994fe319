#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>

#include <initializer_list>

// Small setters the caption functions share: a caption or title with its hint (none when empty),
// one hint for several controls.
namespace skalorin::app::captions {

template <class W> void caption(W *w, const QString &text, const QString &hint = QString()) {
  w->setText(text);
  if (!hint.isEmpty())
    w->setToolTip(hint);
}

inline void title(QGroupBox *box, const QString &text, const QString &hint = QString()) {
  box->setTitle(text);
  if (!hint.isEmpty())
    box->setToolTip(hint);
}

inline void hint(std::initializer_list<QWidget *> widgets, const QString &text) {
  for (QWidget *w : widgets)
    w->setToolTip(text);
}

} // namespace skalorin::app::captions
