/*
 * Runs three small popups: a notice acknowledged to the backend once shown, a popup for a fetched
 * number, and a host that just opens its window. Both backend calls go through ScreenAction and
 * are not awaited, so Show and Open return without the answer. The notice does not depend on its
 * answer, while the value popup shows its window from the answer's handler.
 */
#include "Tarv.UI/Social/Groups/GroupPopups.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Dto/Endpoints/MenuActionsRecord574.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Libs/NumberFormat.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;

}  // namespace

// ---- GroupNoticePopup

void GroupNoticePopup::Show(std::string text) {
  if (textLabel_) textLabel_->SetText(std::move(text));
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
  AcknowledgeAsync();
}

// The failure handler is empty and the success callback null, so neither outcome changes the
// popup.
void GroupNoticePopup::AcknowledgeAsync() {
  // Logged only (the runner's error line): the notice stays readable whatever the backend
  // answers.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kNoticeAckActionId))
          .NoOverlay()
          .FailWith([](std::exception_ptr) {}),
      [] { return Http::MenuActionsApi::Post589(); }, nullptr)
      .Forget();
}

// ---- ValuePopup

void ValuePopup::Open() {
  GetGameObject()->SetActive(true);
  RefreshAsync();
}

void ValuePopup::RefreshAsync() {
  // The answer can arrive after the popup is gone, so the handler tests this reference before each
  // use. The overlay is hidden outside those tests and goes away even then.
  const Engine::Ref<ValuePopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kValueActionId)).HideInline().FailWithHandle(),
      [] { return Http::MenuActionsApi::Get574(); },
      [self](std::shared_ptr<Dto::MenuActionsRecord574> answer, ScreenActionScope& scope) {
        // A null answer shows as 0. The label is filled before the window appears, so no earlier
        // number is seen.
        const std::int64_t value = answer ? answer->value : 0;
        if (self && self->valueLabel_) self->valueLabel_->SetText(Libs::NumberFormat::Compact(value));
        scope.HideOverlay();
        if (self && self->window_) self->window_->Show();
      })
      .Forget();
}

// ---- PopupHost

void PopupHost::Open() {
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupNoticePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::ValuePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::PopupHost)
