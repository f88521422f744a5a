#pragma once

#include "game/sdk_bridge/qv_android_imp.h"

namespace sb {

class Label;

// The game's one SDK object.
class QVApp final : public QVAndroidImp {
 public:
  // Made at its first use, and kept across scenes.
  static QVApp& Instance();

 private:
  static inline Ref<QVApp> _instance;
};

// Shows the name that the Android side reports for the app.
class AppName final : public Component {
 public:
  Ref<Label> Title;

 private:
  void OnCreate() override;
};

}  // namespace sb
