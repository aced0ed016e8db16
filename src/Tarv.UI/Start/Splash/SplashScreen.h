#pragma once
// The component of the start-up splash scene: the logo graphics fade in while growing
// slightly, all at once, and after the delay (scaled time, counted by the engine's delayed
// invoke) the navigator's start scene is loaded directly through the scene manager, by the
// very name the navigator's start entry opens.
// Owned by: its GameObject (the splash scene). Thread: main thread.

#include <string_view>
#include <vector>

#include "Tarv.UI/Start/Splash/SplashTexts.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI {

class SplashScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(SplashScreen, Engine::Behaviour)
  ENGINE_FIELDS(delay_, graphics_)
  ENGINE_INVOKABLE(LoadNextScene)

 public:
  SplashScreen() = default;

  // Loads the start scene in single mode.
  void LoadNextScene();
  // The scene the navigator's start entry opens (empty when the table had none).
  static std::string_view NextSceneName();

  float delay_ = SplashTexts::kDefaultDelaySeconds;
  // Empty entries are allowed and skipped.
  std::vector<Engine::Ref<Engine::Graphic>> graphics_;

 protected:
  void Start() override;
};

}  // namespace Tarv::UI
