/*
 * Creates the SDK object on first demand and fills a label with the app's name.
 */
#include "game/sdk_bridge/qv_app.h"

#include "platform/ui/graphics.h"

namespace sb {

QVApp& QVApp::Instance() {
  if (!_instance) Build([] { _instance = Object::Create("QVApp").Add<QVApp>(); });
  return *_instance;
}

void AppName::OnCreate() { Title->SetText(QVApp::Instance().CallAndroid<std::string>("GetAppName")); }

}  // namespace sb
