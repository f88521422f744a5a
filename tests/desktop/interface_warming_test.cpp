// The pictures and glyphs of a home panel are made while home stands, before the panel is first opened.
#include <gmock/gmock.h>

#include "desktop/render/first_use.h"
#include "playtest/rig.h"
#include "support/leak_check.h"
#include "support/roads.h"

namespace sb {
namespace {

// What drawing the panel's first opening made, once home has stood drawn until nothing was left to warm.
FirstUse FirstOpening(std::string_view button) {
  TemporaryFolder folder;
  WriteSave(folder.path(), StrongSave(1));
  Rig rig({.dataFolder = folder.path()});
  Pilot& pilot = rig.pilot();
  pilot.UntilScene("HomeScene");
  Renderer& renderer = rig.renderer();
  for (int frame = 0; frame < 3 || renderer.warming(); ++frame) {
    pilot.Frame();
    rig.Draw();
    if (frame > 2000) {
      ADD_FAILURE() << "home never finished warming";
      break;
    }
  }
  firstUse = {};
  pilot.Tap(button);
  pilot.Wait(0.5f);
  rig.Draw();
  const FirstUse made = std::exchange(firstUse, {});
  rig.world().Quit();
  return made;
}

TEST(InterfaceWarming, APanelOpenedAfterHomeHasWarmedMakesNothingNew) {
  if (!kCanDraw) GTEST_SKIP() << "drawing is left out under the leak checker";
  for (const std::string_view button :
       {"OpenWheelPanel", "MailButton::OpenMail", "ExchangeGem::LoadExchangeGemPanel", "MagicBall"}) {
    const FirstUse made = FirstOpening(button);
    EXPECT_EQ(made.pictures, 0) << button;
    EXPECT_EQ(made.glyphs, 0) << button;
  }
}

}  // namespace
}  // namespace sb
