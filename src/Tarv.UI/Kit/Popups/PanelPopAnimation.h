#pragma once
// PanelPopAnimation: the animation object that AnimatedShowHide drives: it pops a panel in
// (scale 0.5 to 1, OutBack) and out (to 0.5, InBack), with a backdrop shown before the panel
// and hidden with it. While shown it is a member of ShowHideRegistry. The tweens run on
// unscaled time so that panels open and close while the game is paused.
// PanelSlideAnimation, derived, slides the panel in from the left and out to the right.
// Owned by: its GameObject. Thread: main thread only.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class PanelPopAnimation : public Engine::Behaviour {
  ENGINE_COMPONENT(PanelPopAnimation, Engine::Behaviour)
  ENGINE_FIELDS(panel_, closeButton_, backdrop_)

 public:
  PanelPopAnimation() = default;

  static constexpr float kPopFromScale = 0.5f;
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kHideSeconds = 0.2f;

  virtual void Play(bool show);
  // Hidden at once, without animation.
  virtual void ResetHidden();
  void Register();
  void Unregister();
  // The close button's one listener; nothing without a close button.
  void SetCloseAction(std::function<void()> action);

  const Engine::Ref<Engine::GameObject>& Panel() const { return panel_; }
  void SetPanel(Engine::Ref<Engine::GameObject> panel) { panel_ = std::move(panel); }
  const Engine::Ref<Engine::Button>& CloseButton() const { return closeButton_; }
  void SetCloseButton(Engine::Ref<Engine::Button> button) { closeButton_ = std::move(button); }
  const Engine::Ref<Engine::GameObject>& Backdrop() const { return backdrop_; }
  void SetBackdrop(Engine::Ref<Engine::GameObject> backdrop) { backdrop_ = std::move(backdrop); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Completion of the hide tween.
  void OnHidden();
  // Shows backdrop then panel and registers.
  void Reveal();

 private:
  Engine::Ref<Engine::GameObject> panel_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::GameObject> backdrop_;
};

class PanelSlideAnimation final : public PanelPopAnimation {
  ENGINE_COMPONENT(PanelSlideAnimation, PanelPopAnimation)
  ENGINE_FIELDS(showDuration_, hideDuration_, margin_)

 public:
  PanelSlideAnimation() = default;

  // Root width used when no canvas above the panel gives one.
  static constexpr float kFallbackRootWidth = 2000.0f;

  void Play(bool show) override;
  void ResetHidden() override;
  void CacheHome();
  // Own width + root canvas width + margin.
  float OffscreenDistance();

  float ShowDuration() const { return showDuration_; }
  void SetShowDuration(float value) { showDuration_ = value; }
  float HideDuration() const { return hideDuration_; }
  void SetHideDuration(float value) { hideDuration_ = value; }
  float Margin() const { return margin_; }
  void SetMargin(float value) { margin_ = value; }
  float HomeX() const { return homeX_; }
  bool HomeRecorded() const { return homeRecorded_; }

 protected:
  void Awake() override;

 private:
  float showDuration_ = 0.45f;
  float hideDuration_ = 0.35f;
  float margin_ = 100.0f;
  Engine::Ref<Engine::RectTransform> rect_;
  float homeX_ = 0.0f;
  bool homeRecorded_ = false;
};

}  // namespace Tarv::UI
