/*
 * Turns terms into text in the current language, and numbers into grouped digits. Translate takes
 * the stored text from Find and has FillIn replace its markers, calling the parameter functions
 * anew each time. A term absent from the current language lands in missing_ even when English
 * supplies it. The number functions share no state with Text.
 */
#include "platform/services/text.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/services/services.h"

namespace sb {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kLanguageKey = "Language";

const std::string* Lookup(const Text::Terms* terms, std::string_view term) {
  if (!terms) return nullptr;
  const auto found = terms->find(term);
  return found == terms->end() ? nullptr : &found->second;
}

uint64_t NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

Text::Text(Library library, Settings& settings, std::string_view systemLanguage)
    : library_(std::move(library)),
      settings_(settings),
      english_(library_(kEnglish)),
      revision_(NextRevision()) {
  for (const std::string& wish :
       {settings.Get<std::string>(kLanguageKey, ""), std::string(systemLanguage), std::string(kEnglish)}) {
    // If even English is absent, the loop ends with its name here and terms_ null, which Lookup
    // accepts.
    language_ = wish;
    terms_ = wish.empty() ? nullptr : library_(wish);
    if (terms_) break;
  }
}

void Text::SetLanguage(std::string_view language) {
  const Terms* terms = library_(language);
  if (!terms) return;
  language_ = language;
  terms_ = terms;
  revision_ = NextRevision();
  settings_.Set(kLanguageKey, language_);
  settings_.Flush();
  onLanguageChanged();
}

std::string Text::Translate(std::string_view term) {
  const std::string* translation = Find(term);
  return translation ? FillIn(*translation) : std::string(term);
}

const std::string* Text::Find(std::string_view term) {
  const std::string* translation = Lookup(terms_, term);
  if (translation) return translation;
  missing_.emplace(term);
  return Lookup(english_, term);
}

void Text::SetParameter(std::string name, std::function<std::string()> value) {
  parameters_[std::move(name)] = std::move(value);
}

std::string Text::FillIn(std::string_view translation) {
  std::string filled;
  for (;;) {
    const size_t open = translation.find('{'), close = translation.find('}', open);
    // Without a '{' the search for '}' starts at npos and fails too, so this one test covers both
    // plain text and an unclosed marker.
    if (close == std::string_view::npos) return filled.append(translation);
    const std::string_view marker = translation.substr(open, close + 1 - open);
    const auto parameter = parameters_.find(marker.substr(1, marker.size() - 2));
    if (parameter == parameters_.end()) missing_.emplace(marker);
    filled.append(translation.substr(0, open));
    filled.append(parameter == parameters_.end() ? std::string(marker) : parameter->second());
    translation.remove_prefix(close + 1);
  }
}

std::string FormatNumber(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "-" : value < 0 ? "-∞" : "∞";
  const double unit = std::pow(10, decimals), magnitude = std::abs(value);
  // Rounding first sends halves away from zero, 2.5 to 3, where formatting alone would give the
  // even 2.
  const double rounded = magnitude < 1e15 ? std::round(magnitude * unit) / unit : magnitude;
  std::string text = fmt::format("{:.{}f}", rounded, decimals);
  // Without a point the count starts from the end: "12480" has length 5, so a comma goes in at 2,
  // while "480" starts at 0 and gets none.
  for (int at = static_cast<int>(std::min(text.find('.'), text.size())) - 3; at > 0; at -= 3)
    text.insert(at, ",");
  // At one decimal -0.04 rounds to zero and gives "0.0", without a sign.
  return value < 0 && rounded != 0 ? "-" + text : text;
}

std::string Trimmed(double value, int decimals) {
  std::string text = FormatNumber(value, decimals);
  // Whole numbers must leave here, or "100" would be cut to "1".
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace sb
