#pragma once
// The per-slot objects of the board: two sides (BoardTexts::kFirstSideKey, kSecondSideKey)
// with slots 1 to 3. GetOrCreateSlotInstance answers the component of a type that stands in a
// slot, cloning the slot's template the first time; SetSlotEntry writes a side's list of three
// slot entries. The battle setup owns one and supplies the templates and the placement step
// (the unit's own side and slot, its children's sorting).
// Owned by: its owner (the battle setup); holds Refs only. Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::Board {

class BoardSlotInstances {
 public:
  // The template object of (side, slot); an empty Ref when the setup has none.
  using TemplateSource =
      std::function<Engine::Ref<Engine::GameObject>(const std::string& side, std::int32_t slot)>;
  // Runs on the new, still inactive instance before it is activated.
  using PlacementStep = std::function<void(const Engine::Ref<Engine::GameObject>& instance,
                                           const std::string& side, std::int32_t slot)>;

  BoardSlotInstances() = default;
  explicit BoardSlotInstances(TemplateSource templates, PlacementStep placement = {})
      : templates_(std::move(templates)), placement_(std::move(placement)) {}

  // Slot number - 1 on the first side, slot number + 2 on the second. Another side text is an
  // ArgumentError; a slot outside 1..3 an ArgumentOutOfRangeError.
  static std::int32_t SlotKey(const std::string& side, std::int32_t slot);
  // The sorting order of a new instance: 6 for slot 1, 2 for slot 2, 11 for any other.
  static std::int32_t SlotSortingOrder(std::int32_t slot);

  // The T of (side, slot): the stored instance, or a new clone of the slot's template under
  // the parent. A stored instance of another type, a missing or destroyed parent, or a slot
  // without a template is an InvalidOperationError, and nothing is created. The template's
  // active state is the same afterwards whatever happens.
  template <class T>
  Engine::Ref<T> GetOrCreateSlotInstance(const Engine::Ref<Engine::Transform>& parent,
                                         const std::string& side, std::int32_t slot) {
    Engine::Ref<Engine::Component> found = GetOrCreate(
        parent, side, slot, T::StaticTypeName(),
        [](const Engine::Ref<Engine::Component>& component) {
          return static_cast<bool>(component.template As<T>());
        },
        [](const Engine::Ref<Engine::GameObject>& object) -> Engine::Ref<Engine::Component> {
          return object->template GetComponent<T>();
        });
    return found.template As<T>();
  }

  // Pads the list with empty entries to three, then sets entry slot - 1. A slot below 1 or
  // above the list's length is an ArgumentOutOfRangeError.
  static void SetSlotEntry(std::vector<Engine::Ref<Engine::GameObject>>& list, std::int32_t slot,
                           Engine::Ref<Engine::GameObject> object);

  // The live instance stored under the key, or an empty Ref.
  Engine::Ref<Engine::Component> InstanceAt(std::int32_t key) const;
  void Clear() { instances_.clear(); }

 private:
  using IsType = bool (*)(const Engine::Ref<Engine::Component>&);
  using TakeType = Engine::Ref<Engine::Component> (*)(const Engine::Ref<Engine::GameObject>&);

  Engine::Ref<Engine::Component> GetOrCreate(const Engine::Ref<Engine::Transform>& parent,
                                             const std::string& side, std::int32_t slot,
                                             std::string_view typeName, IsType isType,
                                             TakeType take);

  TemplateSource templates_;
  PlacementStep placement_;
  std::map<std::int32_t, Engine::Ref<Engine::Component>> instances_;
};

}  // namespace Tarv::Game::Board
