/*
 * Turns a stage and a line or step number into the name of a localisation term. One constant row
 * for each stage holds its numbers, and StoryOf is the checked way to it. The replies for a fall,
 * a death, a revival and an archived step all end in Reply, which puts the reordered last lines
 * right in one place. The ambient lines and the final stage's events stand apart from those rows.
 */
#include "game/enemies/story/story_lines.h"

#include <fmt/core.h>

#include <stdexcept>

namespace sb {
namespace {

constexpr int kEveryHundred[] = {100,  200,  300,  400,  500,  600,  700,  800,  900, 1000,
                                 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900};
constexpr int kHighlands[] = {40,   140,  280,  420,  560,  700,  840,  980,  1120, 1260,
                              1400, 1540, 1680, 1820, 1960, 2100, 2240, 2380, 2620, 2860};
constexpr int kGraveyard[] = {100,  250,  400,  550,  700,  850,  1000, 1200, 1400, 1600,
                              1800, 2000, 2200, 2400, 2600, 2800, 3000, 3300, 3600, 3900};

const StoryStage kStories[] = {
    // thresholds                              fall death revival step steps heard                      last
    {std::span(kEveryHundred).first(9), 10, 11, 12, 10, 10, &Data::History_Stage1_Step, 12},
    {kEveryHundred, 20, 21, 22, 20, 20, &Data::History_Stage2_Step, 22},
    {kHighlands, 21, 22, 23, 21, 21, &Data::History_Stage3_Step, 23},
    {kGraveyard, 21, 22, 23, 21, 21, &Data::History_Stage4_Step, 23},
    {{}, 9, 20, 21, 19, 19, &Data::History_Stage5_Step, 21},
};

std::string Numbered(int stage, std::string_view who, int number) {
  return fmt::format("stage{}_chat_{}_{:02}", stage, who, number);
}

using Event = bool (*)(const FinalSequence&);

// The demon king comes, a king comes back and falls again, and the demon king returns: four times over.
constexpr Event kFinalEvents[] = {
    [](const FinalSequence& s) { return s.SummonDeathMage; },                 // 01
    [](const FinalSequence& s) { return s.Step_End(1); },                     // 02
    [](const FinalSequence& s) { return s.SummonScor; },                      // 03
    [](const FinalSequence& s) { return s.ScorDie; },                         // 04
    [](const FinalSequence& s) { return s.ScorDie && s.SummonDeathMage; },    // 05
    [](const FinalSequence& s) { return s.Step_End(3); },                     // 06
    [](const FinalSequence& s) { return s.SummonPixie; },                     // 07
    [](const FinalSequence& s) { return s.PixieDie; },                        // 08
    [](const FinalSequence& s) { return s.PixieDie && s.SummonDeathMage; },   // 09
    [](const FinalSequence& s) { return s.Step_End(5); },                     // 10
    [](const FinalSequence& s) { return s.SummonNaga; },                      // 11
    [](const FinalSequence& s) { return s.NagaDie; },                         // 12
    [](const FinalSequence& s) { return s.NagaDie && s.SummonDeathMage; },    // 13
    [](const FinalSequence& s) { return s.Step_End(7); },                     // 14
    [](const FinalSequence& s) { return s.SummonWraith; },                    // 15
    [](const FinalSequence& s) { return s.WraithDie; },                       // 16
    [](const FinalSequence& s) { return s.WraithDie && s.SummonDeathMage; },  // 17
    [](const FinalSequence& s) { return s.Step_End(9); },                     // 18
};
// FinalStageEvent checks a line against kFinalStageLines and then indexes the table, so the two
// lengths must agree.
static_assert(std::size(kFinalEvents) == kFinalStageLines);

void Add(std::vector<std::string>& lines, int first, int last) {
  for (int number = first; number <= last; ++number)
    lines.push_back(fmt::format("player_chat_{:02}", number));
}
void Add(std::vector<std::string>& lines, int only) { Add(lines, only, only); }

}  // namespace

const StoryStage& StoryOf(int stage) {
  // Guards the subtraction below: stage 1 is row 0. Callers that may hold another stage must test
  // it first or expect the exception.
  if (stage < 1 || stage > kStoryStages) throw std::out_of_range("no story in that stage");
  return kStories[stage - 1];
}

bool FinalStageEvent(const FinalSequence& sequence, int line) {
  // The range tests come first, so a line outside 1 to 18 yields false without touching the table.
  return line >= 1 && line <= kFinalStageLines && kFinalEvents[line - 1](sequence);
}

std::string BossLine(int stage, int line) { return Numbered(stage, "boss", line); }

std::string Reply(int stage, int index) {
  const int last = StoryOf(stage).lastReply;
  if (index < 1 || index > last) return {};
  // Has to come before the general case, which would build stage2_chat_player_12.
  if (stage == 2 && index == 12) return std::string(kSpeechless);
  // Her last three lines stand in another order than the events that call them.
  if (index == last) return Numbered(stage, "player", last - 2);
  // In stage 1 the last index is 12: index 10, her death, gives player_11; index 11, her revival,
  // gives player_12; and index 12, the boss's fall, gives player_10.
  if (index >= last - 2) return Numbered(stage, "player", index + 1);
  return Numbered(stage, "player", index);
}

std::string FallReply(int stage) { return Reply(stage, StoryOf(stage).lastReply); }
std::string DeathReply(int stage) {
  // The final stage gets an empty string, although Reply would build a term for that index. A
  // stage below 1 still throws.
  return stage < kStoryStages ? Reply(stage, StoryOf(stage).lastReply - 2) : "";
}
std::string RevivalReply(int stage) {
  return stage < kStoryStages ? Reply(stage, StoryOf(stage).lastReply - 1) : "";
}

// The last step is the boss's fall; the others are his lines in order.
std::string StepLine(int stage, int step) {
  const StoryStage& story = StoryOf(stage);
  // The two numbers differ only in the final stage, where step 19 gives stage5_chat_boss_09.
  return BossLine(stage, step == story.fallStep ? story.fallLine : step);
}

std::string StepReply(int stage, int step) {
  // The fall step can't go to Reply as it is: in stage 1, step 10 would fetch player_11, her death
  // line, where FallReply gives player_10.
  return step == StoryOf(stage).fallStep ? FallReply(stage) : Reply(stage, step);
}

// Stages may share lines; number 6 is heard in all but the third. Stage 2 with the magnet gets 2
// to 8, 18 and 20 to 26, fifteen lines in all. Stages 1 and 5 ignore the magnet, and an unknown
// stage gets an empty list.
std::vector<std::string> AmbientLines(int stage, bool magnet) {
  std::vector<std::string> lines;
  if (stage == 1) {
    Add(lines, 1, 11);
    Add(lines, 13, 17);  // there is no twelfth
  } else if (stage == 2) {
    Add(lines, 2, 8);
    Add(lines, magnet ? 18 : 19);
    Add(lines, 20, 26);
  } else if (stage == 3) {
    Add(lines, 27, 32);
    Add(lines, magnet ? 33 : 34);
  } else if (stage == 4) {
    Add(lines, 35, 40);
    Add(lines, 6);
    Add(lines, magnet ? 41 : 42);
  } else if (stage == 5) {
    Add(lines, 43, 47);
    Add(lines, 6);
  }
  return lines;
}

}  // namespace sb
