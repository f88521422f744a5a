// The pieces that screens are built from. Each function adds a child to `parent`, drawn over the children
// before it.
#pragma once

#include "platform/ui/controls.h"
#include "scenes/kit/theme.h"

namespace sb::kit {

// A canvas that covers the screen.
Object& Screen(std::string name, int order);
// A canvas that follows `parent` through the world, `offset` canvas units from it.
Object& Floating(Object& parent, std::string name, Vec2 size, Vec2 offset = Vec2(0));

// Draws nothing itself.
Object& Group(Object& parent, std::string name, Place place = Fill());
Object& Column(Object& parent, Place place, float gap, float align = 0);
Object& Row(Object& parent, Place place, float gap, float align = 0.5f);
// These return the content to add items to; give the items `Top(0, height)` or a `Pin` for a place.
Object& ScrollColumn(Object& parent, Place place, float gap, int lanes = 1);
Object& ScrollRow(Object& parent, Place place, float gap);

Image& Panel(Object& parent, Place place, Color color, float radius = 32);
// A panel with the dark outline.
Image& Plate(Object& parent, Place place, Color color, float radius = 40);
Image& Gradient(Object& parent, Place place, Color top, Color bottom);
Image& Icon(Object& parent, Place place, std::string icon, Color tint = kWhite);
// An icon in a dark rounded well; returns the icon.
Image& IconWell(Object& parent, Place place, std::string icon);
Image& Glow(Object& parent, Place place, Color color);
// The red dot on the top right corner of something that wants attention.
Object& AlertDot(Object& parent);

// A label for a term, for fixed characters, and for a value that is read whenever it is drawn.
Label& Term(Object& parent, Place place, std::string term, TextStyle style = kBody);
Label& Words(Object& parent, Place place, std::string text, TextStyle style = kBody);
Label& Live(Object& parent, Place place, std::function<std::string()> source, TextStyle style = kBody);

struct IconAndLabel {
  Object& object;
  Image& icon;
  Label& label;
};
// The dark pill that shows a balance.
IconAndLabel Counter(Object& parent, Place place, std::string icon);

// A bar that the game fills.
Slider& Gauge(Object& parent, Place place, Color color);

}  // namespace sb::kit
