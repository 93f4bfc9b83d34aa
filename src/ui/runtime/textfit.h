#pragma once

#include <QString>
#include <string>

namespace korvex {

// The most text a score-file record holds, in bytes.
constexpr int kMaxTextBytes = 96;

// The longest start of `text` whose UTF-8 form has at most `maxBytes` bytes,
// cut between characters, never inside one.
QString fitUtf8(const QString& text, int maxBytes);

// Stored name bytes as text: UTF-8 where they are valid UTF-8, otherwise
// Windows-1252, the encoding of lists written on the game's earlier platform.
QString decodeStoredText(const std::string& bytes);

}  // namespace korvex
