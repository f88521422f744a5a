#include "game/enemies/curse.h"
#include "game/progression/level_up.h"
#include "game/progression/next_stage.h"
#include "game/run/player_die.h"
#include "game/run/player_hit.h"
#include "game/run/teleport.h"
#include "support/stage_test.h"

namespace sb {
namespace {

class Panels : public StageTest {
 public:
  using StageTest::Enter;
  using StageTest::Launch;

  // One who needs no magnet offer.
  static Data Record() {
    Data record = Regular();
    record.MagneticItem_Pay = true;
    return record;
  }
};

constexpr std::string_view kRevive = "RevivalButton::RevivalSpendGold";
constexpr std::string_view kPickCard = "ResetPanel_Levelup::ChooseReward_0";

void TakeLevelUp(Panels& run) {
  run.UntilControl(kPickCard, 5);
  run.Tap(kPickCard);
  run.UntilControl("ResetPanel_Levelup::ClosePanel", 1);
  run.Tap("ResetPanel_Levelup::ClosePanel");
}

// The curse's explanation asked for and closed, and its first warning closed, while another panel is up: the
// run stands still, and the explanation waits until that panel has been answered.
TEST_F(Panels, AClosingPanelLeavesTheRunHeldWhileAnotherIsUpAndOneThatComesWaitsItsTurn) {
  const struct {
    const char* holder;
    void (*open)(Panels&);
    std::string_view answer;
    // What comes once the explanation has closed: another panel, or nothing and the run goes on.
    std::string_view after;
  } cases[] = {
      {"the run's start", [](Panels& run) { run.Launch(Panels::Record(), "Stage2"); },
       "StartPanel::CloseStartPanel", "ResetPanel_Levelup_First::ClosePanel"},
      {"the first arrival",
       [](Panels& run) {
         run.Launch(Panels::Record(), "Stage2");
         run.Tap("StartPanel::CloseStartPanel");
         run.UntilControl("ResetPanel_Levelup_First::ClosePanel", 5);
       },
       "ResetPanel_Levelup_First::ClosePanel", kPickCard},
      {"a level-up",
       [](Panels& run) {
         run.Enter(2, Panels::Record());
         TheController<CTRL_LevelupPanel>().Load_LevelPanel();
       },
       kPickCard, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.holder);
    each.open(*this);
    UntilControl(each.answer, 2);
    VoduraCurse_Info& info = The<VoduraCurse_Info>();
    info.OpenCurseInfo();
    info.CloseCureseInfo();
    The<Cursemovespeed_Panel>().Curse_Panel();
    const double before = Time::now;
    const int summoned = director().summon_count;
    Wait(3);
    EXPECT_EQ(Time::now, before);
    EXPECT_EQ(director().summon_count, summoned);
    EXPECT_TRUE(manager().isPause && CanTap(each.answer));
    EXPECT_FALSE(info.Curse_Info->activeSelf());

    Tap(each.answer);
    if (each.answer == kPickCard) {
      UntilControl("ResetPanel_Levelup::ClosePanel", 1);
      Tap("ResetPanel_Levelup::ClosePanel");
    }
    UntilControl("VoduraCurse_Info::CloseCureseInfo", 1);
    EXPECT_TRUE(manager().isPause);
    EXPECT_EQ(manager().PanelUp(), info.Curse_Info.get());
    Tap("VoduraCurse_Info::CloseCureseInfo");
    if (each.after.empty()) {
      Frame();
      EXPECT_FALSE(manager().isPause);
    } else {
      UntilControl(each.after, 3);
      EXPECT_TRUE(manager().isPause);
    }
  }
}

// Poison still works under the teleport's shield, so she can fall between two areas. The panel that her
// arrival brings waits behind her fall, which has the screen to itself, and comes after a revival, with one
// level-up between the two; the way home is open as from any fall.
TEST_F(Panels, PoisonedToDeathBetweenTwoAreasSheFallsAndRisesOrGoesHomeAsAnywhereElse) {
  for (const bool revived : {true, false}) {
    SCOPED_TRACE(revived ? "revived" : "home");
    Enter();
    vitals().SetPlayerCurHP(3);
    HitPlayer(ThePlayer(), 1, kPoisonForm);
    director().NextStagePanel->Need<ResetNextStageChoice>().Teleport->SetActive(true);
    UntilControl(kRevive, 10);
    EXPECT_TRUE(PlayerIsDead());
    EXPECT_TRUE(Shows("You fell!"));
    EXPECT_FALSE(Shows("Level up!") || Shows("Bonus"));
    EXPECT_EQ(manager().PanelUp(), manager().DiePanel.get());
    if (!revived) {
      Tap("HomeButton::Home");
      UntilScene("HomeScene", 2);
      continue;
    }
    Tap(kRevive);
    // Her arrival's panel, the first of the scene here, and then the one level-up of the revival.
    UntilControl("ResetPanel_Levelup_First::ClosePanel", 10);
    EXPECT_FALSE(PlayerIsDead());
    EXPECT_EQ(vitals().PlayerCurHP(), vitals().PlayerMaxHP);
    Wait(0.5f);
    EXPECT_TRUE(manager().isPause && Shows("Head start!"));
    Tap("ResetPanel_Levelup_First::ClosePanel");
    TakeLevelUp(*this);
    Wait(2);
    EXPECT_FALSE(manager().isPause || CanTap(kPickCard));
    EXPECT_FALSE(PlayerIsDead());
    EXPECT_TRUE(CanTap("Joystick"));
  }
}

}  // namespace
}  // namespace sb
