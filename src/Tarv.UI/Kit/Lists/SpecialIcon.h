#pragma once
// The special item's icon: the sprite of one stackable definition, answered at once when the
// definition is loaded anywhere, else loaded. ApplyAsync is the views' apply step: the cached
// sprite at once (the generation untouched), else the image disabled, the view's generation
// raised and the loaded sprite applied only while the view lives and that generation holds;
// a failure is logged with the view's own format and ends the step.
// Owned by: stateless. Thread: main thread.

#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

class SpecialIcon {
 public:
  SpecialIcon() = delete;

  // The cache key of the definition (the key its content getter caches it under).
  static std::string CacheKey();
  static Engine::Ref<Engine::Sprite> TryGetCached();
  // Failures of the load pass to the caller.
  static Engine::Task<Engine::Ref<Engine::Sprite>> LoadAsync();
  // The icon setter of the views: the sprite, the image enabled exactly when there is one.
  static void SetIcon(const Engine::Ref<Engine::Image>& image, Engine::Ref<Engine::Sprite> sprite);
  // The apply step; `generation` belongs to `view` and is read only while the view lives.
  // `failureLog` is a format with {0} for the failure's message.
  static Engine::Task<void> ApplyAsync(Engine::Ref<Engine::Behaviour> view,
                                       GenerationCounter& generation,
                                       Engine::Ref<Engine::Image> image,
                                       std::string_view failureLog);
};

}  // namespace Tarv::UI
