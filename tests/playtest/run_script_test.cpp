/*
 * Drives one run from start to home with a single script, then reads back the JSON lines it
 * printed and checks them by position. Each tap depends on the panel before it having come up,
 * which is why the script waits for a control, up to a limit, wherever the game needs time to
 * bring one.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/rig.h"
#include "playtest/script.h"

namespace sb {
namespace {

// The road that scripts outside the repository take through a run, by the names they use.
constexpr const char* kRun = R"(scene Stage1
tap StartPanel::CloseStartPanel
tap SuggestionPackage::ClosePanel_Mag
until control ResetPanel_Levelup_First::ClosePanel 5
tap ResetPanel_Levelup_First::ClosePanel
tap ResetPanel_Levelup::ChooseReward_0
until control ResetPanel_Levelup::ClosePanel 2
tap ResetPanel_Levelup::ClosePanel
tap PauseButton
state
tap PausePanel::AgainPlay
state
until control ResetNextStageChoice::ChooseReward_0 600
tap ResetNextStageChoice::ChooseReward_0
until control ResetPanel_Levelup::ChooseReward_0 10
tap ResetPanel_Levelup::ChooseReward_0
until control ResetPanel_Levelup::ClosePanel 2
tap ResetPanel_Levelup::ClosePanel
state
until control RevivalButton::RevivalSpendGold 600
state
tap RevivalButton::RevivalSpendGold
until control ResetPanel_Levelup::ChooseReward_0 10
tap ResetPanel_Levelup::ChooseReward_0
until control ResetPanel_Levelup::ClosePanel 2
tap ResetPanel_Levelup::ClosePanel
state
tap PauseButton
tap HomeButton::Home
until scene HomeScene 5
state
)";

TEST(RunScript, StartsPausesFallsRevivesAndGoesHomeByTaps) {
  Rig rig({});
  std::istringstream script(kRun);
  std::ostringstream answers;
  RunScript(rig, script, answers);
  std::istringstream lines(answers.str());
  std::vector<nlohmann::json> states;
  for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
  // One line for each `state` in the script, in order: 0 paused, 1 resumed, 2 after the next stage
  // is chosen, 3 fallen, 4 revived, 5 at home. A `state` added in between shifts these indices.
  ASSERT_EQ(states.size(), 6u);
  for (const auto& [state, paused] : {std::pair{0, true}, {1, false}, {2, false}, {3, true}, {4, false}})
    EXPECT_EQ(states[state]["paused"], paused) << state;
  // Read while the revival is on offer, so she has no hit points left and the run is held.
  EXPECT_EQ(states[3]["hp"], 0.0);
  EXPECT_EQ(states[4]["timeScale"], 1.0);
  EXPECT_EQ(states[5]["scene"], "HomeScene");
  EXPECT_EQ(states[5]["timeScale"], 1.0);
}

}  // namespace
}  // namespace sb
