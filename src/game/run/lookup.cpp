/*
 * Recognises stages and the home scene by the scene's name alone.
 */
#include "game/run/lookup.h"

#include "platform/world/world.h"

namespace sb {

int SceneStage() { return SceneStage(SceneName()); }

int SceneStage(std::string_view scene) {
  // "Stage7" or "StageX" gives a number out of range, so 0.
  const int number = scene.size() == 6 && scene.starts_with("Stage") ? scene.back() - '0' : 0;
  return number >= 1 && number <= kEndlessStage ? number : 0;
}

bool AtHome() { return SceneName() == "HomeScene"; }

}  // namespace sb
