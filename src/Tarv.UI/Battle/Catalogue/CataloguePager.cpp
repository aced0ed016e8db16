/*
 * Turns entry lists into pages of cells, and drives the kind header and the pointer effects of
 * chips. A list comes in through SetEntries, which works out the page count, draws the page and
 * sets the buttons; NextPage and PreviousPage then move through the stored list without reloading
 * it. Drawing must come before the label, because Render sets the position that UpdateLabel
 * prints. The chip's pointer handlers only record the hover, and Update applies it to the
 * highlight.
 */
#include "Tarv.UI/Battle/Catalogue/CataloguePager.h"

#include <algorithm>
#include <utility>

#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueScreen.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTable.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"

namespace Tarv::UI::Panels {
namespace {

constexpr std::int32_t kPerPage = CatalogueTexts::kEntriesPerPage;

// The profile's WalletE is the value handed to the cells as the player level.
std::int64_t CurrentPlayerLevel() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  // Without a player (a screen opened on its own) every entry up to the highest level shows.
  if (!manager || !manager->Profile) return CatalogueTexts::kLevelWithoutPlayer;
  return manager->Profile->WalletE;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- CatalogueEntryPager -----------------------------------------------------------------

void CatalogueEntryPager::OnEnable() { ResetPaging(); }

// The stored entries and cells stay as they are until the next SetEntries. With the page count
// back at 1, a NextPage before then is held at page 1.
void CatalogueEntryPager::ResetPaging() {
  page_ = 1;
  shownUpTo_ = 0;
  playerLevel_ = 0;
  markerFlag_ = 0;
  pageCount_ = 1;
}

void CatalogueEntryPager::SetEntries(EntryCatalogue::Entries entries, std::int32_t markerFlag,
                                     const Blocked* blocked) {
  SetShown(nextButton_, false);
  SetShown(previousButton_, false);
  markerFlag_ = markerFlag;
  blockedEntries_ = blocked ? *blocked : Blocked();
  // Read once per list, so turning pages compares the cells with the same level until SetEntries
  // runs again.
  playerLevel_ = CurrentPlayerLevel();
  pagedEntries_ = std::move(entries);
  const auto count = static_cast<std::int32_t>(pagedEntries_.size());
  if (count > 0) {
    // Rounds up: 7 entries give (7 + 2) / 3 = 3 pages, 6 give 2.
    pageCount_ = (count + kPerPage - 1) / kPerPage;
    // The page is kept across lists, so a shorter list may end before it: its last page.
    page_ = std::clamp(page_, 1, pageCount_);
    Render();
    if (page_ < pageCount_) {
      SetShown(nextButton_, true);
      SetShown(previousButton_, page_ > 1);
    } else {
      SetShown(nextButton_, false);
      SetShown(previousButton_, true);
    }
    // A single page also counts as the last page, so the branch above has just shown the previous
    // button; this hides both again.
    if (count <= kPerPage) {
      SetShown(nextButton_, false);
      SetShown(previousButton_, false);
    }
  } else {
    // Nothing to page: no cell keeps the previous list's entries.
    page_ = 1;
    pageCount_ = 1;
    Render();
  }
  UpdateLabel();
}

void CatalogueEntryPager::Render() {
  // Slots are hidden first because a last page may fill fewer of them than the page before it.
  for (const Engine::Ref<Engine::GameObject>& slot : slotObjects_) SetShown(slot, false);
  const auto count = static_cast<std::int32_t>(pagedEntries_.size());
  if (count == 0) {
    shownUpTo_ = 0;
    return;
  }
  // Page 3 of 7 entries starts at index 6 and ends at min(8, 6) = 6, so one slot shows and the
  // label reads "7 / 7".
  const std::int32_t first = page_ * kPerPage - kPerPage;
  const std::int32_t last = std::min(first + kPerPage - 1, count - 1);
  shownUpTo_ = last + 1;
  for (std::int32_t i = first; i <= last; ++i) {
    const auto slotIndex = static_cast<std::size_t>(i - first);
    if (slotIndex >= slotObjects_.size() || !slotObjects_[slotIndex]) break;
    const Engine::Ref<Engine::GameObject>& slot = slotObjects_[slotIndex];
    slot->SetActive(true);
    const Engine::Ref<CatalogueEntry>& entry = pagedEntries_[static_cast<std::size_t>(i)];
    Engine::Ref<CatalogueEntryCell> cell = slot->GetComponent<CatalogueEntryCell>();
    if (!cell || !entry) continue;
    cell->Set(entry, playerLevel_, markerFlag_);
    // A flag stored as false counts the same as an entry missing from the map.
    if (auto it = blockedEntries_.find(entry->Key); it != blockedEntries_.end() && it->second) {
      cell->SetBlocked(true);
    }
  }
}

// Stepping past the end is pulled back to the last page, where the next button hides.
void CatalogueEntryPager::NextPage() {
  ++page_;
  if (page_ >= pageCount_) {
    page_ = pageCount_;
    SetShown(nextButton_, false);
  }
  if (previousButton_ && !previousButton_->ActiveSelf()) previousButton_->SetActive(true);
  Render();
  UpdateLabel();
}

void CatalogueEntryPager::PreviousPage() {
  --page_;
  if (page_ <= 1) {
    page_ = 1;
    SetShown(previousButton_, false);
  }
  if (nextButton_ && !nextButton_->ActiveSelf()) nextButton_->SetActive(true);
  Render();
  UpdateLabel();
}

void CatalogueEntryPager::UpdateLabel() {
  if (!pageLabel_) return;
  pageLabel_->SetText(std::to_string(shownUpTo_) + std::string(CatalogueTexts::kPageSeparator) +
                      std::to_string(pagedEntries_.size()));
}

// ---- CatalogueKindHeader -----------------------------------------------------------------

void CatalogueKindHeader::SetKind(std::string_view kind) {
  // One index serves the kinds, sprites and labels, so all three must keep the same order:
  // "depths" is index 2 and gives "Depths". The sprite list is filled separately and may be
  // shorter, in which case both images get an empty sprite.
  const auto& kinds = CatalogueTable::kKinds;
  const auto it = std::find(kinds.begin(), kinds.end(), kind);
  if (it == kinds.end()) return;
  const auto index = static_cast<std::size_t>(it - kinds.begin());
  const Engine::Ref<Engine::Sprite> sprite =
      index < kindSprites_.size() ? kindSprites_[index] : Engine::Ref<Engine::Sprite>();
  if (kindImageA_) kindImageA_->SetSprite(sprite);
  if (kindImageB_) kindImageB_->SetSprite(sprite);
  if (kindLabel_) kindLabel_->SetText(std::string(CatalogueTexts::kKindLabels[index]));
}

// The screen is looked up when the delay ends, so nothing happens if it is gone by then. OpenList
// adds its own delay before the cells fill.
void CatalogueKindHeader::ScheduleListRefresh() {
  Core::CoroutineHost::RunAfter(
      [] {
        if (Engine::Ref<CatalogueScreen> screen = CatalogueScreen::TryGetInstance()) {
          screen->OpenList();
        }
      },
      CatalogueTexts::kListFillDelaySeconds);
}

// ---- LockableChip ------------------------------------------------------------------------

void LockableChip::Start() {
  RefreshBackground();
  if (hoverHighlight_) {
    hoverHighlight_->SetActive(false);
    if (Engine::Ref<Engine::Image> image = hoverHighlight_->GetComponent<Engine::Image>()) {
      image->SetSprite(normalSprite_);
    }
  }
  if (label_) label_->SetText(labelText_);
}

// The comparison limits SetActive to real changes instead of calling it every frame.
void LockableChip::Update() {
  if (hoverHighlight_ && hoverHighlight_->ActiveSelf() != hovered_) {
    hoverHighlight_->SetActive(hovered_);
  }
}

void LockableChip::SetLocked(bool value) {
  locked_ = value;
  RefreshBackground();
}

void LockableChip::RefreshBackground() {
  if (!background_) return;
  if (Engine::Ref<Engine::Image> image = background_->GetComponent<Engine::Image>()) {
    image->SetSprite(locked_ ? lockedSprite_ : normalSprite_);
  }
}

void LockableChip::ResetScale() { GetTransform()->SetLocalScale(Engine::Vector3(1, 1, 1)); }

void LockableChip::OnPointerEnter(Engine::PointerEventData&) {
  if (locked_) return;
  const float s = CatalogueTexts::kChipHoverScale;
  GetTransform()->SetLocalScale(Engine::Vector3(s, s, s));
  hovered_ = true;
}

void LockableChip::OnPointerExit(Engine::PointerEventData&) {
  if (locked_) return;
  ResetScale();
  hovered_ = false;
}

// Listeners get the click value before the chip shrinks to 0.96. Clearing the hover drops the
// highlight at the next Update even with the pointer still over the chip, and ResetScale, invoked
// by its name, returns it to 1 after 0.2 s, not to the hover scale.
void LockableChip::OnPointerClick(Engine::PointerEventData&) {
  if (locked_) return;
  clicked_.Invoke(clickValue_);
  const float s = CatalogueTexts::kChipPressedScale;
  GetTransform()->SetLocalScale(Engine::Vector3(s, s, s));
  hovered_ = false;
  Invoke("ResetScale", CatalogueTexts::kChipResetSeconds);
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CatalogueEntryPager)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CatalogueKindHeader)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::LockableChip)
