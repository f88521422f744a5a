// Panels that take over the screen, and notices. All of them start hidden.
#pragma once

#include "game/core/notices.h"
#include "scenes/kit/buttons.h"

namespace sb::kit {

struct Dialog {
  // Switch this on and off. It dims the screen and takes every touch.
  Object& root;
  // Pops in, in real time.
  Object& window;
  // The window less its margins and its title.
  Object& body;
};

// No frame, only the dimming: for the level-up panel and its like. The window is the whole screen.
Dialog Overlay(std::string name, int order = order::kPanel);
// A framed window with a title; give it a way out, usually `CloseButton(dialog.window, ...)`.
Dialog Popup(std::string name, std::string titleTerm, Vec2 size, int order = order::kPopup);

// Handlers that show and hide an object with the button sound, named "Open<name>" and "Close<name>".
Handler Opens(Object& object);
Handler Closes(Object& object);
// The same handler, after the button sound.
Handler WithSound(Handler handler);

// A line of text on a dark strip over everything, which fades and hides itself. It starts with `term`, if
// given.
Fadeout_Text& Notice(std::string name, std::string term = {});

}  // namespace sb::kit
