/*
 * Turns taps on the home scene into a run, for the story stages and the endless one alike. Both go
 * through the same helpers, which play the sounds and switch one of the two Keys sets between
 * closed, open and selected. Database::data.Stage is the frontier: cards below it are cleared, the
 * one at it can be selected, and those above it are out of reach. Cards and Select_Stage count
 * from 0, while the record, the scene names and BossMasked count from 1.
 */
#include "game/progression/stage_select.h"

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/progression/upgrade_items.h"
#include "game/run/lookup.h"
#include "platform/world/world.h"

namespace sb {
namespace {

void Open(const StageButton::Keys& keys) {
  Sounds().Ready->Play();
  Sounds().PlayButtonSound();
  keys.ShowOnly(keys.CloseButton);
}

void Close(const StageButton::Keys& keys) {
  Sounds().PlayButtonSound();
  keys.ShowOnly(keys.ReadyButton);
}

void ShowSelection(const StageButton::Keys& keys, bool selected) {
  Sounds().PlayButtonSound();
  keys.ShowOnly(selected ? keys.StartButton : keys.CloseButton);
  // Start leaves "LOADING" on the button, so the caption is put back whenever the selection
  // changes.
  keys.Caption("START");
}

void ReportStart(int stage) {
  AnalyticsParameters parameters = {{"play_stage", stage},
                                    {"magnet_state", Database::data.MagneticItem ? 1 : 2}};
  AppendUpgradeItems(parameters);
  parameters.push_back({"eventId", "gt_start_play"});
  Report("gt_start_play", parameters);
}

void Start(const StageButton::Keys& keys, std::optional<int> stage) {
  Sounds().Fight->Play();
  Sounds().PlayButtonSound();
  ReportScreen("levelStart");
  if (stage) {
    ReportStart(*stage);
    LoadScene("Stage" + std::to_string(*stage));
  }
  keys.Caption("LOADING");
}

}  // namespace

bool BossMasked(int stage) {
  constexpr bool Data::*kMasks[] = {&Data::Stage1_Mask, &Data::Stage2_Mask, &Data::Stage3_Mask,
                                    &Data::Stage4_Mask, &Data::Stage5_Mask};
  // The range is tested first because the index is taken straight from `stage`; a stage outside
  // the story counts as unmasked.
  return stage >= 1 && stage <= kStoryStages && Database::data.*kMasks[stage - 1];
}

void StageButton::Keys::ShowOnly(const Object* key) const {
  for (Object* each : {ReadyButton, CloseButton, StartButton}) each->SetActive(each == key);
}

void StageButton::OnCreate() {
  const bool storyDone = Database::data.Stage > kStoryStages;
  StartButton_Normal->SetActive(!storyDone);
  Stage_Infinity->SetActive(storyDone);
}

void StageButton::OnStart() {
  CheckMask();
  CheckKill();
}

void StageButton::CheckMask() {
  // Only reached cards are touched: with a frontier of 3, cards 0 to 2 turn white and get an icon,
  // and the others keep their look. The minimum keeps a finished story, whose Stage is above 5,
  // inside the array.
  for (int i = 0; i < std::min(Database::data.Stage, kStoryStages); ++i) {
    cards[i].Stage->color = kWhite;
    cards[i].Stage->icon = BossMasked(i + 1) ? cards[i].Stage_MaskOn : cards[i].Stage_MaskOff;
  }
}

void StageButton::CheckKill() {
  // With a frontier of 3, cards 0 and 1 are marked as cleared and card 2 is not.
  for (int i = 0; i < kStoryStages; ++i) cards[i].Kill->SetActive(Database::data.Stage > i + 1);
}

void StageButton::CheckOutline() {
  const int frontier = Database::data.Stage;
  // Past the last story stage the loop below would run beyond the cards, so the highlights are
  // left alone.
  if (frontier > kStoryStages) return;
  for (int i = 0; i < frontier; ++i) cards[i].Stage_Select->SetActive(i + 1 == frontier);
}

void StageButton::ResetStage() {
  cards[0].Stage->icon = cards[0].Stage_MaskOn;
  for (int i = 1; i < kStoryStages; ++i) {
    cards[i].Stage->icon = cards[i].Stage_Off;
    cards[i].Stage->color = kWhite.WithAlpha(150 / 255.f);
  }
}

void StageButton::UpStageAnimation(bool up) {
  for (const Card& card : cards) card.Stage_anim->SetBool("Up", up);
}

void StageButton::Select(std::optional<int> num) {
  Select_Stage = num;
  // An empty optional equals no index, so Select({}) puts out every highlight.
  for (int i = 0; i < kStoryStages; ++i) cards[i].Stage_Select->SetActive(i == num);
}

void StageButton::PushReadyButton() {
  CheckMask();
  CheckKill();
  Select({});
  UpStageAnimation(true);
  Open(story);
}

void StageButton::PushCloseButton() {
  UpStageAnimation(false);
  Select({});
  Close(story);
}

void StageButton::SelectStage(int num) {
  // With a frontier of 3, only `num` 2 passes; 1 is answered with "alreadydie" and 3 with
  // "notclear".
  if (const int stage = num + 1; stage != Database::data.Stage) {
    Sounds().ErrorSound->Play();
    return Warning->ShowTerm(stage < Database::data.Stage ? "alreadydie" : "notclear");
  }
  // The toggle goes by the highlight on screen, not by Select_Stage, so a card that CheckOutline
  // has lit is deselected by the first tap.
  Select(cards[num].Stage_Select->activeSelf() ? std::nullopt : std::optional(num));
  ShowSelection(story, Select_Stage.has_value());
}

void StageButton::PushStartButton() {
  // Turns the card index into a stage number: card 2 loads "Stage3".
  Start(story, Select_Stage ? std::optional(*Select_Stage + 1) : std::nullopt);
}

void StageButton::PushReadyButton_Infinity() {
  Stage_Infinity_Anim->SetBool("Up", true);
  Open(endless);
}

void StageButton::PushCloseButton_Infinity() {
  Stage_Infinity_Anim->SetBool("Up", false);
  Stage_Infinity_Select->SetActive(false);
  Close(endless);
}

void StageButton::SelectStage_Infinity() {
  Stage_Infinity_Select->SetActive(!Stage_Infinity_Select->activeSelf());
  ShowSelection(endless, Stage_Infinity_Select->activeSelf());
}

void StageButton::PushStartButton_Infinity() { Start(endless, kEndlessStage); }

}  // namespace sb
