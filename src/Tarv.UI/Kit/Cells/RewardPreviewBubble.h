#pragma once
// RewardPreviewBubble: a small bubble with two number pairs and up to a fixed number of
// reward icons, popped in at one of several preset positions. Its pop and shrink tweens run
// on unscaled time and die with the bubble.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconCell.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardPreviewBubble final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardPreviewBubble, Engine::Behaviour)
  ENGINE_FIELDS(firstPairText_, secondPairText_, rewardsRow_, cells_, popSeconds_, hideSeconds_,
                positions_, scales_)

 public:
  RewardPreviewBubble() = default;

  void Show(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d,
            const std::vector<Engine::Ref<Data::DataDefinition>>& definitions);
  void SetRewards(const std::vector<Engine::Ref<Data::DataDefinition>>& definitions);
  void Hide();
  // Slots count from 1; one outside the positions leaves the bubble where it is.
  void PlaceAt(std::int32_t slot);
  void CaptureBaseScale();

  Engine::Vector3 BaseScale() const { return baseScale_; }

 protected:
  void Start() override;

 private:
  void OnHidden();

  Engine::Ref<Engine::Text> firstPairText_;
  Engine::Ref<Engine::Text> secondPairText_;
  Engine::Ref<Engine::GameObject> rewardsRow_;
  std::vector<Engine::Ref<ItemIconCell>> cells_;
  float popSeconds_ = 0.25f;
  float hideSeconds_ = 0.18f;
  std::vector<Engine::Vector3> positions_;
  std::vector<Engine::Vector3> scales_;
  Engine::Vector3 baseScale_ = Engine::Vector3::One();
  bool baseScaleCaptured_ = false;
};

}  // namespace Tarv::UI
