// Spell scrolls. One that is picked up offers two spells and gold; a spell she already has turns the panel to
// three of its cards.
#pragma once

#include "game/core/notices.h"
#include "game/progression/card_slot.h"

namespace sb {

class AdmobAdManager;

class MagneticItem;

// On the pickup, beside its `MagneticItem`. It is taken once it has landed, and only while the run goes on.
class MagicScroll final : public Component {
  void OnCreate() override;
  void OnContactStay(Object& other) override;

  Ref<MagneticItem> MGItem;
};

// On the run controller: it draws the spells, and opens and closes the panel.
class CTRL_ChoiceMagicPanel final : public Component {
 public:
  // From the seventh on, each entry needs one more stage reached.
  std::vector<Spell> Magic{Spell::ArcaneChargeBlast, Spell::EarthSpike,       Spell::OrbitSphere,
                           Spell::StoneShield,       Spell::StrikeFireSphere, Spell::StrikeThunder,
                           Spell::ShadowBeam,        Spell::StormWall,        Spell::LightCleave,
                           Spell::BloodSmash};
  // The current draw: two spells, unless the list allows fewer.
  std::vector<Spell> choice_magic;
  Ref<Object> ChoiceMagic_Panel, ChoiceNormalMagic_Panel, ChoiceAddMagic_Panel;
  Ref<Object> Teleport, ArriveTeleport;

  void Load_ChoiceMagicPanel();
  void Select_Magic();
  void Close_ChoiceMagicPanel();
  // Also true of a spell that is only switched off for an area change.
  bool CheckHaveMagic(Spell magic) const;

  // The spell of a card of the first page; the last card is the gold.
  std::optional<Spell> SpellAt(int slot) const;
  // Grants the gold or teaches the spell, and closes the panel. For a spell whose caster is on it turns the
  // page instead, and returns the cards to show there.
  Cards ChoiceMagic(int slot);
};

// The panel itself. Its cards are numbered through both pages: 0 to 2, then 3 to 5.
class ResetPanel_ChoiceMagic final : public Component {
 public:
  static constexpr int kFirstUpgrade = 3;

  Ref<AdmobAdManager> ADM;
  CardSlots Rewards, Add_Rewards;
  // Covers the first page once a card of it is taken.
  Ref<Object> Protect;
  Ref<Object> ContinueButton;
  Ref<Fadeout_Text> Warning;
  Cards addmagic_list;

  void ReSetReward();
  void AddUpgrade(Cards cards);
  // On the second page the first card is free; a further one asks for an ad, after which `DeReward` applies
  // it.
  void ChooseReward(int card);
  void DeReward(int card);
  void ClosePanel();

  static void Levelup_DoReward(std::string_view rwd) { kScrollRules.Apply(rwd); }
  static void Levelup_DoReward_Power(std::string_view rwd) { kBoostedScrollRules.Apply(rwd); }

 private:
  void OnEnable() override;
  void TakeChoice(int slot);
  void TakeUpgrade(int slot);
  void TakeFreeUpgrade(int slot);

  std::optional<int> choice_;
  // The upgrade cards picked, whether or not their ads paid.
  std::array<bool, 3> taken_{};
  // An ad's reward comes a moment after the ad, when she may have left for the next panel: it then grants the
  // card it was watched for and marks nothing there.
  int openings_ = 0;
  std::optional<int> adOpening_;
  const Card* adCard_ = nullptr;
};

}  // namespace sb
