#pragma once

#include <QByteArray>
#include <QString>

#include <span>

namespace skalorin::model {

// Every file the program writes goes through here: the bytes land whole or not at all (QSaveFile), so
// a failed write leaves an earlier file of that name untouched. error gets the reason of a failure.
bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// As WriteFileAtomic, but refuses when a file or folder of that name exists already: for outputs that
// must never replace something the user did not ask to replace.
bool WriteNewFileAtomic(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The same for a file made of several pieces of memory, written one after the other (no joined copy).
bool WriteNewFileAtomic(const QString &path, std::span<const QByteArrayView> parts, QString *error = nullptr);

} // namespace skalorin::model
