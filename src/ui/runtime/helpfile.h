#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace korvex {

// The help file as the viewer may show it. A file too large, or nested too
// deeply, would keep the viewer's layout busy for minutes, so it is refused
// before any of it is laid out.
struct HelpFile {
  enum class Status { Ok, Missing, TooLarge, TooDeep };
  Status status = Status::Missing;
  QString html;
};

constexpr qint64 kMaxHelpBytes = qint64{2} << 20;
constexpr int kMaxHelpDepth = 256;

// Reads the HTML help file at `path`; anything but a readable regular file
// is Missing.
HelpFile readHelpFile(const QString& path);

// How deeply the elements of `html` nest, counting no further than `limit`:
// a scan of its tags, where empty elements and self-closed tags do not nest.
int tagDepth(QStringView html, int limit);

// One topic of the help file: the page a screen reader reads as a whole.
struct HelpTopic {
  QString anchor;  // the anchor it begins at
  QString title;   // its heading
  QString html;    // a page of its own: the file's head, the topic and the end
};

// The topics of a help file: each anchor followed at once by a heading begins
// one, which runs to the next. A file without such an anchor is one topic.
std::vector<HelpTopic> splitTopics(const QString& html);

// The topic that holds the anchor `anchor`, or -1.
int topicHolding(const std::vector<HelpTopic>& topics, const QString& anchor);

}  // namespace korvex
