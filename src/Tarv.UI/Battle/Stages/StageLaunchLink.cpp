/*
 * A click runs Open, which writes the shared ScreenStateStore selection either at once or from the
 * answer to a series enter run through ScreenAction. The success handler fills the selection and
 * then raises a shared flag. The AfterExit handler opens the scene only if it finds that flag
 * raised, so an enter that fails opens nothing.
 */
#include "Tarv.UI/Battle/Stages/StageLaunchLink.h"

#include <memory>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "Tarv.UI/Battle/Stages/StageTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {

void StageLaunchLink::Open() {
  if (mode_.empty()) {
    // A stage no series enter hands out today: the context carries only what the link holds.
    Managers::ScreenSelection& selection = *Managers::ScreenStateStore::Selection;
    // Clears the id so that none from an earlier stage stays in the shared selection.
    selection.TextA.clear();
    selection.TextC = contentKey_;
    selection.TextB = sceneText_;
    Core::LoadingOverlay::ShowShared();
    HubSceneLink::OpenEntry(entry_, this);
    return;
  }
  // On the heap because both handlers share it and may run after Open has returned.
  auto entered = std::make_shared<bool>(false);
  Engine::Ref<StageLaunchLink> self(this);
  // Any non-empty mode other than "a" takes the Call1068 branch.
  const bool modeA = mode_ == "a";
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(StageTexts::kStageLaunchId))
          .FailWithHandle()
          .AfterExit([self, entered] {
            if (!*entered || !self) return;
            // The overlay stays up over the scene change.
            Core::LoadingOverlay::ShowShared();
            HubSceneLink::OpenEntry(self->entry_, self.Get());
          }),
      [modeA] {
        const std::string course(StageTexts::kStageCourse);
        return modeA ? Http::ActionPanelApiB::Call1069(course, false)
                     : Http::ActionPanelApiB::Call1068(course, false);
      },
      [self, entered](std::shared_ptr<Dto::PlayerDataRecord742> answer) {
        // Throwing here leaves the flag false, so AfterExit opens no scene.
        if (!answer) throw Engine::NullReferenceError("StageLaunchLink: the enter has no answer");
        if (!self) return;
        Managers::ScreenSelection& selection = *Managers::ScreenStateStore::Selection;
        selection.TextA = answer->runId.value_or(std::string());
        selection.TextC = self->contentKey_;
        // A missing scene text and an empty one count the same: both fall back to the link's own.
        const std::string scene = answer->sceneText.value_or(std::string());
        selection.TextB = scene.empty() ? self->sceneText_ : scene;
        *entered = true;
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::StageLaunchLink)
