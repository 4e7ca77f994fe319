/*
 * Collects log lines and puts them into a read-only text view in batches, with a strip of line
 * numbers painted beside the text. New lines wait in two lists, one of single lines and one of
 * runs, and start a one-shot timer of zero length. Its timeout, showing the view or reading the
 * log moves them into the document through flush(). The strip takes its font, width and line
 * positions from the view, so font changes, scrolling and a growing line count are passed on to
 * it.
 */
#include "app/app_log.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>

namespace skalorin::app {

// Holds nothing but the log it belongs to and leaves the painting to it, since the block positions
// come from protected members of QPlainTextEdit.
class AppLogView::Gutter : public QWidget {
public:
  explicit Gutter(AppLogView *log) : QWidget(log), log_(log) {}
  QSize sizeHint() const override { return {log_->gutterWidth(), 0}; }

protected:
  void paintEvent(QPaintEvent *event) override { log_->paintGutter(event); }

private:
  AppLogView *log_;
};

AppLogView::AppLogView(const QString &name, QWidget *parent)
    : QPlainTextEdit(parent), gutter_(new Gutter(this)), flushTimer_(new QTimer(this)) {
  flushTimer_->setSingleShot(true);
  flushTimer_->setInterval(0);
  connect(flushTimer_, &QTimer::timeout, this, [this] {
    // Single lines alone are added even to a hidden view. When a run holds them back, the timer is
    // not started again here: showEvent() or a reader calls flush() later.
    if (pendingRuns_.empty() || isVisible())
      flush();
  });
  setObjectName(name);
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLogFont(defaultFont());
  connect(this, &QPlainTextEdit::blockCountChanged, this, &AppLogView::updateGutterWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &AppLogView::updateGutter);
  updateGutterWidth();
  // A log at its end after lines were added stays there while the view settles; scrolling away ends it.
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
    if (followEnd_)
      verticalScrollBar()->setValue(maximum);
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (value != verticalScrollBar()->maximum())
      followEnd_ = false;
  });
}

QFont AppLogView::defaultFont() {
  QFont font = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                   ? QFont(QStringLiteral("Courier New"))
                   : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFixedPitch(true);
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(DefaultFontPixels);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void AppLogView::appendLine(const QString &line) {
  pending_ << line;
  // A running timer is left alone, so lines that keep coming do not put the flush off.
  if (!flushTimer_->isActive())
    flushTimer_->start();
}

void AppLogView::appendLines(const std::shared_ptr<const LogLines> &lines) {
  // An empty run must not get into the list: flush() would open a new block for it and leave a
  // blank line in the log.
  if (!lines || lines->size() == 0)
    return;
  // The number of single lines waiting now marks the run's place among them.
  pendingRuns_.emplace_back(pending_.size(), lines);
  if (!flushTimer_->isActive())
    flushTimer_->start();
}

void AppLogView::showEvent(QShowEvent *event) {
  QPlainTextEdit::showEvent(event);
  flush();
}

void AppLogView::flush() {
  flushTimer_->stop();
  if (pending_.isEmpty() && pendingRuns_.empty())
    return;
  // Taken out first: the view's signals during the insertion may read the log again.
  const QStringList lines = std::exchange(pending_, {});
  const auto runs = std::exchange(pendingRuns_, {});
  QString text;
  qsizetype next = 0;
  auto add = [&text, first = true](const QString &line) mutable {
    if (!std::exchange(first, false))
      text += QLatin1Char('\n');
    text += line;
  };
  // Restores the order of arrival: with a, b and c pending and a run at index 2, this adds a, b
  // and the run, and the loop after it adds c.
  for (const auto &[before, run] : runs) {
    for (; next < before; ++next)
      add(lines[next]);
    for (qint64 i = 0; i < run->size(); ++i)
      add(run->line(i));
  }
  for (; next < lines.size(); ++next)
    add(lines[next]);
  QScrollBar *bar = verticalScrollBar();
  // Read before the insertion, which moves the maximum. A reader who has scrolled up is not pulled
  // to the end.
  const bool atEnd = bar->value() == bar->maximum();
  // The base class's accessor, since the one defined here calls flush().
  QTextDocument *doc = QPlainTextEdit::document();
  QTextCursor cursor(doc);
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  // The last line has no line break after it, so the new text needs a block of its own. In an
  // empty document this would leave a blank first line.
  if (!doc->isEmpty())
    cursor.insertBlock();
  cursor.insertText(text);
  cursor.endEditBlock();
  if (atEnd) {
    bar->setValue(bar->maximum());
    // The view lays out what it shows only when it paints it: a line wider than the view that
    // brings the horizontal bar takes a line of height, and the end must stay in view.
    followEnd_ = true;
  }
}

void AppLogView::clear() {
  flushTimer_->stop();
  pending_.clear();
  pendingRuns_.clear();
  QPlainTextEdit::clear();
}

QString AppLogView::text() {
  flush();
  return QPlainTextEdit::toPlainText();
}

QStringList AppLogView::lines() {
  // document() brings in the waiting lines before the text is read. Without this test, split()
  // would turn an empty log into a list of one empty string.
  if (document()->isEmpty())
    return {};
  return QPlainTextEdit::toPlainText().split(QLatin1Char('\n'));
}

int AppLogView::lineCount() {
  // An empty document still has one block, which counts as no line here, while blockCount() gives
  // 1 for it.
  return document()->isEmpty() ? 0 : QPlainTextEdit::blockCount();
}

QTextDocument *AppLogView::document() const {
  // Reading never changes what the log holds, only when the collected lines reach the view.
  const_cast<AppLogView *>(this)->flush();
  return QPlainTextEdit::document();
}

int AppLogView::blockCount() const {
  return document()->blockCount();
}

void AppLogView::setFontPixels(int pixels) {
  QFont f = font();
  // Clamped before the call because setPixelSize() ignores sizes of 0 or less: a request for -2
  // gives 6.
  f.setPixelSize(std::clamp(pixels, MinFontPixels, MaxFontPixels));
  setLogFont(f);
}

int AppLogView::fontPixels() const {
  return font().pixelSize();
}

void AppLogView::setLogFont(const QFont &font) {
  QFont f = font;
  // A font whose size was set in points reports a pixel size of -1 and gets the default.
  if (f.pixelSize() <= 0)
    f.setPixelSize(DefaultFontPixels);
  f.setPixelSize(std::clamp(f.pixelSize(), MinFontPixels, MaxFontPixels));
  f.setFixedPitch(true);
  setFont(f);
  // The numbers are drawn in the gutter's font but their width is measured in the view's, so the
  // two must match.
  gutter_->setFont(f);
  updateGutterWidth();
}

// Leaves room for at least three digits and is never below 57 pixels. With digits 8 pixels wide,
// 1200 lines need 10 + 8 * 4 = 42 and get 57; with digits 16 pixels wide they get 74.
int AppLogView::gutterWidth() const {
  const int digits =
      std::max(3, static_cast<int>(QString::number(std::max(1, QPlainTextEdit::blockCount())).size()));
  return std::max(57, 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits);
}

void AppLogView::updateGutterWidth() {
  // Only a new digit or a new font changes the width; appending a line must stay cheap.
  const int width = gutterWidth();
  if (width != viewportMargins().left())
    setViewportMargins(width, 0, 0, 0);
}

void AppLogView::updateGutter(const QRect &rect, int dy) {
  // A dy other than 0 is the distance the text was scrolled, and the strip moves by as much; with
  // 0, only the height of the changed area is painted again.
  if (dy)
    gutter_->scroll(0, dy);
  else
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  if (rect.contains(viewport()->rect()))
    updateGutterWidth();
}

void AppLogView::resizeEvent(QResizeEvent *event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect cr = contentsRect();
  gutter_->setGeometry(QRect(cr.left(), cr.top(), gutterWidth(), cr.height()));
}

void AppLogView::paintGutter(QPaintEvent *event) {
  QPainter painter(gutter_);
  const QPalette pal = palette();
  painter.fillRect(event->rect(), pal.color(QPalette::Window));
  painter.setPen(pal.color(QPalette::Mid));
  painter.drawLine(gutter_->width() - 1, event->rect().top(), gutter_->width() - 1, event->rect().bottom());
  painter.setPen(pal.color(QPalette::PlaceholderText));
  QTextBlock block = firstVisibleBlock();
  int number = block.blockNumber();
  // Block geometry is in document coordinates; contentOffset() turns it into viewport coordinates.
  // Only the first block needs this, as each later top is the bottom before it.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  while (block.isValid() && top <= event->rect().bottom()) {
    // Blocks above the area to paint are not drawn but still counted, so the numbers below them
    // stay right. Block numbers start at 0, hence the added 1.
    if (block.isVisible() && bottom >= event->rect().top())
      painter.drawText(0, top, gutter_->width() - 6, fontMetrics().height(), Qt::AlignRight,
                       QString::number(number + 1));
    block = block.next();
    top = bottom;
    bottom = top + qRound(blockBoundingRect(block).height());
    ++number;
  }
}

void AppLogView::wheelEvent(QWheelEvent *event) {
  if (event->modifiers() & Qt::ControlModifier) {
    // One notch of a common wheel is 120: an angle of 240 gives 2 steps, so the font grows by 2
    // pixels and the bar's value drops by 6. Turns below 120 give 0 steps and change nothing.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
      setFontPixels(fontPixels() + steps);
    // The wheel still scrolls the view: scroll by hand, since the base class would zoom with Ctrl.
    verticalScrollBar()->setValue(verticalScrollBar()->value() - steps * 3);
    event->accept();
    return;
  }
  QPlainTextEdit::wheelEvent(event);
}

} // namespace skalorin::app
