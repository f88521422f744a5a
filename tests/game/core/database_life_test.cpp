/*
 * Follows the save through whole launches of the game: first start, damaged or unreachable files,
 * a full disk, background, quitting and the back button. A launch reads the save, falls back to
 * the previous copy if the save is missing or unreadable, brings odd numbers into range and writes
 * the result back. The tests put bytes straight into the in-memory files, launch, and compare the
 * files and the log. Files carry over from one Launch to the next within a test, which many of
 * them rely on.
 */
#include "game/core/save_file.h"
#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;

class HubLife : public GameTest {
 protected:
  // Gives a reference into the file map, creating an empty file if there is none, so that a test
  // can write damaged bytes through it.
  std::string& saveFile() { return files.files[std::string(kSaveFile)]; }
  // Throws if the file is missing or is no valid record, which fails the test there.
  Data Stored(std::string_view name) { return Deserialize(files.Read(name).bytes.value()).value(); }

  void LaunchIntoEmptyScene() {
    Launch();
    world->AddScene("Empty", [] {});
    Scene("Empty");
  }
};

TEST_F(HubLife, AFirstLaunchLogsInStampsTheRecordAndReportsPlayTime) {
  LaunchIntoEmptyScene();
  const Data stored = Stored(kSaveFile);
  EXPECT_EQ(stored.Version, 2);
  EXPECT_EQ(stored.Date, "14");
  EXPECT_TRUE(stored.Agree && Database::GPGS_Login && Database::CompleteUpdate);
  EXPECT_EQ(bridge.Count("Login"), 1);
  EXPECT_THAT(bridge.Events("Login"), ElementsAre("eventId=Login"));

  // The game stands still at scale 0, yet the second report arrives: play time runs on real time.
  Time::scale = 0;
  Wait(31);
  EXPECT_THAT(bridge.Events("Event_GameRunTime"),
              ElementsAre("time=0 eventId=Event_GameRunTime", "time=1 eventId=Event_GameRunTime"));
}

TEST_F(HubLife, TheDailySpinGoesToTheColourInUse) {
  using Spins = std::array<int, 5>;
  // On the same day nothing is added. On a new day the colour in use is set to 1, even down from
  // 4, and the others keep theirs. A first play gets its spin on the same day too, and stage 6
  // goes to the fifth colour.
  const struct {
    int stage;
    const char* lastDay;
    bool firstPlay;
    Spins expected;
  } cases[] = {
      {3, "14", false, {0, 0, 4, 0, 0}},
      {3, "13", false, {0, 0, 1, 0, 0}},
      {1, "14", true, {1, 0, 4, 0, 0}},
      {6, "13", false, {0, 0, 4, 0, 1}},
  };
  for (const auto& [stage, lastDay, firstPlay, expected] : cases) {
    Launch({.FreeSpin_Level3 = 4, .Stage = stage, .FirstPlay = firstPlay, .Date = lastDay});
    const Data d = Stored(kSaveFile);
    EXPECT_EQ((Spins{d.FreeSpin_Level1, d.FreeSpin_Level2, d.FreeSpin_Level3, d.FreeSpin_Level4,
                     d.FreeSpin_Level5}),
              expected)
        << "stage " << stage << ", last played on the " << lastDay;
  }
}

TEST_F(HubLife, AnUnreadableSaveIsSetAsideAndThePreviousCopyUsed) {
  // Leaves a good previous copy with 700 gold, to which every round below has to fall back.
  Launch({.Coin = 700});
  // Cut-off text, bytes that are no text, valid JSON that is no object, and fields of the wrong
  // type all count as unreadable.
  for (const std::string damaged :
       {"", R"({"Coin": 90)", "\x89PNG", "[]", "null", R"({"Coin": "many"})", R"({"FirstPlay": 0})",
        R"({"Date": 14})", R"({"MagneticItem_MaxTime": "soon"})"}) {
    SCOPED_TRACE(damaged);
    saveFile() = damaged;
    log.errors.clear();
    Launch();
    EXPECT_THAT(log.errors,
                ElementsAre(AllOf(StartsWith("Something went wrong while reading data : "),
                                  EndsWith("(TempUser_DATA, set aside as TempUser_DATA.damaged)"))));
    EXPECT_EQ(Stored(kSaveFile).Coin, 700);
    EXPECT_EQ(files.Read("TempUser_DATA.damaged").bytes, damaged);
    // Removed so that the next round can expect the same name for its own damaged file.
    files.files.erase("TempUser_DATA.damaged");
  }
}

TEST_F(HubLife, ANumberTheGameCannotWriteIsBroughtIntoPlayAndTheRestKept) {
  // The words Infinity and NaN are accepted for numbers. Unlike a wrong type, a number out of
  // range costs just its own field: Level1_Gem and FirstPlay come through as they were.
  saveFile() =
      R"({"Coin": -1e15, "Level1_Gem": 250, "MagicBall_speed": "Infinity", "_speedHalved": "-Infinity",
                   "EarthSpike_size": "NaN", "Stage": 2147483647, "ArcaneChargeBlast_Count": 2147483647,
                   "Evasion": 2.5, "TotalKill": -9223372036854775808, "FirstPlay": false})";
  Launch();
  EXPECT_THAT(log.errors,
              UnorderedElementsAre("TempUser_DATA: Coin was -1000000000000000, now 0",
                                   "TempUser_DATA: MagicBall_speed was inf, now 500",
                                   "TempUser_DATA: _speedHalved was -inf, now 0.01",
                                   "TempUser_DATA: EarthSpike_size was nan, now 1",
                                   "TempUser_DATA: Stage was 2147483647, now 7",
                                   "TempUser_DATA: ArcaneChargeBlast_Count was 2147483647, now 200",
                                   "TempUser_DATA: Evasion was 2.5, now 3",
                                   "TempUser_DATA: TotalKill was -9.223372036854776e+18, now 0"));
  const Data stored = Stored(kSaveFile);
  EXPECT_EQ(stored.Level1_Gem, 250);
  EXPECT_FALSE(stored.FirstPlay);
  EXPECT_EQ(stored.MagicBall_speed, 500);
  EXPECT_EQ(stored.Stage, 7);
  EXPECT_EQ(files.files.size(), 2);  // the save and its previous copy: nothing set aside

  // The corrected values were written back, so a second launch finds nothing to report.
  log.errors.clear();
  Launch();
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(HubLife, ANumberBeyondTheDoublesInThePreviousCopyIsBroughtIn) {
  // There is no save here, just the previous copy. The lines carry that file's name, so it is
  // clear which of the two was corrected.
  files.files[std::string(kPreviousSaveFile)] =
      R"({"Coin": -1e400, "Level3_Gem": 1e400, "FirstPlay": false})";
  Launch();
  EXPECT_EQ(Database::data.Level3_Gem, 1e300);
  EXPECT_THAT(log.errors, UnorderedElementsAre(
                              "TempUser_DATA.previous: Coin was -1.7976931348623157e+308, now 0",
                              "TempUser_DATA.previous: Level3_Gem was 1.7976931348623157e+308, now 1e+300"));
}

TEST_F(HubLife, AFirstStartIsNoError) {
  Launch();
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(log.lines, Contains("No save yet: a new game begins"));
}

// After a crash, or when the player has put it there, the copy holds another record: the save is used, and
// the copy kept.
TEST_F(HubLife, TheSaveIsUsedAndAPreviousCopyThatDiffersIsKeptAside) {
  Launch({.Coin = 750});
  // Both files are readable but differ, 750 against 1472. The save wins, the other record moves to
  // the .unused name, and the previous copy is made anew from the save.
  files.files[std::string(kPreviousSaveFile)] = Serialize({.Coin = 1472});
  Launch();
  EXPECT_EQ(Database::data.Coin, 750);
  EXPECT_EQ(Stored("TempUser_DATA.previous.unused").Coin, 1472);
  EXPECT_THAT(log.lines,
              Contains("The previous copy of the save file holds another record than the save, which "
                       "is used; it is kept as TempUser_DATA.previous.unused"));
  EXPECT_EQ(Stored(kPreviousSaveFile).Coin, 750);

  log.lines.clear();
  Launch();
  EXPECT_THAT(log.lines, Not(Contains(HasSubstr("previous copy"))));
  // The save, its previous copy and the one set aside: a second launch finds the first two equal
  // and adds nothing.
  EXPECT_EQ(files.files.size(), 3);
}

TEST_F(HubLife, ASaveThatCannotBeOpenedStopsTheGameBeforeAnythingIsWritten) {
  for (const std::string_view name : {kSaveFile, kPreviousSaveFile}) {
    SCOPED_TRACE(name);
    Launch({.Coin = 700});
    const auto before = files.files;
    // A file that exists but cannot be opened is neither missing nor damaged. Treating it as
    // either would start from another record and write over the player's, so the launch throws and
    // the files stay as they were.
    files.unreachable = {std::string(name)};
    EXPECT_THAT([&] { Launch(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(std::string(name) + ": Permission denied")));
    EXPECT_EQ(files.files, before);
    // The next round begins with a launch that has to succeed.
    files.unreachable.clear();
  }
}

TEST_F(HubLife, WithBothCopiesUnreadableBothAreKeptAndPlayStartsAfresh) {
  saveFile() = "one";
  files.files[std::string(kPreviousSaveFile)] = "two";
  Launch();
  EXPECT_EQ(Stored(kSaveFile).Stage, 1);
  // The names do not matter here, just that both contents are still found somewhere.
  EXPECT_THAT(files.files, AllOf(Contains(Pair(_, "one")), Contains(Pair(_, "two"))));
}

TEST_F(HubLife, ThePreviousCopyIsKeptAtTheQuietMoments) {
  LaunchIntoEmptyScene();
  Database::Coin.Set(1);
  // SaveData writes the save alone. The previous copy stays at 0 until the scene changes, and
  // going to the background or quitting brings both files up to date together.
  Database::SaveData();
  EXPECT_EQ(Stored(kPreviousSaveFile).Coin, 0);
  Scene("Empty");
  EXPECT_EQ(Stored(kPreviousSaveFile).Coin, 1);

  Database::Coin.Set(2);
  world->SetInBackground(true);
  EXPECT_EQ(Stored(kSaveFile).Coin, 2);
  EXPECT_EQ(Stored(kPreviousSaveFile).Coin, 2);

  Database::Coin.Set(3);
  world->Quit();
  EXPECT_EQ(Stored(kSaveFile).Coin, 3);
  EXPECT_EQ(Stored(kPreviousSaveFile).Coin, 3);
  EXPECT_EQ(bridge.Count("QuitApp"), 1);
}

// Room comes back while the game stands idle: the save catches up by itself, before anything else changes.
TEST_F(HubLife, AFullDiskIsLoggedOnceAndSavingResumesAfterIt) {
  LaunchIntoEmptyScene();
  // Dropped so that the count below covers the full disk alone. Two saves and five seconds of
  // retries must leave one error, not one for each attempt.
  log.errors.clear();
  files.full = true;
  Database::Coin.Set(9);
  Database::SaveData();
  Database::SaveData();
  Wait(5);
  EXPECT_THAT(log.errors, Contains(HasSubstr("no space left")).Times(1));
  files.full = false;
  // Nothing calls SaveData after the room is back; the pending write has to go through by itself
  // within three seconds.
  Wait(3);
  EXPECT_EQ(Stored(kSaveFile).Coin, 9);
  EXPECT_THAT(log.lines, Contains("TempUser_DATA is written again"));
}

TEST_F(HubLife, QuittingOnAFullDiskSaysWhatIsLost) {
  Launch();
  files.full = true;
  Database::Coin.Set(9);
  world->Quit();
  EXPECT_THAT(log.errors, Contains(HasSubstr("TempUser_DATA could not be written")));
}

TEST_F(HubLife, TwoBackPressesWithinAGameSecondSaveAndQuit) {
  // The gap is measured in game time: 1.2 seconds are too long and half a second is short enough,
  // while five seconds at scale 0 are no game time at all and still quit.
  const struct {
    float gap, timeScale;
    bool quits;
  } cases[] = {{1.2f, 1, false}, {0.5f, 1, true}, {5, 0, true}};
  for (const auto& [gap, timeScale, quits] : cases) {
    LaunchIntoEmptyScene();
    Time::scale = timeScale;
    // The gap doubles as a marker in the record: it is found in the save exactly when quitting has
    // saved.
    Database::Coin.Set(gap);
    Back();
    Wait(gap);
    Back();
    Wait(0.1f);
    EXPECT_EQ(world->quitRequested(), quits) << gap;
    EXPECT_EQ(Stored(kSaveFile).Coin == gap, quits) << gap;
  }
}

// A press that closed a panel was the player's way back, not half of a wish to quit.
TEST_F(HubLife, BackPressesThatCloseTwoPanelsInTurnDoNotQuit) {
  Launch(Regular(), "HomeScene");
  Tap("OpenControlPanel::Open_ControlPanel");
  Tap("LanguageSetting::open_SelectLanguage_Panel");
  Wait(0.5f);
  Back();
  Wait(0.2f);
  EXPECT_TRUE(CanTap("ControlPanel::ControlPanel_Close"));
  Back();
  Wait(0.2f);
  EXPECT_FALSE(CanTap("ControlPanel::ControlPanel_Close"));
  EXPECT_FALSE(world->quitRequested());
  // With no panel left to close, two presses 0.2 seconds apart count as the wish to quit.
  Back();
  Wait(0.2f);
  Back();
  Wait(0.1f);
  EXPECT_TRUE(world->quitRequested());
}

TEST_F(HubLife, TheEditionTagChoosesTheLogosInAnyLetterCase) {
  for (const auto& [tag, expected] : {std::pair{"CN_TapTap", true}, {"PURE", false}, {"", false}}) {
    bridge.tag = tag;
    // Starts empty so that a listener that was never told differs from one that was told false.
    std::optional<bool> channelStore;
    Build([&] {
      Object::Create("Hub").Add<Database>().onStarted.Bind([&](bool told) { channelStore = told; });
    });
    Frame();
    EXPECT_EQ(channelStore, expected) << tag;
  }
  // Three builds each created a Hub, and one is left at the end.
  EXPECT_EQ(std::ranges::count(world->objects(), "Hub", &Object::name), 1);
}

}  // namespace
}  // namespace sb
