#include "ui/runtime/helpfile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <vector>

namespace korvex {

namespace {

bool isEmptyElement(QStringView name) {
  static const QStringView kEmpty[] = {u"br",   u"img", u"hr",    u"meta",  u"input",  u"link",  u"area",
                                       u"base", u"col", u"embed", u"param", u"source", u"track", u"wbr"};
  for (const QStringView e : kEmpty) {
    if (name.compare(e, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace

// The names of the elements still open are kept, innermost last. A closing
// tag closes its element and any left open inside it; one that closes no
// open element is ignored, as the viewer's parser ignores it.
int tagDepth(QStringView html, int limit) {
  std::vector<QStringView> open;
  int deepest = 0;
  for (qsizetype at = html.indexOf(u'<'); at >= 0 && deepest < limit; at = html.indexOf(u'<', at + 1)) {
    const qsizetype close = html.indexOf(u'>', at);
    if (close < 0) break;
    const bool closing = at + 1 < close && html[at + 1] == u'/';
    const qsizetype nameStart = at + (closing ? 2 : 1);
    qsizetype nameEnd = nameStart;
    while (nameEnd < close && html[nameEnd].isLetterOrNumber()) ++nameEnd;
    if (nameEnd == nameStart || !html[nameStart].isLetter()) continue;
    const QStringView name = html.sliced(nameStart, nameEnd - nameStart);
    if (closing) {
      const auto opened = std::find_if(open.rbegin(), open.rend(), [name](QStringView element) {
        return element.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (opened != open.rend()) open.erase(std::prev(opened.base()), open.end());
    } else if (html[close - 1] != u'/' && !isEmptyElement(name)) {
      open.push_back(name);
      deepest = std::max(deepest, static_cast<int>(open.size()));
    }
    at = close;
  }
  return std::min(deepest, limit);
}

HelpFile readHelpFile(const QString& path) {
  HelpFile help;
  QFile file(path);
  if (path.isEmpty() || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return help;
  const QByteArray bytes = file.read(kMaxHelpBytes + 1);
  if (bytes.size() > kMaxHelpBytes) {
    help.status = HelpFile::Status::TooLarge;
    return help;
  }
  help.html = QString::fromUtf8(bytes);
  help.status =
      tagDepth(help.html, kMaxHelpDepth + 1) > kMaxHelpDepth ? HelpFile::Status::TooDeep : HelpFile::Status::Ok;
  if (help.status != HelpFile::Status::Ok) help.html.clear();
  return help;
}

}  // namespace korvex
