/*
 * Loads the upgrade offers, spreads them over pages of cells and carries a purchase from button
 * press to local bookkeeping. Load fills the material strip, fetches and filters the offers, then
 * ShowPage hands the visible cells their offers and a callback. A pay button runs the cell's
 * checks and calls onChosen; the screen stores that choice, asks for confirmation, and
 * ConfirmPurchase posts it before changing local state. Loads overlap with paging and scene
 * changes, so coroutines test their Ref again after an await before touching the object.
 */
#include "Tarv.UI/Crafting/UpgradeScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Crafting/UpgradeTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/AsyncSpriteImage.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Texts = UpgradeTexts;
namespace Keys = Config::KeyTexts;

// The category every item of an upgrade belongs to: the one whose equipped slot the purchase
// moves over to the new item.
constexpr std::string_view kUpgradeCategory = Data::DataTexts::kCategory1;

// An unset reference is skipped, so a layout without this object still shows the rest.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Holding the pointer is not enough: a definition can still be referenced here after IsAlive has
// turned false, so both are tested before its fields are read.
bool Live(const std::shared_ptr<Data::DataDefinition>& definition) {
  return definition && definition->IsAlive();
}

// An index past the end gives an empty Ref instead of reading out of range, so an offer with more
// materials than the cell has slots shows those that fit.
Engine::Ref<Engine::GameObject> Slot(const std::vector<Engine::Ref<Engine::GameObject>>& slots,
                                     std::size_t index) {
  return index < slots.size() ? slots[index] : Engine::Ref<Engine::GameObject>();
}

Engine::Ref<AsyncSpriteImage> IconOf(const Engine::Ref<Engine::GameObject>& slot) {
  return slot ? slot->GetComponent<AsyncSpriteImage>() : Engine::Ref<AsyncSpriteImage>();
}

std::shared_ptr<Managers::PlayerInventory> Inventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state ? state->Inventory : nullptr;
}

// Builds owning strings from the constant views, because FindStackablesIn takes a vector of
// optional strings.
std::vector<std::optional<std::string>> MaterialIds() {
  std::vector<std::optional<std::string>> ids;
  for (const Texts::UpgradeMaterial& material : Texts::kUpgradeMaterials) ids.emplace_back(material.id);
  return ids;
}

// The player's entries of the five materials (none without an inventory).
Managers::InventoryArray MaterialEntries() {
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  // An empty list, not null: Held and the strip's loop dereference the result without a test.
  if (!inventory) return std::make_shared<const Managers::InventoryEntries>();
  const std::vector<std::optional<std::string>> ids = MaterialIds();
  return inventory->FindStackablesIn(&ids);
}

// Takes the amount of the first entry with this id. A material without an entry counts as 0, and
// an entry without an id matches nothing.
std::int64_t Held(const Managers::InventoryArray& entries, const std::string& id) {
  for (const Managers::InventoryEntryPtr& entry : *entries) {
    if (entry && entry->Id == id) return entry->Amount;
  }
  return 0;
}

// Without an inventory nothing counts as owned, so CanPurchase then gets past its "already yours"
// test and refuses at the base item instead.
bool Owns(const std::optional<std::string>& id) {
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  return inventory && inventory->Has(id, kUpgradeCategory);
}

Engine::Ref<PopupRegistry> Registry() { return PopupRegistry::TryGetInstance(); }

void ShowOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
}

void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

}  // namespace

// ---- offers

MaterialRequirement UpgradeOffer::ParseMaterial(const std::string& text) {
  // Splits at the first colon: "gem:12" gives the code "gem" and the amount "12", and ends as
  // {"upgrade_gem", 12}.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw Engine::FormatError(Engine::Format(Texts::kUpgradeMaterialError, text));
  const std::string_view code = std::string_view(text).substr(0, colon);
  const std::string_view amount = std::string_view(text).substr(colon + 1);
  const auto known = std::find_if(std::begin(Texts::kUpgradeMaterials), std::end(Texts::kUpgradeMaterials),
                                  [&](const Texts::UpgradeMaterial& m) { return m.code == code; });
  std::int32_t value = 0;
  // from_chars takes no leading space or plus sign, reports a value beyond 32 bits through ec, and
  // stops at the first character it cannot use.
  const auto parsed = std::from_chars(amount.data(), amount.data() + amount.size(), value);
  // The end pointer catches trailing text: "gem:12x" parses 12 but stops before the x, and
  // "gem:1:2" stops at the second colon. Testing known here also guards the dereference of known
  // below.
  if (known == std::end(Texts::kUpgradeMaterials) || amount.empty() || parsed.ec != std::errc() ||
      parsed.ptr != amount.data() + amount.size()) {
    throw Engine::FormatError(Engine::Format(Texts::kUpgradeMaterialError, text));
  }
  return MaterialRequirement{std::string(known->id), value};
}

UpgradeOffer UpgradeOffer::From(const Dto::UpgradeOfferEntry418& entry) {
  UpgradeOffer offer;
  offer.ItemId = entry.itemId;
  offer.WalletCost = entry.walletCost;
  offer.BalanceCost = entry.balanceCost;
  offer.BaseItemId = entry.baseItemId;
  // An entry without a materials list becomes an offer with no materials, which OnPayWithMaterials
  // then checks against the wallet alone.
  if (entry.materials) {
    for (const std::string& text : *entry.materials) offer.Materials.push_back(ParseMaterial(text));
  }
  return offer;
}

// ---- the cell

void UpgradeOfferCell::Start() {
  // Bound once for the cell's lifetime. The handlers read offer_ when pressed, so showing another
  // offer needs no new listener.
  if (balanceButton_) {
    balanceButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &UpgradeOfferCell::OnPayWithBalance));
  }
  if (materialsButton_) {
    materialsButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &UpgradeOfferCell::OnPayWithMaterials));
  }
}

Engine::Task<void> UpgradeOfferCell::ShowAsync(UpgradeOffer offer) {
  Engine::Ref<UpgradeOfferCell> self(this);
  // Raised before any await, so an earlier call still loading finds a different number when it
  // resumes. If show 4 is waiting when show 5 begins, show 4 reads 5 and leaves the cell alone.
  const std::uint64_t generation = ++generation_;
  offer_ = offer;
  if (!offer.ItemId) co_return;
  // The cell's checks read its definition: until this show's arrives, it has none.
  definition_.reset();
  // Both loads are requested before either is awaited, so the base item's load need not wait for
  // the item's.
  Engine::Task<Services::ContentGetters::Item> item =
      Services::ContentGetters::GetItemAsync(std::string(kUpgradeCategory), offer.ItemId);
  Engine::Task<Services::ContentGetters::Item> base =
      Services::ContentGetters::GetItemAsync(std::string(kUpgradeCategory), offer.BaseItemId);
  std::shared_ptr<Data::DataDefinition> definition = co_await std::move(item);
  std::shared_ptr<Data::DataDefinition> baseDefinition = co_await std::move(base);
  // A later show owns the cell now.
  if (!self || self->generation_ != generation) co_return;
  // Stored even when it is null or not alive; CanPurchase tests it with Live and refuses in that
  // case.
  self->definition_ = definition;
  if (Live(definition)) {
    if (self->itemCell_) {
      self->itemCell_->Show(Engine::Ref<Data::DataDefinition>(definition), kUpgradeCategory, 1);
    }
    SetText(self->nameLabel_, definition->Name.value_or(std::string()));
    SetText(self->valueLabel_, std::to_string(definition->Value));
    SetText(self->descriptionLabel_, definition->Description.value_or(std::string()));
    // Ownership is read at show time, so the cell has to be shown again after a purchase for its
    // buttons to give way to the owned marker.
    const bool owned = Owns(offer.ItemId);
    if (self->balanceButton_) self->balanceButton_->GetGameObject()->SetActive(!owned);
    if (self->materialsButton_) self->materialsButton_->GetGameObject()->SetActive(!owned);
    SetActive(self->ownedMarker_, owned);
  }
  if (Live(baseDefinition) && self->baseItemCell_) {
    self->baseItemCell_->Show(Engine::Ref<Data::DataDefinition>(baseDefinition), kUpgradeCategory, 1);
  }
  if (!offer.Materials.empty()) {
    const Managers::InventoryArray entries = MaterialEntries();
    // Icons are cleared before the new sprites load, so a slot does not keep the previous offer's
    // material while it waits.
    for (const Engine::Ref<Engine::GameObject>& slot : self->materialSlots_) {
      if (Engine::Ref<AsyncSpriteImage> icon = IconOf(slot)) icon->Clear();
    }
    // Only the slots this offer fills are shown.
    for (std::size_t i = 0; i < self->materialSlots_.size(); ++i) {
      SetActive(self->materialSlots_[i], i < offer.Materials.size());
    }
    for (std::size_t i = 0; i < offer.Materials.size(); ++i) {
      Engine::Ref<AsyncSpriteImage> icon = IconOf(Slot(self->materialSlots_, i));
      if (!icon) continue;
      const MaterialRequirement& material = offer.Materials[i];
      // Passes the needed amount first, then the held one. The sprite load is not awaited, so the
      // cost labels below are written without waiting for it.
      icon->SetSpriteAsync(material.Id, material.Amount, Held(entries, material.Id)).Forget();
    }
  }
  SetText(self->walletCostLabel_, std::to_string(offer.WalletCost));
  SetText(self->balanceCostLabel_, std::to_string(offer.BalanceCost));
}

void UpgradeOfferCell::ShowAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = Registry();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::string(title), std::string(message));
}

// Runs the checks shared by both ways of paying, in the order level, already owned, base item. The
// first that fails shows its alert and ends the run, so the player sees one reason at a time. A
// cell without an offer refuses silently.
bool UpgradeOfferCell::CanPurchase() {
  if (!offer_) return false;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without this show's definition the level cannot be checked: refuse rather than guess.
  const std::int64_t required = Live(definition_) ? definition_->RequiredLevel : 0;
  if (!Live(definition_) || !state || state->WalletValueE() < required) {
    ShowAlert(Texts::kUpgradeLevelTitle, Texts::kUpgradeLevelMessage);
    return false;
  }
  // The checks read the inventory at press time, not the owned state the cell drew earlier, which
  // may have changed since.
  if (Owns(offer_->ItemId)) {
    ShowAlert(Texts::kUpgradeOwnedTitle, Texts::kUpgradeOwnedMessage);
    return false;
  }
  if (!Owns(offer_->BaseItemId)) {
    ShowAlert(Texts::kUpgradeBaseTitle, Texts::kUpgradeBaseMessage);
    return false;
  }
  return true;
}

// Checks the price and reports the choice, but deducts nothing; that waits for ConfirmPurchase. A
// balance equal to the cost is enough, and a smaller one opens the link popup instead of an alert.
void UpgradeOfferCell::OnPayWithBalance() {
  if (!CanPurchase()) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  if (account->Balance >= offer_->BalanceCost) {
    if (onChosen) onChosen(*offer_, std::string(Keys::kGrantBalance));
    return;
  }
  Engine::Ref<PopupRegistry> registry = Registry();
  if (Engine::Ref<LinkPopup> link = registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)
                                             : Engine::Ref<LinkPopup>()) {
    link->Show();
  }
}

// Checks the wallet before the materials, so a player short of both is sent to the screen link
// popup and gets no materials alert.
void UpgradeOfferCell::OnPayWithMaterials() {
  if (!CanPurchase()) return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // CanPurchase returns true only when there is a PlayerStateManager, which is why state is used
  // here without a test.
  if (state->WalletValueB() < offer_->WalletCost) {
    Engine::Ref<PopupRegistry> registry = Registry();
    Engine::Ref<ScreenLinkPopup> link =
        registry ? registry->GetByName<ScreenLinkPopup>(PopupNames::kScreenLinkPopup)
                 : Engine::Ref<ScreenLinkPopup>();
    if (link) link->Show();
    return;
  }
  const Managers::InventoryArray entries = MaterialEntries();
  for (const MaterialRequirement& material : offer_->Materials) {
    // Holding exactly the needed amount passes: "ore:10" is met by 10 and refused at 9.
    if (Held(entries, material.Id) < material.Amount) {
      ShowAlert(Texts::kUpgradeMaterialsTitle, Texts::kUpgradeMaterialsMessage);
      return;
    }
  }
  // The kind string tells the screen how the offer is paid. It picks the dialog texts, goes to the
  // backend and selects the deductions.
  if (onChosen) onChosen(*offer_, std::string(Keys::kGrantWalletB));
}

// ---- the screen

void UpgradeScreen::Awake() {
  if (backButton_) backButton_->OnClick().AddListener(Engine::Delegate<>([] { GoBack(); }));
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &UpgradeScreen::ShowPage));
  }
  // Raised before Start calls Load, so the overlay covers the screen while the strip and offers
  // are still empty.
  ShowOverlay();
}

void UpgradeScreen::GoBack() {
  ShowOverlay();
  Core::ScreenNavigator::OpenHomeScene();
}

std::int32_t UpgradeScreen::PageCount(std::size_t offers) {
  // Rounds up so a partly filled last page counts: 7 offers give 3 pages, 3 give 1 and 0 give 0.
  // The divisor has to stay equal to kPageSize, which ShowPage uses to find a page's offers.
  return static_cast<std::int32_t>(std::ceil(static_cast<float>(offers) / 3.0f));
}

// Fetches the offers and shows page 1. The completed callback runs once that page has been handed
// to the cells, whose own content may still be loading.
void UpgradeScreen::Load(std::function<void()> completed) {
  Engine::Ref<UpgradeScreen> self(this);
  ScreenAction::Run(
      this,
      // The overlay Awake raised goes 0.3 s after the first page is shown, or at once on a
      // failure; the runner's own hide at the end would take it down with the page.
      ScreenActionOptions()
          .Id(std::string(Texts::kUpgradeOffersId))
          .NoOverlay()
          .FailWith(
              [](std::exception_ptr error) {
                Game::ApiErrorHandler::Handle(error);
                HideOverlay();
              }),
      // The strip first, then the offers; a strip that fails to load fails the load with them,
      // so the overlay never stays up.
      [self]() -> Engine::Task<std::shared_ptr<Dto::AccountRecord418>> {
        if (self) co_await self->ShowMaterialsAsync();
        co_return co_await Http::AccountApi::Get418();
      },
      [self, completed](std::shared_ptr<Dto::AccountRecord418> answer) -> Engine::Task<void> {
        std::vector<UpgradeOffer> offers;
        // A missing answer or offer list leaves the vector empty, which ends as a screen with its
        // offer slots hidden.
        if (answer && answer->offers) {
          for (const Dto::UpgradeOfferEntry418& entry : *answer->offers) {
            // From throws on a malformed material text. offers_ is assigned further down, so one
            // bad entry means none of this answer's offers is shown.
            offers.push_back(UpgradeOffer::From(entry));
          }
        }
        std::vector<UpgradeOffer> available = co_await FilterAvailableAsync(std::move(offers));
        if (!self) {
          // The overlay is shared and not the screen's own, so it has to be taken down even when
          // the screen is gone.
          HideOverlay();
          co_return;
        }
        // offers_ must be set before ShowPage, which reads it to fill the slots.
        self->offers_ = std::move(available);
        if (self->pager_) self->pager_->SetPage(1, PageCount(self->offers_.size()));
        self->ShowPage(1);
        if (completed) completed();
        // HideOverlay captures nothing of the screen, so the delayed call still works if the
        // screen goes within that time.
        Core::CoroutineHost::RunAfter(HideOverlay, 0.3f);
      })
      .Forget();
}

Engine::Task<std::vector<UpgradeOffer>> UpgradeScreen::FilterAvailableAsync(std::vector<UpgradeOffer> offers) {
  std::vector<Engine::Task<Services::ContentGetters::Item>> loads;
  loads.reserve(offers.size());
  // All started before the first is awaited.
  for (const UpgradeOffer& offer : offers) {
    loads.push_back(Services::ContentGetters::GetItemAsync(std::string(kUpgradeCategory), offer.ItemId));
  }
  std::vector<UpgradeOffer> available;
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // Awaited in list order, so the offers that remain keep the backend's order whichever load
    // finishes first.
    std::shared_ptr<Data::DataDefinition> definition = co_await std::move(loads[i]);
    if (Live(definition)) available.push_back(std::move(offers[i]));
  }
  co_return available;
}

Engine::Task<void> UpgradeScreen::ShowMaterialsAsync() {
  std::map<std::string, std::size_t> slotOf;
  std::size_t index = 0;
  // Maps an item id to its place in the strip, so the order of kUpgradeMaterials fixes the slots:
  // "upgrade_fang" goes to slot 3, counted from 0.
  for (const Texts::UpgradeMaterial& material : Texts::kUpgradeMaterials) slotOf[std::string(material.id)] = index++;
  const Managers::InventoryArray entries = MaterialEntries();
  std::vector<bool> written(slotOf.size(), false);
  std::vector<Engine::Task<void>> loads;
  for (const Managers::InventoryEntryPtr& entry : *entries) {
    if (!entry || !entry->Id) continue;
    const auto found = slotOf.find(*entry->Id);
    if (found == slotOf.end()) continue;
    Engine::Ref<AsyncSpriteImage> icon = IconOf(Slot(materialSlots_, found->second));
    if (!icon) continue;
    // Marked when the load is requested, not when it ends, so the clearing loop below does not
    // wipe an icon that is still loading.
    written[found->second] = true;
    loads.push_back(icon->SetFromEntryAsync(*entry));
  }
  // A material used up shows as cleared, not at its last count.
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i]) continue;
    if (Engine::Ref<AsyncSpriteImage> icon = IconOf(Slot(materialSlots_, i))) icon->Clear();
  }
  // The loads run side by side and are awaited together. Callers continue once the whole strip is
  // done: Load with the request for offers, ConfirmPurchase with the page redraw.
  co_await Engine::WhenAll(std::move(loads));
}

void UpgradeScreen::ShowPage(std::int32_t page) {
  // Remembered so that ConfirmPurchase can redraw the page the player is on.
  currentPage_ = page;
  for (std::size_t i = 0; i < offerSlots_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& slot = offerSlots_[i];
    if (!slot) continue;
    Engine::Ref<UpgradeOfferCell> cell = slot->GetComponent<UpgradeOfferCell>();
    // Pages count from 1 and slots from 0: page 2, slot 1 gives (2 - 1) * 3 + 1 = 4, the fifth
    // offer. With 7 offers, page 3 fills slot 0 with index 6 and hides the others. The signed
    // 64-bit type lets a page below 1 give a negative index, which hides the slot.
    const std::int64_t index = static_cast<std::int64_t>(page - 1) * kPageSize + static_cast<std::int64_t>(i);
    if (index >= 0 && index < static_cast<std::int64_t>(offers_.size())) {
      slot->SetActive(true);
      if (!cell) continue;
      cell->ShowAsync(offers_[static_cast<std::size_t>(index)]).Forget();
      // The cells live under the screen's object, so the screen outlives their callbacks.
      cell->onChosen = [screen = this](const UpgradeOffer& offer, const std::string& kind) {
        screen->OnOfferChosen(offer, kind);
      };
    } else {
      slot->SetActive(false);
      // A hidden cell still holds its last offer, so its callback is dropped to keep it from
      // reporting that offer.
      if (cell) cell->onChosen = nullptr;
    }
  }
}

void UpgradeScreen::OnOfferChosen(const UpgradeOffer& offer, const std::string& kind) {
  // Copied because the reference is to the cell's own offer_, which its next show overwrites,
  // while the dialog may be answered much later.
  chosenOffer_ = offer;
  chosenKind_ = kind;
  Engine::Ref<PopupRegistry> registry = Registry();
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog) : Engine::Ref<MessageDialog>();
  // Without the dialog there is no confirmation, so nothing is bought.
  if (!dialog) return;
  const bool balance = kind == Keys::kGrantBalance;
  Engine::Ref<UpgradeScreen> self(this);
  dialog->ShowWithConfirm(
      std::string(balance ? Texts::kUpgradeConfirmTitleBalance : Texts::kUpgradeConfirmTitleMaterials),
      std::string(balance ? Texts::kUpgradeConfirmMessageBalance : Texts::kUpgradeConfirmMessageMaterials),
      [self] {
        if (self) self->ConfirmPurchase();
      });
}

void UpgradeScreen::ConfirmPurchase() {
  if (!chosenOffer_ || chosenKind_.empty()) return;
  // Local copies, because another choice may replace chosenOffer_ and chosenKind_ while the
  // request is under way. The deductions must match what was posted.
  const UpgradeOffer offer = *chosenOffer_;
  const std::string kind = chosenKind_;
  Engine::Ref<UpgradeScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kUpgradePurchaseId)).FailWithHandle(),
      [offer, kind] { return Http::AccountApi::Post419(offer.ItemId, kind); },
      [self, offer, kind]() -> Engine::Task<void> {
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        std::shared_ptr<Managers::PlayerInventory> inventory = state->Inventory;
        const bool balance = kind == Keys::kGrantBalance;
        // Deductions first, then the item swap, then the equipped slot.
        if (balance) {
          // Widened before the minus sign, so negating cannot overflow for any 32-bit cost. A cost
          // of 250 is added as -250.
          Managers::AccountManager::Instance()->AddBalance(-static_cast<std::int64_t>(offer.BalanceCost));
        } else {
          state->AddWalletValueB(-static_cast<std::int64_t>(offer.WalletCost));
          for (const MaterialRequirement& material : offer.Materials) {
            if (inventory) inventory->AddStackable(material.Id, -static_cast<std::int64_t>(material.Amount));
          }
        }
        // Without an inventory the item swap is skipped, while the balance or wallet deduction
        // above still applies.
        if (inventory) {
          inventory->AddById(offer.ItemId, kUpgradeCategory, 1);
          inventory->RemoveById(offer.BaseItemId, kUpgradeCategory, 1);
        }
        if (std::shared_ptr<Managers::UnitLoadout> loadout = state->Loadout()) {
          // Awaited before the alert, so success is announced after the slot change has finished.
          co_await loadout->SetEquippedAsync(offer.BaseItemId, offer.ItemId, kUpgradeCategory);
        }
        Engine::Ref<PopupRegistry> registry = Registry();
        if (Engine::Ref<AlertPopup> alert =
                registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>()) {
          alert->ShowAnimated(std::string(Texts::kUpgradeSuccessTitle),
                              std::string(balance ? Texts::kUpgradeSuccessBalance
                                                  : Texts::kUpgradeSuccessMaterials));
        }
        // The bookkeeping and the alert above do not need the screen and run even if it is gone;
        // the redraw below does need it.
        if (!self) co_return;
        co_await self->ShowMaterialsAsync();
        // Tested again because the strip's await may outlast the screen. offers_ is not fetched
        // anew: showing the same page makes its cells read ownership again, so the bought offer
        // now appears as owned.
        if (self) self->ShowPage(self->currentPage_);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UpgradeOfferCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::UpgradeScreen)
