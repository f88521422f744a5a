// The settings panel, the button that opens it and its language chooser.
#pragma once

#include <array>

#include "platform/ui/controls.h"

namespace sb {

// In the order of the lamps and the flags.
inline constexpr auto kLanguages =
    std::to_array<std::string_view>({"Korean", "English", "Japanese", "Spanish", "Portuguese", "Russian",
                                     "Vietnamese", "Indonesian", "Chinese", "Chinese (Taiwan)"});

// On the panel's own object. It reads the settings afresh at each opening and keeps every change at once.
class ControlPanel final : public Component {
 public:
  // The low end of the sliders, where the music falls silent.
  static constexpr float kQuietest = -40;

  Ref<Slider> BGSound_Slider, EffectSound_Slider;
  Ref<Toggle> BGSound_Mute, EffectSound_Mute;
  // A two-way switch: 1 is floating, 0 fixed.
  Ref<Slider> joystickToggle;
  std::array<Ref<Object>, kLanguages.size()> Light;
  Ref<Object> JoysticSettingPanel, JoystickBackground;

  void BGM_Control();
  void Effect_Control();
  void BGM_Mute(bool on);
  void Effect_Mute(bool on);
  void JoystickToggle();
  void OpenSettingPanel();
  void ControlPanel_Close();
  void QuitGame();
  void TestButton();

 private:
  void OnEnable() override;
  void OnUpdate() override { ShowLanguage(); }
  void ShowLanguage();

  bool placingSliders_ = false;
};

// In a stage, the run stands still while the panel is open.
class OpenControlPanel final : public Component {
 public:
  Ref<Object> Control_Panel;

  void Open_ControlPanel();
};

class LanguageSetting final : public Component {
 public:
  Ref<Object> SelectLanguage_Panel;
  Ref<Image> nowLanguage;
  // The flags' icons.
  std::array<std::string, kLanguages.size()> Language;

  void open_SelectLanguage_Panel();
  void close_SelectLanguage_Panel();
  void SetLanguage(const std::string& language);

 private:
  void OnEnable() override { changeFlag(); }
  void changeFlag();
};

// Makes its button take touches only where its picture shows.
class ButtonSetting final : public Component {
  void OnStart() override { object().Need<Button>().alphaHitThreshold = 0.3f; }
};

// Hides a panel on the back key or a button.
class EscapeKey final : public Component {
 public:
  Ref<Object> Panel;

  void CloseButton() { Panel->SetActive(false); }

 private:
  void OnUpdate() override;
};

}  // namespace sb
