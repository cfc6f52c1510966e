/*
 * Reads JSON through light views, each holding a share of the parsed document, a pointer to one
 * value in it and the path that led there. Stepping to a child copies the view, moves the pointer
 * and extends the path, so any failure can name the file and the place. A null pointer means that
 * the value is missing, which differs from a JSON null: lookups by key pass it along, and reading
 * it throws.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {

struct JsonView::Document {
  Document(Json root, std::string file) : root(std::move(root)), file(std::move(file)) {}

  Json root;
  std::string file;
};

// The pointer aims into the shared document, so a child view stays valid after the view it came
// from is gone.
JsonView::JsonView(Json root, std::string file)
    : document(std::make_shared<Document>(std::move(root), std::move(file))),
      value(&document->root) {}

JsonView JsonView::Parse(std::string_view text, std::string file) {
  // A value beyond the limit is dropped as soon as it opens, so the deep part is never built.
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    // Once the limit is passed everything is dropped, and the check after the parse turns the
    // leftover root into an error.
    return !tooDeep;
  };
  Json root;
  try {
    root = Json::parse(text, keep, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // Cuts off the library's bracketed error id and keeps the readable part.
    throw ContentError("{}: {}", file, message.substr(message.find("] ") + 2));
  }
  if (tooDeep) throw ContentError("{}: it is nested more than {} deep", file, kMaxDepth);
  return {std::move(root), std::move(file)};
}

JsonView JsonView::Load(const std::string& file) { return Parse(ReadFile(file), file); }

bool JsonView::IsNull() const { return value && value->is_null(); }
bool JsonView::IsBool() const { return value && value->is_boolean(); }
bool JsonView::IsNumber() const { return value && value->is_number(); }
bool JsonView::IsString() const { return value && value->is_string(); }
bool JsonView::IsArray() const { return value && value->is_array(); }
bool JsonView::IsObject() const { return value && value->is_object(); }

// A missing object yields missing members, so a chain of optional keys needs no checks between
// steps. The path still grows, and a later read reports all of it.
JsonView JsonView::operator[](std::string_view key) const {
  if (!value) return Child(nullptr, key);
  Expect(IsObject(), "an object");
  const auto member = value->find(key);
  return Child(member == value->end() ? nullptr : &*member, key);
}

// Unlike a lookup by key, this throws on a missing value and on an index past the end.
JsonView JsonView::At(size_t index) const {
  Expect(IsArray(), "an array");
  if (index >= value->size()) Fail(fmt::format("expected at least {} elements", index + 1));
  return Child(&(*value)[index], fmt::format("[{}]", index));
}

// A missing value and a JSON null both count 0; a number, text or boolean counts 1.
size_t JsonView::Size() const { return value ? value->size() : 0; }

std::vector<JsonView> JsonView::Elements() const {
  std::vector<JsonView> elements;
  if (!value) return elements;
  // Only a missing array counts as empty; a JSON null here is an error.
  Expect(IsArray(), "an array");
  elements.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) elements.push_back(At(i));
  return elements;
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
  std::vector<std::pair<std::string, JsonView>> members;
  if (!value) return members;
  Expect(IsObject(), "an object");
  // Must be a reference to the stored object, since the child views keep pointers to its members.
  for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
    members.emplace_back(key, Child(&member, key));
  }
  return members;
}

void JsonView::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (!value) return;
  Expect(IsObject(), "an object");
  for (const auto& [key, member] : value->get_ref<const Json::object_t&>()) {
    // Fails through the child, so that the message's path ends in the offending key.
    if (std::ranges::find(keys, key) == keys.end()) Child(&member, key).Fail("unknown key");
  }
}

void JsonView::Fail(std::string_view problem) const {
  if (path.empty()) throw ContentError("{}: {}", File(), problem);
  throw ContentError("{}: {}: {}", File(), path, problem);
}

// Only the path is replaced; children of the new view extend the label.
JsonView JsonView::Labelled(std::string place) const {
  JsonView view = *this;
  view.path = std::move(place);
  return view;
}

const Json& JsonView::Raw() const {
  Expect(value != nullptr, "a value");
  return *value;
}

std::string JsonView::Dump() const {
  // Invalid UTF-8 is replaced, as the default would throw, and this also runs while an error
  // message is being built.
  return Raw().dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string& JsonView::File() const {
  static const std::string kNoFile;
  return document ? document->file : kNoFile;
}

JsonView JsonView::Child(const Json* child, std::string_view step) const {
  JsonView view = *this;
  view.value = child;
  // Keys are joined by dots and indices are not: "items", "[2]" and "name" make "items[2].name".
  if (!path.empty() && !step.starts_with('[')) view.path += '.';
  view.path += step;
  return view;
}

void JsonView::Expect(bool holds, std::string_view what) const {
  if (holds) return;
  if (!value) Fail(fmt::format("missing; expected {}", what));
  // Arrays and objects are given by type alone, which keeps a large one out of the message. `Fail`
  // always throws, so the value is present by this line.
  Fail(fmt::format("expected {}, found {}", what,
                   value->is_structured() ? std::string(value->type_name()) : Dump()));
}

void JsonView::ReadFloats(float* parts, size_t count) const {
  // One number stands for all the parts: 2 read as three floats gives 2, 2, 2.
  if (IsNumber()) {
    std::fill_n(parts, count, value->get<float>());
    return;
  }
  if (!IsArray() || value->size() != count || !std::ranges::all_of(*value, &Json::is_number)) {
    Expect(false, fmt::format("{} numbers", count));
  }
  for (size_t i = 0; i < count; ++i) parts[i] = (*value)[i].get<float>();
}

void JsonView::Read(bool& result) const {
  Expect(IsBool(), "true or false");
  result = value->get<bool>();
}

void JsonView::Read(int& result) const {
  // Goes by how the number is written, so 3.0 is refused.
  Expect(value && value->is_number_integer(), "a whole number");
  // Checked as a double, which holds every 32-bit integer exactly; converting 3000000000 straight
  // to int would change it silently.
  const auto number = value->get<double>();
  Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(),
         "a number that fits 32 bits");
  result = value->get<int>();
}

void JsonView::Read(float& result) const { result = static_cast<float>(As<double>()); }

void JsonView::Read(double& result) const {
  Expect(IsNumber(), "a number");
  result = value->get<double>();
}

void JsonView::Read(std::string& result) const {
  Expect(IsString(), "a text");
  result = value->get<std::string>();
}

void JsonView::Read(Color& result) const {
  if (IsArray()) {
    // Three numbers make an opaque colour; an array of any other length is read as four, and fails
    // unless it has four.
    result = Color::FromVec4(Size() == 3 ? Vec4(As<Vec3>(), 1) : As<Vec4>());
    return;
  }
  const auto color = IsString() ? Color::FromHex(As<std::string>()) : std::nullopt;
  Expect(color.has_value(), "a colour such as \"#ff4a9e\"");
  result = *color;
}

}  // namespace modara
