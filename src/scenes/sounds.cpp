/*
 * Sets up the effect sounds that scenes share and a component that plays a clip when its object
 * appears. One table pairs each `AudioSource` field of the manager with its clip;
 * `AddEffectSounds` walks it to create the sources, and `SharedSoundClips` walks it to list the
 * names. A sound added to the table therefore reaches both.
 */
#include "scenes/sounds.h"

namespace sb {
namespace {

using Manager = EffectSoundManager;

struct SharedSound {
  Ref<AudioSource> Manager::*source;
  const char* clip;
};

// Some clips serve two fields, such as "coin" for `Coin` and `CoinSound`. Each field still gets a
// source of its own.
constexpr SharedSound kSharedSounds[] = {
    {&Manager::ButtonSound, "button"},
    {&Manager::PopUpSound, "pop_up"},
    {&Manager::PopDownSound, "pop_down"},
    {&Manager::PlayButton, "play_button"},
    {&Manager::ErrorSound, "error"},
    {&Manager::DieSound, "die"},
    {&Manager::RevivalSound, "revival"},
    {&Manager::DamagedSound, "damaged_1"},
    {&Manager::HurtSound, "hurt_1"},
    {&Manager::RouletteSound, "roulette"},
    {&Manager::Coin, "coin"},
    {&Manager::Gem, "gem"},
    {&Manager::Protect, "protect"},
    {&Manager::Fail, "fail"},
    {&Manager::Retry, "retry"},
    {&Manager::Ready, "ready"},
    {&Manager::Fight, "fight"},
    {&Manager::BottleSound, "bottle"},
    {&Manager::CoinSound, "coin"},
    {&Manager::Coin2Sound, "coin2"},
    {&Manager::ScrollSound, "scroll"},
    {&Manager::GemSound, "gem"},
    {&Manager::EnemySoul, "enemy_soul"},
    {&Manager::EarthSpikeSound, "earth_spike"},
    {&Manager::StrikeThunderSound, "strike_thunder"},
    {&Manager::StrikeThunderSound_Cast, "strike_thunder_cast"},
    {&Manager::StrikeSphereBalstSound_RiseUp, "strike_sphere_rise_up"},
    {&Manager::StrikeSphereBalstSound_RiseDown, "strike_sphere_rise_down"},
    {&Manager::StrikeSphereBalstSound_Blast, "strike_sphere_blast"},
    {&Manager::ArcaneChargeBlastSound_Charge, "arcane_charge"},
    {&Manager::ArcaneChargeBlastSound_Blast, "arcane_blast"},
    {&Manager::OrbitSphereSound_Make, "orbit_make"},
    {&Manager::OrbitSphereSound_Damage, "orbit_damage"},
    {&Manager::StoneShieldSound_Cast, "shield_cast"},
    {&Manager::StoneShieldSound_Dispell, "shield_dispell"},
};

// Enabling only marks the sound as due, and the next late update plays it. Going off and on again
// before that update still gives one sound, while a later enabling gives a new one.
class EntranceSound final : public Component {
 public:
  EntranceSound(std::string clip, float volume) : clip_(std::move(clip)), volume_(volume) {}

 private:
  // A copy that is made only to wait in its pool never sees a late update, and so stays silent.
  void OnEnable() override { due_ = true; }
  void OnLateUpdate() override {
    // Reads and clears the mark in one step, so later updates stay silent until the object is
    // enabled again.
    if (std::exchange(due_, false)) PlayOnce(clip_, volume_);
  }

  std::string clip_;
  float volume_;
  bool due_ = false;
};

}  // namespace

EffectSoundManager& AddEffectSounds() {
  Object& object = Object::Create("EffectSound").SetTag("EffectSound");
  Manager& manager = object.Add<Manager>();
  for (const auto& [source, clip] : kSharedSounds) manager.*source = object.Add<AudioSource>(clip);
  // Has to follow the loop above, which assigns the source.
  manager.RouletteSound->loop = true;
  manager.dmgSound = {"damaged_1", "damaged_2", "damaged_3"};
  manager.hurtSound = {"hurt_1", "hurt_2", "hurt_3"};
  return manager;
}

// Keeps repeats, so "coin" and "gem" come up twice. Names found only in `dmgSound` and
// `hurtSound`, such as "damaged_2", are not included.
std::vector<std::string> SharedSoundClips() {
  std::vector<std::string> clips;
  for (const SharedSound& sound : kSharedSounds) clips.emplace_back(sound.clip);
  return clips;
}

void SoundOnEnable(Object& object, std::string clip, float volume) {
  object.Add<EntranceSound>(std::move(clip), volume);
}

}  // namespace sb
