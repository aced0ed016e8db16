#pragma once
// ItemIconView: the plain icon cell. It shows a definition or an entry asset through the
// item visual loader, an empty placeholder when it holds nothing, and a state look that
// swaps the icon's (and its listed graphics') material.
// Owned by: its GameObject. Thread: main thread only.

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/EntryAsset.h"
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

class ItemIconView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemIconView, Engine::Behaviour)
  ENGINE_FIELDS(iconImage_, placeholder_, stateGraphics_, materialOverride_, anchor_)

 public:
  ItemIconView() = default;

  // NullReferenceError for an absent definition or entry.
  void Set(const Engine::Ref<Data::DataDefinition>& definition);
  void SetFromEntry(const Engine::Ref<EntryAsset>& entry);
  void SetContent(Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
                  std::optional<std::string> key);
  void Clear();
  // A: the state material on; B and C: the default materials.
  void ShowStateA();
  void ShowStateB();
  void ShowStateC();
  void ApplyStateMaterial(bool on);
  std::optional<Core::DisplayRecord> ToDisplayRecord() const;

  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  void SetDefinition(Engine::Ref<Data::DataDefinition> definition) {
    definition_ = std::move(definition);
  }
  const Engine::Ref<EntryAsset>& Entry() const { return entry_; }
  void SetEntry(Engine::Ref<EntryAsset> entry) { entry_ = std::move(entry); }
  const Engine::Ref<Engine::Image>& IconImage() const { return iconImage_; }
  const Engine::Ref<Engine::GameObject>& Placeholder() const { return placeholder_; }
  const Engine::Ref<Engine::GameObject>& AnchorObject() const { return anchor_; }

 private:
  void ShowState(bool stateMaterial);

  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::GameObject> placeholder_;
  std::vector<Engine::Ref<Engine::Graphic>> stateGraphics_;
  Engine::Ref<MaterialSwapCache> materialOverride_;
  Engine::Ref<Engine::GameObject> anchor_;
  Engine::Ref<Data::DataDefinition> definition_;
  Engine::Ref<EntryAsset> entry_;
};

}  // namespace Tarv::UI
