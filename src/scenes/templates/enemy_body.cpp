/*
 * Builds the animation graph and the parts that enemies have in common. EnemyGraph joins the given
 * attacks to a fixed set of states, and AddEnemyBody puts a finished graph on an object along with
 * its model, agent, collider and child effects. The EnemyAI it returns lets the caller go on
 * adjusting the same object.
 */
#include "scenes/templates/enemy_body.h"

#include "game/layers.h"
#include "game/pools/pool.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"

namespace sb {

AnimatorGraph EnemyGraph(std::vector<Clip> attacks) {
  AnimatorGraph graph{
      {{"Idle", Motion::Idle, 1.4f, true},
       {"Run", Motion::Walk, 0.55f, true},
       {"Die", Motion::Die, 0.7f},
       {"Restruct", Motion::Rise, 0.6f, false, {At(0.6f, &EnemyAI::Restruct)}}},
      {{"Die", "Restruct", {When("Restruct")}},
       {"Restruct", "Idle", {Unless("Die")}},
       {kAnyState, "Die", {When("Die"), Unless("Restruct")}}},
  };
  for (Clip& attack : attacks) {
    for (const Symbol from : {Symbol("Idle"), Symbol("Run")}) {
      // Reads attack.state, so it has to come before the clip is moved into the graph at the end
      // of the loop.
      graph.transitions.push_back({from, attack.state, {OnTrigger(attack.state)}});
    }
    graph.transitions.push_back({attack.state, "Idle", {AtEnd()}});
    graph.clips.push_back(std::move(attack));
  }
  graph.transitions.push_back({"Idle", "Run", {When("Run")}});
  graph.transitions.push_back({"Run", "Idle", {Unless("Run")}});
  return graph;
}

EnemyAI& AddEnemyBody(Object& enemy, float radius, const AnimatorGraph& graph) {
  enemy.SetTag("Enemy");
  // A caller with its own kind of EnemyAI must add it first; a plain one is added only when none
  // is found.
  EnemyAI& ai = enemy.Get<EnemyAI>() ? enemy.Need<EnemyAI>() : enemy.Add<EnemyAI>();
  enemy.Add<Animator>(graph);
  enemy.Add<NavAgent>();
  enemy.Add<Model>(InfoOf(*KindOf(enemy)).kindName).popIn = true;
  Collider& body = enemy.Add<Collider>(Collider::Circle(radius), layer::kEnemy);
  body.isTrigger = false;
  body.yields = true;

  ai.FrontTarget = enemy.AddChild("FrontTarget");
  // Just outside the body: a radius of 1.3 puts this point 1.6 ahead.
  ai.FrontTarget->localPosition = kForward * (radius + 0.3f);
  ai.BloodEffect = enemy.AddChild("BloodEffect");
  ai.BloodEffect->Add<Particles>(std::vector{fx::Motes(Hex(0xD81E45), radius + 0.2f)});
  ai.BloodEffect->SetActive(false);
  return ai;
}

}  // namespace sb
