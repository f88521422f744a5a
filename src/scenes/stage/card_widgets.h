// The look that all card panels share: a banner over three wide cards, and a button under them.
#pragma once

#include "game/progression/card_slot.h"
#include "scenes/kit/dialogs.h"

namespace sb {

inline constexpr Color kScrollGlow = Hex(0x9B6BFF);

// The banner with its glow, and a line of advice under it, which is returned.
Label& AddBanner(Object& page, std::string titleTerm, std::string hintTerm, Color glow);

// How a card's texts are laid out: an effect over a current value, or a description.
enum class CardText { Effect, Description };

// A card in one of the page's three places. Its control is still to be put on `TapArea`.
CardSlot AddCard(Object& page, int place, CardText text = CardText::Effect);
Object& TapArea(const CardSlot& card);
void MakeTappable(CardSlot& card, Handler handler);
void AddAdOffer(CardSlot& card, Handler handler);
// For the card that sells a scroll.
void ShowGold(const CardSlot& card);

Object& AddBottomButton(Object& page, std::string term, Handler handler);

// One of a family of handlers: "ResetPanel_Levelup::ChooseReward_0" for `ChooseReward(0)`.
template <auto Method, class T>
Handler Numbered(T& target, int number) {
  Handler handler = Call<Method>(target, number);
  handler.name = handler.name.substr(0, handler.name.find('(')) + "_" + std::to_string(number);
  return handler;
}

}  // namespace sb
