/*
 * Shows and changes the sound, language and joystick settings, and holds a stage's run while the
 * panel is open. Opening the panel places the controls from the stored settings, and the handlers
 * then store and apply what the player changes. The language is kept by the text service: the
 * lamps follow it at every update, the flag when the chooser closes.
 */
#include "game/core/control_panel.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/core/sound_settings.h"
#include "game/run/game_manager.h"
#include "game/run/joystick_settings.h"
#include "platform/world/input.h"
#include "platform/world/world.h"

namespace sb {
namespace {

// Empty for a language outside kLanguages; "Japanese" gives 2, the place of its lamp and its flag.
std::optional<size_t> LanguageIndex() {
  const auto found = std::ranges::find(kLanguages, services().text->language());
  return found == kLanguages.end() ? std::nullopt : std::optional<size_t>(found - kLanguages.begin());
}

void HoldRun(bool held) {
  if (!AtHome()) TheController<GameManager>().OnPauseClick_NoPopUp(held);
}

}  // namespace

void ControlPanel::OnEnable() {
  // While this is set BGM_Control returns at once, so placing the music slider stores and applies
  // nothing.
  placingSliders_ = true;
  BGSound_Slider->SetValue(kMusicSetting.level());
  EffectSound_Slider->SetValue(kEffectSetting.level());
  placingSliders_ = false;
  BGM_Mute(kMusicSetting.muted());
  // Unless muted, this reads the effect slider through Effect_Control, so that slider must be
  // placed first.
  Effect_Mute(kEffectSetting.muted());
  ShowLanguage();
  joystickToggle->SetValue(Database::data.FloatingJoystick ? 1 : 0);
  ApplyJoystickSettings();
}

void ControlPanel::ShowLanguage() {
  const std::optional<size_t> current = LanguageIndex();
  for (size_t i = 0; current && i < Light.size(); ++i) Light[i]->SetActive(i == current);
}

void ControlPanel::BGM_Control() {
  if (placingSliders_) return;
  const float level = BGSound_Slider->value();
  kMusicSetting.StoreLevel(level);
  // At -40 silence is applied although -40 is stored; at -39 the level itself is applied.
  kMusicSetting.Apply(level <= kQuietest ? Audio::kSilence : level);
}

void ControlPanel::Effect_Control() {
  kEffectSetting.StoreLevel(EffectSound_Slider->value());
  kEffectSetting.Apply();
}

void ControlPanel::BGM_Mute(bool on) {
  kMusicSetting.StoreMuted(on);
  kMusicSetting.Apply();
  BGSound_Mute->SetOn(on);
}

// Muting leaves the stored level alone; unmuting stores the slider's, as moving the slider would.
void ControlPanel::Effect_Mute(bool on) {
  kEffectSetting.StoreMuted(on);
  EffectSound_Mute->SetOn(on);
  on ? kEffectSetting.Apply() : Effect_Control();
}

void ControlPanel::JoystickToggle() {
  // Flips the switch: from 1 the setting turns false and the slider goes to 0, and from 0 the
  // reverse.
  Database::data.FloatingJoystick = joystickToggle->value() <= 0;
  joystickToggle->SetValue(Database::data.FloatingJoystick ? 1 : 0);
  ApplyJoystickSettings();
  Database::SaveData();
}

void ControlPanel::OpenSettingPanel() {
  JoysticSettingPanel->SetActive(true);
  JoystickBackground->SetActive(true);
}

void ControlPanel::ControlPanel_Close() {
  Sounds().PlayButtonSound();
  Database::SaveData();
  HoldRun(false);
  object().SetActive(false);
}

void ControlPanel::QuitGame() {
  Database::SaveData();
  World::Current().RequestQuit();
}

void ControlPanel::TestButton() { Sounds().ArcaneChargeBlastSound_Blast->Play(); }

void OpenControlPanel::Open_ControlPanel() {
  Sounds().PlayButtonSound();
  HoldRun(true);
  Control_Panel->SetActive(true);
}

void LanguageSetting::open_SelectLanguage_Panel() {
  Sounds().PlayButtonSound();
  SelectLanguage_Panel->SetActive(true);
}

void LanguageSetting::close_SelectLanguage_Panel() {
  SelectLanguage_Panel->SetActive(false);
  // SetLanguage leaves the flag alone, so it catches up here.
  changeFlag();
  Sounds().PlayButtonSound();
}

void LanguageSetting::SetLanguage(const std::string& language) {
  Sounds().PlayButtonSound();
  services().text->SetLanguage(language);
}

void LanguageSetting::changeFlag() {
  if (const auto index = LanguageIndex()) nowLanguage->icon = Language[*index];
}

void EscapeKey::OnUpdate() {
  if (!Input::backPressed) return;
  // Checked before closing, since a panel already hidden would leave the back press unclaimed.
  if (Panel->activeSelf()) Input::backTaken = true;
  CloseButton();
}

}  // namespace sb
