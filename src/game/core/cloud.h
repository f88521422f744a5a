// The player's copy of the record with the social service.
#pragma once

#include "game/core/data.h"
#include "game/core/notices.h"
#include "platform/ui/controls.h"

namespace sb {

// The overlay's bar, on the image that it fills. It ends when it is full and the service has answered.
class LoadingProgress final : public Component {
 public:
  Ref<Object> ForeGround;
  Ref<Fadeout_Text> Warning;

  // The term to show at the end.
  void Finish(std::string term) { outcome_ = std::move(term); }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float curTime = 0;
  std::optional<std::string> outcome_;
};

// Signs in when it opens. The buttons work if the player was signed in by then.
class CloudPanel final : public Component {
 public:
  Ref<Button> SaveButton, LoadButton;
  Ref<LoadingProgress> Loading;
  // Asks whether to replace the progress on this device.
  Ref<Object> Question;

  void Save();
  void Load();
  void ConfirmLoad();

  bool restored() const { return restored_; }

 private:
  void OnEnable() override;
  void Restore(const std::optional<std::string>& bytes);

  bool restored_ = false;
};

class CloudButton final : public Component {
 public:
  Ref<CloudPanel> Cloud_Panel;

  void OpenCloud();
  // After a load the scene starts afresh, so that everything in it shows the restored record.
  void CloseCloud();
};

}  // namespace sb
