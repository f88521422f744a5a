/*
 * Plays the exchanges between the king and the mage in running stages and reads the words from
 * their bubbles. The fixture's tests enter a stage, change a cause such as the kill count, a
 * health value or a director flag, and then let frames pass. The story reacts during those frames,
 * so a check made before Frame() or Wait() would see the old state. Progress is read back as the
 * stage's step in Database::data. The last test needs no scene and looks at the ambient line lists
 * alone.
 */
#include "game/enemies/story/boss_talk.h"
#include "game/enemies/story/player_chat.h"
#include "game/pools/pool.h"
#include "support/stage_test.h"

namespace sb {
namespace {

class Talk : public StageTest {
 protected:
  static CTRL_BossMent& talk() { return TheController<CTRL_BossMent>(); }
  static PlayerChat& chat() { return The<PlayerChat>(); }
  // What the bubbles hold: the king's pops in, so a test looks at the words before it is full size.
  static std::string HeSays() { return talk().BossText->Need<Label>().text(); }
  static std::string SheSays() { return chat().playerchat->Need<Label>().text(); }
  // Openness is the vertical scale, so a bubble still growing or shrinking counts as open.
  static bool HerBubbleOpen() { return chat().object().localScale.y > 0; }

  // Needs a stage entered first. The director has to be on before the frame, because the king is
  // fetched straight after it.
  EnemyAI& SummonedKing() {
    manager().kill = 1000;
    director().summon_count += 1000;
    director().SetEnabled(true);
    Frame();
    return InPlay(Kind::ScorpionKing).at(0)->Need<EnemyAI>();
  }
};

TEST_F(Talk, TheKingSpeaksAtHisKillCountsOneLineAFrameAndSheAnswersEach) {
  Enter();
  // At 250 kills two lines are due at once. The first frame shows one and the second frame the
  // next, which leaves the step at 2.
  manager().kill = 250;
  Frame();
  EXPECT_EQ(HeSays(), "Who walks on my dunes? Oh. A little weed. Blow away, little weed.");
  Frame();
  EXPECT_EQ(HeSays(), "My children are hungry, and you look so very crunchy.");
  EXPECT_EQ(Database::data.History_Stage1_Step, 2);
  EXPECT_FALSE(HerBubbleOpen());

  Wait(2.6f);
  EXPECT_TRUE(HerBubbleOpen());
  EXPECT_TRUE(Shows("I'm a mage, actually. The hat is a clue."));
  Wait(7);
  EXPECT_TRUE(Shows("Your children need manners. And a bath."));
  Wait(6);
  EXPECT_FALSE(talk().BossSay_PopUp->activeSelf()) << "his bubble goes seven seconds after his last line";
}

TEST_F(Talk, WhileTheKingIsUpOnlyHisFallSpeaksAndItCountsAsTheLastStep) {
  Data record = Regular();
  record.History_Stage1_Step = 4;
  Enter(1, record);
  EnemyAI& king = SummonedKing();
  Frame();
  // The kill count already stands at 1000, so it is his presence that holds the line back.
  EXPECT_FALSE(talk().BossMent[8]) << "no kill line once he is up";
  king.CurHp = 0;
  Wait(0.5f);
  EXPECT_TRUE(Shows("My sting... missed. The sand will remember your name, little mage."));
  EXPECT_TRUE(Shows("Tell it my name isn't 'little weed'. Rest well, your majesty."));
  // His fall takes the step straight from 4 to 10.
  EXPECT_EQ(Database::data.History_Stage1_Step, 10);
  // Seven seconds of game time, which runs at a fifth of its speed for the first two while he falls.
  Wait(16);
  EXPECT_FALSE(chat().BossDie);
}

TEST_F(Talk, AReplayedKingFallsSilentlyAndRaisesNoStep) {
  Data record = Regular();
  // The record has reached stage 3 while stage 1 is played, which makes this a replay. Step 9 is
  // one short of the 10 that a first fall sets, so a wrong raise would show.
  record.Stage = 3;
  record.History_Stage1_Step = 9;
  Enter(1, record);
  SummonedKing().CurHp = 0;
  Wait(0.5f);
  EXPECT_FALSE(Shows("My sting... missed. The sand will remember your name, little mage."));
  EXPECT_EQ(Database::data.History_Stage1_Step, 9);
}

TEST_F(Talk, HerFallAndHerRiseEachGetALineFromBoth) {
  Enter();
  vitals().SetPlayerCurHP(0);
  Frame();
  EXPECT_EQ(HeSays(), "Ha! Down you go, weed. The dunes always win.");
  EXPECT_EQ(SheSays(), "Ow. Give me a moment. I'm counting sand grains.");
  vitals().SetPlayerCurHP(10);
  Frame();
  EXPECT_EQ(HeSays(), "What? Weeds do not get back up!");
  EXPECT_EQ(SheSays(), "This one does. Roots, you see.");
  Wait(7.5f);
  EXPECT_FALSE(HerBubbleOpen());
  vitals().SetPlayerCurHP(0);
  Frame();
  EXPECT_TRUE(talk().playerDie) << "a second fall is a second death line";
}

TEST_F(Talk, TheFinalStageFollowsItsEventsAndThePixieLeavesHerSpeechless) {
  Enter(5);
  director().SummonDeathMage = true;
  Frame();
  EXPECT_EQ(HeSays(),
            "So. The little gardener. I have waited an age for someone worth the walk. You are not them.");
  EXPECT_EQ(Database::data.History_Stage5_Step, 1);
  EXPECT_EQ(chat().Active_to_BossMent(21), "stage5_chat_player_19");

  const std::pair<int, std::string> replies[] = {
      {1, "stage2_chat_player_01"},  {12, ".........."},
      {20, "stage2_chat_player_21"}, {21, "stage2_chat_player_22"},
      {22, "stage2_chat_player_20"}, {23, ""},
  };
  for (const auto& [index, term] : replies) EXPECT_EQ(Reply(2, index), term) << index;
}

TEST(StoryLines, EveryStageHasItsAmbientLinesAndTheMagnetChoosesOne) {
  EXPECT_EQ(AmbientLines(1, false).size(), 16u);
  EXPECT_THAT(AmbientLines(2, true), testing::Contains("player_chat_18"));
  EXPECT_THAT(AmbientLines(2, true), testing::Not(testing::Contains("player_chat_19")));
  EXPECT_THAT(AmbientLines(4, false), testing::Contains("player_chat_42"));
  // Whoever picks a line has to allow for an empty list.
  EXPECT_THAT(AmbientLines(6, false), testing::IsEmpty());
}

}  // namespace
}  // namespace sb
