/*
 * Feeds short scripts to a new game and checks what comes out: the JSON lines that questions
 * print, the error that a bad line raises, and the state after bosses, casts and automatic play.
 * The tests share no game, so nothing one script does can affect the next.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/rig.h"

namespace sb {
namespace {

// A failing script throws out of here, and whatever it had printed by then is lost with the
// stream.
std::string Answers(const std::string& text) {
  Rig rig({});
  std::istringstream script(text);
  std::ostringstream answers;
  RunScript(rig, script, answers);
  return answers.str();
}

TEST(Script, PrintsOneJsonValueForEachQuestionAndNothingElse) {
  // The comment, the blank line, the indent and the carriage return must all be passed over. Only
  // `state` and `record` ask anything, hence two values.
  std::istringstream answers(
      Answers("# home\nscene HomeScene\n\n  until scene HomeScene 2\r\nstate\nrecord\n"));
  std::vector<nlohmann::json> values;
  for (std::string line; std::getline(answers, line);) values.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0]["scene"], "HomeScene");
  EXPECT_TRUE(values[1].contains("Coin"));
}

TEST(Script, AFailureNamesItsLine) {
  for (const std::string bad :
       {"dance", "wait", "wait soon", "wait -1", "back twice", "tap Nothing", "scene Nowhere",
        "until scene Nowhere 0.1", "until cast Fireworks", "boss", "show Nowhere"}) {
    EXPECT_THAT([&] { Answers("wait 0\n" + bad); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2 (" + bad + "): ")));
  }
}

// What the gallery asks for to show a boss, a spell, a scroll's panel and a panel that no road leads to.
TEST(Script, BringsABossACastAScrollAndAHiddenPanel) {
  // Only `state` and `controls` print, so two lines are read. The cast and the scroll's panel need
  // no check of their own, since an `until` that runs out throws.
  const std::string answers = Answers(
      "scene Stage1\nboss\nstate\ntap StartPanel::CloseStartPanel\ntap SuggestionPackage::ClosePanel_Mag\n"
      "until cast MagicBall 10\nsummon MagicScroll\n"
      "until control ResetPanel_ChoiceMagic::ChooseReward_0 5\n"
      "scene Intro\nshow NotLogged\ncontrols\n");
  std::istringstream lines(answers);
  std::string state, controls;
  std::getline(lines, state);
  std::getline(lines, controls);
  const nlohmann::json seen = nlohmann::json::parse(state);
  // Distance over the ground, leaving height out: a boss 3 along x and 4 along z from her is 5
  // away and passes.
  EXPECT_EQ(seen["boss"]["name"], "ScorpionKing");
  // He comes some way off, and is not on top of her.
  const float away = glm::length(Vec2(seen["boss"]["x"].get<float>() - seen["x"].get<float>(),
                                      seen["boss"]["z"].get<float>() - seen["z"].get<float>()));
  EXPECT_GT(away, 2);
  EXPECT_LT(away, 15);
  EXPECT_THAT(controls, testing::HasSubstr("IntroWarning::Warning_NotLogged"));
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// The script closes no opening panel itself, so autoplay has to get past them before any kill can
// count.
nlohmann::json StateAfterAutoplay(uint64_t seed) {
  Rig rig({.seed = seed});
  std::istringstream script("scene Stage1\nautoplay 30\nstate\n");
  std::ostringstream answers;
  RunScript(rig, script, answers);
  return nlohmann::json::parse(answers.str());
}

TEST(Autoplay, FightsOnTheMoveAndTheSameSeedPlaysTheSameRun) {
  const nlohmann::json first = StateAfterAutoplay(7);
  EXPECT_EQ(first["scene"], "Stage1");
  EXPECT_GT(first["kills"].get<double>(), 10);
  EXPECT_GT(first["hp"].get<double>(), 0);
  // Measured from the origin of the ground, so x 3 and z 1 give about 3.16 and pass.
  EXPECT_GT(std::hypot(first["x"].get<double>(), first["z"].get<double>()), 3);
  // The whole state is compared, so even her position must repeat exactly.
  EXPECT_EQ(StateAfterAutoplay(7), first);
}

}  // namespace
}  // namespace sb
