// Reads the current scene as a translator would. Every label is asked for its text, shown or not, so that a
// term without text shows up even on a panel that is closed; the labels on screen are set in their boxes,
// which shows a text too long for its box and a character that the fonts cannot draw.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "desktop/text/fonts.h"

namespace sb {

class TextCheck {
 public:
  // Adds what is wrong now. A text is set once for each box it is seen in.
  void Look();

  // Each line names the scene, the text and, for a box, its object. Terms without text are kept by the text
  // service instead, in `services().text->missing()`.
  const std::set<std::string>& problems() const { return problems_; }
  std::set<std::string> TakeProblems() { return std::exchange(problems_, {}); }

 private:
  Fonts fonts_;
  std::set<std::string> seen_;
  std::set<std::string> problems_;
};

}  // namespace sb
