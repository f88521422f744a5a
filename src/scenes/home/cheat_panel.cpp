// For developers only, so its captions are not translated.
#include "game/core/cheats.h"
#include "game/core/control_panel.h"
#include "platform/world/world.h"
#include "scenes/home/features.h"
#include "scenes/scenes.h"

namespace sb {
namespace {

using namespace kit;

// One key of the panel. The colour tells the groups apart: kDanger for the two that start a new
// record, kConfirm for the scene jumps, and the default for the rest.
struct Cheat {
  std::string caption;
  Handler handler;
  Color color = kRaised;
};

// Besides listing the keys, this adds the components that they call to the panel's object, so it
// is to be called once per panel. The handlers refer to those components, which therefore have to
// live as long as the keys.
std::vector<Cheat> RecordCheats(CheatPanel& panel) {
  Object& tools = panel.object();
  ClearData& clear = tools.Add<ClearData>();
  MagneticOff& magnet = tools.Add<MagneticOff>();
  // Two different ClearData are used below: the method of CheatPanel and the component of that
  // name, which has its own ClearAllData.
  return {
      {"Stage + 1", Call<&CheatPanel::StageUP>(panel)},
      {"Back to stage 1", Call<&CheatPanel::ResetStage>(panel)},
      {"Lots of gold", Call<&CheatPanel::GetGold>(panel)},
      {"Lots of gems", Call<&CheatPanel::GetGem>(panel)},
      {"Lots of souls", Call<&CheatPanel::GetSoul>(panel)},
      {"10,000 of both", Call<&AddGold::Addgold>(tools.Add<AddGold>())},
      {"500 blue gems", Call<&MagneticOff::AddMoney>(magnet)},
      {"10 free spins", Call<&CheatPanel::GetFreeRoulette>(panel)},
      {"5 reset tickets", Call<&ClearData::AddResetTicket>(clear)},
      {"All mages", Call<&CheatPanel::GetCharacter>(panel)},
      {"No interstitials", Call<&CheatPanel::RemoveAD>(panel)},
      {"Own the magnet", Call<&CheatPanel::GetMagnet>(panel)},
      {"Lose the magnet", Call<&CheatPanel::ResetMagnet>(panel)},
      {"Magnet off", Call<&MagneticOff::Magnetic_Off>(magnet)},
      {"End magnet time", Call<&MagneticOff::SouldADD>(magnet)},
      {"New record", Call<&CheatPanel::ClearData>(panel), kDanger},
      {"New record + spin", Call<&ClearData::ClearAllData>(clear), kDanger},
  };
}

std::vector<Cheat> Trials(Object& tools) {
  TestSoundPlay& sound = tools.Add<TestSoundPlay>();
  // The test component plays through a source that is put on the same object, so it needs no other
  // sound set-up here.
  sound.teset = tools.Add<AudioSource>("level_up");

  return {{"Shake the camera", Call<&TestButton::Test>(tools.Add<TestButton>())},
          {"Play a sound", Call<&TestSoundPlay::Test_Button>(sound)}};
}

// Asks the world for its scenes, so a newly registered one gets a key without a change here. The
// first scene is left out. Each handler holds its own copy of the name, since it is called long
// after the loop has ended.
std::vector<Cheat> SceneJumps() {
  std::vector<Cheat> jumps;
  for (const std::string& scene : World::Current().SceneNames()) {
    if (scene != kFirstScene)
      jumps.push_back({scene, {"LoadScene(" + scene + ")", [scene] { LoadScene(scene); }}, kConfirm});
  }
  return jumps;
}

}  // namespace

void AddCheatPanel(Home& home, StageButton& stages, ChangeButton& firstMage) {
  const Dialog dialog = Popup("CheatPanel", "GameTitle", {1000, 1640});
  CheatPanel& panel = dialog.root.Add<CheatPanel>();
  // Takes the first label in the window now, while it holds just what Popup has made. The panel
  // then uses that label for the stage.
  panel.nowStage = dialog.window.GetInChildren<Label>();
  panel._StageButton = stages;
  panel._BasicLow_ChangeButton = firstMage;
  // The close key goes through this component, so pressing it and the component's own handling
  // share one way to close the panel.
  EscapeKey& closer = dialog.root.Add<EscapeKey>();
  closer.Panel = dialog.root;
  CloseButton(dialog.window, Call<&EscapeKey::CloseButton>(closer));
  IconButton(home.screen, Pin(anchor::kTopRight, {-24, 170}, {100, 104}), "bug", kPanel, Opens(dialog.root));

  Object& list = ScrollColumn(dialog.body, Fill(), 16, 2);
  // The three lists are built from left to right before the first key is made, and this sets the
  // order of the keys. Records and trials add their components to the same object, the dialog's
  // root.
  for (const auto& group : {RecordCheats(panel), Trials(dialog.root), SceneJumps()}) {
    for (const Cheat& cheat : group) {
      const Key key = BlankButton(list, Centered({450, 104}), cheat.color, cheat.handler);
      Words(key.face, Fill(12, 4, 12, 4), cheat.caption, kOnField.OneLine());
    }
  }
}

}  // namespace sb
