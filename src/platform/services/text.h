// Localisation, and numbers as the player reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/world/event.h"

namespace sb {

class Settings;

// Maps a term to the text of the current language. A missing term falls back to English, then to itself.
class Text {
 public:
  using Terms = std::map<std::string, std::string, std::less<>>;
  // Null for a language that the game does not have.
  using Library = std::function<const Terms*(std::string_view language)>;

  // Starts in the language kept in the settings, else the system's, else English.
  Text(Library library, Settings& settings, std::string_view systemLanguage);

  const std::string& language() const { return language_; }
  // Keeps the choice; an unknown language changes nothing.
  void SetLanguage(std::string_view language);
  Event<> onLanguageChanged;

  // Every `{name}` in the translation is filled in from the parameter of that name.
  std::string Translate(std::string_view term);
  // The term's translation with its `{name}` markers, or null where neither the language nor English has it.
  const std::string* Find(std::string_view term);
  std::string FillIn(std::string_view translation);
  // Changes with the language, and differs between services, so that a label can tell that what it translated
  // still holds.
  uint64_t revision() const { return revision_; }
  // Lasts until the scene changes.
  void SetParameter(std::string name, std::function<std::string()> value);
  void ClearParameters() { parameters_.clear(); }

  // Terms and parameters that were asked for and not found, for the checks to report.
  const std::set<std::string>& missing() const { return missing_; }

 private:
  Library library_;
  Settings& settings_;
  std::string language_;
  const Terms* terms_;
  const Terms* english_;
  std::map<std::string, std::function<std::string()>, std::less<>> parameters_;
  std::set<std::string> missing_;
  uint64_t revision_;
};

// Thousands grouped, with exactly that many decimals, halves away from zero: "12,480", "6.2".
std::string FormatNumber(double value, int decimals);
inline std::string N0(double value) { return FormatNumber(value, 0); }
inline std::string N1(double value) { return FormatNumber(value, 1); }
// Grouped, with up to that many decimals and no trailing zeros: "15", "0.9".
std::string Trimmed(double value, int decimals = 2);

}  // namespace sb
