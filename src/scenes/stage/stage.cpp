/*
 * Assembles a whole stage from its number. MakeFrame creates the controller, player, camera, HUD
 * and director, and BuildStage then lets each feature add its own parts to that bundle of
 * references. Features find each other through components on the controller and fields of the
 * manager, so the order of the calls matters, and ListPanels comes last because it collects what
 * the others have left there. The two helpers at the end are for things on screen that have to
 * give way to the die panel or follow her model.
 */
#include "scenes/stage/stage.h"

#include "game/ads/run_ad_manager.h"
#include "game/progression/buffs.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/progression/run_start.h"
#include "game/progression/scroll.h"
#include "game/run/spells/magic_ball.h"
#include "platform/visual/model.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/settings/settings.h"
#include "scenes/sounds.h"
#include "scenes/stage/boss.h"
#include "scenes/stage/cards.h"
#include "scenes/stage/cooltime_column.h"
#include "scenes/stage/curse.h"
#include "scenes/stage/elemental_spells.h"
#include "scenes/stage/field.h"
#include "scenes/stage/grounds.h"
#include "scenes/stage/hud.h"
#include "scenes/stage/later_spells.h"
#include "scenes/stage/lights.h"
#include "scenes/stage/next_stage.h"
#include "scenes/stage/player.h"
#include "scenes/stage/rosters.h"
#include "scenes/stage/run_panels.h"
#include "scenes/stage/run_start.h"
#include "scenes/stage/soul_shop.h"
#include "scenes/story/talk.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

// The null test lets this be asked before the die panel exists; until then she counts as not
// fallen.
bool Fallen(const GameManager& manager) { return manager.DiePanel && manager.DiePanel->activeSelf(); }

// Nothing here adds a GameManager, so it has to be on the controller by the time AddPlayer
// returns. The Need call must therefore stay below that line.
Stage MakeFrame(int number) {
  Object& controller = Object::Create("GameController").SetTag("GameController");
  Object& player = AddPlayer(controller);
  AddFollowingCamera(player, GroundsOf(number).background);
  Joystick& joystick = kit::OnScreenJoystick();

  GameManager& manager = controller.Need<GameManager>();
  // Each stage gets a material of its own, so a change to the ground in one does not reach
  // another.
  manager.Groundmat = std::make_shared<GroundMaterial>();
  manager.firstGroundTex = GroundsOf(number).firstGroundTex;

  RespawnEnemy& director = controller.Add<RespawnEnemy>();
  // A stage scene loads its row again at start; a debug scene built on a stage keeps this one.
  director.Stage_Setting(number);
  director.BasicEnemy = RosterOf(number);
  director.BossEnemy = BossesOf(number);
  // The values follow the order in which Stage declares its fields. Stage holds plain references,
  // so a copy of it refers to the same objects.
  return {number, controller, player, kit::Screen("Hud", kit::order::kHud), joystick, manager, director};
}

// Every panel that holds the run. The stage clear is not one: the loot is gathered under it.
void ListPanels(const Stage& stage) {
  // Each owner must have made its panel by now; the start panel is even dereferenced to reach the
  // magnet offer. A new panel that should hold the run has to be added to this list.
  const auto& levelUp = stage.controller.Need<CTRL_LevelupPanel>();
  const Ref<Object> panels[] = {stage.manager.StartPanel,
                                stage.manager.StartPanel->Need<StartPanel>().SuggestionPanel_Mag,
                                levelUp.LevelupPanel_First,
                                levelUp.LevelupPanel_obj,
                                stage.controller.Need<CTRL_ChoiceMagicPanel>().ChoiceMagic_Panel,
                                stage.director.NextStagePanel,
                                stage.controller.Need<CTRL_Buff>().SoulShop_Panel,
                                stage.controller.Need<AdmobAdManager>().ADBreakPanel,
                                stage.manager.PausePanel,
                                stage.manager.DiePanel};
  // Appends, so panels that were registered earlier stay in the list.
  stage.manager.Panels.insert(stage.manager.Panels.end(), std::begin(panels), std::end(panels));
}

}  // namespace

// Returns the bundle after everything is in place, so that a caller can add more to the finished
// stage. A panel added by the caller comes too late for ListPanels and has to be registered
// separately.
Stage BuildStage(int number) {
  AddEffectSounds();
  Stage stage = MakeFrame(number);
  AddPools();

  AddField(stage);
  AddLights(stage);

  stage.player.Add<Cast_MagicBall>();
  AddLaterSpells(stage.player);
  AddElementalSpells(stage.player);

  stage.controller.Add<CTRL_Item>();
  AddBuffsAndSoulShop(stage);

  AddCards(stage);
  AddBoss(stage);
  AddHud(stage);
  // The inner call runs first: it builds the start of the run and returns the arrival, which the
  // area change then uses too.
  AddAreaChange(stage, AddRunStart(stage));
  AddRunPanels(stage);
  AddCurse(stage);
  AddCooltimeColumn(stage);
  AddTalk(stage);
  // Stage 3 plays "music_stage3", so a new stage needs a track named by its number.
  AddMusic({"music_stage" + std::to_string(number)});
  ListPanels(stage);

  return stage;
}

// Changes the opacity and leaves the object active, because the updater sits on the thing itself
// and has to keep running to bring it back. The thing needs a Rect, and an opacity set elsewhere
// is overwritten on the next frame.
void HideUnderFall(Object& thing, const Stage& stage) {
  thing.Add<kit::EachFrame>(
      [&thing, manager = Ref(stage.manager)] { thing.Need<Rect>().opacity = Fallen(*manager) ? 0 : 1; });
}

// Already includes the test for her fall. Do not combine it with HideUnderFall on one thing, as
// both would write the same opacity.
void GoesWithHer(Object& thing, const Stage& stage) {
  thing.Add<kit::EachFrame>([&thing, manager = Ref(stage.manager)] {
    // Follows the first mage alone, so Character must not be empty. HideUntilArrival switches this
    // model off, which is why such things start unseen.
    const bool seen = manager->Character.front()->GetInChildren<Model>()->enabled();
    thing.Need<Rect>().opacity = seen && !Fallen(*manager) ? 1 : 0;
  });
}

}  // namespace sb
