/*
 * Assembles the home scene in layers: sounds, backdrop, ground and music first, then a frame with
 * a title and two empty menu columns, which the features fill. The one Home is passed by reference
 * to them all and carries what an earlier feature leaves for a later one, so the order of calls in
 * BuildHomeScene matters.
 */
#include "scenes/home/home.h"

#include "game/run/field.h"
#include "game/run/lookup.h"
#include "scenes/home/economy.h"
#include "scenes/home/features.h"
#include "scenes/home/meadow.h"
#include "scenes/home/upgrades.h"
#include "scenes/settings/settings.h"
#include "scenes/sounds.h"
#include "scenes/stage/grounds.h"
#include "scenes/story/archive.h"

namespace sb {
namespace {

using namespace kit;

Home MakeFrame() {
  Object& screen = Screen("Home", order::kHud);
  Term(screen, Top(200, 170, 60), "GameTitle", kBanner.Sized(128).In(kCream).OneLine());
  return {Object::Create("GameController").SetTag("GameController"), screen,
          Column(screen, Pin(anchor::kTopLeft, {36, 430}, {140, 900}), 14),
          Column(screen, Pin(anchor::kTopRight, {-36, 430}, {140, 900}), 14)};
}

// She stands on the ground of the furthest stage she has reached; past the last story stage, among the stars.
void AddFurthestGround() {
  constexpr float kSide = 30, kFarEdge = 1;
  Object& ground = Object::Create("Ground");
  // The centre lies at z = 1 - 30 / 2 = -14, so the far edge ends at z = 1, just behind the mage
  // at the origin.
  ground.localPosition = {0, 0, kFarEdge - kSide / 2};
  ground.Add<GroundTile>(
      std::make_shared<GroundMaterial>(GroundMaterial{GroundsOf(kEndlessStage).firstGroundTex}), kSide);
  GroundManager& dresser = ground.Add<GroundManager>();
  // Stage 1 lands at index 0 and stage n at n - 1.
  for (int stage = 1; stage <= kFinalStage; ++stage)
    dresser.Stage_Mat.push_back(
        std::make_shared<GroundMaterial>(GroundMaterial{GroundsOf(stage).firstGroundTex}));
  dresser.Ground.emplace_back(ground.Need<GroundTile>());
}

}  // namespace

void BuildHomeScene() {
  AddEffectSounds();
  AddMeadow();
  AddFurthestGround();
  AddMusic({"music_home"});
  Home home = MakeFrame();
  const Mages mages = AddMages(home);
  StageButton& stages = AddStageSelect(home);
  AddEconomy(home);
  AddUpgrades(home);
  AddStoryArchive(home);
  MenuTile(home.rightMenu, Home::kMenuTile, "gear", "SettingsTitle",
           Call<&OpenControlPanel::Open_ControlPanel>(AddSettings()));
  AddTutorial(home, mages.close);
  // The stage and first mage buttons are kept above for this panel alone.
  if (services().edition.debug) AddCheatPanel(home, stages, mages.firstMage);
  AddFadeIn();
}

}  // namespace sb
