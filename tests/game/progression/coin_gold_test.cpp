#include <fmt/core.h>

#include "game/progression/field_drops.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;

using CoinGold = StageTest;

// The factors are single-precision: in the highlands a base of 15 is just above 16.5 and pays 17, and in the
// endless stage the extra of the upgrade prices comes on top after the rounding.
TEST_F(CoinGold, FollowsTheStageTheBuffsAndTheUpgradesSpent) {
  struct Case {
    int stage;
    std::string_view kind;
    int drawn;
    float stageBuff;
    double adBuff;
    double gold;
  };
  const Case cases[] = {
      {1, "Bronze", 25, 1, 1, 50}, {1, "Silver", 99, 1, 1.2f, 238}, {3, "Bronze", 30, 0.125f, 1, 17},
      {4, "Gold", 100, 1, 1, 600}, {6, "Gold", 100, 1, 1, 983},     {6, "Lead", 100, 1, 1, 0},
  };
  for (const Case& c : cases) {
    Data record = Regular();
    record.Coin = 1000;
    // An average upgrade price of 100,000, which the endless stage pays a gold coin 3 more for.
    record.maxhp_coin = 4'700'000;
    record.generation_coin = record.movespeed_coin = record.CriticalChance_Coin = record.CriticalDamage_Coin =
        0;
    Enter(c.stage, record);
    bridge.calls.clear();
    manager().StageCoinBuff = c.stageBuff;
    manager().Coin_AD_Buff = c.adBuff;
    Chance().Script({c.drawn});
    TheController<CTRL_Item>().AddCoin(c.kind);
    EXPECT_EQ(Database::data.Coin, 1000 + c.gold) << c.stage << c.kind;
    EXPECT_EQ(TheController<CTRL_Item>().GetGold, c.gold) << c.stage << c.kind;
    EXPECT_EQ(Deserialize(files.files.at("TempUser_DATA"))->Coin, 1000 + c.gold) << "saved at once";
    if (c.gold == 0) continue;
    EXPECT_THAT(bridge.Events("gt_currency_get"),
                ElementsAre(fmt::format("currencytype=gold change={} currencyleft={} method=dropgold_get "
                                        "eventId=currency_get",
                                        c.gold, 1000 + c.gold)));
  }
}

}  // namespace
}  // namespace sb
