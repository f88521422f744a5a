/*
 * Grants timed buffs in a running stage and follows their icons, countdown texts and effects until
 * they end. The countdown moves once a second, so its checks sit a little off the whole seconds,
 * where a small drift cannot change the result.
 */
#include "game/progression/buffs.h"
#include "game/run/player_ctrl.h"
#include "platform/ui/graphics.h"
#include "support/stage_test.h"

namespace sb {
namespace {

// Buffs that last five seconds, bought as the soul shop buys them.
class Buffs : public StageTest {
 protected:
  void SetUp() override {
    Data record = Regular();
    record.Buff_MaxTime = 5;
    Enter(1, record);
  }

  static CTRL_Buff& buffs() { return TheController<CTRL_Buff>(); }
  static const CTRL_Buff::Timer& timer(TimedBuff buff) { return buffs().timers[buff]; }
  static bool Shown(TimedBuff buff) { return timer(buff).Icon->activeSelf(); }
  // Inside this fixture the name means this function and hides the widget type Label.
  static std::string Label(TimedBuff buff) { return timer(buff).text->text(); }
};

TEST_F(Buffs, CountDownOnTheirIconsMultiplyTheirPowerAndEndASecondAfterTheLastOne) {
  buffs().Grant(Buff_2_Power);
  buffs().Grant(Buff_4_Power);
  EXPECT_EQ(buffs().Buff_Power_Value, 8);
  EXPECT_TRUE(Shown(Buff_2_Power) && Shown(Buff_4_Power));
  Wait(1.05f);
  // The text first reads 00:05 after one second, so 00:01 comes at five seconds and the icon goes
  // at six.
  EXPECT_EQ(Label(Buff_2_Power), "00:05");
  Wait(1.5f);
  // Bought again, it lasts five seconds longer and is no stronger.
  buffs().Grant(Buff_2_Power);
  // The next tick would have read 00:03 and now reads 00:08, hence 00:06 three seconds on.
  EXPECT_EQ(buffs().Buff_Power_Value, 8);
  Wait(3);
  EXPECT_EQ(Label(Buff_4_Power), "00:01");
  EXPECT_EQ(Label(Buff_2_Power), "00:06");
  Wait(0.5f);
  EXPECT_FALSE(Shown(Buff_4_Power));
  EXPECT_EQ(buffs().Buff_Power_Value, 2);
  Wait(4.5f);
  EXPECT_EQ(Label(Buff_2_Power), "00:01");
  EXPECT_TRUE(Shown(Buff_2_Power));
  Wait(0.5f);
  EXPECT_FALSE(Shown(Buff_2_Power) || timer(Buff_2_Power).on);
  EXPECT_EQ(buffs().Buff_Power_Value, 1);
}

TEST_F(Buffs, CooldownBuffsCombineAndTheOneLeftKeepsItsOwnShare) {
  float& factor = vitals().BaseAttackSpeed;
  buffs().Grant(Buff_25_Cooltime);
  Wait(2);
  buffs().Grant(Buff_50_Cooltime);
  // This is 0.75 times 0.5. The first buff ends at six seconds and leaves 0.5, the second at eight
  // and leaves 1.
  EXPECT_EQ(factor, 0.375f);
  Wait(4.05f);
  EXPECT_EQ(factor, 0.5f);
  Wait(2);
  EXPECT_EQ(factor, 1);
}

TEST_F(Buffs, AHealBuffRefillsOnceStrictlyBelowItsShareAndEnds) {
  vitals().SetPlayerCurHP(vitals().PlayerMaxHP / 2);
  buffs().Grant(Buff_50hp);
  Wait(2.05f);
  EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP / 2);
  EXPECT_TRUE(Shown(Buff_50hp));
  vitals().SetPlayerCurHP(vitals().PlayerMaxHP / 2 - 1);
  // One point below half is enough. Only three seconds have passed, so the heal ends the buff, not
  // its time limit.
  Wait(1);
  EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP);
  EXPECT_FALSE(Shown(Buff_50hp) || timer(Buff_50hp).on);
}

TEST(RemainingTime, ReadsMinutesAndSecondsAndHoursFromAnHourOn) {
  const std::pair<float, std::string_view> cases[] = {
      {180, "03:00"}, {65, "01:05"}, {9, "00:09"}, {3599, "59:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(RemainingTimeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace sb
