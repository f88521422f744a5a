// The controls of the kit. Buttons are chunky, at least 96 high, sink when pressed and grey when off.
#pragma once

#include "scenes/kit/widgets.h"

namespace sb::kit {

struct Key {
  Object& object;
  Button& button;
  // What is added to the face sinks with it.
  Object& face;
  Image* icon = nullptr;
  Label* label = nullptr;
};

// Gives a control of another kind the look of a button; returns its face.
Object& KeyCap(Object& object, Color color);

// Bind more handlers, or a later one, with `key.button.Bind`.
Key BlankButton(Object& parent, Place place, Color color, Handler handler = {});
Key TextButton(Object& parent, Place place, std::string term, Color color, Handler handler = {});
Key IconButton(Object& parent, Place place, std::string icon, Color color, Handler handler = {});
// An icon at the left of a label, which shows `term` if there is one: prices, and captions with a picture.
Key IconTextButton(Object& parent, Place place, std::string icon, std::string term, Color color,
                   Handler handler = {});
// Blue with the ad mark, for whatever costs an ad.
Key AdButton(Object& parent, Place place, Handler handler, std::string term = {});
// The red cross in the top right corner. The back key presses it too.
Key CloseButton(Object& parent, Handler handler);
// A square button with a caption under it, 140 x 190.
Key MenuTile(Object& parent, Place place, std::string icon, std::string term, Handler handler = {});

// Makes a whole card or picture tappable.
Button& Tappable(Object& object, Handler handler = {});
// Lets the back key press the button whenever a finger could.
void PressOnBack(Button& button);

Toggle& Checkbox(Object& parent, Place place, std::string name);
Slider& DragSlider(Object& parent, Place place, std::string name, float min, float max,
                   Color color = kConfirm);

// On a canvas of its own, tagged "Joystick".
Joystick& OnScreenJoystick();

}  // namespace sb::kit
