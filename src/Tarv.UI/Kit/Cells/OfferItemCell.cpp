/*
 * Fills one cell from a definition and keeps that definition, which GetTooltipData later turns
 * into the tooltip's record.
 */
#include "Tarv.UI/Kit/Cells/OfferItemCell.h"

#include <string>

#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {

void OfferItemCell::SetDefinition(const Engine::Ref<Data::DataDefinition>& definition) {
  if (!definition) return;
  // Checked before definition_ is assigned, so a throwing call leaves the previous definition in
  // place.
  if (!nameText_ || !amountText_) {
    throw Engine::NullReferenceError("OfferItemCell: the name or amount text is not set");
  }
  definition_ = definition;
  const Data::DataDefinition& d = *definition;
  nameText_->SetText(d.Name.value_or(std::string()));
  if (d.Icon) iconImage_->SetSprite(d.Icon);
  amountText_->SetText(std::to_string(d.Value));
  // With the flag on, a value of 1 hides the badge and 2 shows it; with it off, the badge keeps
  // its state.
  if (badgeAboveOneOnly_ && amountBadge_) amountBadge_->SetActive(d.Value > 1);
  ItemVisualView::GetOrAdd(GetGameObject())
      ->Setup(visualImage_, visualAnchor_, d.Icon, d.Image2.As<Engine::GameObject>(),
              Data::DataDefinition::GetAssetKey(definition), nullptr, nullptr);
}

std::optional<Core::DisplayRecord> OfferItemCell::GetTooltipData() {
  return Core::DisplayRecord::FromDefinition(definition_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferItemCell)
