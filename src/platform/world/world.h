#pragma once

#include <map>
#include <unordered_map>

#include "platform/world/object.h"

namespace sb {

class Physics;
class Scheduler;
class Touch;

// A scene load that waits for its caller's word. Until then its progress stops at 0.9.
struct HeldLoad {
  std::string scene;
  float progress = 0;
  bool allowActivation = false;
};

// Owns every object and runs the frame. One exists at a time; making it resets the clock and seeds chance.
class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  static World& Current() { return *current_; }

  void AddScene(std::string name, std::function<void()> builder);
  bool HasScene(std::string_view name) const { return scenes_.contains(name); }
  std::vector<std::string> SceneNames() const;
  const std::string& sceneName() const { return sceneName_; }
  // Takes effect at the end of the frame; the last request wins.
  void LoadScene(std::string_view name);
  std::shared_ptr<HeldLoad> LoadSceneHeld(std::string_view name);
  // Raised when the old scene is gone and before the new one is built.
  Event<> onSceneChange;

  // One frame: service answers and input, start steps, physics steps, updates, routines, animators, late
  // updates, end-of-frame waits, destruction, a requested scene load.
  void Frame(float realSeconds);
  // While set, frames only deliver service answers and touches: something covers the game.
  bool suspended = false;

  // Delivers a named message to every component of the object called `objectName`.
  void SendMessage(std::string_view objectName, std::string_view message, std::string_view text);
  void SetInBackground(bool inBackground);
  // The game asks with `RequestQuit`; the host ends its loop and calls `Quit`, which runs the quit steps.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void Quit();

  // Every object, active or not, oldest first.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

 private:
  friend class Component;
  friend class Object;
  friend void Build(const std::function<void()>&);
  friend const std::vector<Object*>& TaggedNow(Symbol);

  Object& NewObject(std::string name);
  void Wake(size_t firstSleeper);
  void Enlist(Component& component);
  void Delist(Component& component, Component::Phase phase);
  void RunStarts();
  void RunPhase(Component::Phase phase, void (Component::*step)());
  void RunPhysics();
  void DestroyDoomed();
  void Dismantle(Object& object);
  void DestroyRoots(bool persistentToo);
  void AdvanceHeldLoad();
  void ChangeScene();
  void ForEachActiveComponent(const std::function<void(Component&)>& visit);

  static inline World* current_ = nullptr;

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Touch> touch_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Ref<Object>> sleepers_;
  std::vector<Ref<Component>> starting_;
  std::vector<Component*> phases_[Component::kPhases];
  std::unordered_map<uint64_t, std::vector<Object*>> tagged_;
  bool holes_[Component::kPhases] = {};
  int building_ = 0;
  bool anyDoomed_ = false;
  double unstepped_ = 0;

  std::map<std::string, std::function<void()>, std::less<>> scenes_;
  std::string sceneName_;
  std::string nextScene_;
  std::shared_ptr<HeldLoad> heldLoad_;
  bool inBackground_ = false;
  bool quitRequested_ = false;
};

inline const std::string& SceneName() { return World::Current().sceneName(); }
inline void LoadScene(std::string_view name) { World::Current().LoadScene(name); }

}  // namespace sb
