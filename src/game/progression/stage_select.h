// The home scene's way into a run. Only the frontier stage can be started, and after the fifth the endless
// one.
#pragma once

#include <array>

#include "game/core/notices.h"
#include "platform/visual/animator.h"

namespace sb {

inline constexpr int kStoryStages = 5;

// Whether the boss of a story stage (from 1) has yet to be met.
bool BossMasked(int stage);

class StageButton final : public Component {
 public:
  struct Card {
    // Its boolean "Up" brings the card into view.
    Ref<Animator> Stage_anim;
    // Shows one of the three icons: not reached, boss not yet met, boss met.
    Ref<Image> Stage;
    std::string Stage_Off, Stage_MaskOn, Stage_MaskOff;
    // The highlight of the selected card, and the mark on a cleared one.
    Ref<Object> Stage_Select, Kill;
  };

  // One of the three shows at a time: with the list closed, open, and with a card selected.
  struct Keys {
    Ref<Object> ReadyButton, CloseButton, StartButton;

    void ShowOnly(const Object* key) const;
    void Caption(std::string term) const { StartButton->GetInChildren<Label>()->SetTerm(std::move(term)); }
  };

  std::array<Card, kStoryStages> cards;
  Keys story, endless;
  // The area of the story stages, and that of the endless one.
  Ref<Object> StartButton_Normal, Stage_Infinity;
  Ref<Object> Stage_Infinity_Select;
  Ref<Animator> Stage_Infinity_Anim;
  Ref<Fadeout_Text> Warning;

  void PushReadyButton();
  void PushCloseButton();
  void SelectStage(int num);
  void PushStartButton();

  void PushReadyButton_Infinity();
  void PushCloseButton_Infinity();
  void SelectStage_Infinity();
  void PushStartButton_Infinity();

  // Moves the highlight on to the frontier.
  void CheckOutline();
  // Gives the cards a new player's look.
  void ResetStage();

 private:
  void OnCreate() override;
  void OnStart() override;
  void CheckMask();
  void CheckKill();
  void UpStageAnimation(bool up);
  void Select(std::optional<int> num);

  std::optional<int> Select_Stage;
};

}  // namespace sb
