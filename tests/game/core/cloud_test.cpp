// The cloud copy, loaded through the settings' buttons.
#include "game/core/cloud.h"

#include "support/game_test.h"

namespace sb {
namespace {

using namespace testing;

class CloudCopy : public GameTest {
 protected:
  // Launches the game afresh and goes through the panels as a player would. The errors are cleared
  // after the launch, so what the log holds afterwards comes from the load.
  void LoadFromTheCloud() {
    Launch(Regular(), "HomeScene");
    log.errors.clear();
    Tap("OpenControlPanel::Open_ControlPanel");
    Tap("CloudButton::OpenCloud");
    Tap("CloudPanel::Load");
    Tap("CloudPanel::ConfirmLoad");
    Wait(3);
  }
};

TEST_F(CloudCopy, ACopyThatIsNoRecordSaysWhyAndChangesNothing) {
  // An empty copy is refused for the same reason as an array, while a mistyped value is refused by
  // the name of its field.
  const std::pair<std::string, std::string> copies[] = {{"[]", "it is not a JSON object"},
                                                        {"", "it is not a JSON object"},
                                                        {R"({"Coin": "5"})", "Coin has a wrong value"}};
  for (const auto& [copy, why] : copies) {
    SCOPED_TRACE(copy);
    social.copy = copy;
    LoadFromTheCloud();
    EXPECT_THAT(log.errors, ElementsAre("The cloud copy cannot be used : " + why));
    EXPECT_FALSE(The<CloudPanel>().restored());
  }
}

TEST_F(CloudCopy, ANumberBeyondTheDoublesIsBroughtInWithALine) {
  social.copy = R"({"Coin": 1e400, "FirstPlay": false})";
  LoadFromTheCloud();
  EXPECT_TRUE(The<CloudPanel>().restored());
  // 1e400 is read as the largest double, about 1.8e308, and then brought down to the 1e300 that
  // the game allows.
  EXPECT_EQ(Database::data.Coin, 1e300);
  EXPECT_THAT(log.errors, ElementsAre("The cloud copy: Coin was 1.7976931348623157e+308, now 1e+300"));
}

}  // namespace
}  // namespace sb
