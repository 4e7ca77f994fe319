#pragma once

#include <QSlider>

namespace skalorin::app {

// A horizontal track bar with a position and the end of its selection range (drawn as a tick).
class TrackBar : public QSlider {
public:
  TrackBar(const QString &name, int minValue, int maxValue, int position, QWidget *parent = nullptr)
      : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setRange(minValue, maxValue);
    setValue(position);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(std::max(1, (maxValue - minValue) / 10));
  }
  int position() const { return value(); }
  int selEnd = 0;
};

} // namespace skalorin::app
