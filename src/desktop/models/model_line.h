#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/world/math.h"

namespace sb {

using NamedColors = std::map<std::string, Color, std::less<>>;

// One line of a model file, taken word by word. Whatever is missing or malformed throws, naming the place.
class ModelLine {
 public:
  // The text must outlive the line.
  ModelLine(std::string place, std::string_view text);

  bool done() const { return next_ == words_.size(); }
  bool AtNumber() const;
  bool AtNamedColor() const { return !done() && words_[next_].find('=') != std::string_view::npos; }

  std::string_view Word();
  // Takes the next word only if it is this one.
  bool Take(std::string_view word);
  // Takes the next word if it is one of these, and sets its flag.
  bool TakeFlag(std::initializer_list<std::pair<std::string_view, bool*>> flags);
  float Number();
  float Positive();
  int Count();
  Vec3 Point();
  // Three numbers, or one for all three.
  Vec3 Size();
  Color TakeColor(const NamedColors& known) { return ColorOf(Word(), known); }
  std::pair<std::string, Color> TakeNamedColor(const NamedColors& known);

  void ExpectEnd();
  [[noreturn]] void Reject(std::string_view reason) const;

 private:
  Color ColorOf(std::string_view word, const NamedColors& known) const;

  std::string place_;
  std::vector<std::string_view> words_;
  size_t next_ = 0;
};

}  // namespace sb
