/*
 * Shows the picked items in numbered slots, the details of one item, and badges for up to three
 * kinds. BuildMaps derives two tables from the assigned parts, kind key to icon and slot number to
 * slot; SetItems, ShowDetail and ShowKindBadges read them, so it has to run first. SetItems fills
 * the slots and hooks up their click and reorder callbacks; a reorder makes CollectOrder rebuild
 * the list from the container's children and report it. Slot clicks and button presses are only
 * passed on, so adding or removing an item is up to the receiver.
 */
#include "Tarv.UI/Character/Loadout/ItemSlotList.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Ui/ReorderDragItem.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Loadout/LoadoutTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

namespace Keys = Config::KeyTexts;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Gives an empty Ref both for a null slot and for a slot without the drag component, so callers
// test the result once.
Engine::Ref<Core::ReorderDragItem> DragOf(const Engine::Ref<ItemSlot>& slot) {
  return slot ? slot->GetComponent<Core::ReorderDragItem>() : Engine::Ref<Core::ReorderDragItem>();
}

// The index of the kind among the seven kind keys, or none.
std::optional<std::size_t> KindIndex(std::string_view kind) {
  // The position matters as well as the match: it also selects the kind's pair of badge frames in
  // ShowKindBadge.
  for (std::size_t i = 0; i < Keys::kKindKeys.size(); ++i) {
    if (Keys::kKindKeys[i] == kind) return i;
  }
  return std::nullopt;
}

}  // namespace

// ---- ItemSlot -------------------------------------------------------------------------------

void ItemSlot::Set(const LoadoutItem& item, bool used) {
  // The item is stored before the icon check, so a slot without an icon view still answers Item
  // and passes its item on when clicked.
  item_ = item;
  used_ = used;
  if (!icon_) return;
  if (item) {
    icon_->Set(item.As<Data::DataDefinition>());
  } else {
    icon_->Clear();
  }
}

void ItemSlot::Clear() {
  item_ = {};
  if (icon_) icon_->Clear();
}

void ItemSlot::Click() {
  // A slot that was emptied keeps its callback and passes a null item, so receivers must accept
  // one, as ShowDetail does.
  if (ClickCallback) ClickCallback(item_);
}

// ---- ItemSlotList ---------------------------------------------------------------------------

void ItemSlotList::Awake() { BuildMaps(); }

void ItemSlotList::BuildMaps() {
  // This runs from Awake and again from SetParts. Emplace does not replace an existing key, so
  // without clearing, the icons of the earlier parts would stay.
  kindIconMap_.clear();
  for (std::size_t i = 0; i < Keys::kKindKeys.size(); ++i) {
    // Every kind key gets an entry, with an empty sprite where the icon list is too short. A
    // missing icon is thus not reported as an unknown kind.
    kindIconMap_.emplace(std::string(Keys::kKindKeys[i]),
                         i < kindIcons_.size() ? kindIcons_[i] : Engine::Ref<Engine::Sprite>());
  }
  // A prefab with fewer slots numbers the ones it has.
  slotMap_.clear();
  const std::size_t count = std::min<std::size_t>(slots_.size(), LoadoutTexts::kSlotCount);
  // Slot numbers start at 1 while the vector starts at 0, so number 1 is slots_[0] and number 3 is
  // slots_[2].
  for (std::size_t n = 1; n <= count; ++n) {
    slotMap_.emplace(static_cast<std::int32_t>(n), slots_[n - 1]);
  }
}

void ItemSlotList::SetParts(Parts parts) {
  kindIcons_ = std::move(parts.kindIcons);
  badgeFrames_ = std::move(parts.badgeFrames);
  badges_ = std::move(parts.badges);
  detailIcon_ = std::move(parts.detailIcon);
  detailPanel_ = std::move(parts.detailPanel);
  descriptionText_ = std::move(parts.descriptionText);
  nameText_ = std::move(parts.nameText);
  costText_ = std::move(parts.costText);
  secondText_ = std::move(parts.secondText);
  thirdTextA_ = std::move(parts.thirdTextA);
  thirdTextB_ = std::move(parts.thirdTextB);
  fourthText_ = std::move(parts.fourthText);
  kindIconImage_ = std::move(parts.kindIconImage);
  addButton_ = std::move(parts.addButton);
  removeButton_ = std::move(parts.removeButton);
  markedObject_ = std::move(parts.markedObject);
  plainObject_ = std::move(parts.plainObject);
  slotContainer_ = std::move(parts.slotContainer);
  slots_ = std::move(parts.slots);
  // Both maps hold Refs to the former parts until they are rebuilt, so this must come after the
  // last assignment.
  BuildMaps();
}

Engine::Ref<ItemSlot> ItemSlotList::SlotNumber(std::int32_t number) const {
  auto found = slotMap_.find(number);
  return found != slotMap_.end() ? found->second : Engine::Ref<ItemSlot>();
}

void ItemSlotList::SetItems(const LoadoutItems& items) {
  items_ = items;
  // Every slot is reset, not just those about to be filled, so when the list shrinks from four
  // items to two, slots 3 and 4 end up empty and cannot be dragged.
  for (const Engine::Ref<ItemSlot>& slot : slots_) {
    if (!slot) continue;
    if (auto drag = DragOf(slot)) drag->SetDraggable(false);
    slot->Clear();
  }
  // With seven items and six numbered slots, the first six are shown and the warning carries the
  // full count, 7.
  const std::size_t shown = std::min(items.size(), slotMap_.size());
  if (items.size() > shown) {
    Engine::Debug::LogWarning(std::string(LoadoutTexts::kTooManyItemsLog) +
                              std::to_string(items.size()));
  }
  Engine::Ref<ItemSlotList> self(this);
  for (std::size_t n = 1; n <= shown; ++n) {
    Engine::Ref<ItemSlot> slot = SlotNumber(static_cast<std::int32_t>(n));
    if (!slot) continue;
    slot->Set(items[n - 1], true);
    // The callbacks are stored in the slots and drag items, not in this list, so they test their
    // Ref in case the list has gone.
    slot->ClickCallback = [self](const LoadoutItem& item) {
      if (self) self->ForwardSlotClick(item);
    };
    if (auto drag = DragOf(slot)) {
      drag->SetDraggable(true);
      drag->Reordered = [self] {
        if (self) self->CollectOrder();
      };
    }
  }
}

void ItemSlotList::CollectOrder() {
  items_.clear();
  if (slotContainer_) {
    // The new order is read from the container's children, because slots_ and slotMap_ keep the
    // numbering they were built with. Empty slots are passed over: children holding A, nothing, C,
    // B give A, C, B.
    for (std::int32_t i = 0; i < slotContainer_->ChildCount(); ++i) {
      Engine::Ref<Engine::Transform> child = slotContainer_->GetChild(i);
      Engine::Ref<ItemSlot> slot = child ? child->GetComponent<ItemSlot>() : Engine::Ref<ItemSlot>();
      if (slot && slot->Item()) items_.push_back(slot->Item());
    }
  }
  if (OrderChanged) OrderChanged(items_);
}

void ItemSlotList::ForwardSlotClick(const LoadoutItem& item) {
  if (SlotClicked) SlotClicked(item);
}

void ItemSlotList::OnAddClicked() {
  if (AddClicked) AddClicked();
}

void ItemSlotList::OnRemoveClicked() {
  if (RemoveClicked) RemoveClicked();
}

void ItemSlotList::Clear() {
  Show(detailPanel_, false);
  if (detailIcon_) detailIcon_->Clear();
}

// The cost may equal the level: at level 5 an item of cost 5 can be added and one of cost 6
// cannot. The count is the number before adding, so it must still be below the slot count.
bool ItemSlotList::CanAdd(std::int64_t cost, std::int64_t level, std::int32_t pickedCount) {
  return pickedCount < LoadoutTexts::kSlotCount && cost <= level;
}

void ItemSlotList::ShowDetail(const LoadoutItem& item, bool picked, std::int32_t pickedCount) {
  if (!item) {
    Clear();
    return;
  }
  auto state = Managers::PlayerStateManager::TryGetInstance();
  // Without a player state or profile the level counts as 0, so the add button appears only for
  // items whose cost is 0 or less.
  const std::int64_t level = state && state->Profile ? state->WalletValueE() : 0;
  Show(detailPanel_, true);
  const bool marked = item->FindEntry(Keys::kLoadoutMarkedEntryKey);
  Show(markedObject_, marked);
  Show(plainObject_, !marked);
  // The mark decides which of the two texts is written; the other keeps the value of an earlier
  // item.
  SetText(marked ? thirdTextB_ : thirdTextA_, std::to_string(item->NumberB));
  SetText(nameText_, item->Name.value_or(std::string()));
  // Descriptions mark their highlights with the content's colour markers.
  SetText(descriptionText_, Libs::TextUtil::ReplaceMarkers(item->Description.value_or(std::string())));
  SetText(costText_, std::to_string(item->RequiredLevel));
  SetText(secondText_, std::to_string(item->NumberA));
  SetText(fourthText_, std::to_string(item->NumberC));
  if (detailIcon_) detailIcon_->Set(item.As<Data::DataDefinition>());
  // A kind outside the seven shows no kind icon rather than failing the panel.
  const std::string kind = item->KindKey.value_or(std::string());
  auto icon = kindIconMap_.find(kind);
  if (icon == kindIconMap_.end()) {
    Engine::Debug::LogWarning(std::string(LoadoutTexts::kUnknownKindLog) + kind);
    // The sprite is emptied so that the previous item's kind icon does not stay beside the new
    // item's texts.
    if (kindIconImage_) kindIconImage_->SetSprite({});
  } else if (kindIconImage_) {
    kindIconImage_->SetSprite(icon->second);
  }
  // A picked item offers only removal, whether or not the slots are full. An unpicked item with
  // full slots offers neither button. In the remaining case the count test in CanAdd already
  // holds, so the cost alone decides.
  const bool full = pickedCount >= LoadoutTexts::kSlotCount;
  if (full || picked) {
    Show(addButton_, false);
    Show(removeButton_, picked);
  } else {
    Show(addButton_, CanAdd(item->RequiredLevel, level, pickedCount));
    Show(removeButton_, false);
  }
}

void ItemSlotList::ShowKindBadges(const std::optional<std::string>& a,
                                  const std::optional<std::string>& b,
                                  const std::optional<std::string>& c) {
  Show(detailPanel_, false);
  // All badges are hidden, including any beyond the third, since the loop below turns on only
  // those that have a kind.
  for (auto it = badges_.rbegin(); it != badges_.rend(); ++it) {
    if (*it) (*it)->GetGameObject()->SetActive(false);
  }
  const std::optional<std::string>* kinds[] = {&a, &b, &c};
  // Each kind keeps its own badge position: with a and c given but b absent, badges 0 and 2 are
  // shown and badge 1 stays hidden.
  for (std::size_t i = 0; i < 3 && i < badges_.size(); ++i) {
    if (*kinds[i]) ShowKindBadge(badges_[i], **kinds[i]);
  }
}

void ItemSlotList::ShowKindBadge(const Engine::Ref<KeyedTab>& badge, const std::string& kind) {
  if (!badge) return;
  badge->GetGameObject()->SetActive(true);
  auto icon = kindIconMap_.find(kind);
  if (icon == kindIconMap_.end()) {
    Engine::Debug::LogWarning(std::string(LoadoutTexts::kUnknownKindLog) + kind);
    // An unknown kind leaves the badge visible without an icon, and returning here leaves its
    // frames as they were.
    badge->SetIconSprite({});
    return;
  }
  badge->SetIconSprite(icon->second);
  std::optional<std::size_t> index = KindIndex(kind);
  // Frames lie in pairs, two for each kind: index 2 uses frames 4 and 5 and so needs at least 6 in
  // the list. Kinds from index 5 on, or with an incomplete pair, keep the frames the badge already
  // has.
  if (index && *index < 5 && badgeFrames_.size() >= 2 * (*index + 1)) {
    badge->SetSprites(badgeFrames_[2 * *index], badgeFrames_[2 * *index + 1]);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemSlot)
ENGINE_DEFINE_FIELDS(Tarv::UI::ItemSlotList)
