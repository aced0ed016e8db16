/*
 * Passes definitions to the icon view and asks it for the tooltip record, giving none without a
 * view.
 */
#include "Tarv.UI/Kit/Cells/ItemIconCell.h"

namespace Tarv::UI {

void ItemIconCell::Set(const Engine::Ref<Data::DataDefinition>& definition) {
  icon_->Set(definition);
}

std::optional<Core::DisplayRecord> ItemIconCell::GetTooltipData() {
  if (!icon_) return std::nullopt;
  return icon_->ToDisplayRecord();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemIconCell)
