/*
 * Fills a row from an inventory entry by moving both arguments into the base class's fill, along
 * with the ingredient look.
 */
#include "Tarv.UI/Crafting/IngredientIconView.h"

#include "Tarv.Managers/PlayerState/PlayerInventory.h"

namespace Tarv::UI {

Engine::Task<void> IngredientIconView::SetFromEntryAsync(Engine::Ref<IngredientIconView> view,
                                                         Managers::InventoryEntry entry) {
  return FillFromEntryAsync(std::move(view), kIngredientLook, std::move(entry));
}

}  // namespace Tarv::UI
