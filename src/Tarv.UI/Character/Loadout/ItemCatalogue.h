#pragma once
// ItemCatalogue: the item definitions the player has unlocked, loaded by id, answering the
// loadout editor's two questions: the items of one kind (cheapest first) and the items for a
// list of ids (in the list's order). ItemListCell: the editor's grid cell, showing one item;
// the last clicked cell keeps its highlight, told to the others through a static event.
// Owned by: its GameObject. Thread: main thread.

#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDefinition.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using LoadoutItem = Engine::Ref<KindShopItemDefinition>;
using LoadoutItems = std::vector<LoadoutItem>;

// Whether both are live items with the same id (ordinal).
bool SameLoadoutItem(const LoadoutItem& a, const LoadoutItem& b);
// Whether the list holds a live item with the item's id.
bool HoldsLoadoutItem(const LoadoutItems& items, const LoadoutItem& item);
// The ids of the live items, in order.
std::vector<std::string> LoadoutItemIds(const LoadoutItems& items);

class ItemCatalogue final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemCatalogue, Engine::Behaviour)

 public:
  ItemCatalogue() = default;

  // The items whose kind key equals the kind, cheapest (required level) first.
  LoadoutItems GetByKind(std::string_view kind) const;
  // The first item of each id, in the ids' order; ids without an item are left out, an id
  // named twice gives its item twice.
  LoadoutItems Resolve(const std::vector<std::string>& ids) const;
  // Empties the list, loads every id at once and keeps the live results in id order. A
  // failed load faults the task and leaves the list empty.
  Engine::Task<void> LoadAsync(std::vector<std::string> ids);

  const LoadoutItems& Items() const { return items_; }
  void SetItems(LoadoutItems items) { items_ = std::move(items); }

 private:
  LoadoutItems items_;
};

class ItemListCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemListCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, costText_, marker_, icon_, frame_, highlight_)
  ENGINE_INVOKABLE(Click)

 public:
  using SelectedHandler = Engine::Delegate<const LoadoutItem&>;

  ItemListCell() = default;

  // Raised by every click with the clicked cell's item; every enabled cell listens.
  static Engine::Event<const LoadoutItem&>& Selected();

  // Marker, frame and highlight hidden; the item's texts and icon; the marker when marked.
  // An absent item empties the cell (no failure).
  void Set(const LoadoutItem& item, bool marked);
  // Frame hidden, highlight shown, then the cell's picked event and the shared event.
  void Click();
  void Select();
  void Deselect();
  void SetHighlight(bool shown);

  Engine::Event<const LoadoutItem&>& Picked() { return picked_; }
  const LoadoutItem& Item() const { return item_; }
  bool IsSelected() const { return selected_; }
  bool MarkerShown() const;
  bool FrameShown() const;
  bool HighlightShown() const;

  void SetParts(Engine::Ref<Engine::Text> nameText, Engine::Ref<Engine::Text> costText,
                Engine::Ref<Engine::GameObject> marker, Engine::Ref<ItemIconView> icon,
                Engine::Ref<Engine::GameObject> frame, Engine::Ref<Engine::GameObject> highlight);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAnySelected(const LoadoutItem& item);

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> costText_;
  Engine::Ref<Engine::GameObject> marker_;
  Engine::Ref<ItemIconView> icon_;
  Engine::Ref<Engine::GameObject> frame_;
  Engine::Ref<Engine::GameObject> highlight_;
  Engine::Event<const LoadoutItem&> picked_;
  Engine::EventToken selectedToken_;
  bool selected_ = false;
  LoadoutItem item_;
};

}  // namespace Tarv::UI
