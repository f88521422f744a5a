/*
 * Shows how much of each boss's story has been heard and opens entries, popups and scenes by the
 * recorded stage. The masks are only the visible locks; the open methods test the stage again
 * themselves and answer a refusal with a sound and a warning. Shares come from the same `heard`
 * counts that the boss's talk raises during a run.
 */
#include "game/enemies/story/history.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/progression/stage_select.h"
#include "game/run/game_manager.h"
#include "platform/services/services.h"
#include "platform/world/world.h"

namespace sb {
namespace {

// The entries' names, and how much of the story one step is.
constexpr const char* kEntryTerms[] = {"일천왕", "이천왕", "삼천왕", "사천왕", "마왕"};
static_assert(std::size(kEntryTerms) == kStoryStages);
constexpr float kPercentPerStep[] = {10, 5, 4.76f, 4.76f, 5.26f};
static_assert(std::size(kPercentPerStep) == kStoryStages);

int Heard(int stage) { return Database::data.*StoryOf(stage).heard; }

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::string HeardPercent(int stage, int steps) {
  // Rounding hides the shortened shares: 21 steps of 4.76 make 99.96, shown as 100.
  return N0(static_cast<float>(steps) * kPercentPerStep[stage - 1]);
}

void HistoryButton::OpneHistory() {
  Sounds().PlayButtonSound();
  History->SetActive(true);
}

void HistoryButton::CloseHistory() {
  Sounds().PlayButtonSound();
  History->SetActive(false);
}

// Nothing locks an entry again once the frontier has passed it.
void CTRL_History::OnEnable() {
  const int frontier = Database::data.Stage;
  ShowRates(1);
  // Passing stage N - 1 opens both the scene after it and the entry of stage N. With the frontier
  // at 3, entries 2 and 3 and the scenes after stages 1 and 2 open; entry 4 stays locked.
  for (int stage = 2; stage <= kStoryStages; ++stage) {
    if (frontier <= stage - 1) continue;
    Show(AfterStage_Mask[stage - 2], false);
    Show(Stage_Mask[stage - 1], false);
    ShowRates(stage);
  }
  // The last scene has no following entry, so the loop never reaches its lock.
  if (frontier > kStoryStages) Show(AfterStage_Mask[kStoryStages - 1], false);
}

void CTRL_History::ShowRates(int stage) {
  const std::string rate = "(" + HeardPercent(stage, Heard(stage)) + "%)";
  const std::string entry = kEntryTerms[stage - 1];
  // The sources hold their own copies of the strings, as these locals end with the method.
  Stage_CompleteRate[stage - 1]->SetSource([entry, rate] { return Translate(entry) + rate; });
  Stage_Info_rate[stage - 1]->SetSource([rate] { return Translate("Achievementrate") + rate; });
}

void CTRL_History::OpenHistoryStage(int stage) {
  if (Database::data.Stage < stage) {
    WarningText();
    // A refused entry also loses its highlight.
    return Show(HiLight[stage - 1], false);
  }
  Sounds().PlayButtonSound();
  Show(HiLight[stage - 1], true);
  Stage_Popup[stage - 1]->SetActive(true);
}

void CTRL_History::CloseHistoryStage(int stage) {
  Sounds().PlayButtonSound();
  Show(HiLight[stage - 1], false);
  Stage_Popup[stage - 1]->SetActive(false);
}

void CTRL_History::WarningText() {
  Sounds().ErrorSound->Play();
  Warning->ShowTerm("notclear");
}

void CTRL_History::OpenIntro() {
  Sounds().PlayButtonSound();
  Show(HiLight_AfterStage[0], true);
  Database::SaveData();
  LoadScene("Opening");
}

void CTRL_History::OpenAfterStage(int stage) {
  // The scene after a stage needs that stage passed, not merely reached: scene 2 opens from
  // frontier 3. The highlight index is not shifted by one here, because index 0 belongs to the
  // opening.
  if (Database::data.Stage < stage + 1) {
    WarningText();
    return Show(HiLight_AfterStage[stage], false);
  }
  Sounds().PlayButtonSound();
  Show(HiLight_AfterStage[stage], true);
  LoadScene("After" + std::to_string(stage) + "Stage");
}

// Steps are shown and never hidden again; the rate is the Korean one of the record, beside its translation.
void Histroy_Popup::OnEnable() {
  const int all = StoryOf(stage_).steps;
  // Bounded by the step objects present, so a larger record can't index past them.
  const int heard = std::min(Heard(stage_), static_cast<int>(Step.size()));
  // Each pass overwrites the labels and the height, so the last step heard decides them: three
  // steps make the list 658 + 2 * 400 = 1458 high. With none heard, they stay as they were set up.
  for (int step = 1; step <= heard; ++step) {
    Step[step - 1]->SetActive(true);
    Show(Notcomplete, heard != all);
    Show(Complete, heard == all);
    if (heard != all) CompleteRate->SetText("달성률(" + HeardPercent(stage_, step) + "%)");
    Content->place = Top(0, kFirstHeight + kStepHeight * static_cast<float>(step - 1));
  }
  const std::string& picture = BossMasked(stage_) ? MaskOn : MaskOff;
  for (size_t j = 0; j < BossPic.size(); ++j) {
    // Pictures and steps pair by index, so there must be no more pictures than steps.
    if (Step[j]->activeSelf()) BossPic[j]->icon = picture;
  }
}

void StoryIntroPanel::OnUpdate() {
  float& alpha = object().Need<Image>().color.a;
  // `alpha` refers to the image's own colour, so this fades it directly; at speed 0.4 a full
  // curtain takes two and a half seconds.
  if (alpha > 0) alpha -= speed * Time::delta;
  if (alpha <= 0) object().SetActive(false);
}

void FirstBossMent::CloseFirstBossMent() {
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
  object().SetActive(false);
}

void FirstBossMent::OnDisable() {
  // Tied to disabling rather than to the close button, so the slide appears whichever way the
  // panel goes.
  if (BossSlide) BossSlide->SetActive(true);
}

}  // namespace sb
