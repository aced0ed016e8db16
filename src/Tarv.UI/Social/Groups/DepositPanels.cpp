/*
 * Turns typed input into backend calls and copies each result into the shared session record that
 * the group screens read. Both panels work in the same order: fill the widgets from the record,
 * check the input locally, run the call through ScreenAction, then update the record in the
 * success step. The labels are not touched after a deposit, because the panel closes and the next
 * Open reads the record again. The success steps hold a Ref to the panel and test it, so the
 * record is updated even if the panel has gone while the call ran.
 */
#include "Tarv.UI/Social/Groups/DepositPanels.h"

#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Dto/Endpoints/MenuActionsRecord586.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord587.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::UI {
namespace {

namespace DepositTexts = GroupTexts::Deposit;
namespace NoticeTexts = GroupTexts::Notice;

// Reads the wallet afresh on each call, for the label in Open and for the check in Confirm.
// Without a player state it gives 0, so any deposit of 1 or more is then refused as a shortage.
std::int64_t DepositWalletB() {
  auto state = Managers::PlayerStateManager::Instance();
  return state ? state->WalletValueB() : 0;
}

void DepositLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

// ---- DepositPanel ---------------------------------------------------------------------------

void DepositPanel::Start() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &DepositPanel::Close));
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &DepositPanel::Confirm));
  }
}

// Sets the mode that Confirm later pays by, so it has to run before each showing. Both mode
// objects go off first, which leaves just the chosen one on whatever the last opening showed. The
// panel itself is activated last, once its texts are in place.
void DepositPanel::Open(std::string_view modeKey) {
  if (modeBObject_) modeBObject_->SetActive(false);
  if (modeAObject_) modeAObject_->SetActive(false);
  modeA_ = modeKey == DepositTexts::kModeAKey;
  if (amountField_) amountField_->SetText("");
  // Column of the label table: mode A reads kLabels[row][0], mode B kLabels[row][1], with one row
  // for each of the four labels.
  const std::size_t mode = modeA_ ? 0 : 1;
  DepositLabel(label1_, std::string(DepositTexts::kLabels[0][mode]));
  DepositLabel(label2_, std::string(DepositTexts::kLabels[1][mode]));
  DepositLabel(label3_, std::string(DepositTexts::kLabels[2][mode]));
  DepositLabel(label4_, std::string(DepositTexts::kLabels[3][mode]));
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  if (modeA_) {
    if (modeAObject_) modeAObject_->SetActive(true);
    // Without a group record the slot reads 0 and the panel still opens.
    DepositLabel(slotLabel_, std::to_string(group ? group->Counter4 : 0));
    DepositLabel(balanceLabel_, std::to_string(Managers::AccountManager::Instance()->Balance));
  } else {
    if (modeBObject_) modeBObject_->SetActive(true);
    DepositLabel(slotLabel_, std::to_string(group ? group->Counter5 : 0));
    DepositLabel(balanceLabel_, std::to_string(DepositWalletB()));
  }
  GetGameObject()->SetActive(true);
}

void DepositPanel::Close() { GetGameObject()->SetActive(false); }

void DepositPanel::Notice(std::string_view text) {
  if (infoDialog_) infoDialog_->Show(std::string(DepositTexts::kNoticeTitle), std::string(text));
}

// Checks run from cheapest to dearest: empty text, number, lower bound, then funds. An input of
// "0" parses and gets the invalid-amount notice, while "abc" ends silently at the parse.
void DepositPanel::Confirm() {
  const std::string text = amountField_ ? amountField_->Text() : std::string();
  if (text.empty()) {
    Notice(DepositTexts::kInvalidAmount);
    return;
  }
  // A text that is no number (or beyond 64 bits) changes nothing, as a typo should.
  const std::optional<std::int64_t> amount = Engine::NumberFormat::TryParseInt64(text);
  if (!amount) return;
  if (*amount < 1) {
    Notice(DepositTexts::kInvalidAmount);
    return;
  }
  if (modeA_) {
    // The whole balance may be paid in: with 500 on the account, 500 goes through and 501 gives
    // the shortage notice.
    if (Managers::AccountManager::Instance()->Balance >= *amount) {
      DepositSlotAAsync(*amount);
    } else {
      Notice(DepositTexts::kBalanceShortage);
    }
  } else {
    if (DepositWalletB() >= *amount) {
      DepositSlotBAsync(*amount);
    } else {
      Notice(DepositTexts::kWalletBShortage);
    }
  }
}

// Takes an amount Confirm has already checked against the balance. It is captured by value, so the
// sum posted and the sum taken off afterwards are the same even if the field is edited in between.
void DepositPanel::DepositSlotAAsync(std::int64_t amount) {
  Engine::Ref<DepositPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(DepositTexts::kActionIdA)).FailWithHandle(),
      [amount] { return Http::MenuActionsApi::Post586(amount); },
      [self, amount](std::shared_ptr<Dto::MenuActionsRecord586> answer, ScreenActionScope& scope) {
        // The slot takes the backend's total.
        if (const auto& group = Game::ModeSessionState::Status()) {
          // Example: the slot shows 100, the player pays 30 and the backend answers 150; the slot
          // becomes 150 and the balance drops by 30. Without an answer object the slot keeps its
          // number.
          group->SetCounter4(answer ? answer->total : group->Counter4);
        }
        Managers::AccountManager::Instance()->AddBalance(-amount);
        scope.HideOverlay();
        if (self) self->GetGameObject()->SetActive(false);
      })
      .Forget();
}

// The wallet B twin of DepositSlotAAsync: same order of steps, but another endpoint, Counter5 as
// the slot, and a player state that is looked up again once the answer is in.
void DepositPanel::DepositSlotBAsync(std::int64_t amount) {
  Engine::Ref<DepositPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(DepositTexts::kActionIdB)).FailWithHandle(),
      [amount] { return Http::MenuActionsApi::Post587(amount); },
      [self, amount](std::shared_ptr<Dto::MenuActionsRecord587> answer, ScreenActionScope& scope) {
        if (const auto& group = Game::ModeSessionState::Status()) {
          group->SetCounter5(answer ? answer->total : group->Counter5);
        }
        if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueB(-amount);
        scope.HideOverlay();
        if (self) self->GetGameObject()->SetActive(false);
      })
      .Forget();
}

// ---- NoticeEditorPanel ----------------------------------------------------------------------

void NoticeEditorPanel::Start() {
  if (saveButton_) saveButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &NoticeEditorPanel::Save));
}

void NoticeEditorPanel::OnTabSelected() { Refresh(); }

// Takes ownership and text anew from the session, so typing that was not saved is replaced by the
// stored notice. canEdit_ set here is what Save relies on until the next Refresh.
void NoticeEditorPanel::Refresh() {
  canEdit_ = GroupUtil::IsOwner();
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  if (noticeField_) {
    noticeField_->SetText(group && group->Text3 ? *group->Text3 : std::string());
    noticeField_->SetReadOnly(!canEdit_);
  }
  if (saveButton_) saveButton_->GetGameObject()->SetActive(canEdit_);
}

void NoticeEditorPanel::Save() {
  if (!canEdit_) return;
  const std::string text = noticeField_ ? noticeField_->Text() : std::string();
  // The limit itself is allowed, one unit more is refused. UTF-16 units are not characters: an
  // emoji outside the basic plane counts as two.
  if (Engine::Utf8::Utf16Length(text) > NoticeTexts::kMaxUnits) {
    if (infoDialog_) infoDialog_->Show(std::string(NoticeTexts::kTitle), std::string(NoticeTexts::kTooLong));
    return;
  }
  Engine::Ref<NoticeEditorPanel> self(this);
  // Every kind of failure hides the overlay and reaches the error handler; the record keeps
  // its old text then.
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(NoticeTexts::kActionId)).FailWithHandle(),
      [text] { return Http::MenuActionsApi::Post588(text); },
      [self, text](ScreenActionScope& scope) {
        scope.HideOverlay();
        // Stores the text that was sent, not what the field holds by now, so the record matches
        // what the backend accepted.
        if (const auto& group = Game::ModeSessionState::Status()) group->Text3 = text;
        if (self && self->infoDialog_) {
          self->infoDialog_->Show(std::string(NoticeTexts::kTitle), std::string(NoticeTexts::kSaved));
        }
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::DepositPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::NoticeEditorPanel)
