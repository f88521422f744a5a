// The story archive of the home scene: an entry for each stage's boss with the share of his story heard, a
// popup for each that lists the lines heard, and the buttons that replay the opening and the scenes after
// each boss. Entries and scenes open as the stage frontier passes them. Also the curtains of the story
// scenes.
#pragma once

#include <array>

#include "game/core/notices.h"
#include "game/enemies/story/story_lines.h"

namespace sb {

class HistoryButton final : public Component {
 public:
  Ref<Object> History;

  void OpneHistory();
  void CloseHistory();
};

class CTRL_History final : public Component {
 public:
  // By stage, from index 0 for the first: the entry, its two rate labels and its popup.
  std::array<Ref<Object>, kStoryStages> Stage, Stage_Popup;
  std::array<Ref<Label>, kStoryStages> Stage_CompleteRate, Stage_Info_rate;
  // The locks of the entries (the first has none) and of the scenes after each stage.
  std::array<Ref<Object>, kStoryStages> Stage_Mask, AfterStage_Mask;
  std::array<Ref<Object>, kStoryStages> HiLight;
  // Index 0 the opening, index N the scene after stage N.
  std::array<Ref<Object>, kStoryStages + 1> HiLight_AfterStage;
  Ref<Fadeout_Text> Warning;

  void OpenHistoryStage(int stage);
  void CloseHistoryStage(int stage);
  void OpenIntro();
  void OpenAfterStage(int stage);
  void WarningText();

 private:
  void OnEnable() override;
  void ShowRates(int stage);
};

// One stage's popup: the lines heard so far, as step objects shown in order, and the share heard.
class Histroy_Popup final : public Component {
 public:
  explicit Histroy_Popup(int stage) : stage_(stage) {}

  // Each step's picture of the boss: hidden behind `MaskOn` until the boss has been met.
  std::vector<Ref<Image>> BossPic;
  std::string MaskOn, MaskOff;
  std::vector<Ref<Object>> Step;
  Ref<Object> Notcomplete, Complete;
  Ref<Label> CompleteRate;
  // The scrolled list, made as long as the steps heard: the head and the first step, then a step each.
  Ref<Rect> Content;
  static constexpr float kFirstHeight = 658, kStepHeight = 400;

 private:
  void OnEnable() override;

  int stage_;
};

// A stage's share of its story heard, in percent, rounded: "40".
std::string HeardPercent(int stage, int steps);

// The curtain over the start of a story scene, which fades at `speed` a second and then hides itself.
class StoryIntroPanel : public Component {
 public:
  Ref<Object> text;
  float speed = 1;

 protected:
  explicit StoryIntroPanel(float startSpeed) : startSpeed_(startSpeed) {}

 private:
  void OnStart() override { speed = startSpeed_; }
  void OnUpdate() override;

  float startSpeed_;
};

struct After1Stage_IntroPanel final : StoryIntroPanel {
  After1Stage_IntroPanel() : StoryIntroPanel(1) {}
};
struct After2Stage_IntroPanel final : StoryIntroPanel {
  After2Stage_IntroPanel() : StoryIntroPanel(0.4f) {}
};

// A stage's panel that holds the run while it is read. Closing it lets the run go on; once it is gone,
// `BossSlide` shows.
class FirstBossMent final : public Component {
 public:
  Ref<Object> BossSlide;

  void CloseFirstBossMent();

 private:
  void OnDisable() override;
};

}  // namespace sb
