// The settings file when the disk fills up and frees again.
#include "desktop/services/settings_file.h"

#include <gmock/gmock.h>

#include "support/fakes.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(SettingsFile, AFullDiskIsLoggedOnceAndNothingSetIsLostWhenItFreesAgain) {
  FakeFiles disk;
  FakeLog log;
  SettingsFile settings(disk, log);
  disk.full = true;
  settings.Set("BGM_Mute", 1);
  for (int flush = 0; flush < 3; ++flush) settings.Flush();
  settings.Set("Language", std::string("Korean"));
  settings.Flush();
  EXPECT_THAT(log.errors, ElementsAre("Cannot write the settings : no space left"));

  disk.full = false;
  settings.Flush();
  FakeLog quiet;
  const SettingsFile reread(disk, quiet);
  EXPECT_EQ(reread.Get("BGM_Mute", 0), 1);
  EXPECT_EQ(reread.Get("Language", std::string()), "Korean");

  // Once written, a new failure is news again.
  disk.full = true;
  settings.Set("BGM_Mute", 0);
  settings.Flush();
  settings.Flush();
  EXPECT_THAT(log.errors, SizeIs(2));
}

}  // namespace
}  // namespace sb
