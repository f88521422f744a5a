// Loot for show: it is cloned rather than pooled, and picking it up grants nothing.
#pragma once

#include "platform/world/object.h"

namespace sb {

// Throws one piece when created and one whenever enabled, and goes to its pool once it has no children.
class ItemList final : public Component {
 public:
  // Five entries for every stage, then one each for the first four. All carry a `SunRise`.
  std::vector<Template> lootList;
  Ref<Object> parentName;
  int index = 0;

  const Template& randomDrop() const { return lootList[index]; }
  void RandomizeLoot();

 private:
  void OnCreate() override { Spawn(); }
  void OnEnable() override { Spawn(); }
  void OnUpdate() override;

  void Spawn();
};

// Tells its object's animator how to move it, through flags of the same names and "drop".
class AnimatedLoot final : public Component {
 public:
  bool scale = false, rotate = false, updown = false;
  float speed = 1;
  // From 0 to 1, so that no two pieces move in step.
  float droptype = 0;

 private:
  void OnStart() override;
};

// On the player: removes whatever she touches that is tagged "loot".
class PlayerLoot final : public Component {
  void OnContactBegin(Object& other) override;
};

}  // namespace sb
