/*
 * Turns model texts into toys in two passes. The first splits all files into named definitions and
 * a shared palette; the second expands each model, following its `use` lines recursively into
 * other definitions, so the order of definitions does not matter. Every part travels the same way:
 * it is read with a placement, moved by it, copied around or mirrored, and appended to the parts
 * of its definition. The caller's definition then treats that list as one group and places it
 * again.
 */
#include "desktop/models/model_text.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "desktop/models/model_line.h"

namespace sb {
namespace {

using Shape = ToyPart::Shape;
using Parts = std::vector<ToyPart>;

const std::map<std::string_view, Shape> kShapes = {
    {"ball", Shape::Ball}, {"dome", Shape::Dome}, {"box", Shape::Box}, {"cone", Shape::Cone},
    {"ring", Shape::Ring}, {"tube", Shape::Tube}, {"fin", Shape::Fin}, {"spot", Shape::Spot}};
const std::map<std::string_view, Role> kRoles = {
    {"body", Role::Body}, {"leg", Role::Leg},   {"arm", Role::Arm},   {"wing", Role::Wing},
    {"tail", Role::Tail}, {"head", Role::Head}, {"spin", Role::Spin}, {"sway", Role::Sway}};
// Plans may name each other in a circle, and this limit ends the recursion. The model itself is at
// depth 0, so a `use` met at depth 8 is refused.
constexpr int kDeepestUse = 8;

glm::mat4 Moved(Vec3 offset) { return glm::translate(glm::mat4(1), offset); }
glm::mat4 Scaled(Vec3 factors) { return glm::scale(glm::mat4(1), factors); }

// What a line says about where its parts go and how they look.
struct Placement {
  Vec3 position{0}, size{1}, turn{0};
  bool mirror = false;
  int around = 1;
  bool glow = false, eye = false, glint = false, bare = false;

  // Returns false with the line untouched if the next word is no option, so that the caller can
  // decide what to do with it.
  bool TakeOption(ModelLine& line) {
    if (line.Take("turn")) {
      turn = line.Point();
    } else if (line.Take("around")) {
      around = line.Count();
    } else {
      return line.TakeFlag(
          {{"mirror", &mirror}, {"glow", &glow}, {"eye", &eye}, {"glint", &glint}, {"bare", &bare}});
    }
    return true;
  }

  // Scales first, then turns, then moves, so the size acts along the part's own axes and the
  // position is not scaled.
  glm::mat4 Matrix() const {
    return Moved(position) * glm::mat4_cast(Euler(turn.x, turn.y, turn.z)) * Scaled(size);
  }
};

// A spot with a host keeps its own frame, which holds angles on the ball, and moves the copy of
// the host's frame instead. The pivot goes along, or the part would swing about a place it has
// left.
void Transform(ToyPart& part, const glm::mat4& matrix) {
  glm::mat4& frame = part.host ? *part.host : part.frame;
  frame = matrix * frame;
  part.joint.pivot = matrix * glm::vec4(part.joint.pivot, 1);
}

// A spot stays without a host while no ball comes before it; a plan of such spots is a face for any head.
void Append(Parts& parts, ToyPart part) {
  if (part.shape == Shape::Spot && !part.host) {
    // Searches from the end, so the nearest ball or dome before the spot becomes its host.
    const auto host = std::find_if(parts.rbegin(), parts.rend(), [](const ToyPart& other) {
      return other.shape == Shape::Ball || other.shape == Shape::Dome;
    });
    if (host != parts.rend()) {
      // A copy, so that spot and host stay together only as long as both receive the same
      // transforms later.
      part.host = host->frame;
      part.joint = host->joint;
      // Counts the parts appended since the host: 0 for a spot right after it, 1 for the next.
      // Later spots are thereby lifted above earlier ones.
      part.layer = static_cast<int>(host - parts.rbegin());
    }
  }
  parts.push_back(std::move(part));
}

// Makes `around` copies at even angles, and twice as many if mirrored: 3 around with mirror gives
// 6, at 0, 120 and 240 degrees.
void AppendCopies(Parts& parts, const Parts& group, const Placement& placement) {
  for (int step = 0; step < placement.around; ++step) {
    const float yaw = 360.f * step / placement.around;
    for (int side = 0; side < (placement.mirror ? 2 : 1); ++side) {
      for (ToyPart part : group) {
        // The frame of a spot without a host holds angles, not lengths. Going around therefore
        // shifts its x by the yaw: a spot at 30 degrees with 2 around lands at 30 and 210.
        const bool loose = part.shape == Shape::Spot && !part.host;
        Transform(part, loose ? Moved({yaw, 0, 0}) : glm::mat4_cast(Yaw(yaw)));
        if (side == 1) Transform(part, Scaled({-1, 1, 1}));
        Append(parts, std::move(part));
      }
    }
  }
}

void Place(Parts& parts, Parts group, const Placement& placement, Joint joint) {
  for (ToyPart& part : group) {
    Transform(part, placement.Matrix());
    // Comes after the transform because this pivot is already in the space of the surrounding
    // definition. Parts that got a role of their own inside a used plan keep it.
    if (part.joint.role == Role::Body) part.joint = joint;
    part.glow |= placement.glow;
    part.eye |= placement.eye;
    part.glint |= placement.glint;
    part.bare |= placement.bare;
  }
  AppendCopies(parts, group, placement);
}

// Reads points until a word is no number. A tube's point has a fourth number, its radius, kept in
// w.
void ReadPoints(ModelLine& line, ToyPart& part) {
  const bool tube = part.shape == Shape::Tube;
  while (line.AtNumber()) {
    const Vec3 point = line.Point();
    // Two equal neighbours would leave a piece without a direction to build the surface along.
    if (!part.points.empty() && point == Vec3(part.points.back())) line.Reject("a point is given twice");
    part.points.emplace_back(point, tube ? line.Number() : 0);
  }
  if (part.points.size() < (tube ? 2u : 3u)) line.Reject("too few points");
}

// A spot gives two angles in degrees and a width and height, halved to reach from its centre. The
// other shapes give a point and full sizes.
void ReadExtent(ModelLine& line, Shape shape, Placement& placement) {
  if (shape == Shape::Spot) {
    placement.position = Vec3{line.Number(), line.Number(), 0};
    placement.size = Vec3{line.Positive() / 2, line.Positive() / 2, 1};
    return;
  }
  placement.position = line.Point();
  placement.size = line.Size() / 2.f;
  // Balls and boxes reach from -1 to 1, but domes and cones stand on 0 and reach up to 1, so their
  // height is not halved. A cone of size 2 4 2 is scaled by 1 4 1.
  if (shape == Shape::Dome || shape == Shape::Cone) placement.size.y *= 2;
}

ToyPart ReadPart(ModelLine& line, Shape shape, const NamedColors& colors, Placement& placement) {
  ToyPart part{.shape = shape, .color = line.TakeColor(colors)};
  if (shape == Shape::Tube || shape == Shape::Fin) {
    // The points already say where the part is, so position and size keep their defaults.
    ReadPoints(line, part);
  } else {
    ReadExtent(line, shape, placement);
  }
  while (!line.done()) {
    if (line.Take("top")) {
      part.top = line.Number();
    } else if (line.Take("hole")) {
      part.hole = line.Number();
    } else if (line.Take("soft")) {
      part.soft = true;
    } else if (line.Take("sides")) {
      part.sides = line.Count();
    } else if (!placement.TakeOption(line)) {
      // A word is left at this point, so this throws; that also keeps the loop from running
      // forever.
      line.ExpectEnd();
    }
  }
  return part;
}

// Add must have seen all files before Toys is called, since a definition may use one from a later
// file. The stored lines are views into the files' texts, which must outlive the reader.
class Reader {
 public:
  void Add(const ModelFile& file) {
    // Reset for each file, so a file cannot continue the definition that the previous one left
    // open.
    Definition* current = nullptr;
    std::string_view rest = file.text;
    for (int number = 1; !rest.empty(); ++number) {
      const std::string_view text = rest.substr(0, rest.find('\n'));
      // The last line may lack a newline; the minimum stops the prefix from passing the end.
      rest.remove_prefix(std::min(text.size() + 1, rest.size()));
      ModelLine line(fmt::format("{}:{}", file.name, number), text);
      if (!line.done()) AddLine(std::move(line), current);
    }
  }

  std::vector<Toy> Toys() const {
    std::vector<Toy> toys;
    for (const std::string& name : models_) toys.push_back(Assemble(name));
    return toys;
  }

 private:
  struct Definition {
    ModelLine heading;
    std::vector<ModelLine> lines = {};
  };

  void AddLine(ModelLine line, Definition*& current) {
    const bool model = line.Take("model");
    if (model || line.Take("plan")) {
      const std::string name(line.Word());
      // The copied line has its keyword and name already taken, so the heading starts at the
      // traits.
      const auto [place, added] = definitions_.emplace(name, Definition{line});
      if (!added) line.Reject(fmt::format("'{}' is defined twice", name));
      if (model) models_.push_back(name);
      // Nodes of a std::map stay where they are, so the pointer survives later insertions.
      current = &place->second;
    } else if (line.Take("colors")) {
      while (!line.done()) palette_.insert(line.TakeNamedColor(palette_));
    } else if (current) {
      current->lines.push_back(std::move(line));
    } else {
      line.Reject("expected 'model', 'plan' or 'colors'");
    }
  }

  Toy Assemble(const std::string& name) const {
    const Definition& definition = definitions_.at(name);
    Toy toy{.name = name};
    toy.parts = Expand(definition, {}, toy, 0);
    if (toy.parts.empty()) definition.heading.Reject("the model has no parts");
    // Checked only for whole models, because a plan may leave its spots open for a head that its
    // user supplies.
    for (const ToyPart& part : toy.parts) {
      if (part.shape == Shape::Spot && !part.host) definition.heading.Reject("a spot has no ball to lie on");
    }
    return toy;
  }

  // `chosen` holds the colours that the users of this definition have picked.
  Parts Expand(const Definition& definition, NamedColors chosen, Toy& toy, int depth) const {
    const float size = ReadHeading(definition.heading, chosen, toy);
    const NamedColors colors = WithPalette(chosen);
    Parts parts;
    Joint joint;
    // Works on a copy, because reading uses a line up and the same plan may be expanded many
    // times.
    for (ModelLine line : definition.lines) {
      const std::string_view word = line.Word();
      Placement placement;
      if (const auto shape = kShapes.find(word); shape != kShapes.end()) {
        const ToyPart part = ReadPart(line, shape->second, colors, placement);
        Place(parts, {part}, placement, joint);
      } else if (const auto role = kRoles.find(word); role != kRoles.end()) {
        // A role holds for the following lines until the next one; `body` takes no pivot.
        joint = {role->second, role->second == Role::Body ? Vec3(0) : line.Point()};
        line.ExpectEnd();
      } else if (word == "use") {
        const Parts group = ReadUse(line, chosen, placement, depth);
        Place(parts, group, placement, joint);
      } else {
        line.Reject(fmt::format("unknown word '{}'", word));
      }
    }
    // Comes last, so that it scales the finished parts together with their places and pivots.
    for (ToyPart& part : parts) Transform(part, Scaled(Vec3(size)));
    return parts;
  }

  // Returns the size.
  float ReadHeading(ModelLine line, NamedColors& chosen, Toy& toy) const {
    float size = 1;
    while (!line.done()) {
      if (line.AtNamedColor()) {
        // insert keeps an existing entry, so a heading only gives defaults: with `skin=red` here
        // and `skin=blue` in the `use` line, skin is blue.
        chosen.insert(line.TakeNamedColor(WithPalette(chosen)));
      } else if (line.Take("size")) {
        size = line.Positive();
      } else if (line.Take("outline")) {
        toy.outline = line.Number();
      } else if (line.Take("lean")) {
        toy.lean = line.Number();
      } else if (!line.TakeFlag({{"flies", &toy.flies},
                                 {"turns", &toy.turns},
                                 {"twirls", &toy.twirls},
                                 {"foremost", &toy.foremost}})) {
        line.ExpectEnd();
      }
    }
    return size;
  }

  Parts ReadUse(ModelLine& line, NamedColors chosen, Placement& placement, int depth) const {
    const std::string name(line.Word());
    const auto used = definitions_.find(name);
    if (used == definitions_.end()) line.Reject(fmt::format("unknown plan '{}'", name));
    if (depth == kDeepestUse) line.Reject(fmt::format("'{}' uses itself", name));
    while (!line.done()) {
      if (line.AtNamedColor()) {
        const auto [key, color] = line.TakeNamedColor(WithPalette(chosen));
        // Overwrites, unlike the heading: the `use` line outranks colours passed down from further
        // out.
        chosen[key] = color;
      } else if (line.Take("at")) {
        placement.position = line.Point();
      } else if (line.Take("size")) {
        placement.size = line.Size();
      } else if (!placement.TakeOption(line)) {
        line.ExpectEnd();
      }
    }
    // Traits such as `flies` belong to the model being assembled, so those of a used definition
    // are dropped.
    Toy unusedTraits;
    return Expand(used->second, std::move(chosen), unusedTraits, depth + 1);
  }

  // Chosen colours win, as insert skips names that are already there.
  NamedColors WithPalette(NamedColors chosen) const {
    chosen.insert(palette_.begin(), palette_.end());
    return chosen;
  }

  // The first definition of a name stays, and a colour can refer only to names read before it.
  NamedColors palette_;
  std::map<std::string, Definition> definitions_;
  std::vector<std::string> models_;
};

}  // namespace

std::vector<Toy> ReadToys(const std::vector<ModelFile>& files) {
  Reader reader;
  for (const ModelFile& file : files) reader.Add(file);
  return reader.Toys();
}

}  // namespace sb
