/*
 * Runs the pick-up of a spell scroll end to end, from the scroll on the ground through the panel
 * it opens to the change in her casters and cards. The common helper scripts the random rolls,
 * lays a scroll at her feet and waits for the panel, so a test knows which spell stands on which
 * card. Tests then tap cards by control name and wait before they look at the next panel. The
 * first fixture uses panels that act on a single tap; the later ones launch a debug scene where a
 * card is toggled and then confirmed, and also cover its level-up panel.
 */
#include <set>

#include "game/ads/run_ad_manager.h"
#include "game/enemies/director.h"
#include "game/progression/choice_buttons.h"
#include "game/progression/level_up.h"
#include "game/progression/magnetic_item.h"
#include "game/progression/scroll.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using testing::Contains;
using testing::SizeIs;

const std::string kPanel = "ResetPanel_ChoiceMagic::";

class Scrolls : public StageTest {
 protected:
  void SetUp() override {
    Data record = Regular();
    // Every spell of the list is open from the fifth stage on.
    record.Stage = 5;
    Enter(1, record);
  }

  static CTRL_ChoiceMagicPanel& scrolls() { return TheController<CTRL_ChoiceMagicPanel>(); }
  static ResetPanel_ChoiceMagic& panel() { return *TheController<AdmobAdManager>().RC; }

  // Lays a scroll at her feet, with the rolls that make its panel offer these two spells.
  void PickUpScrollOf(Spell first, Spell second) {
    // Positions in the spell list that have a caster. A scripted roll counts within these, not
    // within the whole list.
    std::vector<int> open;
    const std::vector<Spell>& list = scrolls().Magic;
    for (int position = 0; position < std::ssize(list); ++position) {
      if (CasterOf(list[position])) open.push_back(position);
    }
    // The first spell leaves the draw before the second roll. With open positions 0, 1, 2, 3 and
    // spells wanted at 1 and 3, the rolls are 1 and then 2, since 3 has moved up to index 2. The
    // two spells must differ and both must have a caster, or there is no entry to erase.
    for (const Spell spell : {first, second}) {
      const auto at = std::ranges::find(open, std::ranges::find(list, spell) - list.begin());
      Chance().Script({static_cast<int>(at - open.begin())});
      open.erase(at);
    }
    // The rolls have to be scripted before this, because picking the scroll up draws them.
    LayPickup(Kind::MagicScroll, ThePlayer().position());
    ASSERT_TRUE(WaitUntil([] { return scrolls().ChoiceMagic_Panel->activeSelf(); }, 1));
    // It pops in.
    Wait(0.5f);
  }
};

// Covers two reasons to wait: a scroll still in the air above her, and one lying at her feet while
// the game is paused.
TEST_F(Scrolls, OneInFlightOrDuringAPauseWaitsUntilItCanBeTaken) {
  // From three units behind her, landing at her feet.
  const Vec3 behind = ThePlayer().position() - kRight * 3.f;
  const MagneticItem& thrown = ThrowPickup(Kind::MagicScroll, behind, {3, 0}, 1);
  // Measured along the ground, since the flying scroll is above her and its height would hide that
  // it has come over her.
  const auto overHer = [&] {
    return glm::length(OnGround(thrown.object().position() - ThePlayer().position())) < 0.5f;
  };
  ASSERT_TRUE(WaitUntil(overHer, 3));
  EXPECT_FALSE(thrown.arrive);
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  ASSERT_TRUE(WaitUntil([&] { return scrolls().ChoiceMagic_Panel->activeSelf(); }, 3));
  EXPECT_FALSE(thrown.object().active());
  // The gold card closes the panel without teaching a spell, so the second half starts clean.
  Tap(kPanel + "ChooseReward_2");
  Wait(0.6f);

  manager().OnPauseClick_NoPopUp(true);
  const MagneticItem& laid = LayPickup(Kind::MagicScroll, ThePlayer().position());
  Wait(1);
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  manager().OnPauseClick_NoPopUp(false);
  Wait(0.1f);
  EXPECT_TRUE(scrolls().ChoiceMagic_Panel->activeSelf());
  // The pause was lifted just above, so this one comes from the panel that the waiting scroll has
  // opened.
  EXPECT_TRUE(manager().isPause);
  EXPECT_FALSE(laid.object().active());
}

TEST_F(Scrolls, TeachAnUnknownSpellAndThenUpgradeItOnceFreeAndOnceForAnAd) {
  PickUpScrollOf(Spell::ShadowBeam, Spell::StormWall);
  EXPECT_TRUE(Shows("Shadow Beam"));
  EXPECT_TRUE(Shows("Storm Wall"));
  EXPECT_TRUE(Shows("A beam of darkness that hurts and stuns all it touches."));
  Tap(kPanel + "ChooseReward_0");
  Wait(0.6f);
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  EXPECT_FALSE(manager().isPause);
  EXPECT_TRUE(CasterOf(Spell::ShadowBeam)->enabled());
  EXPECT_FALSE(CasterOf(Spell::StormWall)->enabled());
  EXPECT_THAT(TheController<CTRL_LevelupPanel>().have_Rewards, Contains(FindCard("ShadowBeam_DurationStun")));

  // The known spell goes second this time, which puts it on card 1.
  PickUpScrollOf(Spell::StormWall, Spell::ShadowBeam);
  EXPECT_TRUE(Shows("You know this one. Make it stronger!"));
  Tap(kPanel + "ChooseReward_1");
  Wait(0.6f);
  ASSERT_TRUE(scrolls().ChoiceAddMagic_Panel->activeSelf());
  EXPECT_FALSE(scrolls().ChoiceNormalMagic_Panel->activeSelf());
  const Cards shown = panel().addmagic_list;
  ASSERT_THAT(shown, SizeIs(3));
  for (const Card* card : shown) EXPECT_EQ(card->suit.spell, Spell::ShadowBeam);
  // The panel cannot be left until a card has been taken.
  EXPECT_FALSE(CanTap(kPanel + "ClosePanel"));

  // Damage x1.5 or x2, stun +0.2 or +0.4 s, cool-down -0.5 or -1 s: the free amount, then the boosted one.
  const auto grown = [](const Card& card, bool boosted) {
    const double now = card.Value();
    if (card.name == "ShadowBeam_Damage") return now * (boosted ? 2 : 1.5);
    return now + (card.name == "ShadowBeam_DurationStun" ? 1 : -2.5) * (boosted ? 0.4 : 0.2);
  };
  // Worked out before any tap, because Value() gives the present amount and would already include
  // the upgrade. Going by the card's name lets the three come in any order: a cool-down card gets
  // -2.5 * 0.2 = -0.5 s free and -2.5 * 0.4 = -1 s boosted.
  const double free = grown(*shown[0], false), boosted = grown(*shown[1], true),
               untouched = shown[2]->Value();
  // ChooseReward_3 takes the first of the three cards, while AD_Reward_4 and AD_Reward_5 belong to
  // the second and third.
  Tap(kPanel + "ChooseReward_3");
  EXPECT_NEAR(shown[0]->Value(), free, 1e-4);
  EXPECT_TRUE(CanTap(kPanel + "ClosePanel"));
  Tap("AD_Reward_4");
  // Long enough for the ad to run and its reward to come in.
  Wait(6);
  EXPECT_NEAR(shown[1]->Value(), boosted, 1e-4);
  EXPECT_EQ(shown[2]->Value(), untouched);
  EXPECT_TRUE(manager().isPause);

  Tap(kPanel + "ClosePanel");
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  EXPECT_FALSE(manager().isPause);
  EXPECT_TRUE(vitals().Invin);
}

// A card is taken as soon as it is picked: one whose ad found no fill gains nothing, and once another card
// is picked its offer goes.
TEST_F(Scrolls, AnUpgradeCardWhoseAdFoundNoFillCountsAsTaken) {
  // Switching the caster on makes the spell known, so its card leads straight to the upgrades
  // without a first scroll to teach it.
  CasterOf(Spell::ShadowBeam)->SetEnabled(true);
  PickUpScrollOf(Spell::ShadowBeam, Spell::StormWall);
  Tap(kPanel + "ChooseReward_0");
  Wait(0.6f);
  const Cards shown = panel().addmagic_list;
  Tap(kPanel + "ChooseReward_3");
  // Read after the free pick, so that whatever changes from here on is due to the ads alone.
  const double second = shown[1]->Value(), third = shown[2]->Value();
  bridge.adFill = false;
  Tap("AD_Reward_4");
  Wait(0.3f);
  EXPECT_TRUE(Shows("Sorry there is no ads fill. Try it later."));
  EXPECT_EQ(shown[1]->Value(), second);
  EXPECT_TRUE(CanTap("AD_Reward_4")) << "its offer stays until another card is picked";

  bridge.adFill = true;
  Tap("AD_Reward_5");
  EXPECT_FALSE(CanTap("AD_Reward_4"));
  Wait(6);
  EXPECT_NE(shown[2]->Value(), third);
  // Ads can be had again, yet the card that was refused one is not paid late.
  EXPECT_EQ(shown[1]->Value(), second);
}

// The reward of an ad watched on one panel comes a moment after the ad, when she may already be on the next.
TEST_F(Scrolls, AnAdsRewardThatComesAfterThePanelClosedLeavesTheNextPanelsFreeCardFree) {
  CasterOf(Spell::ShadowBeam)->SetEnabled(true);
  PickUpScrollOf(Spell::ShadowBeam, Spell::StormWall);
  Tap(kPanel + "ChooseReward_0");
  Wait(0.6f);
  Tap(kPanel + "ChooseReward_3");
  Tap("AD_Reward_4");
  // Closed with no wait after the ad was tapped, so that its reward is still on the way.
  Tap(kPanel + "ClosePanel");
  // Counted after the first ad was asked for; an equal count at the end means the second panel
  // asked for none.
  const int adsBefore = bridge.Count("ShowIncentivizedAdForTag");

  PickUpScrollOf(Spell::ShadowBeam, Spell::StormWall);
  // Time for the late reward to arrive while this panel is up and its free card is not yet picked.
  Wait(1);
  Tap(kPanel + "ChooseReward_0");
  Wait(0.6f);
  Tap(kPanel + "ChooseReward_3");
  EXPECT_EQ(bridge.Count("ShowIncentivizedAdForTag"), adsBefore);
  EXPECT_TRUE(CanTap(kPanel + "ClosePanel"));
}

TEST_F(Scrolls, TheGoldCardSellsTheScrollForOneGoldCoin) {
  PickUpScrollOf(Spell::LightCleave, Spell::BloodSmash);
  const double before = Database::data.Coin;
  Tap(kPanel + "ChooseReward_2");
  Wait(0.6f);
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  EXPECT_GT(Database::data.Coin, before);
  EXPECT_FALSE(CasterOf(Spell::LightCleave)->enabled());
  EXPECT_FALSE(CasterOf(Spell::BloodSmash)->enabled());
}

// Select_Magic is called directly, with no scroll and no scripted rolls. The stage is lowered
// after the run was entered, so the draw has to follow the record's present stage. Two hundred
// draws make it very unlikely that an allowed spell is missed by chance.
TEST_F(Scrolls, TheFirstStagesHoldTheLaterSpellsBack) {
  Database::data.Stage = 3;
  std::set<Spell> offered;
  for (int draw = 0; draw < 200; ++draw) {
    scrolls().Select_Magic();
    offered.insert(scrolls().choice_magic.begin(), scrolls().choice_magic.end());
  }
  EXPECT_TRUE(offered.contains(Spell::ShadowBeam));
  EXPECT_TRUE(offered.contains(Spell::StormWall));
  EXPECT_FALSE(offered.contains(Spell::LightCleave));
  EXPECT_FALSE(offered.contains(Spell::BloodSmash));
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// The debug stage whose card panels take a card by toggle and confirm.
class ConfirmedCards : public Scrolls {
 protected:
  // Takes the place of the base set-up instead of adding to it. The debug edition is set before
  // the launch, and the pause is lifted at the end because a scroll is not taken during one.
  void SetUp() override {
    fakes.edition.debug = true;
    Data record = Regular();
    record.Stage = 4;
    Launch(record, "CardDemo");
    if (manager().StartPanel) manager().StartPanel->SetActive(false);
    director().SetEnabled(false);
    manager().OnPauseClick_NoPopUp(false);
    Frame();
  }
};

TEST_F(ConfirmedCards, AToggledSpellIsLearntAtOnceAndAKnownOneOffersItsCards) {
  PickUpScrollOf(Spell::StormWall, Spell::ShadowBeam);
  Tap("ChoiceMagicButton::CloseChoiceMagicPanel");
  EXPECT_TRUE(Shows("Pick a card first."));
  EXPECT_TRUE(scrolls().ChoiceMagic_Panel->activeSelf());
  Tap("ChoiceMagicButton::ChooseReward_0");
  // A second toggle replaces the first: only card 1, the beam, is learnt on confirming.
  Tap("ChoiceMagicButton::ChooseReward_1");
  Tap("ChoiceMagicButton::CloseChoiceMagicPanel");
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  EXPECT_TRUE(CasterOf(Spell::ShadowBeam)->enabled());
  EXPECT_FALSE(CasterOf(Spell::StormWall)->enabled());

  PickUpScrollOf(Spell::ShadowBeam, Spell::StormWall);
  Tap("ChoiceMagicButton::ChooseReward_0");
  Tap("ChoiceMagicButton::CloseChoiceMagicPanel");
  ASSERT_TRUE(scrolls().ChoiceAddMagic_Panel->activeSelf());
  Wait(0.5f);
  const AddMagicButton& upgrades = The<AddMagicButton>();
  ASSERT_THAT(upgrades.addmagic_list, SizeIs(3));
  Tap("AddMagicButton::CloseLevelupPanel");
  EXPECT_TRUE(Shows("Pick one card first."));
  // A reference to the card itself, so Value() read after the confirmation shows its new amount.
  const Card& card = *upgrades.addmagic_list[1];
  const double before = card.Value();
  Tap("AddMagicButton::ChooseReward_1");
  Tap("AddMagicButton::CloseLevelupPanel");
  EXPECT_NE(card.Value(), before);
  EXPECT_FALSE(scrolls().ChoiceMagic_Panel->activeSelf());
  EXPECT_FALSE(manager().isPause);
}

TEST_F(ConfirmedCards, TheLevelUpTakesTheToggledCardAndStartsTheNextArea) {
  CTRL_LevelupPanel& levelUp = TheController<CTRL_LevelupPanel>();
  levelUp.Load_LevelPanel();
  Wait(0.5f);
  Tap("RewardButton::ChooseReward_2");
  const Card& card = *levelUp.Levelup_Choice.at(2);
  const double before = card.Value();
  Tap("RewardButton::CloseLevelupPanel");
  EXPECT_NE(card.Value(), before);
  EXPECT_FALSE(levelUp.LevelupPanel_obj->activeSelf());
  // The set-up switched the director off, so finding it on proves that the next area was started.
  EXPECT_TRUE(director().enabled());
}

// Confirmed by toggle, the level-up closes at once even when an interstitial is due, and the next area
// starts.
class ConfirmedCardsWithInterstitials : public ConfirmedCards {
 protected:
  void SetUp() override {
    // Has to be in place before the base set-up launches the game.
    http.answer = {
        R"({"Interstitial_Place": 1, "Interstitial_AfterOpenTime": 0, "Interstitial_CoolDownTime": 30})"};
    ConfirmedCards::SetUp();
  }
};

TEST_F(ConfirmedCardsWithInterstitials, TheToggledLevelUpClosesWithoutOne) {
  Wait(1);
  CTRL_LevelupPanel& levelUp = TheController<CTRL_LevelupPanel>();
  levelUp.Load_LevelPanel();
  Wait(0.5f);
  // Without this the count of zero below would prove nothing, as no interstitial might have been
  // due.
  ASSERT_TRUE(Database::InterstitialDue() && Database::Interstitial.placedAtLevelUp());
  Tap("RewardButton::ChooseReward_0");
  Tap("RewardButton::CloseLevelupPanel");
  EXPECT_EQ(bridge.Count("ShowInterstitialAdForTag"), 0);
  EXPECT_FALSE(levelUp.LevelupPanel_obj->activeSelf());
  EXPECT_TRUE(director().enabled());
  EXPECT_FALSE(manager().isPause);
}

}  // namespace
}  // namespace sb
