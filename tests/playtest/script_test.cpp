#include "playtest/script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/rig.h"

namespace sb {
namespace {

std::string Answers(const std::string& text) {
  Rig rig({});
  std::istringstream script(text);
  std::ostringstream answers;
  RunScript(rig, script, answers);
  return answers.str();
}

TEST(Script, PrintsOneJsonValueForEachQuestionAndNothingElse) {
  std::istringstream answers(
      Answers("# home\nscene HomeScene\n\n  until scene HomeScene 2\r\nstate\nrecord\n"));
  std::vector<nlohmann::json> values;
  for (std::string line; std::getline(answers, line);) values.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0]["scene"], "HomeScene");
  EXPECT_TRUE(values[1].contains("Coin"));
}

TEST(Script, AFailureNamesItsLine) {
  for (const std::string bad : {"dance", "wait", "wait soon", "wait -1", "back twice", "tap Nothing",
                                "scene Nowhere", "until scene Nowhere 0.1"}) {
    EXPECT_THAT([&] { Answers("wait 0\n" + bad); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2 (" + bad + "): ")));
  }
}

}  // namespace
}  // namespace sb
