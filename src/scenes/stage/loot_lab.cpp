/*
 * Sets up a field on stage 1 where pickups, a soul, a chest, a dropped item and the soul shop's
 * stall can be tried out. `BuildLootLab` adds the components and the stall directly, while the
 * loot is laid by `Exhibits` when it starts.
 */
#include "game/layers.h"
#include "game/pools/pool.h"
#include "game/progression/chest.h"
#include "game/progression/loot.h"
#include "game/progression/pickups.h"
#include "game/progression/soul_shop.h"
#include "platform/services/audio_source.h"
#include "platform/visual/model.h"
#include "scenes/stage/soul_shop.h"

namespace sb {
namespace {

class Exhibits final : public Component {
  void OnStart() override {
    constexpr Kind kShown[] = {Kind::Coin_Bronze, Kind::Coin_Silver, Kind::Coin_Gold,  Kind::HPBottle,
                               Kind::MagicScroll, Kind::Gem_Level1,  Kind::Gem_Level2, Kind::Gem_Level3,
                               Kind::Gem_Level4,  Kind::Gem_Level5};
    // Five to a row, 1.5 apart. Index 7 falls in column 2 of row 1, so x is 2 * 1.5 - 3 = 0 and z
    // is 3 + 1 * 1.5 = 4.5.
    for (int i = 0; i < std::ssize(kShown); ++i)
      LayPickup(kShown[i], {i % 5 * 1.5f - 3, 0, 3 + i / 5 * 1.5f});
    LaySoul({0, 0, 6}, 10000);
    Take<Chest>(Kind::ChestA, {0, 0, -3}).dropCount = 20;
    Take<ItemList>(Kind::DropItem, {3, 0, -6});
  }
};

void AddStall(Vec3 at) {
  Object& stall = Object::Create("Stall");
  stall.localPosition = at;
  stall.localRotation = Yaw(180);
  stall.Add<Model>("God").motion = Motion::Idle;
  stall.Add<Collider>(Collider::Circle(0.8f), layer::kPickup);
  stall.Add<DetectPlayer_SoulShop>();
}

}  // namespace

void BuildLootLab() {
  const Stage stage = BuildStage(1);
  stage.controller.Add<Exhibits>();
  stage.player.Add<AudioSource>("coin2");
  stage.player.Add<PlayerLoot>();
  AddStall({-3.5f, 0, 0});
}

}  // namespace sb
