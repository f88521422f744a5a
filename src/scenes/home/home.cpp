#include "scenes/home/home.h"

#include "scenes/home/economy.h"
#include "scenes/home/upgrades.h"
#include "scenes/sounds.h"

namespace sb {
namespace {

using namespace kit;

void AddBackdrop() {
  Object& backdrop = Screen("Backdrop", order::kBackdrop);
  Gradient(backdrop, Fill(), Hex(0x1F1747), Hex(0x8A4A9E));
  Icon(backdrop, Top(0, 1080), "stars");
  Glow(backdrop, Centered({1100, 1100}, {60, -130}), kBloom.WithAlpha(0.75f));
  Icon(backdrop, Bottom(0, 1100), "home_hills");
}

Home MakeFrame() {
  Object& screen = Screen("Home", order::kHud);
  Term(screen, Top(200, 170, 60), "GameTitle", kBanner.Sized(128).In(kCream).OneLine());
  return {Object::Create("GameController").SetTag("GameController"), screen,
          Column(screen, Pin(anchor::kTopLeft, {36, 430}, {140, 900}), 14),
          Column(screen, Pin(anchor::kTopRight, {-36, 430}, {140, 900}), 14)};
}

}  // namespace

void BuildHomeScene() {
  AddEffectSounds();
  AddBackdrop();
  Home home = MakeFrame();
  AddEconomy(home);
  AddUpgrades(home);
}

}  // namespace sb
