#pragma once
// Least stand-ins for the map screens' neighbours that are not built yet (their content
// belongs to the hub and node map panels): each has the operations the screens call and
// records what it received, so that the screens can be wired and tested now.
//   NodeTargetPanel, NodeDetailPanel, NodeSelectPanel   the node map's three mode panels
//   RefillConfirmPopup                                   the refill's confirmation (by name)
//   LinkErrorPresenter                                   a failed refill's message
//   HubPopupLauncher                                     the screens' popup button
//   MapCameraFocus                                       frames the main camera on a box
// Owned by: their GameObjects (the recorders: static state, reset with the engine's statics).
// Thread: main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Http/Endpoints/MapRecords.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

class NodeTargetPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(NodeTargetPanel, Engine::Behaviour)

 public:
  NodeTargetPanel() = default;
  void Show(std::int32_t index) { shown.push_back(index); }

  std::function<void()> refill;
  std::vector<std::int32_t> shown;
};

class NodeDetailPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(NodeDetailPanel, Engine::Behaviour)

 public:
  NodeDetailPanel() = default;
  void ShowNode(std::int32_t index, Engine::Ref<Engine::Sprite> sprite) {
    shown.emplace_back(index, std::move(sprite));
  }
  void OnNodeCount(std::int32_t index, const Dto::NodeCount& entry) {
    counts.emplace_back(index, entry);
  }
  void SetDetailValue(std::int32_t value) { detailValue = value; }

  std::function<void()> refill;
  std::function<void(std::int32_t, const std::shared_ptr<Dto::NodeCount>&)> nodeUpdated;
  std::function<void(std::int32_t, std::int64_t)> countSet;
  std::vector<std::pair<std::int32_t, Engine::Ref<Engine::Sprite>>> shown;
  std::vector<std::pair<std::int32_t, Dto::NodeCount>> counts;
  std::optional<std::int32_t> detailValue;
};

class NodeSelectPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(NodeSelectPanel, Engine::Behaviour)

 public:
  NodeSelectPanel() = default;
  void Show(std::int32_t index, const std::string& nodeId) { shown.emplace_back(index, nodeId); }

  std::function<void()> refill;
  std::vector<std::pair<std::int32_t, std::string>> shown;
};

// Fetched by name (PopupNames::kRefillConfirmPopup); Confirm stands for its confirm button.
class RefillConfirmPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(RefillConfirmPopup, Engine::Behaviour)
  ENGINE_INVOKABLE(Confirm)

 public:
  RefillConfirmPopup() = default;
  void Show(std::string text, std::function<void()> onConfirm);
  void Confirm();

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::function<void()> onConfirm_;
};

struct LinkErrorPresenter {
  struct Shown {
    Engine::Ref<Engine::Transform> near;
    std::exception_ptr error;
  };
  static void Show(const Engine::Ref<Engine::Transform>& near, std::exception_ptr error) {
    Received().push_back({near, std::move(error)});
  }
  static std::vector<Shown>& Received();
};

class HubPopupLauncher final : public Engine::Behaviour {
  ENGINE_COMPONENT(HubPopupLauncher, Engine::Behaviour)

 public:
  HubPopupLauncher() = default;
  Engine::Task<void> OpenAsync() {
    ++openCount;
    return Engine::CompletedTask();
  }

  int openCount = 0;
};

// The main camera's pan-and-zoom controller lives in a unit above this one; it registers the
// focus here. Without one the map screens warn and try again with the next state.
struct MapCameraFocus {
  using Focus = std::function<bool(const Engine::Bounds& box, float margin)>;
  // Answers whether a camera took the box.
  static Focus& Current();
};

}  // namespace Tarv::UI
