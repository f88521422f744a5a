/*
 * Reads the configuration file over built-in defaults and refuses whatever it does not recognise.
 * ReadConfiguration fills in the defaults, ReadJson parses the file, and kReaders sends each
 * top-level key to the function that checks and stores it. An Entry carries a value together with
 * its file and key, so a failed check anywhere throws a message that says where the fault is. The
 * first fault ends the reading.
 */
#include "desktop/services/configuration.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "desktop/services/devices.h"
#include "desktop/services/disk_files.h"

namespace sb {
namespace {

using Json = nlohmann::json;

// These serve both as keys of the privacy pages and as the names of their HTML files in the assets
// folder.
constexpr const char* kPrivacyLanguages[] = {"English",    "Korean",  "Japanese",   "Spanish",
                                             "Portuguese", "Russian", "Vietnamese", "Indonesian"};

// One value of the file, which knows how to say what is wrong with it.
struct Entry {
  // The file and the value are borrowed, so an entry must not outlive the parsed JSON.
  const std::filesystem::path& file;
  // The path to the value, such as remoteConfig.UpdateType; empty for the file as a whole.
  std::string key;
  const Json& value;

  // Dumping the key as JSON puts it in quotes and escapes odd characters, which keeps the message
  // on one line.
  [[noreturn]] void Refuse(std::string_view problem) const {
    throw std::runtime_error(
        fmt::format("{}: {} {}", file.string(), key.empty() ? "the file" : Json(key).dump(), problem));
  }

  bool Flag() const {
    if (!value.is_boolean()) Refuse("must be true or false");
    return value;
  }

  std::string String() const {
    if (!value.is_string()) Refuse("must be a text");
    return value;
  }

  // The whole text has to match, not just a part. Length is checked first because std::regex may
  // recurse for each character and exhaust the stack on a long text.
  std::string Matching(const char* pattern, std::string_view problem) const {
    std::string text = String();
    if (text.size() > 2000 || !std::regex_match(text, std::regex(pattern))) Refuse(problem);
    return text;
  }

  // Exactly one of `allowed`.
  std::string OneOf(std::initializer_list<std::string_view> allowed, bool anyCase = false) const {
    std::string text = String();
    std::string lower = text;
    if (anyCase)
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // With `anyCase` the allowed names must be in lower case, as only the text is lowered. The
    // caller gets the file's own spelling: "Pure" matches "pure" and is returned as "Pure".
    if (std::ranges::find(allowed, lower) != allowed.end()) return text;
    std::string names;
    for (const std::string_view name : allowed)
      names += fmt::format("{}\"{}\"", names.empty() ? "" : " or ", name);
    Refuse("must be " + names + (anyCase ? ", in any letter case" : ""));
  }

  // Ids become part of addresses.
  std::string Id() const {
    // The first character cannot be a dot or a hyphen, so neither ".." nor "-x" is an id.
    return Matching(R"(\w[\w.-]*)", "must be made of letters, digits, '.', '_' and '-'");
  }

  // Members get dotted keys, so nested readers report the full path without knowing where they
  // are.
  void ForEachMember(const std::function<void(const std::string& name, const Entry& member)>& visit) const {
    if (!value.is_object()) Refuse("must be a JSON object");
    for (const auto& [name, member] : value.items())
      visit(name, {file, key.empty() ? name : key + '.' + name, member});
  }
};

// The empty first alternative lets a file ask for no server. Since the pattern demands a host,
// removing slashes at the end stops before those of the scheme.
void ReadServer(Configuration& configuration, const Entry& entry) {
  configuration.server = entry.Matching(
      R"(|https://[^\s/?#][^\s?#]*|http://(localhost|127\.0\.0\.1|\[::1\])(:\d+)?(/[^\s?#]*)?)",
      "must be an https:// address, or an http:// one on this computer");
  while (configuration.server.ends_with('/')) configuration.server.pop_back();
}

void ReadRemoteConfig(Configuration& configuration, const Entry& entry) {
  entry.ForEachMember([&](const std::string& name, const Entry& member) {
    if (name == "CheckVersion") {
      // NAN stands for anything but a number, so a single check refuses wrong types along with
      // infinite values.
      const float version = member.value.is_number() ? member.value.get<float>() : NAN;
      if (!std::isfinite(version) || version < 0) member.Refuse("must be a version number, such as 2.5");
      configuration.remoteConfig[name] = version;
    } else if (name == "UpdateType") {
      configuration.remoteConfig[name] = member.OneOf({"weak", "strong"});
    } else {
      member.Refuse("is not a known key");
    }
  });
}

void ReadPrivacyPages(Configuration& configuration, const Entry& entry) {
  auto& pages = configuration.edition.privacyPages;
  entry.ForEachMember([&](const std::string& language, const Entry& page) {
    // ReadConfiguration has already filled the map with the defaults, so it doubles as the list of
    // accepted languages; a page can be replaced but not added.
    if (!pages.contains(language)) page.Refuse("is not a language that has a privacy page");
    pages[language] =
        page.Matching(R"((https?|file)://\S+)", "must be an https://, http:// or file:// address");
  });
}

using Reader = void (*)(Configuration&, const Entry&);
// A new top-level key needs only an entry here; a key without one is refused.
const std::map<std::string_view, Reader> kReaders = {
    {"server", ReadServer},
    {"applicationId", [](auto& to, auto& entry) { to.edition.applicationId = entry.Id(); }},
    {"homeApplicationId", [](auto& to, auto& entry) { to.edition.homeApplicationId = entry.Id(); }},
    {"packageId", [](auto& to, auto& entry) { to.edition.packageId = entry.Id(); }},
    {"remoteConfig", ReadRemoteConfig},
    {"editionTag",
     [](auto& to, auto& entry) {
       to.editionTag = entry.OneOf({"pure", "cn_taptap"}, true);
     }},
    {"adFill", [](auto& to, auto& entry) { to.adFill = entry.Flag(); }},
    {"signIn", [](auto& to, auto& entry) { to.signIn = entry.Flag(); }},
    {"socialFolder",
     [](auto& to, auto& entry) { to.socialFolder = entry.file.parent_path() / entry.String(); }},
    {"privacyPages", ReadPrivacyPages},
};

// Only the JSON library's exceptions are reworded here. The error for an unreadable file passes
// through as it is.
Json ReadJson(const std::filesystem::path& file) try {
  const Files::Content content = ReadFile(file);
  if (!content.bytes) throw std::runtime_error("cannot read the configuration file " + content.error);
  return Json::parse(*content.bytes);
} catch (const Json::exception& failure) {
  const std::string_view what = failure.what();  // begins with the library's "[error code] "
  // Cuts after the first space. Were there none, npos + 1 wraps to 0 and the whole message is
  // kept.
  throw std::runtime_error(fmt::format("{}: {}", file.string(), what.substr(what.find(' ') + 1)));
}

}  // namespace

Configuration ReadConfiguration(const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
  Configuration configuration;
  for (const std::string language : kPrivacyLanguages) {
    configuration.edition.privacyPages[language] = FileUrl(assetFolder / "privacy" / (language + ".html"));
  }
  if (file.empty()) return configuration;
  // The parsed JSON lives until the end of this statement, which covers every entry that refers to
  // it.
  Entry{file, "", ReadJson(file)}.ForEachMember([&](const std::string& key, const Entry& entry) {
    if (!kReaders.contains(key)) entry.Refuse("is not a known key");
    kReaders.at(key)(configuration, entry);
  });
  return configuration;
}

}  // namespace sb
