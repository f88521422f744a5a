/*
 * Fills a row of slots with cards or spells and switches their marks. Show and ShowSpell both take
 * the title and main icon from the suit, while the remaining slot methods deal with the buttons
 * and the marks for granted cards and ads.
 */
#include "game/progression/card_slot.h"

#include "game/enemies/director.h"
#include "game/progression/level_up.h"
#include "game/progression/scroll.h"
#include "game/run/game_manager.h"

namespace sb {
namespace {

void ShowSuit(const CardSlot& slot, const Suit& suit) {
  slot.title->SetTerm(std::string(suit.titleTerm));
  slot.title->color = suit.color;
  if (suit.spell) slot.icon->icon = InfoOf(*suit.spell).icon;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
std::string LaterLines(const std::string& text) {
  // Skips the line break as well. Text without one would put the start past the end, where substr
  // throws, so it is capped and the result is empty.
  return text.substr(std::min(FirstLine(text).size() + 1, text.size()));
}

}  // namespace

void CardSlot::Show(const Card* card, const CardRules& rules) const {
  object->SetActive(card);
  if (!card) return;
  ShowSuit(*this, card->suit);
  (card->suit.spell ? badge : icon)->icon = card->boon.icon;
  // The badge is needed only when the spell's picture fills the main icon; otherwise the boon's
  // picture stands there.
  badge->object().parent()->SetActive(card->suit.spell.has_value());
  // The sources keep the card's pointer and a reference to the rules, so both must outlive their
  // use by the labels.
  effect->SetSource([card, &rules] { return FirstLine(rules.Caption(card->name)); });
  note->SetSource([card, &rules] { return LaterLines(rules.Caption(card->name)); });
}

void CardSlot::ShowSpell(Spell spell, bool owned) const {
  ShowSuit(*this, SuitOf(spell));
  badge->icon = owned ? "arrow_up" : "plus";
  effect->SetTerm(std::string(owned ? "추가 업그레이드" : SuitOf(spell).infoTerm));
}

void CardSlot::Reset() const {
  if (control) control->interactable = true;
  for (Object* mark : {Highlight.get(), tick.get(), AD_Reward.get()}) {
    if (mark) mark->SetActive(false);
  }
}

void CardSlot::MarkGranted() const {
  Highlight->SetActive(true);
  tick->SetActive(true);
  AD_Reward->SetActive(false);
}

void ShowCards(const CardSlots& slots, const Cards& cards, const CardRules& rules) {
  // Slots beyond the last card receive null and are hidden.
  for (size_t i = 0; i < slots.size(); ++i) slots[i].Show(i < cards.size() ? cards[i] : nullptr, rules);
}

void OfferTheRestForAds(const CardSlots& slots) {
  for (const CardSlot& slot : slots) {
    slot.control->interactable = false;
    slot.AD_Reward->SetActive(!slot.granted());
  }
}

bool PanelHoldsThePause() { return TheController<GameManager>().PanelUp() != nullptr; }

}  // namespace sb
