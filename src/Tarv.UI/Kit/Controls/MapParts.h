#pragma once
// Small parts of the map prefabs:
//   NodeStateSwitch: shows the one child object of the current state key.
//   MapStateKeyChanged / MapStateKeyRelay: scene objects following the map hub's state key.
//   ProgressRewardCell: one item reward as progress, ready to claim, or claimed.
//   LineLink: a two-point line (local space) kept between two transforms.
//   NoticeTestTrigger: opens the notice popup one second after start and four seconds after
//     each press of its button, to try the popup in a scene.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconCell.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct NodeStateEntry {
  ENGINE_STRUCT_FIELDS(key, target)
  std::string key;
  Engine::Ref<Engine::GameObject> target;
};

class NodeStateSwitch final : public Engine::Behaviour {
  ENGINE_COMPONENT(NodeStateSwitch, Engine::Behaviour)
  ENGINE_FIELDS(entries_)

 public:
  NodeStateSwitch() = default;

  // Only the entries of key shown (none shows the entries without a key); missing or
  // destroyed targets are skipped.
  void Select(std::optional<std::string> key);
  void Clear();
  const std::optional<std::string>& CurrentKey() const { return currentKey_; }

  std::vector<NodeStateEntry> entries_;

 private:
  std::optional<std::string> currentKey_;
};

// The map hub's state key changed.
struct MapStateKeyChanged {
  std::optional<std::string> key;
};

class MapStateKeyRelay final : public Engine::Behaviour {
  ENGINE_COMPONENT(MapStateKeyRelay, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  MapStateKeyRelay() = default;

  Engine::Ref<NodeStateSwitch> target_;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateKey(const MapStateKeyChanged& message);
};

class ProgressRewardCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(ProgressRewardCell, Engine::Behaviour)
  ENGINE_FIELDS(progressGroup_, claimedGroup_, claimButton_, itemCell_, progressText_, detail_,
                fill_)

 public:
  using ItemCallback = std::function<void(const Engine::Ref<Data::DataDefinition>&)>;

  ProgressRewardCell() = default;

  // Exactly one state: claimed, else claimable, else the progress current/target.
  void Show(const Engine::Ref<Data::DataDefinition>& item, std::int32_t current,
            std::int32_t target, bool claimed, bool claimable);
  void ShowDetail() { detail_->SetActive(true); }
  void HideDetail() { detail_->SetActive(false); }

  ItemCallback claimRequested;
  ItemCallback previewRequested;

  Engine::Ref<Engine::GameObject> progressGroup_;
  Engine::Ref<Engine::GameObject> claimedGroup_;
  Engine::Ref<Engine::GameObject> claimButton_;
  Engine::Ref<ItemIconCell> itemCell_;
  Engine::Ref<Engine::Text> progressText_;
  Engine::Ref<Engine::GameObject> detail_;
  Engine::Ref<Engine::Image> fill_;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Data::DataDefinition> item_;
};

class LineLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(LineLink, Engine::Behaviour)
  ENGINE_FIELDS(pointA_, pointB_)

 public:
  LineLink() = default;
  // Redraws only when an end moved (the line is flat: z = 0 in the link's space).
  void Refresh();

  Engine::Ref<Engine::Transform> pointA_;
  Engine::Ref<Engine::Transform> pointB_;

 protected:
  void LateUpdate() override { Refresh(); }

 private:
  Engine::Ref<Engine::LineRenderer> line_;
};

class NoticeTestTrigger final : public Engine::Behaviour {
  ENGINE_COMPONENT(NoticeTestTrigger, Engine::Behaviour)
  ENGINE_FIELDS(button_)
  ENGINE_INVOKABLE(ShowNotice, OnButton)

 public:
  NoticeTestTrigger() = default;

  void ShowNotice();
  void OnButton();

  Engine::Ref<Engine::Button> button_;

 protected:
  void Start() override;
};

}  // namespace Tarv::UI
