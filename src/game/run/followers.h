// What stays with the player wherever she goes.
#pragma once

#include "platform/world/object.h"

namespace sb {

// Keeps `offsetPos` from the player, after all movement of the frame.
class Follower : public Component {
 public:
  explicit Follower(Vec3 offset) : offsetPos(offset) {}

  Vec3 offsetPos;

 protected:
  void OnStart() override;
  void OnLateUpdate() override { object().SetPosition(player->position() + offsetPos); }

  Ref<Object> player;
};

class CameraTopDown final : public Follower {
 public:
  CameraTopDown() : Follower({0, 13, -8}) {}

 private:
  void OnLateUpdate() override;
};

class FollowLight : public Follower {
 public:
  explicit FollowLight(Vec3 offset = {10, 30, -10}) : Follower(offset) {}

 private:
  void OnEnable() override { object().SetParent(nullptr); }
};

class FollowLight_Spot final : public FollowLight {
 public:
  FollowLight_Spot() : FollowLight({0, 20, 0}) {}
};

// At a fixed height, whatever hers is.
class FollowPlayer final : public Follower {
 public:
  FollowPlayer() : Follower({0, 17, 0}) {}

 private:
  void OnLateUpdate() override { object().SetPosition(AtHeight(player->position(), offsetPos.y)); }
};

// Circles her while she is invincible, then goes back to its pool.
class InvinEffect final : public Component {
 public:
  float pos_y = 0;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
};

}  // namespace sb
