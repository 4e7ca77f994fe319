#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace skalorin::app {

// The answer to a GET of a small document.
struct SmallDownload {
  bool ok = false;       // the server answered 200 and the whole body arrived within the limits
  bool timedOut = false; // no complete answer within the time allowed
  QByteArray body;       // the body (ok only)
  QString error;         // the failure's message (not ok); contains "time" for a time-out
};

// Fetches url and waits for the answer (the window takes no input meanwhile: user input events are
// held back, everything else runs). At most timeoutMs in all; a body over maxBytes is refused. Redirects
// are followed only when they do not leave https.
SmallDownload FetchSmallDocument(const QUrl &url, int timeoutMs, qint64 maxBytes);

} // namespace skalorin::app
