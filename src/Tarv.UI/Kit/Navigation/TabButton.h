#pragma once
// TabButton: one selectable tab with hover and selection feedback by colour and a short
// scale tween (0.15 s, unscaled time); the tab bar that owns a set of them decides which one
// is selected. PagerControl: the current page and the page count with next and previous
// buttons (each shown only where it leads somewhere) and a page-changed event.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class TabButton : public Engine::Behaviour,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler,
                  public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(TabButton, Engine::Behaviour)
  ENGINE_FIELDS(highlight_, selectionMark_, payload_)

 public:
  static constexpr Engine::Color kHoverColour{0.0f, 254.0f / 255.0f, 0.8f, 1.0f};
  static constexpr Engine::Color kSelectedColour{0.5f, 0.5f, 0.5f, 0.7f};
  static constexpr float kHoverScale = 1.08f;
  static constexpr float kTweenSeconds = 0.15f;

  TabButton() = default;

  void Init(std::string payload);
  void SetSelected(bool on);
  void SetHover(bool on);

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  const std::string& Payload() const { return payload_; }
  bool Selected() const { return selected_; }
  bool Hovered() const { return hovered_; }
  Engine::Vector3 BaseScale() const { return baseScale_; }
  Engine::Event<Engine::Ref<TabButton>>& OnClick() { return onClick_; }

 protected:
  void Awake() override;

 private:
  void SetHighlightAlpha(float alpha);
  void TweenScale(float factor, bool outBack);

  Engine::Ref<Engine::Graphic> highlight_;
  Engine::Ref<Engine::Graphic> selectionMark_;
  std::string payload_;
  Engine::Event<Engine::Ref<TabButton>> onClick_;
  bool hovered_ = false;
  bool selected_ = false;
  Engine::Vector3 baseScale_{1.0f, 1.0f, 1.0f};
};

class PagerControl : public Engine::Behaviour {
  ENGINE_COMPONENT(PagerControl, Engine::Behaviour)
  ENGINE_FIELDS(nextButton_, previousButton_, label_, onPageChanged_)
  ENGINE_INVOKABLE(NextPage, PreviousPage)

 public:
  static constexpr std::string_view kSeparator = " / ";

  PagerControl() = default;

  void SetPage(std::int32_t current, std::int32_t total);
  void SetPageLabels(std::int32_t current, std::optional<std::vector<std::string>> labels);
  void Refresh(std::int32_t current, std::int32_t total);
  void NextPage();
  void PreviousPage();

  std::int32_t Current() const { return current_; }
  std::int32_t Total() const { return total_; }
  Engine::UiEvent1<std::int32_t>& OnPageChanged() { return onPageChanged_; }

 private:
  Engine::Ref<Engine::GameObject> nextButton_;
  Engine::Ref<Engine::GameObject> previousButton_;
  Engine::Ref<Engine::Text> label_;
  Engine::UiEvent1<std::int32_t> onPageChanged_;
  std::optional<std::vector<std::string>> pageLabels_;
  std::int32_t current_ = 1;
  std::int32_t total_ = 0;
};

}  // namespace Tarv::UI
