/*
 * Runs the intro's gate through the flags on `Database`. Sign-in, update check and agreement each
 * set their own flag, and `LoginManager` polls them until all hold, then shows the loading object.
 * The components need no reference to one another.
 */
#include "game/core/intro_gate.h"

#include "game/core/database.h"
#include "platform/services/services.h"
#include "platform/world/world.h"

namespace sb {

void LoginManager::OnUpdate() {
  curTime += Time::delta;
  if (StartLoading || curTime <= 3) return;
  StartLoading = Database::GPGS_Login && Database::CompleteUpdate && Database::data.Agree;
  if (StartLoading) Loading->SetActive(true);
}

void IntroWarning::Warning_NotLogged() {
  Database::GPGS_Login = true;
  Parent->SetActive(false);
}

Routine LoadIntroScene::LoadScene() {
  constexpr float kLoaded = 0.9f, kFull = 0.99f, kPace = 0.002f;
  float& fill = object().Need<Image>().fill;
  co_await NextFrame();
  // The load goes on in the background, but the scene does not open until `allowActivation` is set
  // below.
  const auto load = World::Current().LoadSceneHeld(Database::data.FirstPlay ? "Opening" : "HomeScene");
  for (float timer = 0; fill < kFull;) {
    co_await NextFrame();
    timer += Time::delta;
    const float goal = load->progress >= kLoaded ? 1 : load->progress;
    // The share of the gap closed per frame grows with the timer: after 10 seconds it is 10 *
    // 0.002, or 2 percent. Such steps only creep up on the goal, so the loop settles for `kFull`
    // and the bar is then set to 1.
    fill = Lerp(fill, goal, timer * kPace);
    if (fill >= goal) timer = 0;
  }
  fill = 1;
  co_await Seconds(3);
  load->allowActivation = true;
}

void Version::OnStart() {
  object().Need<Label>().SetSource([] { return "Version : " + FormatNumber(Database::data.Version, 3); });
}

void UpdateManager::OnStart() {
  RemoteConfig& config = *services().remoteConfig;
  // Subscribed before the fetch starts, so that even an immediate answer is heard.
  fetchCompleted_ = config.onFetchCompleted.Subscribe([this](bool succeeded) { CheckUpdate(succeeded); });
  config.Fetch();
}

void UpdateManager::CheckUpdate(bool succeeded) {
  // After a failed fetch the defaults stand: version 0.8 and "weak".
  if (!succeeded) return;
  version = services().remoteConfig->GetFloat("CheckVersion", 0);
  UpdateType = services().remoteConfig->GetString("UpdateType", "");
}

void UpdateManager::OnUpdate() {
  // The exchange is reached only once the record is applied, so the single check is not used up
  // before there is a version to compare.
  if (!Database::CompleteApplyData || std::exchange(CheckVersion, true)) return;
  if (Database::data.Version >= version) {
    Database::CompleteUpdate = true;
  } else if (UpdateType == "weak") {
    UpdatePanel->SetActive(true);
  } else if (UpdateType == "strong") {
    ConfirmUpdate();
    World::Current().RequestQuit();
  }
}

void UpdateManager::CancelUpdate() {
  UpdatePanel->SetActive(false);
  Database::CompleteUpdate = true;
}

void UpdateManager::ConfirmUpdate() {
  services().device->OpenUrl("market://details?id=" + services().edition.packageId);
}

void AgreeManager::OnCreate() { lang = services().device->SystemLanguage(); }

void AgreeManager::OpenAgreeSite() {
  const auto& pages = services().edition.privacyPages;
  services().device->OpenUrl(pages.at(pages.contains(lang) ? lang : "English"));
}

void AgreeManager::OkButton() {
  Database::data.Agree = true;
  Database::SaveData();
  AgreePanel->SetActive(false);
}

void AgreeManager::CancleButton() { World::Current().RequestQuit(); }

}  // namespace sb
