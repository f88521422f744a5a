/*
 * Turns a touched scroll into a spell, gold or upgrade cards. MagicScroll hands over to
 * CTRL_ChoiceMagicPanel, which draws spells into choice_magic and opens the panel;
 * ResetPanel_ChoiceMagic takes the presses and asks the controller's ChoiceMagic what a pick
 * means. That call either closes the panel and returns no cards, or turns the page and returns the
 * cards for AddUpgrade. An ad's reward comes back through DeReward, possibly after the panel was
 * opened anew.
 */
#include "game/progression/scroll.h"

#include "game/ads/run_ad_manager.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/progression/magnetic_item.h"
#include "game/run/game_manager.h"
#include "game/run/player_die.h"

namespace sb {
namespace {

constexpr int kSpellCards = 2;
constexpr int kFirstGated = 6, kLastGated = 9;
constexpr float kChoiceDelay = 0.5f;

// Positions 6 to 9 need stages 2 to 5: position 7, for one, needs 7 - 6 + 2 = 3. The gate goes by
// position, so reordering Magic changes which spells are held back.
bool GateIsOpen(int position) {
  return position < kFirstGated || position > kLastGated ||
         Database::data.Stage >= position - kFirstGated + 2;
}

CTRL_ChoiceMagicPanel& Scrolls() { return TheController<CTRL_ChoiceMagicPanel>(); }

}  // namespace

void MagicScroll::OnCreate() { MGItem = object().Need<MagneticItem>(); }

// Tests while the contact lasts, so a scroll refused during a pause or in flight can be taken
// later without a new touch.
void MagicScroll::OnContactStay(Object& other) {
  if (!other.HasTag("Player") || !MGItem->arrive) return;
  if (PlayerIsDead() || TheController<RespawnEnemy>().MoveNextStage || TheController<GameManager>().isPause)
    return;
  Sounds().ScrollSound->Play();
  Scrolls().Load_ChoiceMagicPanel();
  ObjectPool_MagicScroll::ReturnObject(object());
}

void CTRL_ChoiceMagicPanel::Load_ChoiceMagicPanel() {
  TheController<GameManager>().OpenWhenFree(*ChoiceMagic_Panel, [this] {
    PauseForPanel();
    ChoiceMagic_Panel->SetActive(true);
    ChoiceNormalMagic_Panel->SetActive(true);
    ChoiceAddMagic_Panel->SetActive(false);
    // Both the draw and the activation must come before ReSetReward: it reads choice_magic, and
    // OnEnable resets the slots it fills.
    Select_Magic();
    ChoiceMagic_Panel->Need<ResetPanel_ChoiceMagic>().ReSetReward();
  });
}

void CTRL_ChoiceMagicPanel::Select_Magic() {
  choice_magic.clear();
  // A spell whose caster this scene lacks cannot be learnt here.
  const auto offered = [this](int position) { return GateIsOpen(position) && CasterOf(Magic[position]); };
  for (const int position : DrawPositions(kSpellCards, static_cast<int>(Magic.size()), offered)) {
    choice_magic.push_back(Magic[position]);
  }
}

void CTRL_ChoiceMagicPanel::Close_ChoiceMagicPanel() {
  ChoiceMagic_Panel->SetActive(false);
  ChoiceNormalMagic_Panel->SetActive(false);
  ChoiceAddMagic_Panel->SetActive(false);
  ResumeAfterPanel();
}

// The spell must have a caster in this scene; the draw has already dropped those without one.
bool CTRL_ChoiceMagicPanel::CheckHaveMagic(Spell magic) const {
  const bool travelling =
      (Teleport && Teleport->activeSelf()) || (ArriveTeleport && ArriveTeleport->activeSelf());
  return CasterOf(magic)->enabled() || (travelling && TheController<GameManager>().have(magic));
}

// The draw holds at most two spells, so slot 2 gives nothing, which ChoiceMagic takes as the gold.
std::optional<Spell> CTRL_ChoiceMagicPanel::SpellAt(int slot) const {
  return slot < std::ssize(choice_magic) ? std::optional(choice_magic[slot]) : std::nullopt;
}

Cards CTRL_ChoiceMagicPanel::ChoiceMagic(int slot) {
  const std::optional<Spell> spell = SpellAt(slot);
  if (spell && CasterOf(*spell)->enabled()) {
    ChoiceAddMagic_Panel->SetActive(true);
    ChoiceNormalMagic_Panel->SetActive(false);
    return DrawCards(CardsOf(spell));
  }
  if (spell) {
    TheController<CTRL_LevelupPanel>().Add_UpgradeMagic(InfoOf(*spell).word);
    CasterOf(*spell)->SetEnabled(true);
  } else {
    TheController<CTRL_Item>().AddCoin("Gold");
  }
  Close_ChoiceMagicPanel();
  return {};
}

void ResetPanel_ChoiceMagic::OnEnable() {
  ++openings_;
  choice_.reset();
  taken_ = {};
  for (const CardSlot& slot : Rewards) slot.Reset();
  for (const CardSlot& slot : Add_Rewards) slot.Reset();
  Protect->SetActive(false);
  ContinueButton->SetActive(false);
}

void ResetPanel_ChoiceMagic::ReSetReward() {
  for (int slot = 0; slot < kSpellCards; ++slot) {
    const std::optional<Spell> spell = Scrolls().SpellAt(slot);
    Rewards[slot].object->SetActive(spell.has_value());
    if (spell) Rewards[slot].ShowSpell(*spell, Scrolls().CheckHaveMagic(*spell));
  }
}

void ResetPanel_ChoiceMagic::AddUpgrade(Cards cards) {
  addmagic_list = std::move(cards);
  ShowCards(Add_Rewards, addmagic_list, kScrollRules);
}

void ResetPanel_ChoiceMagic::ChooseReward(int card) {
  card < kFirstUpgrade ? TakeChoice(card) : TakeUpgrade(card - kFirstUpgrade);
}

// A second press during the wait replaces the first.
void ResetPanel_ChoiceMagic::TakeChoice(int slot) {
  Sounds().PlayButtonSound();
  Protect->SetActive(true);
  Rewards[slot].Highlight->SetActive(true);
  // Tests whether a choice was already set, not its number, so slot 0 counts too. The timer
  // already running then reads the newer choice_, and no second one starts.
  if (std::exchange(choice_, slot)) return;
  After(RealSeconds(kChoiceDelay), [this] { AddUpgrade(Scrolls().ChoiceMagic(*choice_)); });
}

// A card is taken once it is picked, before its ad has run: one whose ad found no fill stays taken, and so
// loses its offer when another card is picked.
void ResetPanel_ChoiceMagic::TakeUpgrade(int slot) {
  if (addmagic_list.at(slot)->AtLimit()) {
    Sounds().ErrorSound->Play();
    return Warning->ShowTerm("이미 최대 레벨입니다.");
  }
  Sounds().PlayButtonSound();
  Add_Rewards[slot].Highlight->SetActive(true);
  // Read before this card is marked, or no pick would count as the free one.
  const bool first = std::ranges::none_of(taken_, std::identity());
  taken_[slot] = true;
  if (first) return TakeFreeUpgrade(slot);
  for (int other = 0; other < std::ssize(Add_Rewards); ++other) {
    if (other != slot) Add_Rewards[other].AD_Reward->SetActive(!taken_[other]);
  }
  adOpening_ = openings_;
  adCard_ = addmagic_list[slot];
  ADM->ShowRewardAd_Reward(kFirstUpgrade + slot);
}

void ResetPanel_ChoiceMagic::TakeFreeUpgrade(int slot) {
  Levelup_DoReward(addmagic_list[slot]->name);
  // ShowCards draws the cards with the boosted rules, so the one just taken has to be shown again
  // with the ordinary rules it was granted under, and marked after that.
  ShowCards(Add_Rewards, addmagic_list, kBoostedScrollRules);
  Add_Rewards[slot].Show(addmagic_list[slot], kScrollRules);
  Add_Rewards[slot].MarkGranted();
  OfferTheRestForAds(Add_Rewards);
  ContinueButton->SetActive(true);
}

// If the panel has been opened again since the ad was asked for, say opening 4 for an ad of
// opening 3, the slots may hold other cards. The saved pointer still names the right one, and
// marking is skipped.
void ResetPanel_ChoiceMagic::DeReward(int card) {
  if (adOpening_ && *adOpening_ != openings_) return Levelup_DoReward_Power(adCard_->name);
  const int slot = card - kFirstUpgrade;
  Levelup_DoReward_Power(addmagic_list.at(slot)->name);
  Add_Rewards[slot].MarkGranted();
}

void ResetPanel_ChoiceMagic::ClosePanel() { Scrolls().Close_ChoiceMagicPanel(); }

}  // namespace sb
