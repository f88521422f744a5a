// The one builder behind all six stages. The field, the player and the director come first; then each feature
// adds its controllers and panels.
#pragma once

#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "platform/ui/controls.h"

namespace sb {

struct Stage {
  // From 1 to 6: whose ground, roster and music it has.
  int number;
  // Tagged "GameController" and "Player".
  Object& controller;
  Object& player;
  // The canvas over the field and under every panel.
  Object& hud;
  Joystick& joystick;
  GameManager& manager;
  RespawnEnemy& director;
};

// A debug scene can build a stage and then add to it.
Stage BuildStage(int number);

// Her fall has the screen to itself: what would show through its panel waits unseen behind it.
void HideUnderFall(Object& thing, const Stage& stage);
// What floats over her leaves with her model between two areas and comes back with it, and waits unseen under
// her fall.
void GoesWithHer(Object& thing, const Stage& stage);

}  // namespace sb
