#pragma once
// KindFrameView: one item shown large, with a frame and a decoration chosen by the item's
// kind label (the item detail view, live session views).
// Owned by: its GameObject. Thread: main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

class KindFrameView final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindFrameView, Engine::Behaviour)
  ENGINE_FIELDS(iconImage_, frameImage_, anchor_, decorationA_, decorationB_, decorationC_)

 public:
  KindFrameView() = default;

  void Show(Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
            Engine::Ref<Engine::Sprite> frameSprite, std::string_view kind,
            std::optional<std::string> key);

  const Engine::Ref<Engine::Image>& IconImage() const { return iconImage_; }
  const Engine::Ref<Engine::Image>& FrameImage() const { return frameImage_; }

 private:
  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Image> frameImage_;
  Engine::Ref<Engine::GameObject> anchor_;
  Engine::Ref<Engine::GameObject> decorationA_;
  Engine::Ref<Engine::GameObject> decorationB_;
  Engine::Ref<Engine::GameObject> decorationC_;
};

}  // namespace Tarv::UI
