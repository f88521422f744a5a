/*
 * Walks the player, aims her and switches movement for the whole scene. Each physics step takes
 * either the stick or the keys and hands that input to `PlayerMove`, while the search looks for a
 * target anew in each update.
 */
#include "game/run/movement.h"

#include "game/core/database.h"
#include "game/enemies/enemy_ai.h"
#include "game/run/character.h"
#include "game/run/joystick_settings.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"
#include "platform/world/input.h"

namespace sb {

// The speeds are copied at creation too, since the scene's start may switch this off before its own start
// step.
void DirectionalMove::OnCreate() {
  if (!AtHome()) joystick = FindOn<Joystick>("Joystick");
  OnStart();
}

void DirectionalMove::OnStart() {
  speedHalved = Database::data._speedHalved;
  speedOrigin = Database::data._speedOrigin;
  ApplyJoystickSettings();
}

void DirectionalMove::OnStep() {
  // While a sequence has taken the joystick away, the keys rest too.
  if (joystick && !joystick->live()) return PlayerMove(0, 0);
  const Vec2 stick = joystick ? joystick->direction() * Joystick_speed : Vec2(0);
  // With both at rest the last choice stands, and with both in use the stick wins.
  if (stick != Vec2(0) || Input::axes != Vec2(0)) isjoystick = stick != Vec2(0);
  const Vec2 input = isjoystick ? stick : Input::axes;
  PlayerMove(input.x, input.y);
}

void DirectionalMove::PlayerMove(float h, float v) {
  const bool moving = h != 0 || v != 0;
  object().Need<CharacterAnimation>()._animRun = moving;
  // Returns before the turn, so she keeps facing the way she last walked.
  if (!moving) return;
  // The lower speed applies to each axis, which keeps a diagonal from being much faster: with both
  // axes at 1 and speeds of 0.09 and 0.07, she covers about 0.099 instead of 0.127.
  speed = h == 0 || v == 0 ? speedOrigin : speedHalved;
  object().MoveInStep(speed * Vec3(h, 0, v));
  RotatePlayer({h, 0, v});
}

void SearchingTarget::OnUpdate() {
  const EnemyAI* nearest = NearestLivingEnemy(object().position());
  existTarget = nearest && Distance(nearest->object().position(), object().position()) <= Range;
  Targetobj = existTarget ? &nearest->object() : nullptr;
  Target = (existTarget ? *Targetobj : object()).position();
}

void EnableAgentsOf(Symbol tag, bool enabled) {
  for (const Object* tagged : FindAllWithTag(tag)) {
    // Tagged objects without an agent are passed over.
    if (NavAgent* agent = tagged->Get<NavAgent>()) agent->SetEnabled(enabled);
  }
}

void SetEveryoneMoving(bool moving) {
  ThePlayer<DirectionalMove>().SetEnabled(moving);
  ThePlayer<SearchingTarget>().SetEnabled(moving);
  ThePlayer<PlayerCtrl>().SetEnabled(moving);
  EnableAgentsOf("Enemy", moving);
}

}  // namespace sb
