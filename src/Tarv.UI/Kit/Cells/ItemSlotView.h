#pragma once
// ItemSlotView: the selectable slot in which the interface shows one item or one reward
// entry: a frame, the item's icon or loaded visual (through ItemVisualView), an amount
// coloured by the reward's kind, a count badge, three markers, a hover look and a selection
// look, with click, enter and exit events for the owning screen.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class ItemSlotView final : public Engine::Behaviour,
                           public Engine::IPointerClickHandler,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(ItemSlotView, Engine::Behaviour)
  ENGINE_FIELDS(anchor_, backgroundImage_, interactive_, frameImage_, normalBackground_,
                alternateBackground_, amountText_, countText_, iconImage_, statusObject_,
                hoverObject_, selectionObject_, markerA_, markerB_, markerC_, onClick_, onEnter_,
                onExit_, hoverEnabled_, selectOnClick_)

 public:
  ItemSlotView() = default;

  // ---- Showing ----
  // An item: small insets, amount hidden.
  void Setup(Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
             Engine::Ref<Engine::Sprite> frameSprite, std::optional<std::string> key);
  // A reward entry of a kind with its amount; a given sprite wins over the prefab.
  void SetupKind(std::string kind, Engine::Ref<Engine::Sprite> sprite,
                 Engine::Ref<Engine::GameObject> prefab, std::int64_t count,
                 Engine::Ref<Engine::Sprite> frameSprite, std::optional<std::string> key);
  // A prefab visual without clearing the slot.
  void SetPrefab(Engine::Ref<Engine::GameObject> prefab);
  // Empty; the amount text keeps its state.
  void Reset();
  void Clear();

  void ShowAmount(std::int64_t n);
  // An HTML colour text; white when it cannot be parsed.
  void SetAmountColour(std::string_view colourText);
  // The badge shows for counts above 1; its text is written in every case.
  void SetCount(std::int64_t n);
  void SetSelected(bool value);
  void SetMarkerA(bool value);
  void SetMarkerB(bool value);
  void SetMarkerC(bool value);
  // Only when the anchor carries a sorting group.
  void SetSorting(std::string_view layerName, std::int32_t order);
  void ShowNormalBackground();
  void ShowAlternateBackground();

  // ---- Icon insets (offsets from the icon's stretched anchors) ----
  void ApplySmallInsets();
  void ApplyLargeInsets();
  void ApplyCountLayout();

  // ---- Settings and state ----
  bool Interactive() const { return interactive_; }
  void SetInteractive(bool value) { interactive_ = value; }
  bool HoverEnabled() const { return hoverEnabled_; }
  void SetHoverEnabled(bool value) { hoverEnabled_ = value; }
  bool SelectOnClick() const { return selectOnClick_; }
  void SetSelectOnClick(bool value) { selectOnClick_ = value; }
  bool Selected() const { return selected_; }
  const std::string& Kind() const { return kind_; }

  // ---- Parts ----
  const Engine::Ref<Engine::GameObject>& AnchorObject() const { return anchor_; }
  const Engine::Ref<Engine::Image>& IconImage() const { return iconImage_; }
  const Engine::Ref<Engine::Image>& FrameImage() const { return frameImage_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }
  const Engine::Ref<Engine::Text>& CountText() const { return countText_; }
  const Engine::Ref<Engine::GameObject>& HoverObject() const { return hoverObject_; }
  const Engine::Ref<Engine::GameObject>& SelectionObject() const { return selectionObject_; }
  const Engine::Ref<Engine::GameObject>& MarkerC() const { return markerC_; }

  // ---- Events ----
  Engine::UiEvent& OnClick() { return onClick_; }
  Engine::UiEvent& OnEnter() { return onEnter_; }
  Engine::UiEvent& OnExit() { return onExit_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  // The frame's sprite; without one the frame is clear.
  void ShowFrame(Engine::Ref<Engine::Sprite> sprite);
  void SetIconOffsets(float lowX, float lowY, float highX, float highY);

  Engine::Ref<Engine::GameObject> anchor_;
  Engine::Ref<Engine::Image> backgroundImage_;
  bool interactive_ = true;
  Engine::Ref<Engine::Image> frameImage_;
  std::optional<float> frameAlpha_;  // the document's alpha, read before the first change
  Engine::Ref<Engine::Sprite> normalBackground_;
  Engine::Ref<Engine::Sprite> alternateBackground_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::Text> countText_;
  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::GameObject> statusObject_;
  Engine::Ref<Engine::GameObject> hoverObject_;
  Engine::Ref<Engine::GameObject> selectionObject_;
  Engine::Ref<Engine::GameObject> markerA_;
  Engine::Ref<Engine::GameObject> markerB_;
  Engine::Ref<Engine::GameObject> markerC_;
  Engine::UiEvent onClick_;
  Engine::UiEvent onEnter_;
  Engine::UiEvent onExit_;
  bool hoverEnabled_ = true;
  bool selectOnClick_ = true;
  bool selected_ = false;
  std::string kind_;
};

}  // namespace Tarv::UI
