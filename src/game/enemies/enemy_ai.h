#pragma once

#include "game/pools/catalogue.h"
#include "platform/physics/collider.h"
#include "platform/physics/navigation.h"
#include "platform/visual/animator.h"

namespace sb {

// What every enemy and boss does: chase, hurt on contact, bleed, die, drop, and go back to its pool. It
// drives the animator flags "Run", "Die" and "Restruct". An attack stops the enemy by switching `nav` off; a
// chasing enemy switches it on again after a second and a half.
class EnemyAI : public Component {
 public:
  double CurHp = 2, MaxHp = 2;
  double Damage = 0;
  // The worth of the soul it drops.
  float exp = 0;
  // Revivals left.
  int restructCount = 0;

  bool isChase = false;
  bool dead = false;
  bool boss = false;
  // The player is changing area, and it stands still.
  bool nextStage = false;
  // In a stop zone.
  bool inside = false;
  float navMesh_Curtime = 0;

  bool stun = false;
  float stunTime = 0, stunMaxTime = 0;
  // Spells that honour it skip the enemy for a moment after a hit.
  bool invin = false;
  float invinTime = 0;
  bool Blooding = false;
  float BloodingDuration = 0, BloodingDamage = 0, BloodingTime = 0, BloodingMaxTime = 0;

  Ref<NavAgent> nav;
  Ref<Animator> anim;
  Ref<Collider> capsule;
  // The point ahead of it at which spells are aimed.
  Ref<Object> FrontTarget;
  Ref<Object> BloodEffect;
  // What drops in the special stage: "Gold", "Gem" or "Soul".
  std::string Stage_Type;

  Kind kind() const { return kind_; }
  // Down for good, and counted among the kills; one that will rise again is not.
  bool killed() const { return dead && restructCount <= 0; }

  // The crowd on its feet, kept as enemies come, fall, rise and go: every living enemy on the field but the
  // stage's boss and the drifting hazards.
  static int Living() { return living_; }
  // Makes it the stage's boss, or one of the crowd.
  void MarkBoss(bool isBoss);

  void ChaseStart();
  // An event of the revival clip.
  void Restruct();
  void AttackPlayer(Object& player);

  void SpawnItem();
  void BossDrop();
  static void AllEnemyDie();
  void SpawnManaBottle();
  void SpawnCoin();
  void SpawnGem();

  void DeadEnemy();
  void DeadEnemy_Nocount();
  // Brings a boss that was left behind back to a point near the player.
  void MoveNearPlayer();

 protected:
  void OnEnable() override;
  // Brings the crowd's count up to date after `dead` changed.
  void Recount();
  // An agent that is off comes back on after `stopSeconds`.
  void Chase(Vec3 playerPosition, float stopSeconds);
  void Collapse();
  void Face(Vec3 point);

  float die_Curtime = 0;

 private:
  void OnCreate() override;
  void OnStart() override { CurHp = MaxHp; }
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void OnCollision(Object& other) override;

  void WaitOutStun();
  void Die();
  void LieDead();
  void Bleed();
  void ScatterBossDrop();

  Kind kind_{};
  Ref<Object> Player;
  bool counted_ = false;
  // The agent was on at the last chase, and the run shown.
  bool running_ = false;
  static inline int living_ = 0;
};

// Drifting things that are enemies only in that they can be hit.
bool IsHazard(Kind kind);

// Among the objects tagged "Enemy"; of equally near ones, the first to have come.
EnemyAI* NearestLivingEnemy(Vec3 from, const EnemyAI* except = nullptr);

// A point on the ground within 10 units of the player on each axis, and beyond `clearance` on at least one.
Vec3 PointAroundPlayer(float clearance);

}  // namespace sb
