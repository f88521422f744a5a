/*
 * Splits a line of text into words once and then hands them out from left to right. A cursor marks
 * the next word: the questions leave it alone and the readers move it on. Take and TakeFlag also
 * leave it in place when nothing matches, while the number and colour readers throw with the
 * line's place in the message.
 */
#include "desktop/models/model_line.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace sb {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr int kLargestCount = 64;

// Succeeds only if the whole word is used up and the value is finite, so '1.5x', 'nan' and an
// overflowing number all come back empty.
template <class T, class... Base>
std::optional<T> Parsed(std::string_view word, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base...);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

ModelLine::ModelLine(std::string place, std::string_view text) : place_(std::move(place)) {
  // Without a '#' the search gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('#'));
  for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(kBlanks, start);
    words_.push_back(text.substr(start, end - start));
    // After the last word `end` is npos, so this search gives npos too and ends the loop.
    start = text.find_first_not_of(kBlanks, end);
  }
}

bool ModelLine::AtNumber() const { return !done() && Parsed<float>(words_[next_]); }

std::string_view ModelLine::Word() {
  if (done()) Reject("the line ends too soon");
  return words_[next_++];
}

bool ModelLine::Take(std::string_view word) {
  if (done() || words_[next_] != word) return false;
  ++next_;
  return true;
}

bool ModelLine::TakeFlag(std::initializer_list<std::pair<std::string_view, bool*>> flags) {
  for (const auto& [word, flag] : flags) {
    if (!Take(word)) continue;
    *flag = true;
    return true;
  }
  return false;
}

float ModelLine::Number() {
  const std::string_view word = Word();
  const auto number = Parsed<float>(word);
  if (!number) Reject(fmt::format("'{}' is not a number", word));
  return *number;
}

float ModelLine::Positive() {
  const float number = Number();
  if (number <= 0) Reject("a size must be above zero");
  return number;
}

int ModelLine::Count() {
  // A word that is no whole number becomes 0, which the range check below refuses.
  const int count = Parsed<int>(Word()).value_or(0);
  if (count < 2 || count > kLargestCount) Reject(fmt::format("a count runs from 2 to {}", kLargestCount));
  return count;
}

// Braces fix the evaluation from left to right; as plain function arguments the three reads could
// happen in any order.
Vec3 ModelLine::Point() { return Vec3{Number(), Number(), Number()}; }

Vec3 ModelLine::Size() {
  const float width = Positive();
  return AtNumber() ? Vec3{width, Positive(), Positive()} : Vec3(width);
}

std::pair<std::string, Color> ModelLine::TakeNamedColor(const NamedColors& known) {
  if (!AtNamedColor()) Reject("expected NAME=COLOR");
  const std::string_view word = Word();
  const size_t sign = word.find('=');
  return {std::string(word.substr(0, sign)), ColorOf(word.substr(sign + 1), known)};
}

Color ModelLine::ColorOf(std::string_view word, const NamedColors& known) const {
  // Suffixes are peeled from the end, so 'red+-' is lightened first and the result darkened. A
  // known name wins over a hex number spelled the same.
  if (word.ends_with('+')) return Lerp(ColorOf(word.substr(0, word.size() - 1), known), Hex(0xFFFBEE), 0.35f);
  if (word.ends_with('-')) return ColorOf(word.substr(0, word.size() - 1), known) * Color{0.8f, 0.75f, 0.83f};
  if (const auto named = known.find(word); named != known.end()) return named->second;
  const auto rgb = Parsed<uint32_t>(word, 16);
  if (!rgb || word.size() != 6) Reject(fmt::format("unknown colour '{}'", word));
  return Hex(*rgb);
}

void ModelLine::ExpectEnd() {
  if (!done()) Reject(fmt::format("unexpected '{}'", Word()));
}

void ModelLine::Reject(std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}: {}", place_, reason));
}

}  // namespace sb
