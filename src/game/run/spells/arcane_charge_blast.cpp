/*
 * Runs a spell that fires without a target: the caster's routine puts down a charge, waits while
 * it gathers, then takes one blast after another from the pool at the same spot and reports the
 * launch. Until that report no new cast begins, and the caster's count runs on towards the stuck
 * limit. Charge and blasts time themselves and go back to their pools on their own.
 */
#include "game/run/spells/arcane_charge_blast.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/pools/pool.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"
#include "platform/visual/particles.h"

namespace sb {
namespace {

constexpr float kHeight = 1.5f;
constexpr float kChargeSeconds = 1.5f, kBetweenBlasts = 0.5f;
constexpr float kBlastGrowth = 1.2f;
constexpr float kOpensAt = 0.15f, kClosesAt = 0.3f, kBlastSeconds = 2;

}  // namespace

void Cast_ArcaneChargeBlast::OnCreate() {
  const Data& data = Database::data;
  Magic_CoolTime = data.ArcaneChargeBlast_coolTime;
  damage = data.ArcaneChargeBlast_damage;
  size = data.ArcaneChargeBlast_size;
  count = data.ArcaneChargeBlast_Count;
}

void Cast_ArcaneChargeBlast::Cycle() {
  if (Ready()) {
    Run(CastArcaneChargeBlase());
    isSummonMagic = true;
  } else {
    Magic_CurTime += Time::delta;
  }
  if ((isSummonMagic && isMagic_Launched) || Magic_CurTime >= StuckLimit()) ResetData();
}

// Never before the blasts of a cast could all have come and gone, or a short cool-down would pile up casts.
float Cast_ArcaneChargeBlast::StuckLimit() const {
  // With a count of 3 and a cool-down of 0.1 this comes to 0.1 + 1.5 + 1.5 + 1 = 4.1 seconds,
  // where the limit below would give only 0.5 for a Magic_CoolTime of 0.1.
  const float ownCourse = CoolDown() + kChargeSeconds + kBetweenBlasts * static_cast<float>(count) + 1;
  return std::max(Magic_CoolTime * (static_cast<float>(count) + 2), ownCourse);
}

void Cast_ArcaneChargeBlast::Cast_Magic() {
  Object& charge = Take(Kind::ArcaneCharge);
  charge.SetPosition(Here(kHeight));
  charge.localScale = Vec3(size);
}

Routine Cast_ArcaneChargeBlast::CastArcaneChargeBlase() {
  // Number and place are fixed as the cast begins, so walking on does not drag the blasts along;
  // size and damage are read afresh for each blast.
  const int cnt = count;
  const Vec3 pos = Here(kHeight);
  Cast_Magic();
  co_await Seconds(kChargeSeconds);
  for (int i = 0; i < cnt; ++i) {
    ArcaneBlast& blast = Take<ArcaneBlast>(Kind::ArcaneBlast, pos);
    blast.object().localScale = Vec3(size * kBlastGrowth);
    blast.damage = damage;
    blast.size = size;
    co_await Seconds(kBetweenBlasts);
  }
  // The wait after the last blast comes first: with a count of 2 the blasts come at 1.5 and 2
  // seconds, and the report at 2.5.
  isMagic_Launched = true;
}

void ArcaneCharge::OnEnable() {
  curTime = 0;
  Sounds().ArcaneChargeBlastSound_Charge->Play();
}

void ArcaneCharge::OnUpdate() {
  if ((curTime += Time::delta) > kChargeSeconds) ReturnToPool(object());
}

void ArcaneBlast::OnEnable() {
  Sounds().ArcaneChargeBlastSound_Blast->Play();
  ShakeView(CameraShake::eDirection::Random, 0.3f, 0.3f);
  explosion = false;
  range->SetEnabled(false);
}

void ArcaneBlast::OnUpdate() {
  const float played = object().Need<Particles>().time();
  if (played > kOpensAt && !explosion) {
    range->SetEnabled(true);
    explosion = true;
  }
  // The flag stays true after the range shuts, which keeps the branch above from opening it a
  // second time.
  if (played > kClosesAt && explosion) range->SetEnabled(false);
  if (played > kBlastSeconds && explosion) {
    explosion = false;
    ReturnToPool(object());
  }
}

void ArcaneBlast::OnContactBegin(Object& other) {
  if (EnemyAI* enemy = AsEnemy(other)) HitEnemyWith(damage, *enemy);
}

}  // namespace sb
