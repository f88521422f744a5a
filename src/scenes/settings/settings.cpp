/*
 * Assembles the settings popup as a column of rows for sound, joystick, spell cooldowns, language
 * and the closing buttons, and creates the background music object. `AddSettings` puts a
 * `ControlPanel` on the popup's root first, since most rows bind their controls to it and store
 * sliders and toggles in its fields. What the caller gets back is a separate opener that points at
 * the popup.
 */
#include "scenes/settings/settings.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/core/music.h"
#include "game/run/lookup.h"
#include "game/run/spells/cooltime_displays.h"
#include "scenes/settings/pages.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kTallRow = 232, kShortRow = 148, kGap = 20;

// `room` is the width kept free at the right for the row's controls. The language row asks for
// 470, because its button takes 430 plus a margin of 28.
Object& AddRow(Object& list, float height, std::string icon, std::string term, float room = 420) {
  Object& row = Panel(list, Top(0, height), kRaised).object();
  Icon(row, Pin(anchor::kTopLeft, {28, 34}, {80, 80}), std::move(icon));
  Term(row, {{0, 0}, {1, 0}, {128, 26}, {-room, 122}}, std::move(term), kHeading.Left());
  return row;
}

struct SoundRow {
  Object& row;
  Slider& level;
  Toggle& mute;
};

// The names are those of the panel's two handlers.
SoundRow AddSoundRow(Object& list, std::string icon, std::string term, Handler onLevel,
                     std::string muteName) {
  Object& row = AddRow(list, kTallRow, std::move(icon), std::move(term));
  // The scale runs from `kQuietest` up to 0, so the right-hand end is 0 and not 1.
  Slider& level = DragSlider(row, Bottom(12, 96, 68), onLevel.name, ControlPanel::kQuietest, 0);
  level.onChanged.Bind(std::move(onLevel.call));
  Toggle& mute = Checkbox(row, Pin(anchor::kTopRight, {-28, 24}, {96, 96}), std::move(muteName));
  mute.mark->Need<Image>().icon = "mute";
  Term(row, Pin(anchor::kTopRight, {-140, 36}, {160, 72}), "SettingsMute", kNote.Right());
  return {row, level, mute};
}

void AddSoundRows(Object& list, ControlPanel& panel) {
  const SoundRow music = AddSoundRow(list, "music", "SettingsMusic", Call<&ControlPanel::BGM_Control>(panel),
                                     "ControlPanel::BGM_Mute");
  const SoundRow effects =
      AddSoundRow(list, "sound", "SettingsEffects", Call<&ControlPanel::Effect_Control>(panel),
                  "ControlPanel::Effect_Mute");
  // `AddSoundRow` gets only the name of the mute handler, because the handler needs the toggle's
  // new state; these lambdas pass it on.
  music.mute.onChanged.Bind([panel = Ref(panel)](bool on) { panel->BGM_Mute(on); });
  effects.mute.onChanged.Bind([panel = Ref(panel)](bool on) { panel->Effect_Mute(on); });
  // Measured from the right edge, the mute box takes 28 to 124, its word 140 to 300 and this
  // button 312 to 416, just inside the 420 that `AddRow` keeps free.
  IconButton(effects.row, Pin(anchor::kTopRight, {-312, 22}, {104, 102}), "play", kPanel,
             Call<&ControlPanel::TestButton>(panel));
  panel.BGSound_Slider = music.level;
  panel.BGSound_Mute = music.mute;
  panel.EffectSound_Slider = effects.level;
  panel.EffectSound_Mute = effects.mute;
}

// A two-way switch made of a slider that can't be dragged. A tap anywhere on the track runs the
// handler, which has to move the slider through the reference that the caller stores.
Slider& AddSwitch(Object& parent, Place place, Handler handler, std::string offTerm, std::string onTerm) {
  Object& track = Panel(parent, place, kInk, kRound).object();
  track.Add<Button>().Bind(std::move(handler)).onClick.Bind([] { Sounds().PlayButtonSound(); });
  // The handle's centre travels from a quarter to three quarters of the track, and the handle is
  // half the track wide, so it covers exactly one half at either end. On a track of 800 it is 400
  // wide and centred at 200 or 600.
  Object& travel = Group(track, "Switch", {{0.25f, 0}, {0.75f, 1}});
  const float half = RestingBox(track).size().x / 2;
  Slider& slider = travel.Add<Slider>();
  slider.draggable = false;
  slider.handle = Plate(travel, Centered({half, 96}), kConfirm, kRound).object().Need<Rect>();
  // Both words are added after the handle, so they are drawn over it and stay readable.
  Term(track, {{0, 0}, {0.5f, 1}, {24, 8}, {-24, -8}}, std::move(offTerm), kOnField.Sized(38));
  Term(track, {{0.5f, 0}, {1, 1}, {24, 8}, {-24, -8}}, std::move(onTerm), kOnField.Sized(38));
  return slider;
}

void AddJoystickRow(Object& list, ControlPanel& panel) {
  // The extra 28 makes room for two lines of controls: the button ends at 126 and the switch
  // starts at 260 - 22 - 96 = 142.
  Object& row = AddRow(list, kTallRow + 28, "joystick", "SettingsJoystick");
  TextButton(row, Pin(anchor::kTopRight, {-28, 22}, {360, 104}), "SettingsJoystickPlace", kPanel,
             Call<&ControlPanel::OpenSettingPanel>(panel));
  panel.joystickToggle = AddSwitch(row, Bottom(22, 96, 28), Call<&ControlPanel::JoystickToggle>(panel),
                                   "SettingsJoystickFixed", "SettingsJoystickFloating");
  AddJoystickPage(panel);
}

void AddLanguageRow(Object& list, ControlPanel& panel) {
  Object& row = AddRow(list, kShortRow, "globe", "SettingsLanguage", 470);
  LanguageSetting& language = row.Add<LanguageSetting>();
  // Only the button's icon is kept, as the image that shows the current language; the globe is
  // what it starts with.
  language.nowLanguage =
      IconTextButton(row, Pin(anchor::kRight, {-28, 0}, {430, 108}), "globe", "LanguageName", kPanel,
                     Call<&LanguageSetting::open_SelectLanguage_Panel>(language))
          .icon;
  AddLanguagePage(panel, language);
}

// Each box stands for one of the two settings and starts as the record has it.
void AddCooltimeBox(Object& row, float right, std::string term, bool on, Handler handler) {
  Toggle& box = Checkbox(row, Pin(anchor::kBottomRight, {right, -26}, {96, 96}), handler.name);
  // Set before the handler is bound, so that showing the stored state neither plays the click nor
  // changes the setting.
  box.SetOn(on);
  // The new state is dropped because the handler takes no argument, so each change of the box must
  // reach it exactly once.
  box.onChanged.Bind([call = std::move(handler.call)](bool) {
    Sounds().PlayButtonSound();
    call();
  });
  // The word ends 112 left of the box's right edge: 96 for the box and a gap of 16.
  Term(row, Pin(anchor::kBottomRight, {right - 112, -26}, {250, 96}), std::move(term), kBody.Right());
}

void AddCooltimeRow(Object& list) {
  Object& row = AddRow(list, kTallRow, "clock", "SettingsCooltime");
  auto& toggles = row.Add<ToggleMagicCooltime_UI>();
  AddCooltimeBox(row, -388, "SettingsCooltimeShow", Database::data.ShowMagicCooltime,
                 Call<&ToggleMagicCooltime_UI::ToggleCooltimeButton>(toggles));
  AddCooltimeBox(row, -28, "SettingsCooltimeTenths", Database::data.ShowMagicCooltime_Detail,
                 Call<&ToggleMagicCooltime_UI::ToggleCooltimeDetailButton>(toggles));
}

// A run is no time to swap the record, so only the home scene offers the cloud.
void AddLastRow(Object& list, ControlPanel& panel) {
  Object& row = Row(list, Top(0, 128), kGap);
  const Place key = Centered({434, 128});
  if (AtHome()) {
    CloudButton& cloud = row.Add<CloudButton>();
    IconTextButton(row, key, "cloud", "CloudTitle", kConfirm, Call<&CloudButton::OpenCloud>(cloud));
    AddCloudPage(cloud);
  }
  IconTextButton(row, key, "power", "SettingsQuit", kDanger, Call<&ControlPanel::QuitGame>(panel));
}

}  // namespace

OpenControlPanel& AddSettings() {
  // Orders stack from here: the settings at `kPopup` + 1, their pages at + 2, and the cloud's
  // overlay and question at + 3.
  const Dialog dialog = Popup("Settings", "SettingsTitle", {960, 1542}, order::kPopup + 1);
  ControlPanel& panel = dialog.root.Add<ControlPanel>();
  CloseButton(dialog.window, Call<&ControlPanel::ControlPanel_Close>(panel));
  Object& list = Column(dialog.body, Fill(), kGap);
  AddSoundRows(list, panel);
  AddJoystickRow(list, panel);
  AddCooltimeRow(list);
  AddLanguageRow(list, panel);
  AddLastRow(list, panel);

  // Lives on an object of its own, so that it can still be called while the popup is inactive.
  OpenControlPanel& opener = Object::Create("OpenControlPanel").Add<OpenControlPanel>();
  opener.Control_Panel = dialog.root;
  return opener;
}

void AddMusic(std::vector<std::string> clips) {
  Object& object = Object::Create("BGSound");
  // A single clip loops on its source; with several the source doesn't loop. The count has to be
  // read here, before the next statement moves the list away.
  object.Add<AudioSource>("", Audio::Group::BGM).loop = clips.size() == 1;
  object.Add<BGSoundManager>().BGSound = std::move(clips);
}

}  // namespace sb
