/*
 * Turns the common enemy body into one for a boss, and builds beams whose hurt zone, glow and
 * animation all come from one shared look.
 */
#include "scenes/templates/kings.h"

#include "platform/physics/navigation.h"
#include "platform/visual/model.h"
#include "scenes/sounds.h"
#include "scenes/templates/danger.h"
#include "scenes/templates/enemy_body.h"

namespace sb {

EnemyAI& AddBossBody(Object& boss, float radius, float standOff, const AnimatorGraph& graph) {
  EnemyAI& ai = AddEnemyBody(boss, radius, graph);
  // Undoes what AddEnemyBody has just set, so it must come after that call, which also adds the
  // agent used below.
  boss.Need<Collider>().yields = false;
  boss.Need<NavAgent>().stoppingDistance = standOff;
  SoundOnEnable(boss, "boss_roar");
  return ai;
}

KingsBeam::KingsBeam(Symbol clip, Color beamColor, float beamWidth, float beamLength, float thin, float fade,
                     std::vector<Emitter> beamEffects)
    : color(beamColor),
      width(beamWidth),
      length(beamLength),
      graph{{TimedBeamClip(clip, beamWidth, beamLength, thin, fade)}},
      effects(std::move(beamEffects)) {}

void DressBeam(Object& beam, const KingsBeam& look) {
  // Zone and glow are both centred half a length ahead, so that the beam starts at its object: a
  // length of 11 has its centre at 5.5.
  AddHurtZone(beam, Collider::Box(look.width, look.length), look.length / 2);
  beam.Add<Aura>(Aura::Form::Beam, look.color, Vec3(look.width, look.width, look.length),
                 kForward * (look.length / 2));
  beam.Add<Animator>(look.graph);
  beam.Add<Particles>(look.effects);
}

}  // namespace sb
