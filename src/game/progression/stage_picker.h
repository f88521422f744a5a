// The older stage select, which lets any reached stage be played, and the tabs of the ranking.
#pragma once

#include "game/progression/stage_select.h"
#include "platform/ui/controls.h"

namespace sb {

class SelectStage final : public Component {
 public:
  std::array<Ref<Toggle>, kStoryStages> Stage;
  Ref<Fadeout_Text> LobbyWarning;

  // `stage` counts from 1.
  void ChooseStage(int stage, bool on);
  // The first stage that is ticked.
  std::optional<int> chosen() const;

 private:
  void OnUpdate() override;

  std::array<bool, kStoryStages> selected_{};
};

// Starts the chosen stage a second after the tap.
class PlayButton final : public Component {
 public:
  Ref<SelectStage> Stage;
  Ref<Fadeout_Text> Warning;

  void Play_Button();

 private:
  RoutineHandle starting_;
};

// Blacks out and locks the stages not reached, and masks the bosses not met.
class HideStage final : public Component {
 public:
  struct Entry {
    Ref<Image> Stage;
    std::string Icon, Mask;
    // The first stage has none.
    Ref<Object> Lock;
  };
  std::array<Entry, kStoryStages> stages;

 private:
  void OnUpdate() override;
};

class RankIMGManager final : public Component {
 public:
  std::vector<Ref<Object>> Panel;

  void OpenPanel(int index);
};

// Picks the icon of the image on its object.
class RankSelectButton final : public Component {
 public:
  int Stage = 1;
  std::string Mask_On_Deselect, Mask_On_select, Mask_Off_Deselect, Mask_Off_select;
  Ref<Object> Panel;

 private:
  void OnUpdate() override;
};

}  // namespace sb
