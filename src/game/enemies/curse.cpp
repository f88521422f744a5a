/*
 * Slows the player in steps while the crowd stays too big. Each frame the director's alive count
 * is held against a threshold: at or above it the curse begins and its countdown runs, and each
 * full countdown adds a stack; at half of it the curse lifts. The speed saved when the curse
 * begins is the one that is put back at its end. The warnings here pause the game as they open,
 * and the handlers that dismiss them lift that pause.
 */
#include "game/enemies/curse.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "platform/world/world.h"

namespace sb {
namespace {

constexpr int kThresholdByStage[] = {40, 50, 60, 70, 80};
constexpr float kCountdown = 30, kSlowing = 0.95f;

bool InStoryStage() { return SceneStage() >= 1 && SceneStage() <= kFinalStage; }
int Threshold() { return TheController<Cursemovespeed>().existEnemy; }
// Where there is no king, the crowd itself curses her.
std::string CurseName() { return Translate(InStoryStage() ? "천왕의 저주가" : "CurseNameEndless"); }

}  // namespace

void Cursemovespeed::OnCreate() {
  // Stage 1 takes entry 0, a threshold of 40. The index fits only while `kFinalStage` is no more
  // than the table's five entries. Elsewhere `existEnemy` keeps the value it was given.
  if (InStoryStage()) existEnemy = kThresholdByStage[SceneStage() - 1];
  CurseIcon_Text->SetSource([this] { return N0(curseCount); });
  CurseTimer->SetSource([this] { return N0(kCountdown - curTime) + Translate("초"); });
}

// It waits for whatever else holds the game: closing the warning would lift that pause too.
void Cursemovespeed::OnUpdate() {
  if (object().Need<GameManager>().isPause || PlayerIsDead() || ThePlayer<PlayerCtrl>().RevivalMode) return;
  const int alive = static_cast<int>(object().Need<RespawnEnemy>().Alive());
  // Between the two bounds nothing moves: with a threshold of 40, the countdown runs at 40 or more
  // alive, keeps its time and stacks from 21 to 39, and the curse lifts at 20.
  if (alive >= existEnemy) {
    if (!startCurse) Begin();
    CountDown();
  } else if (alive <= existEnemy / 2 && startCurse) {
    Lift();
  }
}

void Cursemovespeed::Begin() {
  Taunt();
  if (!std::exchange(firstPopup, true)) {
    GameManager& manager = object().Need<GameManager>();
    manager.OpenWhenFree(*CurseWarning_Panel, [&manager, panel = CurseWarning_Panel] {
      manager.OnPauseClick_NoPopUp(true);
      panel->SetActive(true);
    });
  }
  // Taken before the first stack slows her, as `RestoreSpeed` goes back to this value.
  orginspeed = ThePlayer<DirectionalMove>().speedOrigin;
  CurseIcon->SetActive(true);
  CurseTimer->object().SetActive(true);
  startCurse = true;
}

void Cursemovespeed::Taunt() {
  const bool bossIsUp = object().Need<RespawnEnemy>().summonBoss;
  if (!bossIsUp && StepBossSlider) StepBossSlider->SetActive(true);
  (bossIsUp ? VsBossMentObj : BossMent)->SetActive(true);
  if (!InStoryStage()) return;
  (bossIsUp ? VsBossMentTxt : BossMent_Text)->SetTerm("stage" + std::to_string(SceneStage()) + "_cursechat");
}

void Cursemovespeed::CountDown() {
  if ((curTime += Time::delta) >= kCountdown) Deepen();
}

void Cursemovespeed::Deepen() {
  DirectionalMove& move = ThePlayer<DirectionalMove>();
  // The cuts compound: a speed of 4 becomes 3.8 at the first stack and 3.61 at the second.
  move.speedOrigin *= kSlowing;
  move.speedHalved *= kSlowing;
  curTime = 0;
  ++curseCount;
  CurseWarning_Text->object().SetActive(true);
  CurseWarning_Text->color.a = 1;
  CurseWarning_Text->SetText(CurseName() + " " + N0(curseCount) + Translate("중첩 되었습니다."));
  CurseEffect->SetActive(true);
  CurseAura->SetActive(true);
}

void Cursemovespeed::Lift() {
  if (curseCount > 0) RestoreSpeed();
  // Cleared first so that `ResetCurse` does not restore the speed itself: a curse that lifts
  // before its first stack has slowed nothing, and her present speed stands.
  startCurse = false;
  ResetCurse();
  CurseWarning_Text->SetText(CurseName() + " " + Translate("해제되었습니다."));
}

void Cursemovespeed::ResetCurse() {
  if (std::exchange(startCurse, false)) RestoreSpeed();
  curTime = 0;
  curseCount = 0;
  for (Object* sign : {CurseIcon.get(), &CurseTimer->object(), CurseAura.get()}) sign->SetActive(false);
}

// Before the first `Begin` the saved speed is 0, so the callers check for a stack or a started
// curse.
void Cursemovespeed::RestoreSpeed() const {
  DirectionalMove& move = ThePlayer<DirectionalMove>();
  move.speedOrigin = move.speedHalved = orginspeed;
}

void Cursemovespeed_Panel::Curse_Panel() {
  Sounds().PlayButtonSound();
  object().SetActive(false);
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
}

void speedCurse_Text1::OnStart() {
  object().Need<Label>().SetText("생존몹 " + std::to_string(Threshold()) +
                                 "마리 이상이 되면\n카운트 다운이 시작됩니다.");
}

// Halves in whole numbers as `OnUpdate` does, so the text and the lift agree.
void speedCurse_Text2::OnStart() {
  object().Need<Label>().SetText("생존몹 " + std::to_string(Threshold() / 2) +
                                 "마리 이하로 내려가면,\n저주는 해제됩니다.");
}

void HideAfter::OnEnable() {
  After(Seconds(seconds_), [this] { object().SetActive(false); });
}

void VoduraCurse_Info::OpenCurseInfo() {
  TheController<GameManager>().OpenWhenFree(*Curse_Info, [info = Curse_Info] {
    Sounds().PopUpSound->Play();
    TheController<GameManager>().OnPauseClick_NoPopUp(true);
    info->SetActive(true);
  });
}

void VoduraCurse_Info::CloseCureseInfo() {
  Sounds().PopDownSound->Play();
  Curse_Info->SetActive(false);
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
}

void VSBossBottomText::OnStart() {
  TheController<GameManager>().OnPauseClick_NoPopUp(true);
  Background->SetActive(true);
  // `defend` is read once here, so it has to be set before the start.
  BottomText->SetText(
      "보스전에서 사망 시 <color=#FF0000>마왕의 저주</color>를 받습니다.\n현재 소지 보호 아이템 : " +
      std::to_string(defend) + "개");
}

void VSBossBottomText::AcceptBoss() {
  Sounds().PlayButtonSound();
  object().SetActive(false);
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
  RespawnEnemy& director = TheController<RespawnEnemy>();
  director.SummonBoss();
  // Keeps the director from summoning a second boss once the kills reach its total.
  director.summonBoss = true;
}

void VSBossBottomText::DeniedBoss() {
  Sounds().PlayButtonSound();
  TheController<GameManager>().LeaveForHome();
}

}  // namespace sb
