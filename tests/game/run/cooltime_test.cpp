/*
 * Checks the column that shows each active spell's remaining cool-down: its text, its refresh
 * rate, which entries appear and how the setting hides it. Each test enters a run owning one spell
 * and turns magic on, which brings up that spell's entry; the helpers read its text and need the
 * entry to exist.
 */
#include "game/run/spells/cooltime_displays.h"
#include "support/stage_test.h"

namespace sb {
namespace {

class Cooltimes : public StageTest {
 protected:
  void EnterOwningTheBeam(Data record = Regular()) {
    record.ShadowBeam_Purchase = true;
    Enter(1, record);
    manager().TurnOnMagic();
    Frame();
  }

  static Object& display() { return *manager().MagicCooltime->Find("ShadowBeam_UI"); }
  static std::string shown() { return display().Need<SpellCooltime_UI>().coolTime_text->text(); }

  // Shown afresh; with time standing still, the caster counts nothing meanwhile.
  static std::string ShownAt(float elapsed) {
    CasterOf(Spell::ShadowBeam)->Magic_CurTime = elapsed;
    // Switching the entry off and on rewrites its text at once, without waiting for the next
    // refresh.
    display().SetActive(false);
    display().SetActive(true);
    return shown();
  }
};

// Of 20 s, 5.4 have passed: 14.6 are left, shown whole as 15. Attack speed 0.5 halves the
// cool-down, leaving 10 - 5.4 = 4.6.
TEST_F(Cooltimes, ShowTheSecondsLeftWholeOrInTenthsAndADashWhenReady) {
  EnterOwningTheBeam();
  EXPECT_EQ(shown(), "20");
  manager().OnPauseClick_NoPopUp(true);
  EXPECT_EQ(ShownAt(5.4f), "15");
  Database::data.ShowMagicCooltime_Detail = true;
  EXPECT_EQ(ShownAt(5.4f), "14.6");
  EXPECT_EQ(ShownAt(20), "-");
  // A faster caster shows less.
  ThePlayer<PlayerCtrl>().BaseAttackSpeed = 0.5f;
  EXPECT_EQ(ShownAt(5.4f), "4.6");
}

TEST_F(Cooltimes, RefreshOnceASecondOfGameTimeAndStandStillInAPause) {
  EnterOwningTheBeam();
  Wait(0.9f);
  EXPECT_EQ(shown(), "20");
  Wait(0.2f);
  EXPECT_EQ(shown(), "19");
  manager().OnPauseClick_NoPopUp(true);
  Wait(3);
  EXPECT_EQ(shown(), "19");
}

TEST_F(Cooltimes, ShowExactlyTheSpellsSwitchedOnAndHideWithTheSetting) {
  EnterOwningTheBeam();
  Object& column = *manager().MagicCooltime;
  for (const CooltimeDisplay& each : kCooltimeDisplays) {
    EXPECT_EQ(FindNamed(each.name) != nullptr, each.spell == Spell::ShadowBeam) << each.name;
  }
  CasterOf(Spell::StormWall)->SetEnabled(true);
  Frame();
  EXPECT_TRUE(FindNamed("StormWall_UI"));

  auto& toggles = Object::Create("CooltimeSettings").Add<ToggleMagicCooltime_UI>();
  Frame();
  toggles.ToggleCooltimeButton();
  EXPECT_FALSE(Database::data.ShowMagicCooltime);
  // Hiding takes effect a frame later, whereas switching back on shows the column at once.
  EXPECT_TRUE(column.activeSelf());
  Frame();
  EXPECT_FALSE(column.activeSelf());
  toggles.ToggleCooltimeButton();
  EXPECT_TRUE(column.activeSelf());
  // The setting must also reach the saved record.
  EXPECT_TRUE(Deserialize(files.files.at("TempUser_DATA"))->ShowMagicCooltime);
}

TEST_F(Cooltimes, StayHiddenInARunStartedWithTheSettingOff) {
  Data record = Regular();
  record.ShowMagicCooltime = false;
  EnterOwningTheBeam(record);
  EXPECT_FALSE(manager().MagicCooltime->activeSelf());
}

}  // namespace
}  // namespace sb
