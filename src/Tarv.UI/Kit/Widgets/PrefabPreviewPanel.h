#pragma once
// PrefabPreviewPanel: the full-screen panel of a frozen preview (the battle's matchup, a
// unit or a character): a backdrop, one or several figure copies under the preview anchor,
// a title and a subtitle. One per scene (a single-instance component); the registered one
// also holds scene slot 10, through which code that must not know the interface (the battle
// flow) shows and closes it. Each show replaces the backdrop and every preview; hiding keeps
// them until the next show. Figures stand in their prefab pose (their animators off).
// Placement (units of the preview anchor):
//   ShowOne, interface scale: at (0, 64), scale (100, 100, 1); otherwise at the origin with the
//     figure's own preview scale (its UnitBehaviour's).
//   ShowMany: factor g = preview scale x of the first figure x size / |its base scale x|; each
//     figure keeps its world offset from the first times g (plus the options' offset) and its
//     world size times g (always positive); figures go in the order of their parents' sorting
//     groups, and the previews get consecutive sorting orders from the lowest renderer order.
// The backdrop is mirrored (scale (-100, 100, 1)).
// A figure without UnitBehaviour where its scale is read, an empty figure list and a missing
// anchor are NullReferenceErrors (the panel is then partly filled); an empty backdrop or figure
// prefab shows none.
// Owned by: its GameObject; it owns the instances it made. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct PreviewOptions {
  std::optional<std::string> subtitle;
  float size = 1.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
};

class PrefabPreviewPanel final : public Core::SingletonBehaviour<PrefabPreviewPanel>,
                                 public Core::IPrefabPreviewPanelSlot {
  ENGINE_COMPONENT(PrefabPreviewPanel, Core::SingletonBehaviour<PrefabPreviewPanel>)
  ENGINE_FIELDS(root_, backdropAnchor_, previewAnchor_, titleText_, subtitleText_)
  ENGINE_INVOKABLE(Show, Hide)

 public:
  static constexpr float kInterfaceScale = 100.0f;
  static constexpr float kInterfaceHeight = 64.0f;

  PrefabPreviewPanel() = default;

  void ShowOne(const Engine::Ref<Engine::GameObject>& backdropPrefab,
               const Engine::Ref<Engine::GameObject>& figurePrefab,
               const std::optional<std::string>& title, const std::optional<std::string>& subtitle,
               bool interfaceScale) override;
  void ShowMany(const Engine::Ref<Engine::GameObject>& backdropPrefab,
                const std::vector<Engine::Ref<Engine::GameObject>>& figures,
                const std::optional<std::string>& title, const PreviewOptions& options);
  // The slot's form: the group object carries no options, so the defaults apply.
  void ShowMany(const Engine::Ref<Engine::GameObject>& backdropPrefab,
                const std::vector<Engine::Ref<Engine::GameObject>>& figures,
                const std::optional<std::string>& title,
                const Engine::Ref<Engine::GameObject>& group) override;
  void Close() override { Hide(); }

  void Show();
  void Hide();
  void SetTexts(const std::optional<std::string>& title, const std::optional<std::string>& subtitle);
  void SetBackdrop(const Engine::Ref<Engine::GameObject>& prefab);
  void ClearPreviews();
  void ApplySorting();

  // The sorting order of the nearest sorting group from the object's parent upwards (the
  // parent included); 0 without a parent or such a group.
  static std::int32_t GetParentSortingOrder(const Engine::Ref<Engine::GameObject>& object);

  const std::vector<Engine::Ref<Engine::GameObject>>& Previews() const { return previews_; }
  const Engine::Ref<Engine::GameObject>& Backdrop() const { return backdrop_; }

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::GameObject> backdropAnchor_;
  Engine::Ref<Engine::GameObject> previewAnchor_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> subtitleText_;

 protected:
  void OnRegistered() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void TakeSlot();
  Engine::Ref<Engine::GameObject> AddPreview(const Engine::Ref<Engine::GameObject>& figure);

  std::vector<Engine::Ref<Engine::GameObject>> previews_;
  Engine::Ref<Engine::GameObject> backdrop_;
};

}  // namespace Tarv::UI
