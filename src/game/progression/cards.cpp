/*
 * Finds cards by name, draws them for panels, and applies or describes them under a panel's rules.
 * Apply and Caption both get their step from StepOf, so the amount a player reads is the amount
 * the rules pass on. Cards stay in the one static table and are handed out as pointers, while
 * their values are read from the live run at each call.
 */
#include "game/progression/cards.h"

#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "game/run/spells/magic_ball.h"
#include "platform/services/services.h"

namespace sb {
namespace {

constexpr float kExtraBallDamage = 0.8f;

void SetStepParameter(float amount) {
  services().text->SetParameter("Card.step", [amount] { return Trimmed(amount); });
}

}  // namespace

// A spent card is at its limit even if the sheet gives it none.
bool Card::AtLimit() const {
  if (Spent()) return true;
  if (boon.limit.side == CardLimit::Side::None) return false;
  return boon.limit.side == CardLimit::Side::Floor ? Value() <= boon.limit.value
                                                   : Value() >= boon.limit.value;
}

// Only the amount is replaced; the operation and the term stay the table's.
CardStep CardRules::StepOf(const Card& card) const {
  CardStep step = boosted ? card.boon.boosted : card.boon.plain;
  const auto own = std::ranges::find(amounts, card.name, &Amount::card);
  if (own != amounts.end()) step.amount = own->amount;
  return step;
}

void CardRules::Apply(std::string_view name) const {
  const Card* card = FindCard(name);
  if (!card || StepOf(*card).term.empty() || (!ignores.empty() && name.starts_with(ignores))) return;
  if (card->Spent()) return;
  if (capsCriticalChance && name == "CriticalChance" && card->AtLimit()) return;

  card->stat.change(card->suit, StepOf(*card));
  // The weakening comes on top of the card's own change and compounds: two extra balls take a
  // damage of 10 to 8 and then 6.4.
  if (extraBallsWeaken && (name == "MagicBall_Add" || name == "MagicBall_Reflect")) {
    ThePlayer<Cast_MagicBall>().damage *= kExtraBallDamage;
  }
  // Runs after the card's partial heal and overrides it with the full maximum.
  if (shieldHealsFully && name == "StoneShield_FullHP") {
    ThePlayer<PlayerCtrl>().SetPlayerCurHP(ThePlayer<PlayerCtrl>().PlayerMaxHP);
  }
  if (countsPicks && card->counter) ++(TheController<GameManager>().*card->counter);
}

std::string CardRules::Caption(std::string_view name) const {
  const Card* card = FindCard(name);
  const CardStep step = card ? StepOf(*card) : CardStep{};
  if (step.term.empty()) return "";
  // One term can stand for different amounts on different panels.
  SetStepParameter(step.amount);
  return Translate(step.term) + (card->nowTerm.empty() ? "" : "\n" + Translate(card->nowTerm));
}

const Card* FindCard(std::string_view name) {
  const auto found = std::ranges::find(AllCards(), name, &Card::name);
  return found == AllCards().end() ? nullptr : &*found;
}

Cards CardsOf(std::optional<Spell> spell) {
  Cards cards;
  for (const Card& card : AllCards()) {
    // With no spell asked for, two empty optionals compare equal, which selects the basic cards.
    if (card.suit.spell == spell) cards.push_back(&card);
  }
  return cards;
}

void RegisterCardValues() {
  for (const Card& card : AllCards()) {
    const std::string name = "Run." + std::string(card.name);
    // The function keeps a reference to the card, which is sound because the table is static.
    // Values below 100 get up to two decimals, larger ones none.
    services().text->SetParameter(name,
                                  [&card] { return Trimmed(card.Value(), card.Value() < 100 ? 2 : 0); });
    services().text->SetParameter(name + ".percent", [&card] { return Trimmed(card.Value() * 100); });
  }
}

std::vector<int> DrawPositions(int count, int size, const std::function<bool(int)>& allowed) {
  std::vector<int> open, drawn;
  for (int position = 0; position < size; ++position) {
    if (!allowed || allowed(position)) open.push_back(position);
  }
  while (std::ssize(drawn) < count && !open.empty()) {
    drawn.push_back(Chance().Pick(open));
    // Taking the drawn position out keeps the results different. If only two are allowed and three
    // are wanted, two come back.
    std::erase(open, drawn.back());
  }
  return drawn;
}

Cards DrawCards(const Cards& pool, bool (*allowed)(const Card&)) {
  const auto open = [&](int position) {
    return !pool[position]->Spent() && (!allowed || allowed(*pool[position]));
  };
  Cards cards;
  for (const int position : DrawPositions(3, static_cast<int>(pool.size()), open))
    cards.push_back(pool[position]);
  return cards;
}

}  // namespace sb
