#include "game/progression/run_end.h"

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/progression/field_drops.h"
#include "game/progression/upgrade_items.h"
#include "game/run/game_manager.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kFadeStep = 0.01f;

}  // namespace

void ReportEndPlay(std::string_view result) {
  const Data& data = Database::data;
  const GameManager& manager = TheController<GameManager>();
  const CTRL_Item& finds = TheController<CTRL_Item>();
  const float alive = static_cast<float>(TheController<RespawnEnemy>().summon_count) - manager.kill;
  AnalyticsParameters parameters = {
      {"play_stage", data.Stage},
      {"result", result},
      {"duration", manager.playtime},
      {"kill_num", manager.kill},
      {"surviva_num", alive},
      {"hp_times", manager.GetHPBottle},
      {"treasurebox_time", manager.OpenChestCount},
      {"stage_progress", manager.kill / static_cast<float>(data.Stage * 1000)},
  };
  AppendUpgradeItems(parameters, &manager);
  parameters.insert(parameters.end(), {{"failTimes", data.FailCount},
                                       {"rewards_coin", finds.GetGold},
                                       {"rewards_gem", finds.GetGem},
                                       {"rewards_soul", finds.GetSoul},
                                       {"eventId", "gt_end_play"}});
  Report("gt_end_play", parameters);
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

void DiePanel::OnUpdate() {
  if (titleBG->color.a >= 1) return;
  const Color BGColor = titleBG->color;
  titleBG->color = BGColor.WithAlpha(BGColor.a + kFadeStep);
  titleText->color = BGColor.WithAlpha(BGColor.a + kFadeStep);
  if (titleBG->color.a >= 1) button->SetActive(true);
}

}  // namespace sb
