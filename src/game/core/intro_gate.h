// The scene "Intro": the gate, what it waits for, and the loading bar behind it.
#pragma once

#include "platform/ui/graphics.h"

namespace sb {

// Shows the loading bar once the title has had three seconds and sign-in, update check and agreement are
// done.
class LoginManager final : public Component {
 public:
  Ref<Object> Loading;

 private:
  void OnUpdate() override;

  float curTime = 0;
  bool StartLoading = false;
};

class IntroWarning final : public Component {
 public:
  Ref<Object> Parent;

  // Plays on without signing in.
  void Warning_NotLogged();
};

// Fills the image on its object, then opens "Opening" on the first play and "HomeScene" on any other.
class LoadIntroScene final : public Component {
  void OnCreate() override { object().Need<Image>().fill = 0; }
  void OnStart() override { Run(LoadScene()); }
  Routine LoadScene();
};

// Writes the record's version into the label on its object.
class Version final : public Component {
  void OnStart() override;
};

// Offers ("weak") or forces ("strong") the store page when the game is older than the remote config allows.
class UpdateManager final : public Component {
 public:
  Ref<Object> UpdatePanel;

  void CancelUpdate();
  void ConfirmUpdate();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void CheckUpdate(bool succeeded);

  float version = 0.8f;
  std::string UpdateType = "weak";
  bool CheckVersion = false;
  Subscription fetchCompleted_;
};

class AgreeManager final : public Component {
 public:
  Ref<Object> AgreePanel;

  // In the system's language if there is such a page, else in English.
  void OpenAgreeSite();
  void OkButton();
  void CancleButton();

 private:
  void OnCreate() override;

  std::string lang;
};

}  // namespace sb
