/*
 * Opens a popup that loads a list and shows only its size, turning its objects on once the answer
 * has arrived.
 */
#include "Tarv.UI/Shop/KindShop/ActionPopupD.h"

#include <memory>
#include <vector>

#include "Tarv.Http/Endpoints/ActionPopupApiD.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"

namespace Tarv::UI {

Engine::Task<void> ActionPopupD::OpenAsync() {
  // Counts attempts, so it also rises when the load fails.
  ++openCount_;
  Engine::Ref<ActionPopupD> self(this);
  using Answer = std::optional<std::vector<std::shared_ptr<Dto::ActionPopupRecord1190>>>;
  return ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kLoadAction)).FailWithHandle(),
      [] { return Http::ActionPopupApiD::Get1190(); },
      [self](Answer answer) {
        if (!self) return;
        // An answer without a list counts as zero entries, and the popup still opens.
        self->entryCount_ = answer ? static_cast<std::int32_t>(answer->size()) : 0;
        if (self->summaryText_) {
          self->summaryText_->SetText(std::to_string(self->entryCount_) + std::string(kSummarySuffix));
        }
        self->GetGameObject()->SetActive(true);
        if (self->window_) self->window_->SetActive(true);
      });
}

// Switches off the root only; window_ keeps its own flag, and IsShown needs both.
void ActionPopupD::Close() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ActionPopupD)
