/*
 * Runs the die panel's offers and the revival. The panel fills its buttons from the souls, gold
 * and gems of the run, and `DoRevival` closes it and switches `Revival` on. The routine in
 * `RevivalCtrl` then goes in half-second beats: effects, standing up while nearby enemies are
 * cleared, a spell of invincibility, and a new pause with the level-up panel.
 */
#include "game/run/revival.h"

#include "game/ads/run_ad_manager.h"
#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/curse.h"
#include "game/enemies/enemy_ai.h"
#include "game/progression/field_drops.h"
#include "game/progression/level_up.h"
#include "game/run/game_manager.h"
#include "game/run/movement.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "game/run/teleport.h"

namespace sb {
namespace {

// Indexed by stage number minus 1, so Stage3 takes 10000; each number up to `kEndlessStage` needs
// an entry.
constexpr int kRevivalCoinByStage[] = {2000, 5000, 10000, 20000, 40000, 80000};
// Kinds that keep their hit points when the revival clears the enemies around her.
constexpr Kind kSpared[] = {Kind::ScorpionKing, Kind::SunfloraPixie, Kind::SnakeNaga, Kind::Wraith,
                            Kind::Death,        Kind::DeathMage,     Kind::NightMare};
constexpr Wait kBeat = Seconds(0.5f);

// Hides the button when there is nothing to offer, and reports which it was so that a caller can
// fall back on another offer.
bool Offer(Object& button, Label& count, double amount) {
  count.SetText(N0(amount));
  button.SetActive(amount > 0);
  return amount > 0;
}

}  // namespace

void RevivalButton::OnCreate() {
  // Outside the stages the number is 0, which would index before the table.
  if (const int stage = SceneStage()) Database::data.Revival_Coin = kRevivalCoinByStage[stage - 1];
}

void RevivalButton::OnEnable() {
  Offer(*Button_GetMoreSoul, *Button_GetMoreSoul_CountText, TheController<CTRL_Item>().GetSoul);
  Button_GetMoreGem->SetActive(false);
  Button_GetMoreGold->SetActive(false);
  // Has to follow `Offer`, whose hiding of the button at 0 souls it overrides in every stage but
  // the endless one.
  if (SceneStage() != kEndlessStage) Button_GetMoreSoul->SetActive(true);
}

void RevivalButton::Check_Add_Gold() {
  if (!Offer(*Button_GetMoreGold, *Button_GetMoreGold_CountText, TheController<CTRL_Item>().GetGold))
    Check_Add_Gem();
}

void RevivalButton::Check_Add_Gem() {
  Offer(*Button_GetMoreGem, *Button_GetMoreGem_CountText, TheController<CTRL_Item>().GetGem);
}

void RevivalButton::RevivalSpendGold() { ADM->ShowRewardAd_Revival(); }

void RevivalButton::DoRevival() {
  // A second tap may have bought a second ad while the first reward was on its way.
  if (!DiePanel->activeSelf()) return;
  Sounds().PlayButtonSound();
  // Undoes the half speed of the death sequence.
  Time::scale = 1;
  if (auto* curse = TheController().Get<Cursemovespeed>()) curse->ResetCurse();
  Database::SaveData();
  Revival->SetActive(true);
  // From here on the test at the top turns a second call away.
  DiePanel->SetActive(false);
}

Routine RevivalCtrl::Revival() {
  PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  // Contacts are tested on this object, so it has to stand where she fell.
  object().SetPosition(ThePlayer().position());
  co_await kBeat;
  vitals.RevivalMode = true;
  HeraldPlayer(RevivalEffect_1);
  co_await kBeat;
  WelcomePlayer(RevivalEffect_2);
  clearenemy = true;
  StandUp();
  co_await kBeat;
  clearenemy = false;
  // By default the window lasts one second, longer than the beat that follows; the restart after
  // that beat gives her a full window again.
  vitals.RestartInvin();
  co_await kBeat;
  vitals.ShieldMode = vitals.RevivalMode = false;
  vitals.RestartInvin();
  Finish();
}

void RevivalCtrl::StandUp() {
  PlayerCtrl& vitals = ThePlayer<PlayerCtrl>();
  // Works even under invincibility, which blocks only decreases.
  vitals.SetPlayerCurHP(vitals.PlayerMaxHP);
  ThePlayer<DirectionalMove>().SetEnabled(true);
  ThePlayer<Animator>().SetTrigger("Revival");
  // Lifts the pause that her death left.
  TheController<GameManager>().OnPauseClick();
}

void RevivalCtrl::Finish() {
  GameManager& manager = TheController<GameManager>();
  manager.OnPauseClick_NoPopUp(true);
  manager.PauseEnemyNoPopUp(true);
  TheController<CTRL_LevelupPanel>().Load_LevelPanel();
  ReopenField();
  object().SetActive(false);
}

void RevivalCtrl::OnContactStay(Object& other) {
  EnemyAI* enemy = clearenemy && other.HasTag("Enemy") ? other.Get<EnemyAI>() : nullptr;
  if (enemy && std::ranges::count(kSpared, enemy->kind()) == 0) enemy->CurHp = 0;
}

}  // namespace sb
