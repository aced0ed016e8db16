#pragma once
// A radio group of buttons told apart by a text key. KeyedToggleGroup collects the
// IKeyedToggle items below it, keeps one selected and reports every selection (clicks
// included, also of the selected item) by the item's key. KeyedToggleButton is the item: a
// button that switches colour and sprite, drawn by a ToggleButtonVisual.
// These live in their own namespace: the toggle cards of the kit have a KeyedToggleButton of
// their own. Both register under their bare type name, so the two cannot be linked into one
// program under that name; the toggle cards' type must take another registered name.
// Owned by: their GameObjects; the group holds its items by pointer to components it found
// below itself and detaches from every one of them when destroyed. Thread: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI::KeyedToggles {

class IKeyedToggle {
 public:
  virtual ~IKeyedToggle() = default;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual const std::string& Key() const = 0;
  virtual Engine::EventToken AddClicked(std::function<void()> handler) = 0;
  virtual void RemoveClicked(Engine::EventToken token) = 0;
};

class ToggleButtonVisual final : public Engine::Behaviour {
  ENGINE_COMPONENT(ToggleButtonVisual, Engine::Behaviour)
  ENGINE_FIELDS(background_, icon_, button_)

 public:
  ToggleButtonVisual() = default;

  // The button's one listener. NullReferenceError without a button.
  void SetClickAction(std::function<void()> action);
  void SetColour(Engine::Color colour) { background_->SetColor(colour); }
  void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);

  const Engine::Ref<Engine::Graphic>& Background() const { return background_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }
  const Engine::Ref<Engine::Button>& Button() const { return button_; }

 private:
  Engine::Ref<Engine::Graphic> background_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Button> button_;
};

class KeyedToggleButton final : public Engine::Behaviour, public IKeyedToggle {
  ENGINE_COMPONENT(KeyedToggleButton, Engine::Behaviour)
  ENGINE_FIELDS(visual_, selectedColour_, normalColour_, selectedSprite_, normalSprite_, key_,
                onClick_)

 public:
  KeyedToggleButton() = default;

  void Select() override;
  void Deselect() override;
  const std::string& Key() const override { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  Engine::EventToken AddClicked(std::function<void()> handler) override {
    return clicked_.Add(std::move(handler));
  }
  void RemoveClicked(Engine::EventToken token) override { clicked_.Remove(token); }
  void OnVisualClicked();
  Engine::UiEvent& OnClick() { return onClick_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<ToggleButtonVisual> visual_;
  Engine::Color selectedColour_{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color normalColour_{0.773f, 0.663f, 0.502f, 1.0f};
  Engine::Ref<Engine::Sprite> selectedSprite_;
  Engine::Ref<Engine::Sprite> normalSprite_;
  std::string key_;
  Engine::UiEvent onClick_;
  Engine::Event<> clicked_;
};

class KeyedToggleGroup final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedToggleGroup, Engine::Behaviour)
  ENGINE_FIELDS(defaultKey_, onSelected_)

 public:
  class SelectedEvent : public Engine::UiEvent1<std::string> {};

  KeyedToggleGroup() = default;

  void SelectByKey(const std::string& key);
  void SelectDefault();
  void Select(IKeyedToggle* item);
  IKeyedToggle* SelectedItem() const { return selected_; }
  std::optional<std::string> SelectedKey() const;
  void Register(IKeyedToggle* item);
  bool Unregister(IKeyedToggle* item);
  void Rebuild();

  std::size_t ItemCount() const { return items_.size(); }
  void SetDefaultKey(std::string key) { defaultKey_ = std::move(key); }
  SelectedEvent& OnSelected() { return onSelected_; }
  Engine::Event<const std::string&> SelectionChanged;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Item {
    IKeyedToggle* toggle;
    Engine::Ref<Engine::Object> owner;  // the component, so a destroyed item is skipped
    Engine::EventToken token;
  };
  void Detach(Item& item);

  std::string defaultKey_;
  SelectedEvent onSelected_;
  IKeyedToggle* selected_ = nullptr;
  std::vector<Item> items_;
};

}  // namespace Tarv::UI::KeyedToggles
