/*
 * Flattens each canvas's tree of rects into a list of widgets, parents before their children.
 * Visit hands position, scale, angle, opacity, greying and clip down the tree, so a widget can be
 * used without looking at its parents. FindWidget makes the same walk over a single canvas, while
 * RestingBox works from the places alone.
 */
#include "platform/ui/layout.h"

#include "platform/ui/controls.h"
#include "platform/visual/camera.h"

namespace sb {
namespace {

constexpr Box kScreen{Vec2(0), kCanvasSize};

// As y grows downwards, positive degrees turn clockwise: (1, 0) by 90 becomes (0, 1), which points
// down.
Vec2 Turned(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

// `offset` is from the parent's centre, in the parent's own units.
void Visit(Object& object, const Rect& rect, const Widget& parent, Vec2 offset, Vec2 size,
           std::vector<Widget>& out) {
  const Control* control = object.Get<Control>();
  Widget widget{&object,
                parent.canvas,
                parent.center + Turned(offset * parent.scale, parent.angle),
                size,
                parent.scale * Vec2(object.localScale),
                parent.angle + rect.angle,
                parent.opacity * rect.opacity,
                parent.greyed || rect.greyed || (control && !control->interactable),
                parent.settling || rect.settling,
                parent.clip};
  out.push_back(widget);
  if (object.children().empty()) return;
  // The list already holds its copy, so the narrower clip reaches only the children.
  if (rect.clips) widget.clip = widget.visibleBounds();

  const Box own{-size / 2.f, size / 2.f};
  const Stack* stack = object.Get<Stack>();
  const std::vector<Box> stacked = stack ? stack->Arrange(own) : std::vector<Box>();
  size_t index = 0;
  for (Object* child : object.children()) {
    const Rect* childRect = child->activeSelf() ? child->Get<Rect>() : nullptr;
    if (!childRect) continue;
    // Arrange makes a box for each child that passes the test above, nested canvases included. The
    // index must therefore advance before the next line skips any, or later siblings would get the
    // wrong boxes.
    const Box box = stack ? stacked[index++] : childRect->place.In(own);
    if (!child->active() || child->Get<Canvas>()) continue;
    Visit(*child, *childRect, widget, box.center() + Vec2(child->localPosition), box.size(), out);
  }
}

void VisitCanvas(const Canvas& canvas, std::vector<Widget>& out) {
  Object& object = canvas.object();
  const Rect& rect = object.Need<Rect>();
  const Box box = rect.place.In(kScreen);
  std::optional<Vec2> center = box.center();
  // A canvas in the world is left out altogether when there is no main camera or the camera gives
  // no point for it.
  if (canvas.inWorld)
    center = Camera::Main() ? Camera::Main()->ToCanvas(object.drawPosition()) : std::nullopt;
  if (!center) return;
  // Stands in as the root's parent. Its centre is the origin, so the offset passed to Visit is a
  // position on the canvas.
  const Widget screen{nullptr, &canvas, Vec2(0), kCanvasSize, Vec2(1), 0, 1, false, false, kScreen};
  Visit(object, rect, screen, *center + canvas.offset, box.size(), out);
}

}  // namespace

std::vector<Widget> LayOutInterface(Canvases which) {
  std::vector<Canvas*> canvases = Canvas::All();
  if (which == Canvases::OnScreen)
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->inWorld; });
  // Among canvases of equal order, the one shown last comes last and so lies in front.
  std::ranges::sort(canvases, {},
                    [](const Canvas* canvas) { return std::pair(canvas->order, canvas->shownOrder()); });
  std::vector<Widget> widgets;
  for (const Canvas* canvas : canvases) VisitCanvas(*canvas, widgets);
  return widgets;
}

Box RestingBox(const Object& object) {
  const bool nested = object.parent() && object.parent()->Get<Rect>() && !object.Get<Canvas>();
  return {Vec2(0), object.Need<Rect>().place.In(nested ? RestingBox(*object.parent()) : kScreen).size()};
}

std::optional<Widget> FindWidget(const Object& object) {
  const Canvas* canvas = object.active() ? object.GetInParents<Canvas>() : nullptr;
  std::vector<Widget> widgets;
  // Lays out the whole canvas to find one widget, so each call costs as much as the canvas is
  // large.
  if (canvas && canvas->live()) VisitCanvas(*canvas, widgets);
  const auto found = std::ranges::find(widgets, &object, &Widget::object);
  return found == widgets.end() ? std::nullopt : std::optional(*found);
}

}  // namespace sb
