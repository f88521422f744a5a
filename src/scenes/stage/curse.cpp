/*
 * Builds the displays of the crowd curse and gives them to a Cursemovespeed component on the run
 * controller, which holds references to them all. AddCurse creates that component first, since the
 * badge and the text parameters read from it, then adds the warning, notice, badge, speech bubbles
 * and effects. Most of these start switched off and wait to be shown. BuildBossWarning is
 * separate: it builds the first stage and opens a choice between leaving and fighting at once.
 */
#include "scenes/stage/curse.h"

#include "game/enemies/curse.h"
#include "game/progression/run_hud.h"
#include "game/run/game_manager.h"
#include "platform/services/services.h"
#include "platform/visual/model.h"
#include "scenes/effects.h"
#include "scenes/home/features.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/dialogs.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"

namespace sb {
namespace {

using namespace kit;

constexpr Color kCurse = Hex(0x9B4DFF), kCurseDeep = Hex(0x4A1F7A);
constexpr float kTauntSeconds = 4;

// Stages 1 to kFinalStage count as having a king. Any other number, 0 included, gets the endless
// title and line, with the final stage's boss as speaker.
bool HasAKing(int stage) { return stage >= 1 && stage <= kFinalStage; }

// Where there is no king, the crowd itself curses her.
std::string TitleIn(int stage) { return HasAKing(stage) ? "CurseTitle" : "CurseTitleEndless"; }

// The king who speaks: a story stage's boss, and in the others the demon king.
std::string SpeakerOf(int stage) { return BossIcon(HasAKing(stage) ? stage : kFinalStage); }

// Refers to objects that belong to the HUD, so the struct itself may be a temporary.
struct Bubble {
  Object& object;
  Label& text;
};

// A speech bubble under the top bar, with the speaker's portrait beside it.
Bubble AddBubble(Object& hud, std::string name, int stage) {
  Object& bubble = Group(hud, std::move(name), Pin(anchor::kTop, {40, 470}, {900, 150}));
  bubble.Add<PopIn>();
  Plate(bubble, Pin(anchor::kLeft, {0, 0}, {150, 150}), kPanel, kRound).borderColor = kCurse;
  Icon(bubble, Pin(anchor::kLeft, {10, 0}, {130, 130}), SpeakerOf(stage));
  Object& plate = Plate(bubble, Fill(170, 10, 0, 10), kCream, 44).object();
  Label& text = Words(plate, Fill(30, 10, 30, 10), "", kBody.Sized(36).In(kInk));
  // Without a king the line is the same each time, so it is set once here. Otherwise the label
  // starts empty, to be filled through the reference that AddCurse stores.
  if (!HasAKing(stage)) text.SetTerm("cursechat_endless");
  bubble.SetActive(false);
  return {bubble, text};
}

// What the curse does, for a player who taps its badge.
VoduraCurse_Info& AddInfoPopup(Object& controller, int stage) {
  // The popup joins the GameManager's Panels like the other dialogs here. The manager is taken
  // from the controller that the curse is on, so it must be there before the badge is built.
  const Dialog dialog = Popup("Curse_Info", TitleIn(stage), {900, 700});
  Term(dialog.body, Top(20, 200, 20), "CurseStartsInfo", kBody.Sized(40));
  Term(dialog.body, Top(240, 200, 20), "CurseLiftsInfo", kBody.Sized(40));
  VoduraCurse_Info& info = dialog.root.Add<VoduraCurse_Info>();
  info.Curse_Info = dialog.root;
  CloseButton(dialog.window, Call<&VoduraCurse_Info::CloseCureseInfo>(info));
  controller.Need<GameManager>().Panels.push_back(dialog.root);
  return info;
}

// The icon with its stacks, and the countdown to the next. A tap on it tells what the curse does.
void AddBadge(Object& hud, Cursemovespeed& curse, int stage) {
  Object& badge = Panel(hud, Pin(anchor::kTop, {0, 350}, {300, 104}), kInk.WithAlpha(0.85f), kRound).object();
  Tappable(badge, Call<&VoduraCurse_Info::OpenCurseInfo>(AddInfoPopup(curse.object(), stage)));
  badge.Need<Image>().borderColor = kCurse;
  badge.Need<Image>().border = 5;
  badge.Add<PopIn>();
  Glow(badge, Pin(anchor::kLeft, {-30, 0}, {170, 170}), kCurse.WithAlpha(0.7f));
  Icon(badge, Pin(anchor::kLeft, {8, 0}, {100, 100}), "curse").object().Add<Pulse>(0.06f);
  Object& stacks = Plate(badge, Pin(anchor::kLeft, {72, 30}, {58, 58}), kDanger, kRound).object();
  curse.CurseIcon_Text = Words(stacks, Fill(), "", kAmount.Sized(34));
  // With no stacks the plate and its number are made transparent instead of being switched off.
  // The object stays active, so this callback, which sits on it, keeps running and can show them
  // again at the first stack.
  stacks.Add<EachFrame>([&stacks, &curse] {
    const float shown = curse.stacks() > 0 ? 1 : 0;
    stacks.Need<Image>().color.a = curse.CurseIcon_Text->color.a = shown;
  });
  curse.CurseTimer = Words(badge, Fill(130, 8, 24, 8), "", kAmount.Sized(48).Right());
  curse.CurseIcon = badge;
  badge.SetActive(false);
}

// Fades slowly enough to be read in the middle of a fight.
Label& AddStackNotice() {
  // The strip itself stays active while its label is switched on and off, because the strip
  // carries the callback that matches its background to the text.
  Object& strip = Panel(Screen("CurseNotice", order::kFieldNotice), Centered({1000, 130}, {0, 330}),
                        kCurseDeep.WithAlpha(0.85f), 48)
                      .object();
  Label& label = Words(strip, Fill(30, 10, 30, 10), "", kOnField.Sized(42));
  label.object().Add<Fadeout_Text_edit>().speed = 0.4f;
  // The background fades in step with the text: at a text alpha of 0.5 it is 0.425, and it is 0
  // when the label is not live. Without this an empty strip would stay on the field.
  strip.Add<EachFrame>([&strip, text = Ref(label)] {
    strip.Need<Image>().color.a = text->live() ? 0.85f * text->color.a : 0;
  });
  label.object().SetActive(false);
  return label;
}

// Puts a text 150 high at `top` and moves an existing label to 6 below it. With `top` at 270 the
// text spans 270 to 420 and the label 426 to 526, which leaves 14 before the second pair at 540.
void AddInfo(Object& body, float top, std::string term, Component& korean) {
  Term(body, Top(top, 150, 20), std::move(term), kBody.Sized(40));
  korean.object().Need<Rect>().place = Top(top + 156, 100, 40);
}

Object& AddWarningPanel(int stage) {
  const Dialog dialog = Popup("CurseWarning_Panel", TitleIn(stage), {940, 1180});
  SoundOnEnable(dialog.root, "curse");
  Glow(dialog.body, Pin(anchor::kTop, {0, -40}, {380, 380}), kCurse.WithAlpha(0.75f));
  Icon(dialog.body, Pin(anchor::kTop, {0, 10}, {230, 230}), "curse").object().Add<Pulse>();
  // The Fill placement of these two labels is provisional; AddInfo gives each its real place.
  auto& starts = Words(dialog.body, Fill(), "", kNote.Sized(30)).object().Add<speedCurse_Text1>();
  auto& lifts = Words(dialog.body, Fill(), "", kNote.Sized(30)).object().Add<speedCurse_Text2>();
  AddInfo(dialog.body, 270, "CurseStartsInfo", starts);
  AddInfo(dialog.body, 540, "CurseLiftsInfo", lifts);
  auto& close = dialog.root.Add<Cursemovespeed_Panel>();
  // The back key presses this button too, so both ways out go through Curse_Panel.
  PressOnBack(TextButton(dialog.body, Pin(anchor::kBottom, {0, -10}, {460, 140}), "CurseOk", kConfirm,
                         Call<&Cursemovespeed_Panel::Curse_Panel>(close))
                  .button);
  return dialog.root;
}

// Dark motes that swirl round her while she is cursed, and the mark over her head, which a crowd cannot hide.
Object& AddAura(const Stage& stage) {
  // A child of the player, so the rune and the motes move with her. The mark is a floating element
  // with a fixed offset, and is tied to her by GoesWithHer. Switching the aura off hides all of
  // it.
  Object& aura = stage.player.AddChild("CurseAura");
  aura.Add<Decal>(Decal::Form::Rune, kCurse.WithAlpha(0.7f), Vec2(2.2f));
  Emitter swirl = fx::Motes(kCurse, 0.6f);
  swirl.sprite = Emitter::Sprite::Glow;
  swirl.additive = true;
  swirl.origin.y = 0.5f;
  swirl.scatter = {0.7f, 0.5f, 0.7f};
  swirl.swirl = 160;
  aura.Add<Particles>(std::vector{swirl, fx::Moved(fx::Bubbles(kCurseDeep, 0.5f), {0, 0.3f, 0})});
  Object& mark = Floating(aura, "CurseMark", {120, 120}, {0, -300});
  GoesWithHer(mark, stage);
  Glow(mark, Fill(-30), kCurse.WithAlpha(0.8f));
  Icon(mark, Fill(), "curse").object().Add<Pulse>(0.08f);
  aura.SetActive(false);
  return aura;
}

// What each stack looks like: a dark burst over her.
Object& AddStackEffect(Object& player) {
  // Four of the five emitters are raised by 1.6 to her head, while the shockwave stays at her
  // feet.
  Object& effect = player.AddChild("CurseEffect");
  const Vec3 head{0, 1.6f, 0};
  effect.Add<Particles>(std::vector{fx::Moved(fx::Flash(kCurse, 1.4f), head),
                                    fx::Moved(fx::Burst(kCurseDeep, 1.6f), head), fx::Shockwave(kCurse, 2.2f),
                                    fx::Moved(fx::Sparks(kCurse, 1.4f), head),
                                    fx::Moved(fx::Puff(kCurseDeep, 1.2f), head)});
  effect.Add<CurseEffect>();
  effect.SetActive(false);
  return effect;
}

// Registers callbacks, not values, so the texts use the existEnemy of the moment they are made.
// The callbacks keep a reference to the curse, which must therefore outlive their use.
void RegisterThresholds(const Cursemovespeed& curse) {
  services().text->SetParameter("Curse.threshold", [&curse] { return std::to_string(curse.existEnemy); });
  services().text->SetParameter("Curse.half", [&curse] { return std::to_string(curse.existEnemy / 2); });
}

}  // namespace

void AddCurse(const Stage& stage) {
  Cursemovespeed& curse = stage.controller.Add<Cursemovespeed>();
  curse.CurseWarning_Panel = AddWarningPanel(stage.number);
  stage.manager.Panels.push_back(curse.CurseWarning_Panel);
  curse.CurseWarning_Text = AddStackNotice();
  AddBadge(stage.hud, curse, stage.number);
  // Both bubbles share one place and look, and differ in what ends them: this one hides itself
  // after kTauntSeconds, while the other is left to its VsBossMentObj component.
  const Bubble taunt = AddBubble(stage.hud, "BossMent", stage.number);
  taunt.object.Add<HideAfter>(kTauntSeconds);
  curse.BossMent = taunt.object;
  curse.BossMent_Text = taunt.text;
  const Bubble inFight = AddBubble(stage.hud, "VsBossMentObj", stage.number);
  inFight.object.Add<VsBossMentObj>();
  curse.VsBossMentObj = inFight.object;
  curse.VsBossMentTxt = inFight.text;
  curse.CurseAura = AddAura(stage);
  curse.CurseEffect = AddStackEffect(stage.player);
  // The slider is looked up in the HUD, so the HUD must have it before AddCurse runs. In a stage
  // without one, StepBossSlider stays unset.
  if (const StepSlider* steps = stage.hud.GetInChildren<StepSlider>()) curse.StepBossSlider = steps->object();
  RegisterThresholds(curse);
}

void BuildBossWarning() {
  const Stage stage = BuildStage(1);
  const Dialog dialog = Popup("VSBossBottomText", "BossWarningTitle", {940, 1000});
  VSBossBottomText& warning = dialog.root.Add<VSBossBottomText>();
  warning.Background = dialog.root;
  stage.manager.Panels.push_back(dialog.root);
  SoundOnEnable(dialog.root, "boss_warning");
  Glow(dialog.body, Pin(anchor::kTop, {0, -40}, {360, 360}), kDanger.WithAlpha(0.6f));
  Icon(dialog.body, Pin(anchor::kTop, {0, 0}, {240, 240}), BossIcon(stage.number))
      .object()
      .Add<Bob>(Vec2(0, 8));
  // Given as a callback, so a value that the component puts in `defend` later still reaches the
  // text.
  services().text->SetParameter("BossWarning.defend", [&warning] { return std::to_string(warning.defend); });
  Term(dialog.body, Top(260, 170, 20), "BossWarningInfo", kBody.Sized(40));
  warning.BottomText = Words(dialog.body, Top(440, 110, 30), "", kNote.Sized(30));
  Object& keys = Row(dialog.body, Bottom(10, 140), 30);
  TextButton(keys, Centered({380, 140}), "BossWarningLeave", kRaised,
             Call<&VSBossBottomText::DeniedBoss>(warning));
  TextButton(keys, Centered({380, 140}), "BossWarningFight", kDanger,
             Call<&VSBossBottomText::AcceptBoss>(warning));
  // It asks before anything else happens.
  dialog.root.SetActive(true);
}

}  // namespace sb
