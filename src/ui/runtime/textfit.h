#pragma once

#include <QString>
#include <string>

namespace korvex {

// The most text a score-file record holds, in bytes.
constexpr int kMaxTextBytes = 96;

// The longest start of `text` whose UTF-8 form has at most `maxBytes` bytes,
// cut between characters as a reader sees them (grapheme clusters), never
// inside a letter with its accents or an emoji sequence.
QString fitUtf8(const QString& text, int maxBytes);

// A typed name as the list stores it: without control characters, and
// without the bidirectional embeddings, overrides and isolates that would
// reorder the text around the name, fitted to a record.
QString fitName(const QString& typed);

// Stored name bytes as text: UTF-8 where they are valid UTF-8, otherwise
// Windows-1252, the encoding of lists written on the game's earlier platform.
QString decodeStoredText(const std::string& bytes);

}  // namespace korvex
