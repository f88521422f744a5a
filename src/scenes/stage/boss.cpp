#include "scenes/stage/boss.h"

#include "game/progression/field_drops.h"
#include "game/progression/run_end.h"
#include "platform/services/services.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/sounds.h"
#include "scenes/stage/final_stage.h"
#include "scenes/stage/rosters.h"

namespace sb {
namespace {

using namespace kit;

constexpr float kBarTop = 150;
constexpr Color kSoulGlow = Hex(0x7FF0FF);
// How far ahead of her, along the ground, the camera slides while a boss is up, and how fast, in real time.
constexpr float kBossLean = 2.5f, kLeanPerSecond = 3;

std::string BossName(Kind boss) { return "BossName_" + std::string(InfoOf(boss).kindName); }

// A boss comes five steps ahead of her and stands three wide, into the top bars; while his bar is up the
// camera slides ahead so that he stands clear of them, and it comes back to her when he goes.
void LeanTowardsBoss(const Stage& stage, const Object& bar) {
  Object* framing = stage.player.Find("Framing");
  if (!framing) return;
  framing->Add<EachFrame>([framing, &bar, lean = 0.f]() mutable {
    lean = MoveTowards(lean, bar.activeSelf() ? kBossLean : 0, kLeanPerSecond * Time::realDelta);
    // Along the ground ahead, whatever the mount's tilt and her turn; the mount has taken its place by now.
    framing->localPosition = glm::conjugate(framing->parent()->rotation()) * Vec3(0, 0, lean);
  });
}

void AddBossBar(const Stage& stage, Kind boss) {
  Object& screen = Screen("BossBar", order::kHud + 1);
  Object& bar = Group(screen, "BossHP", Pin(anchor::kTop, {0, kBarTop}, {1032, 112}));
  Panel(bar, Fill(0, 22, 44, 22), kInk.WithAlpha(0.85f), kRound);
  Slider& gauge = Gauge(bar, Fill(12, 30, 108, 30), kDanger);
  gauge.fill->bottomColor = Lerp(kDanger, kInk, 0.35f);
  Label& name = Term(gauge.object(), Fill(26, 0, 0, 0), BossName(boss), kAmount.Sized(30).Left());
  Label& hitPoints = Words(gauge.object(), Fill(0, 0, 40, 0), "", kAmount.Sized(30).Right());

  Image& portrait = Plate(bar, Pin(anchor::kRight, {0, 0}, {112, 112}), kPanel, kRound);
  portrait.borderColor = kDanger;
  Image& face = Icon(portrait.object(), Fill(10), "model:" + std::string(InfoOf(boss).kindName));
  portrait.object().Add<Pulse>(0.03f);
  if (stage.number == kFinalStage) FollowStepBoss(name, face, stage.director);
  stage.director.RevivalCount = AddRevivalLabel(bar);

  bar.Add<PopIn>();
  bar.SetActive(false);
  // Once the stage is cleared, the popup has the top of the screen.
  screen.Add<EachFrame>([director = Ref(stage.director), manager = Ref(stage.manager), bar = Ref(bar)] {
    const bool cleared = manager->EndBossPopUp && manager->EndBossPopUp->activeSelf();
    bar->SetActive((director->summonBoss || StepBossUp(*director)) && !cleared);
  });
  stage.director.BossHP_bar = gauge.object();
  stage.director.BossHP_bar_text = hitPoints.object();
  LeanTowardsBoss(stage, bar);
}

// How often the graveyard's king will rise again, shown while he has revivals left.
void AddRevivalCount(const Stage& stage) {
  Object& pill = Panel(Screen("RevivalCount", order::kHud + 1), Pin(anchor::kTopLeft, {30, 320}, {340, 80}),
                       kInk.WithAlpha(0.85f), kRound)
                     .object();
  Icon(pill, Pin(anchor::kLeft, {10, 0}, {60, 60}), "revive", kSoulGlow);
  Words(pill, Fill(82, 4, 20, 4), "", kAmount.Sized(30).Left());
  pill.SetActive(false);
  stage.director.RevivalCount = pill;
}

// In place of the run's top rows, above the spell column, the magnet and the words over her head.
Object& AddClearBanner(Object& popup) {
  Object& banner = Group(popup, "txt1", Top(60, 420));
  const Place halo = Pin(anchor::kTop, {0, -200}, {760, 760});
  Icon(banner, halo, "rays", kGold.WithAlpha(0.25f)).object().Add<Spin>(14);
  Glow(banner, halo, kGold.WithAlpha(0.55f));
  Term(banner, Top(0, 150, 40), "StageClear", kBanner.Sized(116).OneLine());
  Term(banner, Top(150, 70, 60), "StageClearFallen", kOnField.Sized(44));
  banner.Add<PopIn>();
  return banner;
}

// What the run has brought in.
void AddHaul(Object& banner, int stage) {
  Object& row = Row(banner, Top(250, 96), 24);
  const auto counter = [&](std::string icon, std::function<std::string()> amount) {
    Counter(row, Pin(anchor::kLeft, {0, 0}, {240, 88}), std::move(icon)).label.SetSource(std::move(amount));
  };
  counter("skull", [] { return N0(TheController<GameManager>().kill); });
  counter("coin", [] { return N0(TheController<CTRL_Item>().GetGold); });
  counter("gem_" + std::to_string(std::clamp(stage, 1, kFinalStage)),
          [] { return N0(TheController<CTRL_Item>().GetGem); });
}

// Between her and the king's last words, which come under her, and so above the joystick, which she still
// needs for the loot.
void AddCountdown(Object& popup, EndBossTxt& popupRule) {
  Object& countdown = Group(popup, "txt2", Top(1050, 200));
  Term(countdown, Top(0, 64, 60), "StageClearGather", kOnField.Sized(40));
  popupRule.txt3 =
      Words(countdown, Pin(anchor::kTop, {-230, 70}, {320, 128}), "", kBanner.Sized(96).In(kCream).OneLine())
          .object();
  const Key skip = IconTextButton(countdown, Pin(anchor::kTop, {170, 70}, {400, 128}), "skip",
                                  "StageClearSkip", kConfirm, Call<&EndBossTxt::SkipHome>(popupRule));
  skip.object.Add<PopIn>(0.2f);
  popupRule.txt2 = countdown;
}

void AddStageClearPopup(const Stage& stage, Kind boss) {
  services().text->SetParameter("Stage.boss", [boss] { return Translate(BossName(boss)); });
  Object& popup = Screen("EndBossPopUp", order::kHud + 2);
  // The banner reads over any ground.
  Gradient(popup, Top(0, 560), kInk.WithAlpha(0.75f), kInk.WithAlpha(0));
  EndBossTxt& rule = popup.Add<EndBossTxt>();
  SoundOnEnable(popup, "stage_clear");
  rule.txt1 = AddClearBanner(popup);
  AddHaul(*rule.txt1, stage.number);
  AddCountdown(popup, rule);
  popup.SetActive(false);
  stage.manager.EndBossPopUp = popup;
}

}  // namespace

void AddBoss(const Stage& stage) {
  if (stage.number == kEndlessStage) AddEndlessLevel(stage);
  const std::vector<Kind> bosses = BossesOf(stage.number);
  if (bosses.empty()) return;
  AddBossBar(stage, bosses.front());
  AddRevivalCount(stage);
  AddStageClearPopup(stage, bosses.front());
}

}  // namespace sb
