/*
 * Fits names into a byte limit and turns stored bytes back into text. fitName() filters before it
 * cuts through fitUtf8(), so characters that are dropped take up no room.
 */
#include "ui/runtime/textfit.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace korvex {

QString fitUtf8(const QString& text, int maxBytes) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  qsizetype bytes = 0;
  // `end` is the last boundary that still fits. With 2 bytes left, an e followed by a combining
  // accent, 3 bytes in UTF-8, is left out whole.
  for (qsizetype next = graphemes.toNextBoundary(); next != -1; next = graphemes.toNextBoundary()) {
    bytes += QStringView(text).sliced(end, next - end).toUtf8().size();
    if (bytes > maxBytes) break;
    end = next;
  }
  return text.left(end);
}

QString fitName(const QString& typed) {
  QString name;
  for (const QChar c : typed) {
    const char16_t u = c.unicode();
    // Both ranges lie below 0x10000, so looking at single UTF-16 units is enough; surrogate halves
    // pass through unchanged.
    const bool bidiControl = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    if (c.category() != QChar::Other_Control && !bidiControl) name.append(c);
  }
  return fitUtf8(name, kMaxTextBytes);
}

namespace {

// Windows-1252 at 0x80 .. 0x9F; the five unassigned bytes keep their value.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString decodeStoredText(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!utf8.hasError()) return text;
  text.clear();
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Outside 0x80 .. 0x9F a Windows-1252 byte equals its Unicode code; inside, the table is used,
    // so 0x80 becomes 0x20AC.
    text.append(QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t{b}));
  }
  return text;
}

}  // namespace korvex
