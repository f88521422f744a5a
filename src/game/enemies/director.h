#pragma once

#include "game/enemies/enemy_ai.h"
#include "game/enemies/final_sequence.h"
#include "platform/ui/graphics.h"

namespace sb {

// How hard a stage starts, and how fast it hardens. The director's fields begin as one of these rows.
struct Difficulty {
  // A batch has from `MinCount` up to but not including `MaxCount` enemies; `MinCount` is also the alive
  // floor.
  int MaxCount = 10, MinCount = 0;
  // The stage's total of counted spawns, and the kill count that brings the boss.
  int MaxSummon = 0;
  double enemy_MaxHp = 1, enemy_Damage = 2;
  float IncreaseSpeed = 0;
  // Kills for each kind that joins the roster.
  int addcount = 0;
  float baseExp = 2, speed = 2.5f;
  // The alive cap.
  int curseSpeed_MaxEnemy = 0;
  float powerup_Hp = 0, powerup_Damage = 0;
  // What the kill target grows by.
  int Start_StageEnemyCount = 0;
};

// The enemy director: it keeps batches coming around the player, strengthens them, opens the next-stage
// choice at the kill target and summons the boss.
class RespawnEnemy final : public Component, public Difficulty, public FinalSequence {
 public:
  // The stage's kinds in the order in which they join, and those that have joined.
  std::vector<Kind> BasicEnemy, BossEnemy;
  std::vector<Kind> enemy;
  Ref<Object> NextStagePanel, BossHP_bar, BossHP_bar_text, RevivalCount, next_Text;
  Ref<Label> level_Info;

  float enemy_summonTime = 3;
  int summonAddcount = 0;
  int summon_count = 0;
  bool summonBoss = false;
  int StageEnemyCount = 0;
  // The next-stage choice is open.
  bool MoveNextStage = false;
  float NextStagePanel_time = 0;
  // Of the endless stage.
  int level = 0;

  // A boss has fallen for the first time: the cue for its last words and the player's reply.
  Event<> onBossBeaten;

  // The crowd on its feet: every enemy on the field, the young that some kinds bring among them, but not the
  // stage's boss nor a drifting hazard. The alive floor and cap go by it.
  float Alive() const;
  // Loads the row of a stage from 1 to 6.
  void Stage_Setting(int stage);
  void OpenNextStageChoice();

  // A batch; replacements while the boss is up; an uncounted cluster of one kind.
  void SummonEnemy();
  void SummonEnemy(int count);
  void SummonEnemy(Kind type);
  void SummonBoss();

  // Takes an enemy at the stage's present strength, or null for a kind that the director does not summon.
  EnemyAI* SummonEnemyType(Kind type);
  // One newcomer of a batch, counted among the summoned.
  void SpawnCounted(Kind type);
  static void ReturnEnemyType(Object& obj);
  static void ReturnEnemyProjectileType(Object& obj);

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool Endless() const;
  void KeepEnemiesComing(bool capped);
  void Strengthen();
  void AwaitKillTarget(float kills);
  void RaiseLevel(float kills);
  void GrowRoster(float kills);
  bool TotalReached() const { return summon_count >= MaxSummon && !summonBoss; }
  EnemyAI* Spawn(Kind type);

  float enemyPowerUp_killcount = 10;
  float curTime = 0, playTime = 0, addTime = 0;
  int addindex = 1;
  int level_index = 0;
};

}  // namespace sb
