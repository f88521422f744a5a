/*
 * Saves the player's record with the social service and brings it back, behind an overlay that
 * stays until the service has answered. Save and ConfirmLoad show the overlay, send the request
 * and pass the result to the bar's Finish, which the bar's own update later shows. A loaded copy
 * goes through Deserialize and KeepInPlay before it replaces Database::data.
 */
#include "game/core/cloud.h"

#include "game/core/database.h"
#include "game/core/effect_sounds.h"
#include "platform/world/world.h"

namespace sb {
namespace {

void SignedIn(bool succeeded) {
  LogInfo(succeeded ? "성공여부(CloudPanel) : True" : "성공여부(CloudPanel) : False");
  LogInfo(succeeded ? "구글 로그인 성공 : CloudPanel" : "구글 로그인 실패 : CloudPanel");
  Database::GPGS_Login_Success = succeeded;
}

}  // namespace

void LoadingProgress::OnEnable() {
  object().Need<Image>().fill = 0;
  curTime = 0;
  outcome_.reset();
}

void LoadingProgress::OnUpdate() {
  float& fill = object().Need<Image>().fill;
  curTime += Time::realDelta;
  // Each frame closes curTime percent of the gap that is left, 2% at two seconds. Such steps
  // shrink near 1, so 0.99 counts as full.
  if (fill <= 0.99f) {
    fill = Lerp(fill, 1, curTime * 0.01f);
  } else if (outcome_) {
    fill = 1;
    Warning->ShowTerm(*outcome_);
    ForeGround->SetActive(false);
  }
}

void CloudPanel::OnEnable() {
  if (services().social->signedIn()) {
    Database::GPGS_Login_Success = true;
  } else {
    services().social->SignIn(SignedIn);
  }
  // Read at once: a sign-in answered later leaves the buttons as they are until the next opening.
  SaveButton->interactable = LoadButton->interactable = Database::GPGS_Login_Success;
}

void CloudPanel::Save() {
  Sounds().PlayButtonSound();
  // Comes before the request because enabling the bar clears its outcome, which would lose an
  // answer given at once.
  Loading->ForeGround->SetActive(true);
  services().social->SaveCopy(Serialize(Database::data), [bar = Loading](bool succeeded) {
    if (bar) bar->Finish(succeeded ? "클라우드 저장이 완료되었습니다." : "CloudSaveFailed");
  });
}

void CloudPanel::Load() {
  Sounds().PlayButtonSound();
  Question->SetActive(true);
}

void CloudPanel::ConfirmLoad() {
  Sounds().PlayButtonSound();
  Question->SetActive(false);
  Loading->ForeGround->SetActive(true);
  services().social->LoadCopy([self = Ref(this)](const std::optional<std::string>& bytes) {
    if (self) self->Restore(bytes);
  });
}

void CloudPanel::Restore(const std::optional<std::string>& bytes) {
  std::vector<std::string> changes;
  std::string problem;
  std::optional<Data> copy = bytes ? Deserialize(*bytes, &problem, &changes) : std::nullopt;
  if (bytes && !copy) LogError("The cloud copy cannot be used : " + problem);
  // With no copy, or an unusable one, the current record stays untouched.
  if (!copy) return Loading->Finish("CloudLoadFailed");
  for (std::string& change : KeepInPlay(*copy)) changes.push_back(std::move(change));
  for (const std::string& change : changes) LogError("The cloud copy: " + change);
  Database::data = *copy;
  Database::SaveData();
  restored_ = true;
  Loading->Finish("클라우드 데이터가 로드되었습니다.");
}

void CloudButton::OpenCloud() {
  Sounds().PlayButtonSound();
  Cloud_Panel->object().SetActive(true);
}

void CloudButton::CloseCloud() {
  Sounds().PlayButtonSound();
  Cloud_Panel->object().SetActive(false);
  if (Cloud_Panel->restored()) LoadScene(SceneName());
}

}  // namespace sb
