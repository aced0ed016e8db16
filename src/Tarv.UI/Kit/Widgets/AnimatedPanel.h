#pragma once
// The scene-wide banner: a text shown with the banner's animator state, until hidden or for
// a given time (a timed show hides after its seconds whatever was shown meanwhile). Exists
// once per scene (a newcomer of the same scene takes over), holds scene slot 5 from its
// registration, and shows the battle's turn-start texts (GameEventHub Event5) while enabled.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <string>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class AnimatedPanel final : public Core::SingletonBehaviour<AnimatedPanel>,
                            public Core::IAnimatedPanelSlot {
  ENGINE_COMPONENT(AnimatedPanel, Core::SingletonBehaviour<AnimatedPanel>)
  ENGINE_FIELDS(animator_, text_)
  ENGINE_INVOKABLE(Hide)

 public:
  static constexpr std::string_view kShowState = "Show";
  // The timed form starts the state past its end, at its last pose.
  static constexpr float kTimedStartTime = 4.0f;
  AnimatedPanel() = default;

  void Show(const std::string& text);
  void ShowTimed(const std::string& text, float seconds);
  void Hide();
  bool ShowText(const std::string& text) override {
    Show(text);
    return true;
  }

  bool Shown() const { return shown_; }
  const Engine::Ref<Engine::Text>& TextComponent() const { return text_; }

 protected:
  bool ShouldReplace(const Engine::Ref<AnimatedPanel>& existing) override;
  void OnRegistered() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowAt(const std::string& text, float normalizedTime);
  void OnTurnStart(const std::string& text) { Show(text); }

  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::Text> text_;
  bool shown_ = false;
};

}  // namespace Tarv::UI
