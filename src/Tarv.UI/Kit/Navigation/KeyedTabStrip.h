#pragma once
// KeyedTabStrip and KeyedTab: a row of tabs, each carrying a text key. A click on an
// unselected tab selects it and raises the strip's selected event with its key; selecting
// by key from code is silent. The selected tab shows its selected sprite and stands raised
// with a larger icon (unless its layout is fixed), in its selected colour when it has one; the
// others sit lower with a smaller one, in the image's own colour.
// The strip's tab list is its serialized tabs followed by the direct children that carry a
// KeyedTab, collected once at Awake; the first tab with a key is the one found.
// Owned by: its GameObject. Thread: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class KeyedTab final : public Engine::Behaviour,
                       public Engine::IPointerClickHandler,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(KeyedTab, Engine::Behaviour)
  ENGINE_FIELDS(key_, image_, normalSprite_, hoverSprite_, selectedSprite_, iconObject_,
                fixedLayout_, selectedColor_)

 public:
  KeyedTab() = default;

  // Anchored y of the tab and of its icon, and the icon's size, by state.
  static constexpr float kSelectedY = 0.0f;
  static constexpr float kSelectedIconY = 4.8f;
  static constexpr float kSelectedIconSize = 80.0f;
  static constexpr float kUnselectedY = -16.7f;
  static constexpr float kUnselectedIconY = 14.3f;
  static constexpr float kUnselectedIconSize = 70.0f;

  void Select();
  void SetSelected() { Select(); }
  void Deselect();
  void ApplyUnselectedLayout();
  // The normal sprite is the first, hover and selected the second; the image shows the
  // first at once.
  void SetSprites(Engine::Ref<Engine::Sprite> normal, Engine::Ref<Engine::Sprite> accent);
  void SetIconSprite(Engine::Ref<Engine::Sprite> sprite);

  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  bool Selected() const { return selected_; }
  void SetFixedLayout(bool value) { fixedLayout_ = value; }
  // Raised with the key when a click selects the tab; the strip listens here.
  Engine::Event<const std::string&>& Clicked() { return clicked_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override { Init(); }

 private:
  void Init();
  void MoveTo(float y, float iconY, float iconSize);

  std::string key_;
  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Sprite> normalSprite_;
  Engine::Ref<Engine::Sprite> hoverSprite_;
  Engine::Ref<Engine::Sprite> selectedSprite_;
  Engine::Ref<Engine::GameObject> iconObject_;
  bool fixedLayout_ = false;
  // The image's colour while selected (a tab drawn without sprites still shows which one is
  // chosen); none keeps the image's own colour in every state.
  std::optional<Engine::Color> selectedColor_;
  Engine::Color normalColor_ = Engine::Color::White();
  bool selected_ = false;
  Engine::Event<const std::string&> clicked_;
};

class KeyedTabStrip final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedTabStrip, Engine::Behaviour)
  ENGINE_FIELDS(onSelected_, tabs_)

 public:
  KeyedTabStrip() = default;

  void SelectByKey(const std::string& key);
  void ClearSelection() { DeselectCurrent(); }
  // None before the first selection; a key no tab has leaves the previous one.
  const std::optional<std::string>& CurrentKey() const { return currentKey_; }

  Engine::UiEvent1<std::string>& OnSelected() { return onSelected_; }
  const std::vector<Engine::Ref<KeyedTab>>& Tabs() const { return tabs_; }

 protected:
  void Awake() override;

 private:
  void OnTabClicked(const std::string& key);
  void DeselectCurrent();
  Engine::Ref<KeyedTab> Find(const std::string& key) const;

  Engine::UiEvent1<std::string> onSelected_;
  std::vector<Engine::Ref<KeyedTab>> tabs_;
  std::optional<std::string> currentKey_;
};

}  // namespace Tarv::UI
