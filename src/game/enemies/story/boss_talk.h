// The boss's side of a story stage's conversation. Before the boss comes he speaks at fixed kill counts (in
// the final stage, at the events of its sequence); he has a last word when he falls for the first time, and a
// line when she falls and when she rises. Each new line counts as a story step in the record, for the
// archive.
#pragma once

#include <array>

#include "game/enemies/story/story_lines.h"
#include "platform/ui/graphics.h"

namespace sb {

class PlayerCtrl;
class RespawnEnemy;

// The boss's bubble: it hides itself seven seconds after the last line that restarted its clock.
class BossSayPopUp final : public Component {
 public:
  static constexpr float kShown = 7;
  float curTime = 0;

 private:
  void OnUpdate() override;
};

class CTRL_BossMent final : public Component {
 public:
  // Carries `PlayerChat`.
  Ref<Object> playerChat;
  // Carries `BossSayPopUp`; `BossText` has its label.
  Ref<Object> BossSay_PopUp, BossText;
  // Shown with the stage's first line.
  Ref<Object> BossSlider;
  // Line k of this run has been shown: flag k - 1.
  std::array<bool, kMostBossLines> BossMent{};
  // The death line has been shown and the revival line is due.
  bool playerDie = false;
  // The boss has just fallen for the first time; his last word takes it.
  bool Bossdie = false;

 private:
  void OnCreate() override;
  void OnStart() override { playerDie = false; }
  void OnUpdate() override;

  void KillLines();
  void FinalStageLines();
  void FallLine();
  void DeathAndRevival();
  // Line k of the table, with its flag and step.
  void Due(int line);
  void Show(int line, bool restartClock = true);
  void RaiseStep(int step) const;

  int stage_ = 0;
  Ref<RespawnEnemy> director_;
  Ref<PlayerCtrl> vitals_;
  Subscription beaten_;
};

// The portrait in the boss's bubble: the stage's boss, and in the final stage whichever king has come back.
class BossIcon final : public Component {
 public:
  std::string Mask, MaskOff, Stage1, Stage2, Stage3, Stage4;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool finalStage_ = false;
  Ref<RespawnEnemy> director_;
};

}  // namespace sb
