/*
 * Sends a typed code and turns the answer into credited rewards, or a refusal into an alert.
 * OnSubmit stops an empty input, SubmitAsync sends the rest and hands the granted entries to the
 * applier, and a 400 answer goes to OnRejected, which picks the message from the error's code.
 */
#include "Tarv.UI/Rewards/Prizes/CodeEntryPanel.h"

#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiB.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Prizes/SmallPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = SmallPanelTexts;

// Balance and wallets B to D are credited; the balance and wallet B show by kind, wallets C and
// D are also items (looked up, shown from their definitions and added to the inventory).
GrantRules CodeGrantRules(const Engine::Ref<Engine::Sprite>& kindA,
                          const Engine::Ref<Engine::Sprite>& kindB) {
  GrantIcons icons;
  icons.balance = kindA;
  icons.walletB = kindB;
  GrantRules rules = GrantPresets::PanelAction(icons, false);
  // Changes only how the two kinds are shown; whether and where they are credited stays as the
  // preset says, so a change to the preset reaches this panel too.
  for (GrantRule& rule : rules.rules) {
    if (rule.kind == Keys::kGrantWalletC || rule.kind == Keys::kGrantWalletD) {
      rule.show = GrantShow::AsItem;
    }
  }
  return rules;
}

}  // namespace

void CodeEntryPanel::Awake() {
  window_ = PopupWindow::HostWindow(*this);
  if (submitButton_) {
    // Nothing here removes the listener, so it must be added once, in Awake, and not in Open,
    // where each opening would add another submit per click.
    submitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &CodeEntryPanel::OnSubmit));
  }
}

void CodeEntryPanel::Open() {
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

void CodeEntryPanel::ClearInput() {
  if (inputField_) inputField_->SetText("");
}

void CodeEntryPanel::ShowAlert(std::string_view message) {
  // If the registry has no alert popup, the message is dropped silently.
  if (Engine::Ref<AlertPopup> alert =
          PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(Texts::kCodeAlertTitle), std::string(message));
  }
}

std::string_view CodeEntryPanel::MessageForCode(std::string_view code) {
  // The match is exact, including case. An empty or unknown code falls through to M0, so a new
  // backend code still gives the player a message.
  if (code == Texts::kCodeErrorE1) return Texts::kCodeMessageM1;
  if (code == Texts::kCodeErrorE2) return Texts::kCodeMessageM2;
  if (code == Texts::kCodeErrorE3) return Texts::kCodeMessageM3;
  if (code == Texts::kCodeErrorE4) return Texts::kCodeMessageM4;
  if (code == Texts::kCodeErrorE5) return Texts::kCodeMessageM5;
  return Texts::kCodeMessageM0;
}

void CodeEntryPanel::OnSubmit() {
  // Only a text of length zero counts as empty; a single space is sent to the backend. A missing
  // input field is treated like an empty one.
  if (!inputField_ || inputField_->Text().empty()) {
    ShowAlert(Texts::kCodeEmpty);
    return;
  }
  SubmitAsync();
}

void CodeEntryPanel::OnRejected(std::exception_ptr error) {
  // Only 400 answers come here; one whose text is no error record has no code: M0.
  const Game::ApiErrorHandler::ExtractedError found = Game::ApiErrorHandler::ExtractError(error);
  const std::string code = found.body && found.body->Code ? *found.body->Code : std::string();
  ShowAlert(MessageForCode(code));
}

void CodeEntryPanel::SubmitAsync() {
  // The text as typed: no trimming.
  std::string code = inputField_ ? inputField_->Text() : std::string();
  // The code and the rules are copied into the handlers, so editing the field or closing the panel
  // during the request changes neither. Failures other than 400 do not reach OnRejected.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kCodeSubmitId))
          .HideInline()
          .FailWith(&CodeEntryPanel::OnRejected)
          .FailWithOnly(400),
      [code] { return Http::MarkerPanelApiB::Post1029(code); },
      [rules = CodeGrantRules(kindALabel_, kindBLabel_)](
          std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord751>>> answer,
          ScreenActionScope& scope) -> Engine::Task<void> {
        // The overlay stays up until the applier is done, so it also covers the item lookups of
        // wallets C and D and blocks a second submit meanwhile.
        co_await GrantApplier::ApplyAndShowAsync(rules, GrantEntriesOf(answer));
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CodeEntryPanel)
