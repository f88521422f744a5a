#include "scenes/story/talk.h"

#include "game/enemies/story/boss_talk.h"
#include "game/enemies/story/player_chat.h"
#include "game/progression/run_hud.h"
#include "platform/services/audio_source.h"
#include "scenes/home/features.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"

namespace sb {
namespace {

using namespace kit;

// Under her, where nothing else of the run's screen stands, so that the two talk across her: low enough to
// clear her when the camera slides ahead to show a boss, and above the resting joystick.
constexpr float kBubbleTop = 1275, kBubbleHeight = 160;

void AddPortrait(Object& bubble, int stage) {
  Object& well =
      Plate(bubble, Pin(anchor::kLeft, {0, 0}, {kBubbleHeight, kBubbleHeight}), kPanel, kRound).object();
  well.Need<Image>().borderColor = kGold;
  auto& portrait = Icon(well, Fill(10), BossIcon(stage)).object().Add<class BossIcon>();
  portrait.Mask = portrait.MaskOff = BossIcon(stage);
  portrait.Stage1 = BossIcon(1);
  portrait.Stage2 = BossIcon(2);
  portrait.Stage3 = BossIcon(3);
  portrait.Stage4 = BossIcon(4);
}

Object& AddBossBubble(const Stage& stage, CTRL_BossMent& talk) {
  // Right of the spell column, which can reach this far down.
  Object& bubble =
      Group(stage.hud, "BossSay_PopUp", Pin(anchor::kTop, {70, kBubbleTop}, {900, kBubbleHeight}));
  bubble.Add<PopIn>();
  bubble.Add<BossSayPopUp>();
  SoundOnEnable(bubble, "talk_boss", 0.8f);
  AddPortrait(bubble, stage.number);
  Image& plate = Plate(bubble, Fill(kBubbleHeight + 16, 8, 0, 8), kCream, 44);
  Icon(plate.object(), Pin(anchor::kLeft, {-34, 0}, {44, 44}), "speech_tail").object().Need<Rect>().angle =
      90;
  talk.BossText = Words(plate.object(), Fill(30, 8, 30, 8), "", kBody.Sized(36).In(kInk)).object();
  bubble.SetActive(false);
  return bubble;
}

// Over her head; it opens by growing taller.
Object& AddPlayerBubble(Object& player) {
  Object& anchor = Floating(player, "PlayerChatAnchor", {600, 170}, {0, -350});
  // Over the numbers that fly off the enemies around her, so that a reply can be read in a crowd.
  anchor.Need<Canvas>().order = order::kInWorld + 1;
  Object& bubble = Group(anchor, "PlayerChat");
  Plate(bubble, Fill(), kCream, 48).borderColor = kInk;
  Icon(bubble, Pin(anchor::kBottom, {0, 34}, {56, 56}), "speech_tail");
  PlayerChat& chat = bubble.Add<PlayerChat>();
  // Three lines fit above the tail.
  chat.playerchat = Words(bubble, Fill(28, 10, 28, 26), "", kBody.Sized(32).In(kInk)).object();
  bubble.localScale.y = 0;
  bubble.Add<EachFrame>([&bubble, wasOpen = false]() mutable {
    const bool open = bubble.localScale.y > 0;
    if (open && !wasOpen) PlayOnce("talk_mage", 0.7f);
    wasOpen = open;
  });
  return bubble;
}

}  // namespace

void AddTalk(const Stage& stage) {
  if (stage.number < 1 || stage.number > kStoryStages) return;
  CTRL_BossMent& talk = stage.controller.Add<CTRL_BossMent>();
  talk.BossSay_PopUp = AddBossBubble(stage, talk);
  talk.playerChat = AddPlayerBubble(stage.player);
  GoesWithHer(*talk.playerChat->parent(), stage);
  if (const StepSlider* steps = stage.hud.GetInChildren<StepSlider>()) talk.BossSlider = steps->object();
}

}  // namespace sb
