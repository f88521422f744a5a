/*
 * Builds two scenes for trying out small effects. One sets moving models in a meadow above a
 * scrolling list of cards, where each card holds one widget and in most cases a key that plays or
 * opens it; Card returns the area below its caption, and the Add functions fill that. The other
 * puts a boss dialog and a banner on the first stage. There a component on the stage's controller
 * waits for the run to get going, pauses it and opens the dialog, whose one key then closes it.
 */
#include "scenes/debug/decorations.h"

#include "game/core/arc_movers.h"
#include "game/core/decorations.h"
#include "game/core/notices.h"
#include "game/core/rotators.h"
#include "game/enemies/curse.h"
#include "game/enemies/story/history.h"
#include "game/run/game_manager.h"
#include "platform/visual/model.h"
#include "scenes/home/features.h"
#include "scenes/home/meadow.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/stage.h"

namespace sb {
namespace {

using namespace kit;

constexpr Vec2 kCard{480, 300};

Object& Prop(const std::string& model, Vec3 at) {
  Object& prop = Object::Create(model);
  prop.localPosition = at;
  prop.Add<Model>(model);
  return prop;
}

// Sends the gem back along its arc each time it lands.
class Shuttle final : public Component {
  void OnUpdate() override {
    SunRise1& arc = object().Need<SunRise1>();
    const Vec3 at = object().position();
    // Landing means that x or z equals the target's exactly; one axis is enough and y is not
    // looked at. Start and target must therefore differ on both axes, as (-2, 0, -1) and (2, 0, 3)
    // do, or the gem would turn round on every update.
    if (at.x != arc.m_Target.x && at.z != arc.m_Target.z) return;
    std::swap(arc.m_StartPosition, arc.m_Target);
    // After the swap the start is the point just reached, so the way back begins exactly there.
    object().SetPosition(arc.m_StartPosition);
  }
};

void AddMovers() {
  AddFigure("Rero", Vec3(0), kFacingCamera, Motion::Idle).SetTag("Player");
  Object::Create("RotatePlayer").Add<RotatePlayer>();
  Prop("Coin_Gold", {-2.6f, 1.6f, 0}).Add<RotateCoin>();
  Prop("MagicScroll", {2.6f, 1.6f, 0}).Add<RotateItem>();
  Object& gem = Prop("Gem_Level1", {-2, 0, -1});
  SunRise1& arc = gem.Add<SunRise1>();
  // The arc takes its start from where the gem was placed, so moving the gem moves both ends of
  // the shuttle's first flight that depend on it.
  arc.m_StartPosition = gem.localPosition;
  arc.m_Target = {2, 0, 3};
  arc.m_Speed = 1.5f;
  gem.Add<Shuttle>();
}

// A card with a caption, and what it shows under it.
Object& Card(Object& list, std::string caption) {
  Object& card = Panel(list, Centered(kCard), kPanel.WithAlpha(0.9f)).object();
  Words(card, Top(12, 56, 16), std::move(caption), kOnField.Sized(34).OneLine());
  // The caption ends at 12 + 56 = 68, so the area starts at 76 to clear it, which leaves 300 - 76
  // - 16 = 208 of the card's height.
  return Group(card, "Show", Fill(16, 76, 16, 16));
}

Key Caption(Object& parent, Place place, std::string caption, Handler handler) {
  const Key key = BlankButton(parent, place, kRaised, std::move(handler));
  Words(key.face, Fill(12, 4, 12, 4), std::move(caption), kOnField.OneLine());
  return key;
}

void AddPops(Object& list) {
  Object& pop = Card(list, "FadeIn_Out");
  Image& star = Icon(pop, Pin(anchor::kLeft, {20, 0}, {180, 180}), "star");
  star.object().Add<FadeIn_Out>();
  // The key plays the effect again by opening the picture's object, not by calling the component.
  Caption(pop, Pin(anchor::kRight, {-10, 0}, {200, 110}), "Again", Opens(star.object()));

  Object& masked = Card(list, "FadeIn_Out_Mask");
  Image& glow = Glow(masked, Pin(anchor::kLeft, {0, 0}, {220, 220}), kGold);
  Image& gem = Icon(masked, Pin(anchor::kLeft, {20, 0}, {180, 180}), "gem_1");
  gem.object().Add<FadeIn_Out_Mask>().img = glow.object();
  Caption(masked, Pin(anchor::kRight, {-10, 0}, {200, 110}), "Again", Opens(gem.object()));
}

void AddFades(Object& list) {
  Object& eye = Card(list, "DemonEye_FadeIn");
  Icon(eye, Centered({180, 180}), "curse").object().Add<DemonEye_FadeIn>();
  // The fade restarts from zero alpha. The image is looked up while the arguments are evaluated,
  // before Caption adds the key to the card, so the search meets the curse icon and nothing of the
  // key.
  Caption(eye, Pin(anchor::kRight, {-10, 0}, {200, 110}), "Again",
          {"FadeInAgain", [image = Ref(eye.GetInChildren<Image>())] { image->color.a = 0; }});

  Object& strip = Card(list, "MoveBackgroundImg");
  Object& slider = Icon(strip, Centered({160, 160}), "coin").object();
  MoveBackgroundImg& slide = slider.Add<MoveBackgroundImg>();
  slide.start = true;
  slide.speed = 120;
}

void AddScreenSize(Object& list) {
  Object& size = Card(list, "FindPixel");
  Words(size, Fill(), "", kBody.Sized(36)).object().Add<FindPixel>();
}

// Scroll the list down, close it and open it again: it opens at its start.
void AddListReset(Object& list) {
  Object& card = Card(list, "ResetScrollrectContent");
  const Dialog dialog = Popup("ResetList", "GameTitle", {800, 900});
  Object& content = ScrollColumn(dialog.body, Fill(), 16);
  content.Add<ResetScrollrectContent>();
  // Thirty lines of 60 come to 1800 even without the gaps, twice the window's height of 900, so
  // the list has to scroll and its reset can be seen.
  for (int line = 1; line <= 30; ++line) Words(content, Top(0, 60), std::to_string(line), kBody);
  CloseButton(dialog.window, Closes(dialog.root));
  Caption(card, Centered({280, 110}), "Open list", Opens(dialog.root));
}

// Holds the panel back until she has arrived and the spells are at work, then holds the run while it is read.
class AfterTheStart final : public Component {
 public:
  // Must be set before the first update that finds the run going, since it is dereferenced there
  // unchecked.
  Ref<Object> panel;

 private:
  void OnUpdate() override {
    // Looked up on the component's own object, so this has to be added to the one that carries the
    // GameManager.
    GameManager& manager = object().Need<GameManager>();
    if (shown_ || manager.isPause || manager.AllOffMagic) return;
    // Set for good before the pause, so that the panel does not open a second time once the run
    // goes on.
    shown_ = true;
    manager.OnPauseClick_NoPopUp(true);
    panel->SetActive(true);
  }

  bool shown_ = false;
};

Object& AddBossSlide(Object& hud) {
  Object& slide = Panel(hud, Pin(anchor::kTop, {0, 560}, {760, 180}), kDanger.WithAlpha(0.9f), 48).object();
  Icon(slide, Pin(anchor::kLeft, {20, 0}, {150, 150}), BossIcon(1));
  // The text starts at 190 because the icon ends at 20 + 150 = 170.
  Term(slide, Fill(190, 20, 30, 20), "BossName_ScorpionKing", kHeading.OneLine());
  slide.Add<PopIn>();
  slide.Add<HideAfter>(3.f);
  // The banner is handed over hidden, with its entrance and its three-second limit already
  // attached, so whoever shows it has just to activate it.
  slide.SetActive(false);
  return slide;
}

}  // namespace

void BuildDecorations() {
  AddMeadow();
  AddEffectSounds();
  AddMovers();
  Object& screen = Screen("Decorations", order::kHud);
  // The list begins 1000 below the top, which leaves the upper part of the screen to the moving
  // models.
  Object& list = ScrollColumn(screen, Fill(30, 1000, 30, 30), 16, 2);
  AddPops(list);
  AddFades(list);
  AddScreenSize(list);
  AddListReset(list);
}

void BuildStageExtras() {
  const Stage stage = BuildStage(1);
  const Dialog dialog = Popup("FirstBossMent", "BossName_ScorpionKing", {900, 880});
  Icon(dialog.body, Pin(anchor::kTop, {0, 0}, {260, 260}), BossIcon(1)).object().Add<Bob>(Vec2(0, 8));
  Term(dialog.body, Top(290, 220, 20), "stage1_chat_boss_01", kBody.Sized(40));
  FirstBossMent& ment = dialog.root.Add<FirstBossMent>();
  // The banner belongs to the HUD and not to the dialog, so it can be seen after the dialog has
  // closed.
  ment.BossSlide = AddBossSlide(stage.hud);
  PressOnBack(TextButton(dialog.body, Bottom(10, 136, 170), "CurseOk", kConfirm,
                         Call<&FirstBossMent::CloseFirstBossMent>(ment))
                  .button);
  stage.controller.Add<AfterTheStart>().panel = dialog.root;
}

}  // namespace sb
