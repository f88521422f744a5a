// The three mages: what each starts a run with, and the buttons that choose between them.
#pragma once

#include <array>

#include "game/core/data.h"
#include "game/core/notices.h"

namespace sb {

class PlayerPic;

struct Mage {
  const char* name;
  bool Data::*owned;
  bool Data::*chosen;
  // Before any upgrade.
  float damage;
  double maxHp;
  float goldFactor;
  const char* equippedTerm;
  int analyticsId;
  // The name of her button's handler.
  const char* control;
};

// clang-format off
inline constexpr auto kMages = std::to_array<Mage>({
  {"Rero", &Data::Character0_Purcase, &Data::Character0_Choice, 1,  20, 1, "ChangeRero", 1, "BasicLow_ChangeButton::Low_InstallButton"},
  {"Dezi", &Data::Character1_Purcase, &Data::Character1_Choice, 2,  50, 2, "ChangeDezi", 2, "BasicMid_ChangeButton::Mid_InstallButton"},
  {"Rezo", &Data::Character2_Purcase, &Data::Character2_Choice, 4, 100, 3, "ChangeRezo", 3, "BasicHigh_ChangeButton::High_InstallButton"},
});
// clang-format on

// The first mage always is.
bool IsOwned(const Mage& mage);

class ChangeButton final : public Component {
 public:
  explicit ChangeButton(const Mage& mage) : mage_(mage) {}

  Ref<Fadeout_Text> Info_Warning;
  Ref<PlayerPic> portrait;
  Ref<Label> Buttontext;

  void InstallButton();

 private:
  void OnCreate() override;
  void Equip();

  const Mage& mage_;
};
using BasicLow_ChangeButton = ChangeButton;
using BasicMid_ChangeButton = ChangeButton;
using BasicHigh_ChangeButton = ChangeButton;

}  // namespace sb
