/*
 * Switches a unit's glow for being selected or targeted, and builds the glow components the first
 * time one is needed. Set looks for an existing highlight under the unit and calls SetUp only when
 * there is none and a state is on. SetUp picks the glow targets, loads the settings, prepares the
 * mesh builder and adds the highlight last, where later calls find it.
 */
#include "Tarv.DataGame/World/UnitHighlight.h"

#include <string>

#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteGlowSettings.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/content/Resources.h"
#include "engine/scene/Debug.h"

namespace Tarv::DataGame {
namespace {

using Tarv::Core::SpriteGlowHighlight;
using Tarv::Core::SpriteGlowSettings;
using Tarv::Core::SpriteGlowTargets;
using Tarv::Core::SpriteMeshBuilder;

// The figure's sockets the glow covers, in the order the glow walks them.
void CollectSockets(const CharacterAppearance& appearance, SpriteGlowTargets& roots) {
  auto& groups = roots.TargetGroups();
  // Targets that were there before may already hold groups; clearing keeps old entries from mixing
  // with the collected ones.
  groups.clear();
  const auto add = [&groups](const Engine::Ref<Engine::GameObject>& socket) {
    if (socket) groups.push_back(socket->GetTransform());
  };
  add(appearance.BodyRoot());
  add(appearance.BodySocketB());
  add(appearance.BodySocketA());
  add(appearance.PosedSocket());
  add(appearance.TwoSidedSocket());
  add(appearance.SecondSideSocket());
  // The order is deliberate in the list: part 11 comes between 7 and 8, so a plain loop from 1 to
  // 15 would change it.
  for (std::int32_t k : {1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, 12, 13, 14, 15})
    add(appearance.PartSocket(k));
}

// Sets the highlight up on first use; answers the new toggle, or none when nothing was set up.
Engine::Ref<SpriteGlowHighlight> SetUp(const Engine::Ref<Engine::GameObject>& unitObject) {
  Engine::Ref<CharacterAppearance> appearance =
      unitObject->GetComponentInChildren<CharacterAppearance>(true);
  // With a figure, only targets on the figure's own object count; without one, the whole unit is
  // searched, inactive children included.
  Engine::Ref<SpriteGlowTargets> roots =
      appearance ? appearance->GetComponent<SpriteGlowTargets>()
                 : unitObject->GetComponentInChildren<SpriteGlowTargets>(true);
  // Without a figure only unconfigured targets of the prefab's own can carry a highlight.
  if (!appearance && (!roots || roots->UseGroups())) return nullptr;

  Engine::Ref<SpriteGlowSettings> settings =
      Engine::Resources::Load<SpriteGlowSettings>(DataGameTexts::kHighlightSettingsPath);
  // Checked before any component is added, so a failed load leaves the unit unchanged and the next
  // call that turns a state on tries again.
  if (!settings) {
    Engine::Debug::LogError(DataGameTexts::kHighlightSettingsMissingError, unitObject.Get());
    return nullptr;
  }

  // Appearance is present here, because the case with neither a figure nor targets has already
  // returned.
  if (!roots) roots = appearance->GetGameObject()->AddComponent<SpriteGlowTargets>();
  if (appearance) {
    roots->SetUseGroups(true);
    CollectSockets(*appearance, *roots);
  }
  Engine::Ref<Engine::GameObject> host = roots->GetGameObject();
  Engine::Ref<SpriteMeshBuilder> builder = host->GetComponent<SpriteMeshBuilder>();
  if (!builder) builder = host->AddComponent<SpriteMeshBuilder>();
  // Applied to an existing builder as well as a new one, before the highlight is added.
  settings->ApplyTo(*builder);
  return host->AddComponent<SpriteGlowHighlight>();
}

}  // namespace

void UnitHighlight::Set(const Engine::Ref<Engine::GameObject>& unitObject, bool selected,
                        bool targeted) {
  if (!unitObject) return;
  Engine::Ref<SpriteGlowHighlight> toggle =
      unitObject->GetComponentInChildren<SpriteGlowHighlight>(true);
  // Turning both states off on a unit without a highlight adds nothing to it.
  if (!toggle && (selected || targeted)) toggle = SetUp(unitObject);
  if (!toggle) return;
  toggle->SetPrimaryMode(selected);
  toggle->SetState(selected, targeted);
}

}  // namespace Tarv::DataGame
