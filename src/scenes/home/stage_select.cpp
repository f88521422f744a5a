/*
 * Builds the stage select screen: a group of five story cards and a group with one large endless
 * card, each with its own shade and its own Ready, Close and Start keys. The builders create the
 * widgets and store references to them in one StageButton component, whose methods the cards and
 * keys call when tapped. Small per-frame callbacks derive the greying, the pointing hand and the
 * shade from the saved stage and from which widgets are active, so nothing has to notify them.
 */
#include "game/core/database.h"
#include "game/run/game_manager.h"
#include "scenes/home/features.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{480, 300};
constexpr float kRiseSeconds = 0.3f, kSinkSeconds = 0.12f;

// A card that is down waits below the screen, out of a finger's reach.
void PoseCard(Object& card, float risen) {
  // At 0.5 the card is 80 down and half opaque. An overshooting ease passes 1, which lifts the
  // card a little above its place; only the opacity is clamped.
  card.localPosition.y = risen <= 0 ? 2 * kCanvasSize.y : 160 * (1 - risen);
  card.Need<Rect>().opacity = std::clamp(risen, 0.f, 1.f);
}

const AnimatorGraph& CardGraph() {
  // "Down" has no track, so it leaves the card where MakeRise put it. "Sinking" is entered only
  // from "Rising", so a card that never rose does not sink; after 0.12 seconds its progress
  // reaches 0 and PoseCard parks the card.
  static const AnimatorGraph graph{
      {{.state = "Down"},
       {.state = "Rising",
        .length = kRiseSeconds,
        .track =
            [](Object& card, float seconds) {
              // The floor of 0.01 keeps the first frame from asking for zero progress, which
              // belongs to a parked card. The cap of 1 holds the final pose once 0.3 seconds have
              // passed.
              PoseCard(card, Eased(Ease::Overshoot, std::clamp(seconds / kRiseSeconds, 0.01f, 1.f)));
            }},
       {.state = "Sinking",
        .length = kSinkSeconds,
        .track = [](Object& card, float seconds) { PoseCard(card, 1 - seconds / kSinkSeconds); }}},
      {{kAnyState, "Rising", {When("Up")}}, {"Rising", "Sinking", {Unless("Up")}}},
  };
  return graph;
}

Place CellOf(int stage) {
  // Two columns, filled left to right. Stage 1 gives (-0.5, 0), which lands at (-258, 400); stage
  // 4 gives (0.5, 1), which lands at (258, 736), as each cell is the card plus a gap of 36.
  const Vec2 cell((stage - 1) % 2 - 0.5f, (stage - 1) / 2);
  return Pin(anchor::kTop, cell * (kCardSize + 36.f) + Vec2(0, 400), kCardSize);
}

struct CardParts {
  Object& card;
  Object& highlight;
};

CardParts AddCard(Object& area, Place place, int stage) {
  const std::string number = std::to_string(stage);
  Object& card = Group(area, "StageCard" + number, place);
  // Added before the picture and reaching 14 past the card on each side, so it shows as a gold
  // rim.
  Object& highlight = Panel(card, Fill(-14), kGold, 48).object();
  highlight.Add<Pulse>(0.012f);
  highlight.SetActive(false);
  Rect& picture = Icon(card, Fill(), "stage_" + number).object().Need<Rect>();
  Object& strip = Panel(card, Bottom(16, 84, 16), kInk.WithAlpha(0.82f), 26).object();
  Term(strip, Fill(16, 2, 16, 2), "StageName" + number, kBody.Sized(38));
  Object& badge = Plate(card, Pin(anchor::kTopLeft, {16, 16}, {80, 80}), kPanel, kRound).object();
  if (stage == kEndlessStage) {
    Icon(badge, Fill(12), "infinity");
  } else {
    Words(badge, Fill(), number, kHeading.In(kGold));
  }
  // Checked each frame, so the card follows the saved stage without a rebuild: with Stage at 2,
  // cards 1 and 2 are in colour and card 3 is grey.
  card.Add<EachFrame>([&picture, stage] { picture.greyed = Database::data.Stage < stage; });
  return {card, highlight};
}

Animator& MakeRise(Object& card, Handler onTap) {
  card.Add<Button>().Bind(std::move(onTap));
  // The "Down" state never poses the card, so without this it would stand in full view before its
  // first rise.
  PoseCard(card, 0);
  return card.Add<Animator>(CardGraph());
}

Image& AddBossBadge(Object& card) {
  Object& well = Plate(card, Pin(anchor::kTopRight, {-20, 20}, {164, 164}), kPanel, kRound).object();
  return Icon(well, Fill(20), "lock");
}

// Points at the card that can be played, until it is picked.
void AddPointer(const CardParts& parts, int stage) {
  Object& hand = Icon(parts.card, Centered({130, 130}, {-40, -10}), "hand").object();
  hand.Add<Bob>(Vec2(0, 12), 0.9f);
  parts.card.Add<EachFrame>([&hand, &highlight = parts.highlight, stage] {
    // The minimum keeps the hand on the endless card when the saved stage runs past it. The
    // callback belongs to the card, not to the hand that it switches off.
    hand.SetActive(std::min(Database::data.Stage, kEndlessStage) == stage && !highlight.activeSelf());
  });
}

StageButton::Card AddStoryCard(Object& area, StageButton& select, int stage) {
  const CardParts parts = AddCard(area, CellOf(stage), stage);
  Image& boss = AddBossBadge(parts.card);
  Object& cleared =
      Plate(parts.card, Pin(anchor::kTopRight, {-128, 110}, {80, 80}), kConfirm, kRound).object();
  Icon(cleared, Fill(12), "check");
  AddPointer(parts, stage);
  // Stages count from 1 here, while SelectStage is passed the zero-based index that select.cards
  // uses.
  return {.Stage_anim = MakeRise(parts.card, Call<&StageButton::SelectStage>(select, stage - 1)),
          .Stage = boss,
          .Stage_Off = "lock",
          .Stage_MaskOn = "question",
          .Stage_MaskOff = BossIcon(stage),
          .Stage_Select = parts.highlight,
          .Kill = cleared};
}

// The night sky behind the cards.
Object& AddShade(Object& area, Handler close) {
  Object& shade = Gradient(area, Fill(), kInk, Hex(0x3A2470)).object();
  Icon(shade, Top(0, 1080), "stars");
  shade.Need<Image>().blocksTouch = true;
  Object& heading = Group(shade, "Heading", Top(190, 164, 14));
  Term(heading, Fill(150, 20, 150, 20), "StageSelectTitle", kBanner.Sized(84));
  CloseButton(heading, std::move(close));
  shade.SetActive(false);
  return shade;
}

// The three keys take turns in one place. Each springs up when it comes, and so takes no tap before, lest the
// second tap of a double tap on one press the next.
Object& AddKey(Object& area, std::string term, Color color, Handler handler, float pulse = 0) {
  Object& spot = Group(area, term, Pin(anchor::kBottom, {0, -Home::kTabBarHeight - 70}, {600, 184}));
  // The entrance plays on the outer group and the pulse on the key inside it, so the two motions
  // act on different objects.
  spot.Add<PopIn>();
  Object& key = TextButton(spot, Fill(), std::move(term), color, std::move(handler)).object;
  if (pulse > 0) key.Add<Pulse>(pulse);
  return spot;
}

StageButton::Keys AddKeys(Object& area, Object& shade, Handler ready, Handler close, Handler start) {
  const StageButton::Keys keys{AddKey(area, "StageReady", kGold, std::move(ready), 0.02f),
                               AddKey(area, "Close", kRaised, std::move(close)),
                               AddKey(area, "START", kConfirm, std::move(start), 0.03f)};
  keys.ShowOnly(keys.ReadyButton);
  // The shade follows the Ready key: it is up while that key is inactive. The callback sits on the
  // area because the shade itself starts switched off, and it copies keys because the local ends
  // with this function.
  area.Add<EachFrame>([&shade, keys] { shade.SetActive(!keys.ReadyButton->activeSelf()); });
  return keys;
}

void AddStoryStages(Object& area, StageButton& select) {
  const Handler close = Call<&StageButton::PushCloseButton>(select);
  Object& shade = AddShade(area, close);
  for (int stage = 1; stage <= kStoryStages; ++stage)
    select.cards[stage - 1] = AddStoryCard(area, select, stage);
  // Runs once all story cards are stored, and before the endless badge below copies the colour of
  // the last boss badge.
  select.ResetStage();

  // A glimpse of what lies beyond the story.
  Object& endless = AddCard(shade, CellOf(kEndlessStage), kEndlessStage).card;
  AddBossBadge(endless).color = select.cards.back().Stage->color;
  endless.Add<PopIn>();
  // A tap here selects nothing and only shows a notice. The card is a child of the shade, so it
  // comes and goes with it.
  endless.Add<Button>().onClick.Bind([notice = select.Warning] { notice->ShowTerm("notclear"); });

  select.story = AddKeys(area, shade, Call<&StageButton::PushReadyButton>(select), close,
                         Call<&StageButton::PushStartButton>(select));
}

void AddEndlessStage(Object& area, StageButton& select) {
  const Handler close = Call<&StageButton::PushCloseButton_Infinity>(select);
  Object& shade = AddShade(area, close);
  Term(shade, Top(1080, 260, 110), "StageEndlessAbout", kHeading);
  const CardParts parts = AddCard(area, Pin(anchor::kTop, {0, 570}, kCardSize), kEndlessStage);
  // Draws the 480 by 300 card at 912 by 570, enlarging its picture, strip, badge and hand together
  // instead of laying them out anew.
  parts.card.localScale = Vec3(1.9f);
  AddPointer(parts, kEndlessStage);
  select.Stage_Infinity_Select = parts.highlight;
  select.Stage_Infinity_Anim = MakeRise(parts.card, Call<&StageButton::SelectStage_Infinity>(select));
  select.endless = AddKeys(area, shade, Call<&StageButton::PushReadyButton_Infinity>(select), close,
                           Call<&StageButton::PushStartButton_Infinity>(select));
}

void AddLastStageNotice(GameManager& manager) {
  const Dialog dialog = Popup("After4Stage_Popup", "LastStageTitle", {920, 1100});
  manager.After4Stage_Popup = dialog.root;
  Object& picture = Group(dialog.body, "Picture", Pin(anchor::kTop, {0, 0}, {440, 440}));
  Glow(picture, Fill(-60), kDanger.WithAlpha(0.6f));
  Icon(picture, Fill(), BossIcon(kFinalStage)).object().Add<Bob>(Vec2(0, 8), 2.4f);
  Term(dialog.body, Fill(24, 450, 24, 150), "LastStageAbout");
  // The back key presses this same button, so both ways of leaving run Confirm5Stage.
  PressOnBack(TextButton(dialog.body, Pin(anchor::kBottom, {0, 0}, {480, 132}), "OK", kConfirm,
                         Call<&GameManager::Confirm5Stage>(manager))
                  .button);
}

}  // namespace

std::string BossIcon(int stage) {
  constexpr const char* kBosses[] = {"ScorpionKing", "SunfloraPixie", "SnakeNaga", "Wraith", "Vodura"};
  static_assert(std::size(kBosses) == kStoryStages);
  // Stage 2 gives "model:SunfloraPixie". The index is used as it comes, so a caller must keep the
  // stage within 1 to kStoryStages.
  return std::string("model:") + kBosses[stage - 1];
}

StageButton& AddStageSelect(Home& home) {
  Object& screen = Screen("StageSelect", order::kHud + 1);
  StageButton& select = screen.Add<StageButton>();
  // Must be set before AddStoryStages, whose endless preview copies this reference into its tap
  // handler.
  select.Warning = Notice("StageWarning");
  AddStoryStages(*(select.StartButton_Normal = Group(screen, "StoryStages")), select);
  AddEndlessStage(*(select.Stage_Infinity = Group(screen, "EndlessStage")), select);
  AddLastStageNotice(home.controller.Need<GameManager>());
  return select;
}

}  // namespace sb
