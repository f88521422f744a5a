// What the hub's object does from the launch to the end of the process.
#include <fmt/core.h>

#include "game/core/analytics.h"
#include "game/core/database.h"
#include "game/core/save_file.h"
#include "game/sdk_bridge/qv_app.h"
#include "game/shop/currencies.h"
#include "platform/world/input.h"
#include "platform/world/world.h"

namespace sb {
namespace {

constexpr float kSaveRetrySeconds = 2;

void GrantDailySpin(Data& data) {
  const std::string today = fmt::format("{:02}", DayOfMonth(Now()));
  if (data.Date == today && !data.FirstPlay) return;
  LogInfo("이전날짜 : " + data.Date.value_or(""));
  if (const GemColour* gems = GemsOfStage(data.Stage)) data.*gems->freeSpins = 1;
  LogInfo("무료룰렛 지급완료");
  data.Date = today;
  LogInfo(today);
}

void SuccessQVAPP_Login_Success() {
  Report("Login", {{"eventId", "Login"}});
  LogInfo("QVAPP 로그인 성공");
}

Routine Event_GameRunTime() {
  for (int periods = 0;; ++periods) {
    Report("Event_GameRunTime", {{"time", periods}, {"eventId", "Event_GameRunTime"}});
    co_await RealSeconds(30);
  }
}

void SaveForGood() {
  if (!Database::CompleteApplyData) return;  // the record in memory is not the player's yet
  KeepPreviousCopy(Database::data);
}

// A save that failed, on a full disk say, is tried again until it goes through, rather than waiting for the
// next change while the game stands idle.
Routine CatchUpOnTheSave() {
  for (;;) {
    co_await RealSeconds(kSaveRetrySeconds);
    if (SaveIsBehind()) Database::SaveData();
  }
}

}  // namespace

void Database::OnCreate() {
  qvApplication = QVApp::Instance();
  qvApplication->Login();
  SuccessQVAPP_Login_Success();
}

void Database::OnStart() {
  DatabaseSetting();
  Run(Event_GameRunTime());
  Run(CatchUpOnTheSave());
  Initialize_InterstitialAD();
  GPGS_Login = true;
  data.Agree = true;
  CompleteUpdate = true;
  SaveForGood();
  sceneChange_ = World::Current().onSceneChange.Subscribe([] { KeepPreviousCopy(data); });
  onStarted(qvApplication->IsChannelStoreEdition());
}

void Database::DatabaseSetting() {
  GPGS_Login_Success = false;
  LoadData();
  object().KeepAcrossScenes();
  if (!DB) DB = this;
  if (DB != this) object().Destroy();
  GrantDailySpin(data);
  data.Version = appVersion;
  CompleteApplyData = true;
  SaveData();
}

// Late, so that a press which closed a panel this frame is known as such, and is not counted.
void Database::OnLateUpdate() {
  if (Input::backPressed) {
    if (Input::backTaken) return;
    ++ClickCount;
    if (!doubleClick_.running()) doubleClick_ = After(Seconds(1), [this] { DoubleClick(); });
  } else if (ClickCount == 2) {
    doubleClick_.Stop();
    SaveData();
    World::Current().RequestQuit();
  }
}

void Database::OnBackground(bool inBackground) {
  if (inBackground) SaveForGood();
}

void Database::OnQuit() {
  QVApp::Instance().QuitApp();
  SaveForGood();
  if (SaveIsBehind())
    LogError(fmt::format("{} could not be written, so what was done since it last was is lost", kSaveFile));
}

}  // namespace sb
