#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace modara {

/// A JSON value whose objects keep their order. Include <nlohmann/json.hpp> to build or change one.
using Json = nlohmann::ordered_json;

/// A read-only place in a JSON document that knows its file and key, so that every complaint names
/// both. It keeps the document alive and is cheap to copy. Every failure is a `ContentError`.
///
/// A view may stand for a member that isn't there: it is false, and reading it fails.
class JsonView {
 public:
  JsonView() = default;
  JsonView(Json document, std::string file);

  /// Copying or writing out a value recurses once for each level, so a text nested deeper than
  /// this is refused rather than left to use up the stack. Content nests far less.
  static constexpr int kMaxDepth = 64;

  /// Parses `text`, which may hold comments; `file` is the name that errors give. Throws a
  /// `ContentError` that names `file` for a text that isn't JSON or is nested too deeply.
  static JsonView Parse(std::string_view text, std::string file);
  static JsonView Load(const std::string& file);

  explicit operator bool() const { return value != nullptr; }
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// The member of an object, which may be absent. Absent too when this view is.
  JsonView operator[](std::string_view key) const;
  JsonView operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  /// The element of an array, which must be there.
  JsonView At(size_t index) const;
  /// The number of elements or members; 0 when absent.
  size_t Size() const;
  /// The elements of an array and the members of an object, in order; none when absent.
  std::vector<JsonView> Elements() const;
  std::vector<std::pair<std::string, JsonView>> Members() const;

  /// The value as bool, int, float, double, std::string, Vec2, Vec3, Vec4 (an array, or one number
  /// for all parts), Color ("#rrggbb[aa]" or an array), a `NamedEnum`, or a std::vector of those.
  template <class T>
  T As() const {
    T result{};
    Read(result);
    return result;
  }

  /// The same, or `fallback` when absent.
  template <class T>
  T Or(T fallback) const {
    if (value) Read(fallback);
    return fallback;
  }
  std::string Or(const char* fallback) const { return Or<std::string>(fallback); }

  /// Fails when this object has a member that isn't listed, which is how typing errors are caught.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Throws "file: key: problem".
  [[noreturn]] void Fail(std::string_view problem) const;

  /// The same value, with `place` standing for its key in errors.
  JsonView Labelled(std::string place) const;

  const Json& Raw() const;
  /// The value as compact JSON text.
  std::string Dump() const;
  const std::string& File() const;

 private:
  struct Document;

  JsonView Child(const Json* child, std::string_view step) const;
  void Expect(bool holds, std::string_view what) const;
  void ReadFloats(float* parts, size_t count) const;

  void Read(bool& result) const;
  void Read(int& result) const;
  void Read(float& result) const;
  void Read(double& result) const;
  void Read(std::string& result) const;
  void Read(Color& result) const;

  template <glm::length_t N>
  void Read(glm::vec<N, float>& result) const {
    ReadFloats(&result.x, N);
  }

  template <NamedEnum Enum>
  void Read(Enum& result) const {
    if (const auto known = EnumFromName<Enum>(As<std::string>())) {
      result = *known;
      return;
    }
    std::string names = "one of";
    for (const auto& entry : NamesOf(Enum{})) names.append(" ").append(entry.name);
    Expect(false, names);
  }

  template <class T>
  void Read(std::vector<T>& result) const {
    Expect(IsArray(), "an array");
    result.clear();
    for (const JsonView& element : Elements()) result.push_back(element.As<T>());
  }

  std::shared_ptr<const Document> document;
  const Json* value = nullptr;
  std::string path;
};

}  // namespace modara
