/*
 * Makes the basic widgets that the rest of the kit is put together from. Nearly all of them go
 * through Group, which adds a named child with a Rect at the given place; a component is then
 * added to it and its fields are set. Screen differs in that it creates an object without a
 * parent. The makers return references into the object tree, so a caller can go on changing a
 * widget for as long as that object exists.
 */
#include "scenes/kit/widgets.h"

#include "scenes/kit/motion.h"

namespace sb::kit {
namespace {

Object& Stacked(Object& parent, Place place, Stack::Axis axis, float gap, float align) {
  Object& stack = Group(parent, "Stack", place);
  stack.Add<Stack>(axis, gap).align = align;
  return stack;
}

Object& Scrolling(Object& parent, Place place, Stack::Axis axis, float gap, int lanes) {
  Object& view = Group(parent, "Scroll", place);
  // The view stays in place and cuts off what lies outside it, while the content inside it moves.
  view.Need<Rect>().clips = true;
  Object& content = Stacked(view, Fill(), axis, gap, 0);
  // Half a gap at the ends: a gap of 20 gives a padding of 10.
  content.Need<Stack>().padding = gap / 2;
  content.Need<Stack>().lanes = lanes;
  view.Add<ScrollView>().content = content;
  // Returns the content and not the view, so that what callers add is stacked and scrolls.
  return content;
}

Label& Styled(Object& parent, Place place, TextStyle style) {
  Label& label = Group(parent, "Label", place).Add<Label>();
  // The style is copied field by field. A field added to TextStyle has no effect on labels until
  // it is copied here too.
  label.size = style.size;
  label.color = style.color;
  label.outline = style.outline;
  label.align = style.align;
  label.wrap = style.wrap;
  return label;
}

}  // namespace

Object& Screen(std::string name, int order) {
  Object& screen = Object::Create(std::move(name));
  screen.Add<Rect>();
  screen.Add<Canvas>(order);
  return screen;
}

Object& Floating(Object& parent, std::string name, Vec2 size, Vec2 offset) {
  Object& floating = Group(parent, std::move(name), Centered(size));
  // Order 1 keeps it under the joystick, the bars and the panels, whose orders are higher.
  Canvas& canvas = floating.Add<Canvas>(order::kInWorld);
  canvas.inWorld = true;
  canvas.offset = offset;
  return floating;
}

Object& Group(Object& parent, std::string name, Place place) {
  Object& group = parent.AddChild(std::move(name));
  group.Add<Rect>(place);
  return group;
}

Object& Column(Object& parent, Place place, float gap, float align) {
  return Stacked(parent, place, Stack::Axis::Vertical, gap, align);
}

Object& Row(Object& parent, Place place, float gap, float align) {
  return Stacked(parent, place, Stack::Axis::Horizontal, gap, align);
}

Object& ScrollColumn(Object& parent, Place place, float gap, int lanes) {
  return Scrolling(parent, place, Stack::Axis::Vertical, gap, lanes);
}

Object& ScrollRow(Object& parent, Place place, float gap) {
  return Scrolling(parent, place, Stack::Axis::Horizontal, gap, 1);
}

Image& Panel(Object& parent, Place place, Color color, float radius) {
  Image& panel = Group(parent, "Panel", place).Add<Image>(Image::Form::Panel, color);
  panel.radius = radius;
  return panel;
}

Image& Plate(Object& parent, Place place, Color color, float radius) {
  Image& plate = Panel(parent, place, color, radius);
  // These are only defaults. Callers may set another border colour on the returned image, as Popup
  // does.
  plate.border = 6;
  plate.borderColor = kInk;
  return plate;
}

Image& Gradient(Object& parent, Place place, Color top, Color bottom) {
  // The panel's own colour serves as the top one, and a radius of 0 keeps the corners square.
  Image& gradient = Panel(parent, place, top, 0);
  gradient.bottomColor = bottom;
  return gradient;
}

Image& Icon(Object& parent, Place place, std::string icon, Color tint) {
  Image& image = Group(parent, "Icon", place).Add<Image>(Image::Form::Icon, tint);
  image.icon = std::move(icon);
  return image;
}

Image& IconWell(Object& parent, Place place, std::string icon) {
  // The icon takes the middle 80% each way, so a well of 100 holds an icon of 80. To restyle the
  // well, a caller has to go through the icon's parent.
  return Icon(Panel(parent, place, kInk).object(), {Vec2(0.1f), Vec2(0.9f)}, std::move(icon));
}

Image& Glow(Object& parent, Place place, Color color) {
  return Group(parent, "Glow", place).Add<Image>(Image::Form::Glow, color);
}

Object& AlertDot(Object& parent) {
  // The offset pushes the dot 12 units out past the corner, to the right and up.
  Object& dot = Plate(parent, Pin(anchor::kTopRight, {12, -12}, {46, 46}), kDanger, kRound).object();
  // Swings the scale between 0.9 and 1.1, so the dot of 46 goes from about 41 to 51.
  dot.Add<Pulse>(0.1f);
  return dot;
}

Label& Term(Object& parent, Place place, std::string term, TextStyle style) {
  Label& label = Styled(parent, place, style);
  label.SetTerm(std::move(term));
  return label;
}

Label& Words(Object& parent, Place place, std::string text, TextStyle style) {
  Label& label = Styled(parent, place, style);
  label.SetText(std::move(text));
  return label;
}

Label& Live(Object& parent, Place place, std::function<std::string()> source, TextStyle style) {
  Label& label = Styled(parent, place, style);
  // The label keeps the function and calls it later, so whatever it captures by reference must
  // live as long as the label.
  label.SetSource(std::move(source));
  return label;
}

IconAndLabel Counter(Object& parent, Place place, std::string icon) {
  Object& pill = Panel(parent, place, kInk.WithAlpha(0.85f), kRound).object();
  // The icon ends at 72 and the text begins at 78. The label starts empty, and the caller fills it
  // through the returned reference.
  return {pill, Icon(pill, Pin(anchor::kLeft, {8, 0}, {64, 64}), std::move(icon)),
          Words(pill, Fill(78, 4, 24, 4), "", kBody.Right().OneLine())};
}

Slider& Gauge(Object& parent, Place place, Color color) {
  Object& track = Panel(parent, place, kInk, kRound).object();
  Slider& gauge = track.Add<Slider>();
  // The track carries the Slider itself and no handle is set, so the bar only shows a value.
  gauge.draggable = false;
  gauge.fill = Panel(track, Fill(5), color, kRound);
  return gauge;
}

}  // namespace sb::kit
