#pragma once
// ItemTooltipTrigger: the tooltip trigger of an item icon. It hands on the record its icon
// builds; when the icon shows a definition (not an entry asset) the record is presented as an
// item: the item category, and the detail view's marker when the definition lists the marker
// key among its keyed entries.
// Owned by: its GameObject. Thread: main thread.

#include <optional>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class ItemTooltipTrigger final : public TooltipTrigger {
  ENGINE_COMPONENT(ItemTooltipTrigger, TooltipTrigger)

 public:
  ItemTooltipTrigger() = default;

  void CacheIcon();
  std::optional<Core::DisplayRecord> GetTooltipData() override;
  const Engine::Ref<ItemIconView>& Icon() const { return icon_; }

 private:
  Engine::Ref<ItemIconView> icon_;
};

}  // namespace Tarv::UI::DataScreens
