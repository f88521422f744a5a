/*
 * Drives a stage's spawning from one row of the difficulty table, loaded at start. Each frame the
 * update reads the kill count, brings batches by the clock or when the crowd runs thin, and
 * strengthens later spawns by kills or by time. It then opens the next-stage choice, summons the
 * boss or adds to the roster. The final stage takes a shorter path; outside it, a boss on the
 * field stops the strengthening.
 */
#include "game/enemies/director.h"

#include "game/core/database.h"
#include "game/progression/field_drops.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "platform/world/random.h"
#include "platform/world/world.h"

namespace sb {
namespace {

// clang-format off
constexpr Difficulty kStages[] = {
    // batch   total      hp    damage  speed x  join  soul  speed  cap  hp x    damage x  target
    {8,  2,    1000,      1,    2,      1.008f,  100,  5,    2.5f,  40,  1.14f,  1.02f,    10},
    {10, 4,    2000,      3,    3,      1.007f,  130,  5,    2.5f,  50,  1.105f, 1.02f,    80},
    {16, 10,   3000,      5,    4,      1.006f,  170,  6,    2.5f,  60,  1.08f,  1.017f,   120},
    {16, 7,    4000,      7,    5,      1.005f,  200,  6,    2.5f,  70,  1.06f,  1.014f,   180},
    {32, 18,   100'000,   13,   20,     1.004f,  200,  6,    2.7f,  80,  1.1f,   1.02f,    150},
    {20, 10,   1'000'000, 1000, 40,     1.004f,  200,  6,    2.7f,  80,  1.03f,  1.04f,    150},
};
// clang-format on

constexpr float kKillsPerStrengthStep = 20, kLongestWithoutStep = 60;
constexpr float kSpawnClearance = 6;

bool InSpecialStage() { return SceneName() == "Stage_Special"; }

}  // namespace

// Overwrites every `Difficulty` field at once, gains from `Strengthen` included, and leaves the
// director's own counters alone. `stage` counts from 1; 0 would read before the table.
void RespawnEnemy::Stage_Setting(int stage) { static_cast<Difficulty&>(*this) = kStages[stage - 1]; }

void RespawnEnemy::OnStart() {
  // The special stage goes by the saved stage, held to row 4 at most: a saved 6 plays as 4.
  const int row = InSpecialStage() ? std::min(Database::data.Stage, 4) : SceneStage();
  if (row >= 1) Stage_Setting(row);
  if (row == kEndlessStage) level_index = 1;
  enemyPowerUp_killcount = kKillsPerStrengthStep;
  StageEnemyCount = Start_StageEnemyCount;
  enemy.push_back(BasicEnemy.front());
}

bool RespawnEnemy::Endless() const { return SceneStage() == kEndlessStage || InSpecialStage(); }

float RespawnEnemy::Alive() const { return static_cast<float>(EnemyAI::Living()); }

void RespawnEnemy::OnUpdate() {
  const float kills = object().Need<GameManager>().kill;
  curTime += Time::delta;
  playTime += Time::delta;
  // The final stage spawns no batches: its bosses summon, from the roster that each step sets.
  if (SceneStage() == kFinalStage) {
    if (enemyPowerUp_killcount <= kills || playTime > kLongestWithoutStep) Strengthen();
    return RunFinalSteps(*this);
  }
  if (Endless()) RaiseLevel(kills);
  KeepEnemiesComing(!Endless());
  if (!summonBoss && (enemyPowerUp_killcount <= kills || playTime > kLongestWithoutStep)) Strengthen();
  if (!Endless()) {
    AwaitKillTarget(kills);
    if (kills >= MaxSummon && !summonBoss) {
      SummonBoss();
      summonBoss = true;
    }
  }
  GrowRoster(kills);
}

void RespawnEnemy::KeepEnemiesComing(bool capped) {
  const float alive = Alive();
  // Reaching the floor clears this clock, a batch does not: after more than a second below
  // `MinCount`, each frame asks for another batch until the floor is met.
  addTime = alive < MinCount && !summonBoss ? addTime + Time::delta : 0;
  if (addTime > 1) SummonEnemy();
  // The cap is tested before the batch, not within it: on stage 1, 39 alive is under 40, and a
  // batch of 7 makes 46.
  if (curTime >= enemy_summonTime && summon_count < MaxSummon && (!capped || alive < curseSpeed_MaxEnemy)) {
    SummonEnemy();
    curTime = 0;
  }
}

void RespawnEnemy::Strengthen() {
  const double playerMaxHp = ThePlayer<PlayerCtrl>().PlayerMaxHP;
  // In endless play, damage that would take 30% of her full health is set to 35% of it instead of
  // growing: with 100 health and `Armor` 1, 32 becomes 35 and stays there.
  const bool heldBack = Endless() && playerMaxHp * 0.3f <= enemy_Damage * Database::data.Armor;
  enemy_Damage = heldBack ? playerMaxHp * 0.35f : enemy_Damage * powerup_Damage;
  enemy_MaxHp *= powerup_Hp;
  baseExp *= 1.02f;
  const float pace = Endless() ? 0.01f : SceneStage() == kFinalStage ? 0.016f * 1.15f : 0.016f;
  // Enemies gain speed only while hers keeps pace: at `speed` 2.5 in a story stage her
  // `speedOrigin` must be at least 0.04. The crowd curse lowers that value too.
  if (ThePlayer<DirectionalMove>().speedOrigin >= speed * pace) speed *= IncreaseSpeed;
  // Counted from the old threshold, not from the kills: a step by time at 5 kills moves it from 20
  // to 40.
  enemyPowerUp_killcount += kKillsPerStrengthStep;
  playTime = 0;
}

void RespawnEnemy::AwaitKillTarget(float kills) {
  if (kills < StageEnemyCount || kills >= MaxSummon || PlayerIsDead() || ThePlayer<PlayerCtrl>().RevivalMode)
    return;
  NextStagePanel_time += Time::delta;
  if (NextStagePanel_time > 1 && !MoveNextStage && !object().Need<GameManager>().isPause)
    OpenNextStageChoice();
}

void RespawnEnemy::OpenNextStageChoice() {
  if (!NextStagePanel) return;
  // Set before the panel is up, so that `AwaitKillTarget` does not ask again on the next frame.
  MoveNextStage = true;
  GameManager& manager = object().Need<GameManager>();
  manager.OpenWhenFree(*NextStagePanel, [&manager, panel = NextStagePanel] {
    manager.OnPauseClick_NoPopUp(true);
    panel->SetActive(true);
  });
}

void RespawnEnemy::RaiseLevel(float kills) {
  constexpr int kLargestBatch = 40;
  if (kills <= level * 100) return;
  ++level;
  if (level_Info) level_Info->SetText(std::to_string(level));
  if (next_Text) next_Text->SetActive(true);
  // Reached only in a frame that raised the level. From an index of 1 the first growth comes at
  // 501 kills; from 0, as in the special stage, at the first kill.
  if (kills <= level_index * 500) return;
  if (MaxCount < kLargestBatch) {
    ++MaxCount;
    ++MinCount;
  }
  ++object().Need<CTRL_Item>().chest_drop;
  ++level_index;
}

void RespawnEnemy::GrowRoster(float kills) {
  if (kills <= addindex * addcount) return;
  // Once the list is used up, repeats join, and a repeated kind is drawn more often.
  enemy.push_back(addindex < std::ssize(BasicEnemy) ? BasicEnemy[addindex] : Chance().Pick(BasicEnemy));
  ++addindex;
}

void FinalSequence::MarkFallen(Kind midBoss) {
  ScorDie |= midBoss == Kind::ScorpionKing;
  PixieDie |= midBoss == Kind::SunfloraPixie;
  NagaDie |= midBoss == Kind::SnakeNaga;
  WraithDie |= midBoss == Kind::Wraith;
}

void RespawnEnemy::SummonEnemy() {
  for (int left = Chance().Int(MinCount, MaxCount) + summonAddcount; left > 0 && !TotalReached(); --left) {
    SpawnCounted(Chance().Pick(enemy));
  }
}

void RespawnEnemy::SummonEnemy(int count) {
  if (!summonBoss) return;
  std::vector<Kind> counted = enemy;
  // Pollen does not add to `summon_count`, so it could not fill the place of a lost enemy. Erasing
  // from a copy leaves the roster whole.
  std::erase(counted, Kind::Pollen);
  for (int left = count + summonAddcount; left > 0 && summon_count < MaxSummon && !counted.empty(); --left) {
    SpawnCounted(Chance().Pick(counted));
  }
}

void RespawnEnemy::SummonEnemy(Kind type) {
  for (int left = Chance().Int(1, MaxCount); left > 0 && !TotalReached(); --left) Spawn(type);
}

void RespawnEnemy::SummonBoss() {
  if (EnemyAI* spawned = Spawn(Chance().Pick(BossEnemy))) spawned->MarkBoss(true);
}

// A newcomer stands for a moment before it gives chase.
EnemyAI* RespawnEnemy::Spawn(Kind type) {
  const Vec3 place = PointAroundPlayer(kSpawnClearance);
  EnemyAI* spawned = SummonEnemyType(type);
  if (!spawned) return nullptr;
  spawned->nav->SetEnabled(false);
  spawned->object().SetPosition(place);
  spawned->object().LookAt(AtHeight(ThePlayer().position(), 0));
  spawned->anim->SetBool("Run", false);
  // A reused object may still carry the mark of a boss; `SummonBoss` sets the mark after this.
  spawned->MarkBoss(false);
  return spawned;
}

void RespawnEnemy::SpawnCounted(Kind type) {
  EnemyAI* spawned = Spawn(type);
  if (!spawned) return;
  spawned->exp = baseExp;
  if (type != Kind::Pollen) ++summon_count;
}

}  // namespace sb
