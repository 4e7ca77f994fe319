#pragma once

#include "model/reporter.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace skalorin::app {

// The application log: a read-only text view with a line-number gutter and a fixed-pitch font.
// Ctrl + mouse wheel changes the font size (6 to 48 pixels); the view scrolls as well.
class AppLogView : public QPlainTextEdit {
public:
  static constexpr int MinFontPixels = 6;
  static constexpr int MaxFontPixels = 48;
  static constexpr int DefaultFontPixels = 13;

  explicit AppLogView(const QString &name, QWidget *parent = nullptr);

  // The default font: Courier New where the system has it, else the system's fixed font, 13 px.
  static QFont defaultFont();

  // Lines are collected and added to the view in one piece when the GUI next runs its events, so that
  // a long operation that logs many lines stays fast. Every way of reading or adding to the log below
  // (these hide the text editor's own) adds the collected lines first, so a reader sees them at once;
  // clear() drops them with the rest.
  void appendLine(const QString &line);
  void appendPlainText(const QString &text) { appendLine(text); }
  // A run of lines made when they are needed: while the log is not on screen they wait (with the
  // lines after them) until it is shown or read.
  void appendLines(const std::shared_ptr<const LogLines> &lines);
  // Adds the collected lines to the view now.
  void flush();
  void clear();
  QString text();
  QString toPlainText() { return text(); }
  QStringList lines();
  int lineCount();
  int blockCount() const;
  QTextDocument *document() const;
  // Font pixel size, held inside the bounds above.
  void setFontPixels(int pixels);
  int fontPixels() const;
  void setLogFont(const QFont &font);

  int gutterWidth() const;

protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  class Gutter;
  void updateGutterWidth();
  void updateGutter(const QRect &rect, int dy);
  void paintGutter(QPaintEvent *event);

  Gutter *gutter_;
  QStringList pending_;
  // Runs of lines, each before the pending line of its index.
  std::vector<std::pair<qsizetype, std::shared_ptr<const LogLines>>> pendingRuns_;
  QTimer *flushTimer_;
  bool followEnd_ = false; // the view was at the end when lines were last added
};

} // namespace skalorin::app
