/*
 * Puts one fault at a time into a running game and checks that the watch throws an error that
 * names it, then checks the save written on quitting, and last plays a monkey twice on one seed.
 * The faults come from a table: a test builds a fresh run, applies the cause, and lets a late look
 * throw. Causes reach the game through the run they are handed or through its global state, so
 * what they change must be undone by building the run anew.
 */
#include "playtest/monkey.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/database.h"
#include "game/enemies/curse.h"
#include "game/pools/pool.h"
#include "game/progression/level_up.h"
#include "game/run/game_manager.h"
#include "game/run/lookup.h"
#include "playtest/watch.h"

namespace sb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A run of the first stage, its opening panels closed, with a watch that has looked once.
struct Watched {
  // The look at 0 is the baseline: the later looks give their times counted from it.
  Watched() : rig({.dataFolder = folder.path()}), watch(rig.pilot(), folder.path()) {
    rig.pilot().Scene("Stage1");
    rig.pilot().Tap("StartPanel::CloseStartPanel");
    if (rig.pilot().CanTap("SuggestionPackage::ClosePanel_Mag"))
      rig.pilot().Tap("SuggestionPackage::ClosePanel_Mag");
    watch.Look(0);
  }

  // Declared first, so it exists before the rig and the watch take its path, and outlives both
  // when the run is torn down.
  TemporaryFolder folder;
  Rig rig;
  Watch watch;
};

// `cause` is a plain function pointer, so its lambdas can capture nothing and work on the run
// passed in. `named` is a fragment of the expected message, not the whole of it.
struct Fault {
  const char* what;
  void (*cause)(Watched&);
  const char* named;
};

const Fault kFaults[] = {
    {"a negative balance", [](Watched&) { Database::data.Level1_Gem = -5; }, "the balance Level1_Gem is -5"},
    {"a negative count", [](Watched&) { Database::data.MagicResetTicket = -1; },
     "the record's MagicResetTicket is -1"},
    {"a record that is not finite", [](Watched&) { Database::data.MagicBall_damage = NAN; },
     "MagicBall_damage"},
    {"a place that is not finite", [](Watched&) { ThePlayer().localPosition.x = INFINITY; },
     "Player stands nowhere"},
    {"an object queued twice",
     [](Watched&) {
       // The same bat goes back twice, the second time straight into the pool of its kind.
       Object& bat = Take(Kind::Bat);
       ReturnToPool(bat);
       bat.SetParent(nullptr);
       Pool::Of(Kind::Bat).ReturnObject(bat);
     },
     "queued twice"},
    {"a save file that cannot be read",
     [](Watched& run) { std::ofstream(run.folder.path() / "TempUser_DATA") << R"({"Coin": "lots"})"; },
     "the save file cannot be read: Coin has a wrong value"},
    {"a pause with nothing to tap",
     [](Watched& run) {
       // With each object that holds a control switched off, no tap can end the pause. The look at
       // 1 lets the watch see this state, and the closing look comes kStillness later.
       TheController<GameManager>().OnPauseClick_NoPopUp(true);
       for (const auto& object : World::Current().objects())
         if (object->Get<Control>()) object->SetActive(false);
       run.watch.Look(1);
     },
     "paused for 180 s with nothing to tap"},
    {"a run that stands still", [](Watched& run) { run.watch.Look(Watch::kStillness / 2); },
     "the run has stood still"},
    {"a run that goes on under a panel",
     [](Watched& run) {
       // The panel is switched on directly, the watch looks at it, and then one frame runs beneath
       // it.
       TheController<CTRL_LevelupPanel>().LevelupPanel_obj->SetActive(true);
       run.watch.LookAtPanels();
       run.rig.pilot().Frame();
     },
     "under LevelupPanel, which holds it"},
    {"two panels at once",
     [](Watched&) {
       TheController<GameManager>().PausePanel->SetActive(true);
       TheController<Cursemovespeed>().CurseWarning_Panel->SetActive(true);
     },
     "CurseWarning_Panel and PausePanel are up at once"},
};

TEST(Watch, NamesEachFaultAndWhere) {
  for (const Fault& fault : kFaults) {
    Watched run;
    fault.cause(run);
    // This look comes more than kStillness after the baseline, so a run that did not move could
    // also be blamed for standing still. Matching `named` shows that the particular fault is what
    // gets reported.
    EXPECT_THAT([&] { run.watch.Look(Watch::kStillness + 1); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("in \"Stage1\""), HasSubstr(fault.named))))
        << fault.what;
  }
}

TEST(Watch, FindsProgressNotSavedOnTheWayOut) {
  Watched run;
  run.rig.world().Quit();
  EXPECT_NO_THROW(run.watch.LookAtLastSave());
  // One coin added after the save was written is enough to make the record in memory differ from
  // the one on disk.
  Database::data.Coin += 1;
  EXPECT_THAT([&] { run.watch.LookAtLastSave(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("holds an older record")));
}

// Starts from a mage who has reached the endless stage, where every spell of hers can be seen.
nlohmann::json MonkeyReport(const std::filesystem::path& save) {
  Monkey monkey({.seed = 5}, save);
  monkey.Play(4);
  return monkey.Report();
}

TEST(Monkey, ReachesTheRunsAndTheSameSeedPlaysTheSameGame) {
  TemporaryFolder folder;
  Data record;
  record.FirstPlay = false;
  record.EndFirstPlay = record.Agree = true;
  record.Stage = kEndlessStage;
  std::ofstream(folder.path() / "save") << Serialize(record);
  const nlohmann::json report = MonkeyReport(folder.path() / "save");
  EXPECT_GE(report["minutes"].get<double>(), 4);
  EXPECT_GT(report["minutesInRuns"].get<double>(), 1);
  EXPECT_GT(report["taps"].get<int>(), 20);
  EXPECT_THAT(report["scenes"], testing::Contains("Stage6"));
  // The whole report is compared, so a value that varies between plays, such as wall clock time,
  // would break this.
  EXPECT_EQ(MonkeyReport(folder.path() / "save"), report);
}

}  // namespace
}  // namespace sb
