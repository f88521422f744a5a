// A spell that a player can own stands in several tables besides its own row in `kSpells`. This finds the one
// that a new spell, or a renamed one, was left out of.
#include <filesystem>

#include "desktop/app.h"
#include "game/progression/cards.h"
#include "game/progression/scroll.h"
#include "game/run/spells/cooltime_displays.h"
#include "game/upgrades/upgrades.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using SpellRows = StageTest;

// The magic ball is hers from the start, and it and the orbit spheres show no cool-down.
bool Drawn(Spell spell) { return spell != Spell::MagicBall; }
bool ShowsACoolDown(Spell spell) { return spell != Spell::MagicBall && spell != Spell::OrbitSphere; }

TEST_F(SpellRows, EveryOwnableSpellHasItsCasterTabCardsScrollEntryAndDisplay) {
  Enter();
  const std::vector<Spell>& scrolls = TheController<CTRL_ChoiceMagicPanel>().Magic;
  for (const SpellInfo& info : kSpells) {
    SCOPED_TRACE(info.word);
    const Caster* caster = CasterOf(info.spell);
    ASSERT_TRUE(caster) << "no caster on the player in a stage";
    EXPECT_EQ(caster->spell, info.spell);
    EXPECT_EQ(std::ranges::count_if(UpgradeTabs(),
                                    [&](const UpgradeTab& tab) {
                                      return tab.spent == info.spent && tab.purchased == info.purchase;
                                    }),
              1)
        << "its tab of home upgrades";
    EXPECT_TRUE(std::ranges::any_of(Upgrades(), [&](const Upgrade& upgrade) {
      return TabOf(upgrade).spent == info.spent;
    })) << "its home upgrades";
    EXPECT_TRUE(std::ranges::any_of(AllCards(), [&](const Card& card) {
      return card.suit.spell == info.spell;
    })) << "its level-up cards";
    EXPECT_EQ(std::ranges::count(scrolls, info.spell), Drawn(info.spell) ? 1 : 0) << "its scroll entry";
    EXPECT_EQ(std::ranges::count(kCooltimeDisplays, info.spell, &CooltimeDisplay::spell),
              ShowsACoolDown(info.spell) ? 1 : 0)
        << "its cool-down display";
    EXPECT_TRUE(std::filesystem::exists(AssetFolder() / "icons" / (std::string(info.icon) + ".svg")))
        << "its icon";
  }
}

}  // namespace
}  // namespace sb
