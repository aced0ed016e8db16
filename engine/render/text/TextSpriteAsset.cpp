/*
 * Validates a list of named sprites once, in Create, and answers lookups by name or index from it.
 * The name map holds positions in the sprite vector, so both must keep the same order.
 */
#include "engine/render/text/TextSpriteAsset.h"

#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<TextSpriteAsset> TextSpriteAsset::Create(std::string name,
                                                         std::vector<NamedSprite> sprites) {
  auto asset = std::make_shared<TextSpriteAsset>();
  asset->SetName(std::move(name));
  const Texture2D* texture = nullptr;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const NamedSprite& entry = sprites[i];
    const std::string where = "TextSpriteAsset '" + asset->Name() + "', sprite " +
                              std::to_string(i) + " ('" + entry.name + "')";
    if (!entry.sprite) throw ArgumentNullError(where + ": no sprite");
    if (entry.name.empty()) throw ArgumentError(where + ": a sprite needs a name");
    Texture2D* own = entry.sprite->GetTexture().Get();
    // Sprite 0 sets the texture that the later ones are compared with, by pointer.
    if (i == 0) texture = own;
    if (own != texture) throw ArgumentError(where + ": shows another texture than sprite 0");
    // emplace keeps the first entry and reports false for a repeat: with names a, b, a it fails at
    // i = 2.
    if (!asset->byName_.emplace(entry.name, static_cast<std::int32_t>(i)).second) {
      throw ArgumentError(where + ": the name is used twice");
    }
  }
  // Moved only after the loop, which still reads names and sprites through references into the
  // list.
  asset->sprites_ = std::move(sprites);
  return asset;
}

std::int32_t TextSpriteAsset::FindSprite(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? -1 : it->second;
}

const std::string& TextSpriteAsset::SpriteName(std::int32_t index) const {
  // Tested before the cast, which would turn FindSprite's -1 into a huge index.
  if (index < 0 || index >= SpriteCount()) {
    throw IndexOutOfRangeError("TextSpriteAsset.SpriteName: no sprite " + std::to_string(index));
  }
  return sprites_[static_cast<std::size_t>(index)].name;
}

Ref<Sprite> TextSpriteAsset::GetSprite(std::int32_t index) const {
  if (index < 0 || index >= SpriteCount()) {
    throw IndexOutOfRangeError("TextSpriteAsset.GetSprite: no sprite " + std::to_string(index));
  }
  return Ref<Sprite>(sprites_[static_cast<std::size_t>(index)].sprite);
}

Ref<Texture2D> TextSpriteAsset::Texture() const {
  // front() on an empty vector is undefined behaviour.
  if (sprites_.empty()) return nullptr;
  return sprites_.front().sprite->GetTexture();
}

}  // namespace Engine
