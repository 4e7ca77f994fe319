#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace skalorin::mavlink {

// Hex dump of a file in blocks of 2, 4 or 8 KiB, for the application log.

// Block size of the size choice (0 "2k", 1 "4k", 2 "8k").
int HexBlockSize(int sizeChoice);
// Blocks offered for a file: one more than the whole blocks, so a file of exactly two blocks offers a
// third, empty one.
qint64 HexBlockCount(qint64 fileSize, int blockSize);

// The four lines above a block: its number, the two column titles and a rule.
QStringList HexBlockTitle(qint64 block);
// The lines of a block's bytes, 16 to a line: the file offset (8 hex digits), the bytes in hex, and
// the printable ones as characters. An empty block gives one line with only its offset.
QStringList HexBlockLines(QByteArrayView bytes, qint64 offset);
// The character a byte shows as: ASCII 32 to 126, the euro sign for 128, a few Latin-1 letters and
// signs; every other byte shows ".".
QChar HexChar(unsigned char byte);

// Reads block b (counted from 1) of the file; empty when the file cannot be read.
std::optional<QByteArray> ReadHexBlock(const QString &fileName, qint64 block, int blockSize);

} // namespace skalorin::mavlink
