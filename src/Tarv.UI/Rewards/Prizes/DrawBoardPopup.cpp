/*
 * Fills the prize board from the backend's answer and runs a draw from request to reward dialog.
 * Open and Draw both lead into Refresh, which fetches the board and passes it to ShowBoard; that
 * fills the cells through DrawBoardCell::Show without waiting for them. Draw credits the prize,
 * then the bonus, then awaits the dialog, and reads the board again last. Continuations hold the
 * popup or cell as an Engine::Ref and test it before touching members, because the object can be
 * destroyed while a request or lookup is pending.
 */
#include "Tarv.UI/Rewards/Prizes/DrawBoardPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord564.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord565.h"
#include "Tarv.Http/Endpoints/ActionPopupApiA.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/HubPrizeTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = HubPrizeTexts;

}  // namespace

// ---- DrawBoardCell

Engine::Task<void> DrawBoardCell::Show(const Dto::DrawBoardEntry564& entry,
                                       Engine::Ref<Engine::Sprite> walletBIcon,
                                       Engine::Ref<Engine::Sprite> balanceIcon) {
  Engine::Ref<DrawBoardCell> self(this);
  // Kind, drawn flag and amount are copied before the co_await because entry is a reference and
  // ShowBoard does not wait for the task: its bonus entry is a local that is gone once ShowBoard
  // returns. Nothing after the await may read entry.
  const std::string kind = entry.kind.value_or(std::string());
  const bool drawn = entry.drawn;
  if (kind == Keys::kGrantWalletB || kind == Keys::kGrantBalance) {
    if (cell_) {
      cell_->ShowByKind(kind, kind == Keys::kGrantWalletB ? walletBIcon : balanceIcon, {},
                        entry.amount, {}, std::nullopt);
    }
  } else {
    const std::int64_t amount = entry.amount;
    Engine::Task<Services::ContentGetters::Item> lookup =
        Services::ContentGetters::GetItemAsync(kind, entry.id);
    Services::ContentGetters::Item definition = co_await std::move(lookup);
    // No definition: the cell and its marker keep what they showed.
    if (!definition || !self) co_return;
    if (self->cell_) {
      self->cell_->Show(Engine::Ref<Data::DataDefinition>(definition.get()), kind, amount);
    }
  }
  if (self && self->drawnMarker_) self->drawnMarker_->SetActive(drawn);
}

// ---- DrawBoardPopup

void DrawBoardPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  if (drawButton_) {
    drawButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &DrawBoardPopup::Draw));
  }
}

void DrawBoardPopup::OnClosed() { GetGameObject()->SetActive(false); }

void DrawBoardPopup::Open() {
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
  Refresh(true);
}

bool DrawBoardPopup::BonusDrawn(const Dto::ActionPopupRecord564& board) {
  // The size test comes first so that index 24 exists: 24 entries give false, 25 or more are
  // judged by the 25th, and a null entry there counts as not drawn.
  if (!board.entries || board.entries->size() < kBoardCells) return false;
  const std::shared_ptr<Dto::DrawBoardEntry564>& last = (*board.entries)[kBoardCells - 1];
  return last && last->drawn;
}

void DrawBoardPopup::ShowBoard(const Dto::ActionPopupRecord564& board) {
  if (drawButton_) drawButton_->GetGameObject()->SetActive(board.canDraw);
  const std::size_t count = board.entries ? board.entries->size() : 0;
  // A board of another size is shown as far as it fits: never a write into the bonus cell.
  if (count != kBoardCells) {
    Engine::Debug::LogWarningFormat(Texts::kBoardCountLog, count, std::min(count, kBoardCells));
  }
  // The number of cells is a bound of its own: 25 entries with 10 cells fill 10, while 20 entries
  // with 26 cells fill 20 and leave the next five as they were.
  const std::size_t shown = std::min({count, kBoardCells, cells_.size()});
  for (std::size_t i = 0; i < shown; ++i) {
    const std::shared_ptr<Dto::DrawBoardEntry564>& entry = (*board.entries)[i];
    if (!entry || !cells_[i]) continue;
    cells_[i]->Show(*entry, walletBIcon_, balanceIcon_).Forget();
  }
  // The bonus cell sits at index 25, after the prizes, so it needs at least 26 cells. Its entry is
  // built here with the balance kind, which makes Show use the icon and skip the item lookup.
  if (cells_.size() > kBoardCells && cells_[kBoardCells]) {
    Dto::DrawBoardEntry564 bonus;
    bonus.kind = std::string(Keys::kGrantBalance);
    bonus.id = std::string(Keys::kDrawBoardBonusId);
    bonus.amount = kBonusAmount;
    bonus.drawn = BonusDrawn(board);
    cells_[kBoardCells]->Show(bonus, walletBIcon_, balanceIcon_).Forget();
  }
}

void DrawBoardPopup::Refresh(bool showOverlay) {
  Engine::Ref<DrawBoardPopup> self(this);
  ScreenActionOptions options;
  options.Id("draw board").HideInline().FailWithHandle();
  // A refresh after a draw takes down the overlay the draw put up.
  if (!showOverlay) options.OverlayShownByCaller();
  ScreenAction::Run(
      this, std::move(options), [] { return Http::ActionPopupApiA::Get564(); },
      [self](std::shared_ptr<Dto::ActionPopupRecord564> board, ScreenActionScope& scope) {
        if (!board) throw Engine::InvalidOperationError(std::string(Texts::kNoBoardLog));
        if (self) self->ShowBoard(*board);
        // Outside the self test, so the overlay comes down even when the popup was destroyed
        // during the read.
        scope.HideOverlay();
      })
      .Forget();
}

GrantRules DrawBoardPopup::DrawRules() const {
  // The kit's balance and wallet B rows; a missing definition fails the draw.
  GrantIcons icons;
  icons.balance = balanceIcon_;
  icons.walletB = walletBIcon_;
  GrantRules rules = GrantPresets::PlayerInline(icons, false, false);
  rules.missing = MissingDefinition::FailAction;
  return rules;
}

void DrawBoardPopup::Draw() {
  Engine::Ref<DrawBoardPopup> self(this);
  // Rules and icon are copied out before the request, so crediting and the dialog need nothing
  // from the popup and still run if it is destroyed meanwhile.
  GrantRules rules = DrawRules();
  Engine::Ref<Engine::Sprite> bonusIcon = balanceIcon_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("draw").HideInline().FailWithHandle(),
      [] { return Http::ActionPopupApiA::Post565(); },
      [self, rules, bonusIcon](std::shared_ptr<Dto::ActionPopupRecord565> drawn,
                               ScreenActionScope& scope) -> Engine::Task<void> {
        if (!drawn) throw Engine::InvalidOperationError(std::string(Texts::kNoDrawLog));
        std::vector<GrantEntry> entries{GrantEntry{drawn->kind.value_or(std::string()),
                                                   drawn->id.value_or(std::string()),
                                                   static_cast<std::int64_t>(drawn->amount)}};
        Engine::Task<std::vector<Services::RewardDisplayEntry>> applied =
            GrantApplier::ApplyAsync(rules, std::move(entries));
        std::vector<Services::RewardDisplayEntry> lines = co_await std::move(applied);
        // An exact match: a count of 24 or 26 gives nothing, 25 adds a second line of 200 and
        // credits the same amount. An exception from ApplyAsync leaves before this point, without
        // a bonus.
        if (EarnsBonus(drawn->drawnCount)) {
          Services::RewardDisplayEntry bonus;
          bonus.Kind = std::string(Keys::kGrantBalance);
          bonus.Icon = bonusIcon;
          bonus.Amount = kBonusAmount;
          lines.push_back(std::move(bonus));
          Managers::AccountManager::Instance()->AddBalance(kBonusAmount);
        }
        Engine::Task<void> shown = GrantApplier::ShowAsync(std::move(lines));
        co_await std::move(shown);
        // The board's read takes the overlay down when it ends.
        if (!self) co_return;
        // Refresh(false) expects an overlay that is already up and takes it down itself, so this
        // action must not hide it when it ends.
        scope.KeepOverlay();
        self->Refresh(false);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::DrawBoardCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::DrawBoardPopup)
