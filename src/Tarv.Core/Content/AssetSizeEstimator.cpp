#include "Tarv.Core/Content/AssetSizeEstimator.h"

#include <vector>

#include "Tarv.Core/Content/SpritePairDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/GraphicsFormat.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/SerializedFields.h"

namespace Tarv::Core {
namespace {

// Collects the objects a component's declared fields reference.
class ReferenceCollector final : public Engine::FieldWriteContext {
 public:
  Engine::FieldValue WriteReference(const Engine::Object* target, bool) override {
    if (target != nullptr && target->IsAlive()) targets.push_back(target);
    return Engine::FieldValue::Null();
  }
  std::vector<const Engine::Object*> targets;
};

// Assets a component can point at; scene objects (GameObjects, components) are not assets.
bool IsAsset(const Engine::Object& object) {
  return dynamic_cast<const Engine::GameObject*>(&object) == nullptr &&
         dynamic_cast<const Engine::Component*>(&object) == nullptr;
}

}  // namespace

std::int64_t AssetSizeEstimator::EstimateBytes(const Engine::Ref<Engine::Object>& object) {
  Visited visited;
  std::int64_t bytes = EstimateObjectBytes(object, visited);
  if (auto pair = object.As<SpritePairDefinition>()) {
    bytes += EstimateSpriteBytes(pair->sprite, visited);
    bytes += EstimateSpriteBytes(pair->secondSprite, visited);
    bytes += EstimateGameObjectBytes(pair->prefab, visited);
  }
  if (auto gameObject = object.As<Engine::GameObject>())
    bytes += EstimateGameObjectBytes(gameObject, visited);
  return bytes;
}

std::int64_t AssetSizeEstimator::EstimateObjectBytes(const Engine::Ref<Engine::Object>& object,
                                                     Visited& visited) {
  if (!object) return 0;
  if (!visited.insert(object->GetInstanceID()).second) return 0;
  if (auto texture = object.As<Engine::Texture>()) return EstimateTextureBytes(*texture);
  if (auto clip = object.As<Engine::AudioClip>()) {
    return static_cast<std::int64_t>(clip->Samples()) * clip->Channels() * 2;
  }
  return kOtherObjectBytes;
}

std::int64_t AssetSizeEstimator::EstimateSpriteBytes(const Engine::Ref<Engine::Sprite>& sprite,
                                                     Visited& visited) {
  if (!sprite) return 0;
  return EstimateObjectBytes(sprite, visited) + EstimateObjectBytes(sprite->GetTexture(), visited);
}

std::int64_t AssetSizeEstimator::EstimateGameObjectBytes(
    const Engine::Ref<Engine::GameObject>& gameObject, Visited& visited) {
  if (!gameObject) return 0;
  std::int64_t bytes = EstimateObjectBytes(gameObject, visited);
  for (const Engine::Ref<Engine::Component>& component :
       gameObject->GetComponentsInChildren<Engine::Component>(true)) {
    if (!component) continue;
    // A renderer counts itself, as the engine's renderer objects do.
    if (component.As<Engine::Renderer>()) bytes += EstimateObjectBytes(component, visited);
    ReferenceCollector collector;
    Engine::FieldValue fields = Engine::FieldValue::MakeObject();
    component->WriteFields(fields, collector);
    for (const Engine::Object* target : collector.targets) {
      if (!IsAsset(*target)) continue;
      Engine::Ref<Engine::Object> asset(const_cast<Engine::Object*>(target));
      if (auto sprite = asset.As<Engine::Sprite>()) {
        bytes += EstimateSpriteBytes(sprite, visited);
      } else {
        bytes += EstimateObjectBytes(asset, visited);
      }
    }
  }
  return bytes;
}

std::int64_t AssetSizeEstimator::EstimateTextureBytes(const Engine::Texture& texture) {
  if (texture.GraphicsFormat() == Engine::GraphicsFormat::None) {
    return static_cast<std::int64_t>(texture.Width()) * texture.Height() * 4;
  }
  std::int64_t bytes = 0;
  const std::int32_t levels = texture.MipmapCount() < 1 ? 1 : texture.MipmapCount();
  for (std::int32_t level = 0; level < levels; ++level) {
    const std::int32_t width = std::max(1, texture.Width() >> level);
    const std::int32_t height = std::max(1, texture.Height() >> level);
    bytes += Engine::GraphicsFormatUtility::ComputeMipChainSize(width, height,
                                                                texture.GraphicsFormat(), 0);
  }
  return bytes;
}

}  // namespace Tarv::Core
