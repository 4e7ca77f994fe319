#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace skalorin {

// Lines of the log made when they are read: a long run of lines is kept as what each needs, and
// a line is formatted only when it is asked for.
class LogLines {
public:
  virtual ~LogLines() = default;
  virtual qint64 size() const = 0;
  virtual QString line(qint64 index) const = 0;
};

// Where core functions send their messages. The window writes status panels and the application
// log; tests record what was said.
class Reporter {
public:
  virtual ~Reporter() = default;
  // Status bar panel (0..5; panel 5 holds the current message).
  virtual void status(int panel, const QString &text) = 0;
  // One line appended to the application log.
  virtual void log(const QString &line) = 0;
  // A run of lines appended to the log. Here each line is made and logged in turn; a log that
  // shows them may keep the run and make its lines when they are shown.
  virtual void logLines(const std::shared_ptr<const LogLines> &lines);
  // A caught error: status panel 5 gets the text, the log gets "'tag: text".
  virtual void logError(int tag, const QString &text);

  static QString errorLine(int tag, const QString &text);
};

// Says nothing: for callers that want only a result.
class NullReporter : public Reporter {
public:
  void status(int, const QString &) override {}
  void log(const QString &) override {}
  void logLines(const std::shared_ptr<const LogLines> &) override {}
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
