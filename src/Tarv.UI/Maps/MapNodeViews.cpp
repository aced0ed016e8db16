/*
 * Turns mouse messages on map sprites into hover highlights and click messages on the event bus.
 * The relay filters out input that belongs to the interface or to a camera drag and calls the
 * callbacks that a node or marker installed in Awake. The view then applies its own lock: a locked
 * one shows no new highlight and publishes no click. Overlay, state switch, reward slot and
 * progress bars are optional, and calls for an absent one do nothing.
 */
#include "Tarv.UI/Maps/MapNodeViews.h"

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Maps/CameraDragState.h"
#include "Tarv.UI/Maps/MapTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

namespace {

// The result may be empty, so callers test it before use.
Engine::Ref<Engine::SpriteRenderer> RendererOf(const Engine::Ref<SpriteClickRelay>& relay) {
  if (!relay) return {};
  return relay->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
}

// The relay's callbacks to the view's hover handling, shared by nodes and markers.
template <class View>
void WireRelay(View* view, const Engine::Ref<SpriteClickRelay>& relay,
               const Engine::Ref<MarkerOverlay>& overlay, std::function<void()> clicked) {
  // Without a relay the view gets neither clicks nor hover. The view type must let this function
  // reach its locked_ and overlay_ members, which the callbacks read.
  if (!relay) return;
  const Engine::Ref<View> self(view);
  relay->SetClicked(std::move(clicked));
  relay->SetEntered([self] {
    // The lock and the overlay are read when the event comes, not when it is wired, so a later
    // SetLocked needs no new wiring. Mobile platforms show no hover highlight.
    if (self && !self->locked_ && !Engine::Application::IsMobilePlatform() && self->overlay_) {
      self->overlay_->SetHoverVisible(true);
    }
  });
  relay->SetExited([self] {
    if (self && !self->locked_ && !Engine::Application::IsMobilePlatform() && self->overlay_) {
      self->overlay_->SetHoverVisible(false);
    }
  });
  // The highlight and the lock mark take the outline of the node's own sprite.
  if (const Engine::Ref<Engine::SpriteRenderer> renderer = RendererOf(relay); renderer && overlay) {
    overlay->SetHoverSprite(renderer->Sprite());
    overlay->SetLockSprite(renderer->Sprite());
  }
}

}  // namespace

// ---- SpriteClickRelay

bool SpriteClickRelay::IsPointerOverUi() {
  const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current();
  // Without an event system there is no interface to block the map, so clicks and hover go
  // through.
  if (!events) return false;
  if (events->IsPointerOverGameObject()) return true;
  // The call without an id does not cover touches; each finger is a pointer of its own and is
  // asked for by its fingerId.
  for (std::int32_t i = 0; i < Engine::Input::TouchCount(); ++i) {
    if (events->IsPointerOverGameObject(Engine::Input::GetTouch(i).fingerId)) return true;
  }
  return false;
}

void SpriteClickRelay::OnMouseEnter() {
  if (!IsPointerOverUi() && entered_) entered_();
}

void SpriteClickRelay::OnMouseExit() {
  // No interface test here, unlike on entering: a pointer that leaves the sprite onto a button
  // must still remove the highlight.
  if (exited_) exited_();
}

void SpriteClickRelay::OnMouseUpAsButton() {
  // A release that ends a camera pan is not a click.
  if (IsPointerOverUi() || CameraDragState::Value != 0) return;
  if (clicked_) clicked_();
}

// ---- MarkerOverlay, NodeOverlay

void MarkerOverlay::HideAll() {
  // Switches off the renderers' own objects, so the overlay's object and a node's label stay as
  // they are.
  if (hover_) hover_->GetGameObject()->SetActive(false);
  if (lockMark_) lockMark_->GetGameObject()->SetActive(false);
}

void MarkerOverlay::SetHoverSprite(const Engine::Ref<Engine::Sprite>& sprite) {
  if (hover_) hover_->SetSprite(sprite);
}

void MarkerOverlay::SetLockSprite(const Engine::Ref<Engine::Sprite>& sprite) {
  if (lockMark_) lockMark_->SetSprite(sprite);
}

void MarkerOverlay::SetHoverVisible(bool visible) {
  if (hover_) hover_->GetGameObject()->SetActive(visible);
}

void MarkerOverlay::SetLockVisible(bool visible) {
  if (lockMark_) lockMark_->GetGameObject()->SetActive(visible);
}

void NodeOverlay::SetLabel(const std::string& text) {
  if (label_) label_->SetText(text);
}

// ---- MapNodeView

void MapNodeView::Awake() {
  const Engine::Ref<MapNodeView> self(this);
  // WireRelay takes the base overlay type, hence the conversion. The lock is not tested in this
  // callback but in OnClicked, after the log line.
  WireRelay(this, relay_, Engine::Ref<MarkerOverlay>(overlay_), [self] {
    if (self) self->OnClicked();
  });
}

void MapNodeView::OnClicked() {
  // Logged before the lock test, so clicks on a locked node show up in the log although they
  // publish nothing.
  Engine::Debug::Log(Engine::Format(MapTexts::kNodeClicked, nodeId_, index_, locked_), this);
  if (locked_) return;
  // Without a state switch the message carries no state key.
  Core::TypeEventBus::Publish(
      MapNodeClicked{nodeId_, stateSwitch_ ? stateSwitch_->CurrentKey() : std::nullopt, index_});
}

void MapNodeView::SetId(const std::string& text) {
  // The same text is the id sent with each click and the visible label. It is stored even when
  // there is no overlay to show it.
  nodeId_ = text;
  if (overlay_) overlay_->SetLabel(text);
}

void MapNodeView::SetLocked(bool value) {
  // This flag is what blocks clicks and hover; the lock mark is only its display.
  locked_ = value;
  if (overlay_) overlay_->SetLockVisible(value);
}

void MapNodeView::SetStateKey(const std::optional<std::string>& key) {
  if (stateSwitch_) stateSwitch_->Select(key);
}

void MapNodeView::SetReward(const std::string& kind, const std::string& id, std::int32_t amount) {
  if (rewardSlot_) rewardSlot_->Show(kind, id, amount);
}

void MapNodeView::SetProgress(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  if (!progressBars_) return;
  // The values are set before the bars are switched on, so they do not appear with old numbers.
  progressBars_->SetValues(a, b, c, d);
  progressBars_->GetGameObject()->SetActive(true);
}

void MapNodeView::HideProgress() {
  if (progressBars_) progressBars_->GetGameObject()->SetActive(false);
}

Engine::Ref<Engine::Sprite> MapNodeView::GetSprite() const {
  const Engine::Ref<Engine::SpriteRenderer> renderer = RendererOf(relay_);
  return renderer ? renderer->Sprite() : Engine::Ref<Engine::Sprite>();
}

bool MapNodeView::TryGetWorldBounds(Engine::Bounds& bounds) const {
  // Tells whether the box has a starting value yet. When the method returns false, the caller's
  // bounds are unchanged.
  bool found = false;
  if (const Engine::Ref<Engine::SpriteRenderer> renderer = RendererOf(relay_)) {
    bounds = renderer->Bounds();
    found = true;
  }
  for (const Engine::Ref<Engine::RectTransform>& rect :
       GetGameObject()->GetComponentsInChildren<Engine::RectTransform>(false)) {
    if (!rect) continue;
    for (const Engine::Vector3& corner : rect->GetWorldCorners()) {
      if (!found) {
        // With no renderer the first corner starts a box of zero size, because growing the
        // caller's old value would keep unrelated space in it. Corners (1,1) and (3,2) give a box
        // from 1 to 3 by 1 to 2.
        bounds = Engine::Bounds(corner, Engine::Vector3());
        found = true;
      } else {
        bounds.Encapsulate(corner);
      }
    }
  }
  return found;
}

// ---- MapMarkerView

void MapMarkerView::Awake() {
  const Engine::Ref<MapMarkerView> self(this);
  WireRelay(this, relay_, overlay_, [self] {
    // The lock is tested at the time of the click, and unlike a node, a locked marker leaves no
    // log line here.
    if (self && !self->locked_) Core::TypeEventBus::Publish(MapMarkerClicked{self->markerId_});
  });
}

void MapMarkerView::SetLocked(bool value) {
  // Set even without an overlay, since the click and hover callbacks read this flag.
  locked_ = value;
  if (overlay_) overlay_->SetLockVisible(value);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::MarkerOverlay)
ENGINE_DEFINE_FIELDS(Tarv::UI::NodeOverlay)
ENGINE_DEFINE_FIELDS(Tarv::UI::MapNodeView)
ENGINE_DEFINE_FIELDS(Tarv::UI::MapMarkerView)
