#pragma once

#include "desktop/services/analytics_log.h"
#include "desktop/services/stand_ins.h"
#include "platform/world/ref.h"

namespace sb {

class AdPlaceholder;

// Stands in for the publisher's Android side. It accepts every call, answers on the main loop, shows
// placeholders for ads, sells the sample products for nothing and writes analytics to a file.
class LocalPublisher final : public Bridge {
 public:
  LocalPublisher(const Configuration& configuration, const std::filesystem::path& dataFolder);

  Value CallStatic(std::string_view className, std::string_view method, const Arguments& args) override;
  Value CallActivity(std::string_view method, const Arguments& args) override;
  void Poll(float realSeconds) override;

 private:
  void Carry(std::string_view method, const Arguments& args);
  void Send(std::string_view message, std::string_view text = "");

  void OpenFullScreenAd(bool rewarded);
  void CloseFullScreenAd();
  void ShowBanner(bool isTop);
  void ShowNativeAd(int pixelY);

  std::string editionTag_;
  bool adFill_;
  bool signIn_;
  AnalyticsLog analytics_;
  Outbox outbox_;
  Ref<AdPlaceholder> fullScreen_, banner_, native_;
  bool rewarded_ = false;
};

}  // namespace sb
