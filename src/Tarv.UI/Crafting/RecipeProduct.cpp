/*
 * Fills the product texts and switches the owned marker and craft button so that one shows while
 * the other is hidden.
 */
#include "Tarv.UI/Crafting/RecipeProduct.h"

#include <string>

#include "Tarv.Managers/PlayerState/ItemClasses.h"

namespace Tarv::UI {

void ShowRecipeProduct(const RecipeProductParts& parts, const Data::DataDefinition* shown,
                       std::string_view noValueText, bool owned) {
  if (parts.name) parts.name->SetText(shown ? shown->Name.value_or(std::string()) : "");
  // Only the owned-id items carry a value worth showing.
  const bool hasValue =
      shown && dynamic_cast<const Managers::OwnedIdItemDefinition*>(shown) != nullptr;
  // The item's type decides, not the number: an owned-id item with value 0 reads "0" and keeps its
  // value object visible, while another item reads noValueText.
  if (parts.value) {
    parts.value->SetText(hasValue ? std::to_string(shown->Value) : std::string(noValueText));
  }
  if (parts.valueObject) parts.valueObject->SetActive(hasValue);
  if (parts.description) {
    parts.description->SetText(shown ? shown->Description.value_or(std::string()) : "");
  }
  if (parts.ownedMarker) parts.ownedMarker->SetActive(owned);
  if (parts.craftButton) parts.craftButton->GetGameObject()->SetActive(!owned);
}

}  // namespace Tarv::UI
