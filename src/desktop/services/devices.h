// The computer the game runs on, a make-believe one for scripted play, and the log.
#pragma once

#include <filesystem>

#include "platform/services/services.h"

namespace sb {

struct ScreenSize {
  int width = 1080;
  int height = 1920;
};

// The game's name for the language of a locale such as "pt_BR.UTF-8"; English for those it does not speak.
std::string LanguageOfLocale(std::string_view locale);
std::string LanguageOfUser();

std::string FileUrl(const std::filesystem::path& file);

// Follows `screen`, which the host keeps up to date.
class ScreenDevice : public Device {
 public:
  ScreenDevice(const ScreenSize& screen, std::string language)
      : screen_(screen), language_(std::move(language)) {}

  std::string SystemLanguage() const override { return language_; }
  int ScreenWidth() const override { return screen_.width; }
  int ScreenHeight() const override { return screen_.height; }

 private:
  const ScreenSize& screen_;
  std::string language_;
};

class RealDevice final : public ScreenDevice {
 public:
  using ScreenDevice::ScreenDevice;

  DateTime Now() const override;
  void OpenUrl(const std::string& url) override;
};

// Its date starts fixed and moves only with the frames, and it only logs links.
class VirtualDevice final : public ScreenDevice {
 public:
  using ScreenDevice::ScreenDevice;

  void Poll(float realSeconds) override { elapsed_ += realSeconds; }
  DateTime Now() const override;
  void OpenUrl(const std::string& url) override { LogInfo("Would open " + url); }

 private:
  double elapsed_ = 0;
};

class StandardErrorLog final : public Log {
 public:
  void Info(std::string_view line) override;
  void Error(std::string_view line) override;
};

}  // namespace sb
