/*
 * Builds the archive popup of the home scene: one entry for each story stage, a grid of tiles that
 * replay the scenes, and a further popup per stage with its lines. Everything is built once, up
 * front. The builders leave rates blank and steps and locks in their starting state, and store
 * references to them in one CTRL_History and in a Histroy_Popup per stage, which own the behaviour
 * from then on. The history component has to exist first, because entries, tiles and popups all
 * bind their taps to it.
 */
#include "scenes/story/archive.h"

#include "game/enemies/story/history.h"
#include "scenes/home/features.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

// Titles of the stage popups, indexed by stage - 1. The assert stops the build if the number of
// stages changes without this table.
constexpr const char* kEntryTerms[] = {"일천왕", "이천왕", "삼천왕", "사천왕", "마왕"};
static_assert(std::size(kEntryTerms) == kStoryStages);
// Five entries and four gaps take 5 * 140 + 4 * 16 = 764, so the heading under them starts at 794
// and the grid of scenes at 884.
constexpr float kEntryHeight = 140, kEntryGap = 16;
// The popup's list: its head, then the steps, each with its gap as long as the popup makes the list for it.
constexpr float kStepGap = 20, kStepHeight = Histroy_Popup::kStepHeight - kStepGap;
// The popup's first height covers the head, a gap and one step with its own gap, so taking the
// last two off leaves the head.
constexpr float kHeadHeight = Histroy_Popup::kFirstHeight - Histroy_Popup::kStepHeight - kStepGap;

// Hidden until the stage frontier passes it; a tap on it is still heard, and refused.
Object& AddLock(Object& parent) {
  Object& lock = Panel(parent, Fill(), Hex(0x231C45), 36).object();
  lock.name = "Lock";
  IconWell(lock, Centered({96, 96}), "question");
  return lock;
}

// Only the border is drawn, as the fill has no alpha. The negative inset puts the ring 8 outside
// its parent, so it frames the card instead of covering it.
Object& AddHighlight(Object& parent) {
  Image& ring = Panel(parent, Fill(-8), kGold.WithAlpha(0), 44);
  ring.border = 8;
  ring.borderColor = kGold;
  ring.object().SetActive(false);
  return ring.object();
}

// Stages count from 1 and the arrays of `history` from 0, hence `i`.
void AddEntry(Object& list, CTRL_History& history, int stage) {
  const int i = stage - 1;
  Object& entry = Group(list, "Stage" + std::to_string(stage), Top(0, kEntryHeight));
  history.HiLight[i] = AddHighlight(entry);
  Object& card = Plate(entry, Fill(), kRaised, 36).object();
  Tappable(card, Call<&CTRL_History::OpenHistoryStage>(history, stage));
  Image& well = Plate(card, Pin(anchor::kLeft, {14, 0}, {112, 112}), kPanel, kRound);
  // Read once, while the scene is built. The icon is not stored in `history`, so nothing there can
  // swap it later.
  Icon(well.object(), Fill(6), BossMasked(stage) ? "question" : BossIcon(stage));
  history.Stage_CompleteRate[i] = Words(card, Fill(150, 14, 90, 66), "", kHeading.Sized(42).Left().OneLine());
  history.Stage_Info_rate[i] = Words(card, Fill(150, 76, 90, 16), "", kNote.Sized(32).Left().OneLine());
  Icon(card, Pin(anchor::kRight, {-24, 0}, {56, 56}), "arrow_right");
  history.Stage[i] = entry;
  // Added last, so that it lies over the card's icon and labels. The first stage gets no lock and
  // its slot in Stage_Mask is not set here.
  if (stage > 1) history.Stage_Mask[i] = AddLock(card);
}

// Scene 0 is the opening and 1 to 5 are the scenes after the stages. Highlights are indexed by
// scene, but locks by scene - 1, because the opening has none.
void AddSceneTile(Object& row, CTRL_History& history, int scene) {
  Object& tile = Group(row, "Scene" + std::to_string(scene), Centered({440, 140}));
  history.HiLight_AfterStage[scene] = AddHighlight(tile);
  const Handler open = scene == 0 ? Call<&CTRL_History::OpenIntro>(history)
                                  : Call<&CTRL_History::OpenAfterStage>(history, scene);
  const Key key =
      IconTextButton(tile, Fill(), "play",
                     scene == 0 ? "ArchiveOpening" : "ArchiveScene" + std::to_string(scene), kPanel, open);
  if (scene > 0) history.AfterStage_Mask[scene - 1] = AddLock(key.face);
}

// A step shows the king's line and her answer, with his portrait, which stays a question until he is met.
Object& AddStep(Object& steps, Histroy_Popup& popup, int stage, int step) {
  Object& card = Plate(steps, Top(0, kStepHeight), kRaised, 36).object();
  card.name = "Step" + std::to_string(step);
  // Without a portrait the bubble starts at 30; with one it starts at 160, which is the portrait's
  // 20 + 120 and a gap of 20. The last stage has no portraits, so its BossPic stays empty.
  float left = 30;
  if (stage < kStoryStages) {
    Image& well = Plate(card, Pin(anchor::kTopLeft, {20, 24}, {120, 120}), kPanel, kRound);
    popup.BossPic.push_back(Icon(well.object(), Fill(6), popup.MaskOn));
    left = 160;
  }
  Image& bubble = Plate(card, Fill(left, 20, 24, 124), kCream, 32);
  Term(bubble.object(), Fill(20, 8, 20, 8), StepLine(stage, step), kBody.Sized(32).In(kInk));
  const std::string reply = StepReply(stage, step);
  // Its top is 112 above the card's bottom and the bubble over it ends at 124, which leaves 12
  // between the two lines.
  Image& hers = Plate(card, Fill(120, kStepHeight - 112, 24, 18), kBloom.WithAlpha(0.25f), 28);
  Icon(card, Pin(anchor::kBottomLeft, {30, -20}, {80, 80}), "model:Rero");
  if (reply == kSpeechless) {
    Words(hers.object(), Fill(20, 4, 20, 4), reply, kBody.Sized(30).Left());
  } else {
    Term(hers.object(), Fill(20, 4, 20, 4), reply, kBody.Sized(30).Left());
  }
  card.SetActive(false);
  return card;
}

Object& AddStagePopup(CTRL_History& history, int stage) {
  const Dialog dialog = Popup("Stage" + std::to_string(stage) + "_Popup", kEntryTerms[stage - 1],
                              {1000, 1640}, order::kPopup + 2);
  CloseButton(dialog.window, Call<&CTRL_History::CloseHistoryStage>(history, stage));
  Histroy_Popup& popup = dialog.root.Add<Histroy_Popup>(stage);
  // Has to be set before the steps are built, since AddStep reads it for the portraits.
  popup.MaskOn = "question";
  popup.MaskOff = BossIcon(stage);
  Object& steps = ScrollColumn(dialog.body, Fill(), kStepGap);
  popup.Content = steps.Need<Rect>();
  // The head holds two groups in the same place, the rate and the trophy; it starts with the rate
  // showing and the trophy off.
  Object& head = Panel(steps, Top(0, kHeadHeight), kInk.WithAlpha(0.6f), 36).object();
  popup.Notcomplete = Group(head, "Notcomplete");
  Label& rate =
      Words(*popup.Notcomplete, Centered({900, 90}, {0, -40}), "", kHeading.Sized(48).In(kGold).OneLine());
  rate.language = "Korean";
  popup.CompleteRate = rate;
  Term(*popup.Notcomplete, Centered({900, 60}, {0, 50}), "ArchiveNotComplete", kNote.Sized(32));
  popup.Complete = Group(head, "Complete");
  Icon(*popup.Complete, Pin(anchor::kLeft, {24, 0}, {120, 120}), "trophy");
  Term(*popup.Complete, Fill(160, 20, 24, 20), "ArchiveComplete", kHeading.In(kGold));
  popup.Complete->SetActive(false);
  // Steps count from 1 but are pushed in order, so step 1 is Step[0].
  for (int step = 1; step <= StoryOf(stage).steps; ++step)
    popup.Step.push_back(AddStep(steps, popup, stage, step));
  return dialog.root;
}

}  // namespace

void AddStoryArchive(Home& home) {
  const Dialog dialog = Popup("History", "ArchiveTitle", {1000, 1560}, order::kPopup + 1);
  CTRL_History& history = dialog.root.Add<CTRL_History>();
  // Sits on the home controller and not in the popup it opens, so it does not depend on the popup
  // being active.
  HistoryButton& button = home.controller.Add<HistoryButton>();
  button.History = dialog.root;
  CloseButton(dialog.window, Call<&HistoryButton::CloseHistory>(button));
  MenuTile(home.rightMenu, Home::kMenuTile, "book", "StoryTitle", Call<&HistoryButton::OpneHistory>(button));

  Object& entries = Column(dialog.body, Top(0, 5 * kEntryHeight + 4 * kEntryGap), kEntryGap);
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    AddEntry(entries, history, stage);
    history.Stage_Popup[stage - 1] = AddStagePopup(history, stage);
  }
  Term(dialog.body, Top(5 * kEntryHeight + 4 * kEntryGap + 30, 70), "ArchiveScenes", kHeading.In(kGold));
  Object& grid = Column(dialog.body, Fill(0, 5 * kEntryHeight + 4 * kEntryGap + 120, 0, 0), 24);
  // Two tiles a row: 0 and 1, 2 and 3, 4 and 5. This needs kStoryStages to be odd; an even number
  // would make the last row ask for a scene past the end.
  for (int scene = 0; scene <= kStoryStages; scene += 2) {
    Object& row = Row(grid, Top(0, 140), 28);
    AddSceneTile(row, history, scene);
    AddSceneTile(row, history, scene + 1);
  }
  history.Warning = Notice("HistoryWarning");
}

}  // namespace sb
