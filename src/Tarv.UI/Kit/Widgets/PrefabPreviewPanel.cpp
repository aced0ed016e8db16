/*
 * Shows frozen copies of figures in front of a backdrop, either by direct calls or through scene
 * slot 10. ShowOne and ShowMany take the same path: replace the backdrop, destroy the old copies,
 * instantiate and place the new ones, write the texts, then activate the root. Activation comes
 * last, so a call that throws on the way leaves the root's active state as it was. AddPreview
 * records the copies in previews_, the list from which ClearPreviews destroys and ApplySorting
 * numbers them.
 */
#include "Tarv.UI/Kit/Widgets/PrefabPreviewPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

// Hands back the caller's own reference rather than a copy, so the argument must outlive the use
// of the result; the calls below pass member fields.
const Engine::Ref<Engine::GameObject>& Required(const Engine::Ref<Engine::GameObject>& object,
                                                const char* what) {
  if (!object) throw Engine::NullReferenceError(std::string("PrefabPreviewPanel: no ") + what);
  return object;
}

// Throws rather than returning an empty reference, so the callers read the scale vectors without a
// check of their own.
Engine::Ref<DataGame::UnitBehaviour> UnitOf(const Engine::Ref<Engine::GameObject>& figure) {
  Engine::Ref<DataGame::UnitBehaviour> unit = figure->GetComponent<DataGame::UnitBehaviour>();
  if (!unit) {
    throw Engine::NullReferenceError("PrefabPreviewPanel: the figure '" + figure->Name() +
                                     "' has no UnitBehaviour");
  }
  return unit;
}

// The figure stands in its prefab pose.
void Freeze(const Engine::Ref<Engine::GameObject>& instance) {
  if (Engine::Ref<Engine::Animator> animator = instance->GetComponent<Engine::Animator>()) {
    animator->SetEnabled(false);
  }
}

}  // namespace

// The cast picks the interface part of this object, because the slot refers to the panel through
// IPrefabPreviewPanelSlot and not through its concrete class.
void PrefabPreviewPanel::TakeSlot() {
  Core::SceneReferenceRegistry::SetSlot10(
      Core::SlotRef<Core::IPrefabPreviewPanelSlot>(static_cast<Core::IPrefabPreviewPanelSlot*>(this)));
}

void PrefabPreviewPanel::OnRegistered() { TakeSlot(); }

// A scene's panel that was registered before a slot reset takes its slot again.
void PrefabPreviewPanel::Start() {
  // The comparison keeps a panel that is not the registered instance from taking the slot away
  // from the one that is.
  if (Instance().Get() == this) TakeSlot();
}

void PrefabPreviewPanel::OnDestroy() {
  // The slot is emptied only while it still holds this panel; if another has taken it since,
  // clearing it here would cut that one off.
  if (Core::SceneReferenceRegistry::GetSlot10().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot10(nullptr);
  }
  SingletonBehaviour::OnDestroy();
}

void PrefabPreviewPanel::Show() { Required(root_, "root")->SetActive(true); }
void PrefabPreviewPanel::Hide() { Required(root_, "root")->SetActive(false); }

void PrefabPreviewPanel::SetTexts(const std::optional<std::string>& title,
                                  const std::optional<std::string>& subtitle) {
  // An absent string clears the text, so a title from the previous show cannot stay behind. A text
  // field that is not assigned is skipped.
  if (titleText_) titleText_->SetText(title.value_or(std::string()));
  if (subtitleText_) subtitleText_->SetText(subtitle.value_or(std::string()));
}

void PrefabPreviewPanel::SetBackdrop(const Engine::Ref<Engine::GameObject>& prefab) {
  if (backdrop_) Engine::Object::Destroy(backdrop_);
  // The old backdrop is gone before the prefab is looked at, which is how an empty prefab comes to
  // mean no backdrop.
  backdrop_ = {};
  if (!prefab) return;
  const Engine::Ref<Engine::GameObject>& anchor = Required(backdropAnchor_, "backdrop anchor");
  backdrop_ = Engine::Object::Instantiate(prefab, anchor->GetTransform());
  backdrop_->GetTransform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  backdrop_->GetTransform()->SetLocalScale(Engine::Vector3(-100.0f, 100.0f, 1.0f));
  Freeze(backdrop_);
}

void PrefabPreviewPanel::ClearPreviews() {
  for (const Engine::Ref<Engine::GameObject>& preview : previews_) {
    if (preview) Engine::Object::Destroy(preview);
  }
  previews_.clear();
}

Engine::Ref<Engine::GameObject> PrefabPreviewPanel::AddPreview(
    const Engine::Ref<Engine::GameObject>& figure) {
  const Engine::Ref<Engine::GameObject>& anchor = Required(previewAnchor_, "preview anchor");
  Engine::Ref<Engine::GameObject> instance = Engine::Object::Instantiate(figure, anchor->GetTransform());
  // Recorded before the caller places or freezes the copy, so if one of those steps throws, the
  // next ClearPreviews still finds and destroys it.
  previews_.push_back(instance);
  return instance;
}

void PrefabPreviewPanel::ShowOne(const Engine::Ref<Engine::GameObject>& backdropPrefab,
                                 const Engine::Ref<Engine::GameObject>& figurePrefab,
                                 const std::optional<std::string>& title,
                                 const std::optional<std::string>& subtitle, bool interfaceScale) {
  SetBackdrop(backdropPrefab);
  ClearPreviews();
  if (figurePrefab) {
    // Read before copying, so a figure without its behaviour leaves no stray copy.
    const Engine::Vector3 scale =
        interfaceScale ? Engine::Vector3(kInterfaceScale, kInterfaceScale, 1.0f)
                       : UnitOf(figurePrefab)->GetSecondVector();
    Engine::Ref<Engine::GameObject> instance = AddPreview(figurePrefab);
    Engine::Ref<Engine::Transform> transform = instance->GetTransform();
    transform->SetLocalPosition(interfaceScale ? Engine::Vector3(0.0f, kInterfaceHeight, 0.0f)
                                               : Engine::Vector3(0.0f, 0.0f, 0.0f));
    transform->SetLocalScale(scale);
    Freeze(instance);
  }
  SetTexts(title, subtitle);
  Show();
}

void PrefabPreviewPanel::ShowMany(const Engine::Ref<Engine::GameObject>& backdropPrefab,
                                  const std::vector<Engine::Ref<Engine::GameObject>>& figures,
                                  const std::optional<std::string>& title,
                                  const PreviewOptions& options) {
  SetBackdrop(backdropPrefab);
  ClearPreviews();
  // The first entry gives both the scale and the origin for the whole group, so it must be
  // present; empty entries after it are merely dropped below. By this point the backdrop is
  // already replaced and the old copies are cleared.
  if (figures.empty() || !figures.front()) {
    throw Engine::NullReferenceError("PrefabPreviewPanel: no figures to show");
  }
  const Engine::Ref<Engine::GameObject>& first = figures.front();
  const Engine::Ref<DataGame::UnitBehaviour> unit = UnitOf(first);
  // The sign is dropped so that a mirrored first figure does not turn the layout round. With a
  // display scale x of -0.5, a second vector x of 60 and size 1, the factor is 60 * 1 / 0.5 = 120.
  const float baseX = std::fabs(unit->GetDisplayScale().x);
  const float factor = unit->GetSecondVector().x * options.size / baseX;
  const Engine::Vector3 origin = first->GetTransform()->Position();

  std::vector<Engine::Ref<Engine::GameObject>> ordered;
  for (const auto& figure : figures) {
    if (figure) ordered.push_back(figure);
  }
  // Copies are made in this order, and ApplySorting later numbers them in the order they were
  // made. The origin was taken from the list's first figure beforehand, so sorting does not move
  // the layout.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return GetParentSortingOrder(a) < GetParentSortingOrder(b);
  });
  for (const Engine::Ref<Engine::GameObject>& figure : ordered) {
    // Position and scale are read from the source figure, since the copy sits under the preview
    // anchor and has other world values. With factor 120, a figure 1.5 to the right of the first
    // lands at x = 180 plus offsetX. The z value is flattened to 0.
    const Engine::Vector3 position = figure->GetTransform()->Position();
    const Engine::Vector3 lossy = figure->GetTransform()->LossyScale();
    Engine::Ref<Engine::GameObject> instance = AddPreview(figure);
    Engine::Ref<Engine::Transform> transform = instance->GetTransform();
    transform->SetLocalPosition(Engine::Vector3((position.x - origin.x) * factor + options.offsetX,
                                                (position.y - origin.y) * factor + options.offsetY,
                                                0.0f));
    transform->SetLocalScale(
        Engine::Vector3(std::fabs(lossy.x) * factor, std::fabs(lossy.y) * factor, factor));
    Freeze(instance);
  }
  // Runs after the loop because the lowest order has to be found across all the copies before the
  // first one gets its number.
  ApplySorting();
  SetTexts(title, options.subtitle);
  Show();
}

void PrefabPreviewPanel::ShowMany(const Engine::Ref<Engine::GameObject>& backdropPrefab,
                                  const std::vector<Engine::Ref<Engine::GameObject>>& figures,
                                  const std::optional<std::string>& title,
                                  const Engine::Ref<Engine::GameObject>& group) {
  (void)group;
  // The default options mean size 1, no offset and no subtitle, so the subtitle text is cleared.
  ShowMany(backdropPrefab, figures, title, PreviewOptions{});
}

void PrefabPreviewPanel::ApplySorting() {
  bool found = false;
  std::int32_t lowest = 0;
  std::string layer;
  for (const Engine::Ref<Engine::GameObject>& preview : previews_) {
    if (!preview) continue;
    // Inactive children are searched as well. The layer comes from the same renderer as the lowest
    // order; on a tie the strict comparison keeps the one found first.
    for (const auto& renderer : preview->GetComponentsInChildren<Engine::Renderer>(true)) {
      if (!found || renderer->SortingOrder() < lowest) {
        lowest = renderer->SortingOrder();
        layer = renderer->SortingLayerName();
        found = true;
      }
    }
  }
  if (!found) return;
  // Each copy gets one group order, so its parts sort together as a unit. If the lowest renderer
  // order is 7 and there are three copies, their groups get 7, 8 and 9.
  std::int32_t index = 0;
  for (const Engine::Ref<Engine::GameObject>& preview : previews_) {
    if (!preview) continue;
    Engine::Ref<Engine::SortingGroup> group = preview->GetComponent<Engine::SortingGroup>();
    if (!group) group = preview->AddComponent<Engine::SortingGroup>();
    group->SetSortingLayerName(layer);
    group->SetSortingOrder(lowest + index);
    ++index;
  }
}

std::int32_t PrefabPreviewPanel::GetParentSortingOrder(const Engine::Ref<Engine::GameObject>& object) {
  if (!object) return 0;
  // The walk begins at the parent, so a sorting group on the object itself does not count.
  for (Engine::Ref<Engine::Transform> at = object->GetTransform()->Parent(); at; at = at->Parent()) {
    if (Engine::Ref<Engine::SortingGroup> group = at->GetComponent<Engine::SortingGroup>()) {
      return group->SortingOrder();
    }
  }
  return 0;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PrefabPreviewPanel)
