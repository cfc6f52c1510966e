#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/field_codec.h"

namespace modara {

/// What a component, or a record inside one, declares in its `Describe`. The one declaration
/// serves loading, copying and checking. Names must be literals.
///
/// A field may be anything that has a `FieldCodec`: plain values, named enumerations, `Ref`s,
/// `Asset`s, `Action`s, records with a `Describe` of their own, and containers of those.
class Fields {
 public:
  template <class Described>
  static Fields Of(Described& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  /// Content must set this field. A `Ref` that it leaves out finds the object below that is named
  /// after the field.
  template <class T>
  void Required(std::string_view name, T& member) {
    fields.push_back({name, &member, &kType<T>, /*required=*/true});
  }

  /// The member keeps its value when content leaves this field out.
  template <class T>
  void Optional(std::string_view name, T& member) {
    fields.push_back({name, &member, &kType<T>, /*required=*/false});
  }

  /// A key that is only a shorter way to set declared fields, so a copy has no need of it.
  /// Keys are read in the order of their declaration.
  void Shorthand(std::string_view name, std::function<void(const JsonView&)> read) {
    fields.push_back({.name = name, .shorthand = std::move(read)});
  }

  /// A member that copies keep, but that only shorthands and code set.
  template <class T>
  void Copied(T& member) {
    fields.push_back({.member = &member, .type = &kCopiedType<T>});
  }

  /// A method that controls, animation events and messages call by name. It takes nothing, or one
  /// bool, int, float or std::string.
  template <std::derived_from<Component> Owner, class... Parameter>
  void Handler(std::string_view name, void (Owner::*method)(Parameter...)) {
    handlers.push_back({name, [method](Component& self, [[maybe_unused]] std::string_view text) {
                          (static_cast<Owner&>(self).*
                           method)(Argument<std::remove_cvref_t<Parameter>>(text)...);
                        }});
  }

  /// The member declared under `name`; null when there is none of that type.
  template <class T>
  T* Find(std::string_view name) const {
    return static_cast<T*>(Find(name, typeid(T)));
  }

  bool HasHandler(std::string_view name) const;
  bool Call(Component& self, std::string_view name, std::string_view argument) const;

  /// Sets the members from a JSON object; references are followed from `owner`. Fails on an unknown
  /// key, a missing required one, or a value that doesn't fit.
  void Read(const JsonView& values, SceneObject& owner) const;
  /// Sets the members from those that another object of the same type declared.
  void CopyFrom(const Fields& original, const CopyMap& copies) const;

 private:
  struct Type {
    const std::type_info& id;
    bool isReference;
    void (*read)(void* member, const JsonView& value, SceneObject& owner);
    void (*copy)(void* member, const void* original, const CopyMap& copies);
  };

  struct Field {
    std::string_view name;
    void* member = nullptr;
    const Type* type = nullptr;
    bool required = false;
    std::function<void(const JsonView&)> shorthand;
  };

  struct NamedHandler {
    std::string_view name;
    std::function<void(Component&, std::string_view)> call;
  };

  template <class T>
  static constexpr Type kCopiedType{
      typeid(T), false,
      [](void*, const JsonView& value, SceneObject&) { value.Fail("unknown field"); },
      [](void* member, const void* original, const CopyMap&) {
        *static_cast<T*>(member) = *static_cast<const T*>(original);
      }};

  template <class T>
  static constexpr Type kType{typeid(T), requires(T member){member.Life();
},
    [](void* member, const JsonView& value, SceneObject& owner) {
      FieldCodec<T>::Read(*static_cast<T*>(member), value, owner);
    },
    [](void* member, const void* original, const CopyMap& copies) {
      FieldCodec<T>::Copy(*static_cast<T*>(member), *static_cast<const T*>(original), copies);
    }
};  // namespace modara

template <class T>
static T Argument(std::string_view text) {
  if constexpr (std::constructible_from<T, std::string_view>) {
    return T(text);
  } else {
    return JsonView::Parse(text, "a handler's argument").As<T>();
  }
}

void* Find(std::string_view name, const std::type_info& type) const;
static void ReadMissing(const Field& field, const JsonView& values, SceneObject& owner);

std::vector<Field> fields;
std::vector<NamedHandler> handlers;
}
;

/// A record: a plain struct that declares its fields as a component does.
template <class T>
requires requires(T record, Fields fields) { record.Describe(fields); }
struct FieldCodec<T> {
  static void Read(T& field, const JsonView& value, SceneObject& owner) {
    Fields::Of(field).Read(value, owner);
  }
  static void Copy(T& field, const T& original, const CopyMap& copies) {
    // Describing only takes the members' addresses.
    Fields::Of(field).CopyFrom(Fields::Of(const_cast<T&>(original)), copies);
  }
};

}  // namespace modara
