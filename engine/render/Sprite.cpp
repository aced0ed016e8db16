#include "engine/render/Sprite.h"

#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Engine::Rect rect,
                                       Vector2 pivot, float pixelsPerUnit, Vector4 border,
                                       std::string name) {
  if (!texture) throw ArgumentNullError("Sprite::Create: texture is null");
  if (!(pixelsPerUnit > 0.0f)) {
    throw ArgumentError("Sprite::Create: pixelsPerUnit must be above 0, not " +
                        std::to_string(pixelsPerUnit));
  }
  if (rect.X() < 0.0f || rect.Y() < 0.0f || !(rect.Width() > 0.0f) || !(rect.Height() > 0.0f) ||
      rect.XMax() > static_cast<float>(texture->Width()) ||
      rect.YMax() > static_cast<float>(texture->Height())) {
    throw ArgumentError("Sprite::Create: the rect (" + std::to_string(rect.X()) + ", " +
                        std::to_string(rect.Y()) + ", " + std::to_string(rect.Width()) + ", " +
                        std::to_string(rect.Height()) + ") is not inside the " +
                        std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
                        " texture '" + texture->Name() + "'");
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->SetName(name.empty() ? texture->Name() : std::move(name));
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  sprite->border_ = border;
  return sprite;
}

}  // namespace Engine
