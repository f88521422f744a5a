// The optional configuration file; docs/configuration.md describes its keys.
#pragma once

#include <filesystem>

#include "platform/services/services.h"

namespace sb {

struct Configuration {
  using RemoteValues = std::map<std::string, std::variant<float, std::string>, std::less<>>;

  Edition edition;
  std::string server;  // empty: none
  RemoteValues remoteConfig;
  std::string editionTag = "PURE";
  bool adFill = true;
  bool signIn = true;
  std::filesystem::path socialFolder;  // empty: inside the data folder
};

// The defaults, changed by `file` unless that is empty. Throws a line that names the file and the key at
// fault.
Configuration ReadConfiguration(const std::filesystem::path& file, const std::filesystem::path& assetFolder);

}  // namespace sb
