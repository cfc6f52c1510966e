/*
 * Works on the list of members that one `Describe` call declared: it looks up fields and handlers
 * by name, fills the members from JSON and copies them between two objects of the same type.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace modara {

bool Fields::HasHandler(std::string_view name) const {
  return std::ranges::find(handlers, name, &NamedHandler::name) != handlers.end();
}

bool Fields::Call(Component& self, std::string_view name, std::string_view argument) const {
  const auto handler = std::ranges::find(handlers, name, &NamedHandler::name);
  if (handler == handlers.end()) return false;
  handler->call(self, argument);
  return true;
}

void* Fields::Find(std::string_view name, const std::type_info& type) const {
  const auto field = std::ranges::find(fields, name, &Field::name);
  // A shorthand has no type, so it is never found here. The type must match exactly, as the caller
  // casts the pointer to it.
  return field != fields.end() && field->type && field->type->id == type ? field->member : nullptr;
}

void Fields::Read(const JsonView& values, SceneObject& owner) const {
  // All keys are checked before the first member is set, so an unknown key at this level leaves
  // the members untouched.
  for (const auto& [name, value] : values.Members()) {
    if (std::ranges::find(fields, name, &Field::name) == fields.end()) value.Fail("unknown field");
  }
  for (const Field& field : fields) {
    const JsonView value = values[field.name];
    // A null counts as left out: an optional member keeps its value, and a required one goes to
    // `ReadMissing`.
    if (!value || value.IsNull()) {
      if (field.required) ReadMissing(field, values, owner);
    } else if (field.shorthand) {
      field.shorthand(value);
    } else {
      field.type->read(field.member, value, owner);
    }
  }
}

void Fields::ReadMissing(const Field& field, const JsonView& values, SceneObject& owner) {
  if (!field.type->isReference) values[field.name].Fail("this required field is missing");
  // This must come before the read, which would go on to search the ancestors too, while a field
  // that was left out may only find an object below.
  if (!owner.FindDescendant(field.name)) {
    values[field.name].Fail("this required field is missing, and no object below has its name");
  }
  // Builds content in which the field's name is also its value, so a missing "door" is read as if
  // it said "door": "door".
  const JsonView ownName(Json{{field.name, field.name}}, values.File());
  field.type->read(field.member, ownName[field.name], owner);
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
  // Fields are paired by position, which relies on `Describe` declaring the same ones in the same
  // order for both objects.
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].type)
      fields[i].type->copy(fields[i].member, original.fields.at(i).member, copies);
  }
}

}  // namespace modara
