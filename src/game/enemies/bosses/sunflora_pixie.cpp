/*
 * Rolls her moves on the frame's timer and carries them out from clip events, nearly all of which
 * re-arm the choice themselves. The heal is the one move that spans many events: `SummonRecovery`
 * counts the beats in `recoveryCount`, and `Recovery` pays out on the tenth. A stun or her fall
 * takes the aura away early.
 */
#include "game/enemies/bosses/sunflora_pixie.h"

#include "game/core/database.h"
#include "game/enemies/attacks/shots.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr int kBeats = 10;
constexpr double kHealShare = 0.1;

// What each roll from 1 to 10 starts; the rest only re-arm her.
constexpr Symbol kMoves[] = {"ProjectileAttack", "StormBeam",   "Recovery",
                             "SummonPollen",     "SummonEnemy", "StormWall"};

}  // namespace

// She stops to fight whoever stands in her reach.
void SunfloraPixie::OnContactStay(Object& other) {
  if (!ai->dead && CanBeHit(other)) ai->nav->SetEnabled(false);
}

void SunfloraPixie::KindStep() {
  // A count above zero means a heal is running. `ResetAttack` sets it back to zero, so a long stun
  // breaks the heal once rather than re-arming her every frame.
  if (!ai->stun || recoveryCount <= 0) return;
  ReturnAura();
  ResetAttack();
}

void SunfloraPixie::LieFallen() {
  SwitchCollidersBelow(object(), false);
  ReturnAura();
}

void SunfloraPixie::ChooseAttack() {
  const int stage = Database::data.Stage;
  randAttack = Chance().Int(1, 11);
  // In the final stage a 6 becomes 7, past the table's six moves, so it only re-arms her.
  if (stage == kFinalStage && randAttack == 6) randAttack = 7;
  if (randAttack > std::ssize(kMoves)) return ResetAttack();
  Symbol move = kMoves[randAttack - 1];
  // Once the frontier is past stage 2 the wall's roll gives a summon instead, which still has to
  // find room below.
  if (move == "StormWall" && stage > 2) move = "SummonEnemy";
  // She keeps moving until the heal's first beat.
  if (move == "Recovery") return anim->SetTrigger(move);
  // With no time-out, a summon that finds the field full would leave her idle for good.
  if (move == "SummonEnemy" && !RoomToSummon()) return ResetAttack();
  StartAttack(move);
}

// Every re-arm also drops the beat count, so the next heal starts from its first beat.
void SunfloraPixie::ResetAttack() {
  Boss::ResetAttack();
  recoveryCount = 0;
}

void SunfloraPixie::ProjectileAttack() {
  ai->navMesh_Curtime = 0;
  Object& seed = Take(Kind::ProjectileSeed);
  // Detached first, the seed is its own root, and `LaunchFromRoot` then reads the position and yaw
  // set here.
  seed.SetParent(nullptr);
  seed.SetPosition(projectilePos->position());
  seed.SetRotation(Yaw(object().yaw()));
  seed.localScale = {3, 3, 4.5f};
  Projectile_Seed& shot = seed.Need<Projectile_Seed>();
  shot.Damage = ai->Damage;
  // `LaunchProjectile` would overwrite the scale with {2, 2, 3}; this call keeps it. Damage is set
  // before the shot can fly.
  shot.LaunchProjectileBoss();
  ResetAttack();
}

void SunfloraPixie::MagicAttack() {
  ai->navMesh_Curtime = 0;
  Lay(Kind::SunfloraPixie_StormBeam, ai->Damage, AtHeight(object().position(), 1), Yaw(object().yaw()));
  ResetAttack();
}

void SunfloraPixie::SummonPollen() {
  if (!ai->dead) director->SummonEnemy(Kind::Pollen);
  ResetAttack();
}

void SunfloraPixie::SummonEnemy() {
  if (!ai->dead) director->SummonEnemy();
  ResetAttack();
}

void SunfloraPixie::StormWall() {
  Lay(Kind::StormWall_TargetArea, ai->Damage, object().position(), Yaw(object().yaw()), Vec3(1.5f));
  ResetAttack();
}

void SunfloraPixie::SummonRecovery() {
  ai->nav->SetEnabled(false);
  ai->isChase = false;
  anim->SetBool("Run", false);
  // The count is tested before it rises: the first beat goes on to lay the aura, and later beats
  // only count.
  if (recoveryCount++ > 0) return;
  healArea = Take(Kind::SunfloraPixie_HealAura);
  healArea->SetPosition(AtHeight(object().position(), 0.5f));
  healArea->localScale = Vec3(2);
}

// The text tells the whole tenth, even when she was nearly whole.
void SunfloraPixie::Recovery() {
  ai->navMesh_Curtime = 0;
  // Earlier beats stop here, so a heal broken before the tenth gives nothing.
  if (recoveryCount != kBeats) return;
  const double heal = kHealShare * ai->MaxHp;
  GM->ActiveHealText(object(), RoundEven(heal));
  // Capped at the maximum: with 950 of 1000 left, a heal of 100 brings her to 1000.
  ai->CurHp = std::min(ai->CurHp + heal, ai->MaxHp);
  ResetAttack();
  ReturnAura();
}

void SunfloraPixie::ReturnAura() {
  // `LieFallen` calls this every frame, so the reference is cleared to keep the aura from being
  // returned twice.
  if (healArea) ReturnToPool(*healArea);
  healArea = nullptr;
}

}  // namespace sb
