#pragma once
// Engine::SpriteAtlas: a packed set of sprites under a tag. Sprites that name an atlas tag
// but were built without it are bound late: the renderer asks SpriteAtlasManager for the
// atlas of the tag.
// Owned by: whoever loaded it (the content system) through std::shared_ptr; it keeps its
// sprites alive. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {

class SpriteAtlas final : public Object {
 public:
  static std::shared_ptr<SpriteAtlas> Create(std::string tag,
                                             std::vector<std::shared_ptr<Sprite>> sprites);

  const std::string& Tag() const { return tag_; }
  std::int32_t SpriteCount() const { return static_cast<std::int32_t>(sprites_.size()); }
  // The first sprite of that name, or an empty Ref.
  Ref<Sprite> GetSprite(std::string_view name) const;
  std::vector<Ref<Sprite>> GetSprites() const;
  // Whether the sprite is one of this atlas's.
  bool CanBindTo(const Ref<Sprite>& sprite) const;
  std::string TypeName() const override { return "SpriteAtlas"; }

  SpriteAtlas() = default;  // use Create; public only for make_shared

 private:
  std::string tag_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
