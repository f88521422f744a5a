// Who says what, and when, in the five story stages: the boss's lines with the kills or the final stage's
// events that bring them, the mage's replies, and her idle chatter. Texts are terms of the localisation data.
#pragma once

#include <span>
#include <string>

#include "game/core/data.h"
#include "game/enemies/final_sequence.h"
#include "game/progression/stage_select.h"

namespace sb {

inline constexpr int kMostBossLines = 20;

struct StoryStage {
  // The kill counts of the lines that come before the boss; empty for the final stage, whose lines follow its
  // events.
  std::span<const int> thresholds;
  // The boss's line numbers of his fall, her death and her revival, and the story step that his fall counts
  // as.
  int fallLine, deathLine, revivalLine, fallStep;
  // Every story step there is, and the step field of the record.
  int steps;
  int Data::*heard;
  // The highest index of the mage's lines; her last three answer the boss's fall, her death and her revival.
  int lastReply;
};

// Of a stage from 1 to 5.
const StoryStage& StoryOf(int stage);

// The events of the final stage, in the order of its lines: line k is due once event k - 1 holds.
bool FinalStageEvent(const FinalSequence& sequence, int line);
inline constexpr int kFinalStageLines = 18;

// "stage1_chat_boss_01" and the like.
std::string BossLine(int stage, int line);
// Her answer to the Pixie's song, shown as it stands.
inline constexpr std::string_view kSpeechless = "..........";
// The mage's answer to that index of the reply table; empty where she has none.
std::string Reply(int stage, int index);
// What she says when a boss falls, when she falls and when she rises again; empty where she has nothing.
std::string FallReply(int stage);
std::string DeathReply(int stage);
std::string RevivalReply(int stage);

// What story step k of a stage was, for the archive: the boss's line and her answer to it.
std::string StepLine(int stage, int step);
std::string StepReply(int stage, int step);

// Her chatter in a stage, as terms, with the magnet line that suits whether she has the magnet.
std::vector<std::string> AmbientLines(int stage, bool magnet);

}  // namespace sb
