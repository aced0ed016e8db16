/*
 * Hides the shared loading overlay when the component starts, nothing else.
 */
#include "Tarv.UI/Kit/Widgets/SceneArrival.h"

#include "Tarv.Core/Content/LoadingOverlay.h"

namespace Tarv::UI {

void SceneArrival::Start() { Core::LoadingOverlay::HideShared(); }

}  // namespace Tarv::UI
