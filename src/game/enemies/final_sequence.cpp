#include "game/enemies/final_sequence.h"

#include "game/enemies/bosses/final_bosses.h"
#include "game/enemies/bosses/scorpion_king.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "platform/visual/model.h"

namespace sb {
namespace {

constexpr double kMillion = 1'000'000;
constexpr float kKingComes = 3, kAfterKingFalls = 8, kChoiceOpens = 2;
constexpr float kBossAhead = 5;
// However hard she hits, a form comes with at least this much to lose before its own step's mark, and so
// with a maximum that makes sense on the bar.
constexpr double kLeastToFight = 10 * kMillion;

// The kings' steps. Each draws his summons from his own stage's range of the final stage's kinds.
struct KingStep {
  int step;
  Kind king;
  double MaxHp;
  float expFactor;
  int firstKind, lastKind;
  std::optional<int> revivals;
  bool FinalSequence::*summoned;
  bool FinalSequence::*fallen;
};

using FS = FinalSequence;
// clang-format off
constexpr KingStep kKings[] = {
    // step  king                  hit points      soul  kinds    revivals
    {2,      Kind::ScorpionKing,   10 * kMillion,  1,    0,  6,   {},       &FS::SummonScor,   &FS::ScorDie},
    {4,      Kind::SunfloraPixie,  20 * kMillion,  2,    11, 21,  {},       &FS::SummonPixie,  &FS::PixieDie},
    {6,      Kind::SnakeNaga,      30 * kMillion,  2,    22, 36,  {},       &FS::SummonNaga,   &FS::NagaDie},
    {8,      Kind::Wraith,         40 * kMillion,  1,    37, 51,  200,      &FS::SummonWraith, &FS::WraithDie},
};
// clang-format on

// The demon king's later forms. One that returns keeps its wounds and loses `drop` more; a new one starts
// full with what the last one left, less `drop`.
struct FormStep {
  int step;
  Kind form;
  bool returning;
  double drop;
};
constexpr FormStep kForms[] = {
    {3, Kind::DeathMage, true, 10 * kMillion},
    {5, Kind::NightMare, false, 20 * kMillion},
    {7, Kind::NightMare, true, 30 * kMillion},
    {9, Kind::Death, false, 40 * kMillion},
};
constexpr double kFormDamage = 40;

void Place(RespawnEnemy& director, EnemyAI& boss) {
  boss.object().SetPosition(AtHeight(ThePlayer().position() + kForward * kBossAhead, 0));
  boss.nav->SetEnabled(false);
  boss.anim->SetBool("Run", false);
  boss.object().SetActive(true);
  director.stepBoss = boss.object();
}

EnemyAI& BringForm(RespawnEnemy& director, int step) {
  if (step == 1) return *director.SummonEnemyType(Kind::DeathMage);
  const FormStep& row = *std::ranges::find(kForms, step, &FormStep::step);
  EnemyAI& form = Take(row.form).Need<EnemyAI>();
  const double carried = std::max(director.LastBossHP - row.drop, MarkOfStep(step) + kLeastToFight);
  form.CurHp = carried;
  form.MaxHp = row.returning ? std::max(form.MaxHp, carried) : carried;
  form.Damage = kFormDamage;
  form.MarkBoss(false);
  return form;
}

void RunFormStep(RespawnEnemy& director, int step) {
  if (director.SummonDeathMage || director.Step_End(step)) return;
  Place(director, BringForm(director, step));
  director.enemy = director.BasicEnemy;
  director.SummonDeathMage = true;
}

void BringKing(RespawnEnemy& director, const KingStep& row) {
  EnemyAI& king = Take(row.king).Need<EnemyAI>();
  king.CurHp = king.MaxHp = row.MaxHp;
  king.Damage = director.enemy_Damage;
  king.exp = director.baseExp * row.expFactor;
  king.nav->speed = director.speed;
  if (row.revivals) king.restructCount = *row.revivals;
  if (Scorpion_King* scorpion = king.object().Get<Scorpion_King>()) {
    scorpion->walkSpeed = director.speed;
    scorpion->runSpeed = director.speed * 1.5f;
  }
  king.MarkBoss(false);
  // He serves the demon king now, and looks it.
  if (Model* look = king.object().GetInChildren<Model>()) look->darkness = 1;
  Place(director, king);
  director.*row.summoned = true;
  director.SummonDeathMage = false;
  director.SecondBossDieTime = 0;
  const auto kinds = std::span(director.BasicEnemy);
  const auto first = std::min<size_t>(row.firstKind, kinds.size());
  director.enemy.assign(kinds.begin() + first,
                        kinds.begin() + std::min<size_t>(row.lastKind + 1, kinds.size()));
  if (director.enemy.empty()) director.enemy = director.BasicEnemy;
}

// Not over a fall, a revival or another pause: it waits for them to pass.
bool ChoiceCanOpen(const RespawnEnemy& director) {
  return !director.MoveNextStage && !PlayerIsDead() && !ThePlayer<PlayerCtrl>().RevivalMode &&
         !TheController<GameManager>().isPause;
}

void RunKingStep(RespawnEnemy& director, const KingStep& row) {
  if (!(director.*row.summoned)) {
    if ((director.SecondBossDieTime += Time::delta) > kKingComes) BringKing(director, row);
    return;
  }
  if (!(director.*row.fallen) || (director.SecondBossDieTime += Time::delta) <= kAfterKingFalls) return;
  if (director.SummonDeathMage || director.Step_End(row.step)) return;
  director.NextStagePanel_time += Time::delta;
  if (director.NextStagePanel_time <= kChoiceOpens || !ChoiceCanOpen(director)) return;
  director.EndStep(row.step);
  director.OpenNextStageChoice();
}

// After a form has withdrawn, the way on opens as after a king's fall.
void AwaitChoice(RespawnEnemy& director) {
  director.NextStagePanel_time += Time::delta;
  if (director.NextStagePanel_time > kChoiceOpens && ChoiceCanOpen(director)) director.OpenNextStageChoice();
}

}  // namespace

void RunFinalSteps(RespawnEnemy& director) {
  const int step = director.stepsStarted;
  if (step == 0) return;
  if (step % 2 == 0) return RunKingStep(director, *std::ranges::find(kKings, step, &KingStep::step));
  RunFormStep(director, step);
  if (director.Step_End(step) && step < FinalSequence::kLastStep) AwaitChoice(director);
}

}  // namespace sb
