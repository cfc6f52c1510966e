/*
 * Lets the rest of the bake read a shape's members without caring whether they were written as
 * plain values or as "$names". The lookup copies a member, has FillIn replace names in the copy,
 * and returns the member itself if nothing changed, so the source stays as written.
 */
#include "bake/props/prop_shape.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace modara::bake {
namespace {

/// Answers whether anything was replaced.
bool FillIn(Json& json, const PropValues& values, const JsonView& place) {
  if (json.is_structured()) {
    bool changed = false;
    // `|=` doesn't short-circuit, so elements after the first replacement are filled in too.
    for (Json& element : json) changed |= FillIn(element, values, place);
    return changed;
  }
  // Only a whole string is a name: "$w" is replaced, "a$w" is not.
  if (!json.is_string() || !json.get_ref<std::string&>().starts_with('$')) return false;
  const auto known = values.find(json.get<std::string>().substr(1));
  if (known == values.end()) place.Fail(fmt::format("{} has no value", json.get<std::string>()));
  // The inserted value isn't searched again, so values must be resolved before they are stored.
  json = known->second.Raw();
  return true;
}

}  // namespace

PropShape::PropShape(JsonView source, PropValues values)
    : source(std::move(source)), values(std::move(values)) {}

JsonView PropShape::operator[](std::string_view key) const {
  const JsonView member = source[key];
  if (!member) return member;
  Json json = member.Raw();
  if (!FillIn(json, values, member)) return member;
  return JsonView(std::move(json), source.File())
      .Labelled(fmt::format("\"{}\": {}", key, member.Dump()));
}

int PropShape::Count(std::string_view key, int fallback, int least) const {
  const JsonView member = (*this)[key];
  const int count = member.Or(fallback);
  // Only a written count is checked; a fallback may lie below `least`.
  if (member && count < least) member.Fail(fmt::format("must be at least {}", least));
  return count;
}

}  // namespace modara::bake
