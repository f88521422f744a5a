/*
 * Feeds the run's counters to the screen and handles the home button. StepSlider asks bossMode
 * once a frame and uses that one answer for both the gauge's value and its look, so the two agree.
 */
#include "game/progression/run_hud.h"

#include <fmt/format.h>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "platform/services/services.h"

namespace sb {

bool StepSlider::bossMode() const {
  return SceneStage() == kFinalStage || TheController<RespawnEnemy>().summonBoss;
}

void StepSlider::OnUpdate() {
  const bool boss = bossMode();
  if (!boss) ShowProgress();
  ShowLook(boss);
}

// At stage 2 the boss is 2000 kills away, so 500 kills fill a quarter.
void StepSlider::ShowProgress() {
  const float stepsToBoss = static_cast<float>(Database::data.Stage) * 1000;
  object().Need<Slider>().SetValue(TheController<GameManager>().kill / stepsToBoss);
}

void StepSlider::ShowLook(bool boss) {
  handle->SetActive(!boss);
  BackgroundImg->color = boss ? Background_summon_true : Background_summon_false;
  Fill->color = boss ? Img_summon_true : Img_summon_false;
  BossHP_text->SetActive(boss);
}

// The controllers are looked up once, here, so they must exist by then.
void KillCount::OnCreate() {
  object().Need<Label>().SetSource(
      [manager = Ref(TheController<GameManager>()), director = Ref(TheController<RespawnEnemy>())] {
        return fmt::format("{} : {} / {} : {}", Translate("킬"), manager->kill, Translate("생존"),
                           director->Alive());
      });
}

void HomeButton::Home() {
  Sounds().PlayButtonSound();
  GameManager& manager = TheController<GameManager>();
  // Set first, so that both calls below already find it true.
  manager.goHome = true;
  manager.OnPauseClick();
  manager.LeaveForHome();
}

}  // namespace sb
