/*
 * Checks a typed name or code locally, sends it to the backend and shows the outcome in the shared
 * alert popup. RenamePopup::Show stores the owned fee count that its Submit later compares with
 * the fee, so Show has to run first. Input refused before the call leaves the popup open with the
 * text in place. Calls and preview loads can outlast their popup, so their callbacks hold a Ref
 * and test it before touching the popup again.
 */
#include "Tarv.UI/Character/Profile/EntryPopups.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Profile/ActionPopupTexts.h"
#include "Tarv.UI/Character/Profile/ProfileStandins.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = ActionPopupTexts;
namespace Keys = Config::KeyTexts;

Engine::Ref<AlertPopup> Alert() {
  return PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup);
}

// Without an inventory the count is 0, which is below either fee, so a rename then ends at the
// link popup.
std::int64_t OwnedFeeItems() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state->Inventory) return 0;
  return state->Inventory->GetAmount(std::string(Keys::kFeeItemId));
}

std::int64_t RenameFee() {
  return Managers::AccountManager::Instance()->HasStatusA() ? Texts::kRenameFeeStatusA
                                                            : Texts::kRenameFee;
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

// The order of the tests decides which problem is reported: a lone tab is blank and gives Empty,
// while a tab between letters gives BadCharacters, even if the text is also too short.
NameProblem CheckName(std::string_view name) {
  if (name.empty()) return NameProblem::Empty;
  const std::u32string points = Engine::Utf8::ToCodePoints(name);
  if (std::all_of(points.begin(), points.end(), [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u00A0';
      })) {
    return NameProblem::Empty;
  }
  // The no-break space U+00A0 lies just past the second range, so it is accepted inside a name.
  if (std::any_of(points.begin(), points.end(),
                  [](char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); })) {
    return NameProblem::BadCharacters;
  }
  // A character outside the basic plane takes two units: two such emoji give 4 and pass, while
  // three plain letters give 3 and are too short.
  const std::size_t units = Engine::Utf8::Utf16Length(name);
  if (units < Texts::kNameMinUnits) return NameProblem::TooShort;
  if (units > Texts::kNameMaxUnits) return NameProblem::TooLong;
  return NameProblem::None;
}

// ---- RenamePopup

void RenamePopup::Awake() { window_ = PopupWindow::HostWindow(*this); }

void RenamePopup::Show() {
  if (nameInput_) nameInput_->SetText(Texts::kDefaultInput);
  // Activation comes first: a popup that starts inactive gets its Awake here, and Awake sets the
  // window_ used next.
  GetGameObject()->SetActive(true);
  window_->Show();
  LoadPreview().Forget();
  // Submit tests the fee against this stored count, not against the inventory, so it judges by the
  // number on screen.
  ownedCount_ = OwnedFeeItems();
  if (ownedCountText_) ownedCountText_->SetText(std::to_string(ownedCount_));
  const bool hasStatus = Managers::AccountManager::Instance()->HasStatusA();
  SetShown(linkButton_, !hasStatus && BuildConfig::LinksEnabled());
  SetShown(submitButtonB_, hasStatus);
  SetShown(submitButtonA_, !hasStatus);
}

// Each run takes a new version number and compares it after the wait. If Show runs twice quickly,
// the loads hold 1 and 2; when load 1 returns, the member is already 2 and its prefab is dropped.
Engine::Task<void> RenamePopup::LoadPreview() {
  Engine::Ref<RenamePopup> self(this);
  const std::int64_t version = ++previewVersion_;
  if (previewInstance_) Engine::Object::Destroy(previewInstance_);
  // Cleared at once, so a load that fails or finds no anchor leaves no reference to the destroyed
  // object.
  previewInstance_ = {};
  try {
    const Standins::RenamePreviewSource::Loader& loader = Standins::RenamePreviewSource::Current();
    if (!loader) throw Engine::InvalidOperationError("no source for the character's model");
    Engine::Ref<Engine::GameObject> prefab = co_await loader();
    // A newer Show started its own load, or the popup went: this result is stale.
    if (!self || self->previewVersion_ != version) co_return;
    self->previewPrefab_ = std::move(prefab);
    self->SpawnPreview();
  } catch (const std::exception& error) {
    Engine::Debug::LogErrorFormat(Texts::kPreviewFailedLog, std::string(error.what()));
  }
}

// Without a profile the A group is used. The group is switched on even when its anchor is missing;
// no model is made then.
void RenamePopup::SpawnPreview() {
  if (!previewPrefab_) return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const bool variantB = state->Profile && state->Profile->IsVariantB();
  const Engine::Ref<Engine::GameObject>& group = variantB ? groupB_ : groupA_;
  const Engine::Ref<Engine::GameObject>& anchor = variantB ? anchorB_ : anchorA_;
  if (group) group->SetActive(true);
  if (!anchor) return;
  previewInstance_ = Engine::Object::Instantiate(previewPrefab_, anchor->GetTransform(), false);
}

bool RenamePopup::ValidateName(std::string_view name) {
  switch (CheckName(name)) {
    case NameProblem::None:
      return true;
    case NameProblem::Empty:
      ShowError(std::string(Texts::kNameEmpty));
      return false;
    case NameProblem::TooShort:
      ShowError(std::string(Texts::kNameTooShort));
      return false;
    case NameProblem::TooLong:
      ShowError(std::string(Texts::kNameTooLong));
      return false;
    case NameProblem::BadCharacters:
      ShowError(std::string(Texts::kNameBadCharacters));
      return false;
  }
  return false;
}

void RenamePopup::ShowError(std::string message) {
  if (Engine::Ref<AlertPopup> alert = Alert()) {
    alert->Show(std::string(Texts::kRenameErrorTitle), std::move(message));
  }
}

// The name is tested before the fee, so a bad name gets its alert even when too few items are
// owned. With 4 owned and no status A the fee is 5 and the link popup opens; with status A it is 3
// and the call goes out.
void RenamePopup::Submit() {
  const std::string name = nameInput_ ? nameInput_->Text() : std::string();
  if (!ValidateName(name)) return;
  const std::int64_t fee = RenameFee();
  if (ownedCount_ < fee) {
    if (auto link = PopupRegistry::Instance()->GetByName<ContentLinkPopupB>(
            PopupNames::kContentLinkPopupB)) {
      link->Show();
    }
    return;
  }
  // The name and fee are captured by value: the input may be edited during the call, and the
  // amount deducted must be the one that was compared.
  Engine::Ref<RenamePopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("rename").FailWithHandle(),
      [name] { return Http::WidgetApi::PostProfileName(name); },
      [self, name, fee] {
        // The new name and the deduction belong to the player, so they are applied even if the
        // popup has gone; only the hiding below depends on it.
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        state->SetProfileName(name);
        if (state->Inventory) {
          state->Inventory->AddStackable(std::string(Keys::kFeeItemId), -fee);
        }
        if (Engine::Ref<AlertPopup> alert = Alert()) {
          alert->ShowAnimated(std::string(Texts::kSuccessTitle),
                              std::string(Texts::kRenameSuccess));
        }
        if (self) self->window_->Hide();
      })
      .Forget();
}

void RenamePopup::OpenLink() {
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(UiKitTexts::kExternalAddress);
}

void RenamePopup::OpenShop() { Standins::ShopSceneOpener::Open(); }

void RenamePopup::Close() { GetGameObject()->SetActive(false); }

// ---- CodeEntryPopup

void CodeEntryPopup::Open() { GetGameObject()->SetActive(true); }

// Open leaves the input alone, so text not emptied here would show again at the next opening.
void CodeEntryPopup::Cancel() {
  Clear();
  GetGameObject()->SetActive(false);
}

void CodeEntryPopup::Clear() {
  if (codeInput_) codeInput_->SetText(Texts::kDefaultInput);
}

void CodeEntryPopup::Submit() {
  const std::string code = codeInput_ ? codeInput_->Text() : std::string();
  if (code.size() < Texts::kCodeMinLength) {
    if (Engine::Ref<AlertPopup> alert = Alert()) {
      alert->Show(std::string(UiKitTexts::kNoticeTitle), std::string(Texts::kCodeTooShort));
    }
    return;
  }
  Engine::Ref<CodeEntryPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("code entry").HideInline().FailWith([self](std::exception_ptr e) {
        // Once the popup has gone its own messages are skipped, but the error is still reported.
        if (self) {
          self->OnFailure(e);
        } else {
          Game::ApiErrorHandler::ReportAndShow(e);
        }
      }),
      [code] { return Http::WidgetApi::PostCode(code); },
      [self](ScreenActionScope& scope) {
        scope.HideOverlay();
        if (Engine::Ref<AlertPopup> alert = Alert()) {
          alert->ShowAnimated(std::string(Texts::kSuccessTitle), std::string(Texts::kCodeSuccess));
        }
        if (!self) return;
        self->Clear();
        self->GetGameObject()->SetActive(false);
      })
      .Forget();
}

// The message stays empty for anything but a known refusal, so a 400 with an unknown code or no
// body is reported like other errors. The typed code is kept for correction.
void CodeEntryPopup::OnFailure(std::exception_ptr error) {
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  std::optional<std::string_view> message;
  if (found.status == 429) {
    message = Texts::kCodeTooManyAttempts;
  } else if (found.status == 400 && found.body && found.body->Code) {
    const std::string& code = *found.body->Code;
    if (code == Keys::kCodeErrorK1) message = Texts::kCodeK1Message;
    if (code == Keys::kCodeErrorK2) message = Texts::kCodeK2Message;
    if (code == Keys::kCodeErrorK3) message = Texts::kCodeK3Message;
  }
  if (!message) {
    Game::ApiErrorHandler::ReportAndShow(error);
    return;
  }
  if (Engine::Ref<AlertPopup> alert = Alert()) {
    alert->Show(std::string(UiKitTexts::kNoticeTitle), std::string(*message));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RenamePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::CodeEntryPopup)
