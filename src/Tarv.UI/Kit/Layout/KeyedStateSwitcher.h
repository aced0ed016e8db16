#pragma once
// KeyedStateSwitcher: several looks of a group of scene objects, chosen by an integer key. Each
// entry switches objects on, image sprites and graphic colours to its "on" values when its key
// is chosen and to its "off" values otherwise (all the others first, so an object listed in
// both an unchosen and the chosen entry ends on). Entries and the first key are scene data.
// DaytimeStateToggle, below a switcher, shows one of two objects by the chosen entry's flag and
// the time of day in universal time.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

struct SpritePair {
  ENGINE_STRUCT_FIELDS(target, offSprite, onSprite)
  SpritePair() = default;
  SpritePair(Engine::Ref<Engine::Image> t, Engine::Ref<Engine::Sprite> off, Engine::Ref<Engine::Sprite> on)
      : target(std::move(t)), offSprite(std::move(off)), onSprite(std::move(on)) {}
  Engine::Ref<Engine::Image> target;
  Engine::Ref<Engine::Sprite> offSprite;
  Engine::Ref<Engine::Sprite> onSprite;
};

struct ColorPair {
  ENGINE_STRUCT_FIELDS(target, offColor, onColor)
  ColorPair() = default;
  ColorPair(Engine::Ref<Engine::Graphic> t, Engine::Color off, Engine::Color on)
      : target(std::move(t)), offColor(off), onColor(on) {}
  Engine::Ref<Engine::Graphic> target;
  Engine::Color offColor{1.0f, 1.0f, 1.0f, 1.0f};
  Engine::Color onColor{1.0f, 1.0f, 1.0f, 1.0f};
};

struct KeyedStateEntry {
  ENGINE_STRUCT_FIELDS(key, objects, sprites, colors, flag)
  KeyedStateEntry() = default;
  KeyedStateEntry(std::int32_t k, std::vector<Engine::Ref<Engine::GameObject>> o, std::vector<SpritePair> s,
                  std::vector<ColorPair> c, bool f)
      : key(k), objects(std::move(o)), sprites(std::move(s)), colors(std::move(c)), flag(f) {}
  std::int32_t key = 0;
  std::vector<Engine::Ref<Engine::GameObject>> objects;
  std::vector<SpritePair> sprites;
  std::vector<ColorPair> colors;
  bool flag = false;
};

class KeyedStateSwitcher final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedStateSwitcher, Engine::Behaviour)
  ENGINE_FIELDS(currentKey_, entries_)

 public:
  KeyedStateSwitcher() = default;

  void SetKey(std::int32_t key);
  void ApplyCurrent();
  // The flag of the first entry with the current key; false when none has it.
  bool CurrentFlag() const;
  void ApplyEntry(const KeyedStateEntry& entry, bool on);

  std::int32_t CurrentKey() const { return currentKey_; }
  const std::vector<KeyedStateEntry>& Entries() const { return entries_; }
  void SetEntries(std::vector<KeyedStateEntry> entries) { entries_ = std::move(entries); }

  Engine::Event<std::int32_t> KeyChanged;

 private:
  void Switch(std::int32_t key);

  std::int32_t currentKey_ = 0;
  std::vector<KeyedStateEntry> entries_;
};

class DaytimeStateToggle final : public Engine::Behaviour {
  ENGINE_COMPONENT(DaytimeStateToggle, Engine::Behaviour)
  ENGINE_FIELDS(dayObject_, otherObject_)

 public:
  DaytimeStateToggle() = default;
  void Refresh();
  void SetObjects(Engine::Ref<Engine::GameObject> day, Engine::Ref<Engine::GameObject> other) {
    dayObject_ = std::move(day);
    otherObject_ = std::move(other);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::GameObject> dayObject_;
  Engine::Ref<Engine::GameObject> otherObject_;
  Engine::Ref<KeyedStateSwitcher> switcher_;
  Engine::EventToken token_{};
};

}  // namespace Tarv::UI
