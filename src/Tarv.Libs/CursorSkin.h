#pragma once
// CursorSkin: the mouse cursor's two images, the normal and the alternate one. The normal
// cursor is set when the component starts and when the mouse leaves its object's collider;
// the alternate one while the mouse is over that collider (the collider mouse messages).
// Owned by: its GameObject. Thread: main thread only.

#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::Libs {

class CursorSkin final : public Engine::Behaviour {
  ENGINE_COMPONENT(CursorSkin, Engine::Behaviour)
  ENGINE_FIELDS(normalCursor_, alternateCursor_)

 public:
  Engine::Ref<Engine::Texture2D> NormalCursor() const { return normalCursor_; }
  void SetNormalCursor(Engine::Ref<Engine::Texture2D> texture) {
    normalCursor_ = std::move(texture);
  }
  Engine::Ref<Engine::Texture2D> AlternateCursor() const { return alternateCursor_; }
  void SetAlternateCursor(Engine::Ref<Engine::Texture2D> texture) {
    alternateCursor_ = std::move(texture);
  }

  // The cursor becomes that texture, tip at its top-left pixel, drawn as the platform does
  // (an absent texture is the system's cursor).
  void ShowNormal();
  void ShowAlternate();

 protected:
  void Start() override { ShowNormal(); }
  void OnMouseEnter() override { ShowAlternate(); }
  void OnMouseExit() override { ShowNormal(); }

 private:
  Engine::Ref<Engine::Texture2D> normalCursor_;
  Engine::Ref<Engine::Texture2D> alternateCursor_;
};

}  // namespace Tarv::Libs
