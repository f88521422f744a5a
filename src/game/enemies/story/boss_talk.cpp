/*
 * Decides each frame which line the boss speaks, shows it in his bubble and records how far his
 * story has been heard. Lines come from kill counts, from the final stage's events, from his fall
 * and from the player's death or revival. The flags in `BossMent` keep a numbered line from
 * repeating within a run, while the record keeps the furthest step across runs. The talk component
 * needs `RespawnEnemy` and `GameManager` on its own object.
 */
#include "game/enemies/story/boss_talk.h"

#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/enemies/story/player_chat.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "game/run/player_ctrl.h"

namespace sb {

void BossSayPopUp::OnUpdate() {
  if ((curTime += Time::delta) < kShown) return;
  // Cleared on hiding, so the next line gets its full time even when it is shown without
  // restarting the clock.
  curTime = 0;
  object().SetActive(false);
}

void CTRL_BossMent::OnCreate() {
  stage_ = SceneStage();
  director_ = object().Need<RespawnEnemy>();
  vitals_ = ThePlayer<PlayerCtrl>();
  // The signal only raises flags; the last word itself is spoken by the next update that reaches
  // `FallLine`.
  beaten_ = director_->onBossBeaten.Subscribe([this] {
    Bossdie = true;
    if (playerChat) playerChat->Need<PlayerChat>().BossDie = true;
  });
}

void CTRL_BossMent::OnUpdate() {
  if (stage_ < 1 || stage_ > kStoryStages) return;
  if (stage_ == kFinalStage) {
    FinalStageLines();
  } else if (director_->summonBoss) {
    FallLine();
  } else {
    KillLines();
  }
  // Runs after the other lines, so a death or revival in the same frame has the final say over the
  // bubble's text.
  DeathAndRevival();
}

// In the first stage one line a frame; in the others the first line is tested alone, so that it and the next
// may come together, the second one's text winning.
void CTRL_BossMent::KillLines() {
  const float kills = object().Need<GameManager>().kill;
  const std::span<const int> thresholds = StoryOf(stage_).thresholds;
  const auto due = [&](int line) {
    return !BossMent[line - 1] && kills >= static_cast<float>(thresholds[line - 1]);
  };
  const int from = stage_ == 1 ? 1 : 2;
  if (from == 2 && due(1)) Due(1);
  for (int line = from; line <= std::ssize(thresholds); ++line) {
    if (due(line)) return Due(line);
  }
}

void CTRL_BossMent::FinalStageLines() {
  for (int line = 1; line <= kFinalStageLines; ++line) {
    // One event line a frame at most; others already due wait for later frames.
    if (!BossMent[line - 1] && FinalStageEvent(*director_, line)) {
      Due(line);
      break;
    }
  }
  FallLine();
}

void CTRL_BossMent::FallLine() {
  // Reading the flag also clears it, so one signal gives one last word.
  if (!std::exchange(Bossdie, false)) return;
  Show(StoryOf(stage_).fallLine);
  RaiseStep(StoryOf(stage_).fallStep);
}

void CTRL_BossMent::DeathAndRevival() {
  const bool fallen = vitals_->PlayerCurHP() <= 0;
  // `playerDie` remembers which line came last, so each death gives one line and each rise one,
  // however many frames they last. Neither raises the story step.
  if (fallen && !playerDie) {
    Show(StoryOf(stage_).deathLine, false);
    playerDie = true;
  } else if (!fallen && playerDie) {
    Show(StoryOf(stage_).revivalLine);
    playerDie = false;
  }
}

void CTRL_BossMent::Due(int line) {
  BossMent[line - 1] = true;
  Show(line);
  if (line == 1 && BossSlider) BossSlider->SetActive(true);
  RaiseStep(line);
}

void CTRL_BossMent::Show(int line, bool restartClock) {
  BossSay_PopUp->SetActive(true);
  BossText->Need<Label>().SetTerm(BossLine(stage_, line));
  // Without a restart, a bubble already open keeps only the time it had left.
  if (restartClock) BossSay_PopUp->Need<BossSayPopUp>().curTime = 0;
}

void CTRL_BossMent::RaiseStep(int step) const {
  int& heard = Database::data.*StoryOf(stage_).heard;
  if (heard >= step) return;
  heard = step;
  Database::SaveData();
}

void BossIcon::OnCreate() {
  finalStage_ = SceneStage() == kFinalStage;
  director_ = TheController<RespawnEnemy>();
}

void BossIcon::OnUpdate() {
  IconName& icon = object().Need<Image>().icon;
  const RespawnEnemy& d = *director_;
  // The first match wins, so a demon king's form on the field hides any king. When nothing
  // matches, as between a king's fall and the next form, the last picture stays.
  if (!finalStage_) {
    icon = d.summonBoss ? MaskOff : Mask;
  } else if (d.SummonDeathMage) {
    icon = MaskOff;
  } else if (d.SummonScor && !d.ScorDie) {
    icon = Stage1;
  } else if (d.SummonPixie && !d.PixieDie) {
    icon = Stage2;
  } else if (d.SummonNaga && !d.NagaDie) {
    icon = Stage3;
  } else if (d.SummonWraith && !d.WraithDie) {
    icon = Stage4;
  }
}

}  // namespace sb
