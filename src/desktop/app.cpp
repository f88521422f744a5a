/*
 * Builds the services, the world and the first scene for one launch, in an order that later steps
 * rely on. The data folder is chosen and locked before its files are touched; the log, device and
 * files come next because settings and text are made from them. Audio and the online services
 * follow, then the host's own set-up, and the world last. Any step may throw, which ends the
 * launch.
 */
#include "desktop/app.h"

#include "desktop/audio/mixer.h"
#include "desktop/services/curl_http.h"
#include "desktop/services/local_publisher.h"
#include "desktop/services/settings_file.h"
#include "desktop/services/text_library.h"
#include "game/core/database.h"
#include "scenes/scenes.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Starts from the running executable's real path, so the working directory does not matter. For
// /opt/x/bin/game it tries /opt/x/bin/assets, then the share folder under /opt/x.
fs::path FindAssetFolder() {
  const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& folder : {home / "assets", home.parent_path() / "share/spellbloom/assets"}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("cannot find the game's assets in " + (home / "assets").string());
}

std::unique_ptr<Device> MakeDevice(const App::Options& options, const ScreenSize& screen) {
  // With a virtual clock the language does not depend on the user's system, so a run gives the
  // same text on each machine. A language named in the options still wins.
  const std::string usual = options.virtualClock ? "English" : LanguageOfUser();
  const std::string& language = options.language.empty() ? usual : options.language;
  if (options.virtualClock) return std::make_unique<VirtualDevice>(screen, language);
  return std::make_unique<RealDevice>(screen, language);
}

std::unique_ptr<Text> MakeText(Services& services, const std::string& forcedLanguage) {
  auto text = std::make_unique<Text>(OpenTextLibrary(AssetFolder() / "text", *services.log),
                                     *services.settings, services.device->SystemLanguage());
  if (forcedLanguage.empty()) return text;
  text->SetLanguage(forcedLanguage);
  // The language is read back after being set, so a name that was not taken up stops the launch.
  if (text->language() != forcedLanguage)
    throw std::runtime_error("the game has no language " + forcedLanguage);
  return text;
}

void AddOnlineServices(Services& services, const Configuration& configuration, const fs::path& dataFolder) {
  if (configuration.server.empty()) {
    services.http = std::make_unique<BundledHttp>();
  } else {
    services.http = std::make_unique<CurlHttp>(configuration.server);
  }
  services.remoteConfig = std::make_unique<LocalRemoteConfig>(configuration.remoteConfig);
  services.social = std::make_unique<LocalSocial>(
      configuration.socialFolder.empty() ? dataFolder / "social" : configuration.socialFolder,
      configuration.signIn);
  // As a phone signs its player in without asking, so that the boards take a boss's score.
  services.social->SignIn([](bool) {});
  services.bridge = std::make_unique<LocalPublisher>(configuration, dataFolder);
}

}  // namespace

const fs::path& AssetFolder() {
  // The search runs on the first call alone. If it throws, the static stays unset and the next
  // call searches again.
  static const fs::path folder = FindAssetFolder();
  return folder;
}

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as it would move with the working directory.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "spellbloom";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/spellbloom";
  throw std::runtime_error("there is no home folder to keep progress in; name one with --data-dir");
}

App::App(Options options) : screen_(options.screen) {
  const Configuration configuration = ReadConfiguration(options.configFile, AssetFolder());
  const fs::path dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
  // Held before leftovers are removed or settings read. Being declared ahead of the services, it
  // is also released after them.
  lock_ = std::make_unique<FolderLock>(dataFolder);

  services_.edition = configuration.edition;
  services_.edition.debug = options.debug;
  services_.log = std::make_unique<StandardErrorLog>();
  services_.device = MakeDevice(options, screen_);
  auto files = std::make_unique<DiskFiles>(dataFolder);
  files->RemoveLeftovers();
  services_.files = std::move(files);
  services_.settings =
      std::make_unique<SettingsFile>(*services_.files, *services_.log, LanguagesIn(AssetFolder() / "text"));
  services_.text = MakeText(services_, options.language);
  services_.audio = options.audio ? std::move(options.audio) : MakeSilentAudio(AssetFolder() / "sounds");
  AddOnlineServices(services_, configuration, dataFolder);
  if (options.beforeLaunch) options.beforeLaunch();

  // Database state is static and so outlives an App; it is reset before a new world can read it.
  Database::Reset();
  world_ = std::make_unique<World>(options.seed);
  AddScenes(*world_);
  // Frames of zero length let loading proceed without moving game time. The first scene has to
  // bring about CompleteApplyData, or the constructor does not return.
  world_->LoadScene(kFirstScene);
  while (!Database::CompleteApplyData) world_->Frame(0);
}

App::~App() = default;

}  // namespace sb
