/*
 * Shows how long each spell still has to wait, reading the casters on the player without changing
 * them. The panel pairs displays with casters by their place in kCooltimeDisplays and switches
 * each display with its caster, while a display renews its own text in a routine. The settings
 * buttons only change and save the record, which the others read as they go.
 */
#include "game/run/spells/cooltime_displays.h"

#include "game/core/database.h"
#include "game/run/game_manager.h"
#include "game/run/spells/caster.h"
#include "platform/services/text.h"

namespace sb {
namespace {

constexpr float kRefresh = 1;

}  // namespace

std::string SpellCooltime_UI::Shown(float secondsLeft) {
  if (secondsLeft <= 0) return "-";
  return Database::data.ShowMagicCooltime_Detail ? N1(secondsLeft) : N0(secondsLeft);
}

void SpellCooltime_UI::OnEnable() {
  if (!caster_) caster_ = CasterOf(spell);
  Run(Update_Cooltime());
}

Routine SpellCooltime_UI::Update_Cooltime() {
  for (;;) {
    Refresh();
    co_await Seconds(kRefresh);
  }
}

void SpellCooltime_UI::Refresh() {
  if (!caster_) return;
  curtime = caster_->Magic_CurTime;
  maxtime = caster_->CoolDown();
  // A cool-down of 15 with 0.4 counted leaves 14.6. A caster that counts on during its cast makes
  // this negative, which is shown as a dash.
  nowtime = maxtime - curtime;
  coolTime_text->SetText(Shown(nowtime));
}

void MagicCooltime_UI::OnStart() {
  for (size_t i = 0; i < casters_.size(); ++i) casters_[i] = CasterOf(kCooltimeDisplays[i].spell);
  CheckMagicCooltime_UI();
}

void MagicCooltime_UI::CheckMagicCooltime_UI() {
  if (!Database::data.ShowMagicCooltime) return object().SetActive(false);
  for (size_t i = 0; i < displays.size(); ++i) {
    const bool shown = casters_[i] && casters_[i]->enabled();
    // Comparing first leaves a display alone when nothing has changed, so its routine is not
    // disturbed in every frame.
    if (displays[i] && displays[i]->activeSelf() != shown) displays[i]->SetActive(shown);
  }
}

void ToggleMagicCooltime_UI::ToggleCooltimeButton() {
  Database::data.ShowMagicCooltime = !Database::data.ShowMagicCooltime;
  // The settings are built before the run's panels, so the panel is found when it is first needed.
  if (const GameManager* run = coolTimeUI ? nullptr : FindOn<GameManager>("GameController")) {
    coolTimeUI = run->MagicCooltime;
  }
  // Only switching on is done here; a panel that is showing hides itself at its next check.
  if (Database::data.ShowMagicCooltime && coolTimeUI) coolTimeUI->SetActive(true);
  Database::SaveData();
}

void ToggleMagicCooltime_UI::ToggleCooltimeDetailButton() {
  Database::data.ShowMagicCooltime_Detail = !Database::data.ShowMagicCooltime_Detail;
  Database::SaveData();
}

}  // namespace sb
