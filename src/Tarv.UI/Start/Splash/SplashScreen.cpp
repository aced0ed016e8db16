/*
 * Start hides and shrinks each present graphic, starts its tweens and schedules LoadNextScene.
 * When the delay is over, LoadNextScene asks NextSceneName for the target and either starts the
 * load or logs an error and leaves the splash up. The tweens and the delay run side by side, so
 * the scene change does not wait for the fade.
 */
#include "Tarv.UI/Start/Splash/SplashScreen.h"

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

namespace Texts = SplashTexts;

std::string_view SplashScreen::NextSceneName() {
  // Found by the entry's function, so the name can only ever be the one the navigator uses.
  for (const Core::ScreenNavigator::EntryPoint& entry : Core::ScreenNavigator::EntryPoints()) {
    // Compares function addresses; the first match wins, and a table without one falls through to
    // the empty view.
    if (entry.open == &Core::ScreenNavigator::OpenStartupScene) return entry.scene;
  }
  return {};
}

void SplashScreen::Start() {
  for (const Engine::Ref<Engine::Graphic>& graphic : graphics_) {
    if (!graphic) continue;
    Engine::Ref<Engine::Transform> transform = graphic->GetTransform();
    transform->SetLocalScale(
        Engine::Vector3(Texts::kStartScale, Texts::kStartScale, Texts::kStartScale));
    Engine::Color colour = graphic->Color();
    colour.a = 0.0f;
    graphic->SetColor(colour);
    Engine::Sequence sequence = Engine::Sequence::Create();
    Engine::Tween fade = Engine::UiTweens::AlphaTo(graphic, 1.0f, Texts::kFadeSeconds);
    fade.SetEase(Engine::Ease::InOutSine);
    Engine::Tween grow = Engine::TransformTweens::LocalScaleTo(
        transform, Engine::Vector3(1.0f, 1.0f, 1.0f), Texts::kFadeSeconds);
    grow.SetEase(Engine::Ease::OutQuad);
    // Join runs the growth beside the fade, so both end after 1.2 seconds.
    sequence.Append(fade).Join(grow);
  }
  // The call goes by name, so the text must match the method listed in ENGINE_INVOKABLE.
  Invoke(Texts::kLoadNextScene, delay_);
}

void SplashScreen::LoadNextScene() {
  const std::string_view scene = NextSceneName();
  if (scene.empty()) {
    Engine::Debug::LogError(Texts::kNoStartSceneLog, this);
    return;
  }
  (void)Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SplashScreen)
