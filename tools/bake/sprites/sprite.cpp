/*
 * Reads one source file into sprites, drawing SVG at `kAtlasScale` and decoding PNG as it is. An
 * SVG with `data-box` elements yields one sprite for each of them, and any other SVG yields a
 * single one. Both ways meet in `Draw`, which wraps the markup in a new svg element that is as
 * large as the box and its padding. `ReadSprites` names the single pictures after their file and
 * puts the path in front of any error.
 */
#include "bake/sprites/sprite.h"

#include <fmt/core.h>

#include <sstream>

#include "bake/sprites/markup.h"
#include "bake/sprites/svg.h"
#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr const char* kBoxAttribute = "data-box";

/// x, y, width and height.
using Box = std::array<float, 4>;

/// One number stands for four equal ones, and a missing attribute for zeros.
std::array<float, 4> FourNumbers(const Element& element, const char* attribute) {
  std::istringstream in(element.Attribute(attribute));
  std::vector<float> numbers;
  for (float number = 0; in >> number;) numbers.push_back(number);
  if (numbers.size() <= 1) numbers.resize(4, numbers.empty() ? 0 : numbers.front());
  // Reading stops at the end of the text or at the first thing that is no number. `4, 8` stops at
  // the comma, short of the end, and is refused; `4 8` is read to its end but has the wrong count.
  if (!in.eof() || numbers.size() != 4) {
    throw ContentError("{}=\"{}\" must be one number or four", attribute,
                       element.Attribute(attribute));
  }
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Sprite Draw(const Element& element, const Box& box, std::string_view body) {
  Sprite sprite;
  sprite.padding = FourNumbers(element, "data-padding");
  sprite.border = FourNumbers(element, "data-border");
  const auto [x, y, width, height] = box;
  // Left and right borders share the width, top and bottom the height. They may use it up
  // entirely, which leaves no stretchable middle.
  if (sprite.border[0] + sprite.border[2] > width || sprite.border[1] + sprite.border[3] > height) {
    throw ContentError("data-border=\"{}\" is more than the sprite's size",
                       element.Attribute("data-border"));
  }
  const auto [left, top, right, bottom] = sprite.padding;
  // The view box grows by the padding on each side. A box of `0 0 40 20` with padding `2 2 2 6`
  // gives the view box `-2 -2 44 28`, and at three pixels for each unit an image of 132 by 84.
  sprite.image = RenderSvg(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                  R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="{2}" height="{3}" )"
                  R"(viewBox="{0} {1} {2} {3}" stroke-linejoin="round" stroke-linecap="round" )"
                  R"(color="#fff" font-family="'M PLUS 2'">{4}</svg>)",
                  x - left, y - top, left + width + right, top + height + bottom, body),
      kAtlasScale);
  return sprite;
}

Sprite DrawFile(const std::string& svg) {
  const Element root = Element::Root(svg);
  const Box box = {0, 0, FourNumbers(root, "width")[0], FourNumbers(root, "height")[0]};
  // The file's own svg element ends up inside another one, where SVG clips it to its size by
  // default. Visible overflow lets a shadow reach into the padding.
  return Draw(root, box, fmt::format("<style>svg{{overflow:visible}}</style>{}", root.Whole()));
}

std::vector<Sprite> ReadSvgSprites(Job& job, const std::string& path) {
  const SvgSource source = ReadSvgSource(job, path);
  const std::string document = source.Document();
  std::vector<Sprite> sprites;
  size_t from = 0;
  // Only the source's own text is searched, so a `data-box` in an included file makes no sprite
  // here.
  while (const auto element = Element::WithAttribute(source.own, kBoxAttribute, from)) {
    // Going on from the contents, not from the end, also finds boxes nested in this element.
    from = element->ContentsStart();
    const std::string id = element->Attribute("id");
    if (id.empty()) throw ContentError("an element with {} needs an id", kBoxAttribute);
    // The whole document goes into `defs`, where nothing is drawn by itself, and `use` shows the
    // one element. Gradients and other shared parts can still be found by their ids.
    sprites.push_back(Draw(*element, FourNumbers(*element, kBoxAttribute),
                           fmt::format(R"(<defs>{}</defs><use href="#{}"/>)",
                                       Element::Root(document).Contents(), id)));
    sprites.back().name = id;
    // The path keeps sheets apart even when they use the same `data-page`.
    sprites.back().group = path + element->Attribute("data-page");
  }
  if (sprites.empty()) sprites.push_back(DrawFile(document));
  return sprites;
}

}  // namespace

std::vector<Sprite> ReadSprites(Job& job, const std::string& path) try {
  std::vector<Sprite> sprites;
  if (path.ends_with(".svg")) {
    sprites = ReadSvgSprites(job, path);
  } else if (path.ends_with(".png")) {
    sprites.emplace_back().image = Image::Decode(job.ReadText(path));
  } else {
    throw ContentError("an atlas holds only SVG files and pictures");
  }
  // There is at least one sprite by now. Those from a sheet have their id as a name, so this
  // applies only to single pictures.
  if (sprites.front().name.empty()) {
    sprites.front().name = WithoutExtensions(path.substr(path.rfind('/') + 1));
  }
  return sprites;
} catch (const std::exception& error) {
  throw ContentError("{}: {}", path, error.what());
}

}  // namespace modara::bake
