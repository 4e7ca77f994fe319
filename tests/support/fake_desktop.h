#pragma once

#include "app/desktop.h"

#include <QDateTime>
#include <QDropEvent>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

// A desktop that answers as the test scripts it and records what the window asked of it. Each
// answer is a function the test may replace; the defaults cancel every dialog, say no to every
// question and open nothing.
class FakeDesktop : public skalorin::app::Desktop {
public:
  std::function<QString(const QString &title, const QString &start)> folderAnswer = [](auto &, auto &) {
    return QString();
  };
  std::function<QString(const QString &title, const QString &start, const QString &filter)> openAnswer =
      [](auto &, auto &, auto &) { return QString(); };
  std::function<QString(const QString &title, const QString &proposed, const QString &filter)> saveAnswer =
      [](auto &, auto &, auto &) { return QString(); };
  std::function<bool(const QString &title, const QString &text)> confirmAnswer = [](auto &, auto &) {
    return false;
  };
  std::function<bool(const QUrl &)> urlAnswer = [](const QUrl &) { return false; };
  std::function<QObject *(const QDropEvent &)> dragAnswer = [](const QDropEvent &) { return nullptr; };

  QStringList informed;   // the texts of the information boxes shown
  std::vector<QUrl> urls; // the addresses asked to be opened, in order
  QString manual;         // the manual's folder; empty: none
  QString server = QStringLiteral("https://skalorin.example.org"); // the web site
  int versionTimeout = 10000;                                      // ms
  skalorin::model::FixedClock fixedClock{QDateTime(QDate(2024, 5, 17), QTime(14, 30, 5))};
  skalorin::model::SequenceRandom sequence{{0}};

  QString chooseFolder(QWidget *, const QString &title, const QString &start) override {
    return folderAnswer(title, start);
  }
  QString chooseFileToOpen(QWidget *, const QString &title, const QString &start,
                           const QString &filter) override {
    return openAnswer(title, start, filter);
  }
  QString chooseFileToSave(QWidget *, const QString &title, const QString &proposed,
                           const QString &filter) override {
    return saveAnswer(title, proposed, filter);
  }
  bool confirm(QWidget *, const QString &title, const QString &text) override {
    return confirmAnswer(title, text);
  }
  void inform(QWidget *, const QString &text) override { informed << text; }
  bool openUrl(const QUrl &url) override {
    urls.push_back(url);
    return urlAnswer(url);
  }
  QObject *dragSource(const QDropEvent &drop) override { return dragAnswer(drop); }
  skalorin::model::Clock &clock() override { return fixedClock; }
  skalorin::model::RandomSource &random() override { return sequence; }
  QString manualFolder() override { return manual; }
  QString webServer() override { return server; }
  int versionTimeoutMs() override { return versionTimeout; }
};
