#pragma once

#include "game/pools/catalogue.h"
#include "platform/visual/animator.h"

namespace sb {

// Opens at the player's touch, throws rounds of pickups and goes back to its pool; unopened, it goes after
// ninety seconds, counted across reuses. It drives the animator flag "openchest".
class Chest final : public Component {
 public:
  int dropCount = 5;
  // Seconds between rounds.
  float dropRate = 0.1f;
  // Percent chances in each round. They are the field's whenever the chest appears.
  float CoinDropRate = 0, GemDropRate = 0, HPBottleDropRate = 0, ScrollDropRate = 0;
  Ref<Object> openEffect;

  bool isOpened() const { return opened; }

  // Events of the opening clip.
  void SpawnDrops();
  void PlaySound();

 private:
  void OnCreate() override { m_Animator = object().Need<Animator>(); }
  void OnEnable() override;
  void OnContactBegin(Object& other) override;
  void OnUpdate() override;

  Routine InstantiateDrops();
  void CoinDrop(float rate);
  void GemDrop(float rate);
  void HPBottleDrop(float rate);
  void ScrollDrop(float rate);
  void Throw(Kind kind, Vec2 offset);

  Ref<Animator> m_Animator;
  bool opened = false;
  float openTime = 0, existTime = 0;
};

}  // namespace sb
