#pragma once
// TooltipPanel: the tooltip's visual: a title line, a body text and a layout behaviour that
// is enabled only for long texts. While shown it follows the mouse pointer (the prefab's
// pivot decides where it sits relative to the pointer; it is not kept on screen).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class TooltipPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(TooltipPanel, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, bodyText_, longTextLayout_, lengthThreshold_, camera_, referenceObject_)

 public:
  TooltipPanel() = default;

  // Title line (hidden when empty), body, and the long-text rule: lengths in UTF-16 units,
  // strictly above the threshold.
  void SetTexts(std::string_view title, std::string_view body);
  // Places the panel at the pointer and activates it.
  void Show();
  void Hide();
  void FollowPointer();

  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& BodyText() const { return bodyText_; }
  const Engine::Ref<Engine::Behaviour>& LongTextLayout() const { return longTextLayout_; }
  std::int32_t LengthThreshold() const { return lengthThreshold_; }
  void SetLengthThreshold(std::int32_t value) { lengthThreshold_ = value; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> bodyText_;
  Engine::Ref<Engine::Behaviour> longTextLayout_;
  std::int32_t lengthThreshold_ = 40;
  Engine::Ref<Engine::Camera> camera_;
  Engine::Ref<Engine::Component> referenceObject_;
};

}  // namespace Tarv::UI
