#pragma once

#include <QObject>

#include <functional>

class QString;

namespace skalorin::app {

class HistoryCombo;
class TForm1;

// The events of the frame's folder controls that have no signal of their own: double clicks on the
// folder boxes, Ctrl + mouse release on the history boxes, the flight list's hint, and files or
// folders dropped on the window.
class FolderEvents : public QObject {
public:
  // Watches the window, its flight list and its history boxes; a double click on a folder box
  // opens its folder with `explore`.
  FolderEvents(TForm1 &frame, std::function<void(const QString &)> explore);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void watchHistory(HistoryCombo *combo);
  HistoryCombo *comboOf(QObject *watched) const;

  TForm1 &f_;
  std::function<void(const QString &)> explore_;
};

} // namespace skalorin::app
