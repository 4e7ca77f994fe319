#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>

namespace skalorin::app {

// Colours the application log: the key words CAUTION and SEVERITY and text in apostrophes red,
// numbers blue, comments in braces or between "(*" and "*)" navy bold.
class LogHighlighter : public QSyntaxHighlighter {
public:
  explicit LogHighlighter(QTextDocument *document);

protected:
  void highlightBlock(const QString &text) override;

private:
  QTextCharFormat keyword_, string_, number_, comment_;
  QRegularExpression keywords_, strings_, numbers_, comments_;
};

} // namespace skalorin::app
