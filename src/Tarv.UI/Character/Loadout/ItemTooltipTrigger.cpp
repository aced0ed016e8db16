/*
 * Turns the icon's record into tooltip data on request: it finds the icon component, asks it for
 * its record and, for a definition, overwrites the category and sets a marker flag.
 */
#include "Tarv.UI/Character/Loadout/ItemTooltipTrigger.h"

#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/EntryTableDefinition.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI::DataScreens {

void ItemTooltipTrigger::CacheIcon() { icon_ = GetGameObject()->GetComponent<ItemIconView>(); }

std::optional<Core::DisplayRecord> ItemTooltipTrigger::GetTooltipData() {
  // A failed lookup is tried again on the next call, so an icon added later is still found.
  if (!icon_) CacheIcon();
  if (!icon_) return std::nullopt;
  std::optional<Core::DisplayRecord> data = icon_->ToDisplayRecord();
  if (!data) return std::nullopt;
  // An entry asset's record is already what its tooltip should show.
  if (icon_->Entry()) return data;
  data->Category = std::string(CategoryKeys::kPlain);
  const auto* table = icon_->Definition()
                          ? dynamic_cast<const Data::EntryTableDefinition*>(&*icon_->Definition())
                          : nullptr;
  // False as well when the definition is of another class.
  data->FlagA = table != nullptr &&
                table->FindEntry(Config::KeyTexts::kItemTooltipMarkerKey) != nullptr;
  return data;
}

}  // namespace Tarv::UI::DataScreens
