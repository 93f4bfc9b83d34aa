// A text as a JSON string: what must be escaped is, in the form JSON asks
// for, and every other byte stays as it is.
#include "history/jsonstring.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <string>

namespace korvex::history {
namespace {

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", R"("")"},
      {"Ada", R"("Ada")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\games", R"("C:\\games")"},
      {std::string("a\0b", 3), R"("a\u0000b")"},
      {"\t\n\r", R"("\u0009\u000a\u000d")"},
      {"\x1b[31m", R"("\u001b[31m")"},
      {"\x1f\x20\x7f", "\"\\u001f \x7f\""},
      {"Zoë 🎲", "\"Zoë 🎲\""},
  };
  for (const auto& c : cases) EXPECT_EQ(jsonString(c.text), c.json) << c.json;
}

// Every character from 0 to 127, and a few beyond, read back by a JSON parser
// as they were written.
TEST(JsonString, ReadsBackAsTheSameText) {
  std::string text;
  for (int c = 0; c < 128; ++c) text += static_cast<char>(c);
  text += "é中🎲";
  const std::string line = "[" + jsonString(text) + "]";
  QJsonParseError error{};
  const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(read.array().at(0).toString().toStdString(), text);
}

}  // namespace
}  // namespace korvex::history
