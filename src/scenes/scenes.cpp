/*
 * Registers the game's scenes, each as a name with the function that builds it. The names are how
 * other code asks for a scene: the close button of the wheel lab loads "HomeScene", for one. A
 * renamed scene therefore needs the same change wherever its name is used.
 */
#include "scenes/scenes.h"

#include "platform/services/services.h"
#include "scenes/debug/decorations.h"
#include "scenes/debug/missile_lab.h"
#include "scenes/debug/scroll_lab.h"
#include "scenes/debug/spare_menus.h"
#include "scenes/debug/special_stage.h"
#include "scenes/home/economy.h"
#include "scenes/sdk/sdk_demo.h"
#include "scenes/stage/cards.h"
#include "scenes/stage/curse.h"
#include "scenes/stage/soul_shop.h"
#include "scenes/stage/stage.h"
#include "scenes/start/start.h"
#include "scenes/story/after_stage.h"
#include "scenes/story/opening.h"

namespace sb {

void AddScenes(World& world) {
  world.AddScene(std::string(kFirstScene), BuildFirstScene);
  world.AddScene("Logo", BuildLogoScene);
  world.AddScene("Intro", BuildIntroScene);
  world.AddScene("Opening", BuildOpeningScene);
  world.AddScene("HomeScene", BuildHomeScene);
  for (int stage = 1; stage <= kEndlessStage; ++stage) {
    // The number is captured by value, because the builder is kept and the loop variable is gone
    // when it runs. The names run from "Stage1" up to and including kEndlessStage.
    world.AddScene("Stage" + std::to_string(stage), [stage] { BuildStage(stage); });
  }
  for (int stage = 1; stage <= kFinalStage; ++stage) {
    // The number stands in the middle, as in "After1Stage", and the last one is kFinalStage.
    world.AddScene("After" + std::to_string(stage) + "Stage", [stage] { BuildAfterStage(stage); });
  }
  // Scenes added below exist only in a debug edition, so one that players should reach belongs
  // above this line.
  if (!services().edition.debug) return;
  world.AddScene("SdkDemo", BuildSdkDemo);
  world.AddScene("Stage_Special", BuildSpecialStage);
  world.AddScene("WheelLab", BuildWheelLab);
  world.AddScene("LootLab", BuildLootLab);
  world.AddScene("SpareMenus", BuildSpareMenus);
  world.AddScene("SimpleOpening", BuildSimpleOpening);
  world.AddScene("BossWarning", BuildBossWarning);
  world.AddScene("MissileLab", BuildMissileLab);
  world.AddScene("CardDemo", BuildCardDemo);
  world.AddScene("ScrollLab", BuildScrollLab);
  world.AddScene("Decorations", BuildDecorations);
  world.AddScene("StageExtras", BuildStageExtras);
}

}  // namespace sb
