/*
 * Turns a stage record into a countdown's visibility, target and label, and hides the shared
 * loading overlay. The checks run before SetTarget, so a failed one leaves the earlier target in
 * place.
 */
#include "Tarv.UI/Maps/MapStage.h"

#include <optional>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.UI/Maps/MapScreenTexts.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

void ApplyStageCountdown(const Engine::Ref<LabeledCountdown>& countdown,
                         const std::shared_ptr<Dto::MapStageRecord>& stage,
                         const Engine::Object* context) {
  if (!countdown) return;
  // Visibility is set before the time is checked, so a stage with a missing or unreadable time
  // still shows the countdown.
  countdown->GetGameObject()->SetActive(static_cast<bool>(stage));
  if (!stage) return;
  // Time and label are chosen by the same flag and must stay paired: a started stage takes endTime
  // with label B, otherwise startTime with label A.
  const std::optional<std::string>& target = stage->started ? stage->endTime : stage->startTime;
  const std::string_view label =
      stage->started ? Config::KeyTexts::kCountdownLabelB : Config::KeyTexts::kCountdownLabelA;
  if (!target || target->empty()) {
    Engine::Debug::LogWarning(MapScreenTexts::kStageWithoutTime, context);
    return;
  }
  const std::optional<Engine::DateTime> time =
      Engine::DateTime::TryParse(*target, Engine::DateTimeStyles::AdjustToUniversal);
  if (!time) {
    Engine::Debug::LogWarning(MapScreenTexts::kStageTimeUnreadable, context);
    return;
  }
  countdown->SetTarget(*time, std::string(label));
}

void HideLoadingOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

}  // namespace Tarv::UI
