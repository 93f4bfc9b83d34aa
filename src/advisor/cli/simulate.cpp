/*
 * Writes the figures of a simulation as one line of JSON, without a newline.
 */
#include "advisor/cli/simulate.h"

#include "advisor/cli/lines.h"

namespace korvex::advisor::cli {

std::string simulationJson(const LevelInfo& level, const SimulationSummary& summary) {
  std::string json = "{\"level\": \"" + std::string(level.id) + "\", \"games\": " + std::to_string(summary.games) +
                     ", \"mean\": " + decimal(summary.mean) + ", \"sd\": " + decimal(summary.sd) + ", \"histogram\": [";
  for (std::size_t bin = 0; bin < summary.histogram.size(); ++bin) {
    // Bins stand in order and empty ones are written too: 0, 2, 5 means two totals from 10 to 19.
    json += (bin == 0 ? "" : ", ") + std::to_string(summary.histogram[bin]);
  }
  return json + "]}";
}

}  // namespace korvex::advisor::cli
