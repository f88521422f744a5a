#include <map>

#include "game/pools/pool.h"
#include "game/progression/chest.h"
#include "game/progression/field_drops.h"
#include "game/progression/magnetic_item.h"
#include "game/progression/pickups.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Pickups = StageTest;

Vec3 Near(Vec2 offset) { return ThePlayer().position() + AtHeight(offset, 0); }

// The pull grows as an item comes near; it must neither fly past her nor leave the world.
TEST_F(Pickups, TheMagnetBringsInWhatHasLandedWithinReachEvenOnTopOfHer) {
  for (const bool magnet : {false, true}) {
    Data record = Regular();
    record.MagneticItem = record.MagneticItem_Pay = magnet;
    Enter(1, record);
    const MagneticItem& onHer = ThrowPickup(Kind::Coin_Gold, Near({0.3f, 0}), {-0.3f, 0}, 4);
    const MagneticItem& inReach = LayPickup(Kind::Gem_Level1, Near({4.9f, 0}));
    const MagneticItem& beyond = LayPickup(Kind::Gem_Level1, Near({0, -5.2f}));
    Wait(2);
    EXPECT_EQ(onHer.object().active(), !magnet) << magnet;
    EXPECT_EQ(inReach.object().active(), !magnet) << magnet;
    EXPECT_TRUE(beyond.object().active()) << magnet;
    EXPECT_EQ(Database::data.Coin > record.Coin, magnet);
    EXPECT_EQ(beyond.object().position(), Near({0, -5.2f}));
  }
}

TEST_F(Pickups, AChestOpensOnceThrowsItsRoundsAroundItselfAndGoes) {
  Enter();
  Chest& chest = Take<Chest>(Kind::ChestA, Near({0, 3}));
  chest.CoinDropRate = chest.GemDropRate = chest.HPBottleDropRate = chest.ScrollDropRate = 100;
  const Vec3 at = chest.object().position();
  Frame();
  ThePlayer().SetPosition(at);
  Wait(0.2f);
  ThePlayer().SetPosition(at + Vec3(0, 0, 6));
  Wait(0.3f);
  ThePlayer().SetPosition(at);
  Wait(1.5f);
  EXPECT_EQ(manager().OpenChestCount, 1);
  EXPECT_THAT(InPlay(Kind::Gem_Level1), SizeIs(5));
  EXPECT_THAT(InPlay(Kind::HPBottle), SizeIs(5));
  EXPECT_THAT(InPlay(Kind::MagicScroll), SizeIs(5));
  for (const Object* item : FindAllWithTag("Item")) {
    if (item == &chest.object()) continue;
    const Vec3 offset = glm::abs(item->position() - at);
    EXPECT_TRUE(item->Need<MagneticItem>().arrive);
    EXPECT_TRUE(offset.x >= 1 && offset.x <= 3 && offset.z >= 1 && offset.z <= 3 && offset.y == 0);
  }
  Wait(3.5f);
  EXPECT_FALSE(chest.object().active());
}

// What a chest throws lands with a trigger of its kind's own shape, round or a standing box, which grows with
// her item range; laid on the field, the same kind has the same trigger.
TEST_F(Pickups, EachKindAChestThrowsHasItsOwnTriggerThatGrowsWithHerItemRange) {
  const std::pair<Kind, bool> kKinds[] = {{Kind::Coin_Silver, false},
                                          {Kind::Gem_Level1, false},
                                          {Kind::HPBottle, true},
                                          {Kind::MagicScroll, true}};
  std::map<Kind, Collider::Shape> atRange1;
  for (const float range : {1.f, 2.f}) {
    Data record = Regular();
    record.ItemRange = range;
    Enter(1, record);
    Chest& chest = Take<Chest>(Kind::ChestA, Near({0, 3}));
    chest.dropCount = 1;
    chest.CoinDropRate = chest.GemDropRate = chest.HPBottleDropRate = chest.ScrollDropRate = 100;
    Chance().Script({1, 1, 1, 2});  // the sides of the coin's throw, its roll, then a silver coin
    Frame();
    ThePlayer().SetPosition(chest.object().position());
    Wait(0.2f);
    ThePlayer().SetPosition(chest.object().position() + Vec3(0, 0, 8));
    Wait(1.5f);
    for (const auto& [kind, boxed] : kKinds) {
      SCOPED_TRACE(InfoOf(kind).kindName);
      ASSERT_THAT(InPlay(kind), SizeIs(1));
      const Collider& trigger = InPlay(kind)[0]->Need<Collider>();
      EXPECT_EQ(trigger.shape.radius == 0, boxed);
      EXPECT_EQ(trigger.shape.halfSize.x > 0 && trigger.shape.halfSize.x == trigger.shape.halfSize.y, boxed);
      if (range == 1) {
        atRange1[kind] = trigger.shape;
        const Collider& laid = LayPickup(kind, Near({-4, 0})).object().Need<Collider>();
        EXPECT_EQ(laid.shape.radius, trigger.shape.radius);
        EXPECT_EQ(laid.shape.halfSize, trigger.shape.halfSize);
      } else {
        EXPECT_FLOAT_EQ(trigger.shape.radius, 2 * atRange1[kind].radius);
        EXPECT_EQ(trigger.shape.halfSize, 2.f * atRange1[kind].halfSize);
      }
    }
  }
  EXPECT_NE(atRange1[Kind::Coin_Silver].radius, atRange1[Kind::Gem_Level1].radius);
  EXPECT_NE(atRange1[Kind::HPBottle].halfSize, atRange1[Kind::MagicScroll].halfSize);
}

// What lands at her feet is hers at the next step; a soul is hers even in flight, and counts no half.
TEST_F(Pickups, EachPaysItsRewardIntoTheRecordAndTheRunsTake) {
  Enter();
  const CTRL_Item& take = TheController<CTRL_Item>();
  Chance().Script({7});
  LayPickup(Kind::Gem_Level1, Near({0, 0}));
  ThrowSoul(Near({0, 0}), {1, 1}, 2, 2.5f);
  Wait(0.05f);
  EXPECT_EQ(Database::data.Level1_Gem, 7);
  EXPECT_EQ(Database::data.EnemySoul, 2);
  EXPECT_EQ(take.GetGem, 7);
  EXPECT_EQ(take.GetSoul, 2);
  EXPECT_THAT(
      bridge.Events("gt_currency_get"),
      ElementsAre("currencytype=level1_gem change=7 currencyleft=7 method=dropgem_get eventId=currency_get",
                  "currencytype=soul change=2 currencyleft=2 method=dropsoul_get eventId=currency_get"));

  // A bottle heals a tenth, never past her maximum, and at full health raises the maximum instead.
  PlayerCtrl& vitals = StageTest::vitals();
  vitals.PlayerMaxHP = 100;
  const std::pair<double, double> bottles[] = {{90, 100}, {95, 100}, {100, 100 * double{1.05f}}};
  for (const auto& [before, after] : bottles) {
    vitals.SetPlayerCurHP(before);
    LayPickup(Kind::HPBottle, Near({0, 0}));
    Wait(0.05f);
    EXPECT_EQ(vitals.PlayerCurHP(), after) << before;
    EXPECT_EQ(vitals.PlayerMaxHP, std::max(after, 100.0)) << before;
  }
  EXPECT_EQ(manager().GetHPBottle, 3);
}

}  // namespace
}  // namespace sb
