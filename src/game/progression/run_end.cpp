/*
 * Closes a run in one of two ways and sends the same analytics event for both. DiePanel and
 * EndBossTxt do their bookkeeping when enabled, then animate frame by frame. They share the saved
 * FailCount: a death adds to it before the event is built, while a clear reports it before setting
 * it to zero. That order must hold for the event to carry the right number.
 */
#include "game/progression/run_end.h"

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/progression/field_drops.h"
#include "game/progression/upgrade_items.h"
#include "game/run/game_manager.h"
#include "platform/services/services.h"
#include "platform/ui/graphics.h"
#include "platform/world/random.h"
#include "platform/world/world.h"

namespace sb {
namespace {

constexpr float kSlowFall = 2, kBeforeCountdown = 1;
constexpr float kFadeStep = 0.01f;

void LoadStoryScene() { LoadScene(StorySceneAfter(SceneName())); }

}  // namespace

void ReportEndPlay(std::string_view result) {
  const GameManager& run = TheController<GameManager>();
  const CTRL_Item& totals = TheController<CTRL_Item>();
  const Data& data = Database::data;
  // The progress is divided in floating point: 1500 kills at stage 3 give 0.5.
  AnalyticsParameters parameters = {
      {"play_stage", data.Stage},
      {"result", result},
      {"duration", run.playtime},
      {"kill_num", run.kill},
      {"surviva_num", TheController<RespawnEnemy>().Alive()},
      {"hp_times", run.GetHPBottle},
      {"treasurebox_time", run.OpenChestCount},
      {"stage_progress", run.kill / static_cast<float>(data.Stage * 1000)},
  };
  AppendUpgradeItems(parameters, &run);
  parameters.insert(parameters.end(), {{"failTimes", data.FailCount},
                                       {"rewards_coin", totals.GetGold},
                                       {"rewards_gem", totals.GetGem},
                                       {"rewards_soul", totals.GetSoul},
                                       {"eventId", "gt_end_play"}});
  Report("gt_end_play", parameters);
}

std::string StorySceneAfter(std::string_view stage) {
  const int number = SceneStage(stage);
  return number >= 1 && number <= kFinalStage ? "After" + std::to_string(number) + "Stage" : "HomeScene";
}

void DiePanel::OnStart() {
  titleBG->color = kWhite.WithAlpha(0);
  titleText->color = kWhite.WithAlpha(0);
}

void DiePanel::OnEnable() {
  ++Database::data.FailCount;
  Database::SaveData();
  if (SceneStage() != kEndlessStage)
    TipText->SetTerm("DieTip0" + std::to_string(Looks().Int(1, kDieTips + 1)));
  ReportEndPlay("fail");
}

// The step is per frame, not per second, so the fade takes about 100 frames. The alpha is read
// again after the step, so the button appears in the frame that completes the fade, and the early
// return leaves later frames nothing to do.
void DiePanel::OnUpdate() {
  if (titleBG->color.a >= 1) return;
  const Color BGColor = titleBG->color;
  titleBG->color = BGColor.WithAlpha(BGColor.a + kFadeStep);
  titleText->color = BGColor.WithAlpha(BGColor.a + kFadeStep);
  if (titleBG->color.a >= 1) button->SetActive(true);
}

void EndBossTxt::OnEnable() {
  ReportEndPlay("success");
  Database::data.FailCount = 0;
  Database::SaveData();
}

void EndBossTxt::OnStart() {
  moveHome = false;
  txt_time = curTime = 0;
  txt1->SetActive(true);
  txt2->SetActive(false);
}

// The phase timer gains the frame's time twice a frame: the slow fall lasts one second of game time, and half
// a second at normal speed passes before the countdown.
void EndBossTxt::OnUpdate() {
  // The addition sits in the condition, so it also runs in the second phase, where the test fails
  // on moveHome.
  if ((txt_time += Time::delta) > kSlowFall && !moveHome) {
    Time::scale = 1;
    moveHome = true;
    txt_time = 0;
    return;
  }
  txt_time += Time::delta;
  // txt_time goes on growing, so once this wait is over it stays passed, and curTime alone
  // measures the countdown.
  if (!moveHome || txt_time <= kBeforeCountdown) return;
  txt2->SetActive(true);
  curTime += Time::delta;
  if (kCountdown - curTime > 0) txt3->Need<Label>().SetText(N0(kCountdown - curTime) + Translate("초"));
  if (curTime >= kCountdown) SkipHome();
}

void EndBossTxt::SkipHome() {
  Database::SaveData();
  LoadStoryScene();
}

}  // namespace sb
