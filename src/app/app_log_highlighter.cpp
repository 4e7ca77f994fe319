/*
 * Colours the log one text block at a time by running four patterns over it in a fixed order.
 */
#include "app/app_log_highlighter.h"

namespace skalorin::app {

// The closing mark is optional in strings and comments, so an open one is coloured to the end of
// its line. It does not reach the next line, as no block state is kept.
LogHighlighter::LogHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document), keywords_(QStringLiteral("\\b(CAUTION|SEVERITY)\\b")),
      strings_(QStringLiteral("'[^']*'?")), numbers_(QStringLiteral("\\b[0-9]+(\\.[0-9]+)?\\b")),
      comments_(QStringLiteral("\\{[^}]*\\}?|\\(\\*.*?(\\*\\)|$)")) {
  setObjectName(QStringLiteral("AppLogHighlighter"));
  keyword_.setForeground(Qt::red);
  string_.setForeground(Qt::red);
  number_.setForeground(Qt::blue);
  comment_.setForeground(QColor(0x00, 0x00, 0x80));
  comment_.setFontWeight(QFont::Bold);
}

void LogHighlighter::highlightBlock(const QString &text) {
  // Later rules win where they overlap: numbers, then key words, then strings, then comments.
  const auto apply = [&](const QRegularExpression &re, const QTextCharFormat &format) {
    for (auto it = re.globalMatch(text); it.hasNext();) {
      const auto m = it.next();
      // Replaces the format set before: the digits in '12' turn blue first and end up red.
      setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()), format);
    }
  };
  apply(numbers_, number_);
  apply(keywords_, keyword_);
  apply(strings_, string_);
  apply(comments_, comment_);
}

} // namespace skalorin::app
