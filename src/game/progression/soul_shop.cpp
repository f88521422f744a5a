/*
 * Runs the keeper's shop from the touch to the way out. OpenFor pauses the run and shows the
 * panel, whose OnEnable lays out fresh offers; ChooseReward sells, and ChooseReward_7 resumes the
 * run and sets exitSoulShop on the keeper. SoulShop::OnUpdate waits on that flag and then opens
 * the next-stage choice.
 */
#include "game/progression/soul_shop.h"

#include <numeric>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/enemies/director.h"
#include "game/run/game_manager.h"
#include "game/run/player_die.h"
#include "game/shop/currencies.h"
#include "platform/services/text.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr int kOffersAtOnce = 3;
// By buff; multiplied by the furthest stage reached.
constexpr int kBasePrices[] = {1000, 500, 1500, 500, 1500, 500, 1500};
static_assert(std::size(kBasePrices) == kTimedBuffCount);

}  // namespace

void SoulShopOpener::OpenFor(const Object& other) {
  if (open || !other.HasTag("Player") || PlayerIsDead()) return;
  // Set before the request, so that further touches cannot ask for the panel twice.
  open = true;
  TheController<GameManager>().OpenWhenFree(*TheController<CTRL_Buff>().SoulShop_Panel, [] {
    TheController<GameManager>().OnPauseClick_NoPopUp(true);
    TheController<CTRL_Buff>().SoulShop_Panel->SetActive(true);
  });
}

void God::OnEnable() {
  if (Database::data.Stage == kEndlessStage) return object().SetActive(false);
  SoulShopOpener::OnEnable();
  object().Need<Collider>().SetEnabled(true);
}

void God::OnUpdate() {
  // Aiming at her position but at the figure's own height keeps it upright as it turns.
  figure->LookAt(AtHeight(ThePlayer().position(), figure->position().y));
  if ((aniTime += Time::delta) <= MaxTime) return;
  object().Need<Animator>().SetTrigger("HandShake");
  aniTime = 0;
}

void SoulShop::OnUpdate() {
  // The order of the tests matters: curTime grows only while the flag is set and the player lives.
  if (!exitSoulShop || PlayerIsDead() || (curTime += Time::delta) <= 1) return;
  TheController<RespawnEnemy>().OpenNextStageChoice();
  exitSoulShop = false;
  curTime = 0;
}

void SoulShop_Panel::OnCreate() {
  for (int i = 0; Offer & offer : offers) {
    // Buff 2 at stage 3 costs 3 * 1500 = 4500.
    offer.Cost = Database::data.Stage * kBasePrices[i++];
    offer.Reward_Value->SetText(N0(offer.Cost));
  }
}

void SoulShop_Panel::OnEnable() {
  for (const Offer& offer : offers) {
    for (Object* part : {offer.Reward, offer.Highlight, offer.SoldOut}) part->SetActive(false);
  }
  std::array<int, kTimedBuffCount> order;
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < kOffersAtOnce; ++i) {
    // A partial shuffle: places before i are out of reach, so the three offers differ. If the
    // first draw is 4, the order starts 4, 1, 2, 3, 0, and the next draw begins at place 1.
    std::swap(order[i], order[Chance().Int(i, kTimedBuffCount)]);
    offers[order[i]].Reward->SetActive(true);
  }
}

void SoulShop_Panel::ChooseReward(TimedBuff buff) {
  const Offer& offer = offers[buff];
  if (kSouls.balance.Get() < offer.Cost) return Warning->ShowTerm("소울이 부족합니다.");
  if (offer.SoldOut->activeSelf()) {
    Sounds().ErrorSound->Play();
    return Warning->ShowTerm("SoldOut");
  }
  Sounds().PlayButtonSound();
  kSouls.Spend(offer.Cost, "soulshop");
  Database::SaveData();
  offer.Highlight->SetActive(true);
  offer.SoldOut->SetActive(true);
  TheController<CTRL_Buff>().Grant(buff);
}

void SoulShop_Panel::ChooseReward_7() {
  Sounds().PlayButtonSound();
  TheController<GameManager>().OnPauseClick_NoPopUp(false);
  if (SoulShop* keeper = FindOn<SoulShop>("God")) keeper->exitSoulShop = true;
  object().SetActive(false);
}

}  // namespace sb
