// The cards that strengthen a run. One table serves every panel that offers them; where a panel's amounts
// differ, that is in its `CardRules`. A card changes the live run only, never the save record.
#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "game/run/spells/caster.h"
#include "platform/world/random.h"

namespace sb {

class GameManager;

// What the cards of one spell, or the basic cards, have in common.
struct Suit {
  // None for the basic cards.
  std::optional<Spell> spell;
  std::string_view titleTerm;
  Color color;
  // How a scroll describes the spell.
  std::string_view infoTerm = {};
};

// One change of a number, and the term that tells it.
struct CardStep {
  enum class Op { Plus, Times };

  Op op = Op::Plus;
  float amount = 0;
  std::string_view term = {};
};

struct CardLimit {
  enum class Side { None, Floor, Ceiling };

  Side side = Side::None;
  float value = 0;
};

// A kind of improvement, which the cards of several spells may share.
struct Boon {
  std::string_view icon;
  CardStep plain;
  // After an ad on a scroll; the basic and the magic ball's cards have none.
  CardStep boosted = {};
  CardLimit limit = {};
};

// A number of the player or of one of her casters.
struct RunStat {
  std::function<double(const Suit&)> read;
  std::function<void(const Suit&, const CardStep&)> change;
  // What no card takes it below: for a wait, the shortest cool-down.
  double least = std::numeric_limits<double>::lowest();
};

struct Card {
  std::string_view name;
  const Suit& suit;
  RunStat stat;
  Boon boon;
  // Empty for a card that shows no current value.
  std::string_view nowTerm = {};
  int GameManager::*counter = nullptr;

  // No card grows a number past this: a card applied again and again would otherwise overflow it, and two
  // such numbers multiplied in a hit still stay well inside single precision.
  static constexpr double kLargestStat = 1e15;

  double Value() const { return stat.read(suit); }
  // At the sheet's limit, or spent.
  bool AtLimit() const;
  // Gone as far as any card takes it, so that another would change nothing; no panel offers it again.
  bool Spent() const { return Value() >= kLargestStat || Value() <= stat.least; }
};

// How one panel applies the cards.
struct CardRules {
  struct Amount {
    std::string_view card;
    float amount;
  };

  bool boosted = false;
  bool countsPicks = false;
  bool capsCriticalChance = false;
  // An extra ball or bounce costs a fifth of the damage.
  bool extraBallsWeaken = false;
  bool shieldHealsFully = false;
  // In place of the table's.
  std::vector<Amount> amounts = {};
  // Cards whose names begin like this do nothing.
  std::string_view ignores = {};

  // A name that is no card's changes nothing, and has no caption.
  void Apply(std::string_view name) const;
  // The effect and, on a second line, the current value.
  std::string Caption(std::string_view name) const;

 private:
  CardStep StepOf(const Card& card) const;
};

extern const CardRules kLevelUpRules, kBonusRules, kScrollRules, kBoostedScrollRules;
extern const CardRules kConfirmedLevelUpRules, kConfirmedScrollRules;

using Cards = std::vector<const Card*>;

std::span<const Card> AllCards();
const Card* FindCard(std::string_view name);
// Those of a spell, or with none the basic cards.
Cards CardsOf(std::optional<Spell> spell);
inline const Suit& SuitOf(Spell spell) { return CardsOf(spell).front()->suit; }

// Lets translations show a card's current value as {Run.<card>} or {Run.<card>.percent}.
void RegisterCardValues();

// Up to `count` different positions below `size`, each as likely as any other that is `allowed`.
std::vector<int> DrawPositions(int count, int size, const std::function<bool(int)>& allowed = {});
// The three cards for a panel, from different positions of the pool.
Cards DrawCards(const Cards& pool, bool (*allowed)(const Card&) = nullptr);

}  // namespace sb
