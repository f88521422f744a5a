/*
 * Every ten seconds without a boss, this rolls separately for a coin, a bottle and a chest, and in
 * the endless stage for a scroll, and lays whatever comes up around the player. Worth is settled
 * apart from the drop: a coin's gold is drawn from its metal's range, scaled by stage and buffs,
 * then shown, added to the run's total and granted. In the endless stage, gold and the last gem
 * colour also gain a share of the database's averages.
 */
#include "game/progression/field_drops.h"

#include <fmt/core.h>

#include "game/core/database.h"
#include "game/enemies/director.h"
#include "game/pools/pool.h"
#include "game/progression/chest.h"
#include "game/progression/pickups.h"
#include "game/run/game_manager.h"
#include "game/shop/currencies.h"
#include "platform/services/services.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kTickSeconds = 10;
constexpr float kFieldChestGemRate = 35;
constexpr Color kCoinText = Rgb(234, 234, 74);

struct Metal {
  std::string_view kind;
  // `bound` itself is not drawn, so a bronze coin starts from 25 to 49 before the stage multiplies
  // it.
  int least, bound;
  // Of `Database::AverageGold`, added in the endless stage.
  float share;
  const char* logName;
};
constexpr Metal kMetals[] = {
    {"Bronze", 25, 50, 0.00001f, "브론즈"},
    {"Silver", 50, 100, 0.00002f, "실버"},
    {"Gold", 100, 150, 0.00003f, "골드"},
};

// By `SceneStage`.
constexpr float kSceneFactor[] = {1, 1, 1, 1.1f, 1.2f, 1.3f, 1.4f};

double DrawGold(const Metal& metal, const GameManager& manager) {
  // A silver draw of 60 in stage 3 makes 180. With a `StageCoinBuff` of 1.2 and a
  // `Character_GetGold` of 1 that is 216, an ad buff of 1.2 rounds it to 259, and a scene factor
  // of 1.1 to 285.
  const float drawn = static_cast<float>(Chance().Int(metal.least, metal.bound) * manager.stage);
  const float base = manager.StageCoinBuff * drawn * Database::data.Character_GetGold;
  const double amount = RoundEven(RoundEven(manager.Coin_AD_Buff * base) * kSceneFactor[SceneStage()]);
  if (SceneStage() != kEndlessStage) return amount;
  // Added after the buffs and the scene factor, so neither scales it. An average of 1,000,000
  // gives a bronze coin 10 more.
  const double extra = RoundEven(Database::AverageGold() * metal.share);
  LogInfo(fmt::format("{} offset : {}", metal.logName, extra));
  return amount + extra;
}

Vec3 FromPlayer(Vec2 offset) { return AtHeight(OnGround(ThePlayer().position()) + offset, 0); }

// Where a field drop comes to lie, if the roll brings one.
std::optional<Vec3> RollDrop(float rate) {
  // 4 to 6 units away on x and 8 to 10 on y, to either side. The spot is drawn even if the roll
  // then fails.
  const Vec3 at = FromPlayer(OffsetAround({4, 8}, {6, 10}));
  return rate >= Chance().Percent() ? std::optional(at) : std::nullopt;
}

}  // namespace

void CTRL_Item::OnUpdate() {
  // The boss test comes first, so the time of a boss fight is not counted at all.
  if (object().Need<RespawnEnemy>().summonBoss || (chestload_time += Time::delta) < kTickSeconds) return;
  CoinDrop(CoinDrop_Rate);
  HPBottleDrop(HPBottleDrop_Rate);
  LoadChest();
  if (SceneStage() == kEndlessStage) ScrollDrop(scrollDrop_Rate);
  chestload_time = 0;
}

void CTRL_Item::CoinDrop(float rate) {
  if (const auto at = RollDrop(rate)) LayPickup(AnyCoin(), *at);
}

void CTRL_Item::HPBottleDrop(float rate) {
  if (const auto at = RollDrop(rate)) LayPickup(Kind::HPBottle, *at);
}

void CTRL_Item::ScrollDrop(float rate) {
  if (const auto at = RollDrop(rate)) LayPickup(Kind::MagicScroll, *at);
}

void CTRL_Item::LoadChest() {
  // The draw runs from 0 to 100, so a rate of 15 passes on 16 of 101 values.
  if (chestDrop_Rate < Chance().Int(0, 101)) return;
  Chest& chest = Take<Chest>(Kind::ChestA, FromPlayer(OffsetAround({0, 5}, {7, 16})));
  chest.object().Need<Collider>().shape = Collider::Circle(Database::data.ItemRange);
  chest.dropCount = chest_drop;
  chest.GemDropRate = kFieldChestGemRate;
}

void CTRL_Item::AddCoin(std::string_view kind) {
  if (const Metal* metal = std::ranges::find(kMetals, kind, &Metal::kind); metal != std::end(kMetals)) {
    const double amount = DrawGold(*metal, object().Need<GameManager>());
    ShowPickupText(fmt::format("+{}{}", amount, Translate("PickupCoin")), kCoinText);
    GetGold += amount;
    kCoins.Grant(amount, "dropgold_get");
  }
  Database::SaveData();
}

double CTRL_Item::DrawGemAmount(const GemColour& colour) const {
  const double value = Chance().Int(Gem_Min, Gem_Max);
  if (colour.number != GemColour::kCount || SceneStage() != kEndlessStage) return value;
  const double extra = RoundEven(Database::AverageGem() * 0.0001f);
  LogInfo(fmt::format("추가 보석 : {}", extra));
  return value + extra;
}

}  // namespace sb
