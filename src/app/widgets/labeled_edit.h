#pragma once

#include <QLineEdit>

class QLabel;

namespace skalorin::app {

// A read-only edit with its label above it and a number tag (the data source of its column).
class LabeledEdit : public QLineEdit {
public:
  LabeledEdit(const QString &name, const QString &text, QWidget *parent = nullptr);
  QLabel *editLabel;
  int Tag = 0;
};

} // namespace skalorin::app
