#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace skalorin {

// Where core functions send their messages. The window writes status panels and the application
// log; tests record what was said.
class Reporter {
public:
  virtual ~Reporter() = default;
  // Status bar panel (0..5; panel 5 holds the current message).
  virtual void status(int panel, const QString &text) = 0;
  // One line appended to the application log.
  virtual void log(const QString &line) = 0;
  // A caught error: status panel 5 gets the text, the log gets "'tag: text".
  virtual void logError(int tag, const QString &text);

  static QString errorLine(int tag, const QString &text);
};

// Says nothing: for callers that want only a result.
class NullReporter : public Reporter {
public:
  void status(int, const QString &) override {}
  void log(const QString &) override {}
};

// Keeps everything it is told, for tests and for callers that collect messages.
class RecordingReporter : public Reporter {
public:
  void status(int panel, const QString &text) override;
  void log(const QString &line) override;

  QString panel(int index) const;
  std::vector<std::pair<int, QString>> statusCalls;
  QStringList lines;
};

} // namespace skalorin
