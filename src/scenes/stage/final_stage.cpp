#include "scenes/stage/final_stage.h"

#include "game/enemies/curse.h"
#include "game/pools/pool.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/widgets.h"
#include "scenes/sounds.h"

namespace sb {
namespace {

using namespace kit;

// The notice stands under her, clear of the crowd-curse bubble and badge above her and of its strip below.
constexpr float kLevelTop = 306, kNoticeTop = 1010, kNoticeSeconds = 2.5f;

}  // namespace

// A form that has withdrawn, or a king who has fallen and gone, waits in its pool until a step brings it.
bool StepBossUp(const RespawnEnemy& director) { return director.stepBoss && director.stepBoss->active(); }

void FollowStepBoss(Label& name, Image& portrait, const RespawnEnemy& director) {
  name.object().Add<EachFrame>(
      [name = Ref(name), portrait = Ref(portrait), &director, shown = std::optional<Kind>()]() mutable {
        const std::optional<Kind> kind = StepBossUp(director) ? KindOf(*director.stepBoss) : std::nullopt;
        if (!kind || kind == shown) return;
        shown = kind;
        const std::string kindName(InfoOf(*kind).kindName);
        name->SetTerm("BossName_" + kindName);
        portrait->icon = "model:" + kindName;
      });
}

// Its text is the Wraith's; the mark of a revival beside it says what the number is.
Object& AddRevivalLabel(Object& bar) {
  Label& count = Words(bar, Pin(anchor::kTopRight, {-24, 160}, {300, 64}), "", kOnField.Sized(36).Left());
  Icon(count.object(), Pin(anchor::kLeft, {-64, 0}, {64, 64}), "revive").object().Add<Pulse>(0.05f);
  count.object().SetActive(false);
  return count.object();
}

// The level sits under the kill line; each rise is told for a moment under her.
void AddEndlessLevel(const Stage& stage) {
  Object& pill =
      Panel(stage.hud, Pin(anchor::kTopLeft, {36, kLevelTop}, {270, 76}), kInk.WithAlpha(0.85f), kRound)
          .object();
  Icon(pill, Pin(anchor::kLeft, {8, 0}, {62, 62}), "star").object().Add<Pulse>(0.04f);
  Term(pill, Fill(78, 4, 96, 4), "EndlessLevel", kAmount.Sized(34).In(kMuted).Left());
  Label& level =
      Words(pill, Pin(anchor::kRight, {-22, 0}, {90, 64}), "0", kAmount.Sized(40).In(kGold).Right());
  stage.director.level_Info = level;

  Object& notice = Group(Screen("LevelNotice", order::kFieldNotice), "next_Text", Top(kNoticeTop, 210, 60));
  Glow(notice, Centered({900, 260}), kGold.WithAlpha(0.35f));
  Live(
      notice, Top(0, 130), [&level] { return Translate("EndlessLevel") + " " + level.text(); },
      kBanner.Sized(100).OneLine());
  Term(notice, Top(128, 70), "EndlessLevelUp", kOnField.Sized(40));
  notice.Add<PopIn>();
  notice.Add<HideAfter>(kNoticeSeconds);
  SoundOnEnable(notice, "level_up");
  notice.SetActive(false);
  stage.director.next_Text = notice;
}

}  // namespace sb
