/*
 * Runs two popups whose backend calls go through ScreenAction: one pays for a reset of the point
 * allocation, the other fetches a notice and its link. The reset compares the local balance with
 * the cost before it posts, and local state changes only in the callback that follows a successful
 * request. Callbacks hold a Ref to their popup and test it before use, because the popup can be
 * destroyed while a request is under way. The reset popup's buttons and window are found in Awake,
 * which has to run before Start, Show or Confirm uses them.
 */
#include "Tarv.UI/Character/Sheet/SheetNoticePopups.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Profile/ActionPopupTexts.h"
#include "Tarv.UI/Character/Sheet/SheetTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

namespace Texts = DataScreens::SheetTexts;

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(blanks);
  // Empty or all-blank text ends here; going on would call substr with npos as its start, which
  // throws.
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  // Both positions are inclusive, hence the + 1: for "  ab " first is 2 and last is 3, which gives
  // a length of 2.
  return text.substr(first, last - first + 1);
}

}  // namespace

// ---- PaidResetPopup

void PaidResetPopup::Awake() {
  linkButton_ = PopupChildren::Require<Engine::Button>(*this, PopupNames::kResetLinkButton);
  confirmButton_ = PopupChildren::Require<Engine::Button>(*this, PopupNames::kResetConfirmButton);
  window_ = PopupWindow::HostWindow(*this);
}

void PaidResetPopup::Start() {
  Engine::Ref<PaidResetPopup> self(this);
  confirmButton_->OnClick().AddListener(Engine::Delegate<>([self] {
    if (self) self->Confirm();
  }));
  linkButton_->OnClick().AddListener(Engine::Delegate<>([self] {
    if (self) self->OpenLink();
  }));
  if (!BuildConfig::LinksEnabled()) linkButton_->GetGameObject()->SetActive(false);
}

void PaidResetPopup::Show() {
  GetGameObject()->SetActive(true);
  window_->Show();
}

void PaidResetPopup::Confirm() {
  if (Managers::AccountManager::Instance()->Balance < cost_) {
    if (auto link = PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return;
  }
  Engine::Ref<PaidResetPopup> self(this);
  // Copied so that the charge in the callback does not need the popup to be alive.
  const std::int64_t cost = cost_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("paid reset").HideInline().FailWithHandle(),
      [] { return Http::WidgetApi::PostAllocationReset(); },
      [self, cost](ScreenActionScope& scope) {
        // Lowered only after the request succeeded, so a failed reset leaves the shown balance as
        // it was.
        Managers::AccountManager::Instance()->AddBalance(-cost);
        // The player's allocation is cleared where the character sheet reads it.
        Engine::Ref<Managers::PlayerStateManager> state =
            Managers::PlayerStateManager::TryGetInstance();
        // The record is overwritten in place, so code that reads it through the manager sees the
        // cleared values.
        if (state && state->Attributes) *state->Attributes = Managers::AttributeRecord();
        if (auto alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(ActionPopupTexts::kSuccessTitle), std::string(Texts::kResetSuccess));
        }
        scope.HideOverlay();
        // Published after the balance and the attributes have changed, so a subscriber that reads
        // them gets the new values.
        Core::TypeEventBus::Publish(AllocationResetEvent{});
        if (self) self->window_->Hide();
      })
      .Forget();
}

void PaidResetPopup::OpenLink() {
  // Tested here as well as in Start, because this method is public and invokable and can be
  // reached without the button.
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(UiKitTexts::kExternalAddress);
}

void PaidResetPopup::Close() { GetGameObject()->SetActive(false); }

// ---- LinkNoticePopup

LinkNoticePopup::LinkNoticePopup() : link_(Texts::kNoticeLinkDefault) {}

void LinkNoticePopup::Show() {
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
  Load();
}

void LinkNoticePopup::Reload() { Load(); }

void LinkNoticePopup::Load() {
  Engine::Ref<LinkNoticePopup> self(this);
  // A failure keeps the text and link as they were; it is not the player's concern, so it
  // ends as the unobserved-task log line.
  ScreenAction::Run(
      this, ScreenActionOptions().Id("link notice").HideInline().FailUnhandled(),
      [] { return Http::WidgetApi::GetLinkNotice(); },
      [self](std::shared_ptr<Dto::LinkNoticeRecord> notice, ScreenActionScope& scope) {
        // Text and suffix are both required before either is applied, so a partial answer cannot
        // pair a new text with the previous link.
        if (!notice || !notice->notice || !notice->linkSuffix) {
          throw Engine::InvalidOperationError(std::string(Texts::kNoticeMissingLog));
        }
        if (self) {
          if (self->noticeText_) self->noticeText_->SetText(Trimmed(*notice->notice));
          self->link_ = std::string(Texts::kNoticeLinkPrefix) + *notice->linkSuffix;
          // Reported only when the popup still exists and has taken over the new text and link.
          NotifyShown(self);
        }
        scope.HideOverlay();
      })
      .Forget();
}

void LinkNoticePopup::NotifyShown(Engine::Ref<Engine::Behaviour> owner) {
  ScreenAction::Run(std::move(owner),
                    ScreenActionOptions().Id("link notice shown").NoOverlay().FailUnhandled(),
                    [] { return Http::WidgetApi::PostLinkNoticeShown(); })
      .Forget();
}

// Until a load has succeeded this is the default link set by the constructor.
void LinkNoticePopup::OpenLink() { Engine::Application::OpenURL(link_); }

// The object is hidden before onClosed runs, so a callback that shows the popup again is not
// undone. The callback stays set and runs at each Close.
void LinkNoticePopup::Close() {
  GetGameObject()->SetActive(false);
  if (onClosed) onClosed();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LinkNoticePopup)
