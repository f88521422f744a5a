#pragma once

#include <deque>
#include <functional>

#include "game/run/lookup.h"
#include "game/run/spells/spell.h"
#include "platform/visual/ground.h"

namespace sb {

// The run controller: it sets the scene up, switches the spells, pauses, starts the player's death, shows the
// floating numbers, and holds the flags and counters of the run.
class GameManager final : public Component {
 public:
  Ref<Object> Background_Panel, PausePanel, StartPanel, DiePanel, EndBossPopUp, BloodScreen, MagicCooltime;
  Ref<Object> After4Stage_Popup;
  std::array<Ref<Object>, 3> Character;
  // Every panel that holds the run while it is up. They come one at a time, and the run goes on only once the
  // last has closed.
  std::vector<Ref<Object>> Panels;
  std::shared_ptr<GroundMaterial> Groundmat;
  const GroundTexture* firstGroundTex = nullptr;

  // From the next-stage choice until the level-up panel that follows it.
  bool MoveStage = false;
  bool existGod = false;
  bool goHome = false;
  // While paused, exactly one of the two kinds is set; each refuses while the other is in force.
  bool isPause = false, popupPause = false, noPopupPause = false;
  bool AllOffMagic = false;

  float kill = 0;
  double playtime = 0;
  int GetHPBottle = 0, OpenChestCount = 0;
  // The factors of a coin's value: the scene's, the next-stage cards' and the ad bonus's.
  int stage = 0;
  float StageCoinBuff = 1;
  double Coin_AD_Buff = 1;
  // Level-up cards taken in this run.
  int maxhplevel = 0, regenerationlevel = 0, movespeedlevel = 0, criticalchancelevel = 0,
      criticaldamagelevel = 0;
  int magicball_damagelevel = 0, magicball_countlevel = 0, magicball_reflectlevel = 0;
  int magicball_cooltimelevel = 0, magicball_speedlevel = 0;

  void CheckMagic();
  // Around an area change: off remembers which casters ran, on brings those back.
  void TurnoffMagic();
  void TurnOnMagic();
  // When a boss has fallen.
  void OffMagic();
  // Whether the caster ran when `TurnoffMagic` switched it off.
  bool have(Spell spell) const { return have_[static_cast<size_t>(spell)]; }

  // Toggles the pause with the pause panel.
  void OnPauseClick();
  // What the pause button and going to the background do: only a save while she is dying, and nothing while
  // already paused.
  void PauseIfPlaying();
  // A resume while one of `Panels` is still up waits for it, and a panel waiting its turn opens instead.
  void OnPauseClick_NoPopUp(bool pause);
  void PauseEnemyNoPopUp(bool pause);
  // The enemies move again when the run next goes on, which may be after other panels.
  void RestartEnemiesWithTheRun() { restartEnemies_ = true; }

  // The one of `Panels` that is up, or null.
  Object* PanelUp() const;
  // For a panel that comes by itself: `open` runs at once when no other panel is up and she is on her feet,
  // or else once the others have closed, in the order they came. A panel already waiting is not asked twice.
  void OpenWhenFree(Object& panel, std::function<void()> open);
  // The die panel takes the screen: whatever panel was up steps aside, and comes back after a revival.
  void ClearForDiePanel();

  void ActiveDamageText(Object& target, float damage);
  void ActiveDamageText(Object& target, std::string text);
  void ActiveCriticalDamageText(Object& target, float damage);
  void ActiveUnrevivalDamageText(Object& target, std::string text);
  void ActiveHealText(Object& target, double heal);
  void PlayerDamageText(Object& target, double damage);
  void PlayerDamageText(Object& target, std::string text);
  void RandomDamageSound();

  void PlayerDie();
  void DieButton();
  // Puts the orbiting spheres away, saves and loads the home scene.
  void LeaveForHome();
  void Confirm5Stage();
  void AddSoul();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnBackground(bool inBackground) override;
  void OnLateUpdate() override;

  Routine PlayTime_Timer();
  void SetPaused(bool pause);
  bool CanOpenAPanel() const;
  bool OpenTheNextPanel();

  struct Waiting {
    Ref<Object> panel;
    std::function<void()> open;
  };
  std::deque<Waiting> waiting_;
  // A panel closed and asked for the run to go on while another was still up.
  bool resumeWanted_ = false;
  bool restartEnemies_ = false;

  std::array<bool, kSpellCount> have_{};
};

}  // namespace sb
