/*
 * Casts and runs two spells that are aimed once, as they leave their pools, and that hurt through
 * a box which is open for only part of their life. The shared caster sets its count to zero right
 * at the cast, so neither spell object reports back. Each object opens and shuts its box in its
 * frame update, and its contact handler deals the damage that the caster wrote into it.
 */
#include "game/run/spells/beam_and_wall.h"

#include "game/core/camera_shake.h"
#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/run/movement.h"
#include "game/run/spells/spell_hit.h"
#include "platform/physics/collider.h"
#include "platform/services/audio_source.h"
#include "platform/visual/particles.h"

namespace sb {
namespace {

constexpr float kBeamHeight = 1, kWallHeight = 0.3f;
constexpr float kStuckShare = 1.5f;
constexpr float kShakeAmount = 0.1f;

}  // namespace

void RestartingCaster::Cycle() {
  if (Magic_CurTime < CoolDown()) {
    Magic_CurTime += Time::delta;
  } else if (aim().existTarget) {
    // Without a target the full count is not raised further, and the cast waits for one to appear.
    Cast_Magic();
    Magic_CurTime = 0;
  }
  if (Magic_CurTime >= CoolTime() * kStuckShare) Magic_CurTime = 0;
}

void Cast_PlayerShadowBeam::OnCreate() {
  const Data& data = Database::data;
  Magic_CoolTime = data.ShadowBeam_CoolTime;
  damage = data.ShadowBeam_Damage;
  durationStun = data.ShadowBeam_DurationStun;
}

void Cast_PlayerShadowBeam::Cast_Magic() {
  PlayerShadowBeam& beam = Take<PlayerShadowBeam>(Kind::PlayerShadowBeam, Here(kBeamHeight));
  // Beam and target point are taken at the same height, so the beam lies level however tall the
  // target stands.
  beam.object().LookAt(AtHeight(aim().Target, kBeamHeight));
  beam.DurationStun = durationStun;
  beam.Damage = damage;
}

void PlayerShadowBeam::OnCreate() {
  ps = object().Need<Particles>();
  box = object().Need<Collider>();
}

void PlayerShadowBeam::OnEnable() { box->SetEnabled(false); }

// Frames that leap over the whole window leave the box shut.
void PlayerShadowBeam::OnUpdate() {
  curTime = ps->time();
  if (curTime >= kOpens && curTime < kCloses && !iscollider) {
    box->SetEnabled(iscollider = true);
  } else if (curTime >= kCloses && iscollider) {
    // Shutting the box goes before the return: a frame that leaps from 0.15 to 0.75 only shuts it,
    // and the next one sends the beam back to its pool.
    box->SetEnabled(iscollider = false);
  } else if (curTime >= kEnds) {
    curTime = 0;
    iscollider = false;
    ReturnToPool(object());
  }
}

void PlayerShadowBeam::OnContactStay(Object& other) {
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy || !box->enabled()) return;
  HitEnemyWith(Damage, *enemy);
  enemy->stun = true;
  enemy->stunMaxTime = DurationStun;
}

void Cast_PlayerStormWall::OnCreate() {
  const Data& data = Database::data;
  Magic_CoolTime = data.StormWall_CoolTime;
  damage = data.StormWall_Damage;
  duration = data.StormWall_Duration;
  size = data.StormWall_Size;
}

void Cast_PlayerStormWall::Cast_Magic() {
  PlayerStormWall& wall = Take<PlayerStormWall>(Kind::PlayerStormWall, Here(kWallHeight));
  wall.object().localScale = Vec3(size);
  wall.object().LookAt(AtHeight(aim().Target, kWallHeight));
  wall.Duration = duration;
  wall.Damage = damage;
  wall.Size = size;
}

void PlayerStormWall::OnCreate() {
  box = object().Need<Collider>();
  sound = object().Get<AudioSource>();
}

void PlayerStormWall::OnEnable() {
  box->SetEnabled(false);
  shaken_ = false;
}

void PlayerStormWall::OnUpdate() {
  // The caster writes the duration after taking the wall, so the shake waits for the first frame.
  if (!std::exchange(shaken_, true)) ShakeView(CameraShake::eDirection::LeftRight, Duration, kShakeAmount);
  if ((curTime += Time::delta) > kOpens && !isCol) box->SetEnabled(isCol = true);
  if (curTime <= Duration) return;
  // This is a step for each frame, not for each second: a wall of size 1 is gone after about 100
  // frames.
  object().localScale.x -= kThinning;
  // The volume follows the width that is left: 0.5 of a Size of 2 gives 0.25. The clamp catches
  // the last step, which can take the width below zero.
  if (sound && Size > 0) sound->SetVolume(std::clamp(object().localScale.x / Size, 0.f, 1.f));
  if (object().localScale.x <= 0) Vanish();
}

void PlayerStormWall::Vanish() {
  // OnEnable resets neither the time nor isCol, so both must be cleared here, or the wall's next
  // use would start old and with its opening already spent.
  curTime = 0;
  box->SetEnabled(isCol = false);
  if (sound) sound->SetVolume(1);
  ReturnToPool(object());
}

void PlayerStormWall::OnContactStay(Object& other) {
  EnemyAI* enemy = AsEnemy(other);
  if (!enemy || !isCol || enemy->invin) return;
  HitEnemyWith(Damage, *enemy);
  // The mark sits on the enemy and not on the wall, so a second wall over the same enemy passes it
  // by as well while the mark stands.
  enemy->invin = true;
}

}  // namespace sb
