#pragma once
// ItemIconCell: an ItemIconView inside a tooltip-carrying cell; the tooltip shows the
// icon's record.
// Owned by: its GameObject. Thread: main thread only.

#include <optional>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"

namespace Tarv::UI {

class ItemIconCell final : public TooltipTrigger {
  ENGINE_COMPONENT(ItemIconCell, TooltipTrigger)
  ENGINE_FIELDS(icon_)

 public:
  ItemIconCell() = default;

  void Set(const Engine::Ref<Data::DataDefinition>& definition);
  std::optional<Core::DisplayRecord> GetTooltipData() override;

  const Engine::Ref<ItemIconView>& Icon() const { return icon_; }

 private:
  Engine::Ref<ItemIconView> icon_;
};

}  // namespace Tarv::UI
