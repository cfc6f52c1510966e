/*
 * Keeps released objects of all types in one list, cleared on the way in and matched by exact
 * dynamic type on the way out.
 */
#include "framework/reference_pool.h"

#include <algorithm>
#include <vector>

namespace modara {
namespace {

std::vector<std::shared_ptr<Poolable>> waiting;

}  // namespace

void ReferencePool::Release(std::shared_ptr<Poolable> object) {
  if (!object || object->released) return;
  object->released = true;
  object->Clear();
  waiting.push_back(std::move(object));
}

std::shared_ptr<Poolable> ReferencePool::Reuse(const std::type_info& type) {
  const auto found = std::find_if(waiting.begin(), waiting.end(), [&](const auto& candidate) {
    const Poolable& object = *candidate;
    // A count of one means that the list holds the last reference; an object somebody still holds
    // is passed over and stays waiting.
    return candidate.use_count() == 1 && typeid(object) == type;
  });
  if (found == waiting.end()) return nullptr;
  std::shared_ptr<Poolable> object = std::move(*found);
  waiting.erase(found);
  object->released = false;
  return object;
}

}  // namespace modara
