#pragma once
// Engine::TextSpriteAsset: named sprites that texts show inline with <sprite name="x">. All
// its sprites come from one texture, so a text draws them in one sub-mesh.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// it keeps its sprites alive. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {

class TextSpriteAsset final : public Object {
 public:
  struct NamedSprite {
    std::string name;
    std::shared_ptr<Sprite> sprite;
  };

  // ArgumentNullError for a missing sprite; ArgumentError for an empty or repeated name, or
  // sprites of different textures.
  static std::shared_ptr<TextSpriteAsset> Create(std::string name,
                                                 std::vector<NamedSprite> sprites);

  std::int32_t SpriteCount() const { return static_cast<std::int32_t>(sprites_.size()); }
  // The index of the sprite of that name (ordinal), -1 when there is none.
  std::int32_t FindSprite(std::string_view name) const;
  // IndexOutOfRangeError outside 0..SpriteCount()-1.
  const std::string& SpriteName(std::int32_t index) const;
  Ref<Sprite> GetSprite(std::int32_t index) const;
  // The texture every sprite shows; empty without sprites or once destroyed.
  Ref<Texture2D> Texture() const;

  std::string TypeName() const override { return "TextSpriteAsset"; }

  TextSpriteAsset() = default;  // use Create; public only for make_shared

 private:
  std::vector<NamedSprite> sprites_;
  std::unordered_map<std::string, std::int32_t> byName_;
};

}  // namespace Engine
