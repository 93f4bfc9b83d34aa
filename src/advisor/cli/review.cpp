/*
 * Writes the analysis of one game as a JSON object on a single line, using the number and option
 * texts of the position answers so that both outputs read alike. The caller adds the newline.
 */
#include "advisor/cli/review.h"

#include "advisor/cli/lines.h"

namespace korvex::advisor::cli {

std::string reviewJson(const std::string& id, const GameAnalysis& a) {
  // Record ids are letters, digits and . _ : - only: nothing to escape.
  std::string json = "{\"id\": \"" + id + "\", \"expected\": " + decimal(a.expected) +
                     ", \"total\": " + std::to_string(a.total) + ", \"lost\": " + decimal(a.lost) +
                     ", \"luck\": " + decimal(a.luck) + ", \"choices\": [";
  for (std::size_t n = 0; n < a.choices.size(); ++n) {
    const Choice& c = a.choices[n];
    const std::string_view grade = gradeName(c.grade);
    // The first operand is made a std::string so that the additions join text. optionFields gives
    // no braces, so they are added here; an empty grade name becomes a bare null, not a quoted
    // word.
    json += std::string(n ? ", " : "") + "{\"turn\": " + std::to_string(c.turn) +
            ", \"roll\": " + std::to_string(c.roll) + ", \"chosen\": {" + optionFields(c.chosen) + "}, \"best\": {" +
            optionFields(c.best) + "}, \"cost\": " + decimal(c.cost) +
            ", \"grade\": " + (grade.empty() ? std::string("null") : "\"" + std::string(grade) + "\"") + "}";
  }
  json += "], \"rolls\": [";
  // Only turn, roll and luck are written; the dice stay out.
  for (std::size_t n = 0; n < a.rolls.size(); ++n) {
    const Roll& r = a.rolls[n];
    json += std::string(n ? ", " : "") + "{\"turn\": " + std::to_string(r.turn) +
            ", \"roll\": " + std::to_string(r.roll) + ", \"luck\": " + decimal(r.luck) + "}";
  }
  return json + "]}";
}

}  // namespace korvex::advisor::cli
