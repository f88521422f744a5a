#pragma once

#include "game/ads/interstitial_policy.h"
#include "game/core/properties.h"
#include "platform/world/component.h"

namespace sb {

class QVApp;

// The hub. Its statics hold what outlives scenes: the save record, the start-up flags and the interstitial
// gates. Its one object starts the game up, watches the back key and saves when the player leaves.
// Whoever changes `data` calls `SaveData`.
class Database final : public Component {
 public:
  static constexpr float appVersion = 2.0f;

  static Data data;
  static Ref<Database> DB;
  static Ref<QVApp> qvApplication;

#define SB_DECLARE(Type, name) \
  static Property<Type> name;  \
  static constexpr Event<Type>& name##_ValueChange = name.ValueChange;
  SB_PROPERTIES(SB_DECLARE)
  SB_DECLARE(double, PlayerMaxHP)
#undef SB_DECLARE

  static inline bool GPGS_Login = false;
  static inline bool GPGS_Login_Success = false;
  static inline bool CompleteApplyData = false;
  static inline bool CompleteUpdate = false;

  static void SaveData();
  static void LoadData();
  static void ClearAllData();
  // Puts every static back, for a fresh launch in the same process.
  static void Reset();

  // The price levels that gold and gem pick-ups grow with.
  static double AverageGold();
  static double AverageGem();

  static inline Interstitial_Data Interstitial;
  static inline DateTime ConnectTime = kZeroDate;
  static inline DateTime OpenTime = kZeroDate;
  static inline DateTime CoolDownTime = kZeroDate;
  static inline bool isReadyToInterstitialAD = false;
  static inline bool isFirstWatchRewardAD = false;

  static void Initialize_InterstitialAD();
  static void Initialize_Interstitial(std::string_view result);
  // Switched on, past its gates and not bought off; where it may show is the policy's to say.
  static bool InterstitialDue();
  // After any ad: passes the opening gate and restarts the cool-down.
  static void RearmInterstitial();
  static void RestartInterstitialCooldown();
  static void C_Start_Interstitial_Cooldown_Timer();
  static void SavePlayerDAtaToJson();

  // Raised when start-up is done and the logos may begin.
  Event<bool /*channelStore*/> onStarted;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override;

  void DatabaseSetting();
  void DoubleClick() { ClickCount = 0; }

  int ClickCount = 0;
  RoutineHandle doubleClick_;
  Subscription sceneChange_;
};

// The home scene's download of the interstitial policy: it replaces the policy in force and leaves the gates
// alone.
Routine DownloadHomePolicy();

}  // namespace sb
