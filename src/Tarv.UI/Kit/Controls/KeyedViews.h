#pragma once
// Two keyed views of the character sheet, least forms until their own family lands:
//   KeyedTextWidget: shows a key through its static dictionary (the key itself when the
//     dictionary has none).
//   KeyedSpriteView: the image of its object shows the sprite of one of nine fixed keys
//     (kKeyedSpriteKeys, sprites in the same order), any other key the default sprite.
// Owned by: their GameObjects. Thread: main thread only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The nine item keys KeyedSpriteView has a sprite for, in the order of its sprites.
inline constexpr std::array<std::string_view, 9> kKeyedSpriteKeys = {
    "demo_strike", "demo_tonic", "demo_ward",  "item-key-4", "item-key-5",
    "item-key-6",  "item-key-7", "item-key-8", "item-key-9"};

class KeyedTextWidget final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedTextWidget, Engine::Behaviour)
  ENGINE_FIELDS(text_)

 public:
  KeyedTextWidget() = default;
  void SetKey(std::string_view key);
  // The dictionary's text of a key, else the key.
  static std::string TextOf(std::string_view key);
  const Engine::Ref<Engine::Text>& Label() const { return text_; }

 private:
  Engine::Ref<Engine::Text> text_;
};

class KeyedSpriteView final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedSpriteView, Engine::Behaviour)
  ENGINE_FIELDS(sprites_, defaultSprite_)

 public:
  KeyedSpriteView() = default;
  void SetKey(std::string_view key);
  const std::string& Key() const { return key_; }

  // In the order of the keys; a key without a sprite here shows the default.
  std::vector<Engine::Ref<Engine::Sprite>> sprites_;
  Engine::Ref<Engine::Sprite> defaultSprite_;

 private:
  std::string key_;
};

}  // namespace Tarv::UI
