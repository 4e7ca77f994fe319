#pragma once

#include <QLabel>

namespace skalorin::app {

// A one-line label that never asks its layout for more room than `preferredWidth` (or its text's
// width, when `growsWithText`): a text too long for the room it gets is drawn with "..." at its end
// and shows whole as the label's tool tip. text() is always the whole text. Without eliding the
// label has no tool tip of its own, so the hint of the widget below it shows. The label is tall
// enough for the dots and rings of capitals ("Ü", "Å"), which reach above the font's ascent.
class ElidedLabel : public QLabel {
public:
  explicit ElidedLabel(QWidget *parent = nullptr);

  // The width the label asks for at least (its documented width).
  void setPreferredWidth(int width);
  // Whether the label asks for the width of its whole text (a panel that grows to fit its text).
  void setGrowsWithText(bool grows);
  // Whether the text is cut at the current width.
  bool isElided() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  int textWidth() const;
  int accentRise() const;
  int preferredWidth_ = 0;
  bool growsWithText_ = false;
};

} // namespace skalorin::app
