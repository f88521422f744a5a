/*
 * Brings a stage straight into play and fills it with enemies under the test's control. `Enter`
 * comes first, since the other helpers work on the player, director and world of the current
 * stage.
 */
#include "support/stage_test.h"

#include "game/pools/pool.h"
#include "game/progression/field_drops.h"
#include "game/run/teleport.h"
#include "platform/visual/model.h"

namespace sb {

void StageTest::Enter(int stage, const Data& record) {
  Launch(record, "Stage" + std::to_string(stage));
  if (manager().StartPanel) manager().StartPanel->SetActive(false);
  if (Object* arrival = FindNamed("ArriveTeleport")) {
    arrival->SetActive(false);
    arrival->Need<ArriveTeleportCtrl>().Joystick->SetActive(true);
  }
  // As the arrival leaves her.
  for (const Object* mage : manager().Character) mage->GetInChildren<Model>()->SetEnabled(true);
  director().SetEnabled(false);
  TheController<CTRL_Item>().SetEnabled(false);
  manager().OnPauseClick_NoPopUp(false);
  manager().TurnoffMagic();
  Frame();
  // Cleared after the frame, so that nothing the frame does to these two fields carries over into
  // the test.
  vitals().Invin = false;
  vitals().InvinCoolTime = 0;
}

EnemyAI& StageTest::Spawn(Kind kind, Vec2 offset, std::optional<double> hp) {
  EnemyAI* summoned = director().SummonEnemyType(kind);
  // When the director hands back nothing, the enemy is taken by its kind instead, so the caller
  // gets one either way.
  EnemyAI& enemy = summoned ? *summoned : Take(kind).Need<EnemyAI>();
  enemy.object().SetPosition(ThePlayer().position() + AtHeight(offset, 0));
  // Sets both, so that the enemy starts at full health.
  if (hp) enemy.CurHp = enemy.MaxHp = *hp;
  ++director().summon_count;
  return enemy;
}

EnemyAI& StageTest::Dummy(Vec2 offset, double hp) {
  EnemyAI& dummy = Spawn(Kind::Scorpling_Yellow, offset, hp);
  dummy.nav->speed = 0;
  dummy.Damage = 0;
  return dummy;
}

// Alive enemies are counted anew at each step, so those already there count too. Dummies fill rows
// of eight, x from -7 to 7 in steps of 2, with rows one apart from 5: the tenth stands at {-5, 6}.
void StageTest::Crowd(int count) {
  for (int taken = 0; director().Alive() < static_cast<float>(count); ++taken)
    Dummy({-7.f + static_cast<float>(taken % 8) * 2, 5.f + static_cast<float>(taken / 8)});
  while (director().Alive() > static_cast<float>(count)) {
    // Dead enemies can still carry the tag; returning one would not bring the living down to
    // `count`.
    const auto living = std::ranges::find_if(
        TaggedNow("Enemy"), [](const Object* enemy) { return !enemy->Need<EnemyAI>().dead; });
    RespawnEnemy::ReturnEnemyType(**living);
  }
}

// Copies are known by name, the template's plus "(Clone)", so renaming one hides it from here. The
// world owns the objects.
std::vector<Object*> StageTest::InPlay(Kind kind) {
  std::vector<Object*> copies;
  for (const auto& object : World::Current().objects()) {
    if (object->active() && object->name == std::string(InfoOf(kind).templateName()) + "(Clone)")
      copies.push_back(object.get());
  }
  return copies;
}

double StageTest::StandOrWalkOut(bool dodging, Vec2 away, float seconds) {
  if (dodging) Steer(away);
  Wait(seconds);
  Release();
  // Measured from her maximum, so losses add up over calls and healing lowers them: 10 lost, then
  // 5 more, returns 15.
  return vitals().PlayerMaxHP - vitals().PlayerCurHP();
}

}  // namespace sb
