/*
 * Moves the player to another area within the scene by two timed sequences, each started by
 * switching its object on. Departure shields her, stops the enemies, hides her, clears the field
 * if the way leads to the keeper, and hands `goShop` to the arrival object. Arrival brings her
 * back with two effects, then either sets out the keeper or turns her magic on and reopens the
 * field. The shield stays up from the start of the one to the end of the other.
 */
#include "game/run/teleport.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "platform/visual/model.h"
#include "platform/world/random.h"

namespace sb {

// Leaves the shield up, so the caller has to lower it; `Arrive` does so 2.5 seconds later (0.5 +
// 0.5 + 1.5).
void HeraldPlayer(const Template& effect) {
  Sounds().RevivalSound->Play();
  effect.Clone().SetPosition(ThePlayer().position());
  ThePlayer<PlayerCtrl>().ShieldMode = true;
  ThePlayer<PlayerCtrl>().RestartInvin();
  TheController<PlayerDie>().playerDie = false;
}

void WelcomePlayer(const Template& effect) {
  effect.Clone().SetPosition(AtHeight(ThePlayer().position(), 0.5f));
  ThePlayer<PlayerCtrl>().RestartInvin();
  TheController<PlayerDie>().Clear();
}

void ReopenField() {
  TheController<CTRL_Item>().SetEnabled(true);
  RespawnEnemy& director = TheController<RespawnEnemy>();
  director.NextStagePanel_time = 0;
  director.MoveNextStage = false;
}

void RevivalEffect::OnEnable() {
  After(Seconds(3), [this] { object().Destroy(); });
}

void AreaChange::OnCreate() {
  if (!Joystick) Joystick = FindWithTag("Joystick");
}

void AreaChange::ActiveModel(bool show) {
  for (const Object* mage : TheController<GameManager>().Character)
    mage->GetInChildren<Model>()->SetEnabled(show);
  Data& data = Database::data;
  // Hiding her leaves the flag as it is; showing her sets it if either kind of magnet is held.
  if (show && (data.MagneticItem_Free || data.MagneticItem_Pay)) data.MagneticItem = true;
}

void TeleportCtrl::OnEnable() {
  ThePlayer<PlayerCtrl>().ShieldMode = true;
  Joystick->SetActive(false);
  TheController<GameManager>().TurnoffMagic();
  EnemyMoveStop();
  ThePlayer<Animator>().SetTrigger("MoveStage");
  Run(Depart());
}

// Counted from the start, she vanishes at 1.7 seconds, the field is cleared at 2.5 and arrival
// takes over at 3.
Routine TeleportCtrl::Depart() {
  co_await Seconds(1.7f);
  ActiveModel(false);
  co_await Seconds(0.8f);
  if (goShop) {
    ClearItem();
    ClearEnemy();
  }
  if (TheController<GameManager>().existGod) LeaveKeeper();
  co_await Seconds(0.5f);
  // Cleared no sooner, because the ground chosen through `LeaveKeeper` may still depend on it, and
  // handed over before the arrival object is switched on.
  ArriveTeleport->goShop = std::exchange(goShop, false);
  // Drops stay off through a visit to the keeper too, since only `ReopenField` switches them on
  // again.
  TheController<CTRL_Item>().SetEnabled(false);
  ArriveTeleport->object().SetActive(true);
  object().SetActive(false);
}

void TeleportCtrl::EnemyMoveStop() {
  for (const Object* enemy : TaggedNow("Enemy")) enemy->Need<EnemyAI>().nextStage = true;
}

void TeleportCtrl::ClearItem() {
  for (Object* item : FindAllWithTag("Item")) {
    if (KindOf(*item) != Kind::DropItem) ReturnToPool(*item);
  }
}

void TeleportCtrl::ClearEnemy() {
  RespawnEnemy& director = TheController<RespawnEnemy>();
  for (Object* enemy : FindAllWithTag("Enemy")) {
    // Read first: going back to its pool makes a dead enemy whole again. One lying down to rise again has not
    // been counted as a kill, and left among the living it would keep the king from coming.
    const EnemyAI& ai = enemy->Need<EnemyAI>();
    // Only an enemy that is neither Pollen nor already killed is taken off the number summoned.
    const bool counted = ai.kind() != Kind::Pollen && !ai.killed();
    RespawnEnemy::ReturnEnemyType(*enemy);
    // The number summoned never drops below the kills here: with 12 summoned, 9 kills and four
    // such enemies it goes 11, 10, 9 and stays at 9.
    if (counted && static_cast<float>(director.summon_count) > TheController<GameManager>().kill)
      --director.summon_count;
  }
  for (const Symbol tag : {Symbol("EnemyProjectile"), Symbol("EnemyMagic")}) {
    for (Object* attack : FindAllWithTag(tag)) ReturnToPool(*attack);
  }
}

void TeleportCtrl::LeaveKeeper() {
  ResetGround();
  if (Object* keeper = FindWithTag("God")) ObjectPool_God::ReturnObject(*keeper);
  TheController<GameManager>().existGod = false;
}

void TeleportCtrl::ResetGround() {
  const int stage = SceneStage();
  if (stage == kFinalStage) return ShowFinalStageGround();
  std::vector<const GroundTexture*> others = GroundTex;
  // The present texture is taken out of the draw, so the ground is sure to change; with no other
  // to choose from it stays.
  std::erase(others, Groundmat->texture);
  if (others.empty()) return;
  Groundmat->texture = Chance().Pick(others);
  if (stage >= 1 && stage <= 3) Groundmat->textureScale = Vec2(stage == 1 ? 2 : 3);
  if (Groundmat->texture->name == "Stage3_2") Groundmat->textureScale = {3, 2};
}

// Between two steps the ground is that of the king who comes next, or ash before the demon king's next form.
// Where two maps were given for one step, it shows the first.
void TeleportCtrl::ShowFinalStageGround() {
  // An index into `GroundTex`, which therefore needs at least eight entries for the final stage.
  constexpr int kKeepersGround = 7;
  // Entry `step - 1` is the `GroundTex` index shown once that step is over, so there must be one
  // for each step below `kLastStep`.
  constexpr int kAfterStep[] = {3, 2, 4, 1, 5, 2, 6, 2};
  if (goShop) {
    Groundmat->texture = GroundTex[kKeepersGround];
    return;
  }
  const RespawnEnemy& director = TheController<RespawnEnemy>();
  for (int step = 1; step < FinalSequence::kLastStep; ++step) {
    // Finds the gap between two steps: with step 1 ended and step 2 not begun, `kAfterStep[0]`
    // picks `GroundTex[3]`. If no gap is found, the ground stays as it was.
    if (director.Step_End(step) && !director.Step(step + 1)) {
      Groundmat->texture = GroundTex[kAfterStep[step - 1]];
      return;
    }
  }
}

void ArriveTeleportCtrl::OnEnable() {
  GameManager& manager = TheController<GameManager>();
  if (!manager.AllOffMagic) manager.TurnoffMagic();
  Run(Arrive());
}

Routine ArriveTeleportCtrl::Arrive() {
  PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  co_await Seconds(0.5f);
  HeraldPlayer(RevivalEffect_1);
  co_await Seconds(0.5f);
  WelcomePlayer(RevivalEffect_2);
  ActiveModel(true);
  Joystick->SetActive(true);
  co_await Seconds(0.5f);
  vitals.RestartInvin();
  // Reading the flag also clears it, so the next arrival leads to a fight unless departure sets it
  // again.
  std::exchange(goShop, false) ? MeetKeeper() : ResumeFight();
  co_await Seconds(1.5f);
  vitals.ShieldMode = false;
  vitals.RestartInvin();
  object().SetActive(false);
}

void ArriveTeleportCtrl::MeetKeeper() {
  Object& keeper = ObjectPool_God::Getobject();
  keeper.SetPosition(AtHeight(ThePlayer().position(), 0) + kForward * 0.5f);
  keeper.localRotation = Yaw(-2);
  TheController<GameManager>().existGod = true;
}

void ArriveTeleportCtrl::ResumeFight() {
  TheController<GameManager>().TurnOnMagic();
  CTRL_LevelupPanel& levelUp = TheController<CTRL_LevelupPanel>();
  // Only the first return to a fight takes the AD panel; a visit to the keeper does not use it up.
  std::exchange(isFirst, false) ? levelUp.Load_AD_LevelPanel() : levelUp.Load_LevelPanel();
  ReopenField();
}

}  // namespace sb
