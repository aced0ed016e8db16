#pragma once
// ProgressItemCell: one entry of a collection page. Setup shows the definition in the icon
// view and its name, then exactly one state: owned, else locked, else the progress group ("progress / goal"
// and a fill of progress / goal, 0 for a goal below 1, at most 1). Select and Deselect show and
// hide the highlight; the two buttons hand the cell's definition to GoRequested and
// SelectRequested.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ProgressItemCell : public Engine::Behaviour {
  ENGINE_COMPONENT(ProgressItemCell, Engine::Behaviour)
  ENGINE_FIELDS(iconView_, nameText_, ownedObject_, lockedObject_, progressGroup_, progressText_,
                progressFill_, highlight_, goButton_, selectButton_)

 public:
  ProgressItemCell() = default;

  void Setup(const Engine::Ref<Data::DataDefinition>& definition, std::int32_t progress,
             std::int32_t goal, bool owned, bool locked);
  void Select();
  void Deselect();
  bool Highlighted() const;

  std::function<void(Engine::Ref<Data::DataDefinition>)> GoRequested;
  std::function<void(Engine::Ref<Data::DataDefinition>)> SelectRequested;

  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<Engine::GameObject>& OwnedObject() const { return ownedObject_; }
  const Engine::Ref<Engine::GameObject>& LockedObject() const { return lockedObject_; }
  const Engine::Ref<Engine::GameObject>& ProgressGroup() const { return progressGroup_; }
  const Engine::Ref<Engine::Text>& ProgressText() const { return progressText_; }
  const Engine::Ref<Engine::Image>& ProgressFill() const { return progressFill_; }
  const Engine::Ref<Engine::GameObject>& Highlight() const { return highlight_; }
  const Engine::Ref<Engine::Button>& GoButton() const { return goButton_; }
  const Engine::Ref<Engine::Button>& SelectButton() const { return selectButton_; }

 protected:
  void Awake() override;

 private:
  void OnGo();
  void OnSelect();

  Engine::Ref<ItemIconView> iconView_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::GameObject> ownedObject_;
  Engine::Ref<Engine::GameObject> lockedObject_;
  Engine::Ref<Engine::GameObject> progressGroup_;
  Engine::Ref<Engine::Text> progressText_;
  Engine::Ref<Engine::Image> progressFill_;
  Engine::Ref<Engine::GameObject> highlight_;
  Engine::Ref<Engine::Button> goButton_;
  Engine::Ref<Engine::Button> selectButton_;
  Engine::Ref<Data::DataDefinition> definition_;
};

}  // namespace Tarv::UI
