#pragma once
// The screen on which a player without a character makes one, and with it an entry of the
// account: a body variant (VariantToggle), one of the variant's sixteen part designs
// (IndexStepper), a colour from the swatches (OneShotNotifier), one choice cell
// (ChoiceSelectCell) and a name; the preview character shows each choice at once.
//
// Start raises the overlay and loads both variants' part designs; the overlay goes once the
// preview is dressed. Should a load fail, the overlay goes too, the preview is dressed with
// what there is (no part design) and the failure is reported.
//
// Confirm checks the name and the choice (each refusal an alert, nothing sent), then runs the
// chain under one overlay that only a failure takes down: create (AccountApi.Post392), sign in
// with the value it answers (the token on the client and as the session token), the state
// (AccountApi.GetState), the full state reload (the player state, the equipped items' content,
// the loadout's two derived slots, the player state again, then both bootstrap lists into the
// session catalogue), and the first screen: the state screen when the state asks for a reset,
// else Home. Each step starts the next from the runner's after-exit step, which raises the
// overlay again before it starts, so the overlay is never down between frames. A failure hides
// it and goes to ApiErrorHandler::Handle; the player stays with what they entered and can
// confirm again. Once the character exists, confirming again signs in with it instead of
// making a second one. A screen destroyed during the reload stops before the catalogue and
// before any navigation.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.UI/Start/Creation/CreationWidgets.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Widgets/OneShotNotifier.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace Tarv::UI {

class CharacterCreationScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterCreationScreen, Engine::Behaviour)
  ENGINE_FIELDS(variantToggle_, partStepper_, defaultSwatch_, nameInput_, colourPreview_,
                alertPopup_, appearance_, baseVisualB_, baseVisualA_)
  ENGINE_INVOKABLE(CreateAccountAsync, ExitToHub)

 public:
  using PartPrefabs = std::map<std::string, Engine::Ref<Engine::GameObject>>;

  CharacterCreationScreen();

  // ---- callbacks of the controls
  void OnVariantChanged(std::string variant);
  void OnPartIndexChanged(std::int32_t index);
  void SelectColour(const Engine::Ref<OneShotNotifier>& swatch);
  void SelectChoice(Engine::Ref<ChoiceSelectCell> cell);

  // ---- the two buttons
  void CreateAccountAsync();
  // Back to entry select: the list there shows even when it is empty.
  void ExitToHub();

  // The first failing rule's alert and false, else true: blank name, no choice, fewer than 4
  // or more than 20 UTF-16 units, a name that is not valid text or holds control characters.
  bool ValidateInput(std::string_view name, std::string_view choiceId);
  // The rule the name or choice fails, as the alert's message; empty when both pass.
  static std::string_view InputProblem(std::string_view name, std::string_view choiceId);

  // ---- read-backs
  const std::string& VariantText() const { return variant_; }
  const std::string& PartId() const { return partId_; }
  const std::string& ColourText() const { return colourText_; }
  const std::string& ChoiceId() const { return choiceId_; }
  const Engine::Ref<ChoiceSelectCell>& SelectedChoice() const { return selectedChoice_; }
  const Engine::Ref<OneShotNotifier>& SelectedSwatch() const { return selectedSwatch_; }
  const PartPrefabs& PartPrefabsA() const { return partPrefabsA_; }
  const PartPrefabs& PartPrefabsB() const { return partPrefabsB_; }
  const std::vector<std::string>& PartIds() const;
  bool PartsLoaded() const { return partsLoaded_; }
  const std::optional<std::uint64_t>& CreatedEntry() const { return createdEntry_; }
  const Engine::Ref<VariantToggle>& Toggle() const { return variantToggle_; }
  const Engine::Ref<IndexStepper>& Stepper() const { return partStepper_; }
  const Engine::Ref<DataGame::CharacterAppearance>& Appearance() const { return appearance_; }
  const Engine::Ref<Engine::Graphic>& ColourPreview() const { return colourPreview_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsVariantB() const;
  PartPrefabs& Prefabs();
  Engine::Ref<Engine::GameObject> PartPrefab(const std::string& id);
  void LoadAndApply();
  static Engine::Task<void> LoadPartPrefabsAsync(Engine::Ref<CharacterCreationScreen> self);
  void ResetPartForVariant();
  void ApplyAppearance();
  void TintPreview(std::string_view colour);
  void ShowAlert(std::string_view message);
  Engine::Ref<AlertPopup> Alert() const;

  void SignInAsync(std::uint64_t signInValue);
  void LoadAccountStateAsync();
  // The full state reload; sets enter once it ran to its end with the screen still there.
  static Engine::Task<void> LoadStateAndEnterAsync(Engine::Ref<CharacterCreationScreen> self,
                                                   std::shared_ptr<Dto::StateRecord> state,
                                                   std::shared_ptr<bool> enter);

  // ---- set in the scene
  Engine::Ref<VariantToggle> variantToggle_;
  Engine::Ref<IndexStepper> partStepper_;
  Engine::Ref<OneShotNotifier> defaultSwatch_;
  Engine::Ref<Engine::InputField> nameInput_;
  Engine::Ref<Engine::Graphic> colourPreview_;
  Engine::Ref<AlertPopup> alertPopup_;
  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<Engine::GameObject> baseVisualB_;
  Engine::Ref<Engine::GameObject> baseVisualA_;

  // ---- run time
  std::vector<std::string> partIdsA_;
  std::vector<std::string> partIdsB_;
  PartPrefabs partPrefabsA_;
  PartPrefabs partPrefabsB_;
  Engine::Ref<OneShotNotifier> selectedSwatch_;
  Engine::Ref<ChoiceSelectCell> selectedChoice_;
  std::string choiceId_;
  std::string variant_;
  std::string partId_;
  std::string colourText_;
  bool partsLoaded_ = false;
  // The sign-in value of the character this screen made, once made.
  std::optional<std::uint64_t> createdEntry_;
};

}  // namespace Tarv::UI
