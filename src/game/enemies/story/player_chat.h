// The mage's speech bubble in the story stages: a line of her own every fifteen to twenty seconds, an answer
// two seconds after each of the boss's lines, a word when she falls and when she rises, and one when a boss
// falls. The bubble's vertical scale is its state: 0 closed, 1 open; it opens in half a second.
#pragma once

#include <array>

#include "game/enemies/story/story_lines.h"
#include "platform/ui/graphics.h"

namespace sb {

class CTRL_BossMent;
class PlayerDie;

class PlayerChat final : public Component {
 public:
  float curTime = 0;
  float BossMentTime = 0;
  float playerDieTime = 0;
  bool popup = false, popdown = false;
  // The stage's own lines, as terms.
  std::vector<std::string> txt;
  // Carries the bubble's label.
  Ref<Object> playerchat;
  // Reply i has been shown; reply i is over.
  std::array<bool, kMostBossLines> BossMent{}, BossMent_End{};
  // The death line has been shown and the revival line is not yet over.
  bool playerdie = false;
  // The boss line to answer next.
  int index = 0;
  float BossDieMentTime = 0;
  // A boss has fallen; set by the boss talk.
  bool BossDie = false;

  std::string SelectText() const;
  void AddText();
  std::string Active_to_BossMent(int lineIndex) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Answer();
  bool DeathOrRevival();
  void Chatter();
  void FallLine();

  void Say(const std::string& text);
  void OpenStep();
  void Open() { Scale() = 1; }
  void Close() { Scale() = 0; }
  float& Scale() { return object().localScale.y; }
  bool IsOpen() { return Scale() >= 1; }
  bool PlayerDead() const;

  int stage_ = 0;
  Ref<CTRL_BossMent> talk_;
  Ref<PlayerDie> death_;
};

}  // namespace sb
