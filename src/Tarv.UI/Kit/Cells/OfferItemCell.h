#pragma once
// OfferItemCell: the small cell of one item definition (name, icon, amount, animated visual)
// that the offer pages, the preview cards and the exchange shop instantiate per item. Its
// tooltip and detail view describe the stored definition.
// Owned by: its GameObject. Thread: main thread only.

#include <optional>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class OfferItemCell : public TooltipTrigger {
  ENGINE_COMPONENT(OfferItemCell, TooltipTrigger)
  ENGINE_FIELDS(nameText_, iconImage_, visualImage_, visualAnchor_, amountText_, amountBadge_,
                badgeAboveOneOnly_)

 public:
  OfferItemCell() = default;

  // Shows the definition; none or a destroyed one changes nothing. The name and amount
  // texts are required (NullReferenceError without them).
  void SetDefinition(const Engine::Ref<Data::DataDefinition>& definition);
  std::optional<Core::DisplayRecord> GetTooltipData() override;

  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }
  const Engine::Ref<Engine::Image>& IconImage() const { return iconImage_; }
  const Engine::Ref<Engine::GameObject>& AmountBadge() const { return amountBadge_; }
  void SetBadgeAboveOneOnly(bool value) { badgeAboveOneOnly_ = value; }

 private:
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Image> visualImage_;
  Engine::Ref<Engine::GameObject> visualAnchor_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::GameObject> amountBadge_;
  bool badgeAboveOneOnly_ = false;
  Engine::Ref<Data::DataDefinition> definition_;
};

}  // namespace Tarv::UI
