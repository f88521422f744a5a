// What the templates of the kings and of the demon king's forms share: a body that holds its ground at the
// distance from which its own blows land, and the beams that some of them cast.
#pragma once

#include "game/enemies/enemy_ai.h"
#include "platform/visual/particles.h"

namespace sb {

// The model of the kind, a solid body of `radius` that the crowd parts round, and an agent that stops
// `standOff` from her centre, so that she stays in sight beside it. The graph must be a static.
EnemyAI& AddBossBody(Object& boss, float radius, float standOff, const AnimatorGraph& graph);

// A beam that hurts only in the window that `TimedBeam` opens: `thin` of its width while it aims, whole
// while it hurts, then narrowing by `fade` of its width a second.
struct KingsBeam {
  Color color;
  float width, length;
  AnimatorGraph graph;
  std::vector<Emitter> effects;

  KingsBeam(Symbol clip, Color beamColor, float beamWidth, float beamLength, float thin, float fade,
            std::vector<Emitter> beamEffects);
};

// The look must be a static, as its graph is.
void DressBeam(Object& beam, const KingsBeam& look);

template <class Rule>
void BuildBeam(Object& beam, const KingsBeam& look) {
  beam.SetTag("EnemyMagic");
  beam.Add<Rule>();
  DressBeam(beam, look);
}

}  // namespace sb
