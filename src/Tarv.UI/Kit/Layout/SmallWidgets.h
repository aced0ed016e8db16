#pragma once
// Small components screens place in their prefabs:
//   RootCanvasFitter: keeps its own rectangle exactly over the root canvas's, whatever its
//     parent's offset and scale; refits when the root's size changes.
//   AlphaFlicker: a soft, noise-driven alpha flicker of a set of UI elements on unscaled time, at
//     most twenty updates a second.
//   PopInPanel: shows itself with a pop-in scale (0.4 to 1, OutBack, 0.4 s), hides at once.
//   SingletonContentPanel: the one instance that shows and hides a content object.
//   PopupCloseWrapper: deactivates itself when its hosted popup window closes or its close
//     button is clicked.
// Owned by: their GameObjects. Thread: main thread.

#include <array>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class RootCanvasFitter final : public Engine::Behaviour {
  ENGINE_COMPONENT(RootCanvasFitter, Engine::Behaviour)

 public:
  RootCanvasFitter() = default;
  void Fit();
  const Engine::Ref<Engine::RectTransform>& Target() const { return target_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::array<Engine::Vector3, 4> corners_{};
  Engine::Ref<Engine::RectTransform> own_;
  Engine::Ref<Engine::RectTransform> target_;
  Engine::Vector2 lastSize_;
};

class AlphaFlicker final : public Engine::Behaviour {
  ENGINE_COMPONENT(AlphaFlicker, Engine::Behaviour)
  ENGINE_FIELDS(renderers_, minAlpha_, maxAlpha_, speed_)

 public:
  static constexpr float kUpdateInterval = 0.05f;
  static constexpr float kRowStep = 7.31f;

  AlphaFlicker() = default;
  void SetRenderers(std::vector<Engine::Ref<Engine::CanvasRenderer>> renderers) { renderers_ = std::move(renderers); }
  float NextUpdate() const { return nextUpdate_; }

 protected:
  void Update() override;

 private:
  std::vector<Engine::Ref<Engine::CanvasRenderer>> renderers_;
  float minAlpha_ = 0.45f;
  float maxAlpha_ = 0.95f;
  float speed_ = 3.0f;
  float nextUpdate_ = 0.0f;
};

class PopInPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PopInPanel, Engine::Behaviour)
  ENGINE_FIELDS(panel_)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  static constexpr float kStartScale = 0.4f;
  static constexpr float kSeconds = 0.4f;

  PopInPanel() = default;
  void Show();
  void Hide();
  void SetPanel(Engine::Ref<Engine::GameObject> panel) { panel_ = std::move(panel); }

 private:
  Engine::Ref<Engine::GameObject> panel_;
};

class SingletonContentPanel final : public Core::SingletonBehaviour<SingletonContentPanel> {
  ENGINE_COMPONENT(SingletonContentPanel, Core::SingletonBehaviour<SingletonContentPanel>)
  ENGINE_FIELDS(content_)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  SingletonContentPanel() = default;
  void Show() {
    if (content_) content_->SetActive(true);
  }
  void Hide() {
    if (content_) content_->SetActive(false);
  }
  void SetContent(Engine::Ref<Engine::GameObject> content) { content_ = std::move(content); }

 private:
  Engine::Ref<Engine::GameObject> content_;
};

class PopupCloseWrapper final : public Engine::Behaviour {
  ENGINE_COMPONENT(PopupCloseWrapper, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_)
  ENGINE_INVOKABLE(Close)

 public:
  PopupCloseWrapper() = default;
  void Close();
  const Engine::Ref<PopupWindow>& Window() const { return window_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<PopupWindow> window_;
};

}  // namespace Tarv::UI
