#include "game/enemies/bosses/boss.h"

#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/player_die.h"
#include "platform/services/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kLongestAttack = 20, kFarthest = 25;
// Whole seconds, up to but not including the last, before the first attack choice.
constexpr int kFirstChoiceFrom = 3, kFirstChoiceBefore = 7;

// One board for each value of the stage frontier.
constexpr std::string_view kBoards[] = {"kills_stage1", "kills_stage2", "kills_stage3",
                                        "kills_stage4", "kills_stage5", "kills_endless"};

std::string HitPointsText(double current, double maximum) {
  return (current <= 0 ? "0" : N0(current)) + " / " + N0(maximum);
}

}  // namespace

void GPGS_User_Report() {
  LogInfo("Start Report");
  Social& social = *services().social;
  if (!social.signedIn()) return LogInfo("Not Logged");
  const int stage = Database::data.Stage;
  if (stage < 1 || stage > std::ssize(kBoards)) return;
  social.ReportScore(std::string(kBoards[stage - 1]), Database::data.TotalKill,
                     [](bool succeeded) { LogInfo(succeeded ? "Success Report" : "Fail Report"); });
}

void SwitchCollidersBelow(const Object& parent, bool on) {
  for (const Object* child : parent.children()) {
    child->ForEach<Collider>([on](Collider& collider) { collider.SetEnabled(on); });
    SwitchCollidersBelow(*child, on);
  }
}

void Boss::OnCreate() {
  ai = object().Need<EnemyAI>();
  anim = object().GetInChildren<Animator>();
  Model = object().GetInChildren<sb::Model>();
  GM = TheController<GameManager>();
  director = TheController<RespawnEnemy>();
  player = ThePlayer();
  standOff_ = object().Need<NavAgent>().stoppingDistance;
}

void Boss::OnEnable() {
  if (!habit_.returnsAshen) return;
  if (Model) Model->darkness = SceneStage() == kFinalStage ? 1.f : 0.f;
  SwitchCollidersBelow(object(), true);
}

void Boss::OnStart() {
  curTime = 0;
  if (!habit_.armed) return;
  randAttackTime = Chance().Int(kFirstChoiceFrom, kFirstChoiceBefore);
  attack = false;
}

void Boss::OnUpdate() {
  ShowHitPoints();
  HoldGround();
  KindStep();
  // It may have left the field.
  if (!object().active()) return;
  if (!ai->dead) Live();
  if (Fallen()) {
    ai->capsule->SetEnabled(false);
    FirstClear();
    LieFallen();
  }
  if (habit_.armed) ChooseWhenDue();
  if (habit_.timesOut && curTime > kLongestAttack) ResetAttack();
  if (habit_.fetched && Distance(object().position(), player->position()) > kFarthest) ai->MoveNearPlayer();
}

void Boss::ShowHitPoints() {
  if (director->BossHP_bar) {
    director->BossHP_bar->Need<Slider>().SetValue(static_cast<float>(ai->CurHp) /
                                                  static_cast<float>(ai->MaxHp));
  }
  if (director->BossHP_bar_text)
    director->BossHP_bar_text->Need<Label>().SetText(HitPointsText(ai->CurHp, ai->MaxHp));
}

// It begins to slow in time to stop at its distance from her, rather than sliding on into her.
void Boss::HoldGround() {
  NavAgent& agent = *ai->nav;
  const float pace = glm::length(agent.velocity());
  agent.stoppingDistance = standOff_ + pace * pace / (2 * agent.acceleration);
}

// While she lies dead it neither chases nor can be killed, and its attack clock stands.
void Boss::Live() {
  if (PlayerIsDead()) {
    anim->SetBool("Run", false);
    ai->SetEnabled(false);
  } else {
    ai->SetEnabled(true);
    anim->SetBool("Run", true);
    if (!ai->stun) ai->isChase = true;
    curTime += Time::delta;
  }
  if (ai->stun) {
    anim->SetBool("Run", false);
    anim->SetTrigger("Stun");
  }
}

void Boss::ChooseWhenDue() {
  if (curTime <= static_cast<float>(randAttackTime) || attack) return;
  randAttackTime = Chance().Int(habit_.firstDelay, habit_.lastDelay);
  attack = true;
  ChooseAttack();
}

void Boss::ResetAttack() {
  curTime = 0;
  attack = false;
  randAttackTime = Chance().Int(habit_.firstDelay, habit_.lastDelay);
}

void Boss::OffNaveMeshAgent() { ai->nav->SetEnabled(false); }

void Boss::StartAttack(Symbol trigger) {
  ai->nav->SetEnabled(false);
  ai->isChase = false;
  anim->SetBool("Run", false);
  anim->SetTrigger(trigger);
}

bool Boss::RoomToSummon() const {
  return director->Alive() < static_cast<float>(director->curseSpeed_MaxEnemy);
}

// The raise lifts the frontier above the guard, so this runs once, in the first frame of the fall; the report
// before it goes to the board of the stage just beaten.
void Boss::FirstClear() {
  Data& data = Database::data;
  if (habit_.ownStage == 0 || data.Stage > habit_.ownStage) return;
  director->onBossBeaten();
  GPGS_User_Report();
  data.Stage = habit_.ownStage + 1;
  data.TotalKill = 0;
  Database::SaveData();
}

}  // namespace sb
