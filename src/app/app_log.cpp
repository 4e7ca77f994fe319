#include "app/app_log.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

namespace skalorin::app {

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
    : QPlainTextEdit(parent), gutter_(new Gutter(this)) {
  setObjectName(name);
  setReadOnly(true);
  setUndoRedoEnabled(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLogFont(defaultFont());
  connect(this, &QPlainTextEdit::blockCountChanged, this, &AppLogView::updateGutterWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &AppLogView::updateGutter);
  updateGutterWidth();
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
  appendPlainText(line);
}

QStringList AppLogView::lines() const {
  if (document()->isEmpty())
    return {};
  return toPlainText().split(QLatin1Char('\n'));
}

int AppLogView::lineCount() const {
  return document()->isEmpty() ? 0 : blockCount();
}

void AppLogView::setFontPixels(int pixels) {
  QFont f = font();
  f.setPixelSize(std::clamp(pixels, MinFontPixels, MaxFontPixels));
  setLogFont(f);
}

int AppLogView::fontPixels() const {
  return font().pixelSize();
}

void AppLogView::setLogFont(const QFont &font) {
  QFont f = font;
  if (f.pixelSize() <= 0)
    f.setPixelSize(DefaultFontPixels);
  f.setPixelSize(std::clamp(f.pixelSize(), MinFontPixels, MaxFontPixels));
  f.setFixedPitch(true);
  setFont(f);
  gutter_->setFont(f);
  updateGutterWidth();
}

int AppLogView::gutterWidth() const {
  const int digits = std::max(3, static_cast<int>(QString::number(std::max(1, blockCount())).size()));
  return std::max(57, 10 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits);
}

void AppLogView::updateGutterWidth() {
  setViewportMargins(gutterWidth(), 0, 0, 0);
}

void AppLogView::updateGutter(const QRect &rect, int dy) {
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
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  int bottom = top + qRound(blockBoundingRect(block).height());
  while (block.isValid() && top <= event->rect().bottom()) {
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
