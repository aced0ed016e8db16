#pragma once
// RewardCellView: the tooltip-carrying reward cell of the whole interface. It shows either a
// definition with its value, or a reward entry of a kind (currency or other) with an
// amount, inside an embedded ItemSlotView. Counts are 64-bit, as grants are.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class RewardCellView : public TooltipTrigger {
  ENGINE_COMPONENT(RewardCellView, TooltipTrigger)
  ENGINE_FIELDS(slot_, valueText_, valueFrame_, onClick_, keepSelected_, frameLevelled_,
                frameStackable_, frameSpecial_)

 public:
  RewardCellView() = default;

  // A definition; the identifier is accepted and not used. NullReferenceError for none.
  void Show(const Engine::Ref<Data::DataDefinition>& definition, std::string_view identifier,
            std::int64_t count);
  // A reward entry of a kind.
  void ShowByKind(std::string kind, Engine::Ref<Engine::Sprite> sprite,
                  Engine::Ref<Engine::GameObject> prefab, std::int64_t count,
                  Engine::Ref<Engine::Sprite> frameSprite, std::optional<std::string> key);
  // The item detail view's picture: the frame objects matching the frame key shown (the
  // levelled kind, the stackable kinds, the special frame), the item set up in the slot.
  void SetFramed(Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
                 std::string_view frameKey, std::optional<std::string> key);
  void SetSorting(std::string_view layerName, std::int32_t order);
  void HideValue();
  void SetSelected(bool value);

  // None for a currency cell or without a (live) definition.
  std::optional<Core::DisplayRecord> GetTooltipData() override;

  bool Currency() const { return currency_; }
  bool KeepSelected() const { return keepSelected_; }
  void SetKeepSelected(bool value) { keepSelected_ = value; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<ItemSlotView>& Slot() const { return slot_; }
  const Engine::Ref<Engine::Text>& ValueText() const { return valueText_; }
  const Engine::Ref<Engine::GameObject>& ValueFrame() const { return valueFrame_; }
  Engine::UiEvent& OnClick() { return onClick_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSlotClicked();

  Engine::Ref<ItemSlotView> slot_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::GameObject> valueFrame_;
  Engine::UiEvent onClick_;
  bool keepSelected_ = false;
  Engine::Ref<Engine::GameObject> frameLevelled_;
  Engine::Ref<Engine::GameObject> frameStackable_;
  Engine::Ref<Engine::GameObject> frameSpecial_;
  bool currency_ = false;
  Engine::Ref<Data::DataDefinition> definition_;
  // Looked up at start for prefabs derived from the cell.
  Engine::Ref<Engine::Component> cached_;
};

}  // namespace Tarv::UI
