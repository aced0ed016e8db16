/*
 * Runs the unlock shop from loading to purchase. Open parks the panel, activates it and starts
 * Load, which fetches the catalogue and the owned keys, selects the first tab, fills the rows
 * through Refresh and schedules the slide-in. A row's click reaches RequestPurchase, which checks
 * price and balance and asks for confirmation before BuyAsync posts the purchase. The rows, prices
 * and ownership tests all read catalogue_ and ownedUnlocks_; a purchase appends its key there and
 * refreshes instead of loading again.
 */
#include "Tarv.UI/Shop/Store/UnlockShopPanel.h"

#include <algorithm>
#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1054.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1055.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiD.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Store/PanelShopTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = PanelShopTexts;

void SetUnlockActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool HasStatusA() { return Managers::AccountManager::Instance()->HasStatusA(); }

// The two reads of the panel, in flight together.
struct UnlockShopData {
  std::shared_ptr<Dto::MarkerPanelRecord1054> catalogue;
  // May be absent; Load then treats the player as owning nothing.
  std::optional<std::vector<std::shared_ptr<Dto::MarkerPanelRecord1055>>> owned;
};

Engine::Task<UnlockShopData> LoadUnlockShopData() {
  Engine::Task<std::shared_ptr<Dto::MarkerPanelRecord1054>> catalogue =
      Http::MarkerPanelApiD::Get1054();
  auto owned = Http::MarkerPanelApiD::Get1055();
  UnlockShopData data;
  // Both calls were made above, before this first wait. An exception from either one leaves the
  // coroutine, so the caller gets both results or none.
  data.catalogue = co_await std::move(catalogue);
  data.owned = co_await std::move(owned);
  co_return data;
}

}  // namespace

// ---- EntryRowCell

Engine::Task<void> EntryRowCell::SetupAsync(std::string key, std::int64_t price,
                                            std::int64_t statusPrice, bool owned,
                                            bool interactable) {
  // Read once, so the buttons and the link agree. Not owned and without the status, the row shows
  // the ordinary button and the link; not owned with the status, only the status button; owned,
  // none of the three.
  const bool status = HasStatusA();
  // Stored before the wait below, so a click that comes while the definition is still loading
  // already finds the right key.
  key_ = key;
  if (priceText_) priceText_->SetText(std::to_string(price));
  if (statusPriceText_) statusPriceText_->SetText(std::to_string(statusPrice));
  SetUnlockActive(ownedMarker_, owned);
  if (buyButton_) buyButton_->GetGameObject()->SetActive(!owned && !status);
  if (statusBuyButton_) statusBuyButton_->GetGameObject()->SetActive(!owned && status);
  SetUnlockActive(linkObject_, !owned && !status);
  if (buyButton_) buyButton_->SetInteractable(interactable);
  if (statusBuyButton_) statusBuyButton_->SetInteractable(interactable);
  // The row can be destroyed during the wait; this reference is tested before any member is
  // touched again.
  Engine::Ref<EntryRowCell> self(this);
  Engine::Ref<Services::ContentGetters::OtherDefinition> found =
      co_await Services::ContentGetters::GetSkillDefinitionAsync(key);
  if (!self) co_return;
  Engine::Ref<Data::DataDefinition> definition(dynamic_cast<Data::DataDefinition*>(found.Get()));
  // A key without a definition keeps the row's empty icon and name.
  if (!definition) co_return;
  if (icon_) icon_->SetItem(definition);
  if (nameText_) nameText_->SetText(definition->Name.value_or(std::string()));
}

void EntryRowCell::RaiseClicked() { clicked_.Invoke(Engine::Ref<EntryRowCell>(this)); }

void EntryRowCell::OpenLink() { Engine::Application::OpenURL(Texts::kUnlockLinkPage); }

// ---- UnlockShopPanel

void UnlockShopPanel::Awake() { ParkOffscreen(); }

float UnlockShopPanel::SlideX() const {
  // Without a root or a rect the position reads as 0, which is also where SlideIn ends.
  auto rect = slideRoot_ ? slideRoot_->GetComponent<Engine::RectTransform>()
                         : Engine::Ref<Engine::RectTransform>();
  return rect ? rect->AnchoredPosition().x : 0.0f;
}

void UnlockShopPanel::SetSlideX(float x) {
  if (!slideRoot_) return;
  if (auto rect = slideRoot_->GetComponent<Engine::RectTransform>()) {
    // The vertical offset is set to 0 on every move, so the slide root has to be laid out for y =
    // 0.
    rect->SetAnchoredPosition(Engine::Vector2{x, 0.0f});
  }
}

void UnlockShopPanel::ParkOffscreen() {
  // The distance follows the current screen width: at 1920 the root goes to x = -(1920 +
  // kParkMargin).
  SetSlideX(-(static_cast<float>(Engine::Screen::Width()) + Texts::kParkMargin));
}

void UnlockShopPanel::Open() {
  // Parked before it is activated, so the panel does not appear at its last position; after
  // SlideOut that would be beyond the right edge.
  ParkOffscreen();
  GetGameObject()->SetActive(true);
  Load();
}

void UnlockShopPanel::Load() {
  Engine::Ref<UnlockShopPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kUnlockLoadActionId)).FailWithHandle(),
      [] { return LoadUnlockShopData(); },
      [self](UnlockShopData data) -> Engine::Task<void> {
        if (!self) co_return;
        self->catalogue_ = std::move(data.catalogue);
        // Emptied first, so loading again replaces the owned keys instead of adding to them.
        self->ownedUnlocks_.clear();
        if (data.owned) {
          for (const auto& owned : *data.owned) {
            // Null records and records without a key are skipped.
            if (owned && owned->key) self->ownedUnlocks_.push_back(*owned->key);
          }
        }
        // Has to come before Refresh, which fills whatever currentCells_ holds; SetTab is what
        // assigns it.
        self->SetTab(Texts::kTabA);
        co_await self->Refresh();
        if (!self) co_return;
        // The overlay goes when this step ends; the slide starts after it.
        Core::CoroutineHost::RunAfter(
            [self] {
              if (self) self->SlideIn();
            },
            Texts::kSlideInDelay);
      })
      .Forget();
}

// Ignores unknown modes and keeps the current tab. It switches the visible root and the cells that
// the next Refresh fills; it sets up no rows itself.
void UnlockShopPanel::SetTab(std::int32_t mode) {
  if (mode != Texts::kTabA && mode != Texts::kTabB) return;
  const bool a = mode == Texts::kTabA;
  currentRoot_ = a ? tabRootA_ : tabRootB_;
  currentCells_ = a ? cellsA_ : cellsB_;
  SetUnlockActive(tabRootA_, a);
  SetUnlockActive(tabRootB_, !a);
}

// Tweens from wherever the root is now to x = 0. The OutBack ease runs a little past the target
// before it settles.
void UnlockShopPanel::SlideIn() {
  Engine::Ref<UnlockShopPanel> self(this);
  Engine::Tweens::To([self] { return self ? self->SlideX() : 0.0f; },
                     [self](float x) {
                       if (self) self->SetSlideX(x);
                     },
                     0.0f, Texts::kSlideInSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetLink(GetGameObject());
}

// The target is positive, so the panel leaves on the side opposite to where it was parked.
void UnlockShopPanel::SlideOut() {
  Engine::Ref<UnlockShopPanel> self(this);
  Engine::Tweens::To([self] { return self ? self->SlideX() : 0.0f; },
                     [self](float x) {
                       if (self) self->SetSlideX(x);
                     },
                     static_cast<float>(Engine::Screen::Width()) + Texts::kParkMargin,
                     Texts::kSlideOutSeconds)
      .SetEase(Engine::Ease::InBack)
      .SetLink(GetGameObject())
      .OnComplete([self] {
        // Off-screen and inactive: a scene that does not open leaves the hub usable.
        if (self) self->GetGameObject()->SetActive(false);
        // Outside the test above, since opening the scene needs nothing from the panel.
        Core::ScreenNavigator::OpenPooledListScene();
      });
}

bool UnlockShopPanel::Owns(std::string_view key) const {
  return std::find(ownedUnlocks_.begin(), ownedUnlocks_.end(), key) != ownedUnlocks_.end();
}

// Pairs entries with cells by index and sets the rows up again from catalogue_ and ownedUnlocks_.
// With 8 entries and 6 cells it warns and shows entries 0 to 5.
Engine::Task<void> UnlockShopPanel::Refresh() {
  std::vector<Engine::Task<void>> rows;
  if (catalogue_ && catalogue_->entries) {
    const std::vector<Dto::UnlockEntryRecord1054>& entries = *catalogue_->entries;
    if (entries.size() > currentCells_.size()) {
      Engine::Debug::LogWarning(
          Engine::Format(Texts::kUnlockRowsLog, entries.size(), currentCells_.size()));
    }
    const std::size_t shown = std::min(entries.size(), currentCells_.size());
    Engine::Ref<UnlockShopPanel> self(this);
    for (std::size_t i = 0; i < shown; ++i) {
      const Engine::Ref<EntryRowCell>& cell = currentCells_[i];
      // An empty cell slot drops the entry of the same index; the later entries do not move up.
      if (!cell) continue;
      const Dto::UnlockEntryRecord1054& entry = entries[i];
      const std::string key = entry.key.value_or(std::string());
      // Refresh runs again after each purchase on the same cells. Without this the handlers would
      // pile up and one click would start several purchase requests.
      cell->Clicked().Clear();
      cell->Clicked().Add([self](Engine::Ref<EntryRowCell> clicked) {
        if (self) self->OnCellClicked(clicked);
      });
      const std::string required = entry.requiredKey.value_or(std::string());
      // An entry that requires another stays disabled until that key is owned. If B requires A,
      // buying A adds its key to ownedUnlocks_ and the refresh that follows enables B.
      const bool interactable = required.empty() || Owns(required);
      rows.push_back(cell->SetupAsync(key, entry.price, entry.statusPrice, Owns(key), interactable));
    }
  }
  // The reference to the entries is no longer used here, so a Load that replaces catalogue_ during
  // this wait does no harm.
  co_await Engine::WhenAll(std::move(rows));
}

void UnlockShopPanel::OnCellClicked(const Engine::Ref<EntryRowCell>& cell) { RequestPurchase(cell); }

// The first entry with the key decides, and an entry without a key counts as having an empty one.
// The status is read at each call, so the result follows the account as it is now, not as it was
// when the rows were drawn.
std::optional<std::int64_t> UnlockShopPanel::PriceOf(std::string_view key) const {
  if (!catalogue_ || !catalogue_->entries) return std::nullopt;
  for (const Dto::UnlockEntryRecord1054& entry : *catalogue_->entries) {
    if (entry.key.value_or(std::string()) == key) {
      const std::int64_t price = HasStatusA() ? entry.statusPrice : entry.price;
      // A negative price would credit the balance: such an entry is not for sale.
      if (price < 0) return std::nullopt;
      return price;
    }
  }
  return std::nullopt;
}

void UnlockShopPanel::RequestPurchase(const Engine::Ref<EntryRowCell>& cell) {
  if (!cell) return;
  const std::optional<std::int64_t> price = PriceOf(cell->Key());
  if (!price) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  // Strictly less: with a price of 100, a balance of 100 goes on to the confirmation, while 99
  // opens the link popup.
  if (Managers::AccountManager::Instance()->Balance < *price) {
    if (auto link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
    return;
  }
  Engine::Ref<MessageDialog> dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  Engine::Ref<UnlockShopPanel> self(this);
  // The confirmation holds its own copy of the key, so a row set up again while the dialog is open
  // does not change what is bought.
  dialog->ShowWithConfirm(std::string(Texts::kUnlockConfirmTitle),
                          std::string(Texts::kUnlockConfirmMessage),
                          [self, key = cell->Key()] {
                            if (self) self->BuyAsync(key);
                          });
}

// Posts the purchase, then updates the local state in a fixed order: balance, owned keys, rows,
// reward dialog.
void UnlockShopPanel::BuyAsync(std::string key) {
  Engine::Ref<UnlockShopPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kUnlockActionId)).HideInline(),
      [key] { return Http::MarkerPanelApiD::Post1056(key); },
      [self, key](ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // Paid the moment the backend took the purchase, whatever fails after it.
        if (const std::optional<std::int64_t> price = self->PriceOf(key)) {
          // For a price of 250 this adds -250. PriceOf never returns a negative price, so the
          // balance cannot grow here.
          Managers::AccountManager::Instance()->AddBalance(-*price);
        }
        // Added before the refresh, which reads the list for this row's owned marker and for
        // entries that require this key.
        self->ownedUnlocks_.push_back(key);
        co_await self->Refresh();
        // Hidden by hand because this step goes on through the reward dialog, and the overlay
        // would otherwise stay until the step ends.
        scope.HideOverlay();
        // Nothing from here on uses the panel, so self is not tested again after the refresh.
        Services::RewardDisplayEntry reward = co_await Services::ContentGetters::GetRewardItemAsync(
            std::string(Texts::kUnlockRewardKind), key, 1);
        Engine::Ref<RewardListDialog> dialog =
            PopupRegistry::Instance()->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
        if (!dialog) co_return;
        std::vector<Services::RewardDisplayEntry> lines;
        lines.push_back(std::move(reward));
        co_await RewardListDialog::ShowAsync(dialog, std::move(lines), nullptr);
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::EntryRowCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::UnlockShopPanel)
