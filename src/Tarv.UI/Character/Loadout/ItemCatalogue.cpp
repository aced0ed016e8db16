/*
 * Keeps loaded item definitions for lookup by kind or id, and draws one item in a grid cell.
 * LoadAsync fills the catalogue's list after its loads have finished; GetByKind and Resolve then
 * answer from that list with new vectors and leave its own order alone. A click on a cell raises
 * the cell's own event and then the static one, on which enabled cells holding a different item
 * hide their highlight. Cells compare items by id, not by object, so separately loaded copies of a
 * definition match.
 */
#include "Tarv.UI/Character/Loadout/ItemCatalogue.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Services/ContentGetters.h"

namespace Tarv::UI {

// A null on either side gives false, even when both are null. The id is optional and two empty
// optionals compare equal, so two live items without an id count as the same.
bool SameLoadoutItem(const LoadoutItem& a, const LoadoutItem& b) {
  return a && b && a->Id == b->Id;
}

bool HoldsLoadoutItem(const LoadoutItems& items, const LoadoutItem& item) {
  return std::any_of(items.begin(), items.end(),
                     [&item](const LoadoutItem& held) { return SameLoadoutItem(held, item); });
}

// Null items and items without an id are skipped, so the result can be shorter than the input and
// its positions need not match.
std::vector<std::string> LoadoutItemIds(const LoadoutItems& items) {
  std::vector<std::string> ids;
  ids.reserve(items.size());
  for (const LoadoutItem& item : items) {
    if (item && item->Id) ids.push_back(*item->Id);
  }
  return ids;
}

// ---- ItemCatalogue --------------------------------------------------------------------------

LoadoutItems ItemCatalogue::GetByKind(std::string_view kind) const {
  LoadoutItems result;
  for (const LoadoutItem& item : items_) {
    // Null items are dropped here, which is what allows the sort below to dereference both sides
    // without a check.
    if (item && item->KindKey && *item->KindKey == kind) result.push_back(item);
  }
  // Equal costs keep no fixed order; the grid only promises cheapest first.
  std::sort(result.begin(), result.end(), [](const LoadoutItem& a, const LoadoutItem& b) {
    return a->RequiredLevel < b->RequiredLevel;
  });
  return result;
}

// Scans the list once for each id. With A and B held, the ids B, X, A give B, A.
LoadoutItems ItemCatalogue::Resolve(const std::vector<std::string>& ids) const {
  LoadoutItems result;
  for (const std::string& id : ids) {
    auto found = std::find_if(items_.begin(), items_.end(), [&id](const LoadoutItem& item) {
      return item && item->Id && *item->Id == id;
    });
    if (found != items_.end() && *found) result.push_back(*found);
  }
  return result;
}

Engine::Task<void> ItemCatalogue::LoadAsync(std::vector<std::string> ids) {
  // The cell's object can be destroyed while the loads run, so a Ref is taken before the wait and
  // tested before items_ is touched again.
  Engine::Ref<ItemCatalogue> self(this);
  // Emptied before the wait, so lookups made during the load find nothing rather than items of the
  // previous set.
  items_.clear();
  using Getters = Services::ContentGetters;
  std::vector<Getters::Load<Getters::OtherDefinition>> loads;
  loads.reserve(ids.size());
  for (const std::string& id : ids) loads.push_back(Getters::GetSkillDefinitionAsync(id));
  std::vector<Engine::Ref<Getters::OtherDefinition>> results =
      co_await Engine::WhenAll(std::move(loads));
  if (!self) co_return;
  for (const auto& result : results) {
    // The cast gives null for a definition of another type as well as for an empty result; both
    // are left out.
    LoadoutItem item = result.As<KindShopItemDefinition>();
    if (item) items_.push_back(std::move(item));
  }
}

// ---- ItemListCell ---------------------------------------------------------------------------

Engine::Event<const LoadoutItem&>& ItemListCell::Selected() {
  static Engine::Event<const LoadoutItem&> selected;
  return selected;
}

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A part that was not assigned reads as hidden, so the three queries below need no check of their
// own.
bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  return object && object->ActiveSelf();
}

}  // namespace

void ItemListCell::Set(const LoadoutItem& item, bool marked) {
  // All three overlays go off first, since the cell may have shown another item whose highlight
  // would otherwise remain on the new one.
  Show(marker_, false);
  Show(frame_, false);
  Show(highlight_, false);
  item_ = item;
  if (nameText_) nameText_->SetText(item ? item->Name.value_or(std::string()) : std::string());
  if (costText_) costText_->SetText(item ? std::to_string(item->RequiredLevel) : std::string());
  Show(marker_, marked);
  if (!icon_) return;
  if (item) {
    icon_->Set(item.As<Data::DataDefinition>());
  } else {
    icon_->Clear();
  }
}

void ItemListCell::Click() {
  Show(frame_, false);
  Show(highlight_, true);
  // Handlers receive a reference, and one of them may call Set on this cell. The local copy keeps
  // both events on the item that was clicked.
  LoadoutItem item = item_;
  picked_.Invoke(item);
  Selected().Invoke(item);
}

void ItemListCell::Select() {
  selected_ = true;
  Show(frame_, true);
}

void ItemListCell::Deselect() {
  selected_ = false;
  Show(frame_, false);
}

void ItemListCell::SetHighlight(bool shown) { Show(highlight_, shown); }

bool ItemListCell::MarkerShown() const { return Shown(marker_); }
bool ItemListCell::FrameShown() const { return Shown(frame_); }
bool ItemListCell::HighlightShown() const { return Shown(highlight_); }

void ItemListCell::SetParts(Engine::Ref<Engine::Text> nameText, Engine::Ref<Engine::Text> costText,
                            Engine::Ref<Engine::GameObject> marker, Engine::Ref<ItemIconView> icon,
                            Engine::Ref<Engine::GameObject> frame,
                            Engine::Ref<Engine::GameObject> highlight) {
  nameText_ = std::move(nameText);
  costText_ = std::move(costText);
  marker_ = std::move(marker);
  icon_ = std::move(icon);
  frame_ = std::move(frame);
  highlight_ = std::move(highlight);
}

// The shared event outlives single cells, so the handler tests its Ref; OnDisable uses the stored
// token to take it off again.
void ItemListCell::OnEnable() {
  Engine::Ref<ItemListCell> self(this);
  selectedToken_ = Selected().Add([self](const LoadoutItem& item) {
    if (self) self->OnAnySelected(item);
  });
}

void ItemListCell::OnDisable() { Selected().Remove(selectedToken_); }

void ItemListCell::OnAnySelected(const LoadoutItem& item) {
  // The clicked cell keeps its highlight; a cell without an item has nothing to compare.
  if (!SameLoadoutItem(item, item_)) Show(highlight_, false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ItemListCell)
