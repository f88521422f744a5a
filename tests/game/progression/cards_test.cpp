/*
 * Runs the cards through the rule sets of the panels, checking that captions are filled in and
 * that values stay within bounds however often a card is applied. Both tests walk AllCards(), so a
 * new card is covered without being named here. The record's purchases are set before Enter().
 */
#include "game/progression/cards.h"
#include "support/stage_test.h"

namespace sb {
namespace {

using Cards_ = StageTest;

// In English, with its numbers filled in, on every panel that can offer it.
TEST_F(Cards_, EveryCardSaysWhatItDoesAndWhereItStands) {
  Data record = Regular();
  record.ShadowBeam_Purchase = record.StormWall_Purchase = true;
  record.LightCleave_Purchase = record.BloodSmash_Purchase = true;
  Enter(1, record);
  for (const Card& card : AllCards()) {
    // A spell's card is skipped while that spell has no caster, so a spell left out of the
    // purchases above may go unchecked.
    if (card.suit.spell && !CasterOf(*card.suit.spell)) continue;
    for (const CardRules* rules : {&kLevelUpRules, &kScrollRules, &kBoostedScrollRules}) {
      const std::string caption = rules->Caption(card.name);
      if (caption.empty()) continue;
      EXPECT_EQ(caption.find('{'), std::string::npos) << card.name << ": " << caption;
      // In UTF-8 a byte from 0xE0 up starts a character of three or four bytes, such as Hangul,
      // while × takes two and passes. Without the cast, a signed char would be negative and never
      // match.
      EXPECT_TRUE(std::ranges::none_of(caption, [](char c) { return static_cast<unsigned char>(c) >= 0xE0; }))
          << card.name << ": " << caption;
    }
  }
  EXPECT_EQ(kLevelUpRules.Caption("LightCleave_Count"), "Undead revivals cut +1\nNow: 1");
  EXPECT_EQ(kBoostedScrollRules.Caption("StormWall_Size"), "Range ×1.1\nNow: 50%");
  EXPECT_EQ(kScrollRules.Caption("BloodSmash_BloodingDamage"), "Bleed damage +2% of the hit\nNow: 10%");
}

// Ad after ad, one panel can offer the same card hundreds of times in a long run.
TEST_F(Cards_, TakenAgainAndAgainANumberStaysFiniteAndAWaitStopsAtTheShortestCoolDown) {
  Data record = Regular();
  record.EarthSpike_Purchase = record.ArcaneChargeBlast_Purchase = record.OrbitSphere_Purchase = true;
  record.StrikeThunder_Purchase = record.StrikeSphereBlast_Purchase = record.StoneShield_Purchase = true;
  record.ShadowBeam_Purchase = record.StormWall_Purchase = true;
  record.LightCleave_Purchase = record.BloodSmash_Purchase = true;
  Enter(1, record);
  for (const CardRules* rules : {&kLevelUpRules, &kBoostedScrollRules}) {
    for (const Card& card : AllCards()) {
      // Nothing is reset between the rule sets, so each card takes 600 picks in all. At ×1.1, 300
      // picks alone would multiply a value by about 2.6e12.
      for (int pick = 0; pick < 300; ++pick) rules->Apply(card.name);
      const std::string caption = rules->Caption(card.name);
      EXPECT_TRUE(std::isfinite(card.Value())) << card.name;
      EXPECT_EQ(caption.find("∞"), std::string::npos) << card.name << ": " << caption;
      EXPECT_EQ(caption.find("Now: -"), std::string::npos) << card.name << ": " << caption;
    }
  }
  EXPECT_FLOAT_EQ(FindCard("MagicBall_Cooltime")->Value(), Caster::kShortestCoolDown);
  // Despite its name, this card's value is a wait and stops at the same floor.
  EXPECT_FLOAT_EQ(FindCard("OrbitSphere_Size")->Value(), Caster::kShortestCoolDown);
  // Another would change nothing, so no panel offers them.
  EXPECT_THAT(DrawCards(CardsOf(Spell::EarthSpike)), testing::IsEmpty());
}

}  // namespace
}  // namespace sb
