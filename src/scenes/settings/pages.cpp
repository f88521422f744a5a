/*
 * Builds the language, joystick and cloud pages that open over the settings. Each function creates
 * a popup, binds its buttons to the game's components and stores the objects those components
 * later switch or update in their fields. The components come from the caller or are added to the
 * popup's root here. The cloud page has two further layers, a progress overlay and a question
 * before loading, both drawn one order above the page.
 */
#include "scenes/settings/pages.h"

#include "game/core/database.h"
#include "game/run/joystick_settings.h"
#include "platform/services/services.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

struct LanguageLook {
  const char* flag;
  const char* ownName;
};

// In the order of `kLanguages`.
constexpr LanguageLook kLanguageLooks[] = {
    {"flag_korean", "한국어"},           {"flag_english", "English"},      {"flag_japanese", "日本語"},
    {"flag_spanish", "Español"},         {"flag_portuguese", "Português"}, {"flag_russian", "Русский"},
    {"flag_vietnamese", "Tiếng Việt"},   {"flag_indonesian", "Indonesia"}, {"flag_chinese", "简体中文"},
    {"flag_chinese_taiwan", "繁體中文"},
};
// Checks the count only. A language inserted in the middle of `kLanguages` needs its look at the
// same index, or the buttons show the wrong flag and name.
static_assert(std::size(kLanguageLooks) == kLanguages.size());

// The kit's stick, where it would rest in a stage.
Object& AddStickPreview(Object& screen) {
  // The pin places the top left corner, so half of the 300 box is taken off to bring its centre to
  // `kUsualRest`.
  Object& preview = Group(screen, "Preview", Pin(anchor::kTopLeft, Joystick::kUsualRest - 150.f, {300, 300}));
  Plate(preview, Fill(), kRaised, kRound).borderColor = kCream;
  Plate(preview, Centered({130, 130}), kCream, kRound);
  return preview;
}

void AddArrows(Object& body, FixedControlManager& manager) {
  // Turns a grid cell into an offset from the centre, with y growing downwards. Cells are 165
  // apart and keys 150 wide, which leaves gaps of 15; the whole cross sits 60 lower to clear the
  // text above it. The up key at {0, -1} lands at {0, -105}.
  const auto add = [&](Vec2 cell, std::string icon, Color color, Handler handler) {
    IconButton(body, Centered({150, 150}, cell * 165.f + Vec2(0, 60)), std::move(icon), color,
               std::move(handler));
  };
  add({0, -1}, "arrow_up", kRaised, Call<&FixedControlManager::MoveToUp>(manager));
  add({0, 1}, "arrow_down", kRaised, Call<&FixedControlManager::MoveToDown>(manager));
  add({-1, 0}, "arrow_left", kRaised, Call<&FixedControlManager::MoveToLeft>(manager));
  add({1, 0}, "arrow_right", kRaised, Call<&FixedControlManager::MoveToRight>(manager));
  add({0, 0}, "reset", kGold, Call<&FixedControlManager::ResetButton>(manager));
}

// Returns the bar rather than the overlay, because `LoadingProgress` carries references to both
// the overlay and the warning notice.
LoadingProgress& AddCloudOverlay() {
  const Dialog overlay = Overlay("CloudForeground", kSettingsPageOrder + 1);
  Object& card = Plate(overlay.body, Centered({860, 520}), kPanel, 52).object();
  Icon(card, Pin(anchor::kTop, {0, 50}, {220, 220}), "cloud").object().Add<Bob>(Vec2(0, 12));
  Term(card, Bottom(140, 80, 40), "CloudWorking", kHeading);
  Object& track = Panel(card, Bottom(64, 52, 70), kInk, kRound).object();
  LoadingProgress& bar = Panel(track, Fill(6), kConfirm, kRound).object().Add<LoadingProgress>();
  bar.ForeGround = overlay.root;
  bar.Warning = Notice("CloudWarning");
  return bar;
}

Object& AddLoadQuestion(CloudPanel& panel) {
  const Dialog dialog = Popup("CloudQuestion", "CloudLoadTitle", {900, 620}, kSettingsPageOrder + 1);
  Term(dialog.body, Fill(20, 0, 20, 160), "CloudLoadQuestion");
  // The back key presses Cancel, so backing out of the question never loads the cloud copy.
  PressOnBack(TextButton(dialog.body, Pin(anchor::kBottomLeft, {0, 0}, {400, 128}), "Cancel", kRaised,
                         Closes(dialog.root))
                  .button);
  TextButton(dialog.body, Pin(anchor::kBottomRight, {0, 0}, {400, 128}), "CloudLoad", kDanger,
             Call<&CloudPanel::ConfirmLoad>(panel));
  return dialog.root;
}

// The save button's state decides first: while it can be pressed, the page explains the cloud.
// Otherwise the text depends on whether the login has succeeded.
std::string CloudStatus(const CloudPanel& panel) {
  if (panel.SaveButton->interactable) return Translate("CloudAbout");
  return Translate(Database::GPGS_Login_Success ? "CloudJustSignedIn" : "CloudSignedOut");
}

}  // namespace

void AddLanguagePage(ControlPanel& settings, LanguageSetting& language) {
  const Dialog dialog = Popup("SelectLanguage", "SettingsLanguage", {960, 960}, kSettingsPageOrder);
  CloseButton(dialog.window, Call<&LanguageSetting::close_SelectLanguage_Panel>(language));
  language.SelectLanguage_Panel = dialog.root;
  Object& grid = Column(dialog.body, Fill(0, 8, 0, 0), 20);
  grid.Need<Stack>().lanes = 2;
  // One index ties together the language, its look, `settings.Light` and `language.Language`, so
  // both of those arrays need room for every entry of `kLanguages`.
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string name(kLanguages[i]);
    const Key key = IconTextButton(grid, Centered({430, 134}), kLanguageLooks[i].flag, "", kRaised,
                                   Call<&LanguageSetting::SetLanguage>(language, name));
    key.label->SetText(kLanguageLooks[i].ownName);
    // Each name is written in its own language, so the label is set to that language and not left
    // with the one in use.
    key.label->language = name;
    key.label->size = 44;
    // Sticks out 12 beyond the key's top right corner. The lamps are handed to the control panel,
    // which has one for each language.
    Image& lamp = Plate(key.face, Pin(anchor::kTopRight, {12, -12}, {60, 60}), kConfirm, kRound);
    Icon(lamp.object(), Fill(10), "check");
    settings.Light[i] = lamp.object();
    language.Language[i] = kLanguageLooks[i].flag;
  }
}

void AddJoystickPage(ControlPanel& settings) {
  const Dialog dialog = Popup("JoystickSetting", "SettingsJoystick", {860, 860}, kSettingsPageOrder);
  // An opaque backdrop hides what lies behind, so that the stick preview stands alone on the page.
  dialog.root.Need<Image>().color.a = 1;
  // Moves the window up to 180 from the top, which leaves the lower part of the screen to the
  // preview.
  dialog.window.Need<Rect>().place = Pin(anchor::kTop, {0, 180}, {860, 860});
  FixedControlManager& manager = dialog.root.Add<FixedControlManager>();
  manager.SettingPanel = settings.JoysticSettingPanel = dialog.root;
  // The panel and the manager share one preview object, so a move made by either shows for both.
  manager.fakeBackground = settings.JoystickBackground = AddStickPreview(dialog.root);
  CloseButton(dialog.window, Call<&FixedControlManager::ClosePanel>(manager));
  Term(dialog.body, Top(0, 110, 20), "JoystickPlaceAbout", kBody.In(kMuted));
  AddArrows(dialog.body, manager);
}

void AddCloudPage(CloudButton& opener) {
  const Dialog dialog = Popup("Cloud", "CloudTitle", {900, 800}, kSettingsPageOrder);
  CloudPanel& panel = dialog.root.Add<CloudPanel>();
  opener.Cloud_Panel = panel;
  CloseButton(dialog.window, Call<&CloudButton::CloseCloud>(opener));
  Icon(dialog.body, Pin(anchor::kTop, {0, 0}, {230, 230}), "cloud");
  // Holds the panel by `Ref` and works the text out anew on each call, so the status follows the
  // login and the save button.
  Live(dialog.body, Top(240, 190, 20), [panel = Ref(panel)] { return CloudStatus(*panel); });
  panel.SaveButton = IconTextButton(dialog.body, Pin(anchor::kBottomLeft, {0, 0}, {400, 136}), "cloud_up",
                                    "CloudSave", kConfirm, Call<&CloudPanel::Save>(panel))
                         .button;
  panel.LoadButton = IconTextButton(dialog.body, Pin(anchor::kBottomRight, {0, 0}, {400, 136}), "cloud_down",
                                    "CloudLoad", kGold, Call<&CloudPanel::Load>(panel))
                         .button;
  panel.Loading = AddCloudOverlay();
  panel.Question = AddLoadQuestion(panel);
}

}  // namespace sb
