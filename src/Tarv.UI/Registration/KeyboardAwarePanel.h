#pragma once
// Keeps what a form needs to lift itself above an on-screen keyboard: the scroll view, the
// inputs that raise the keyboard, the panel's own movable rect, its canvas and the anchored
// position it rests at. The desktop build has no on-screen keyboard, so nothing moves here;
// the attached state is what a platform with one builds on.
// Owned by: its GameObject (added by the form at Start). Thread: main thread.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tarv::UI {

class KeyboardAwarePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyboardAwarePanel, Engine::Behaviour)

 public:
  KeyboardAwarePanel() = default;

  // Keeps both (absent inputs are left out), finds the rect and the canvas, and remembers the
  // rect's anchored position. Attaching again replaces what was kept.
  void Attach(Engine::Ref<Engine::ScrollRect> scrollView,
              std::vector<Engine::Ref<Engine::InputField>> inputs);

  bool Attached() const { return attached_; }
  const Engine::Ref<Engine::ScrollRect>& ScrollView() const { return scrollView_; }
  const std::vector<Engine::Ref<Engine::InputField>>& Inputs() const { return inputs_; }
  const Engine::Ref<Engine::RectTransform>& MovableRect() const { return rect_; }
  const Engine::Ref<Engine::Canvas>& PanelCanvas() const { return canvas_; }
  Engine::Vector2 RestPosition() const { return restPosition_; }

 private:
  bool attached_ = false;
  Engine::Ref<Engine::ScrollRect> scrollView_;
  std::vector<Engine::Ref<Engine::InputField>> inputs_;
  Engine::Ref<Engine::RectTransform> rect_;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Vector2 restPosition_;
};

}  // namespace Tarv::UI
