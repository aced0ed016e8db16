#pragma once
// CharacterViewerPanel: a character in a scene whose animation state and base visual the
// user flips through with four buttons (next and previous of each), two texts naming the
// current state and visual. It starts from the player's own appearance: the definitions of
// the equipped parts and the player's profile make a unit profile, the first state plays and
// the profile dresses the character. It makes no backend request.
// The visual index moves before its load, so quick clicks step through the list while loads
// run; each load applies its own visual and name when it completes, so the one that finishes
// last is shown (and its name with it).
// The scene opens under the loading overlay; the panel hides it once the player's appearance
// is shown, or when it failed to load, which the status text then says. A character whose
// Animator has no controller is given one holding the viewer's states (without clips), so
// every state the buttons name plays.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class CharacterViewerPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterViewerPanel, Engine::Behaviour)
  ENGINE_FIELDS(character_, visualTarget_, stateNameText_, visualNameText_, statusText_)
  ENGINE_INVOKABLE(NextAnimation, PreviousAnimation, NextVisual, PreviousVisual)

 public:
  // The loaded definitions of the four equipped parts the character is dressed in.
  struct PlayerParts {
    Engine::Ref<Data::DataDefinition> twoSided;
    Engine::Ref<Data::DataDefinition> tinted;
    Engine::Ref<Data::DataDefinition> bodyPart;
    Engine::Ref<Data::DataDefinition> baseVisual;
  };

  CharacterViewerPanel() = default;

  // Fails (the task faults) without a player profile or loadout, or when a part fails to
  // load.
  Engine::Task<void> LoadPlayerAppearanceAsync();
  void NextAnimation();
  void PreviousAnimation();
  void NextVisual();
  void PreviousVisual();
  void ShowAnimationName();
  void ShowVisualName();

  // ---- State (for the scene and tests)
  std::int32_t StateIndex() const { return stateIndex_; }
  std::int32_t VisualIndex() const { return visualIndex_; }
  const std::shared_ptr<Managers::UnitProfile>& Profile() const { return profile_; }
  const PlayerParts& Parts() const { return parts_; }
  const Engine::Ref<Engine::Text>& StateNameText() const { return stateNameText_; }
  const Engine::Ref<Engine::Text>& VisualNameText() const { return visualNameText_; }
  const Engine::Ref<Engine::Text>& StatusText() const { return statusText_; }
  const Engine::Ref<DataGame::CharacterAppearance>& Character() const { return character_; }
  const Engine::Ref<DataGame::CharacterAppearance>& VisualTarget() const { return visualTarget_; }

 protected:
  // Starts the player's appearance and shows both names.
  void Start() override;

 private:
  void GiveStatesWhenMissing();
  // The start's load ended: the failure said on the panel, the overlay hidden.
  void ShowLoaded(bool failed);
  void PlayState();
  void LoadVisual();
  static Engine::Task<void> LoadVisualAsync(Engine::Ref<CharacterViewerPanel> self, std::string id);
  // Dresses the character from the profile's variant and the parts' ids.
  Engine::Task<void> ApplyProfileAsync();

  Engine::Ref<DataGame::CharacterAppearance> character_;
  Engine::Ref<DataGame::CharacterAppearance> visualTarget_;
  Engine::Ref<Engine::Text> stateNameText_;
  Engine::Ref<Engine::Text> visualNameText_;
  // Hidden until the appearance fails to load.
  Engine::Ref<Engine::Text> statusText_;
  // The states given to a character that came without a controller; the animator holds a Ref.
  std::shared_ptr<Engine::AnimatorController> ownStates_;
  std::int32_t stateIndex_ = 0;
  std::int32_t visualIndex_ = 0;
  std::shared_ptr<Managers::UnitProfile> profile_;
  PlayerParts parts_;
};

}  // namespace Tarv::UI
