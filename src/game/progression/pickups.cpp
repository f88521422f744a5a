/*
 * Collection takes two paths. Coins, gems and bottles go through LandedCollector, which checks the
 * landing and the player, calls the virtual Collect and then returns the item to its pool. Souls
 * skip that: ThrowSoul and LaySoul choose which of a soul's two components is enabled, and that
 * one's contact handler pays out through CollectSoul. The choice also decides whether the amount
 * is added to the run's GetSoul total.
 */
#include "game/progression/pickups.h"

#include <fmt/core.h>

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "game/core/floating_text.h"
#include "game/pools/pool.h"
#include "game/progression/field_drops.h"
#include "game/run/game_manager.h"
#include "game/run/player_ctrl.h"
#include "game/run/player_die.h"
#include "game/shop/currencies.h"
#include "platform/services/services.h"

namespace sb {
namespace {

constexpr float kSoulHeight = 1;
constexpr Color kBottleText = Rgb(225, 124, 83), kSoulText = Rgb(0, 163, 255);

bool IsLivingPlayer(const Object& other) { return other.HasTag("Player") && !PlayerIsDead(); }

double CollectSoul(Object& soul, float exp) {
  const double amount = RoundEven(exp);
  Sounds().EnemySoul->Play();
  ShowPickupText(fmt::format("+{}{}", amount, Translate("PickupSoul")), kSoulText);
  kSouls.Grant(amount, "dropsoul_get");
  soul.Need<MagneticItem>().ReturnPool();
  return amount;
}

// Sets both components on each call, since a pooled soul may come back from its other use with the
// wrong one enabled.
template <class Collector, class Other>
void HandSoulTo(const Object& soul, float exp) {
  soul.Need<Other>().SetEnabled(false);
  soul.Need<Collector>().SetEnabled(true);
  soul.Need<Collector>().exp = exp;
}

}  // namespace

void LandedCollector::OnContactBegin(Object& other) {
  if (!MGItem->arrive || !IsLivingPlayer(other)) return;
  Collect();
  MGItem->ReturnPool();
}

void LandedCollector::OnContactStay(Object& other) {
  if (Database::data.MagneticItem) OnContactBegin(other);
}

void Coin::Collect() {
  Sounds().CoinSound->Play();
  TheController<CTRL_Item>().AddCoin(metal_);
}

// The amount is drawn once and reused, so the text, the grant and the run total agree.
void Gem::Collect() {
  CTRL_Item& drops = TheController<CTRL_Item>();
  const double value = drops.DrawGemAmount(colour_);
  Sounds().GemSound->Play();
  ShowPickupText(fmt::format("+{}{}", value, Translate("PickupGem")), TextColourOf(colour_));
  colour_.Grant(value, "dropgem_get");
  drops.GetGem += value;
  Database::SaveData();
}

// `maximum` is a reference, so the multiplication raises the player's own field before the health
// is filled to it. With a maximum of 500, health 470 would gain 50 but stops at 500; at full
// health the maximum becomes about 525, while one of 10000 becomes about 10200.
void HP_Bottle::Collect() {
  Sounds().BottleSound->Play();
  ++TheController<GameManager>().GetHPBottle;
  PlayerCtrl& player = ThePlayer<PlayerCtrl>();
  double& maximum = player.PlayerMaxHP;
  if (player.PlayerCurHP() < maximum) {
    ShowPickupText(Translate("PickupHeal"), kBottleText);
    return player.SetPlayerCurHP(std::min(player.PlayerCurHP() + RoundEven(maximum / 10), maximum));
  }
  const bool sturdy = maximum >= 10000;
  ShowPickupText(Translate(sturdy ? "PickupMaxHp2" : "PickupMaxHp5"), kBottleText);
  maximum *= sturdy ? 1.02f : 1.05f;
  player.SetPlayerCurHP(maximum);
}

void Exp_Bottle::OnContactStay(Object& other) {
  if (enabled() && IsLivingPlayer(other)) TheController<CTRL_Item>().GetSoul += CollectSoul(object(), exp);
}

void EnemySoul::OnContactBegin(Object& other) {
  if (enabled() && IsLivingPlayer(other)) CollectSoul(object(), exp);
}

void ThrowSoul(Vec3 from, Vec2 offset, float speed, float exp) {
  const MagneticItem& soul = ThrowPickup(Kind::EnemySoul, AtHeight(from, kSoulHeight), offset, speed);
  HandSoulTo<Exp_Bottle, EnemySoul>(soul.object(), exp);
}

void LaySoul(Vec3 at, float exp) {
  HandSoulTo<EnemySoul, Exp_Bottle>(LayPickup(Kind::EnemySoul, AtHeight(at, kSoulHeight)).object(), exp);
}

// The colour's number must be from 1 to 5; another would read outside the table.
Color TextColourOf(const GemColour& colour) {
  constexpr Color kColours[] = {Rgb(0, 224, 255), Rgb(0, 224, 128), Rgb(255, 147, 0), Rgb(255, 107, 130),
                                Rgb(180, 105, 255)};
  return kColours[colour.number - 1];
}

void ShowPickupText(std::string text, Color color) {
  Object& player = ThePlayer();
  Take<RootItemText>(Kind::RootItemText, AtHeight(player.position(), 1)).Show(player, std::move(text), color);
}

}  // namespace sb
