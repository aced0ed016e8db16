/*
 * Fills a popup from one result record and carries the close click back to the caller. The popup's
 * Show keeps the caller's callback and passes the record to the view, which writes the texts,
 * hands the rewards to the strip and lets the strip's answer choose the layout. Icons, names and
 * pictures that need loading arrive through coroutines, which hold Refs and a generation number
 * and check them after the wait, before they draw. A close click goes from the view through
 * onClose to the popup, which hides first and calls the caller last.
 */
#include "Tarv.UI/Maps/ResultDetailPopup.h"

#include <cctype>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Maps/SpotTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {
namespace Texts = SpotTexts;
namespace Keys = Config::KeyTexts;
using Getters = Services::ContentGetters;
using ListSteps::SetTextOf;

// An empty text counts as blank, since the loop finds nothing to reject. The characters are read
// as unsigned because std::isspace is undefined for negative values, which a plain char may hold
// for non-ASCII bytes.
bool IsBlankText(const std::string& text) {
  for (unsigned char c : text) {
    if (!std::isspace(c)) return false;
  }
  return true;
}

// The shared icon of a currency kind; none for an item (its definition brings the picture).
Engine::Ref<Engine::Sprite> StripKindIcon(const std::string& kind) {
  if (kind == Keys::kGrantWalletB) return Core::SharedIcons::Get(Core::SharedIcons::kGrantKindBIcon);
  if (kind == Keys::kGrantBalance) return Core::SharedIcons::Get(Core::SharedIcons::kGrantKindAIcon);
  if (kind == Keys::kGrantStatusA) return Core::SharedIcons::Get(Core::SharedIcons::kGrantKindDIcon);
  return {};
}

std::string StripAmountText(std::int64_t amount) {
  return std::string(Texts::kStripAmountPrefix) +
         Engine::Format(PooledListTexts::kAmountFormat, amount);
}

// Rethrowing is the only standard way to read the message out of an exception_ptr. The pointer
// must not be null, so callers test it first. Anything not derived from std::exception gives an
// empty text.
std::string StripFailureText(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

// ---- cell

void RewardEntryCell::SetEntry(const GrantEntry& entry) {
  // First pass, drawn before the definition is known: the id stands in for the name until SetItem
  // replaces it.
  if (cell_) {
    cell_->ShowByKind(entry.Kind, StripKindIcon(entry.Kind), {}, entry.Amount, {}, std::nullopt);
    cell_->ClearTexts();
  }
  SetTextOf(nameText_, entry.Id);
  SetTextOf(amountText_, StripAmountText(entry.Amount));
}

// Second pass over the same cell. The item is dereferenced unchecked, so the caller must have
// ruled out null, as LoadCellAsync does.
void RewardEntryCell::SetItem(const Engine::Ref<Data::DataDefinition>& item, const GrantEntry& entry) {
  if (cell_) {
    cell_->Show(item, entry.Kind, entry.Amount);
    cell_->HideValue();
    cell_->ClearTexts();
  }
  // The id is used only when the definition has no name at all; a name that is present but empty
  // is shown empty.
  SetTextOf(nameText_, item->Name.value_or(entry.Id));
  SetTextOf(amountText_, StripAmountText(entry.Amount));
}

void RewardEntryCell::SetSorting(const Engine::Ref<Engine::Canvas>& canvas) {
  // One step above the canvas in the same layer: a canvas at order 5 puts the cell at 6.
  if (cell_ && canvas) cell_->SetSorting(canvas->SortingLayerName(), canvas->SortingOrder() + 1);
}

// ---- strip

void RewardEntryStrip::DisposeScope() {
  // The reset makes a second call do nothing, so a disable followed by a destroy disposes the
  // scope once.
  if (scope_) scope_->Dispose();
  scope_.reset();
}

void RewardEntryStrip::OnDisable() {
  // Raised before the disposal, so a load that resumed during it would already count as outdated.
  generation_.Raise();
  DisposeScope();
}

Engine::Ref<RewardEntryCell> RewardEntryStrip::GetOrCreateCell(std::size_t index) {
  // Grows the pool by one, and only for the next free index: with 2 cells, index 2 creates a cell,
  // while index 3 gives an empty Ref. The clone becomes a sibling of the template.
  if (cells_.size() == index && template_) {
    Engine::Ref<Engine::Transform> parent = template_->GetTransform()->Parent();
    Engine::Ref<RewardEntryCell> cell = Engine::Object::Instantiate(template_, parent, false);
    if (!cell) return {};
    cell->GetGameObject()->SetName(std::string(Texts::kStripCellPrefix) + std::to_string(index));
    // Sorting is set at creation only; a reused cell keeps these values.
    cell->SetSorting(GetComponentInParent<Engine::Canvas>(true));
    cells_.push_back(cell);
  }
  return index < cells_.size() ? cells_[index] : Engine::Ref<RewardEntryCell>();
}

bool RewardEntryStrip::SetEntries(const std::vector<GrantEntry>* entries) {
  // Happens for null entries too, so passing null clears the strip and outdates its pending loads.
  const std::int64_t generation = generation_.Raise();
  DisposeScope();
  for (const Engine::Ref<RewardEntryCell>& cell : cells_) {
    if (cell) cell->GetGameObject()->SetActive(false);
  }
  std::size_t shown = 0;
  Engine::Ref<RewardEntryStrip> self(this);
  if (entries) {
    for (const GrantEntry& entry : *entries) {
      // Skipped entries use up no cell, because shown counts accepted ones only: amounts 5, 0, 2
      // fill cells 0 and 1.
      if (entry.Amount < 1 || IsBlankText(entry.Kind) || IsBlankText(entry.Id)) continue;
      // Created with the first accepted entry, so a filling that shows nothing leaves no scope
      // behind.
      if (!scope_) scope_ = Core::AssetLeaseScope::Create();
      Engine::Ref<RewardEntryCell> cell = GetOrCreateCell(shown);
      // Without a cell for this index the following entries would ask for the same one again, so
      // the filling ends here.
      if (!cell) break;
      cell->GetGameObject()->SetActive(true);
      // Must come before the load starts: a load that finished without waiting would otherwise
      // have its item overwritten by this first pass.
      cell->SetEntry(entry);
      LoadCellAsync(self, cell, entry, generation, scope_).Forget();
      ++shown;
    }
  }
  GetGameObject()->SetActive(shown > 0);
  if (scroll_) {
    // Scrolling still in progress is stopped first, so it cannot carry the list away from the
    // position set next.
    scroll_->StopMovement();
    scroll_->SetVerticalNormalizedPosition(1.0f);
  }
  return shown > 0;
}

// Static, with its parameters taken by value: the caller's entry may be gone when the coroutine
// resumes, and the strip is a Ref that can be tested after the wait, which a bare this could not.
Engine::Task<void> RewardEntryStrip::LoadCellAsync(Engine::Ref<RewardEntryStrip> strip, Engine::Ref<RewardEntryCell> cell,
                                                   GrantEntry entry, std::int64_t generation,
                                                   std::shared_ptr<Core::AssetLeaseScope> scope) {
  std::exception_ptr failure;
  Getters::Item item;
  try {
    // Lives until the end of the try block, so the getter is called with this filling's scope
    // entered.
    Core::LeaseScopeRestorer restorer = scope->Enter();
    Engine::Task<Getters::Item> load = Getters::GetItemAsync(entry.Kind, entry.Id);
    item = co_await std::move(load);
  } catch (...) {
    failure = std::current_exception();
  }
  // Tested before the failure is looked at, so an outdated load neither draws nor logs.
  if (!strip || !strip->generation_.IsCurrent(generation)) co_return;
  if (failure) {
    Engine::Debug::LogError(Engine::Format(Texts::kStripLoadFailedLog, entry.Id, StripFailureText(failure)), strip.Get());
    co_return;
  }
  if (!item || !item->IsAlive()) {
    Engine::Debug::LogWarning(std::string(Texts::kStripNoItemLead) + entry.Kind + std::string(Texts::kStripNoItemMiddle) +
                                  entry.Id + std::string(Texts::kStripNoItemEnd),
                              strip.Get());
    co_return;
  }
  if (cell) cell->SetItem(Engine::Ref<Data::DataDefinition>(item.get()), entry);
}

// ---- result view

void ResultDetailView::OnEnable() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ResultDetailView::OnCloseClicked));
}

void ResultDetailView::OnDisable() {
  // Builds an equal delegate from the same object and method instead of storing the one added in
  // OnEnable; both must name the same pair for the removal to match.
  if (closeButton_) closeButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ResultDetailView::OnCloseClicked));
}

void ResultDetailView::OnCloseClicked() {
  if (onClose) onClose();
}

void ResultDetailView::ApplyPresets(bool withRewards) {
  for (const LayoutPreset& preset : presets_) {
    if (!preset.rect) continue;
    preset.rect->SetAnchoredPosition(withRewards ? preset.withRewardsPosition : preset.withoutRewardsPosition);
    preset.rect->SetSizeDelta(withRewards ? preset.withRewardsSize : preset.withoutRewardsSize);
  }
}

void ResultDetailView::Show(const ResultDetailRecord& record) {
  // Read once, before the first SetColor below. Captured later, it could be the success colour,
  // and a failed result would then be painted with it.
  if (!colourCaptured_ && successText_) {
    initialSuccessColour_ = successText_->Color();
    colourCaptured_ = true;
  }
  SetTextOf(titleText_, record.Title);
  // The name needs an owner id beside it: a record with a name but an empty id shows the no-owner
  // text.
  SetTextOf(ownerText_, !record.OwnerId.empty() && !record.OwnerName.empty() ? record.OwnerName
                                                                             : std::string(Texts::kResultNoOwner));
  SetTextOf(captionText_, record.Caption);
  SetTextOf(firstNumberText_, Engine::Format(PooledListTexts::kAmountFormat,
                                             static_cast<std::int64_t>(record.FirstNumber)));
  SetTextOf(flagText_, record.FirstFlag ? Texts::kResultFlagSet : Texts::kResultFlagClear);
  SetTextOf(secondNumberText_, Engine::Format(Texts::kResultSecondFormat, static_cast<std::int64_t>(record.SecondNumber)));
  if (successText_) {
    successText_->SetText(std::string(record.Success ? Texts::kResultSucceeded : Texts::kResultFailed));
    successText_->SetColor(record.Success ? kSuccessColour : initialSuccessColour_);
  }
  // The layout follows what the strip really shows, not the length of the list: a single reward
  // with amount 0 is skipped and gives the layout without rewards. A view without a strip gets
  // that layout too.
  const bool withRewards = strip_ ? strip_->SetEntries(&record.Rewards) : false;
  ApplyPresets(withRewards);
  Engine::Ref<ResultDetailView> self(this);
  LoadImageAsync(self, firstPicture_, record.FirstPictureKey, 0).Forget();
  LoadImageAsync(self, secondPicture_, record.OwnerId, 1).Forget();
}

Engine::Task<void> ResultDetailView::LoadImageAsync(Engine::Ref<ResultDetailView> view, Engine::Ref<Engine::Image> image,
                                                    std::string key, std::size_t slot) {
  if (!image || !view) co_return;
  // Raised before the key is tested, so an empty key also outdates a load still pending for this
  // slot.
  const std::int64_t generation = view->pictureGenerations_[slot].Raise();
  if (key.empty()) {
    image->GetGameObject()->SetActive(false);
    co_return;
  }
  image->GetGameObject()->SetActive(true);
  // Removes the previous record's picture. The image stays disabled until a sprite arrives, so a
  // failed or empty load leaves no picture.
  image->SetSprite({});
  image->SetEnabled(false);
  std::exception_ptr failure;
  Engine::Ref<Engine::Sprite> sprite;
  try {
    Engine::Task<Engine::Ref<Engine::Sprite>> load = Getters::GetSpriteSetGAsync(key);
    sprite = co_await std::move(load);
  } catch (...) {
    failure = std::current_exception();
  }
  // Logged before the generation check, so a failed load is reported even when a newer one has
  // taken the slot.
  if (failure) {
    Engine::Debug::LogError(std::string(Texts::kResultPictureFailedLog) + key + std::string(Texts::kResultPictureSeparator) +
                            StripFailureText(failure));
    co_return;
  }
  if (!view || !view->pictureGenerations_[slot].IsCurrent(generation) || !image) co_return;
  if (!sprite) {
    Engine::Debug::LogError(std::string(Texts::kResultNoPictureLog) + key, view.Get());
    co_return;
  }
  image->SetSprite(sprite);
  image->SetEnabled(true);
}

// ---- result popup

void ResultDetailPopup::EnsureReferences() {
  // Runs its lookups once a view has been found; until then each call looks again. Show, Hide and
  // OnClosed call it themselves and so do not depend on Awake having run.
  if (view_) return;
  view_ = GetComponent<ResultDetailView>();
  showHide_ = GetComponent<AnimatedShowHide>();
  Engine::Ref<ResultDetailPopup> self(this);
  // Captures a Ref instead of this, so the callback can tell that the popup is gone.
  if (view_) view_->onClose = [self] {
    if (self) self->OnClosed();
  };
}

void ResultDetailPopup::Show(const ResultDetailRecord& record, std::function<void()> closed) {
  EnsureReferences();
  // Replaces a callback left from an earlier show without calling it.
  closed_ = std::move(closed);
  if (view_) view_->Show(record);
  if (showHide_) showHide_->Show();
}

// Hides without running the stored callback; that happens only in OnClosed.
void ResultDetailPopup::Hide() {
  EnsureReferences();
  if (showHide_) showHide_->Hide();
}

void ResultDetailPopup::OnClosed() {
  // Taken out before anything else runs, and the member is set to null explicitly because a
  // moved-from std::function has an unspecified state. The call comes last so that a callback
  // which shows the popup again is not undone by this Hide, and its new callback stays in place.
  std::function<void()> taken = std::move(closed_);
  closed_ = nullptr;
  EnsureReferences();
  if (showHide_) showHide_->Hide();
  if (taken) taken();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardEntryCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardEntryStrip)
ENGINE_DEFINE_FIELDS(Tarv::UI::ResultDetailView)
