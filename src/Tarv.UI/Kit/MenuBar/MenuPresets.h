#pragma once
// The menu presets: components that configure another component of their screen at start.
//   PresetMenuButtonBar  a MenuButtonBar configured for the season menu: its data key, its
//                        sub-panel's scene and key prefix, an intro played on its animator once
//                        the bar's load ended, and the third button's scene
//   KeyListTarget        what the key list presets write: a key text and a list of key texts
//   KeyListPresetB, KeyListPreset
//                        write the screen key and their own three key texts into their target
//                        (a new list on every start)
// Owned by: their GameObjects. Thread: main thread.

#include <string>
#include <vector>

#include "Tarv.UI/Kit/MenuBar/MenuBars.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class PresetMenuButtonBar final : public MenuButtonBar {
  ENGINE_COMPONENT(PresetMenuButtonBar, MenuButtonBar)
  ENGINE_FIELDS(animator_)

 public:
  PresetMenuButtonBar() = default;

  void Init() override;
  void PlayIntro();

 private:
  Engine::Ref<Engine::Animator> animator_;
};

class KeyListTarget {
 public:
  virtual ~KeyListTarget() = default;
  virtual void SetKeyList(std::string key, std::vector<std::string> keys) = 0;
};

// A component of the scene that keeps the two values for whoever reads them.
class KeyListHolder final : public Engine::Behaviour, public KeyListTarget {
  ENGINE_COMPONENT(KeyListHolder, Engine::Behaviour)
  ENGINE_FIELDS(key_, keys_)

 public:
  KeyListHolder() = default;

  void SetKeyList(std::string key, std::vector<std::string> keys) override;
  const std::string& Key() const { return key_; }
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  std::string key_;
  std::vector<std::string> keys_;
};

class KeyListPresetB final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyListPresetB, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  KeyListPresetB() = default;

  void Apply();
  void SetTarget(Engine::Ref<Engine::Behaviour> target) { target_ = std::move(target); }

 protected:
  void Start() override { Apply(); }

 private:
  Engine::Ref<Engine::Behaviour> target_;
};

class KeyListPreset final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyListPreset, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  KeyListPreset() = default;

  void Apply();
  void SetTarget(Engine::Ref<Engine::Behaviour> target) { target_ = std::move(target); }

 protected:
  void Start() override { Apply(); }

 private:
  Engine::Ref<Engine::Behaviour> target_;
};

}  // namespace Tarv::UI
