#pragma once
// The stage countdown both map screens show: active only with a stage; a started stage
// counts down to its end (the "running" label), an upcoming one to its start (the
// "upcoming" label); an empty time warns and leaves the previous count running.
// Owned by: stateless. Thread: main thread.

#include <memory>

#include "Tarv.Http/Endpoints/MapRecords.h"
#include "Tarv.UI/Kit/Controls/Countdowns.h"

namespace Tarv::UI {

void ApplyStageCountdown(const Engine::Ref<LabeledCountdown>& countdown,
                         const std::shared_ptr<Dto::MapStageRecord>& stage,
                         const Engine::Object* context);

// Hides the loading overlay when there is one (the map loads hide what Start showed).
void HideLoadingOverlay();

}  // namespace Tarv::UI
