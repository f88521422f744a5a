/*
 * Runs a cast of falling fire spheres from the first clone to the last blast. The caster clones a
 * whole cast, whose makers send out copies wave by wave; the falling one flags its last wave and
 * tells the root to begin its countdown. The flag passes from sphere to blast, and the flagged
 * blast sets isMagic_Launched, upon which Cycle resets the caster. Damage and blast size are read
 * from the caster when needed, so a change to them reaches spheres already in the air.
 */
#include "game/run/spells/strike_fire_sphere.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/run/lookup.h"
#include "game/run/movement.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"
#include "platform/visual/particles.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kCastHeight = 0.5f, kMarkHeight = 0.5f, kBlastHeight = 0.5f;
constexpr float kLastSphereSeconds = 2;
constexpr float kHangSeconds = 1;
constexpr float kOpensAt = 0.08f, kClosesAt = 0.2f, kBlastSeconds = 5;
constexpr float kMarkSeconds = 1.5f;

Cast_StrikeSphereBlast& TheCaster() { return ThePlayer<Cast_StrikeSphereBlast>(); }

}  // namespace

void Cast_StrikeSphereBlast::OnCreate() {
  const Data& data = Database::data;
  makeSphere = data.StrikeSphereBlast_makeSphere;
  damage = data.StrikeSphereBlast_damage;
  Magic_CoolTime = data.StrikeSphereBlast_coolTime;
  size = data.StrikeSphereBlast_size;
}

void Cast_StrikeSphereBlast::Cycle() {
  if (Ready()) {
    Cast_Magic();
    isSummonMagic = true;
  } else {
    Magic_CurTime += Time::delta;
  }
  // The time limit frees the caster when no launch is reported, as when the root is destroyed with
  // the last sphere still in the air.
  if (isSummonMagic && (isMagic_Launched || Magic_CurTime >= StuckLimit())) ResetData();
}

void Cast_StrikeSphereBlast::Cast_Magic() {
  UpDownobj.Clone().SetPosition(Here(kCastHeight));
  Sounds().StrikeSphereBalstSound_RiseUp->Play();
}

void UpDownSphere_scripts::OnUpdate() {
  // LastSphere is tested first, so the two seconds count from the last wave and not from the start
  // of the cast.
  if (!LastSphere || (CurTime += Time::delta) <= kLastSphereSeconds) return;
  CurTime = 0;
  LastSphere = false;
  object().Destroy();
}

Vec3 _ObjectsMakeBase::GetRandomVector(Random& dice, Vec3 v) {
  return {dice.Float(-v.x, v.x), dice.Float(-v.y, v.y), dice.Float(-v.z, v.z)};
}

Vec3 _ObjectsMakeBase::GetRandomVector2(Random& dice, Vec3 v) {
  return {dice.Float(0, v.x), dice.Float(0, v.y), dice.Float(0, v.z)};
}

void _ObjectsMakeBase::OnStart() {
  m_Time = m_Time2 = Time::now;
  m_scalefactor = 1;
}

void _ObjectsMakeBase::OnUpdate() {
  if (Time::now <= m_Time + m_startDelay) return;
  // Both delays run from OnStart, so the first wave waits for the longer one; later waves are more
  // than m_makeDelay apart, one a frame at most. m_count goes up after MakeWave, which therefore
  // sees 0 for the first wave.
  if (Time::now > m_Time2 + m_makeDelay && m_count < m_makeCount) {
    MakeWave();
    m_Time2 = Time::now;
    ++m_count;
  }
}

Quat _ObjectsMakeBase::WaveRotation(Random& dice) const {
  const Vec3 turn = GetRandomVector(dice, m_randomRot);
  return object().rotation() * Euler(turn.x, turn.y, turn.z);
}

void _ObjectsMakeBase::Spread(Object& made, Random& dice) const {
  made.localScale += GetRandomVector2(dice, m_randomScale);
}

// Only for show, so the spread comes from the looks' dice.
void UpRisingSphere_Scripts::MakeWave() {
  const Vec3 at = object().position() + GetRandomVector(Looks(), m_randomPos) * m_scalefactor;
  const Quat turn = WaveRotation(Looks());
  for (const Template& sphere : m_makeObjs) {
    Object& made = sphere.Clone(&object());
    made.SetPosition(at);
    made.SetRotation(turn);
    Spread(made, Looks());
  }
}

void DowningSphere_Scripts::OnStart() {
  _ObjectsMakeBase::OnStart();
  m_makeCount = TheCaster().makeSphere;
}

void DowningSphere_Scripts::MakeWave() {
  // These draws decide where damage falls, so they come from Chance() and not from Looks().
  const Quat turn = WaveRotation(Chance());
  // With makeSphere at 3 the waves are 0, 1 and 2, and 2 is the last.
  const bool last = m_count == m_makeCount - 1;
  for (const Template& sphere : m_makeObjs) {
    const Vec3 target = ThePlayer<SearchingTarget>().Target;
    const Vec3 offset = GetRandomVector(Chance(), m_randomPos);
    Object& made = sphere.Clone(&object());
    made.SetPosition({target.x + offset.x, object().position().y + offset.y, target.z + offset.z});
    made.SetRotation(turn);
    Spread(made, Chance());
    // The mark lies flat by its own making, and is as wide as the blast to come.
    Object& mark = area.Clone();
    mark.SetPosition({target.x + offset.x, kMarkHeight, target.z + offset.z});
    mark.localScale = Vec3(TheCaster().size);
    if (last) made.Need<ObjectMoveDestroy>().lastDownSphere = true;
  }
  if (last) object().root().Need<UpDownSphere_scripts>().LastSphere = true;
}

void ObjectMoveDestroy::OnStart() {
  m_scalefactor = 1;
  Sounds().StrikeSphereBalstSound_RiseDown->Play();
}

void ObjectMoveDestroy::OnLateUpdate() {
  if (curTime <= kHangSeconds) return;
  // Falling straight down at a speed of 80, a sphere 40 up lands half a second after its hang, 1.5
  // s in all and within the two seconds the root leaves it. It has to face downwards, or y never
  // reaches 0.
  object().Move(object().forward() * MoveSpeed * m_scalefactor * Time::delta);
  if (object().position().y <= 0) Land();
}

void ObjectMoveDestroy::Land() {
  const Vec3 here = object().position();
  // No parent is passed, unlike for the spheres, so the blast outlives the cast's root.
  Object& blast = m_hitObject.Clone();
  blast.SetPosition({here.x, kBlastHeight, here.z});
  // Level, whichever way the sphere fell.
  blast.SetRotation(Yaw(object().yaw()));
  blast.localScale = Vec3(TheCaster().size);
  ShakeView(CameraShake::eDirection::TopDown, 0.2f, 0.4f);
  Sounds().StrikeSphereBalstSound_Blast->Play();
  if (lastDownSphere) blast.Need<StrikeSphereBlast>().lastSphereBlast = true;
  object().Destroy();
}

void StrikeSphereBlast::OnStart() { sphere->SetEnabled(false); }

void StrikeSphereBlast::OnUpdate() {
  const float played = object().Need<Particles>().time();
  if (played > kOpensAt && !std::exchange(explosioin, true)) sphere->SetEnabled(true);
  // The launch is reported as the collider closes, so the caster needn't wait out the five seconds
  // of the effect.
  if (played > kClosesAt && !std::exchange(lastblast, true)) {
    sphere->SetEnabled(false);
    if (lastSphereBlast) TheCaster().isMagic_Launched = true;
  }
  if (played >= kBlastSeconds) object().Destroy();
}

void StrikeSphereBlast::OnContactBegin(Object& other) {
  if (EnemyAI* enemy = AsEnemy(other)) HitEnemyWith(TheCaster().damage, *enemy, FactorOrder::RecordFirst);
}

void FrostArea::OnUpdate() {
  if ((curTime += Time::delta) > kMarkSeconds) object().Destroy();
}

}  // namespace sb
