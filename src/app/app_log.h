#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QSyntaxHighlighter;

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

  void appendLine(const QString &line);
  QStringList lines() const;
  int lineCount() const;
  // Font pixel size, held inside the bounds above.
  void setFontPixels(int pixels);
  int fontPixels() const;
  void setLogFont(const QFont &font);

  int gutterWidth() const;

protected:
  void resizeEvent(QResizeEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  class Gutter;
  void updateGutterWidth();
  void updateGutter(const QRect &rect, int dy);
  void paintGutter(QPaintEvent *event);

  Gutter *gutter_;
};

} // namespace skalorin::app
