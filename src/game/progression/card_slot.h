#pragma once

#include <array>

#include "game/progression/cards.h"
#include "platform/ui/controls.h"

namespace sb {

// One card's place on a panel.
struct CardSlot {
  Ref<Object> object;
  Ref<Control> control;
  // The badge sits on a spell's icon and tells which of its numbers the card improves.
  Ref<Image> icon, badge;
  Ref<Label> title, effect, note;
  // The frame of a card that was picked, the tick of one that was granted, and the offer to take it for an
  // ad.
  Ref<Object> Highlight, tick, AD_Reward;

  // The texts are read whenever they are drawn, so a card that is taken shows its new value. No card hides
  // the slot.
  void Show(const Card* card, const CardRules& rules) const;
  void ShowSpell(Spell spell, bool owned) const;

  void Reset() const;
  void MarkGranted() const;
  bool granted() const { return tick->activeSelf(); }
};

using CardSlots = std::array<CardSlot, 3>;

// Fills the slots in order, and hides those that are left over.
void ShowCards(const CardSlots& slots, const Cards& cards, const CardRules& rules);
// After the free pick: no card can be tapped, and those not granted yet show their ad offers.
void OfferTheRestForAds(const CardSlots& slots);

// Whether a panel is up that the run has to wait for.
bool PanelHoldsThePause();

}  // namespace sb
