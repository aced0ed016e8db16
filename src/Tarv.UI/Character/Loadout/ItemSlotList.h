#pragma once
// ItemSlotList: the picked items of the loadout editor in eight numbered slots. Used slots can
// be dragged to a new place (the slot objects' sibling order is the item order, reported back
// after every drop) and clicked; a detail panel shows one item with an add or a remove action,
// and up to three kind badges show the player's kinds. It keeps no model of its own: the
// editor hands it the list and its callbacks. ItemSlot: one slot and its item.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Character/Loadout/ItemCatalogue.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ItemSlot final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemSlot, Engine::Behaviour)
  ENGINE_FIELDS(icon_, used_)
  ENGINE_INVOKABLE(Click)

 public:
  ItemSlot() = default;

  void Set(const LoadoutItem& item, bool used);
  // No item and no icon; the used flag stays.
  void Clear();
  bool IsEmpty() const { return !item_; }
  // The click callback with the item, when one is set.
  void Click();

  const LoadoutItem& Item() const { return item_; }
  bool Used() const { return used_; }
  std::function<void(const LoadoutItem&)> ClickCallback;
  void SetIcon(Engine::Ref<ItemIconView> icon) { icon_ = std::move(icon); }

 private:
  Engine::Ref<ItemIconView> icon_;
  bool used_ = true;
  LoadoutItem item_;
};

class ItemSlotList final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemSlotList, Engine::Behaviour)
  ENGINE_FIELDS(kindIcons_, badgeFrames_, badges_, detailIcon_, detailPanel_, descriptionText_,
                nameText_, costText_, secondText_, thirdTextA_, thirdTextB_, fourthText_,
                kindIconImage_, addButton_, removeButton_, markedObject_, plainObject_,
                slotContainer_, slots_)
  ENGINE_INVOKABLE(OnAddClicked, OnRemoveClicked)

 public:
  ItemSlotList() = default;

  // Shows the list in the slots: slot n holds item n - 1, used slots draggable and
  // clickable, the rest empty. The list object is kept and refilled in place after a drop.
  // Items beyond the slots are not shown (a warning names the count). The list is copied:
  // a drop reports the new order through OrderChanged.
  void SetItems(const LoadoutItems& items);
  // Hides the detail panel.
  void Clear();
  // The detail panel for the item; the add action only while fewer than eight are picked,
  // the item is not picked and its cost is at most the player's level.
  void ShowDetail(const LoadoutItem& item, bool picked, std::int32_t pickedCount);
  // Detail panel and badges hidden, then one badge for each kind given.
  void ShowKindBadges(const std::optional<std::string>& a, const std::optional<std::string>& b,
                      const std::optional<std::string>& c);
  void ShowKindBadge(const Engine::Ref<KeyedTab>& badge, const std::string& kind);
  // After a drop: the items in the slots' new sibling order, then OrderChanged.
  void CollectOrder();
  void ForwardSlotClick(const LoadoutItem& item);
  void OnAddClicked();
  void OnRemoveClicked();

  // Whether an unpicked item may be added: fewer than eight picked and its cost within the level.
  static bool CanAdd(std::int64_t cost, std::int64_t level, std::int32_t pickedCount);

  std::function<void(const LoadoutItems&)> OrderChanged;
  std::function<void(const LoadoutItem&)> SlotClicked;
  std::function<void()> AddClicked;
  std::function<void()> RemoveClicked;

  const std::vector<Engine::Ref<ItemSlot>>& Slots() const { return slots_; }
  Engine::Ref<ItemSlot> SlotNumber(std::int32_t number) const;
  const Engine::Ref<Engine::GameObject>& DetailPanel() const { return detailPanel_; }
  const Engine::Ref<Engine::GameObject>& AddButton() const { return addButton_; }
  const Engine::Ref<Engine::GameObject>& RemoveButton() const { return removeButton_; }
  const std::vector<Engine::Ref<KeyedTab>>& Badges() const { return badges_; }
  const Engine::Ref<Engine::Image>& KindIconImage() const { return kindIconImage_; }
  const Engine::Ref<Engine::GameObject>& MarkedObject() const { return markedObject_; }
  const LoadoutItems& ItemsShown() const { return items_; }

  struct Parts {
    std::vector<Engine::Ref<Engine::Sprite>> kindIcons;
    std::vector<Engine::Ref<Engine::Sprite>> badgeFrames;
    std::vector<Engine::Ref<KeyedTab>> badges;
    Engine::Ref<ItemIconView> detailIcon;
    Engine::Ref<Engine::GameObject> detailPanel;
    Engine::Ref<Engine::Text> descriptionText, nameText, costText, secondText, thirdTextA,
        thirdTextB, fourthText;
    Engine::Ref<Engine::Image> kindIconImage;
    Engine::Ref<Engine::GameObject> addButton, removeButton, markedObject, plainObject;
    Engine::Ref<Engine::Transform> slotContainer;
    std::vector<Engine::Ref<ItemSlot>> slots;
  };
  void SetParts(Parts parts);

 protected:
  void Awake() override;

 private:
  void BuildMaps();

  std::vector<Engine::Ref<Engine::Sprite>> kindIcons_;
  // Normal and selected frame of kinds 1 to 5, in pairs.
  std::vector<Engine::Ref<Engine::Sprite>> badgeFrames_;
  std::vector<Engine::Ref<KeyedTab>> badges_;
  Engine::Ref<ItemIconView> detailIcon_;
  Engine::Ref<Engine::GameObject> detailPanel_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> costText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::Text> thirdTextA_;
  Engine::Ref<Engine::Text> thirdTextB_;
  Engine::Ref<Engine::Text> fourthText_;
  Engine::Ref<Engine::Image> kindIconImage_;
  Engine::Ref<Engine::GameObject> addButton_;
  Engine::Ref<Engine::GameObject> removeButton_;
  Engine::Ref<Engine::GameObject> markedObject_;
  Engine::Ref<Engine::GameObject> plainObject_;
  Engine::Ref<Engine::Transform> slotContainer_;
  std::vector<Engine::Ref<ItemSlot>> slots_;

  std::map<std::int32_t, Engine::Ref<ItemSlot>> slotMap_;
  std::map<std::string, Engine::Ref<Engine::Sprite>, std::less<>> kindIconMap_;
  LoadoutItems items_;
};

}  // namespace Tarv::UI
