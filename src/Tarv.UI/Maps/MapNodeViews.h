#pragma once
// The clickable pieces of a map, world sprites with a 2D collider:
//   SpriteClickRelay   the collider's mouse messages as three callbacks; the pointer over the
//                      interface (mouse or any touch) and the click that ends a camera drag
//                      select nothing. The click is the release over the object it was
//                      pressed on.
//   NodeOverlay        the hover and lock renderers of a node, and its label.
//   MarkerOverlay      the same without a label.
//   MapNodeView        a node: relay, overlay, state switch, reward preview and progress bars;
//                      a click publishes MapNodeClicked on the TypeEventBus.
//   MapMarkerView      a marker: relay and overlay; a click publishes MapMarkerClicked.
// Owned by: their GameObjects. Thread: main thread only (the node's bounds scratch is shared).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tarv.UI/Kit/Controls/MapParts.h"
#include "Tarv.UI/Maps/DualProgressBars.h"
#include "Tarv.UI/Maps/RewardPreviewSlot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// A map node was clicked (not while locked).
struct MapNodeClicked {
  std::string nodeId;
  std::optional<std::string> stateKey;
  std::int32_t index = 0;
};

// A map marker was clicked (not while locked).
struct MapMarkerClicked {
  std::string markerId;
};

class SpriteClickRelay final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteClickRelay, Engine::Behaviour)

 public:
  using Callback = std::function<void()>;

  SpriteClickRelay() = default;

  void SetClicked(Callback callback) { clicked_ = std::move(callback); }
  void SetEntered(Callback callback) { entered_ = std::move(callback); }
  void SetExited(Callback callback) { exited_ = std::move(callback); }

  // The current event system reports the mouse, or any active touch, over an interface
  // object; false without an event system.
  static bool IsPointerOverUi();

  // The collider's messages (public so that screens and tests can forward them).
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseUpAsButton() override;

 private:
  Callback clicked_;
  Callback entered_;
  Callback exited_;
};

class MarkerOverlay : public Engine::Behaviour {
  ENGINE_COMPONENT(MarkerOverlay, Engine::Behaviour)
  ENGINE_FIELDS(hover_, lockMark_)

 public:
  MarkerOverlay() = default;

  void HideAll();
  void SetHoverSprite(const Engine::Ref<Engine::Sprite>& sprite);
  void SetLockSprite(const Engine::Ref<Engine::Sprite>& sprite);
  void SetHoverVisible(bool visible);
  void SetLockVisible(bool visible);

  Engine::Ref<Engine::SpriteRenderer> hover_;
  Engine::Ref<Engine::SpriteRenderer> lockMark_;
};

class NodeOverlay final : public MarkerOverlay {
  ENGINE_COMPONENT(NodeOverlay, MarkerOverlay)
  ENGINE_FIELDS(label_)

 public:
  NodeOverlay() = default;
  // Writes the label when there is one.
  void SetLabel(const std::string& text);

  Engine::Ref<Engine::Text> label_;
};

class MapNodeView final : public Engine::Behaviour {
  ENGINE_COMPONENT(MapNodeView, Engine::Behaviour)
  ENGINE_FIELDS(nodeId_, index_, overlay_, relay_, stateSwitch_, rewardSlot_, progressBars_,
                locked_)

 public:
  MapNodeView() = default;

  void SetId(const std::string& text);
  void SetLocked(bool value);
  void SetStateKey(const std::optional<std::string>& key);
  void SetReward(const std::string& kind, const std::string& id, std::int32_t amount);
  void SetProgress(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  void HideProgress();
  // The sprite on the relay's object; none without the relay or its renderer.
  Engine::Ref<Engine::Sprite> GetSprite() const;
  // The union of the relay's sprite renderer bounds and the world corners of every rect
  // transform on the node and its active children; false when there is neither.
  bool TryGetWorldBounds(Engine::Bounds& bounds) const;

  std::string nodeId_;
  std::int32_t index_ = 0;
  Engine::Ref<NodeOverlay> overlay_;
  Engine::Ref<SpriteClickRelay> relay_;
  Engine::Ref<NodeStateSwitch> stateSwitch_;
  Engine::Ref<RewardPreviewSlot> rewardSlot_;
  Engine::Ref<DualProgressBars> progressBars_;
  bool locked_ = false;

 protected:
  void Awake() override;

 private:
  void OnClicked();
};

class MapMarkerView final : public Engine::Behaviour {
  ENGINE_COMPONENT(MapMarkerView, Engine::Behaviour)
  ENGINE_FIELDS(markerId_, overlay_, relay_, locked_)

 public:
  MapMarkerView() = default;

  void SetLocked(bool value);

  std::string markerId_;
  Engine::Ref<MarkerOverlay> overlay_;
  Engine::Ref<SpriteClickRelay> relay_;
  bool locked_ = false;

 protected:
  void Awake() override;
};

}  // namespace Tarv::UI
