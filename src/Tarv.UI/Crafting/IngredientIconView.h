#pragma once
// IngredientIconView: one ingredient row of a crafting slot: the material's icon, the number
// the recipe needs and the number the player owns, both coloured by whether the player owns
// enough. It is an EntryIconView with its own look: cleared texts are empty (a row never reads
// "0" before its fill), the icon keeps the image's own aspect setting, and a row destroyed
// while its icon loads is left alone. A fill is never cancelled: the fill whose icon load
// completes last decides what the row shows.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>
#include <utility>

#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class IngredientIconView final : public EntryIconView {
  ENGINE_COMPONENT(IngredientIconView, EntryIconView)

 public:
  IngredientIconView() : EntryIconView(kIngredientLook) {}

  static Engine::Task<void> SetIconAsync(Engine::Ref<IngredientIconView> view, std::string id,
                                         std::int64_t required, std::int64_t owned) {
    return FillAsync(std::move(view), kIngredientLook, std::move(id), required, owned);
  }
  static Engine::Task<void> SetFromEntryAsync(Engine::Ref<IngredientIconView> view,
                                              Managers::InventoryEntry entry);

 private:
  static constexpr Look kIngredientLook{"", false, true};
};

}  // namespace Tarv::UI
