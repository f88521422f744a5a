#pragma once

#include "game/ads/interstitial_policy.h"
#include "game/core/properties.h"
#include "platform/world/component.h"

namespace sb {

class Database;
class QVApp;

// What outlives scenes besides the save record, put back whole by `Database::Reset`. Every static of the game
// that outlives scenes is a member here, and takes its own name as a reference to it, so that none can
// survive a reset.
struct HubStatics {
  Ref<Database> DB;
  Ref<QVApp> qvApplication;
  bool GPGS_Login = false, GPGS_Login_Success = false, CompleteApplyData = false, CompleteUpdate = false;
  Interstitial_Data Interstitial;
  DateTime ConnectTime = kZeroDate, OpenTime = kZeroDate, CoolDownTime = kZeroDate;
  bool isReadyToInterstitialAD = false, isFirstWatchRewardAD = false;
  // The gem colour that `GemLable` fixes for the prices.
  int pricedGemColour = 1;
};

// The hub. Its statics hold what outlives scenes: the save record, the start-up flags and the interstitial
// gates. Its one object starts the game up, watches the back key and saves when the player leaves.
// Whoever changes `data` calls `SaveData`.
class Database final : public Component {
 public:
  static constexpr float appVersion = 2.0f;

  static Data data;

  // What else outlives scenes, under the names below.
  static inline HubStatics launch;

  static constexpr Ref<Database>& DB = launch.DB;
  static constexpr Ref<QVApp>& qvApplication = launch.qvApplication;

#define SB_DECLARE(Type, name) \
  static Property<Type> name;  \
  static constexpr Event<Type>& name##_ValueChange = name.ValueChange;
  SB_PROPERTIES(SB_DECLARE)
  SB_DECLARE(double, PlayerMaxHP)
#undef SB_DECLARE

  static constexpr bool& GPGS_Login = launch.GPGS_Login;
  static constexpr bool& GPGS_Login_Success = launch.GPGS_Login_Success;
  static constexpr bool& CompleteApplyData = launch.CompleteApplyData;
  static constexpr bool& CompleteUpdate = launch.CompleteUpdate;

  static void SaveData();
  static void LoadData();
  static void ClearAllData();
  // Puts every static back, for a fresh launch in the same process.
  static void Reset();

  // The price levels that gold and gem pick-ups grow with.
  static double AverageGold();
  static double AverageGem();

  static constexpr Interstitial_Data& Interstitial = launch.Interstitial;
  static constexpr DateTime& ConnectTime = launch.ConnectTime;
  static constexpr DateTime& OpenTime = launch.OpenTime;
  static constexpr DateTime& CoolDownTime = launch.CoolDownTime;
  static constexpr bool& isReadyToInterstitialAD = launch.isReadyToInterstitialAD;
  static constexpr bool& isFirstWatchRewardAD = launch.isFirstWatchRewardAD;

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
  void OnLateUpdate() override;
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
