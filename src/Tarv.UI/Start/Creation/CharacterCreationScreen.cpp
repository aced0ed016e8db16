/*
 * Lets the player put a character together, then creates it, signs in with it and enters the game.
 * The controls write variant_, partId_, colourText_ and choiceId_, and the preview and the
 * creation request read from this shared state. LoadAndApply fetches the part designs of both
 * variants first. CreateAccountAsync, SignInAsync and LoadAccountStateAsync then form a chain:
 * each runs as a ScreenAction and starts the next step from its exit hook, but only if its own
 * step left a mark of success. createdEntry_ lets another attempt resume at the sign-in after a
 * later step failed.
 */
#include "Tarv.UI/Start/Creation/CharacterCreationScreen.h"

#include <exception>
#include <optional>
#include <utility>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Dto/Endpoints/AccountRecord392.h"
#include "Tarv.Dto/Endpoints/AccountRequest392.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Start/Creation/CreationTexts.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectScreen.h"
#include "Tarv.UI/Start/EntrySelect/SessionCatalogCopies.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Math/ColorUtility.h"

namespace Tarv::UI {
namespace {

namespace Texts = CreationTexts;
using Config::SessionTokens;

std::vector<std::string> IdsOf(const std::array<std::string_view, Texts::kPartCount>& ids) {
  return std::vector<std::string>(ids.begin(), ids.end());
}

// C0, DEL and C1 controls: nothing a name shows, and line breaks or escapes in a name would
// break every label and log line it reaches.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

CharacterCreationScreen::CharacterCreationScreen()
    : partIdsA_(IdsOf(Texts::kPartIdsA)),
      partIdsB_(IdsOf(Texts::kPartIdsB)),
      variant_(Texts::kVariantB),
      colourText_(Texts::kDefaultColour) {}

// ---- engine messages ---------------------------------------------------------------------------

void CharacterCreationScreen::Start() {
  // Shown here because the action in LoadAndApply is told that its caller has put the overlay up;
  // that action takes it down again.
  Core::LoadingOverlay::ShowShared();
  if (variantToggle_) {
    variantToggle_->OnChanged().AddListener(
        Engine::Delegate<std::string>::Bind(this, &CharacterCreationScreen::OnVariantChanged));
    variantToggle_->SetVariant(variant_);
  }
  if (partStepper_) {
    partStepper_->OnChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &CharacterCreationScreen::OnPartIndexChanged));
  }
  // Marks the swatch without going through SelectColour. The constructor has already set the
  // default colour, and LoadAndApply tints the preview with it.
  if (defaultSwatch_) {
    defaultSwatch_->MarkSelected();
    selectedSwatch_ = defaultSwatch_;
  }
  LoadAndApply();
}

void CharacterCreationScreen::OnEnable() {
  // Both events are static and shared by the swatches and cells, so they are held only while the
  // screen is enabled. A subscription left behind would keep calling into a screen that is
  // disabled or gone.
  OneShotNotifier::AddTriggered(
      OneShotNotifier::Handler::Bind(this, &CharacterCreationScreen::SelectColour));
  ChoiceSelectCell::Selected().Add(Engine::Delegate<Engine::Ref<ChoiceSelectCell>>::Bind(
      this, &CharacterCreationScreen::SelectChoice));
}

void CharacterCreationScreen::OnDisable() {
  // Each delegate is built anew and has to name the same object and method as in OnEnable, since
  // that is what identifies the entry to remove.
  OneShotNotifier::RemoveTriggered(
      OneShotNotifier::Handler::Bind(this, &CharacterCreationScreen::SelectColour));
  ChoiceSelectCell::Selected().Remove(Engine::Delegate<Engine::Ref<ChoiceSelectCell>>::Bind(
      this, &CharacterCreationScreen::SelectChoice));
}

// ---- the part designs and the preview ----------------------------------------------------------

bool CharacterCreationScreen::IsVariantB() const { return variant_ == Texts::kVariantB; }

// Any variant text other than kVariantB counts as A, here and in Prefabs, so ids and designs come
// from the same set.
const std::vector<std::string>& CharacterCreationScreen::PartIds() const {
  return IsVariantB() ? partIdsB_ : partIdsA_;
}

CharacterCreationScreen::PartPrefabs& CharacterCreationScreen::Prefabs() {
  return IsVariantB() ? partPrefabsB_ : partPrefabsA_;
}

// An id whose design did not load gives an empty reference. The lookup uses find, so asking for a
// missing id adds no entry to the table.
Engine::Ref<Engine::GameObject> CharacterCreationScreen::PartPrefab(const std::string& id) {
  const PartPrefabs& prefabs = Prefabs();
  auto found = prefabs.find(id);
  return found == prefabs.end() ? Engine::Ref<Engine::GameObject>() : found->second;
}

// The captured reference goes false when the screen is destroyed, so the callbacks can run late
// without touching it. The error goes to the handler in either case.
void CharacterCreationScreen::LoadAndApply() {
  Engine::Ref<CharacterCreationScreen> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kPartsAction))
          .OverlayShownByCaller()
          .HideInline()
          // The overlay is down by now; the screen stays usable with the designs that loaded
          // (the preview shows its own figure where there is none).
          .FailWith([self](std::exception_ptr error) {
            // LoadPartPrefabsAsync sets the stepper's count only at its very end, so a failed load
            // has to do it here; otherwise the player could not step through the designs that did
            // load.
            if (self) {
              self->ResetPartForVariant();
              self->ApplyAppearance();
              self->TintPreview(self->colourText_);
            }
            Game::ApiErrorHandler::Handle(std::move(error));
          }),
      [self] { return LoadPartPrefabsAsync(self); },
      [self](ScreenActionScope& scope) {
        if (self) {
          self->ApplyAppearance();
          self->TintPreview(self->colourText_);
        }
        scope.HideOverlay();
      })
      .Forget();
}

Engine::Task<void> CharacterCreationScreen::LoadPartPrefabsAsync(
    Engine::Ref<CharacterCreationScreen> self) {
  using Loads = std::vector<Engine::Task<Engine::Ref<Engine::GameObject>>>;
  Loads loadsA;
  Loads loadsB;
  // The ids are copied because the waits below can outlast the screen and each result is matched
  // to its id by position.
  const std::vector<std::string> idsA = self->partIdsA_;
  const std::vector<std::string> idsB = self->partIdsB_;
  // The loads for both variants are requested before the first wait, so the second set does not
  // have to wait for the first to arrive.
  for (const std::string& id : idsA)
    loadsA.push_back(Services::ContentGetters::GetEquipmentCPrefabAsync(id));
  for (const std::string& id : idsB)
    loadsB.push_back(Services::ContentGetters::GetEquipmentCPrefabAsync(id));
  std::vector<Engine::Ref<Engine::GameObject>> prefabsA =
      co_await Engine::WhenAll(std::move(loadsA));
  if (!self) co_return;
  // Result i belongs to id i, and an empty result is left out so that PartPrefab reports it as
  // missing. Set A is stored before B is awaited, which keeps A usable when a load of B fails.
  for (std::size_t i = 0; i < idsA.size() && i < prefabsA.size(); ++i) {
    if (prefabsA[i]) self->partPrefabsA_[idsA[i]] = prefabsA[i];
  }
  std::vector<Engine::Ref<Engine::GameObject>> prefabsB =
      co_await Engine::WhenAll(std::move(loadsB));
  if (!self) co_return;
  for (std::size_t i = 0; i < idsB.size() && i < prefabsB.size(); ++i) {
    if (prefabsB[i]) self->partPrefabsB_[idsB[i]] = prefabsB[i];
  }
  self->partsLoaded_ = true;
  self->ResetPartForVariant();
}

// The count and the chosen part both depend on the variant, so they are renewed together. An empty
// list gives a count of 0 and an empty part id.
void CharacterCreationScreen::ResetPartForVariant() {
  const std::vector<std::string>& ids = PartIds();
  if (partStepper_) partStepper_->SetCount(static_cast<std::int32_t>(ids.size()));
  partId_ = ids.empty() ? std::string() : ids.front();
}

// Goes back to the first part of the variant on each call, which suits a finished load or a change
// of variant. Colour and part changes go to appearance_ directly instead, as calling this would
// drop the player's chosen part. The id is set before the null check, so the creation request has
// a part even without a preview.
void CharacterCreationScreen::ApplyAppearance() {
  const std::vector<std::string>& ids = PartIds();
  partId_ = ids.empty() ? std::string() : ids.front();
  if (!appearance_) return;
  appearance_->SetVariant(variant_);
  appearance_->SetBodyColours(colourText_);
  appearance_->SetBodyPart(PartPrefab(partId_));
  appearance_->SetBaseVisualDirect(IsVariantB() ? baseVisualB_ : baseVisualA_);
}

void CharacterCreationScreen::TintPreview(std::string_view colour) {
  if (!colourPreview_) return;
  // A colour text that cannot be parsed tints the preview opaque white.
  colourPreview_->SetColor(Engine::ColorUtility::ParseHtmlString(std::string(colour))
                               .value_or(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f)));
}

// ---- the controls ------------------------------------------------------------------------------

void CharacterCreationScreen::OnVariantChanged(std::string variant) {
  // The variant has to change first, as PartIds and Prefabs choose by it. The stepper then gets
  // its new count before its index is reset, and the preview follows last.
  variant_ = std::move(variant);
  ResetPartForVariant();
  if (partStepper_) partStepper_->ResetIndex();
  ApplyAppearance();
}

void CharacterCreationScreen::OnPartIndexChanged(std::int32_t index) {
  const std::vector<std::string>& ids = PartIds();
  // A stepper without its count (before the designs loaded) can step outside the list.
  if (index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
  partId_ = ids[static_cast<std::size_t>(index)];
  if (appearance_) appearance_->SetBodyPart(PartPrefab(partId_));
}

void CharacterCreationScreen::SelectColour(const Engine::Ref<OneShotNotifier>& swatch) {
  if (!swatch) return;
  // The old swatch is cleared only when another one was chosen; selecting the same swatch again
  // must not take its mark away.
  if (selectedSwatch_ && selectedSwatch_ != swatch) selectedSwatch_->Deselect();
  const std::string colour = swatch->ColourText();
  TintPreview(colour);
  selectedSwatch_ = swatch;
  colourText_ = colour;
  if (appearance_) appearance_->SetBodyColours(colourText_);
}

void CharacterCreationScreen::SelectChoice(Engine::Ref<ChoiceSelectCell> cell) {
  if (selectedChoice_ && selectedChoice_ != cell) selectedChoice_->Deselect();
  selectedChoice_ = std::move(cell);
  // Unlike a null swatch, which is ignored, a null cell clears the choice. InputProblem then
  // refuses the empty id until a cell is chosen again.
  choiceId_ = selectedChoice_ ? selectedChoice_->Id() : std::string();
}

// ---- input -------------------------------------------------------------------------------------

std::string_view CharacterCreationScreen::InputProblem(std::string_view name,
                                                       std::string_view choiceId) {
  // Checks run in a fixed order and the first problem is the one reported, so the player sees a
  // single message. An empty result means that name and choice can be used.
  if (Engine::Utf8::Trim(name).empty()) return Texts::kNameBlank;
  if (choiceId.empty()) return Texts::kNoChoice;
  // Text that is not UTF-8 has no length to count; it cannot be a name.
  if (!Engine::Utf8::IsValid(name)) return Texts::kNameUnusable;
  // Length counts UTF-16 units, not bytes: an accented letter of two UTF-8 bytes counts as one,
  // and an emoji outside the basic plane counts as two.
  const std::size_t units = Engine::Utf8::Utf16Length(name);
  if (units < static_cast<std::size_t>(Texts::kNameMin)) return Texts::kNameTooShort;
  if (units > static_cast<std::size_t>(Texts::kNameMax)) return Texts::kNameTooLong;
  // Has to look at code points, because the bytes of ordinary letters fall into the C1 range: the
  // capital E with acute is C3 89 in UTF-8, and a scan of bytes would take 89 for a control.
  for (char32_t c : Engine::Utf8::ToCodePoints(name)) {
    if (IsControl(c)) return Texts::kNameUnusable;
  }
  return {};
}

// Also shows the problem to the player, so it is meant for an actual attempt to create;
// InputProblem gives the same verdict without an alert.
bool CharacterCreationScreen::ValidateInput(std::string_view name, std::string_view choiceId) {
  const std::string_view problem = InputProblem(name, choiceId);
  if (problem.empty()) return true;
  ShowAlert(problem);
  return false;
}

// The popup set on the screen comes first, the registry's second. With neither, the result is
// empty and ShowAlert shows nothing, but ValidateInput still refuses the input.
Engine::Ref<AlertPopup> CharacterCreationScreen::Alert() const {
  if (alertPopup_) return alertPopup_;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  return registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                  : Engine::Ref<AlertPopup>();
}

void CharacterCreationScreen::ShowAlert(std::string_view message) {
  if (Engine::Ref<AlertPopup> alert = Alert()) {
    alert->Show(std::string(Texts::kAlertTitle), std::string(message));
  }
}

// ---- the creation chain ------------------------------------------------------------------------

void CharacterCreationScreen::CreateAccountAsync() {
  Engine::Ref<CharacterCreationScreen> self(this);
  // The character exists (a later step failed): sign in with it rather than make another.
  if (createdEntry_) {
    // SignInAsync expects its caller to have the overlay up, just as when the creation step leads
    // into it.
    Core::LoadingOverlay::ShowShared();
    SignInAsync(*createdEntry_);
    return;
  }
  // Read once and captured by value, so the text that is validated is the text that is sent, even
  // if the field is edited during the request.
  const std::string name = nameInput_ ? nameInput_->Text() : std::string();
  // Carries the new id from the answer callback to the exit hook. It stays empty when validation
  // refuses the input or the request fails, and the hook then ends the chain.
  auto signInValue = std::make_shared<std::optional<std::uint64_t>>();
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kCreateAction))
          .When([self, name] { return self && self->ValidateInput(name, self->choiceId_); })
          .HideInline()
          .FailWithHandle()
          .AfterExit([self, signInValue] {
            if (!*signInValue || !self) return;
            self->createdEntry_ = *signInValue;
            // Up again before this frame ends: the chain's overlay never goes between steps.
            Core::LoadingOverlay::ShowShared();
            self->SignInAsync(**signInValue);
          }),
      [self, name] {
        Dto::AccountRequest392 request;
        request.a = self->choiceId_;
        request.b = self->variant_;
        request.c = self->colourText_;
        request.d = self->partId_;
        request.e = Engine::Utf8::Trim(name);
        return Http::AccountApi::Post392(std::move(request));
      },
      [signInValue](std::shared_ptr<Dto::AccountRecord392> answer) {
        // An id of 0 counts as no character. Throwing here takes the action's failure path before
        // the id is stored, so no sign-in is tried.
        if (!answer || answer->id == 0) {
          throw Engine::InvalidOperationError(std::string(Texts::kNoSignInValue));
        }
        *signInValue = answer->id;
      })
      .Forget();
}

void CharacterCreationScreen::SignInAsync(std::uint64_t signInValue) {
  Engine::Ref<CharacterCreationScreen> self(this);
  // Set only after the token is stored; the exit hook reads it to tell a completed sign-in from a
  // failed one.
  auto signedIn = std::make_shared<bool>(false);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kSignInAction))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithHandle()
          .AfterExit([self, signedIn] {
            if (!*signedIn || !self) return;
            Core::LoadingOverlay::ShowShared();
            self->LoadAccountStateAsync();
          }),
      [signInValue] { return Http::AccountApi::PostSignIn(signInValue); },
      [signedIn](std::shared_ptr<Dto::AccountRecord387> answer) {
        // An answer without a token would leave the session signed in as nobody.
        if (!answer || !answer->Token || answer->Token->empty()) {
          throw Engine::InvalidOperationError(std::string(Texts::kNoToken));
        }
        // The token must be in place before the mark is set, because the next step asks for the
        // state of the signed-in account.
        Http::ApiClient::SetAuthToken(*answer->Token);
        SessionTokens::SetToken(*answer->Token);
        *signedIn = true;
      })
      .Forget();
}

void CharacterCreationScreen::LoadAccountStateAsync() {
  Engine::Ref<CharacterCreationScreen> self(this);
  // Set once the reload ran to its end: true opens the state screen, false Home.
  auto enter = std::make_shared<bool>(false);
  // Empty until the state arrives, then true or false by its flag; missing flags count as false.
  // The exit hook needs enter as well, since the state can arrive and the reload after it still
  // fail.
  auto reset = std::make_shared<std::optional<bool>>();
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kStateAction))
          .OverlayShownByCaller()
          .HideInline()
          .FailWithHandle()
          .AfterExit([enter, reset] {
            if (!*enter || !*reset) return;
            // The scene change takes the screen; the overlay stays up until the next one.
            Core::LoadingOverlay::ShowShared();
            if (**reset) {
              ScreenShortcuts::ResetStateAndOpen();
            } else {
              Core::ScreenNavigator::OpenHomeScene();
            }
          }),
      [] { return Http::AccountApi::GetState(); },
      [self, enter, reset](std::shared_ptr<Dto::StateRecord> state) {
        if (!state) throw Engine::InvalidOperationError(std::string(Texts::kNoState));
        *reset = static_cast<bool>(state->flags && state->flags->flag);
        // Returns the reload as a task, so the action also covers the content and list requests
        // and a failure in them reaches the same handler.
        return LoadStateAndEnterAsync(self, std::move(state), enter);
      })
      .Forget();
}

Engine::Task<void> CharacterCreationScreen::LoadStateAndEnterAsync(
    Engine::Ref<CharacterCreationScreen> self, std::shared_ptr<Dto::StateRecord> state,
    std::shared_ptr<bool> enter) {
  Engine::Ref<Managers::PlayerStateManager> manager = Managers::PlayerStateManager::Instance();
  // Needed before anything else, since it gives the manager the loadout whose equipment keys
  // decide what to prepare. The same record is loaded again further down, once the content and
  // both refreshes are done.
  manager->LoadFromState(state.get());

  // Without a loadout there is nothing to prepare or refresh, and the reload goes on with the
  // lists.
  if (std::shared_ptr<Managers::UnitLoadout> loadout = manager->Loadout()) {
    std::vector<std::string> keys = EntrySelectScreen::EquipmentKeys(*loadout);
    if (!keys.empty()) {
      // Whether anything was downloaded does not matter here.
      Engine::CancellationToken noCancellation;
      (void)co_await Core::ContentPreparer::PrepareAsync(std::move(keys), noCancellation,
                                                         std::string(Texts::kContentLabel), false);
    }
    // The two refreshes wait for the content above but not for each other; both must end before
    // the state is loaded again.
    std::vector<Engine::Task<void>> refreshes;
    refreshes.push_back(loadout->RefreshCategoryAAsync());
    refreshes.push_back(loadout->RefreshCategoryBAsync());
    co_await Engine::WhenAll(std::move(refreshes));
  }
  // Returning here leaves enter false, so the exit hook opens no scene for a screen that is gone.
  if (!self) co_return;

  manager->LoadFromState(state.get());
  // Both requests are made before either is awaited, so the second does not wait for the first
  // one's answer.
  auto entriesTask = Http::StateBootstrapApiB::Get1146();
  auto currentTask = Http::StateBootstrapApi::Get984();
  auto entries = co_await std::move(entriesTask);
  auto current = co_await std::move(currentTask);
  // Gone while the lists were on their way: the catalogue is not this screen's to fill.
  if (!self) co_return;

  // The catalogue is written only once both answers are in, so a failure of either request leaves
  // both lists as they were.
  Game::SessionCatalog::SetEntriesB(SessionCatalogCopies::EntriesOf(entries));
  Game::SessionCatalog::SetEntriesC(SessionCatalogCopies::CurrentOf(current));
  *enter = true;
}

void CharacterCreationScreen::ExitToHub() {
  // Set before the scene change, so the flag is already there when the next scene's components
  // start.
  EntrySelectScreen::ReturnRequested = true;
  Core::ScreenNavigator::OpenSessionStartScene();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CharacterCreationScreen)
