/*
 * Assembles the player from her animator, collider, three mage models, vitals and movement, and
 * hangs the following camera from her. `AddPlayer` also puts `GameManager` and `PlayerDie` on the
 * controller, after the models, since the manager is given all three. The camera is built by a
 * separate call that needs the finished player.
 */
#include "scenes/stage/player.h"

#include "game/core/camera_shake.h"
#include "game/layers.h"
#include "game/run/character.h"
#include "game/run/followers.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "platform/visual/camera.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"

namespace sb {
namespace {

const AnimatorGraph& MageGraph() {
  // Built on the first call and kept from then on, so the reference stays valid. "Die" has no way
  // out of its own: she stays down until "Revival" or "MoveStage" is triggered. "Run" and "Dash"
  // meet only through "Idle", so a dash out of a run first needs the "Run" flag to drop.
  static const AnimatorGraph graph{
      {{"Idle", Motion::Idle, 1.8f, true},
       {"Run", Motion::Walk, 0.5f, true},
       {"Dash", Motion::Dash, 0.36f, true},
       {"Die", Motion::Fall, 0.5f},
       {"Revival", Motion::Rise, 0.7f},
       {"Cheer", Motion::Cheer, 0.9f},
       {"MoveStage", Motion::Spin, 1.6f}},
      {{kAnyState, "Die", {OnTrigger("Die")}},
       {kAnyState, "Revival", {OnTrigger("Revival")}},
       {kAnyState, "MoveStage", {OnTrigger("MoveStage")}},
       {"MoveStage", "Idle", {AtEnd()}},
       {"Idle", "Cheer", {OnTrigger("Cheer")}},
       {"Revival", "Idle", {AtEnd()}},
       {"Cheer", "Idle", {AtEnd()}},
       {"Idle", "Run", {When("Run")}},
       {"Idle", "Dash", {When("Dash")}},
       {"Run", "Idle", {Unless("Run")}},
       {"Dash", "Idle", {Unless("Dash")}}},
  };
  return graph;
}

Object& AddMage(Object& player, const char* name, bool shown) {
  Object& mage = player.AddChild(name);
  mage.Add<Model>(name);
  mage.SetActive(shown);
  return mage;
}

Object& AddAilment(Object& player, const char* name, Emitter emitter) {
  Object& effect = player.AddChild(name);
  effect.Add<Particles>(std::vector{emitter});
  effect.SetActive(false);
  return effect;
}

}  // namespace

Object& AddPlayer(Object& controller) {
  Object& player = Object::Create("Player").SetTag("Player");
  player.localRotation = Yaw(180);
  player.Add<Animator>(MageGraph());
  player.Add<Collider>(Collider::Circle(0.36f), layer::kPlayer, layer::kEnemy | layer::kPickup).isTrigger =
      false;

  // First, since it derives the record's values for the chosen mage, which the others copy.
  CharacterAnimation& looks = player.Add<CharacterAnimation>();
  // All three models stand at the same spot under her, so only one may be shown at a time.
  looks.Player_Basic = AddMage(player, "Rero", true);
  looks.Player_Middle = AddMage(player, "Dezi", false);
  looks.Player_High = AddMage(player, "Rezo", false);

  PlayerCtrl& vitals = player.Add<PlayerCtrl>();
  vitals.DebufPoison.effect = AddAilment(player, "PoisonEffect", fx::Bubbles(Hex(0x8BE04A), 0.7f));
  vitals.DebuffBlood.effect = AddAilment(player, "BloodEffect", fx::Motes(Hex(0xD81E45), 0.7f));
  player.Add<DirectionalMove>();
  player.Add<SearchingTarget>();

  // Keeps the order basic, middle, high, so index 0 is the model that starts out shown.
  controller.Add<GameManager>().Character = {looks.Player_Basic, looks.Player_Middle, looks.Player_High};
  controller.Add<PlayerDie>();
  return player;
}

Object& AddFollowingCamera(Object& player, Color background) {
  Object& mount = player.AddChild("CameraMount");
  mount.Add<CameraTopDown>();
  // Between the mount, which keeps its place over her, and the camera, which shakes about its own rest.
  Object& framing = mount.AddChild("Framing");
  Object& camera = framing.AddChild("Camera").SetTag("MainCamera");
  camera.Add<Camera>().background = background;
  camera.Add<CameraShake>();
  // The caller gets the middle object and not the camera, so it can slide the view while the mount
  // and the shake go on undisturbed.
  return framing;
}

}  // namespace sb
