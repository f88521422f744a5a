/*
 * Serves texts by language from a folder of JSON files. A request passes from the returned
 * function to a shared cache, which reads a language on first use and moves it from the unread
 * names to the read texts.
 */
#include "desktop/services/text_library.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "desktop/services/disk_files.h"

namespace sb {
namespace {

Text::Terms ReadTerms(const std::filesystem::path& file) try {
  const Files::Content content = ReadFile(file);
  if (!content.bytes) throw std::runtime_error("cannot read the texts " + content.error);
  return nlohmann::json::parse(*content.bytes).get<Text::Terms>();
} catch (const nlohmann::json::exception& failure) {
  // A JSON failure becomes a runtime error, the kind that Find catches, and gains the file's path.
  throw std::runtime_error(fmt::format("cannot read the texts {}: {}", file.string(), failure.what()));
}

class Languages {
 public:
  Languages(std::filesystem::path folder, Log& log)
      : log_(log), folder_(std::move(folder)), unread_(LanguagesIn(folder_)) {
    // Read here, outside the try of Find, so that a failure reaches the caller of OpenTextLibrary.
    read_["English"] = ReadTerms(folder_ / "English.json");
  }

  // A language's name comes from the settings, so it is only ever matched against the files, never made a
  // path of its own.
  const Text::Terms* Find(const std::string& language) try {
    if (read_.contains(language)) return &read_[language];
    // The name leaves the unread set before its file is read, and the map gains an entry only
    // after reading succeeds. A broken file is thus tried and logged once, and later requests get
    // null.
    const auto unread = unread_.extract(language);
    return unread ? &(read_[language] = ReadTerms(folder_ / (unread.value() + ".json"))) : nullptr;
  } catch (const std::runtime_error& failure) {
    log_.Error(failure.what());
    return nullptr;
  }

 private:
  Log& log_;
  std::filesystem::path folder_;
  std::set<std::string, std::less<>> unread_;
  std::map<std::string, Text::Terms> read_;
};

}  // namespace

std::set<std::string, std::less<>> LanguagesIn(const std::filesystem::path& folder) {
  std::set<std::string, std::less<>> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == ".json") names.insert(file.stem());
  }
  return names;
}

Text::Library OpenTextLibrary(const std::filesystem::path& folder, Log& log) {
  // The cache lives as long as this function does, and so do the pointers given out, since a map
  // does not move its entries.
  return [languages = std::make_shared<Languages>(folder, log)](std::string_view language) {
    return languages->Find(std::string(language));
  };
}

}  // namespace sb
