/*
 * Fades a ground mark and, once its alpha reaches zero, lays the announced attack and pools the
 * mark.
 */
#include "game/enemies/attacks/telegraphs.h"

#include "game/enemies/attacks/cleave.h"

namespace sb {

void Telegraph::OnUpdate() {
  if (!ChangingArea()) {
    // From alpha 1 at 1.5 a second, a mark lasts about two thirds of a second.
    if ((area->color.a -= FadeThisFrame()) > 0) return;
    if (announced_) Strike();
  }
  // Comes after `Strike`, which still reads the mark's position, turn and scale.
  ReturnToPool(object());
}

void Telegraph::Strike() {
  const Object& mark = object();
  Object& attack = Lay(*announced_, Damage, mark.position(), mark.rotation(), mark.localScale).object();
  if (EnemyCleave* cleave = attack.Get<EnemyCleave>()) cleave->Launch();
}

void LayPathMarker(Vec3 from, float yaw, float scale) {
  Lay(Kind::Scorpion_Area, 0, AtHeight(from, 0.1f), Yaw(yaw), Vec3(scale));
}

}  // namespace sb
