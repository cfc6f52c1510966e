/*
 * Gives each tracked object a slot and that slot's current generation. Destruction raises the
 * generation, so old handles stop matching even after the slot is reused.
 */
#include "engine/base/ref.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace modara {
namespace {

constexpr uint32_t kNeverAlive = 1;

struct LifeTable {
  std::vector<uint32_t> generations{kNeverAlive};
  std::vector<uint32_t> freeSlots;
};

/// Never destroyed, because statics hold tracked objects and handles to the very end.
LifeTable& Table() {
  static auto* table = new LifeTable;
  return *table;
}

}  // namespace

// Set at compile time, so default handles can be tested before the table exists: their generation
// 0 never matches the 1 here.
constinit const uint32_t* LifeId::generations = &kNeverAlive;

Tracked::Tracked() {
  LifeTable& table = Table();
  if (table.freeSlots.empty()) {
    life.slot = static_cast<uint32_t>(table.generations.size());
    table.generations.push_back(1);
    // Growing may move the array, so the shared pointer is renewed.
    LifeId::generations = table.generations.data();
  } else {
    life.slot = table.freeSlots.back();
    table.freeSlots.pop_back();
  }
  life.generation = table.generations[life.slot];
}

Tracked::~Tracked() {
  LifeTable& table = Table();
  // Runs after derived destructors, during which handles still read as alive.
  ++table.generations[life.slot];
  table.freeSlots.push_back(life.slot);
}

void ThrowNullRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the `*` of the pointer type.
  name.pop_back();
  throw Error("Used a null or destroyed Ref<{}>.", name);
}

}  // namespace modara
