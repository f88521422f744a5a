/*
 * Holds together what surrounds the fight: the spells' casters, the pause, the queue of panels,
 * the floating numbers, and the player's death. There are two kinds of pause, the player's own
 * (popupPause) and the one a panel needs (noPopupPause), and each is refused while the other
 * holds. Panels that cannot open yet wait in `waiting_`; OnLateUpdate compares the open panels
 * with the pause every frame and opens the next one or resumes. Both kinds go through SetPaused,
 * which keeps isPause, the clock and everyone's movement in agreement.
 */
#include "game/run/game_manager.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/core/floating_text.h"
#include "game/enemies/enemy_ai.h"
#include "game/pools/pool.h"
#include "game/progression/level_up.h"
#include "game/run/character.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "game/run/spells/caster.h"
#include "platform/world/random.h"
#include "platform/world/world.h"

namespace sb {
namespace {

constexpr int kFramesPerSecond = 80;
constexpr float kNormalPoints = 28, kCriticalPoints = 33;
constexpr Color kCritical = Rgb(255, 156, 0), kUnrevival = Rgb(0, 255, 49), kHeal = Rgb(68, 234, 195);

bool CanPauseHere() { return !AtHome() && SceneName() != "Intro"; }

void Show(Object* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

DamageText& ShowText(Kind kind, Object& target, std::string text, Color color) {
  DamageText& shown = Take<DamageText>(kind, AtHeight(target.position(), 0) - kForward * 2.f);
  shown.Show(target, std::move(text), color);
  return shown;
}

}  // namespace

void GameManager::OnCreate() {
  Time::targetFrameRate = kFramesPerSecond;
  // One more than the scene's stage, except that 0 stays 0: stage 3 gives 4.
  stage = SceneStage() == 0 ? 0 : SceneStage() + 1;
  if (!AtHome()) {
    Groundmat->texture = firstGroundTex;
    Run(PlayTime_Timer());
  }
  ShowChosenCharacter(Character);
  CheckMagic();
}

void GameManager::OnStart() {
  // Relies on CheckMagic having run in OnCreate: the casters enabled there are noted in `have_`
  // and withdrawn here, until TurnOnMagic resumes them.
  TurnoffMagic();
  // Comes up at each start of the home scene with the fifth stage as the frontier, until
  // Confirm5Stage has saved the flag.
  if (AtHome() && Database::data.Stage == 5 && !Database::data.Confirm5Stage) Show(After4Stage_Popup, true);
}

void GameManager::Confirm5Stage() {
  Database::data.Confirm5Stage = true;
  Database::SaveData();
  Show(After4Stage_Popup, false);
}

Routine GameManager::PlayTime_Timer() {
  playtime = 0;
  do {
    // The test follows the count, so the second in which she dies is included.
    co_await RealSeconds(1);
    ++playtime;
  } while (!PlayerIsDead());
}

void GameManager::CheckMagic() {
  Time::scale = 1;
  for (const SpellInfo& info : kSpells) {
    Caster* caster = CasterOf(info.spell);
    if (!caster) continue;
    if (AtHome()) {
      caster->SetEnabled(false);
    } else if (info.purchase && Database::data.*info.purchase) {
      // A bought spell is active from the start of the run, and its upgrades join those the
      // level-up panel can offer.
      caster->SetEnabled(true);
      object().Need<CTRL_LevelupPanel>().Add_UpgradeMagic(info.word);
    }
  }
  if (!AtHome()) Show(MagicCooltime, true);
}

void GameManager::TurnoffMagic() {
  for (const SpellInfo& info : kSpells) {
    Caster* caster = CasterOf(info.spell);
    if (!caster || !caster->enabled()) continue;
    // Noted only for enabled casters, and not cleared here, so a second call while all are off
    // loses nothing.
    have_[static_cast<size_t>(info.spell)] = true;
    caster->Withdraw();
  }
  AllOffMagic = true;
}

void GameManager::TurnOnMagic() {
  for (const SpellInfo& info : kSpells) {
    // The magic ball comes back even if it was never noted; other spells need their mark in
    // `have_`.
    if (have(info.spell) || info.spell == Spell::MagicBall) CasterOf(info.spell)->Resume();
  }
  AllOffMagic = false;
}

void GameManager::OffMagic() {
  for (size_t index = 0; index < kSpellCount; ++index) {
    const Spell spell = static_cast<Spell>(index);
    Caster* caster = CasterOf(spell);
    // Unlike TurnoffMagic, this neither withdraws the caster nor notes it in `have_`.
    if (caster && spell != Spell::MagicBall && spell != Spell::StoneShield) caster->SetEnabled(false);
  }
}

void GameManager::OnPauseClick() {
  ThePlayer<PlayerCtrl>().Invin = true;
  if (!CanPauseHere() || noPopupPause) return;
  // Drops a resume still waiting for a panel to close, so that OnLateUpdate does not act on it
  // after this click.
  resumeWanted_ = false;
  ObjectPool_InvinEffect::Getobject();
  Database::SaveData();
  SetPaused(!isPause);
  // Marks the pause as the player's own, which makes OnPauseClick_NoPopUp refuse until a second
  // click ends it.
  popupPause = isPause;
  // The pause itself has already been switched by now; only its panel is held back in these cases.
  if ((StartPanel && StartPanel->activeSelf()) || PlayerIsDead() || goHome) return;
  Show(Background_Panel, isPause);
  Show(PausePanel, isPause);
}

// A pause in her fall would stop the clock before the die panel, with nothing to tap.
void GameManager::PauseIfPlaying() {
  if (PlayerIsDead()) return Database::SaveData();
  // OnPauseClick toggles, so calling it during a pause would set the game going again.
  if (!isPause) OnPauseClick();
}

void GameManager::OnBackground(bool inBackground) {
  if (inBackground) PauseIfPlaying();
}

void GameManager::OnPauseClick_NoPopUp(bool pause) {
  ThePlayer<PlayerCtrl>().Invin = true;
  if (!CanPauseHere() || PlayerIsDead() || popupPause) return;
  // A resume asked for while a panel is still up is remembered and carried out by OnLateUpdate
  // once the panel has closed.
  resumeWanted_ = !pause && PanelUp();
  // If another panel is waiting, it opens now and the pause simply goes on, without a moment of
  // play in between.
  if (!pause && (resumeWanted_ || OpenTheNextPanel())) return;
  SetPaused(pause);
  noPopupPause = pause;
  Show(Background_Panel, pause);
}

Object* GameManager::PanelUp() const {
  for (const Ref<Object>& panel : Panels)
    if (panel && panel->activeSelf()) return panel.get();
  return nullptr;
}

bool GameManager::CanOpenAPanel() const {
  return !PanelUp() && !popupPause && !PlayerIsDead() && !ThePlayer<PlayerCtrl>().RevivalMode;
}

void GameManager::OpenWhenFree(Object& panel, std::function<void()> open) {
  // A level-up that comes while its panel is up starts it afresh.
  if (PanelUp() == &panel) return open();
  // A panel waits at most once. A further request for it is dropped, and the first `open` is the
  // one that will run.
  if (std::ranges::none_of(waiting_, [&panel](const Waiting& entry) { return entry.panel.get() == &panel; }))
    waiting_.push_back({panel, std::move(open)});
  if (CanOpenAPanel()) OpenTheNextPanel();
}

bool GameManager::OpenTheNextPanel() {
  while (!waiting_.empty() && CanOpenAPanel()) {
    Waiting next = std::move(waiting_.front());
    // Removed before `open` runs, so that a call which queues or opens panels itself finds this
    // entry gone.
    waiting_.pop_front();
    if (!next.panel) continue;
    next.open();
    return true;
  }
  return false;
}

void GameManager::ClearForDiePanel() {
  // Walking backwards while pushing to the front keeps the order of `Panels`: with the first and
  // third up, the third is pushed, then the first ahead of it. Both come before whatever was
  // already waiting, and CanOpenAPanel holds them back while the player is dead.
  for (auto panel = Panels.rbegin(); panel != Panels.rend(); ++panel) {
    if (!*panel || panel->get() == DiePanel.get() || !(*panel)->activeSelf()) continue;
    (*panel)->SetActive(false);
    waiting_.push_front({*panel, [this, shown = *panel] {
                           // The run may be going again by the time the panel returns, so the
                           // pause is taken before it is shown.
                           if (!isPause) OnPauseClick_NoPopUp(true);
                           if (shown) shown->SetActive(true);
                         }});
  }
}

// Where the pause is kept: no panel stands over a run that goes on, and none waits once the way is clear.
void GameManager::OnLateUpdate() {
  if (!CanPauseHere()) return;
  if (PanelUp()) {
    // Catches a panel that was shown without a pause, whoever showed it.
    if (!isPause) OnPauseClick_NoPopUp(true);
  } else if (std::exchange(resumeWanted_, false)) {
    OnPauseClick_NoPopUp(false);
  } else {
    OpenTheNextPanel();
  }
}

void GameManager::SetPaused(bool pause) {
  isPause = pause;
  Time::scale = pause ? 0 : 1;
  SetEveryoneMoving(!pause);
  // The request is cleared as it is read, so one resume restarts the enemies once.
  if (!pause && std::exchange(restartEnemies_, false)) PauseEnemyNoPopUp(false);
}

void GameManager::PauseEnemyNoPopUp(bool pause) {
  if (!CanPauseHere() || PlayerIsDead()) return;
  for (Object* enemy : FindAllWithTag("Enemy")) {
    // On a restart, enemies with an EnemyAI are also set chasing again; a pause leaves these flags
    // alone and only switches the agents off.
    if (EnemyAI* ai = enemy->Get<EnemyAI>(); ai && !pause) {
      ai->nextStage = false;
      ai->isChase = true;
    }
  }
  EnableAgentsOf("Enemy", !pause);
  EnableAgentsOf("Projectile", !pause);
}

void GameManager::ActiveDamageText(Object& target, float damage) {
  ShowText(Kind::DamageText, target, N1(damage), kWhite).SetFontSize(kNormalPoints);
}

void GameManager::ActiveDamageText(Object& target, std::string text) {
  ShowText(Kind::DamageText, target, std::move(text), kUnrevival).SetFontSize(kNormalPoints);
}

void GameManager::ActiveCriticalDamageText(Object& target, float damage) {
  ShowText(Kind::CriticalDamageText, target, N1(damage), kCritical).SetFontSize(kCriticalPoints);
}

void GameManager::ActiveUnrevivalDamageText(Object& target, std::string text) {
  ShowText(Kind::CriticalDamageText, target, std::move(text), kUnrevival).SetFontSize(kCriticalPoints);
}

void GameManager::ActiveHealText(Object& target, double heal) {
  ShowText(Kind::DamageText, target, "HP + " + N1(heal), kHeal).SetFontSize(kNormalPoints);
}

void GameManager::PlayerDamageText(Object& target, std::string text) {
  ShowText(Kind::DamageText, target, std::move(text), kWhite);
}

void GameManager::PlayerDamageText(Object& target, double damage) {
  ShowText(Kind::DamageText, target, N0(RoundEven(damage)), kRed);
  FlashModelOf(target);
  RandomDamageSound();
  const float health = ThePlayer<PlayerCtrl>().HealthShare();
  if (health > 0.5f || !BloodScreen) return;
  BloodScreen->SetActive(true);
  // The lower the health, the stronger the red: a share of 0.5 gives an alpha of 0.1, and 0.1
  // gives 0.5. Above half, the screen is left as it is.
  BloodScreen->Need<Image>().color.a = 0.6f - health;
}

void GameManager::RandomDamageSound() {
  EffectSoundManager& sounds = Sounds();
  const bool badly = ThePlayer<PlayerCtrl>().HealthShare() <= 0.5f;
  // Both are stopped because the last hit may have used the other source, as when health has just
  // crossed the half.
  sounds.DamagedSound->Stop();
  sounds.HurtSound->Stop();
  AudioSource& source = badly ? *sounds.DamagedSound : *sounds.HurtSound;
  source.clip = Looks().Pick(badly ? sounds.dmgSound : sounds.hurtSound);
  source.Play();
}

void GameManager::PlayerDie() {
  // Sets the flag and tests its old value, so further fatal hits do not trigger the death again.
  if (std::exchange(object().Need<sb::PlayerDie>().playerDie, true)) return;
  ThePlayer<Animator>().SetTrigger("Die");
  ThePlayer<DirectionalMove>().SetEnabled(false);
  Time::scale = 0.1f;
}

void GameManager::DieButton() {
  Sounds().PlayButtonSound();
  if (SceneStage() != 0) LoadScene(SceneName());
  Show(DiePanel, false);
  Run(PlayTime_Timer());
  GetHPBottle = OpenChestCount = 0;
}

void GameManager::LeaveForHome() {
  if (Caster* orbit = CasterOf(Spell::OrbitSphere); orbit && orbit->enabled()) orbit->Withdraw();
  Database::SaveData();
  LoadScene("HomeScene");
}

void GameManager::AddSoul() { Database::EnemySoul.Add(9'999'999); }

}  // namespace sb
