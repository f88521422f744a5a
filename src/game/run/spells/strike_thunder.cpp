/*
 * Strikes random enemies with pillars of lightning, in three pooled stages. The cast effect waits
 * for a target and then sets an area on each enemy it picks; the area waits a moment and drops a
 * pillar; the pillar hurts what it touches early in its effect. Damage is copied from stage to
 * stage, so a cast keeps the value it began with. The flag for the last area goes along to its
 * pillar, which reports the launch when it ends.
 */
#include "game/run/spells/strike_thunder.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/pools/pool.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"
#include "platform/visual/particles.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kCastHeight = 0.5f, kAreaHeight = 0.3f, kPillarHeight = 0.5f;
constexpr float kChooseAfter = 0.5f, kGiveUpAfter = 2;
constexpr int kTries = 11;
constexpr float kSoundAt = 0.1f, kDropAt = 0.2f, kAreaSeconds = 0.6f;
constexpr float kStrikeSeconds = 0.1f, kPillarSeconds = 1.2f;

void ReportLaunch() { ThePlayer<Cast_LightningPillarBlast>().isMagic_Launched = true; }

}  // namespace

void Cast_LightningPillarBlast::OnCreate() {
  const Data& data = Database::data;
  makeLightning = data.LightningPillarBlast_makeLightning;
  damage = data.LightningPillarBlast_damage;
  Magic_CoolTime = data.LightningPillarBlast_Magic_CoolTime;
}

// Never before a cast could have run its course, or a short cool-down would pile up casts.
float Cast_LightningPillarBlast::StuckLimit() const {
  // With both cool-downs at 2 s this gives 5.2 s, the larger of 3 and 2 + 2 + 1.2; at 10 s it
  // gives 15 s.
  return std::max(Magic_CoolTime * 1.5f, CoolDown() + kGiveUpAfter + kPillarSeconds);
}

void Cast_LightningPillarBlast::Cast_Magic() {
  auto& spell = Take<LightningPillarBlast_CastSpell>(Kind::LightningPillarBlast_CastSpell, Here(kCastHeight));
  spell.makeCount = makeLightning;
  spell.damage = damage;
  Sounds().StrikeThunderSound_Cast->Play();
}

void LightningPillarBlast_CastSpell::OnUpdate() {
  curTime += Time::delta;
  if (ThePlayer<SearchingTarget>().existTarget) {
    if (curTime > kChooseAfter) MarkTargets();
  } else if (curTime > kGiveUpAfter) {
    // No launch is reported on this path, so the caster has only its StuckLimit to go by.
    curTime = 0;
    ReturnToPool(object());
  }
}

void LightningPillarBlast_CastSpell::MarkTargets() {
  for (int i = 0; i < makeCount; ++i) {
    // The picks are independent, so one enemy can get several areas.
    Object& target = InRange_RandomEnemy();
    auto& area = Take<LightningPillarBlast_TargetArea>(Kind::LightningPillarBlast_TargetArea,
                                                       AtHeight(target.position(), kAreaHeight));
    area.damage = damage;
    area.target = target;
    area.lastArea = i == makeCount - 1;
  }
  curTime = 0;
  ReturnToPool(object());
}

// Draws up to 11 times, with repeats, and takes the first living enemy within Range + 1 of the
// cast's own spot. The player stands for "no enemy found", a case DropPillar checks for. A fit
// enemy can be missed: if half of them are fit, even draws all fail about once in 2048 picks.
Object& LightningPillarBlast_CastSpell::InRange_RandomEnemy() const {
  const std::vector<Object*>& enemies = TaggedNow("Enemy");
  for (int i = 0; i < kTries && !enemies.empty(); ++i) {
    Object& candidate = *Chance().Pick(enemies);
    const bool near = Distance(candidate.position(), object().position()) <= SearchingTarget::Range + 1;
    if (near && candidate.Need<EnemyAI>().CurHp > 0) return candidate;
  }
  return ThePlayer();
}

void LightningPillarBlast_TargetArea::OnUpdate() {
  const float played = object().Need<Particles>().time();
  const bool onPlayer = target.get() == &ThePlayer();
  if (played > kSoundAt && !std::exchange(isSound, true) && !onPlayer) Sounds().StrikeThunderSound->Play();
  if (played > kDropAt && !cast) {
    cast = true;
    DropPillar();
  } else if (cast && played >= kAreaSeconds) {
    cast = isSound = false;
    ReturnToPool(object());
  }
}

void LightningPillarBlast_TargetArea::DropPillar() {
  LightningPillarBlast& pillar = Take(Kind::LightningPillarBlast).Need<LightningPillarBlast>();
  pillar.damage = damage;
  pillar.lastBlast = lastArea;
  // With no enemy the pillar goes straight back and never gets to its own report, so the launch is
  // reported here.
  if (target.get() == &ThePlayer()) {
    ReturnToPool(pillar.object());
    if (lastArea) ReportLaunch();
    return;
  }
  // An enemy that has died and gone back to its pool no longer shows where it was.
  const Vec3 there = target && target->active() ? target->position() : object().position();
  pillar.object().SetPosition(AtHeight(there, kPillarHeight));
}

void LightningPillarBlast::OnEnable() { ShakeView(CameraShake::eDirection::TopDown, 0.3f, 0.3f); }

void LightningPillarBlast::OnDisable() {
  // Ready for the next use: the collider must be on from the start, since OnUpdate only turns it
  // off.
  blast = false;
  sphere->SetEnabled(true);
}

void LightningPillarBlast::OnUpdate() {
  const float played = object().Need<Particles>().time();
  if (played > kStrikeSeconds && !blast) {
    sphere->SetEnabled(false);
    blast = true;
  }
  if (played > kPillarSeconds && blast) {
    if (lastBlast) ReportLaunch();
    ReturnToPool(object());
  }
}

void LightningPillarBlast::OnContactBegin(Object& other) {
  if (EnemyAI* enemy = AsEnemy(other)) HitEnemyWith(damage, *enemy);
}

}  // namespace sb
