#include "scenes/stage/stage.h"

#include "game/progression/field_drops.h"
#include "game/run/spells/magic_ball.h"
#include "scenes/kit/buttons.h"
#include "scenes/sounds.h"
#include "scenes/stage/cards.h"
#include "scenes/stage/elemental_spells.h"
#include "scenes/stage/grounds.h"
#include "scenes/stage/player.h"
#include "scenes/stage/rosters.h"
#include "scenes/stage/soul_shop.h"
#include "scenes/templates/templates.h"

namespace sb {
namespace {

Stage MakeFrame(int number) {
  Object& controller = Object::Create("GameController").SetTag("GameController");
  Object& player = AddPlayer(controller);
  AddFollowingCamera(player, GroundsOf(number).background);
  kit::OnScreenJoystick();

  GameManager& manager = controller.Need<GameManager>();
  manager.Groundmat = std::make_shared<GroundMaterial>();
  manager.firstGroundTex = GroundsOf(number).firstGroundTex;

  RespawnEnemy& director = controller.Add<RespawnEnemy>();
  director.BasicEnemy = RosterOf(number);
  director.BossEnemy = BossesOf(number);
  return {number, controller, player, kit::Screen("Hud", kit::order::kHud), manager, director};
}

// Until the field, the start panel and the arrival are here.
class Kickoff final : public Component {
  void OnUpdate() override {
    TheController<GameManager>().OnPauseClick_NoPopUp(false);
    TheController<GameManager>().TurnOnMagic();
    SetEnabled(false);
  }
};

}  // namespace

Stage BuildStage(int number) {
  AddEffectSounds();
  Stage stage = MakeFrame(number);
  AddPools();

  Object::Create("Ground").Add<GroundTile>(stage.manager.Groundmat, 400);
  stage.controller.Add<Kickoff>();

  stage.player.Add<Cast_MagicBall>();
  AddElementalSpells(stage.player);

  stage.controller.Add<CTRL_Item>();
  AddBuffsAndSoulShop(stage);

  AddCards(stage);

  return stage;
}

}  // namespace sb
