/*
 * Shows how many tickets are left, spends one for a prize, and fills the popup that lists the
 * possible prizes. Backend calls go through ScreenAction::Run, and their continuations hold a Ref
 * to the component, which they test before touching it. In the panel, Start's Load stores the
 * answer in tickets_ and Refresh draws it; UseTicket lowers that same count, applies the granted
 * prize, then opens a dialog. The popup's Load resolves item definitions first, fills the cells
 * next and shows its window last.
 */
#include "Tarv.UI/Rewards/Prizes/TicketPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1259.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1260.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Http/Endpoints/ActionPopupApiF.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/HubPrizeTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = HubPrizeTexts;

// True for the two kinds drawn from the popup's own icons, which need no item definition. The
// lookup, the missing check and the drawing in the popup's Load all ask this function, so they
// agree on which entries may have a null definition.
bool ShownByKind(std::string_view kind) {
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB;
}

}  // namespace

// ---- TicketPanel

void TicketPanel::Awake() {
  // countText_ is not among the component's ENGINE_FIELDS, so it is found here, before Start's
  // Load can lead to a Refresh that writes to it.
  if (countGroup_) countText_ = countGroup_->GetComponentInChildren<Engine::Text>(true);
  // Load declares the overlay as shown by its caller; for the first Load, which Start runs, this
  // is that call.
  Core::LoadingOverlay::Instance()->Show();
  if (exitButton_) {
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TicketPanel::Exit));
  }
}

void TicketPanel::Start() { Load(); }

// Draws from tickets_ alone, so it can be called at any time: before the first answer, or with a
// count of 0 or less, the empty state shows and the group is hidden. The text is written only
// while there are tickets; a hidden group keeps its old one.
void TicketPanel::Refresh() {
  const bool has = tickets_ && tickets_->count > 0;
  if (countGroup_) countGroup_->SetActive(has);
  if (emptyState_) emptyState_->GetGameObject()->SetActive(!has);
  if (has && countText_) {
    countText_->SetText(std::string(Texts::kTicketPrefix) + std::to_string(tickets_->count) +
                        std::string(Texts::kTicketSuffix));
  }
}

void TicketPanel::Load() {
  Engine::Ref<TicketPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("ticket count").OverlayShownByCaller().FailWithHandle(),
      [] { return Http::ActionPopupApiF::Get1259(); },
      [self](std::shared_ptr<Dto::ActionPopupRecord1259> answer) {
        // Tested before self, so a missing answer fails the action even when the panel is gone by
        // then.
        if (!answer) throw Engine::InvalidOperationError(std::string(Texts::kNoTicketAnswerLog));
        if (!self) return;
        self->tickets_ = TicketCount{answer->count, answer->second};
        self->Refresh();
      })
      .Forget();
}

// Lowers the local count without asking the backend again: from 1 it goes to 0, and Refresh
// switches to the empty state. Without a loaded count there is nothing to subtract from.
void TicketPanel::LowerCount() {
  if (tickets_) {
    tickets_->count -= 1;
    Refresh();
    return;
  }
  // The backend spent the ticket already: the prize is still the player's, and the count is
  // read so the panel shows what is left.
  Engine::Debug::LogWarning(Texts::kTicketRefetchLog, this);
  Load();
}

GrantRules TicketPanel::UseRules() const {
  // The kit's balance and wallet B rows, then wallets C and D credited and also added as items.
  GrantIcons icons;
  icons.balance = balanceIcon_;
  icons.walletB = walletBIcon_;
  GrantRules rules = GrantPresets::PlayerInline(icons, false, false);
  // Appended behind the preset's rows, which stay as PlayerInline made them.
  rules.rules.insert(rules.rules.end(), {
      GrantRule{
          std::string(Keys::kGrantWalletC), Game::GrantCredit::WalletC, GrantShow::AsItem, {}, {}},
      GrantRule{
          std::string(Keys::kGrantWalletD), Game::GrantCredit::WalletD, GrantShow::AsItem, {}, {}},
  });
  rules.missing = MissingDefinition::FailAction;
  return rules;
}

void TicketPanel::UseTicket() {
  Engine::Ref<TicketPanel> self(this);
  // Rules and dialog are taken before the request and captured by value. The continuation needs
  // the panel only for the count, so a prize is still applied when the panel has gone away during
  // the call.
  GrantRules rules = UseRules();
  Engine::Ref<RewardListDialog> dialog = rewardDialog_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("ticket use").FailWithHandle(),
      [] { return Http::ActionPopupApiF::Post1261(); },
      [self, rules,
       dialog](std::shared_ptr<Dto::PlayerDataRecord751> granted) -> Engine::Task<void> {
        // The ticket is spent once the answer arrives, so the count drops before the prize is
        // applied; a failure in ApplyAsync does not leave the old count on display.
        if (self) self->LowerCount();
        std::vector<GrantEntry> entries;
        // A null answer leaves the list empty, and the steps below run with no entries. Absent
        // kind or id texts become empty strings.
        if (granted) {
          entries.push_back(GrantEntry{granted->Kind.value_or(std::string()),
                                       granted->Id.value_or(std::string()),
                                       static_cast<std::int64_t>(granted->Amount)});
        }
        Engine::Task<std::vector<Services::RewardDisplayEntry>> applied =
            GrantApplier::ApplyAsync(rules, std::move(entries));
        std::vector<Services::RewardDisplayEntry> lines = co_await std::move(applied);
        // Not awaited: the panel is redrawn and free while the dialog fills. A panel placed
        // without a dialog of its own uses the registry's.
        if (dialog) {
          RewardListDialog::ShowAsync(dialog, std::move(lines), nullptr).Forget();
        } else {
          GrantApplier::ShowAsync(std::move(lines)).Forget();
        }
      })
      .Forget();
}

void TicketPanel::Exit() {
  Core::LoadingOverlay::Instance()->Show();
  Core::ScreenNavigator::OpenHomeScene();
}

// ---- TicketPrizeListPopup

void TicketPrizeListPopup::Awake() {
  Engine::Ref<Engine::Transform> child = GetTransform()->Find(std::string(PopupNames::kWindow));
  if (child) window_ = child->GetGameObject()->GetComponent<PopupWindow>();
}

void TicketPrizeListPopup::Start() {
  if (window_) {
    Engine::Ref<TicketPrizeListPopup> self(this);
    // The handler holds a Ref instead of a bare this, so a close event that outlives the popup
    // does nothing.
    window_->OnClose().Add([self] {
      if (self) self->Close();
    });
  }
}

// Activates the popup's object at once, but the window inside is shown only at the end of Load,
// when the cells are filled; the overlay covers the wait.
void TicketPrizeListPopup::Open() {
  Core::LoadingOverlay::Instance()->Show();
  GetGameObject()->SetActive(true);
  Load();
}

void TicketPrizeListPopup::Close() { GetGameObject()->SetActive(false); }

void TicketPrizeListPopup::Load() {
  Engine::Ref<TicketPrizeListPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("ticket prizes")
          .OverlayShownByCaller()
          .HideInline()
          .FailWithHandle(),
      [] { return Http::ActionPopupApiF::Get1260(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::ActionPopupRecord1260>>> prizes,
             ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        std::vector<std::shared_ptr<Dto::ActionPopupRecord1260>> list;
        if (prizes) {
          // Null entries are dropped while the order is kept, so the loops below can dereference
          // list[i] unchecked. With no prizes at all, every cell is hidden and the window still
          // opens.
          for (auto& prize : *prizes) {
            if (prize) list.push_back(std::move(prize));
          }
        }
        // Bounds both the list and the cells: 8 prizes for 6 cells give n = 6 and a warning, 3
        // prizes for 6 cells give n = 3 and leave the last three cells hidden.
        const std::size_t n = std::min(list.size(), self->cells_.size());
        if (list.size() > n) {
          Engine::Debug::LogWarningFormat(Texts::kPrizeCountLog, list.size(), self->cells_.size());
        }
        std::vector<Engine::Task<Services::ContentGetters::Item>> lookups;
        for (std::size_t i = 0; i < n; ++i) {
          const std::string kind = list[i]->kind.value_or(std::string());
          // Kinds shown by icon get a finished null task instead of being skipped, which keeps
          // definitions[i] in step with list[i].
          lookups.push_back(ShownByKind(kind)
                                ? Engine::FromResult<Services::ContentGetters::Item>(nullptr)
                                : Services::ContentGetters::GetItemAsync(kind, list[i]->id));
        }
        Engine::Task<std::vector<Services::ContentGetters::Item>> all =
            Engine::WhenAll(std::move(lookups));
        std::vector<Services::ContentGetters::Item> definitions = co_await std::move(all);
        // Tested again because the popup may have gone away during the lookups, and self->cells_
        // is read below.
        if (!self) co_return;
        // A separate pass ahead of the drawing: one missing definition fails the action before any
        // cell has changed, so no half-filled list appears.
        for (std::size_t i = 0; i < n; ++i) {
          const std::string kind = list[i]->kind.value_or(std::string());
          if (!ShownByKind(kind) && !definitions[i]) {
            throw Engine::InvalidOperationError(Engine::Format(
                Texts::kPrizeMissingFailure, kind, list[i]->id.value_or(std::string())));
          }
        }
        for (std::size_t i = 0; i < n; ++i) {
          const Engine::Ref<RewardCellView>& cell = self->cells_[i];
          if (!cell) continue;
          const std::string kind = list[i]->kind.value_or(std::string());
          if (ShownByKind(kind)) {
            cell->ShowByKind(kind,
                             kind == Keys::kGrantBalance ? self->balanceIcon_ : self->walletBIcon_,
                             {}, 1, {}, std::nullopt);
          } else {
            cell->Show(Engine::Ref<Data::DataDefinition>(definitions[i].get()), kind, 1);
          }
        }
        // Sets both states, since cells are reused: one hidden by a shorter list earlier is turned
        // on again when a longer list needs it.
        for (std::size_t i = 0; i < self->cells_.size(); ++i) {
          if (self->cells_[i]) self->cells_[i]->GetGameObject()->SetActive(i < n);
        }
        // HideInline leaves hiding the overlay to this body, which does so only after the cells
        // are ready and just before the window shows.
        scope.HideOverlay();
        if (self->window_) self->window_->Show();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TicketPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::TicketPrizeListPopup)
