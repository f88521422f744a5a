/*
 * Walks the home-screen tutorial by taps, from the return after the first run to the open shop,
 * and checks what it grants, buys and saves. ComeHomeFromTheFirstRun marks the tutorial as not yet
 * done and waits for it to begin; TapThrough then goes through its five overlays in order. Each
 * test first sets the record that the home scene will read, so those changes must come before
 * GoHome.
 */
#include "support/economy_test.h"

namespace sb {
namespace {

using testing::ElementsAre;

// Home after the first run, with whatever the run brought back.
class Tutorial : public EconomyTest {
 protected:
  void ComeHomeFromTheFirstRun() {
    record.Tutorial_Gem = false;
    GoHome();
    Wait(1.1f);
  }

  // Each overlay leaves exactly one thing to tap, its own window.
  void TapThrough() {
    for (const char* step : {"Tutorial_2_go", "Tutorial_Gem_3_1_Go", "Tutorial_Gem_3_2_Go",
                             "Tutorial_Gem_4_Go", "Tutorial_Gem_4_GemButton"}) {
      const std::string control = std::string("TutorialManager::") + step;
      EXPECT_THAT(Controls(), ElementsAre(control));
      Tap(control);
      Wait(1.1f);
    }
  }
};

TEST_F(Tutorial, ANewPlayerIsWalkedThroughByTapsAndKeepsWhatSheBought) {
  ComeHomeFromTheFirstRun();
  TapThrough();

  EXPECT_TRUE(Shows("Blue gems"));
  EXPECT_TRUE(CanTap("MenuButton::CloseShop"));
  EXPECT_THAT(Gains(), ElementsAre(Gain("level1_gem", 500, 500, "home_tutorial"),
                                   Gain("gold", 1000, 1000, "home_tutorial")));
  Tap("MenuButton::CloseShop");
  const Data saved = Saved();
  EXPECT_EQ(saved.BaseMagicDamage_Level, 2);
  EXPECT_EQ(saved._PlayerMaxHP_Level, 2);
  // The 500 gems and 1000 coins granted are spent to the last, on one level of each kind.
  EXPECT_EQ(saved.Level1_Gem + saved.Coin, 0);
  EXPECT_TRUE(saved.Tutorial_Gem);

  Launch();
  Scene("HomeScene");
  Wait(1.1f);
  EXPECT_TRUE(CanTap("MenuButton::OpenShop"));
}

TEST_F(Tutorial, APlayerWhoCannotPayIsNotSentToTheShopHalfWay) {
  // These prices exceed the 500 gems and 1000 coins granted, so neither level is bought and the
  // two stay at 1 + 1 = 2.
  record.BaseDamage_Gem = 1000;
  record.maxhp_coin = 5000;
  ComeHomeFromTheFirstRun();
  TapThrough();
  EXPECT_TRUE(Shows("Blue gems"));
  EXPECT_EQ(data.BaseMagicDamage_Level + data._PlayerMaxHP_Level, 2);
  EXPECT_EQ(data.Level1_Gem, 500);
  EXPECT_EQ(data.Coin, 1000);
}

TEST_F(Tutorial, ClosesWhatWasOpenedBeforeItBegan) {
  record.Tutorial_Gem = false;
  GoHome();
  Tap("OpenWheelPanel");
  Wait(1.1f);
  EXPECT_FALSE(Shows("Prize Wheel"));
  TapThrough();
  EXPECT_TRUE(Shows("Blue gems"));
}

TEST_F(Tutorial, WaitsForTheEndOfTheFirstRunAndStartsOverIfLeftHalfWay) {
  record.EndFirstPlay = false;
  ComeHomeFromTheFirstRun();
  EXPECT_TRUE(CanTap("MenuButton::OpenShop"));

  record.EndFirstPlay = true;
  ComeHomeFromTheFirstRun();
  // Leaving after one overlay keeps no progress: the next launch begins again at the first.
  Tap("TutorialManager::Tutorial_2_go");
  Launch();
  Scene("HomeScene");
  Wait(1.1f);
  EXPECT_THAT(Controls(), ElementsAre("TutorialManager::Tutorial_2_go"));
}

}  // namespace
}  // namespace sb
