/*
 * Runs the reaper through two components that meet on one object: one swings while the player
 * stays in contact, the other chases, takes the fall and clears the body away. They share the
 * navigation agent and the `dead` flag, which decides whether walking resumes when a contact ends.
 */
#include "game/enemies/kinds/reaper.h"

#include "game/progression/pickups.h"
#include "game/run/game_manager.h"
#include "game/run/player_hit.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr Symbol kSwings[] = {"Attack01", "Attack02", "Attack03"};

}  // namespace

void GrimReaper::OnContactStay(Object& other) {
  if (!other.HasTag("Player")) return;
  object().Need<NavAgent>().SetEnabled(false);
  const Symbol chosen = Chance().Pick(kSwings);
  // Writing all three flags leaves exactly one swing held, whichever was held before.
  for (const Symbol swing : kSwings) object().Need<Animator>().SetBool(swing, swing == chosen);
}

// Whatever leaves, it walks on, and lets go of the first swing it holds. A fallen reaper stays where it lies.
void GrimReaper::OnContactEnd(Object&) {
  object().Need<NavAgent>().SetEnabled(!object().Need<EnemyAI>().dead);
  Animator& anim = object().Need<Animator>();
  const auto held = std::ranges::find_if(kSwings, [&](Symbol swing) { return anim.GetBool(swing); });
  if (held != std::end(kSwings)) anim.SetBool(*held, false);
}

void EnemyAI_GrimReapler::OnEnable() {
  object().SetPosition(PointAroundPlayer(6));
  CurHp = MaxHp;
  EnemyAI::OnEnable();
}

void EnemyAI_GrimReapler::OnUpdate() {
  const Vec3 player = ThePlayer().position();
  Chase(player, 3);
  if (CurHp <= 0 && !dead) Fall();
  // The death clock runs only once `dead` is set, because the test stops there otherwise. A living
  // reaper more than 100 units from the player is removed too, without counting as a kill.
  if ((dead && (die_Curtime += Time::delta) > 3) || Distance(object().position(), player) > 100) DeadEnemy();
}

void EnemyAI_GrimReapler::Fall() {
  Collapse();
  ++TheController<GameManager>().kill;
  // One fall in five leaves a soul.
  if (Chance().Percent() <= 20) LaySoul(object().position(), exp);
  dead = true;
  Recount();
}

void EnemyAI_GrimReapler::OnCollision(Object& other) {
  HitPlayer(other, Damage, {.evadable = false, .armored = false, .showsRawDamage = true});
}

}  // namespace sb
