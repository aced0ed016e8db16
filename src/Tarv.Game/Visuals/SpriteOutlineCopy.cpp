#include "Tarv.Game/Visuals/SpriteOutlineCopy.h"

#include <cstdint>
#include <limits>
#include <string>

#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {
namespace {

namespace Texts = VisualsTexts;
namespace RenderTexts = Tarv::Core::RenderTexts;

}  // namespace

void SpriteOutlineCopy::Start() { Create(); }

void SpriteOutlineCopy::Create() {
  Engine::Ref<Engine::SpriteRenderer> source = GetComponent<Engine::SpriteRenderer>();
  if (!source || !source->Sprite()) {
    Engine::Debug::LogWarning("SpriteOutlineCopy on '" + Name() + "': the object has no " +
                                  (source ? "sprite" : "sprite renderer") +
                                  " to outline; no outline copy is made",
                              this);
    return;
  }

  Engine::Ref<Engine::GameObject> copyObject =
      Engine::GameObject::Create(std::string(Texts::kOutlineCopyName));
  Engine::Ref<Engine::Transform> copyTransform = copyObject->GetTransform();
  copyTransform->SetParent(GetTransform(), false);
  copyTransform->SetLocalPosition(Engine::Vector3::Zero());
  copyTransform->SetLocalRotation(Engine::Quaternion::Identity());

  Engine::Ref<Engine::SpriteRenderer> copy = copyObject->AddComponent<Engine::SpriteRenderer>();
  copy->SetSprite(source->Sprite());
  // One below the source within the source's own layer, or it would not be directly behind.
  copy->SetSortingLayerName(source->SortingLayerName());
  const std::int32_t order = source->SortingOrder();
  copy->SetSortingOrder(order == std::numeric_limits<std::int32_t>::min() ? order : order - 1);

  const Engine::Vector3 size = source->Bounds().Size();
  float aspect = 1.0f;
  if (size.y > 0.0f) {
    aspect = size.x / size.y;
  } else {
    // A box flattened to no height (a zero scale) has no ratio; 1 leaves the width as it is.
    Engine::Debug::LogWarning(
        "SpriteOutlineCopy on '" + Name() +
            "': the sprite's box has no height; the outline uses an aspect of 1",
        this);
  }

  // The outline reads the width and the width-to-height ratio of the sprite's box, so that it
  // is as thick across as it is up and down.
  Tarv::Core::KitShaders::SpriteShadersDeclared();
  auto material =
      Engine::Material::Create(Engine::Shader::Find(RenderTexts::kSpriteOutlineShader));
  material->SetColor(color_);
  material->SetFloat(RenderTexts::kOutlineWidthProperty, width_);
  material->SetFloat(RenderTexts::kOutlineAspectProperty, aspect);
  createdMaterial_ = material;
  copy->SetSharedMaterial(material);
}

void SpriteOutlineCopy::OnDestroy() {
  if (!createdMaterial_) return;
  Engine::Object::Destroy(Engine::Ref<Engine::Material>(createdMaterial_));
  createdMaterial_.reset();
}

}  // namespace Tarv::Game
