/*
 * Cuts a file into numbered blocks and prints a block as text lines of offset, hex bytes and
 * characters. HexBlockSize gives the size that HexBlockCount and ReadHexBlock take, and the bytes
 * read go to HexBlockLines with the block's file offset, (block - 1) * blockSize. The same block
 * size must be used throughout, or numbers and offsets no longer match.
 */
#include "mavlink/hex_dump.h"

#include "mavlink/file_bytes.h"

namespace skalorin::mavlink {

namespace {
constexpr int BytesPerLine = 16;

QString hex2(unsigned char byte) {
  return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

int HexBlockSize(int sizeChoice) {
  // Choices outside 0 to 2 are clamped, so the result is 2048, 4096 or 8192.
  return 2048 << qBound(0, sizeChoice, 2);
}

qint64 HexBlockCount(qint64 fileSize, int blockSize) {
  return blockSize > 0 ? qMax<qint64>(fileSize, 0) / blockSize + 1 : 1;
}

// The rule of 76 dashes is as wide as a full line: 8 + 2 + 16 * 3 + 2 + 16.
QStringList HexBlockTitle(qint64 block) {
  return {QStringLiteral("Block No: %1").arg(block),
          QStringLiteral("Relative  Bytes                                             ASCII"),
          QStringLiteral("address   0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F"),
          QString(76, QLatin1Char('-'))};
}

QChar HexChar(unsigned char byte) {
  if (byte >= 32 && byte <= 126)
    return QLatin1Char(char(byte));
  if (byte == 128)
    return QChar(0x20AC);
  switch (byte) {
  case 166:
  case 167:
  case 169:
  case 177:
  case 178:
  case 179:
  case 181:
  case 188:
  case 189:
  case 190:
  case 196:
  case 214:
  case 215:
  case 220:
  case 223:
  case 228:
  case 246:
  case 247:
  case 252:
    return QChar(byte); // Latin-1 and Unicode agree on these
  default:
    return QLatin1Char('.');
  }
}

QStringList HexBlockLines(QByteArrayView bytes, qint64 offset) {
  QStringList lines;
  qsizetype done = 0;
  // The test comes last so that empty input still gives its one line; there inLine is 0 and the
  // loop ends.
  do {
    QString line =
        QStringLiteral("%1").arg(offset + done, 8, 16, QLatin1Char('0')).toUpper() + QStringLiteral("  ");
    const qsizetype inLine = qMin<qsizetype>(BytesPerLine, bytes.size() - done);
    // Missing bytes become three spaces to keep the character column aligned: 20 bytes give a
    // second line with 4 bytes and 12 gaps.
    for (int i = 0; i < BytesPerLine; ++i)
      line += i < inLine ? hex2(static_cast<unsigned char>(bytes[done + i])) + QLatin1Char(' ')
                         : QStringLiteral("   ");
    line += QStringLiteral("  ");
    for (int i = 0; i < inLine; ++i)
      line += HexChar(static_cast<unsigned char>(bytes[done + i]));
    lines << line;
    done += inLine;
  } while (done < bytes.size());
  return lines;
}

std::optional<QByteArray> ReadHexBlock(const QString &fileName, qint64 block, int blockSize) {
  if (block < 1 || blockSize <= 0)
    return std::nullopt;
  return ReadFilePart(fileName, (block - 1) * blockSize, blockSize);
}

} // namespace skalorin::mavlink
