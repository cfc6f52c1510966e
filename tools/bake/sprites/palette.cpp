/*
 * Turns the palette's JSON into a lookup from names to colours and writes those colours into SVG
 * text. The constructor expands each ramp into its four shades, a `.face` entry and a gradient.
 * `Apply` works in two passes: `Repeat` first copies elements for their ramps and qualifies the
 * names inside them, then the remaining names are looked up. The order matters, because a bare
 * shade such as `$base` means something only within a ramp.
 */
#include "bake/sprites/palette.h"

#include <fmt/core.h>

#include <array>
#include <functional>
#include <sstream>

#include "bake/sprites/markup.h"
#include "engine/base/error.h"

namespace modara::bake {
namespace {

constexpr std::array kShades = {"light", "base", "lip", "outline"};
constexpr const char* kRampsAttribute = "data-ramps";

std::string ReplaceNames(std::string text,
                         const std::function<std::string(const std::string&)>& replacement) {
  for (size_t at = 0; (at = text.find('$', at)) != std::string::npos;) {
    // A name is made of lower-case letters and dots, so a dot directly after a name counts as part
    // of it.
    const size_t end =
        std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz.", at + 1), text.size());
    // A "$" with no name behind it is a currency sign.
    const std::string value = end == at + 1 ? "$" : replacement(text.substr(at + 1, end - at - 1));
    text.replace(at, end - at, value);
    // Skips what was just inserted. `Repeat` puts in text that itself starts with `$`, which would
    // otherwise be found again without end.
    at += value.size();
  }
  return text;
}

}  // namespace

Palette::Palette(Job& job) {
  for (const auto& [name, value] : job.ReadJson(kSource).Members()) {
    if (value.IsString()) {
      colours[name] = value.As<std::string>();
      continue;
    }
    if (value.Size() != kShades.size()) value.Fail("expected a colour, or a ramp of four");
    for (size_t i = 0; i < kShades.size(); ++i) {
      // A ramp `gold` yields `gold.light`, `gold.base`, `gold.lip` and `gold.outline`.
      colours[name + "." + kShades[i]] = value.At(i).As<std::string>();
    }
    // The face is a reference to the gradient `gold-face`, which the document must contain;
    // `Gradients` supplies it.
    colours[name + ".face"] = fmt::format("url(#{}-face)", name);
    allRamps += name + " ";
    gradients += fmt::format(R"(<linearGradient id="{}-face" x2="0" y2="1"><stop stop-color="{}"/>)"
                             R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                             name, colours[name + ".light"], colours[name + ".base"]);
  }
}

std::string Palette::Apply(std::string svg) const {
  // Each round takes the attribute off the element it copies, which is what ends the loop. `list`
  // and the element's parts are copied out before `svg` changes, as `element` only views it.
  while (const auto element = Element::WithAttribute(svg, kRampsAttribute)) {
    const std::string list = element->Attribute(kRampsAttribute);
    svg.replace(element->Start(), element->Whole().size(),
                Repeat(element->Without(kRampsAttribute), element->Attribute("id"),
                       list == "all" ? allRamps : list));
  }
  return ReplaceNames(std::move(svg), [this](const std::string& name) {
    const auto colour = colours.find(name);
    if (colour == colours.end()) throw ContentError("${} is not in {}", name, kSource);
    return colour->second;
  });
}

std::string Palette::Repeat(const std::string& element, const std::string& id,
                            const std::string& rampList) const {
  if (id.empty()) throw ContentError("an element with {} needs an id", kRampsAttribute);
  const std::string idAttribute = "id=\"" + id;
  std::string copies;
  std::istringstream ramps(rampList);
  for (std::string ramp; ramps >> ramp;) {
    // Only ramps have a `.face` entry, so this refuses plain colours as well as unknown names.
    if (!colours.contains(ramp + ".face"))
      throw ContentError("{}: {} has no ramp \"{}\"", id, kSource, ramp);
    std::string copy = element;
    // The suffix goes between the id and its closing quote: `id="gem"` becomes `id="gem_gold"`.
    copy.insert(copy.find(idAttribute) + idAttribute.size(), "_" + ramp);
    copies += ReplaceNames(std::move(copy), [&](const std::string& name) {
      if (name == "ramp") return ramp;
      // For the ramp `gold`, `$base` becomes `$gold.base`, while `$ink` stays as it is unless
      // there is a `gold.ink`. Either way the `$` is kept for the second pass in `Apply`, which
      // also reports unknown names.
      return "$" + (colours.contains(ramp + "." + name) ? ramp + "." + name : name);
    });
  }
  return copies;
}

}  // namespace modara::bake
