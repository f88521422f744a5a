/*
 * Works out the player's language from the environment, turns paths into links, and supplies
 * clock, link opener and log. The real device asks the system; the virtual one adds the frame
 * times it was polled with to a fixed start. A link that is refused or fails is only logged, so
 * the caller does not hear of it.
 */
#include "desktop/services/devices.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace sb {
namespace {

using namespace std::chrono;

constexpr DateTime kVirtualStart = local_days{2026y / March / 14} + 10h;

struct Locale {
  std::string_view prefix, language;
};
// The first match wins, so the two longer Chinese prefixes must stand before "zh_", which matches
// them too.
constexpr Locale kLocales[] = {
    {"ko_", "Korean"},
    {"ja_", "Japanese"},
    {"es_", "Spanish"},
    {"pt_", "Portuguese"},
    {"ru_", "Russian"},
    {"vi_", "Vietnamese"},
    {"id_", "Indonesian"},
    {"zh_TW", "Chinese (Taiwan)"},
    {"zh_HK", "Chinese (Taiwan)"},
    {"zh_", "Chinese"},
};

// Anything else might be taken for an option or a program by the desktop's opener.
constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "file://", "market://"};

// One write for the whole line keeps lines from different threads from mixing midway.
void PrintLine(std::string_view prefix, std::string_view line) {
  const std::string whole = fmt::format("{}{}\n", prefix, line);
  std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // The added underscore lets a bare "ko" match "ko_"; "ko_KR.UTF-8" becomes "ko_KR_" and matches
  // as well.
  const std::string code = std::string(locale.substr(0, locale.find_first_of(".@:"))) + '_';
  const auto found =
      std::ranges::find_if(kLocales, [&](const Locale& known) { return code.starts_with(known.prefix); });
  return found == std::end(kLocales) ? "English" : std::string(found->language);
}

std::string LanguageOfUser() {
  // The first variable that is not empty decides, even if its language is unknown. Of a list such
  // as "fr:es" only "fr" counts, which gives English.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return "English";
}

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // Unsigned, for isalnum must not get a negative value. A space becomes "%20", and a UTF-8 letter
  // one escape per byte.
  for (const unsigned char letter : std::filesystem::absolute(file).string()) {
    const bool plain =
        std::isalnum(letter) || std::string_view("/-_.").find(letter) != std::string_view::npos;
    url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return url;
}

DateTime RealDevice::Now() const {
  const auto now = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Shifts UTC to local time: 12:00 UTC with an offset of 3600 gives 13:00.
  return DateTime(floor<TimeSpan>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

void RealDevice::OpenUrl(const std::string& url) {
  if (std::ranges::none_of(kOpenableSchemes,
                           [&](std::string_view scheme) { return url.starts_with(scheme); })) {
    LogError("Not a link that the game opens : " + url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    LogError(fmt::format("Cannot open {} : {}", url, SDL_GetError()));
  }
}

DateTime VirtualDevice::Now() const { return kVirtualStart + FromSeconds(elapsed_); }

void StandardErrorLog::Info(std::string_view line) { PrintLine("", line); }
void StandardErrorLog::Error(std::string_view line) { PrintLine("error: ", line); }

}  // namespace sb
