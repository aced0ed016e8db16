/*
 * Drives a viewed character along two separate paths. At start the player's profile and equipped
 * parts are loaded, copied into a unit profile and used to dress the character, while the overlay
 * waits for the load to end or fail. The buttons step two indices around fixed name tables: an
 * animation step plays at once, a visual step starts a load that updates the target when it
 * arrives. Loads run unawaited, so code after an await must check that the panel still exists
 * before touching it.
 */
#include "Tarv.UI/Character/Viewer/CharacterViewerPanel.h"

#include <exception>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Character/Viewer/CharacterViewerTexts.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = CharacterViewerTexts;
using Getters = Services::ContentGetters;

// The counts follow the tables, so a new name joins the cycle by itself. They are signed to match
// the indices, whose backward step tests for a value below 0.
constexpr auto kStateCount = static_cast<std::int32_t>(Texts::kStateNames.size());
constexpr auto kVisualCount = static_cast<std::int32_t>(Texts::kVisualIds.size());

// Brings the getters' different definition types to the common base so that they fit in
// PlayerParts; a null reference stays null.
template <class T>
Engine::Ref<Data::DataDefinition> AsDefinition(const Engine::Ref<T>& loaded) {
  return loaded ? Engine::Ref<Data::DataDefinition>(loaded.Get())
                : Engine::Ref<Data::DataDefinition>();
}

// A part without a definition becomes an empty id, which is how ApplyProfileAsync hands it to the
// loader.
std::optional<std::string> IdOf(const Engine::Ref<Data::DataDefinition>& definition) {
  return definition ? definition->Id : std::nullopt;
}

}  // namespace

void CharacterViewerPanel::Start() {
  // Must come before the load, which ends by playing the first state and needs a controller that
  // has it.
  GiveStatesWhenMissing();
  Engine::Ref<CharacterViewerPanel> self(this);
  // The lambda captures nothing and takes the panel as a parameter. A coroutine's parameters are
  // copied into its frame, but captures live in the lambda object, which is gone once Start
  // returns.
  auto run = [](Engine::Ref<CharacterViewerPanel> panel) -> Engine::Task<void> {
    bool failed = false;
    try {
      // A missing profile and a failed part both arrive here as exceptions. The flag carries the
      // outcome past the handler, so ShowLoaded has a single call for both outcomes.
      Engine::Task<void> load = panel->LoadPlayerAppearanceAsync();
      co_await std::move(load);
    } catch (const std::exception& error) {
      failed = true;
      Engine::Debug::LogError(Texts::kAppearanceFailedLog, panel ? panel.Get() : nullptr);
      Engine::Debug::LogException(error, panel ? panel.Get() : nullptr);
    }
    // A panel that went with its scene leaves the overlay to the scene that replaced it.
    if (panel) panel->ShowLoaded(failed);
  };
  run(self).Forget();
  ShowAnimationName();
  ShowVisualName();
}

void CharacterViewerPanel::GiveStatesWhenMissing() {
  if (!character_) return;
  Engine::Ref<Engine::Animator> animator =
      character_->GetGameObject()->GetComponent<Engine::Animator>();
  // A controller that the character already has is left alone.
  if (!animator || animator->RuntimeAnimatorController()) return;
  ownStates_ = Engine::AnimatorController::Create(std::string(Texts::kOwnStatesName));
  // PlayState plays states by these names, so both must use the same table.
  for (std::string_view name : Texts::kStateNames) ownStates_->AddState(std::string(name));
  animator->SetRuntimeAnimatorController(
      Engine::Ref<Engine::RuntimeAnimatorController>(ownStates_.get()));
}

// The overlay is hidden after a failure too; otherwise it would cover the status text that reports
// it. A scene without an overlay is accepted.
void CharacterViewerPanel::ShowLoaded(bool failed) {
  if (failed && statusText_) {
    statusText_->SetText(std::string(Texts::kAppearanceFailedMessage));
    statusText_->GetGameObject()->SetActive(true);
  }
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

// The index is not checked here: the step methods wrap it and the start's load sets it to 0, so it
// stays inside the table.
void CharacterViewerPanel::ShowAnimationName() {
  if (stateNameText_) {
    stateNameText_->SetText(std::string(Texts::kStateNames[static_cast<std::size_t>(stateIndex_)]));
  }
}

void CharacterViewerPanel::ShowVisualName() {
  if (visualNameText_) {
    visualNameText_->SetText(
        std::string(Texts::kVisualIds[static_cast<std::size_t>(visualIndex_)]));
  }
}

// Without a character or an animator nothing plays, but the buttons still move the index and the
// name.
void CharacterViewerPanel::PlayState() {
  const std::string_view name = Texts::kStateNames[static_cast<std::size_t>(stateIndex_)];
  if (character_) {
    if (Engine::Ref<Engine::Animator> animator =
            character_->GetGameObject()->GetComponent<Engine::Animator>()) {
      animator->Play(name, 0, 0.0f);
    }
  }
}

void CharacterViewerPanel::NextAnimation() {
  // Wraps at the end: in a list of four, index 3 goes to 0, since 3 + 1 >= 4.
  stateIndex_ = stateIndex_ + 1 >= kStateCount ? 0 : stateIndex_ + 1;
  PlayState();
  ShowAnimationName();
}

void CharacterViewerPanel::PreviousAnimation() {
  // Wraps the other way: in a list of four, index 0 goes to 3.
  stateIndex_ = stateIndex_ - 1 < 0 ? kStateCount - 1 : stateIndex_ - 1;
  PlayState();
  ShowAnimationName();
}

void CharacterViewerPanel::NextVisual() {
  // ShowVisualName is not called here, unlike in the animation steps, because the name is written
  // together with the visual once that has loaded.
  visualIndex_ = visualIndex_ + 1 >= kVisualCount ? 0 : visualIndex_ + 1;
  LoadVisual();
}

void CharacterViewerPanel::PreviousVisual() {
  visualIndex_ = visualIndex_ - 1 < 0 ? kVisualCount - 1 : visualIndex_ - 1;
  LoadVisual();
}

void CharacterViewerPanel::LoadVisual() {
  // The id is copied into the task, so further clicks do not change what a running load fetches.
  LoadVisualAsync(Engine::Ref<CharacterViewerPanel>(this),
                  std::string(Texts::kVisualIds[static_cast<std::size_t>(visualIndex_)]))
      .Forget();
}

// A failed load ends here (the unobserved-task log line); the index has moved, the text not.
Engine::Task<void> CharacterViewerPanel::LoadVisualAsync(Engine::Ref<CharacterViewerPanel> self,
                                                         std::string id) {
  Engine::Ref<Engine::GameObject> visual =
      co_await DataGame::AppearanceContent::Current().LoadBaseVisual(id);
  // The panel may have been destroyed while the visual loaded.
  if (!self) co_return;
  if (!visual) {
    // Nothing to build the character from: the shown visual and its name stay.
    Engine::Debug::LogWarning(std::string(Texts::kMissingVisualLog) + id, self.Get());
    co_return;
  }
  if (self->visualTarget_) self->visualTarget_->SetBaseVisualDirect(visual);
  // Writes the id this load was started with, not the current index. After two quick clicks from
  // index 0, the load for 1 writes name 1 even though visualIndex_ is already 2, so text and
  // visual agree.
  if (self->visualNameText_) self->visualNameText_->SetText(id);
}

Engine::Task<void> CharacterViewerPanel::LoadPlayerAppearanceAsync() {
  Engine::Ref<CharacterViewerPanel> self(this);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // The shared pointers keep this profile and loadout alive through the awaits below, even if the
  // player state replaces its own.
  std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
  std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
  if (!profile || !loadout) throw Engine::NullReferenceError(std::string(Texts::kNoProfileLog));

  // The parts load one after another into a local. If one fails, the exception leaves profile_ and
  // parts_ as they were, never half filled.
  PlayerParts parts;
  parts.twoSided =
      AsDefinition(co_await Getters::GetEquipmentEDefinitionAsync(loadout->CategoryEId));
  parts.tinted = AsDefinition(co_await Getters::GetEquipmentBDefinitionAsync(loadout->CategoryBId));
  parts.bodyPart =
      AsDefinition(co_await Getters::GetEquipmentDDefinitionAsync(loadout->CategoryDId));
  parts.baseVisual =
      AsDefinition(co_await Getters::GetEquipmentCDefinitionAsync(loadout->CategoryCId));
  if (!self) co_return;

  auto unit = std::make_shared<Managers::UnitProfile>();
  // Runs before the fields are filled, so the reset cannot wipe them.
  unit->ResetState();
  unit->Name = profile->TextA;
  unit->Level = profile->WalletE;
  unit->BadgeIndex = static_cast<std::int32_t>(profile->ValueF);
  unit->Variant = profile->VariantText;
  unit->Points = profile->ValueH;
  unit->TextA = loadout->TextB;
  // Both members must be set before ApplyProfileAsync, which reads parts_ and dereferences
  // profile_ without a check.
  self->profile_ = std::move(unit);
  self->parts_ = std::move(parts);

  self->stateIndex_ = 0;
  self->PlayState();
  self->ApplyProfileAsync().Forget();
}

// The profile's item slots hold effect sources, which the part definitions are not: the
// character is dressed from the definitions' ids kept beside the profile.
Engine::Task<void> CharacterViewerPanel::ApplyProfileAsync() {
  // Not a coroutine: it reads the members during the call and hands back the loader's own task.
  // The last two ids are empty because the panel loads only four parts.
  if (!character_) return Engine::CompletedTask();
  return DataGame::AppearanceLoader::ApplyAsync(
      character_, profile_->Variant.value_or(std::string()), IdOf(parts_.baseVisual),
      IdOf(parts_.twoSided), IdOf(parts_.tinted), IdOf(parts_.bodyPart), std::nullopt,
      std::nullopt);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CharacterViewerPanel)
