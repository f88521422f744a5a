/*
 * Builds a screen with a stage picker above a set of ranking tabs, and a second scene that holds
 * the short opening. The picker's components sit together on the screen object and are wired to
 * each other: the toggles tell SelectStage what was chosen, and PlayButton holds a reference to
 * it. The tabs share one RankIMGManager, which is given the panels in stage order and opens them
 * by index.
 */
#include "scenes/debug/spare_menus.h"

#include "game/core/cheats.h"
#include "game/core/opening.h"
#include "game/progression/stage_picker.h"
#include "game/run/lookup.h"
#include "scenes/home/features.h"
#include "scenes/sounds.h"
#include "scenes/story/opening.h"

namespace sb {
namespace {

using namespace kit;

void AddStagePicker(Object& screen) {
  SelectStage& select = screen.Add<SelectStage>();
  HideStage& icons = screen.Add<HideStage>();
  PlayButton& play = screen.Add<PlayButton>();
  play.Stage = select;
  // One notice serves both the play button and the stage select.
  play.Warning = select.LobbyWarning = Notice("LobbyWarning");
  Object& row = Row(screen, Top(240, 320), 20);
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    Object& card = Panel(row, Centered({184, 320}), kRaised).object();
    // Stages count from 1 and the array from 0, so stage 3 fills stages[2]. The entry takes the
    // image to change and the names of two pictures, the boss and the question mark.
    icons.stages[stage - 1] = {Icon(card, Top(16, 160, 12), "question"), BossIcon(stage), "question"};
    // The first stage gets no lock, so its Lock stays empty.
    if (stage > 1) icons.stages[stage - 1].Lock = Icon(card, Top(60, 80), "lock").object();
    Toggle& toggle = Checkbox(card, Pin(anchor::kBottom, {0, -20}, {104, 104}),
                              "SelectStage::ChooseStage" + std::to_string(stage));
    // Captures select by reference, which holds because the component and the toggles belong to
    // the same screen.
    toggle.onChanged.Bind([&select, stage](bool on) { select.ChooseStage(stage, on); });
    select.Stage[stage - 1] = toggle;
  }

  StageDown& frontier = screen.Add<StageDown>();
  Object& keys = Row(screen, Top(600, 140), 24);
  IconButton(keys, Centered({140, 140}), "reset", kRaised, Call<&StageDown::DownStage>(frontier));
  TextButton(keys, Centered({480, 140}), "START", kConfirm, Call<&PlayButton::Play_Button>(play));
  IconButton(keys, Centered({140, 140}), "plus", kRaised, Call<&StageDown::UpStage>(frontier));
}

void AddRankingTabs(Object& screen) {
  RankIMGManager& ranking = screen.Add<RankIMGManager>();
  Object& tabs = Row(screen, Top(900, 156), 16);
  for (int stage = 1; stage <= kEndlessStage; ++stage) {
    const std::string number = std::to_string(stage);
    // The panels lie on top of each other in one place, so they start hidden except for the first
    // stage's.
    Object& panel = Panel(screen, Top(1090, 700, 40), kPanel).object();
    Icon(panel, Top(40, 480), "stage_" + number);
    Term(panel, Bottom(40, 100), "StageName" + number, kTitle);
    panel.SetActive(stage == 1);
    // The order matters: a tab opens its panel by the index stage - 1, so one panel must be
    // appended per stage, counting up from 1.
    ranking.Panel.emplace_back(panel);

    // The component goes on the icon's object, not on the button's own.
    RankSelectButton& tab = IconButton(tabs, Centered({152, 156}), "question", kRaised,
                                       Call<&RankIMGManager::OpenPanel>(ranking, stage - 1))
                                .icon->object()
                                .Add<RankSelectButton>();
    tab.Stage = stage;
    tab.Panel = panel;
    tab.Mask_On_Deselect = "question";
    tab.Mask_On_select = "demon_eye";
    // The endless stage shows an infinity sign where the others show their boss.
    tab.Mask_Off_Deselect = stage == kEndlessStage ? "infinity" : BossIcon(stage);
    tab.Mask_Off_select = "trophy";
  }
}

}  // namespace

void BuildSpareMenus() {
  AddEffectSounds();
  Object& screen = Screen("SpareMenus", order::kHud);
  Term(screen, Top(40, 120, 160), "StageSelectTitle", kTitle);
  CloseButton(screen, Call<&MoveToHome::goHome>(screen.Add<MoveToHome>()));
  AddStagePicker(screen);
  AddRankingTabs(screen);
}

void BuildSimpleOpening() { AddSimpleOpening(Screen("SimpleOpening", order::kHud)); }

}  // namespace sb
