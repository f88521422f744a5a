/*
 * Builds the run's readouts over the field and hands those that other code drives to the
 * `GameManager`, the ad manager and the components added here. `AddHud` gathers the pause button,
 * balances, boss gauge and kill line under one object, so that one check each frame can hide them
 * together. The blood screen, magnet ticket and health badge stay outside that switch. The
 * manager, the controller and the player are taken from the stage, so they have to exist before
 * the call.
 */
#include "scenes/stage/hud.h"

#include "game/ads/run_ad_manager.h"
#include "game/core/effect_sounds.h"
#include "game/progression/run_hud.h"
#include "game/run/player_displays.h"
#include "platform/services/audio_source.h"
#include "scenes/balances.h"
#include "scenes/home/features.h"
#include "scenes/kit/motion.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kTopRow = 40, kStepTop = 178, kKillTop = 236;

void AddTopRow(Object& hud, const Stage& stage) {
  const Key pause = IconButton(hud, Pin(anchor::kTopLeft, {30, kTopRow}, {112, 112}), "pause", kRaised,
                               Call<&GameManager::PauseIfPlaying>(stage.manager));
  pause.object.name = "PauseButton";
  pause.button.onClick.Bind([] { Sounds().PlayButtonSound(); });
  // Each balance starts 16 after the one before it: 162 + 300 + 16 = 478, and 478 + 272 + 16 =
  // 766. Widening one means moving those to its right.
  AddBalance(hud, Pin(anchor::kTopLeft, {162, kTopRow + 16}, {300, 82}), kCoins);
  AddBalance(hud, Pin(anchor::kTopLeft, {478, kTopRow + 16}, {272, 82}), *GemsOfStage(stage.number));
  AddBalance(hud, Pin(anchor::kTopLeft, {766, kTopRow + 16}, {284, 82}), kSouls);
}

std::string BossPortrait(int stage) { return stage <= kStoryStages ? BossIcon(stage) : "infinity"; }

// The boss waits at the far end, dark until he comes; her own face rides the edge of the fill.
void AddStepSlider(Object& hud, const Stage& stage) {
  Slider& gauge = Gauge(hud, Pin(anchor::kTopLeft, {40, kStepTop}, {900, 44}), kGold);
  gauge.object().Need<Image>().border = 5;
  StepSlider& step = gauge.object().Add<StepSlider>();
  step.BackgroundImg = gauge.object().Need<Image>();
  step.Fill = *gauge.fill;
  step.Background_summon_false = kInk.WithAlpha(0.85f);
  step.Background_summon_true = Hex(0x5A1424);
  step.Img_summon_false = kGold;
  step.Img_summon_true = kDanger;

  // Offsets of 38 either way from a point on the gauge's middle line make a handle of 76 by 76
  // centred on that point.
  Object& rider = Group(gauge.object(), "Handle", {{0, 0.5f}, {0, 0.5f}, {-38, -38}, {38, 38}});
  Plate(rider, Fill(), kCream, kRound);
  Object& crop = Group(rider, "Crop", Fill(5));
  crop.Need<Rect>().clips = true;
  Icon(crop, Pin(anchor::kTop, {0, -4}, {84, 84}), "model:Rero").object().Add<PlayerPic>();
  gauge.handle = rider.Need<Rect>();
  step.handle = rider;

  step.BossHP_text =
      Term(gauge.object(), Fill(20, -6, 20, -6), "BossIsHere", kOnField.Sized(34).OneLine()).object();
  Object& well =
      Plate(hud, Pin(anchor::kTopRight, {-22, kStepTop - 44}, {124, 124}), kPanel, kRound).object();
  well.Need<Image>().borderColor = kInk;
  Image& boss = Icon(well, Fill(8), BossPortrait(stage.number));
  // The closure keeps plain references, so the gauge, the well and the icon must live as long as
  // this component; all of them are built under the same `hud`.
  well.Add<EachFrame>([&boss, &step, &well] {
    const bool come = step.bossMode();
    boss.color = come ? kWhite : Hex(0x6B5F9E);
    well.Need<Image>().borderColor = come ? kDanger : kInk;
    // While the boss is there the well swells between 1.03 and 1.13 of its size, about once in 0.8
    // seconds, by the real clock rather than game time.
    well.localScale = Vec3(come ? 1.08f + 0.05f * std::sin(static_cast<float>(Time::realNow) * 8) : 1);
  });
}

void AddKillLine(Object& hud, int stage) {
  Words(hud, Pin(anchor::kTopLeft, {44, kKillTop}, {640, 60}), "", kOnField.Sized(38).Left().OneLine())
      .object()
      .Add<KillCount>();
  // The endless stage has no areas, so nothing to count down to.
  if (stage == kEndlessStage) return;
  Object& pill =
      Panel(hud, Pin(anchor::kTopRight, {-152, kKillTop}, {184, 62}), kInk.WithAlpha(0.85f), kRound).object();
  Icon(pill, Pin(anchor::kLeft, {8, 0}, {52, 52}), "portal");
  Words(pill, Fill(66, 2, 20, 2), "", kAmount.Sized(36).Right()).object().Add<PlayStageText>();
}

void AddHealthBadge(const Stage& stage) {
  Object& badge = Floating(stage.player, "Badge", {190, 38}, {0, 46});
  GoesWithHer(badge, stage);
  Slider& bar = Gauge(badge, Fill(), kConfirm);
  bar.object().Need<Image>().border = 4;
  bar.object().Need<Image>().borderColor = kInk;
  bar.object().Add<PlayerHPbar>();
  Words(badge, Fill(0, -4, 0, -4), "", kAmount.Sized(30)).object().Add<PlayerHPText>();
}

Object& AddBloodScreen() {
  Object& screen = Screen("BloodScreen", order::kJoystick - 1);
  screen.Add<Image>(Image::Form::Vignette, kDanger.WithAlpha(0));
  screen.Add<AudioSource>();
  screen.Add<BloodScreen>().DamageSound_List = {"heartbeat_1", "heartbeat_2"};
  // The vignette starts fully transparent and its object inactive, so showing the red takes both
  // switching the object on and raising the alpha.
  screen.SetActive(false);
  return screen;
}

}  // namespace

void AddHud(const Stage& stage) {
  Object& rows = Group(stage.hud, "TopRows");
  AddTopRow(rows, stage);
  AddStepSlider(rows, stage);
  AddKillLine(rows, stage.number);
  // The stage-clear popup takes their place.
  stage.hud.Add<EachFrame>([&rows, manager = Ref(stage.manager)] {
    rows.SetActive(!manager->EndBossPopUp || !manager->EndBossPopUp->activeSelf());
  });
  stage.manager.BloodScreen = AddBloodScreen();
  stage.controller.Need<AdmobAdManager>().FM =
      AddMagnetTicket(stage.hud, Pin(anchor::kTopRight, {-24, 410}, kMagnetTicketSize));
  AddHealthBadge(stage);
}

}  // namespace sb
