/*
 * Takes the choice of a stage and starts it. SelectStage keeps its own ticks beside the toggles
 * and turns away stages above the record's Stage; PlayButton asks it for the choice and loads that
 * scene. HideStage and RankSelectButton set their icons from the record each frame, so nothing has
 * to tell them of progress.
 */
#include "game/progression/stage_picker.h"

#include "game/core/database.h"
#include "game/run/lookup.h"
#include "platform/world/world.h"

namespace sb {

void SelectStage::ChooseStage(int stage, bool on) {
  constexpr const char* kRefusals[] = {"아직 일천왕을 잡지 못했습니다.", "아직 이천왕을 잡지 못했습니다.",
                                       "아직 삼천왕을 잡지 못했습니다.", "아직 사천왕을 잡지 못했습니다."};
  // Stage 1 is never refused, so the texts begin at stage 2: stage 4 with a record of 2 shows
  // kRefusals[2]. A refused call leaves the stored tick as it was.
  if (stage > 1 && Database::data.Stage < stage) return LobbyWarning->Show(kRefusals[stage - 2]);
  selected_[stage - 1] = on;
}

std::optional<int> SelectStage::chosen() const {
  const auto first = std::ranges::find(selected_, true);
  return first == selected_.end() ? std::nullopt : std::optional<int>(first - selected_.begin() + 1);
}

void SelectStage::OnUpdate() {
  if (Database::data.Stage < 1) return;
  for (int i = 0; i < kStoryStages; ++i) Stage[i]->interactable = i < Database::data.Stage;
}

void PlayButton::Play_Button() {
  Database::SaveData();
  if (!Stage->chosen()) return Warning->Show("도전할 곳을 선택해 주세요.");
  if (starting_.running()) return;
  starting_ = After(Seconds(1), [this] {
    // Read again after the wait: a changed tick counts, and a cleared one loads nothing.
    if (const auto stage = Stage->chosen()) LoadScene("Stage" + std::to_string(*stage));
  });
}

void HideStage::OnUpdate() {
  for (int stage = 1; const Entry& entry : stages) {
    const bool locked = Database::data.Stage < stage;
    // The increment must come after `locked` is worked out and before the `continue`, so that an
    // entry without a lock still advances the count.
    entry.Stage->icon = BossMasked(stage++) ? entry.Mask : entry.Icon;
    if (!entry.Lock) continue;
    entry.Lock->SetActive(locked);
    entry.Stage->color = (locked ? kBlack : kWhite).WithAlpha(entry.Stage->color.a);
  }
}

void RankIMGManager::OpenPanel(int index) {
  for (int i = 0; i < std::ssize(Panel); ++i) Panel[i]->SetActive(i == index);
}

void RankSelectButton::OnUpdate() {
  if (Stage < 1 || Stage > kEndlessStage) return;
  const bool selected = Panel->activeSelf();
  object().Need<Image>().icon = BossMasked(Stage) ? (selected ? Mask_On_select : Mask_On_Deselect)
                                                  : (selected ? Mask_Off_select : Mask_Off_Deselect);
}

}  // namespace sb
