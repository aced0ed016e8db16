/*
 * Shows one catalogue entry in a list cell and passes on the clicks on it. CatalogueEntryCell
 * keeps the state and decides, while CatalogueEntryCellView only writes texts, sprites and object
 * states. Set stores the entry and works out the blocked flag, which the pointer handlers and
 * OnClick test before they act. A click that gets through sends the entry to the listeners of the
 * click event.
 */
#include "Tarv.UI/Battle/Catalogue/CatalogueEntryCell.h"

#include <utility>

#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {

// ---- CatalogueEntryCellView ---------------------------------------------------------------

std::string CatalogueEntryCellView::ValueCText(std::int64_t value) {
  // CatalogueEntryDetail uses this too, so cell and detail agree: 12 gives "12", while 0 and -3
  // give the placeholder.
  return value > 0 ? std::to_string(value) : std::string(CatalogueTexts::kNoValueC);
}

void CatalogueEntryCellView::SetBackground(const Engine::Ref<Engine::Sprite>& sprite) {
  // Without a background object, or with one that has no Image, the hover and normal sprites
  // change nothing on screen.
  if (!backgroundObject_) return;
  if (Engine::Ref<Engine::Image> image = backgroundObject_->GetComponent<Engine::Image>()) {
    image->SetSprite(sprite);
  }
}

Engine::Ref<Engine::Sprite> CatalogueEntryCellView::BackgroundSprite() const {
  if (!backgroundObject_) return {};
  Engine::Ref<Engine::Image> image = backgroundObject_->GetComponent<Engine::Image>();
  return image ? image->Sprite() : Engine::Ref<Engine::Sprite>();
}

void CatalogueEntryCellView::ShowNormalSprite() { SetBackground(normalSprite_); }
void CatalogueEntryCellView::ShowHoverSprite() { SetBackground(hoverSprite_); }
// The labels and the marker, live and blocked objects are required references; only the background
// and the extra object may be absent.
void CatalogueEntryCellView::SetName(std::string text) { nameLabel_->SetText(std::move(text)); }
void CatalogueEntryCellView::SetRequiredLevel(std::int32_t level) {
  levelLabel_->SetText(std::to_string(level));
}
void CatalogueEntryCellView::SetValueA(std::int64_t value) {
  valueALabel_->SetText(std::to_string(value));
}
void CatalogueEntryCellView::SetValueB(std::int64_t value) {
  valueBLabel_->SetText(std::to_string(value));
}
void CatalogueEntryCellView::SetValueC(std::int64_t value) {
  valueCLabel_->SetText(ValueCText(value));
}
void CatalogueEntryCellView::SetMarkerObject(bool shown) { markerObject_->SetActive(shown); }
void CatalogueEntryCellView::SetLiveObject(bool shown) { liveObject_->SetActive(shown); }
void CatalogueEntryCellView::SetExtraObject(bool shown) {
  if (extraObject_) extraObject_->SetActive(shown);
}
void CatalogueEntryCellView::ShowBlocked() { blockedObject_->SetActive(true); }
void CatalogueEntryCellView::HideBlocked() { blockedObject_->SetActive(false); }
void CatalogueEntryCellView::SetBlockedShown(bool shown) { blockedObject_->SetActive(shown); }

// ---- CatalogueEntryCell -------------------------------------------------------------------

void CatalogueEntryCell::Awake() { view_ = GetComponent<CatalogueEntryCellView>(); }

Engine::Ref<CatalogueEntryCellView> CatalogueEntryCell::View() {
  // A cell set before its Awake ran (an inactive page) finds its view itself.
  if (!view_) view_ = GetComponent<CatalogueEntryCellView>();
  return view_;
}

void CatalogueEntryCell::Set(Engine::Ref<CatalogueEntry> entry, std::int64_t playerLevel,
                             std::int32_t markerFlag) {
  // Checked before anything is stored, so a refused call leaves the former entry and its blocked
  // state in place.
  if (!entry) throw Engine::ArgumentNullError("CatalogueEntryCell.Set: no entry");
  entry_ = std::move(entry);
  playerLevel_ = playerLevel;
  Engine::Ref<CatalogueEntryCellView> view = View();
  view->SetName(entry_->Name);
  view->SetRequiredLevel(entry_->Level);
  view->SetValueA(entry_->ValueA);
  view->SetValueB(entry_->ValueB);
  view->SetValueC(entry_->ValueC);
  view->SetLiveObject(entry_->Live);
  // Reaching the level is enough: an entry of level 5 is blocked at player level 4 and open at 5.
  // This overwrites what SetBlocked stored, so a block from outside has to be set after Set.
  blocked_ = playerLevel < entry_->Level;
  // Written in both directions, so a cell reused for an open entry loses the mark of a blocked
  // one.
  view->SetBlockedShown(blocked_);
  // Every value but zero shows the marker, negative ones too.
  view->SetMarkerObject(markerFlag != 0);
}

void CatalogueEntryCell::SetBlocked(bool value) {
  blocked_ = value;
  View()->ShowBlocked();
}

void CatalogueEntryCell::OnPointerEnter(Engine::PointerEventData&) {
  // A blocked cell changes neither its sprite nor its hover state.
  if (blocked_) return;
  hover_ = true;
  View()->ShowHoverSprite();
}

void CatalogueEntryCell::OnPointerExit(Engine::PointerEventData&) {
  if (blocked_) return;
  hover_ = false;
  View()->ShowNormalSprite();
}

void CatalogueEntryCell::OnPointerClick(Engine::PointerEventData&) { OnClick(); }

void CatalogueEntryCell::OnClick() {
  // Tested here and not in the pointer handler, so direct callers are held to it as well. Before
  // the first Set there is no entry to send.
  if (blocked_ || !entry_) return;
  // Comes before the event, so the cell has already dropped its hover look when the listeners run.
  View()->ShowNormalSprite();
  // Listeners receive the entry as a plain Object and have to cast it back to CatalogueEntry.
  clicked_.Invoke(Engine::Ref<Engine::Object>(entry_));
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CatalogueEntryCellView)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CatalogueEntryCell)
