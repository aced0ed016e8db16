#include "Tarv.UI/Kit/Popups/PreviewPerformer.h"

#include <utility>

#include "engine/scene/Object.h"

namespace Tarv::UI {

Engine::Task<void> PreviewPerformer::PlayAsync(std::string kindKey,
                                               std::shared_ptr<PreviewTarget> first,
                                               std::shared_ptr<PreviewTarget> second,
                                               std::string label,
                                               Engine::Ref<Engine::GameObject> parent) {
  (void)label;
  (void)parent;
  kindKey_ = std::move(kindKey);
  first_ = std::move(first);
  second_ = std::move(second);
  // The task answers once the performance runs; the callbacks tell its end.
  PerformAsync(Engine::Ref<PreviewPerformer>(this), duration_).Forget();
  return Engine::CompletedTask();
}

Engine::Task<void> PreviewPerformer::PerformAsync(Engine::Ref<PreviewPerformer> self,
                                                  float seconds) {
  co_await Engine::Delay(seconds > 0.0f ? seconds : 0.0);
  if (!self) co_return;
  // Taken first, so a callback that starts another performance gets fresh ones.
  auto early = std::exchange(self->Early, nullptr);
  auto completed = std::exchange(self->Completed, nullptr);
  if (early) early();
  if (completed) completed();
  if (self) Engine::Object::Destroy(self->GetGameObject());
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PreviewPerformer)
