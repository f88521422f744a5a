/*
 * Runs a chest from its appearance to its return to the pool. A touch by the player starts the
 * opening animation, whose clip event calls SpawnDrops, and that starts a routine that throws
 * pickups in timed rounds. Meanwhile OnUpdate counts the time and gives the chest back, whether it
 * was opened or not.
 */
#include "game/progression/chest.h"

#include "game/core/database.h"
#include "game/pools/pool.h"
#include "game/progression/field_drops.h"
#include "game/progression/magnetic_item.h"
#include "game/run/game_manager.h"
#include "game/shop/currencies.h"
#include "platform/physics/collider.h"
#include "platform/services/audio_source.h"
#include "platform/world/random.h"

namespace sb {
namespace {

constexpr float kUnopenedSeconds = 90, kOpenSeconds = 3, kGoneSeconds = 5;
constexpr float kThrowSpeed = 4;

// The offset at which an item lands, if the roll brings one.
std::optional<Vec2> RollThrow(float rate) {
  const Vec2 offset = OffsetAround(Vec2(1), Vec2(3));
  return rate >= Chance().Percent() ? std::optional(offset) : std::nullopt;
}

}  // namespace

// Closed again here, since the teleport takes chests away in any state.
void Chest::OnEnable() {
  opened = false;
  openTime = 0;
  openEffect->SetActive(false);
  // Copied at each appearance, so a later change of the field's rates reaches this chest only when
  // it is next enabled.
  const CTRL_Item& field = TheController<CTRL_Item>();
  CoinDropRate = field.CoinDrop_Rate;
  GemDropRate = field.GemDropRate;
  HPBottleDropRate = field.HPBottleDrop_Rate;
  ScrollDropRate = field.scrollDrop_Rate;
}

void Chest::OnContactBegin(Object& other) {
  // The flag lets one appearance open, and be counted, only once, however often the player touches
  // it.
  if (opened || !other.HasTag("Player")) return;
  m_Animator->SetBool("openchest", true);
  opened = true;
  ++TheController<GameManager>().OpenChestCount;
}

void Chest::OnUpdate() {
  existTime += Time::delta;
  if (opened) {
    openTime += Time::delta;
    // Both times run from the touch: the flag drops after 3 seconds, and the chest leaves after 5,
    // two seconds later.
    if (openTime > kOpenSeconds) m_Animator->SetBool("openchest", false);
    if (openTime > kGoneSeconds) ObjectPool_ChestA::ReturnObject(object());
  } else if (existTime > kUnopenedSeconds) {
    existTime = 0;
    ObjectPool_ChestA::ReturnObject(object());
  }
}

void Chest::PlaySound() { object().Need<AudioSource>().Play(); }

void Chest::SpawnDrops() {
  openEffect->SetActive(true);
  Run(InstantiateDrops());
}

Routine Chest::InstantiateDrops() {
  // Each round rolls the four kinds separately, so one round can bring all of them or none. With
  // the defaults, five rounds take half a second.
  for (int round = 0; round < dropCount; ++round) {
    CoinDrop(CoinDropRate);
    GemDrop(GemDropRate);
    HPBottleDrop(HPBottleDropRate);
    ScrollDrop(ScrollDropRate);
    co_await Seconds(dropRate);
  }
}

void Chest::CoinDrop(float rate) {
  if (const auto offset = RollThrow(rate)) Throw(AnyCoin(), *offset);
}

void Chest::GemDrop(float rate) {
  const GemColour* colour = GemsOfStage(SceneStage());
  // A stage without a gem colour throws nothing, even when the roll succeeds.
  if (const auto offset = RollThrow(rate); offset && colour) Throw(GemKind(*colour), *offset);
}

void Chest::HPBottleDrop(float rate) {
  if (const auto offset = RollThrow(rate)) Throw(Kind::HPBottle, *offset);
}

void Chest::ScrollDrop(float rate) {
  if (const auto offset = RollThrow(rate)) Throw(Kind::MagicScroll, *offset);
}

void Chest::Throw(Kind kind, Vec2 offset) {
  const MagneticItem& item = ThrowPickup(kind, AtHeight(object().position(), 0), offset, kThrowSpeed);
  // The pickup's trigger is sized by the saved item range at the moment it is thrown.
  SizeTrigger(item.object().Need<Collider>(), kind, Database::data.ItemRange);
}

}  // namespace sb
