#include "engine/render/SpriteAtlas.h"

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(std::string tag,
                                                 std::vector<std::shared_ptr<Sprite>> sprites) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->SetName(tag);
  atlas->tag_ = std::move(tag);
  atlas->sprites_ = std::move(sprites);
  return atlas;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  for (const auto& sprite : sprites_) {
    if (sprite && sprite->IsAlive() && sprite->Name() == name) return Ref<Sprite>(sprite);
  }
  return nullptr;
}

std::vector<Ref<Sprite>> SpriteAtlas::GetSprites() const {
  std::vector<Ref<Sprite>> sprites;
  for (const auto& sprite : sprites_) {
    if (sprite && sprite->IsAlive()) sprites.emplace_back(sprite);
  }
  return sprites;
}

bool SpriteAtlas::CanBindTo(const Ref<Sprite>& sprite) const {
  for (const auto& own : sprites_) {
    if (Ref<Sprite>(own) == sprite && sprite) return true;
  }
  return false;
}

}  // namespace Engine
