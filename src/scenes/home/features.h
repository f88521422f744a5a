// The home scene's own features, each added to its frame by one call.
#pragma once

#include "game/progression/stage_select.h"
#include "game/run/mages.h"
#include "scenes/home/home.h"

namespace sb {

struct Mages {
  ChangeButton& firstMage;
  Button& close;
};

// The mage on her pedestal, her portrait and hit points, and the panel that changes her.
Mages AddMages(Home& home);
// Ready, the stage cards, and the notice that the last of the story's stages is open.
StageButton& AddStageSelect(Home& home);
// Needs the shop and the upgrades.
void AddTutorial(Home& home, Button& closeMages);
void AddCheatPanel(Home& home, StageButton& stages, ChangeButton& firstMage);

// The portrait of a story stage's boss; `stage` counts from 1.
std::string BossIcon(int stage);

}  // namespace sb
