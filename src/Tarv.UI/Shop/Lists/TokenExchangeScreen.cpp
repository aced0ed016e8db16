/*
 * Loads the exchange list, shows it as filterable rows and runs a purchase from row click to
 * updated token count. TokenExchangeScreen makes the backend calls and keeps the last answer,
 * while TokenExchangeView draws it and handles the clicks. Refresh binds the answer to the view
 * and sets the view's exchange callback, which is how a confirmed row click gets back to the
 * screen. A completed purchase changes only the local inventory and then binds the kept answer
 * again, so the rows stay and the token count is read anew.
 */
#include "Tarv.UI/Shop/Lists/TokenExchangeScreen.h"

#include <memory>
#include <utility>

#include "Tarv.Config/TimeFormat.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {

namespace Texts = ListShopTexts;

// Looked up anew on each call, so callers see the current amount. Null stands for a missing
// manager, inventory or entry alike.
Managers::InventoryEntryPtr TokenEntry() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Inventory) return nullptr;
  return state->Inventory->FindEntry(std::string(Texts::kTokenItemId),
                                     PooledListTexts::kTokenCategory);
}

// A null record gives an empty list, and a record without entries still keeps its end time. Null
// entries are skipped. A missing kind becomes an empty string, and such an entry is listed only
// while no filter is set.
TokenExchangeList ListOf(const std::shared_ptr<Dto::PooledListRecord1204>& record) {
  TokenExchangeList list;
  if (!record) return list;
  list.EndTime = record->EndTime;
  if (!record->Entries) return list;
  for (const std::shared_ptr<Dto::PooledListRecord1204Entry>& entry : *record->Entries) {
    if (!entry) continue;
    list.Entries.push_back(ExchangeListEntry{entry->Kind.value_or(std::string()), entry->Id.value_or(std::string()),
                                             entry->Amount, entry->Price});
  }
  return list;
}

}  // namespace

// ---- view

std::int64_t TokenExchangeView::TokenCount() {
  Managers::InventoryEntryPtr entry = TokenEntry();
  return entry ? entry->Amount : 0;
}

// An exact match pays: 50 tokens cover a price of 50, 49 do not.
bool TokenExchangeView::TokensPay(std::int64_t tokens, std::int32_t price) {
  return tokens >= static_cast<std::int64_t>(price);
}

void TokenExchangeView::OnEnable() {
  Engine::Ref<TokenExchangeView> self(this);
  for (const Engine::Ref<SelectableTab>& tab : tabs_) {
    if (!tab) continue;
    tab->clicked = [self](const std::string& key) {
      if (self) self->OnFilter(key);
    };
  }
}

// Undoes OnEnable, so a tab no longer calls into the view while it is disabled.
void TokenExchangeView::OnDisable() {
  for (const Engine::Ref<SelectableTab>& tab : tabs_) {
    if (tab) tab->clicked = nullptr;
  }
}

void TokenExchangeView::Update() {
  if (!remainingText_) return;
  if (Core::UiTime::Throttle(nextRemainingRefresh_, 1.0f)) {
    remainingText_->SetText(Config::TimeFormat::FormatRemaining(endTime_));
  }
}

// The entries must be stored before the rows are refreshed, because RefreshRows reads entries_.
// The filter key is left alone, so a rebind after a purchase keeps the chosen tab. Without a token
// entry the label shows the "none" text, while an entry with amount 0 shows 0.
void TokenExchangeView::Bind(const TokenExchangeList& list) {
  endTime_ = list.EndTime;
  entries_ = list.Entries;
  EnsureRows(entries_.size());
  RefreshRows();
  if (tokenCountText_) {
    Managers::InventoryEntryPtr entry = TokenEntry();
    tokenCountText_->SetText(entry ? std::to_string(entry->Amount) : std::string(Texts::kTokenNoneText));
  }
}

// Grows the pool to the unfiltered entry count, so a later filter change never needs new rows.
// With 5 rows and a count of 8 it adds three, numbered 5, 6 and 7.
void TokenExchangeView::EnsureRows(std::size_t count) {
  if (!rowTemplate_) {
    Engine::Debug::LogError(Texts::kExchangeNoTemplateLog, this);
    return;
  }
  // The template serves only as the model for the copies and is not part of rows_, so RefreshRows
  // would never hide it.
  rowTemplate_->GetGameObject()->SetActive(false);
  Engine::Ref<Engine::Transform> parent = rowTemplate_->GetTransform()->Parent();
  Engine::Ref<TokenExchangeView> self(this);
  while (rows_.size() < count) {
    Engine::Ref<ExchangeEntryCell> row = Engine::Object::Instantiate(rowTemplate_, parent, false);
    row->GetGameObject()->SetName(Engine::Format(Texts::kExchangeRowFormat, rowTemplate_->GetGameObject()->Name(), rows_.size()));
    row->clicked = [self](const ExchangeListEntry& entry) {
      if (self) self->OnRowClicked(entry);
    };
    rows_.push_back(row);
  }
}

// Matching entries fill the rows from the front without gaps. With kinds A, B, A and filter A,
// rows 0 and 1 show entries 0 and 2, and row 2 is hidden. The pointers lead into entries_, which
// must not change during the call.
void TokenExchangeView::RefreshRows() {
  std::vector<const ExchangeListEntry*> shown;
  for (const ExchangeListEntry& entry : entries_) {
    if (filterKey_.empty() || entry.Kind == filterKey_) shown.push_back(&entry);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i]) continue;
    const bool active = i < shown.size();
    rows_[i]->GetGameObject()->SetActive(active);
    if (active) rows_[i]->SetAsync(*shown[i]).Forget();
  }
}

void TokenExchangeView::OnFilter(const std::string& key) {
  Engine::Debug::Log(std::string(Texts::kExchangeFilterLog) + key, this);
  filterKey_ = key == filterKey_ ? std::string() : key;
  ApplyFilter();
}

void TokenExchangeView::ApplyFilter() {
  for (const Engine::Ref<SelectableTab>& tab : tabs_) {
    // The check for an empty filter keeps a tab with an empty key from being marked when no filter
    // is set.
    if (tab) tab->SetSelected(!filterKey_.empty() && tab->Key() == filterKey_);
  }
  RefreshRows();
  if (scroll_) {
    // Stopped first, so leftover scrolling does not carry the list away from the position set
    // next.
    scroll_->StopMovement();
    scroll_->SetVerticalNormalizedPosition(1.0f);
  }
}

// The entry is copied to selected_ because the confirmation comes later, when the row's reference
// may no longer hold. Without a token entry the click ends in the info popup, even at a price of
// 0.
void TokenExchangeView::OnRowClicked(const ExchangeListEntry& entry) {
  selected_ = entry;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  Managers::InventoryEntryPtr token = TokenEntry();
  if (token && TokensPay(token->Amount, entry.Price)) {
    Engine::Ref<TokenExchangeView> self(this);
    if (Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>()) {
      notice->SetReference(GetTransform());
      notice->ShowWithCallback(
          Engine::Format(Texts::kExchangeConfirmFormat,
                         Engine::Format(PooledListTexts::kAmountFormat, entry.Price)),
          [self] {
            if (self && self->exchange) self->exchange(self->selected_);
          });
    }
    return;
  }
  if (Engine::Ref<InfoPopup> info = registry->Get<InfoPopup>()) {
    info->ShowFor(GetTransform(), std::string(Texts::kExchangeLackTitle), std::string(Texts::kExchangeLackMessage));
  }
}

// ---- screen

// Bound at Awake and again on first use: the hub places the screen from a hidden document, so
// it is opened before it has ever woken.
void TokenExchangeScreen::BindParts() {
  // Looks up only what is still empty, so repeated calls are harmless. A part that is not found
  // stays null, and the callers test for that.
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<TokenExchangeView>();
}

void TokenExchangeScreen::Awake() { BindParts(); }

void TokenExchangeScreen::Show(const std::string& eventKey) {
  eventKey_ = eventKey;
  Refresh();
}

void TokenExchangeScreen::Hide() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

// The panel opens in the success callback, after Bind, so the rows are already assigned when it
// appears.
void TokenExchangeScreen::Refresh() {
  BindParts();
  Engine::Ref<TokenExchangeScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kExchangeLoadAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1204(); },
      [self](std::shared_ptr<Dto::PooledListRecord1204> record, ScreenActionScope& scope) {
        if (!self) return;
        // Kept because OnExchange binds this list again without a new request.
        self->last_ = ListOf(record);
        if (self->view_) {
          self->view_->Bind(self->last_);
          self->view_->exchange = [self](const ExchangeListEntry& entry) {
            if (self) self->OnExchange(entry);
          };
        }
        if (self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

// The entry is captured by value, since the steps after the request run when the caller's
// reference may be gone.
void TokenExchangeScreen::OnExchange(const ExchangeListEntry& entry) {
  Engine::Ref<TokenExchangeScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kExchangeBuyAction)).FailWithReport().HideInline(),
      [id = entry.Id] { return Http::PooledListApi::Post1205(id); },
      [self, entry](ScreenActionScope& scope) -> Engine::Task<void> {
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
          info->ShowFor(self ? self->GetTransform() : Engine::Ref<Engine::Transform>(),
                        std::string(Texts::kExchangeDoneTitle), std::string(Texts::kExchangeDoneMessage));
        }
        std::vector<GrantEntry> bought;
        bought.push_back(GrantEntry{entry.Kind, entry.Id, entry.Amount});
        // Awaited before the price is taken off, so the tokens drop only after the grant has been
        // applied.
        co_await GrantApplier::ApplyAsync(GrantPresets::BoughtContent(), std::move(bought));
        if (Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance()) {
          // A price of 30 is booked as an addition of -30. Widening before the negation keeps it
          // from overflowing 32 bits.
          if (state->Inventory) state->Inventory->AddStackable(std::string(Texts::kTokenItemId), -static_cast<std::int64_t>(entry.Price));
        }
        // Published after both the grant and the debit, so listeners that read the inventory find
        // the new state.
        Core::TypeEventBus::Publish(RewardStateChanged{});
        scope.HideOverlay();
        if (self && self->view_) self->view_->Bind(self->last_);
      })
      .Forget();
}

}  // namespace Tarv::UI

// Belongs to the ENGINE_FIELDS list in the view's header. The screen declares no such list and
// finds its parts with GetComponent.
ENGINE_DEFINE_FIELDS(Tarv::UI::TokenExchangeView)
