// The spell every mage starts with: volleys of balls that fly straight and bounce from enemy to enemy.
#pragma once

#include "game/run/spells/caster.h"

namespace sb {

class EnemyAI;

class Cast_MagicBall final : public Caster {
 public:
  Cast_MagicBall() : Caster(Spell::MagicBall) { Magic_CurTime = 1; }

  float speed = 0, damage = 0;
  int reflectMax = 0, MaxballCount = 0;

  void Cast_Magic() override;
  void ResetData() override;

 private:
  void OnCreate() override;
  void Cycle() override;
  void ContinueVolley();

  int ballCount = 0;
  float addBall_Curtime = 0;
};

class MagicBall_Ball final : public Component {
 public:
  Vec3 dir{0};
  float speed = 0, damage = 0;
  int reflectMax = 0;

  void HitEnemy(EnemyAI& enemy);
  void UpdateNextTarget(const EnemyAI& hit);
  void DestroyMagic();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnContactBegin(Object& other) override;

  int reflect = 0;
  bool isReflect = false;
  float existTime = 0;
};

// Stays on the enemy that was hit.
class MagicBall_Explosion final : public Component {
 public:
  Ref<Object> Target;

  void GetPos(Object& obj) { Target = obj; }

 private:
  void OnEnable() override { curTime = 0; }
  void OnLateUpdate() override;

  float curTime = 0;
};

}  // namespace sb
