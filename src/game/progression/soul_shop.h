// The keeper between two areas, and the shop in which he sells timed buffs for souls.
#pragma once

#include "game/core/notices.h"
#include "game/progression/buffs.h"

namespace sb {

// Pauses the run and shows the shop when the player touches it, once each time it appears.
class SoulShopOpener : public Component {
 protected:
  void OnEnable() override { open = false; }
  void OpenFor(const Object& other);

 private:
  bool open = false;
};

class DetectPlayer_SoulShop final : public SoulShopOpener {
  void OnContactBegin(Object& other) override { OpenFor(other); }
};

// The keeper. He greets with the animator trigger "HandShake", and stays away once the story is over.
class God final : public SoulShopOpener {
 public:
  // The part of him that turns to the player.
  Ref<Object> figure;
  // Seconds between greetings.
  float MaxTime = 5;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnCollision(Object& other) override { OpenFor(other); }

  float aniTime = 0;
};

// On the keeper: brings the next-stage choice back a second after the player has left the shop.
class SoulShop final : public Component {
 public:
  bool exitSoulShop = false;

 private:
  void OnUpdate() override;

  float curTime = 0;
};

// Shows three of the seven offers at each visit; each can be bought once.
class SoulShop_Panel final : public Component {
 public:
  struct Offer {
    Ref<Object> Reward, Highlight, SoldOut;
    Ref<Label> Reward_Value;
    int Cost = 0;
  };

  std::array<Offer, kTimedBuffCount> offers;
  Ref<Fadeout_Text> Warning;

  // The buttons `ChooseReward_0` to `ChooseReward_6`.
  void ChooseReward(TimedBuff buff);
  // The way out.
  void ChooseReward_7();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace sb
