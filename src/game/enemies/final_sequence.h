#pragma once

#include "game/pools/catalogue.h"

namespace sb {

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

  // A form of the demon king is on the field.
  bool SummonDeathMage = false;
  // Each king has been placed, and has fallen.
  bool SummonScor = false, SummonPixie = false, SummonNaga = false, SummonWraith = false;
  bool ScorDie = false, PixieDie = false, NagaDie = false, WraithDie = false;
  // What the demon king had left when his last form withdrew.
  double LastBossHP = 0;

  void MarkFallen(Kind midBoss);
};

}  // namespace sb
