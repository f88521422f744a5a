// A spell that only a scene switches on: missiles thrown straight up that home in on the nearest enemy as
// they start to fall. Six elements and four sizes make 24 kinds, each with its own burst; the small ones hurt
// as they strike, the large ones by their burst. It goes by neither the spell-hit rule nor the power buff.
#pragma once

#include <optional>

#include "game/pools/catalogue.h"
#include "game/run/spells/caster.h"

namespace sb {

class Body;
class Collider;

inline constexpr std::string_view kMissileElements[] = {"Light", "Fire",  "Lightning",
                                                        "Storm", "Water", "Dark"};
inline constexpr std::string_view kMissileSizes[] = {"Tiny", "Small", "Normal", "Mega"};

// The pool of that pair's missile, or of its burst; none for a pair outside the two lists.
std::optional<Kind> MissileKind(std::string_view element, std::string_view size, bool burst = false);
// "Normal" and "Mega" hurt by their burst.
inline bool Bursts(std::string_view size) { return size == "Normal" || size == "Mega"; }

class Cast_TrackingMissile final : public Caster {
 public:
  Cast_TrackingMissile() : Caster(Spell::TrackingMissile) { Magic_CurTime = 1; }

  float damage = 1;
  std::string Magicstr, MagicType;

  void Cast_Magic() override;

 private:
  void Cycle() override;
};

class TrackingMissile final : public Component {
 public:
  float upperForce = 10, maxSpeed = 10, lerp = 0.25f, speed = 10;
  // The rising speed below which it starts to look for a target.
  float vel = 0;
  std::string magic_type, magic_str;

 private:
  void OnCreate() override { body = object().Need<Body>(); }
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;
  void ResetData();
  void Search();
  void Home();

  Ref<Body> body;
  Ref<Object> target;
  float curSpeed = 0, damage = 0, curTime = 0;
  bool step_1 = false, step_2 = false;
};

class TrackingMissileEffect final : public Component {
 public:
  static constexpr float kSharp = 0.2f, kGone = 1.5f;

  std::string magic_type, magic_str;

 private:
  void OnCreate() override { sphere = object().Need<Collider>(); }
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;

  Ref<Collider> sphere;
  float curTime = 0, damage = 0;
};

}  // namespace sb
