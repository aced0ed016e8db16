#pragma once
// The list screens' small buttons, looks only; owners set their callbacks directly.
//   SelectableTab   a filter tab with a key and a selected look (its prefab's pointer events
//                   call Highlight and Unhighlight, its button OnClick)
//   KeyLabelButton  a button labelled with its key, first letter upper-cased (invariant), with
//                   a lock mark; the label auto-sizes from 22 up within fixed margins
//   LabeledButton   a button with three texts; SetOnClick replaces every listener
//   TextPairButton  two texts and a button; AddClickListener keeps earlier listeners
// Owned by: their prefabs. Thread: main thread.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SelectableTab final : public Engine::Behaviour {
  ENGINE_COMPONENT(SelectableTab, Engine::Behaviour)
  ENGINE_FIELDS(key_, selectedLook_, normalLook_)
  ENGINE_INVOKABLE(OnClick, Highlight, Unhighlight)

 public:
  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  bool Selected() const { return selected_; }
  void SetSelected(bool selected);
  void OnClick();
  void Highlight();
  void Unhighlight();

  std::function<void(const std::string&)> clicked;

 private:
  void ShowLooks(bool selectedLook);

  std::string key_;
  Engine::Ref<Engine::GameObject> selectedLook_;
  Engine::Ref<Engine::GameObject> normalLook_;
  bool selected_ = false;
};

class KeyLabelButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyLabelButton, Engine::Behaviour)
  ENGINE_FIELDS(label_, lockMark_)

 public:
  static constexpr float kMinimumFontSize = 22.0f;
  // Left, top, right and bottom.
  static Engine::Vector4 LabelMargin() { return Engine::Vector4(12, 8, 12, 8); }

  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  // Stores the key and labels the button with it, first letter upper-cased (an empty key
  // leaves the label as it was).
  void SetLabel(std::string key);
  void FitLabel();
  void SetLocked(bool locked);
  void OnClick();
  // The label text for a key: the first letter upper-cased (invariant, ASCII letters only);
  // an empty key gives an empty label.
  static std::string LabelFor(std::string_view key);

  std::function<void(const std::string&)> clicked;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Button> OwnButton() const;

  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::GameObject> lockMark_;
  std::string key_;
  Engine::Ref<Engine::Button> listened_;
};

class LabeledButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(LabeledButton, Engine::Behaviour)
  ENGINE_FIELDS(button_, firstText_, secondText_, thirdText_)

 public:
  void SetFirst(std::string_view text);
  void SetSecond(std::string_view text);
  void SetThird(std::string_view text);
  void SetOnClick(std::function<void()> action);
  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> firstText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::Text> thirdText_;
};

class TextPairButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(TextPairButton, Engine::Behaviour)
  ENGINE_FIELDS(firstText_, secondText_, button_)

 public:
  void SetFirst(std::string_view text);
  void SetSecond(std::string_view text);
  void AddClickListener(std::function<void()> action);
  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }

 private:
  Engine::Ref<Engine::Text> firstText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::Button> button_;
};

}  // namespace Tarv::UI
