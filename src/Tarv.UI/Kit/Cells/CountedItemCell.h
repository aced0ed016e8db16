#pragma once
// CountedItemCell: shows an entry asset with its number and a marker, and reports clicks on
// selectable entries to the owning screen.
// Owned by: its GameObject. Thread: main thread only.

#include <functional>

#include "Tarv.UI/Kit/Cells/EntryAsset.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class CountedItemCell final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(CountedItemCell, Engine::Behaviour)
  ENGINE_FIELDS(icon_, numberText_, marker_)

 public:
  CountedItemCell() = default;

  // Owned entries keep their normal look, the others take the state look.
  void Show(const Engine::Ref<EntryAsset>& entry, bool owned);
  void ShowSelectable(const Engine::Ref<EntryAsset>& entry);
  void Clear();

  bool Selectable() const { return selectable_; }
  const Engine::Ref<EntryAsset>& Entry() const { return entry_; }
  const Engine::Ref<ItemIconView>& Icon() const { return icon_; }
  const Engine::Ref<Engine::Text>& NumberText() const { return numberText_; }

  // Assigned by the owning screen; called with the entry on clicks while selectable.
  std::function<void(const Engine::Ref<EntryAsset>&)> Clicked;

  void OnPointerClick(Engine::PointerEventData& eventData) override;

 private:
  void ShowNumber();

  Engine::Ref<ItemIconView> icon_;
  Engine::Ref<Engine::Text> numberText_;
  Engine::Ref<Engine::Component> marker_;
  Engine::Ref<EntryAsset> entry_;
  bool selectable_ = false;
};

}  // namespace Tarv::UI
