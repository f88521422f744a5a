// The two objects that everything in a run talks to. These are quick, but what runs for every enemy in every
// frame keeps a `Ref` instead.
#pragma once

#include "platform/world/object.h"

namespace sb {

inline Object& TheController() { return *Ref(FindWithTag("GameController")); }
inline Object& ThePlayer() { return *Ref(FindWithTag("Player")); }

template <class T>
T& TheController() {
  return TheController().Need<T>();
}
template <class T>
T& ThePlayer() {
  return ThePlayer().Need<T>();
}

inline constexpr int kFinalStage = 5, kEndlessStage = 6;

// 1 to 6 in "Stage1" to "Stage6", 0 in any other scene.
int SceneStage();
int SceneStage(std::string_view scene);
bool AtHome();

}  // namespace sb
