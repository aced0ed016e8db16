/*
 * Keeps at most one component per side and slot in a map, and makes missing ones by cloning a
 * template. A request turns side and slot into a key, answers a stored instance of the right type,
 * and otherwise checks parent and template before anything in the scene changes. The clone is then
 * named, placed, sorted and activated before it is stored, so an attempt that fails on the way
 * leaves no entry and a later call can try again. The list helper stands apart and touches no map
 * entry.
 */
#include "Tarv.Game/Board/BoardSlotInstances.h"

#include <string>

#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Object.h"

namespace Tarv::Game::Board {

std::int32_t BoardSlotInstances::SlotKey(const std::string& side, std::int32_t slot) {
  const bool first = side == BoardTexts::kFirstSideKey;
  if (!first && side != BoardTexts::kSecondSideKey) {
    throw Engine::ArgumentError(std::string(BoardTexts::kSlotBadSide) + side);
  }
  // Must come before the key is worked out: left slot 4 would give 3, the key of right slot 1.
  // Slots 1 to 3 give 0 to 2 on the left and 3 to 5 on the right.
  if (slot < 1 || slot > 3) {
    throw Engine::ArgumentOutOfRangeError(std::string(BoardTexts::kSlotOutOfRange) +
                                          std::to_string(slot));
  }
  return first ? slot - 1 : slot + 2;
}

std::int32_t BoardSlotInstances::SlotSortingOrder(std::int32_t slot) {
  if (slot == 1) return 6;
  if (slot == 2) return 2;
  // GetOrCreate gets here with slot 3 alone, since SlotKey has already refused numbers outside 1
  // to 3.
  return 11;
}

Engine::Ref<Engine::Component> BoardSlotInstances::InstanceAt(std::int32_t key) const {
  auto found = instances_.find(key);
  return found == instances_.end() ? Engine::Ref<Engine::Component>() : found->second;
}

Engine::Ref<Engine::Component> BoardSlotInstances::GetOrCreate(
    const Engine::Ref<Engine::Transform>& parent, const std::string& side, std::int32_t slot,
    std::string_view typeName, IsType isType, TakeType take) {
  const std::int32_t key = SlotKey(side, slot);
  // A destroyed instance tests empty like a missing one, so its key is filled again with a new
  // clone.
  if (Engine::Ref<Engine::Component> existing = InstanceAt(key)) {
    if (isType(existing)) return existing;
    throw Engine::InvalidOperationError(
        Engine::Format(BoardTexts::kSlotWrongType, side, slot, existing->TypeName()));
  }
  if (!parent) {
    throw Engine::InvalidOperationError(std::string(BoardTexts::kSlotNoParentA) +
                                        std::string(typeName) +
                                        std::string(BoardTexts::kSlotNoParentB));
  }
  Engine::Ref<Engine::GameObject> templateObject = templates_ ? templates_(side, slot) : nullptr;
  if (!templateObject) {
    throw Engine::InvalidOperationError(std::string(BoardTexts::kSlotNoTemplate) + side + " " +
                                        std::to_string(slot));
  }

  // The clone starts inactive, so that its own start-up runs only once its side, slot and
  // sorting are set; the template gets its state back whatever happens.
  const bool wasActive = templateObject->ActiveSelf();
  templateObject->SetActive(false);
  Engine::Ref<Engine::GameObject> clone;
  try {
    clone = Engine::Object::Instantiate(templateObject, parent, false);
    Engine::Ref<Engine::Component> instance = take(clone);
    if (!instance) {
      throw Engine::InvalidOperationError(std::string(BoardTexts::kSlotNoComponent) +
                                          std::string(typeName));
    }
    clone->SetName(Engine::Format(BoardTexts::kSlotInstanceName, typeName, side, slot));
    Engine::Ref<Engine::Transform> transform = clone->GetTransform();
    transform->SetLocalPosition(Engine::Vector3::Zero());
    transform->SetLocalRotation(Engine::Quaternion::Identity());
    transform->SetLocalScale(Engine::Vector3::One());
    Engine::Ref<Engine::SortingGroup> group = clone->GetComponent<Engine::SortingGroup>();
    if (!group) group = clone->AddComponent<Engine::SortingGroup>();
    group->SetSortAtRoot(true);
    group->SetSortingLayerName(std::string(BoardTexts::kUnitSortingLayer));
    group->SetSortingOrder(SlotSortingOrder(slot));
    // Runs after the default transform and sorting are set, so the step can override them.
    if (placement_) placement_(clone, side, slot);
    clone->SetActive(true);
    instances_[key] = instance;
    templateObject->SetActive(wasActive);
    return instance;
  } catch (...) {
    // The half-made instance is not kept.
    if (clone) Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(clone));
    templateObject->SetActive(wasActive);
    throw;
  }
}

void BoardSlotInstances::SetSlotEntry(std::vector<Engine::Ref<Engine::GameObject>>& list,
                                      std::int32_t slot, Engine::Ref<Engine::GameObject> object) {
  while (list.size() < 3) list.emplace_back();
  // Padding never shortens the list: an empty one with slot 2 becomes three entries with the
  // second set, while a list of five also accepts slot 5.
  if (slot < 1 || static_cast<std::size_t>(slot) > list.size()) {
    throw Engine::ArgumentOutOfRangeError(std::string(BoardTexts::kSlotOutOfRange) +
                                          std::to_string(slot));
  }
  list[static_cast<std::size_t>(slot - 1)] = std::move(object);
}

}  // namespace Tarv::Game::Board
