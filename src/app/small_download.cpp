/*
 * Runs one GET to its end inside a nested event loop, so the caller gets a plain return value
 * while timers and network events go on. The deadline and the size check both end the request with
 * abort(), which sends finished and so quits the loop. Two flags tell afterwards which of them it
 * was, because the reply reports the same error for both.
 */
#include "app/small_download.h"

#include "model/version_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace skalorin::app {

SmallDownload FetchSmallDocument(const QUrl &url, int timeoutMs, qint64 maxBytes) {
  SmallDownload result;
  QNetworkAccessManager network;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(timeoutMs);
  QNetworkReply *reply = network.get(request);

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  bool tooLarge = false;
  QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
    result.timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    // Asks for at most one byte past the limit: with maxBytes 100 and 60 bytes held, up to 41 are
    // read, and a size of 101 proves the body too large without taking in the rest.
    result.body += reply->read(maxBytes + 1 - result.body.size());
    if (result.body.size() > maxBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(timeoutMs);
  // A finished signal sent before exec() would find no running loop to quit, and the wait would
  // then have no end signal.
  if (!reply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A transfer time-out of the request itself ends as "operation canceled".
  if (!result.timedOut && !tooLarge && reply->error() == QNetworkReply::OperationCanceledError)
    result.timedOut = true;
  if (result.timedOut) {
    result.error = QStringLiteral("Connection timed out: ") + url.toString();
  } else if (tooLarge) {
    result.error = QStringLiteral("Answer larger than %1 bytes: ").arg(maxBytes) + url.toString();
  } else if (reply->error() != QNetworkReply::NoError) {
    result.error = model::PrintableServerText(reply->errorString()); // it holds the server's reason phrase
  } else if (status != 200) {
    result.error = QStringLiteral("HTTP %1: ").arg(status) + url.toString();
  } else {
    result.body += reply->read(maxBytes + 1 - result.body.size());
    if (result.body.size() > maxBytes)
      result.error = QStringLiteral("Answer larger than %1 bytes: ").arg(maxBytes) + url.toString();
    else
      result.ok = true;
  }
  if (!result.ok)
    result.body.clear();
  delete reply;
  return result;
}

} // namespace skalorin::app
