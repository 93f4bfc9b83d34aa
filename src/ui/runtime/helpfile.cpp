/*
 * Reads help text under a size and a nesting limit and cuts HTML into topic pages. readHelpFile()
 * checks the size before decoding and runs tagDepth() on the decoded text, so html is filled only
 * when the status is Ok. splitTopics() makes the pages that topicHolding() then searches by
 * anchor.
 */
#include "ui/runtime/helpfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    // Only the '<' is passed over here, not the text up to `close`: in "a < b <i>" the '>' found
    // belongs to the <i>, which the next round must still see.
    if (nameEnd == nameStart || !html[nameStart].isLetter()) continue;
    const QStringView name = html.sliced(nameStart, nameEnd - nameStart);
    if (closing) {
      const auto opened = std::find_if(open.rbegin(), open.rend(), [name](QStringView element) {
        return element.compare(name, Qt::CaseInsensitive) == 0;
      });
      // base() lies one past the element found, hence the step back. With ul, li, b open, a
      // closing li erases li and b and leaves ul.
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
  // One byte past the limit is enough to tell that the file is too large; a file of exactly
  // kMaxHelpBytes passes.
  const QByteArray bytes = file.read(kMaxHelpBytes + 1);
  if (bytes.size() > kMaxHelpBytes) {
    help.status = HelpFile::Status::TooLarge;
    return help;
  }
  help.html = QString::fromUtf8(bytes);
  // The limit is one higher than the depth allowed because tagDepth() caps its result: capped at
  // 256, a depth of 257 would look like 256 and pass.
  help.status =
      tagDepth(help.html, kMaxHelpDepth + 1) > kMaxHelpDepth ? HelpFile::Status::TooDeep : HelpFile::Status::Ok;
  if (help.status != HelpFile::Status::Ok) help.html.clear();
  return help;
}

std::vector<HelpTopic> splitTopics(const QString& html) {
  // The \2 makes the closing tag match the heading's own level, and the dot option lets a heading
  // run over several lines.
  static const QRegularExpression kStart(QStringLiteral(R"re(<a name="([^"]+)"></a>\s*<h([1-3])>(.*?)</h\2>)re"),
                                         QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kTags(QStringLiteral("<[^>]*>"));
  const qsizetype bodyEnd = html.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
  const qsizetype end = bodyEnd < 0 ? html.size() : bodyEnd;
  std::vector<QRegularExpressionMatch> starts;
  for (auto it = kStart.globalMatch(html); it.hasNext();) starts.push_back(it.next());
  if (starts.empty()) return {{QString(), QString(), html}};
  // All that comes before the first topic goes into every page, as does the tail from </body> on.
  const QString head = html.left(starts.front().capturedStart());
  const QString tail = html.mid(end);
  std::vector<HelpTopic> topics;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const qsizetype from = starts[i].capturedStart();
    const qsizetype to = i + 1 < starts.size() ? starts[i + 1].capturedStart() : end;
    QString title = starts[i].captured(3);
    title.remove(kTags);
    topics.push_back({starts[i].captured(1), title.simplified(), head + html.mid(from, to - from) + tail});
  }
  return topics;
}

int topicHolding(const std::vector<HelpTopic>& topics, const QString& anchor) {
  const QString mark = QStringLiteral("name=\"%1\"").arg(anchor);
  for (std::size_t i = 0; i < topics.size(); ++i) {
    // The second test finds anchors inside a topic's text. One in the shared head is in every
    // page, so it gives topic 0.
    if (topics[i].anchor == anchor || topics[i].html.contains(mark)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace korvex
