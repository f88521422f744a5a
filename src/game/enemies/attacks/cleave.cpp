/*
 * Moves a child blade forward in step with the particle effect and returns the whole attack to its
 * pool when its time is up or an earth spike stops it.
 */
#include "game/enemies/attacks/cleave.h"

namespace sb {

void EnemyCleave::Launch() {
  object().SetPosition(AtHeight(object().position(), 0.5f));
  // An earlier sweep leaves the blade displaced, so it goes back to its parent's origin.
  AttackCol->localPosition = Vec3(0);
  launched = true;
  curTime = 0;
}

void EnemyCleave::OnUpdate() {
  if (!launched) return;
  const float played = object().Need<Particles>().time();
  if (played < kSweepSeconds) AttackCol->Move(AttackCol->forward() * colSpeed * Time::delta);
  // The blade stops moving at 0.45 seconds but still cuts where it stands until 0.7.
  AttackCol->SetActive(played <= kSharpSeconds);
  if ((curTime += Time::delta) > 4) DestroyCleave();
}

void EnemyCleave::DestroyCleave() {
  // Keeps updates idle until the next `Launch`.
  launched = false;
  AttackCol->SetActive(false);
  ReturnToPool(object());
}

void EnemyCleaveCol::OnContactStay(Object& other) {
  EnemyCleave& cleave = *object().GetInParents<EnemyCleave>();
  // A spike ends the cleave before any hit is tried.
  if (other.HasTag("EarthSpike")) return cleave.DestroyCleave();
  HitPlayer(other, cleave.Damage, cleave.object().IsNamed("PoisonCleave") ? kPoisonForm : HitForm());
}

}  // namespace sb
