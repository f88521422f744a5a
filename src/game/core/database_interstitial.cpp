// The hub's two gates before an interstitial, a delay after the launch and a cool-down after every ad, and
// the downloads of the policy that sets them.
#include <fmt/core.h>

#include "game/core/database.h"
#include "platform/services/services.h"

namespace sb {
namespace {

// Waits for the answer here, so that a scene that is left meanwhile drops it.
Routine DownloadJson(std::string applicationId, void (*use)(std::string_view body)) {
  // Shared with the callback, because this routine can be dropped while the request is under way,
  // and a late answer must still have somewhere to land.
  const auto answer = std::make_shared<std::optional<Http::Answer>>();
  services().http->Get("/api/game/v1/config/cloudconfig/" + applicationId,
                       [answer](const Http::Answer& arrived) { *answer = arrived; });
  while (!*answer) co_await NextFrame();
  const auto& [body, error] = **answer;
  if (body) {
    use(*body);
  } else {
    LogError("The cloud configuration could not be fetched : " + error);
  }
}

bool InstallPolicy(std::string_view body) {
  const std::optional<Interstitial_Data> policy = ParsePolicy(body);
  if (!policy) LogError("The cloud configuration is not an interstitial policy");
  // A body that does not parse leaves the policy in force as it was.
  Database::Interstitial = policy.value_or(Database::Interstitial);
  return policy.has_value();
}

void InstallHomePolicy(std::string_view body) {
  if (!InstallPolicy(body)) return;
  const Interstitial_Data& policy = Database::Interstitial;
  LogInfo(fmt::format("Place : {}", policy.Interstitial_Place));
  LogInfo(fmt::format("CDTime : {}", policy.Interstitial_CoolDownTime));
  LogInfo(fmt::format("Interstitial ON : {}", policy.Interstitial_ON ? "True" : "False"));
}

void OpenGate() {
  Database::isReadyToInterstitialAD = true;
  LogInfo("InterstitialAD 준비 완료");
}

// Each gate waits no longer than it was set for, should the clock be put back meanwhile.
Routine Interstitial_Timer(TimeSpan longest) {
  // The flag is also set by `RearmInterstitial`, which ends this wait early and leaves the gate to
  // the cool-down.
  while (!Database::isFirstWatchRewardAD) {
    if (TimeLeft(Database::OpenTime, Now(), longest) <= TimeSpan::zero()) {
      Database::isFirstWatchRewardAD = true;
      OpenGate();
    }
    co_await RealSeconds(1);
  }
}

Routine Interstitial_Cooldown_Timer(TimeSpan longest) {
  co_await NextFrame();
  while (!Database::isReadyToInterstitialAD) {
    // The end time is read afresh on each pass, so a timer still running from an earlier ad sees
    // the later time that a restart has set.
    if (TimeLeft(Database::CoolDownTime, Now(), longest) <= TimeSpan::zero()) OpenGate();
    co_await RealSeconds(1);
  }
}

void RunOnHub(Routine routine) {
  // Routines run on the hub's object, which is kept across scenes, so a change of scene does not
  // cut them short. Without a hub nothing is handed over.
  if (Database::DB) Database::DB->Run(std::move(routine));
}

}  // namespace

// Ends at the policy itself: no time is set and no timer started, so a cool-down under way keeps
// the end it was given.
Routine DownloadHomePolicy() { return DownloadJson(services().edition.homeApplicationId, InstallHomePolicy); }

void Database::Initialize_InterstitialAD() {
  RunOnHub(DownloadJson(services().edition.applicationId, Initialize_Interstitial));
}

void Database::Initialize_Interstitial(std::string_view result) {
  if (!InstallPolicy(result)) return;
  ConnectTime = Now();
  // The delay counts from the arrival of the policy: with 60 seconds, an answer at 12:00:00 sets
  // the opening to 12:01:00.
  OpenTime = ConnectTime + FromSeconds(Interstitial.Interstitial_AfterOpenTime);
  LogInfo("ConnectTime : " + FormatDate(ConnectTime));
  LogInfo("OpenTime : " + FormatDate(OpenTime));
  RunOnHub(Interstitial_Timer(OpenTime - ConnectTime));
}

bool Database::InterstitialDue() {
  return Interstitial.Interstitial_ON && isReadyToInterstitialAD && !data.Interstitial_RemoveAD;
}

void Database::RearmInterstitial() {
  // Must be set even if the opening delay is not over, or `Interstitial_Timer` would open the gate
  // in the middle of the cool-down.
  isFirstWatchRewardAD = true;
  RestartInterstitialCooldown();
}

void Database::RestartInterstitialCooldown() {
  // Both values must be in place before the timer starts: its longest wait is worked out from
  // `CoolDownTime`, and its loop would end at once if the gate still stood open.
  CoolDownTime = Now() + FromSeconds(Interstitial.Interstitial_CoolDownTime);
  isReadyToInterstitialAD = false;
  C_Start_Interstitial_Cooldown_Timer();
}

void Database::C_Start_Interstitial_Cooldown_Timer() {
  RunOnHub(Interstitial_Cooldown_Timer(CoolDownTime - Now()));
}

void Database::SavePlayerDAtaToJson() {
  const std::string error =
      services().files->Write("Insterstitial.json", Serialize(Interstitial), Files::Durability::Quick);
  // A failed write is logged and goes no further; the policy in memory is untouched.
  if (!error.empty()) LogError("Cannot write Insterstitial.json : " + error);
}

}  // namespace sb
