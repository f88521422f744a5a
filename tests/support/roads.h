// What the road tests share: a save for a mage strong enough for a stage's king, the way from home into a
// stage as a player taps it, and what the publisher was told.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/pilot.h"

namespace sb {

// Past the first launch and its tour, her ball hits for `damage`, four at a time, and she heals herself.
nlohmann::json StrongSave(double damage);
void WriteSave(const std::filesystem::path& folder, const nlohmann::json& record);

// From home through the stage select into the stage, its start panel and the offer after it closed. The
// endless stage has a select of its own.
void ChooseStage(Pilot& pilot, int stage);
// Closes the start panel, and the offer that may follow it, once `scene` stands.
void CloseTheStartPanels(Pilot& pilot, std::string_view scene);

// The analytics events of that name, in the order they were sent.
std::vector<nlohmann::json> Events(const std::filesystem::path& folder, std::string_view name);
// The parameters of the last end of play, or nothing.
std::string LastEndOfPlay(const std::filesystem::path& folder);

}  // namespace sb
