#pragma once
// One of the catalogue screen's two party slots: empty, a team member the content defines (a
// CatalogueTeamDefinition: name, kind, number, and the key of its figure, shown under the
// model parent), or one of the player's built units (name, kind, number, flag, up to three
// badges, its appearance).
// Owned by: its GameObject (the definitions: the asset cache). Thread: main thread only.

#include <cstdint>
#include <string>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

// A team member's content: its definition beside its figure.
class CatalogueTeamDefinition final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(CatalogueTeamDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Name, KindIndex, Number, Key)

 public:
  CatalogueTeamDefinition() = default;

  // The content key of the figure of a member's key.
  static std::string FigureKey(std::string_view key);

  std::string Name;
  std::int32_t KindIndex = 0;
  std::uint32_t Number = 0;
  std::string Key;  // the figure's: prefix + key + middle + key
};

class PartySlotView final : public Engine::Behaviour {
  ENGINE_COMPONENT(PartySlotView, Engine::Behaviour)
  ENGINE_FIELDS(firstEmptyObject_, filledObject_, secondEmptyObject_, unitOnlyObject_, modelParent_,
                unitFlagObject_, kindSwitcher_, nameLabel_, numberLabel_, badgeObjects_,
                appearanceTarget_)

 public:
  PartySlotView() = default;

  void ShowEmpty();
  Engine::Task<void> ShowDefinitionAsync(Engine::Ref<CatalogueTeamDefinition> definition);
  Engine::Task<void> ShowUnitAsync(std::shared_ptr<Managers::UnitProfile> unit);

  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& NumberLabel() const { return numberLabel_; }
  const Engine::Ref<Engine::GameObject>& FilledObject() const { return filledObject_; }
  const Engine::Ref<Engine::GameObject>& UnitOnlyObject() const { return unitOnlyObject_; }
  const Engine::Ref<Engine::GameObject>& ModelParent() const { return modelParent_; }
  // What the slot shows: 0 empty, 1 a definition, 2 a unit.
  std::int32_t Shown() const { return shown_; }

 private:
  void ShowFilled();
  void HideBadges();

  Engine::Ref<Engine::GameObject> firstEmptyObject_;
  Engine::Ref<Engine::GameObject> filledObject_;
  Engine::Ref<Engine::GameObject> secondEmptyObject_;
  Engine::Ref<Engine::GameObject> unitOnlyObject_;
  Engine::Ref<Engine::GameObject> modelParent_;
  Engine::Ref<Engine::GameObject> unitFlagObject_;
  Engine::Ref<ChildSwitcher> kindSwitcher_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> numberLabel_;
  std::vector<Engine::Ref<Engine::GameObject>> badgeObjects_;
  Engine::Ref<DataGame::CharacterAppearance> appearanceTarget_;
  Engine::Ref<Engine::GameObject> model_;
  std::int32_t shown_ = 0;
};

}  // namespace Tarv::UI::Panels
