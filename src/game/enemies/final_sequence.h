#pragma once

#include "game/pools/catalogue.h"
#include "platform/world/object.h"

namespace sb {

class RespawnEnemy;

// How far the final stage has come. It has nine steps: the odd ones are the demon king's forms, which share
// their hit points, and the even ones bring the four kings back. The director carries this, and puts each
// step's boss on the field.
struct FinalSequence {
  static constexpr int kLastStep = 9;

  // The steps run strictly in order, so two counts say which have started and which have ended.
  int stepsStarted = 0, stepsEnded = 0;
  bool Step(int step) const { return step <= stepsStarted; }
  bool Step_End(int step) const { return step <= stepsEnded; }
  // What the level-up panel's close does: starts the first step, or the one after a step that has ended.
  void StartNextStep() {
    if (stepsStarted == stepsEnded && stepsStarted < kLastStep) ++stepsStarted;
  }
  void EndStep(int step) { stepsEnded = std::max(stepsEnded, step); }

  // A form of the demon king is on the field.
  bool SummonDeathMage = false;
  // Each king has been placed, and has fallen.
  bool SummonScor = false, SummonPixie = false, SummonNaga = false, SummonWraith = false;
  bool ScorDie = false, PixieDie = false, NagaDie = false, WraithDie = false;
  // What the demon king had left when his last form withdrew.
  double LastBossHP = 0;
  // Of a king's step: first the wait before he comes, then the wait after his fall.
  float SecondBossDieTime = 0;
  // Whoever the present step has put on the field, for the boss bar.
  Ref<Object> stepBoss;

  void MarkFallen(Kind midBoss);
};

// One frame of the final stage's steps, after the strength step: the active step brings its boss, and the
// next-stage choice opens once it has ended.
void RunFinalSteps(RespawnEnemy& director);

}  // namespace sb
