/*
 * Draws one entry through an icon, a number text and a marker, and passes clicks on to a callback.
 * Show, ShowSelectable and Clear each set entry_ and selectable_ together, and the click handler
 * relies on that pair.
 */
#include "Tarv.UI/Kit/Cells/CountedItemCell.h"

#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

// Reads entry_, so callers assign a non-null entry first; a Number of 12 shows as "12".
void CountedItemCell::ShowNumber() {
  numberText_->GetGameObject()->SetActive(true);
  numberText_->SetText(Engine::Format(CellTexts::kCountedNumberFormat, entry_->Number));
}

void CountedItemCell::Show(const Engine::Ref<EntryAsset>& entry, bool owned) {
  entry_ = entry;
  selectable_ = false;
  icon_->SetFromEntry(entry);
  ShowNumber();
  marker_->GetGameObject()->SetActive(false);
  if (owned) {
    icon_->ShowStateB();
  } else {
    icon_->ShowStateA();
  }
}

void CountedItemCell::ShowSelectable(const Engine::Ref<EntryAsset>& entry) {
  entry_ = entry;
  selectable_ = true;
  icon_->SetFromEntry(entry);
  icon_->ShowStateA();
  ShowNumber();
  marker_->GetGameObject()->SetActive(true);
}

void CountedItemCell::Clear() {
  entry_ = {};
  selectable_ = false;
  icon_->Clear();
  numberText_->GetGameObject()->SetActive(false);
  marker_->GetGameObject()->SetActive(false);
}

void CountedItemCell::OnPointerClick(Engine::PointerEventData&) {
  // After Show or Clear the flag is false, so clicks are dropped.
  if (!selectable_ || !entry_) return;
  if (Clicked) Clicked(entry_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CountedItemCell)
