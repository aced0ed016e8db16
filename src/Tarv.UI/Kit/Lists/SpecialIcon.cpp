/*
 * Supplies one definition's sprite in two ways: straight from the asset cache, or through the
 * content getter's load. ApplyAsync tries the first, falls back to the second and writes the image
 * through SetIcon in both cases.
 */
#include "Tarv.UI/Kit/Lists/SpecialIcon.h"

#include <exception>
#include <string>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

using Services::ContentGetters;

std::string SpecialIcon::CacheKey() {
  return ContentGetters::DefinitionKey(Services::ServicesTexts::kStackablePrefix,
                                       std::string(PooledListTexts::kSpecialItemId));
}

// Empty both when the definition is not loaded and when it has no icon; ApplyAsync starts a load
// either way.
Engine::Ref<Engine::Sprite> SpecialIcon::TryGetCached() {
  Engine::Ref<ContentGetters::StackableDefinition> definition =
      Core::AssetCache::TryGetLoaded<ContentGetters::StackableDefinition>(CacheKey());
  return definition ? definition->Icon : Engine::Ref<Engine::Sprite>();
}

Engine::Task<Engine::Ref<Engine::Sprite>> SpecialIcon::LoadAsync() {
  Engine::Ref<ContentGetters::StackableDefinition> definition =
      co_await ContentGetters::GetStackableDefinitionAsync(std::string(PooledListTexts::kSpecialItemId));
  co_return definition ? definition->Icon : Engine::Ref<Engine::Sprite>();
}

void SpecialIcon::SetIcon(const Engine::Ref<Engine::Image>& image,
                          Engine::Ref<Engine::Sprite> sprite) {
  if (!image) return;
  // Read before the move below, which may leave sprite empty.
  const bool present = static_cast<bool>(sprite);
  image->SetSprite(std::move(sprite));
  image->SetEnabled(present);
}

Engine::Task<void> SpecialIcon::ApplyAsync(Engine::Ref<Engine::Behaviour> view,
                                           GenerationCounter& generation,
                                           Engine::Ref<Engine::Image> image,
                                           std::string_view failureLog) {
  // Copied before the first suspension, because the caller's text behind the view may be gone when
  // a failure is logged.
  const std::string format(failureLog);
  try {
    if (Engine::Ref<Engine::Sprite> cached = TryGetCached()) {
      SetIcon(image, cached);
      co_return;
    }
    SetIcon(image, {});
    // With two overlapping calls, the later raise makes the earlier number stale, so only the
    // later load sets the icon.
    const std::int64_t mine = generation.Raise();
    Engine::Ref<Engine::Sprite> loaded = co_await LoadAsync();
    // The order matters: generation is a reference into the view and would dangle once the view is
    // destroyed.
    if (!view || !generation.IsCurrent(mine)) co_return;
    SetIcon(image, loaded);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(Engine::Format(format, std::string(e.what())));
  }
}

}  // namespace Tarv::UI
