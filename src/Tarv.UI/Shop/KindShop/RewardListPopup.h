#pragma once
// Two small popups that feature panels open above themselves.
//   RewardEntry         one entry of a reward list: kind, id, amount and the four values a
//                       kind-only cell shows unchanged
//   RewardListBuilder   spawns cells and separators under its content parent and destroys them
//                       again; wires its optional close button
//   RewardListPopup     shows a list of entries as cells, a separator between two cells: four
//                       kinds (the grant kinds A to D) from their kind alone, the definition kind
//                       from a definition, any other kind from its item definition. Entries load
//                       one after another; one whose content is missing is skipped with a warning
//   CloseButtonHolder   an optional close button with one settable action
//   SimpleOverlayPopup  shows itself above its opener and closes with its close button
// Both popups derive from OverlayPopupBase: the opener may set the reference, showing raises the
// popup above it.
// Owned by: their GameObjects (popups registered with PopupRegistry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

struct RewardEntry {
  std::string Kind;
  std::string Id;
  std::int32_t Amount = 0;
  // Passed unchanged to RewardCellView::ShowByKind for a kind-only entry.
  Engine::Ref<Engine::Sprite> Sprite;
  Engine::Ref<Engine::GameObject> Prefab;
  Engine::Ref<Engine::Sprite> FrameSprite;
  std::optional<std::string> Key;
};

class RewardListBuilder final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardListBuilder, Engine::Behaviour)
  ENGINE_FIELDS(contentParent_, itemCellPrefab_, definitionCellPrefab_, separatorPrefab_,
                closeButton_)

 public:
  RewardListBuilder() = default;

  // A copy under the content parent, active, remembered; none without a prefab.
  Engine::Ref<Engine::GameObject> Spawn(const Engine::Ref<Engine::GameObject>& prefab);
  Engine::Ref<RewardCellView> AddItemCell();
  Engine::Ref<RewardCellView> AddDefinitionCell();
  void AddSeparator();
  void Clear();
  // Nothing without a close button; else its listeners are replaced by the action.
  void SetOnButton(std::function<void()> action);

  const std::vector<Engine::Ref<Engine::GameObject>>& Spawned() const { return spawned_; }
  const Engine::Ref<Engine::Transform>& ContentParent() const { return contentParent_; }
  const Engine::Ref<Engine::Button>& CloseButton() const { return closeButton_; }

 private:
  Engine::Ref<RewardCellView> AddCell(const Engine::Ref<RewardCellView>& prefab);

  Engine::Ref<Engine::Transform> contentParent_;
  Engine::Ref<RewardCellView> itemCellPrefab_;
  Engine::Ref<RewardCellView> definitionCellPrefab_;
  Engine::Ref<Engine::GameObject> separatorPrefab_;
  Engine::Ref<Engine::Button> closeButton_;
  std::vector<Engine::Ref<Engine::GameObject>> spawned_;
};

class RewardListPopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(RewardListPopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_)

 public:
  RewardListPopup() = default;

  // Started, not awaited by the opener; the opener keeps the list. Shown again while a list
  // loads, the newer list wins: the older load stops at its next step and leaves the overlay
  // and the animation to the newer one.
  Engine::Task<void> Show(const std::vector<RewardEntry>* entries);
  // Builds the cells; it stops quietly once a newer Show has begun.
  Engine::Task<void> PopulateAsync(const std::vector<RewardEntry>* entries);
  void Close();

  static bool IsKindOnly(std::string_view kind);
  static bool IsDefinitionKind(std::string_view kind);

  const Engine::Ref<RewardListBuilder>& Builder() const { return builder_; }
  const Engine::Ref<AnimatedShowHide>& ShowHide() const { return showHide_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Engine::Canvas> ownCanvas_;
  Engine::Ref<RewardListBuilder> builder_;
  std::int64_t showGeneration_ = 0;
};

class CloseButtonHolder final : public Engine::Behaviour {
  ENGINE_COMPONENT(CloseButtonHolder, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_)

 public:
  CloseButtonHolder() = default;
  // Nothing without a button; else its listeners are replaced by the action.
  void SetOnClick(std::function<void()> action);
  const Engine::Ref<Engine::Button>& CloseButton() const { return closeButton_; }

 private:
  Engine::Ref<Engine::Button> closeButton_;
};

class SimpleOverlayPopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(SimpleOverlayPopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_)

 public:
  SimpleOverlayPopup() = default;
  void Show();
  void Close();
  const Engine::Ref<AnimatedShowHide>& ShowHide() const { return showHide_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<CloseButtonHolder> closeHolder_;
};

}  // namespace Tarv::UI
