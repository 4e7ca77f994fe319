/*
 * The edit makes its own label under the same parent, names it after itself and becomes its buddy.
 */
#include "app/widgets/labeled_edit.h"

#include <QLabel>

namespace skalorin::app {

LabeledEdit::LabeledEdit(const QString &name, const QString &text, QWidget *parent)
    : QLineEdit(text, parent), editLabel(new QLabel(parent)) {
  setObjectName(name);
  editLabel->setObjectName(name + QStringLiteral("Label"));
  editLabel->setBuddy(this);
  setReadOnly(true);
}

} // namespace skalorin::app
