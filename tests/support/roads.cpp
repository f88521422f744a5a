/*
 * Prepares a save, taps through the menus into a stage, and reads back the analytics log. The save
 * has to be written before the game that should load it starts.
 */
#include "support/roads.h"

#include <fstream>

#include "game/run/lookup.h"

namespace sb {

nlohmann::json StrongSave(double damage) {
  return {{"FirstPlay", false},         {"Agree", true},
          {"EndFirstPlay", true},       {"Tutorial_Gem", true},
          {"MagicBall_damage", damage}, {"MagicBall_count", 4},
          {"MagicBall_coolTime", 0.3},  {"_PlayerMaxHP_Level", 40},
          {"_GenerationHP", 0.05},      {"MagneticItem_Pay", true}};
}

void WriteSave(const std::filesystem::path& folder, const nlohmann::json& record) {
  // The temporary stream closes at the end of the statement, so the file is complete on return. A
  // missing folder is not created, and nothing is reported.
  std::ofstream(folder / "TempUser_DATA") << record;
}

void ChooseStage(Pilot& pilot, int stage) {
  const bool endless = stage == kEndlessStage;
  const std::string suffix = endless ? "_Infinity" : "";
  // Cards count from zero and scenes from one: stage 3 is tapped as `SelectStage(2)` and awaited
  // as "Stage3".
  const std::string card = endless ? "StageButton::SelectStage_Infinity"
                                   : "StageButton::SelectStage(" + std::to_string(stage - 1) + ")";
  pilot.UntilScene("HomeScene");
  pilot.UntilControl("StageButton::PushReadyButton" + suffix);
  pilot.Tap("StageButton::PushReadyButton" + suffix);
  pilot.UntilControl(card, 2);
  pilot.Tap(card);
  pilot.UntilControl("StageButton::PushStartButton" + suffix, 2);
  pilot.Tap("StageButton::PushStartButton" + suffix);
  CloseTheStartPanels(pilot, "Stage" + std::to_string(stage));
}

void CloseTheStartPanels(Pilot& pilot, std::string_view scene) {
  pilot.UntilScene(scene, 10);
  pilot.UntilControl("StartPanel::CloseStartPanel", 5);
  pilot.Tap("StartPanel::CloseStartPanel");
  // The offer is optional, so it is looked for once without waiting, and its absence is no
  // failure.
  if (pilot.CanTap("SuggestionPackage::ClosePanel_Mag")) pilot.Tap("SuggestionPackage::ClosePanel_Mag");
}

// Reads one JSON object per line. A missing file gives an empty list, while a malformed line
// throws.
std::vector<nlohmann::json> Events(const std::filesystem::path& folder, std::string_view name) {
  std::vector<nlohmann::json> found;
  std::ifstream file(folder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    nlohmann::json event = nlohmann::json::parse(line);
    // An event without that key compares as null and is passed over.
    if (event["event"] == name) found.push_back(std::move(event));
  }
  return found;
}

std::string LastEndOfPlay(const std::filesystem::path& folder) {
  const std::vector<nlohmann::json> ends = Events(folder, "gt_end_play");
  // The parameters are stored as a string, so they are returned as text and not parsed.
  return ends.empty() ? "" : ends.back()["parameters"].get<std::string>();
}

}  // namespace sb
