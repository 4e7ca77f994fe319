/*
 * Answers the window's requests with Qt's standard dialogs and desktop services, mostly by passing
 * the call straight on.
 */
#include "app/desktop.h"

#include "app/strings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace skalorin::app {

QString SystemDesktop::chooseFolder(QWidget *parent, const QString &title, const QString &startFolder) {
  return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

QString SystemDesktop::chooseFileToOpen(QWidget *parent, const QString &title, const QString &startFolder,
                                        const QString &filter) {
  return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}

// Only a name comes back and no file is made.
QString SystemDesktop::chooseFileToSave(QWidget *parent, const QString &title, const QString &proposedName,
                                        const QString &filter) {
  return QFileDialog::getSaveFileName(parent, title, proposedName, filter);
}

bool SystemDesktop::confirm(QWidget *parent, const QString &title, const QString &text) {
  // No is the default button, so pressing Enter at once declines, and any answer but Yes gives
  // false.
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void SystemDesktop::inform(QWidget *parent, const QString &text) {
  // Built by hand rather than with QMessageBox::information(), which gives no way to set the
  // object name; exec() returns once the box is closed.
  QMessageBox box(QMessageBox::Information, APPNAME, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("VersionBox"));
  box.exec();
}

bool SystemDesktop::openUrl(const QUrl &url) {
  // True means that the request was handed over; the program that opens the address may still
  // fail.
  return QDesktopServices::openUrl(url);
}

QObject *SystemDesktop::dragSource(const QDropEvent &drop) {
  return drop.source();
}

QString SystemDesktop::manualFolder() {
  return QCoreApplication::applicationDirPath();
}

QString SystemDesktop::webServer() {
  return WEBSERVER;
}

} // namespace skalorin::app
