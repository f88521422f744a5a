// The settings file when the disk fills up and frees again, and what it does with what it cannot use.
#include "desktop/services/settings_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "desktop/services/disk_files.h"
#include "playtest/rig.h"
#include "support/fakes.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The only names a "Language" value may have in these tests, so "Klingon" and the empty text
// further down are refused.
const SettingsFile::Languages kLanguages = {"English", "Korean"};

TEST(SettingsFile, AFullDiskIsLoggedOnceAndNothingSetIsLostWhenItFreesAgain) {
  FakeFiles disk;
  FakeLog log;
  SettingsFile settings(disk, log, kLanguages);
  disk.full = true;
  settings.Set("BGM_Mute", 1);
  // Three failing flushes in a row must give one error between them, because the game can flush
  // far more often than a disk recovers.
  for (int flush = 0; flush < 3; ++flush) settings.Flush();
  // A change made while the disk is full neither repeats the error nor gets lost.
  settings.Set("Language", std::string("Korean"));
  settings.Flush();
  EXPECT_THAT(log.errors, ElementsAre("Cannot write the settings : no space left"));

  disk.full = false;
  // No Set comes between the disk freeing and this flush, so four failed flushes must have left
  // the settings still waiting to be written. If a failed Flush forgot its pending changes,
  // nothing would reach the disk here.
  settings.Flush();
  FakeLog quiet;
  // A second reader over the same disk knows only what was really written, where settings would
  // also answer from memory.
  const SettingsFile reread(disk, quiet, kLanguages);
  EXPECT_EQ(reread.Get("BGM_Mute", 0), 1);
  EXPECT_EQ(reread.Get("Language", std::string()), "Korean");

  // Once written, a new failure is news again.
  disk.full = true;
  // The value goes from 1 to 0, so there is something to write. The two flushes add a single error
  // to the earlier one, which makes two.
  settings.Set("BGM_Mute", 0);
  settings.Flush();
  settings.Flush();
  EXPECT_THAT(log.errors, SizeIs(2));
}

TEST(SettingsFile, AValueTheGameCannotUseIsNamedAndLeftOut) {
  FakeFiles disk;
  // "Effect_Mute" and "other.product" are the only values kept as they stand. 1e30 is a number, so
  // it is brought down to 0, the top of the volume range, while a text in the same kind of place
  // is left out. A JSON true does not pass for 1.
  disk.files["settings.json"] = R"({"BGsound_volume": "loud", "EffectSound_Volume": 1e30, "BGM_Mute": true,
      "Effect_Mute": 1, "[AdsDisable]": 2, "Language": 7, "bought.product": 9223372036854775807,
      "other.product": 1})";
  FakeLog log;
  SettingsFile settings(disk, log, kLanguages);
  // Six of the eight values are complained of, in whatever order they are met.
  EXPECT_THAT(
      log.errors,
      testing::UnorderedElementsAre(
          R"(settings.json: "BGsound_volume" must be a number of decibels, so it is left out)",
          R"(settings.json: "EffectSound_Volume" was 1e+30, now 0)",
          R"(settings.json: "BGM_Mute" must be 0 or 1, so it is left out)",
          R"(settings.json: "[AdsDisable]" must be 0 or 1, so it is left out)",
          R"(settings.json: "Language" must be the name of one of the game's languages, not 7, so it is left out)",
          R"(settings.json: "bought.product" must be a whole number, a number or a text, so it is left out)"));
  EXPECT_EQ(settings.Find("BGsound_volume"), std::nullopt);
  // The fallback of -1 tells a stored 0 from a missing value, which would give -1.
  EXPECT_EQ(settings.Get("EffectSound_Volume", -1.f), 0);
  EXPECT_EQ(settings.Get("Effect_Mute", 0), 1);
  EXPECT_EQ(settings.Get("other.product", 0), 1);

  // What it writes, it reads back without a word.
  settings.Flush();
  FakeLog quiet;
  const SettingsFile reread(disk, quiet, kLanguages);
  EXPECT_THAT(quiet.errors, IsEmpty());
  EXPECT_EQ(reread.Get("Effect_Mute", 0), 1);
}

// Each file is all that the settings hold; what is mended is written at once, and read back without a word.
TEST(SettingsFile, WhatWasMendedIsWrittenBackMendedAndAlwaysAsAnObject) {
  // Volumes are held between -80 and 0, so 5 becomes 0.0 and -1000.5 becomes -80.0, and 1e400 and
  // -1e400 end at the same two limits. A product's number has no such range, so 1e400 is dropped
  // there.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"BGM_Mute": 2})", "{}"},
      {R"({"Language": 7})", "{}"},
      {R"({"Language": "Klingon"})", "{}"},
      {R"({"Language": ""})", "{}"},
      {R"({"Language": "Korean", "Effect_Mute": [1]})", R"({"Language":"Korean"})"},
      {R"({"BGsound_volume": 5})", R"({"BGsound_volume":0.0})"},
      {R"({"EffectSound_Volume": -1000.5})", R"({"EffectSound_Volume":-80.0})"},
      // Beyond what a double holds: the rest of the file still counts.
      {R"({"BGsound_volume": 1e400, "Language": "Korean"})", R"({"BGsound_volume":0.0,"Language":"Korean"})"},
      {R"({"EffectSound_Volume": -1e400})", R"({"EffectSound_Volume":-80.0})"},
      {R"({"other.product": 1e400})", "{}"},
  };
  for (const auto& [file, mended] : cases) {
    SCOPED_TRACE(file);
    FakeFiles disk;
    disk.files["settings.json"] = file;
    FakeLog log;
    const SettingsFile settings(disk, log, kLanguages);
    // Each row has a single fault, so it earns a single line.
    EXPECT_THAT(log.errors, SizeIs(1));
    // The settings were never flushed and are still alive here, so the constructor itself has done
    // the writing. Parsing and dumping again removes differences of spacing, but 0.0 still differs
    // from 0.
    EXPECT_EQ(nlohmann::json::parse(disk.files.at("settings.json")).dump(), mended);
    FakeLog quiet;
    const SettingsFile reread(disk, quiet, kLanguages);
    EXPECT_THAT(quiet.errors, IsEmpty());
  }
}

TEST(SettingsFile, AFileThatCannotBeReadIsLeftAsItIsAndTheDefaultsServe) {
  const TemporaryFolder folder;
  const std::filesystem::path pipe = folder.path() / "settings.json";
  // Opening a pipe to read normally waits until someone opens it to write, so a reader that did
  // not check the kind of file first would hang here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  DiskFiles disk(folder.path());
  FakeLog log;
  {
    // The settings are destroyed before the folder is looked at, so a write made on destruction
    // would show as well.
    SettingsFile settings(disk, log, kLanguages);
    EXPECT_EQ(settings.Find("BGM_Mute"), std::nullopt);
    settings.Set("BGM_Mute", 1);
    settings.Flush();
  }
  EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(testing::HasSubstr("settings.json: not a regular file"),
                                                     testing::EndsWith("it is left as it is)"))));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  // The pipe is the only entry, so no temporary file and no copy set aside has been left beside
  // it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A file too large to be settings was read and found wanting, so it goes aside and the next ones are written.
TEST(SettingsFile, AFileTooLargeToBeSettingsIsSetAside) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "settings.json";
  std::ofstream(file).close();
  // One byte over the limit is the smallest size that must be refused. Resizing needs a file that
  // exists, hence the empty one made just before.
  std::filesystem::resize_file(file, Files::kLargestFile + 1);
  DiskFiles disk(folder.path());
  FakeLog log;
  {
    SettingsFile settings(disk, log, kLanguages);
    settings.Set("BGM_Mute", 1);
    settings.Flush();
  }
  EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(testing::HasSubstr("larger than"),
                                                     testing::HasSubstr("set aside as settings.json."))));
  EXPECT_EQ(SettingsFile(disk, log, kLanguages).Get("BGM_Mute", 0), 1);
}

}  // namespace
}  // namespace sb
