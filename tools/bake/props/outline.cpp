/*
 * Reads a flat figure from points or an SVG-like path and makes a slab with bevelled edges from
 * it. ReadOutline brings each figure into one shape: counter-clockwise, with no repeated
 * neighbours and no closing point. The rest relies on that: cutting into triangles, finding which
 * side of an edge is outside, and the winding of caps and rim. Extrude joins the caps and the rim,
 * which both pull their points inwards along the same mitre and so meet.
 */
#include "bake/props/outline.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <sstream>

namespace modara::bake {
namespace {

constexpr float kSharpCornerDegrees = 40;
// Keeps the bevel of a pointed corner from shooting across the figure.
constexpr float kLongestMitre = 2.5f;

// Positive when b lies counter-clockwise of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Blends neighbouring controls until one point is left, so it serves curves of any degree. For
// (0,0), (1,2), (2,0) at t = 0.5 it gets (0.5,1) and (1.5,1), then (1,1). The list is taken by
// value because it is overwritten.
Vec2 Bezier(std::vector<Vec2> controls, float t) {
  for (size_t count = controls.size(); count > 1; --count) {
    for (size_t i = 0; i + 1 < count; ++i) controls[i] = Lerp(controls[i], controls[i + 1], t);
  }
  return controls[0];
}

Outline ReadPath(const JsonView& source, int curveSegments) {
  std::string text = source.As<std::string>();
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream stream(text);
  const auto number = [&] {
    float value = 0;
    if (!(stream >> value)) source.Fail("a number is missing from the path");
    return value;
  };
  // The braces fix the order of the two reads, x before y; call arguments would not.
  const auto point = [&] { return Vec2{number(), number()}; };

  Outline points;
  char command = 0;
  while (!(stream >> std::ws).eof()) {
    // Without a new letter the last command goes on, so "M 0 0 1 0 1 1" gives three points.
    if (std::isalpha(stream.peek())) stream >> command;
    // The other commands need a last point to start from.
    if (points.empty() && command != 'M') source.Fail("a path starts with M");
    if (command == 'Z') break;
    if (command == 'M' || command == 'L') {
      points.push_back(point());
    } else if (command == 'H') {
      points.emplace_back(number(), points.back().y);
    } else if (command == 'V') {
      points.emplace_back(points.back().x, number());
    } else if (command == 'Q' || command == 'C') {
      std::vector<Vec2> controls{points.back(), point(), point()};
      if (command == 'C') controls.push_back(point());
      // Starts at 1, because the start of the curve is already the last point of the outline.
      for (int i = 1; i <= curveSegments; ++i) {
        points.push_back(Bezier(controls, static_cast<float>(i) / curveSegments));
      }
    } else {
      source.Fail("a path knows only M, L, H, V, Q, C and Z");
    }
  }
  return points;
}

bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, uint32_t a, uint32_t b,
           uint32_t c) {
  const auto turn = [&](uint32_t from, uint32_t to, uint32_t point) {
    return Cross(outline[to] - outline[from], outline[point] - outline[from]);
  };
  // The corner at b must turn left, and no other remaining point may lie in the triangle or on its
  // edge.
  return turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](uint32_t p) {
           return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                  turn(c, a, p) >= 0;
         });
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
  std::vector<uint32_t> left(outline.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // A whole round with no ear leaves only points in a line.
  for (size_t i = 0, tries = 0; left.size() > 2 && tries < left.size(); i = (i + 1) % left.size()) {
    const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i],
                   c = left[(i + 1) % left.size()];
    // Counts the corners tried since the last ear. A square gives (3,0,1), which removes point 0,
    // and then (1,2,3).
    ++tries;
    if (!IsEar(outline, left, a, b, c)) continue;
    triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + static_cast<ptrdiff_t>(i));
    tries = 0;
  }
  return triangles;
}

/// The directions out of the figure at one of its points.
struct Corner {
  Vec3 before, after, mitre;
};

Corner CornerAt(const Outline& outline, size_t i) {
  const auto outward = [&](size_t from) {
    const Vec2 along = outline[(from + 1) % outline.size()] - outline[from % outline.size()];
    // With the figure on the left of each edge, the right-hand side points out: the bottom edge
    // runs along (1,0) and gives (0,-1).
    return Normalized(Vec3(along.y, -along.x, 0));
  };
  const Vec3 before = outward(i + outline.size() - 1), after = outward(i);
  const Vec3 middle = Normalized(before + after);
  // Dividing by the cosine of half the turn moves both edges by the full bevel: at a square corner
  // the mitre is 1.41 long. The limit keeps it at 2.5 or less.
  const Vec3 mitre = middle / std::max(glm::dot(middle, after), 1 / kLongestMitre);
  // A sharp corner keeps one normal for each edge and so looks hard; a gentle one shares the
  // middle normal and looks round.
  if (AngleBetween(before, after) > kSharpCornerDegrees) return {before, after, mitre};
  return {middle, middle, mitre};
}

Surface Cap(const Outline& outline, float z, float bevel) {
  Surface cap{.vertices = {}, .indices = Triangulate(outline)};
  for (size_t i = 0; i < outline.size(); ++i) {
    cap.vertices.push_back(
        {.position = Vec3(outline[i], z) - CornerAt(outline, i).mitre * bevel, .normal = kForward});
  }
  // The counter-clockwise triangles face +z. The front cap, and the only face of a slab without
  // depth, must look towards -z.
  if (z <= 0) cap.Flip();
  return cap;
}

Surface Rim(const Outline& outline, float depth, float bevel) {
  // Each row: its z, and whether it lies on the back cap (1), the front cap (-1) or between them.
  std::vector<Vec2> rows{{bevel - depth / 2, 0}};
  // Depth 2 and bevel 0.5 give rows at z = -1, -0.5, 0.5 and 1. When the bevel takes half the
  // depth, both side rows fall on z = 0 and one is enough. The rows must rise in z, since the
  // winding below counts on it.
  if (bevel < depth / 2) rows.emplace_back(depth / 2 - bevel, 0);
  if (bevel > 0) {
    rows.insert(rows.begin(), {-depth / 2, -1});
    rows.emplace_back(depth / 2, 1);
  }
  Surface rim;
  const auto addColumn = [&](size_t point, Vec3 normal) {
    for (const Vec2 row : rows) {
      const Vec3 inset = CornerAt(outline, point).mitre * bevel * std::abs(row.y);
      rim.vertices.push_back({.position = Vec3(outline[point], row.x) - inset,
                              .normal = row.y == 0 ? normal : kForward * row.y});
    }
  };
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t next = (i + 1) % outline.size();
    const auto first = static_cast<uint32_t>(rim.vertices.size());
    const auto height = static_cast<uint32_t>(rows.size());
    // Each edge has two columns of its own, so a corner can have a different normal on either
    // side.
    addColumn(i, CornerAt(outline, i).after);
    addColumn(next, CornerAt(outline, next).before);
    for (uint32_t a = first, b = first + height; a + 1 < first + height; ++a, ++b) {
      rim.indices.insert(rim.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  }
  return rim;
}

}  // namespace

Outline ReadOutline(const JsonView& source, int curveSegments) {
  Outline outline = source.IsString() ? ReadPath(source, curveSegments) : source.As<Outline>();
  // A repeated point would make an edge of length zero, which has no direction.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < 1e-5f) {
    outline.pop_back();
  }
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    // Sums up to twice the signed area, of which only the sign and zero matter. An empty outline
    // also ends at 0 and fails.
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (area == 0) source.Fail("the outline encloses nothing");
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

Surface Extrude(const Outline& outline, float depth, float bevel) {
  // A larger bevel would push the two side rows past each other.
  bevel = std::min(bevel, depth / 2);
  Surface slab = Cap(outline, -depth / 2, bevel);
  if (depth > 0) {
    slab.Append(Cap(outline, depth / 2, bevel));
    slab.Append(Rim(outline, depth, bevel));
  }
  const Bounds extent = slab.Extent();
  for (Vertex& vertex : slab.vertices) {
    // Measured over the whole slab, so caps and rim share one mapping. The swapped y limits put v
    // = 0 at the top.
    vertex.uv = {InverseLerp(extent.min.x, extent.max.x, vertex.position.x),
                 InverseLerp(extent.max.y, extent.min.y, vertex.position.y)};
  }
  return slab;
}

}  // namespace modara::bake
