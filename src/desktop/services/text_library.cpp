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
  throw std::runtime_error(fmt::format("cannot read the texts {}: {}", file.string(), failure.what()));
}

class Languages {
 public:
  Languages(const std::filesystem::path& folder, Log& log) : log_(log) {
    read_["English"] = ReadTerms(folder / "English.json");
    // A language's name comes from the settings, so it is only ever matched against these, never made a path.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::filesystem::path& file = entry.path();
      if (file.extension() == ".json") unread_[file.stem()] = file;
    }
  }

  const Text::Terms* Find(const std::string& language) try {
    if (read_.contains(language)) return &read_[language];
    const auto unread = unread_.extract(language);
    return unread ? &(read_[language] = ReadTerms(unread.mapped())) : nullptr;
  } catch (const std::runtime_error& failure) {
    log_.Error(failure.what());
    return nullptr;
  }

 private:
  Log& log_;
  std::map<std::string, std::filesystem::path> unread_;
  std::map<std::string, Text::Terms> read_;
};

}  // namespace

Text::Library OpenTextLibrary(const std::filesystem::path& folder, Log& log) {
  return [languages = std::make_shared<Languages>(folder, log)](std::string_view language) {
    return languages->Find(std::string(language));
  };
}

}  // namespace sb
