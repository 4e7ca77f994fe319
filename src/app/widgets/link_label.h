#pragma once

#include <QLabel>

namespace skalorin::app {

// A text link: navy and underlined, hand cursor, bold while the mouse is over it, purple once its
// target was opened (setVisited). clicked() is sent on a left click.
class LinkLabel : public QLabel {
  Q_OBJECT
public:
  LinkLabel(const QString &name, const QString &caption, QWidget *parent = nullptr);
  void setVisited();
  bool visited() const { return visited_; }

signals:
  void clicked();

protected:
  void mouseReleaseEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  void setTextColor(const QColor &color);
  void setBold(bool on);

  bool visited_ = false;
};

} // namespace skalorin::app
