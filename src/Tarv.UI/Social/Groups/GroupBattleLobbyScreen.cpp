/*
 * Carries a group battle from the list of targets to its launch as a chain of requests, where each
 * step opens the panel that leads to the next. Load brings the targets and the event key, Select
 * the candidates, and ShowConfirm offers ResolveBattle or StartBattle. The chain's state is
 * eventKey_ and selectedOpponent_, and requests copy what they need from them when built. Load and
 * ApplyResult both empty the key, so a settled battle has to be followed by another Load. Answers
 * can outlive the screen, so callbacks hold a Ref and test it before use.
 */
#include "Tarv.UI/Social/Groups/GroupBattleLobbyScreen.h"

#include <array>
#include <cctype>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <utility>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord580.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord581.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.UI/Social/Groups/PictureStripPopup.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;

constexpr std::string_view kListId = "group-battle-list";
constexpr std::string_view kCandidatesId = "group-battle-candidates";
constexpr std::string_view kResolveId = "group-battle-resolve";
constexpr std::string_view kStartId = "group-battle-start";

// A list answer without its banner part is not an answer the lobby can show.
struct MissingBanner : std::runtime_error {
  MissingBanner() : std::runtime_error("the battle list answer has no banner") {}
};

// Keeps "no text" apart from "empty text": nullopt gives a null pointer, while an empty string
// gives a pointer to an empty string.
std::shared_ptr<std::string> Held(const std::optional<std::string>& text) {
  return text ? std::make_shared<std::string>(*text) : nullptr;
}

// Switches the component's whole GameObject, not just the component, so everything below the panel
// goes with it. An unset reference is skipped.
void SetActive(const Engine::Ref<Engine::Behaviour>& component, bool active) {
  if (component) component->GetGameObject()->SetActive(active);
}

}  // namespace

// Fills the static values that Awake hands to the tracker, so it has to run before the first lobby
// wakes; the start-up hook at the end takes care of that.
void GroupBattleLobbyScreen::CaptureDeviceValues() {
  std::string name(Engine::RuntimePlatformName(Engine::Application::Platform()));
  // std::tolower is defined for unsigned char values and EOF. Without the cast, a byte above 127
  // would arrive negative where char is signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  platformName_ = std::move(name);
  screenWidth_ = Engine::Screen::Width();
  screenHeight_ = Engine::Screen::Height();
}

void GroupBattleLobbyScreen::Awake() {
  activity_ = std::make_unique<InputActivityTracker>(platformName_, screenWidth_, screenHeight_);
  if (refreshTrigger_) {
    Engine::Ref<GroupBattleLobbyScreen> self(this);
    refreshTrigger_->callback = [self] {
      if (self) self->Load();
    };
  }
  if (backButton_) backButton_->OnClick().AddListener(Engine::Delegate<>([] { GoBack(); }));
  // The button raises the trigger instead of calling Load, so the opening load in Start and a
  // manual refresh take the same path. Without a trigger the button stays unwired.
  if (refreshButton_ && refreshTrigger_) {
    Engine::Ref<CallbackRelay> trigger = refreshTrigger_;
    refreshButton_->OnClick().AddListener(Engine::Delegate<>([trigger] {
      if (trigger) trigger->Raise();
    }));
  }
}

void GroupBattleLobbyScreen::Start() {
  // The lobby opens on the list: the trigger's first firing is the screen's own.
  if (refreshTrigger_) refreshTrigger_->Raise();
}

void GroupBattleLobbyScreen::Update() {
  if (activity_) activity_->Tick();
}

void GroupBattleLobbyScreen::GoBack() { Core::ScreenNavigator::OpenDataListScene(); }

std::vector<Dto::MenuActionsEntry> GroupBattleLobbyScreen::Sample() {
  if (!activity_) return {};
  return activity_->TakeSample();
}

void GroupBattleLobbyScreen::ShowBanner(const std::string& image) {
  Engine::Ref<Base64ImageView> banner =
      PopupRegistry::Instance()->GetByName<Base64ImageView>(PopupNames::kPictureStripPopup);
  if (!banner) return;
  try {
    banner->Show(image);
  } catch (const std::exception& e) {
    // A banner that does not decode is the banner's loss; the list stays usable.
    Engine::Debug::LogWarning(std::string("GroupBattleLobbyScreen: the banner did not show: ") +
                              e.what());
  }
}

void GroupBattleLobbyScreen::Load() {
  // Taken before the Reset, so the request carries what the tracker held up to this load.
  std::vector<Dto::MenuActionsEntry> samples = Sample();
  if (activity_) activity_->Reset();
  // Until this list arrives no challenge can be sent: a failed load leaves no key behind.
  eventKey_.reset();
  Engine::Ref<GroupBattleLobbyScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kListId)).FailWithHandle(),
      [samples = std::move(samples)]() mutable {
        return Http::MenuActionsApi::Post580(std::move(samples));
      },
      [self](std::shared_ptr<Dto::MenuActionsRecord580> answer) {
        // Thrown before anything is stored: the key stays empty and the picker keeps the list it
        // had.
        if (!answer || !answer->banner) throw MissingBanner();
        if (!self) return;
        self->eventKey_ = answer->Id;
        std::vector<GroupListEntry> groups;
        // An answer without groups still reaches Setup, with an empty list, so targets of an
        // earlier load don't linger.
        if (answer->groups) {
          for (const Dto::BattleTargetPart580& part : *answer->groups) {
            GroupListEntry entry;
            entry.Id = part.id;
            entry.Name = part.name.value_or("");
            entry.Text = part.text.value_or("");
            entry.Value1 = part.value1;
            entry.Value2 = part.value2;
            entry.Value3 = part.value3;
            groups.push_back(std::move(entry));
          }
        }
        if (self->opponentPicker_) {
          self->opponentPicker_->Setup(std::move(groups), Texts::Pickers::kRecordMode);
          // Emptied before the handler is added, so one pick sends one candidate request however
          // often the list was loaded.
          self->opponentPicker_->RecordPicked().Clear();
          self->opponentPicker_->RecordPicked().Add([self](const GroupListEntry& entry) {
            if (self) self->Select(entry);
          });
        }
        // The banner comes last, once the list can be used, and a missing or empty image leaves
        // the banner popup untouched.
        if (answer->banner->image && !answer->banner->image->empty()) {
          self->ShowBanner(*answer->banner->image);
        }
      })
      .Forget();
}

// Checks the energy locally before asking for candidates, and a missing capacity record counts as
// too little. With the limit of 10, a current value of 9 shows the notice and sends nothing, while
// 10 goes on to the request.
void GroupBattleLobbyScreen::Select(const GroupListEntry& entry) {
  // Kept for the later steps: ShowConfirm displays it, both battle requests send its Id and Launch
  // passes on its Name.
  selectedOpponent_ = entry;
  const std::shared_ptr<Game::ModeCapacityRecord>& member = Game::ModeSessionState::Capacity();
  if (!member || member->Current < Texts::kBattleEnergy) {
    if (dialog_) dialog_->Show(std::string(Texts::kLowEnergyTitle), std::string(Texts::kLowEnergyText));
    return;
  }
  Engine::Ref<GroupBattleLobbyScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kCandidatesId)).FailWithHandle(),
      [key = eventKey_, samples = Sample()]() mutable {
        return Http::MenuActionsApi::Post581(key, std::move(samples));
      },
      [self](std::optional<std::vector<std::shared_ptr<Dto::MenuActionsRecord581>>> list) {
        if (!self) return;
        std::vector<BattleCandidate> candidates;
        // Null rows are dropped, and a missing list opens the picker with no candidates.
        if (list) {
          for (const std::shared_ptr<Dto::MenuActionsRecord581>& part : *list) {
            if (!part) continue;
            BattleCandidate candidate;
            candidate.Id = part->id;
            candidate.Name = part->name.value_or("");
            candidate.Value1 = part->value1;
            candidate.Value2 = part->value2;
            candidate.Value3 = part->value3;
            candidates.push_back(std::move(candidate));
          }
        }
        if (!self->candidatePicker_) return;
        self->candidatePicker_->Open(std::move(candidates));
        self->candidatePicker_->Confirmed().Clear();
        self->candidatePicker_->Confirmed().Add([self](const std::vector<BattleCandidate>& chosen) {
          if (self) self->ShowConfirm(chosen);
        });
      })
      .Forget();
}

// Splits the selection in two: the names are for display, the ids for StartBattle. The first
// action settles the battle and needs no ids; the second starts it with them.
void GroupBattleLobbyScreen::ShowConfirm(const std::vector<BattleCandidate>& selection) {
  if (!confirmPanel_) return;
  std::vector<std::string> names;
  std::vector<std::int64_t> ids;
  for (const BattleCandidate& candidate : selection) {
    names.push_back(candidate.Name);
    ids.push_back(candidate.Id);
  }
  // The panel receives the address of a local vector, which is valid only until this method
  // returns.
  confirmPanel_->Show(selectedOpponent_, &names);
  Engine::Ref<GroupBattleLobbyScreen> self(this);
  // Both actions are emptied on each showing. A handler left from an earlier selection would still
  // hold that selection's ids.
  confirmPanel_->FirstAction().Clear();
  confirmPanel_->FirstAction().Add([self] {
    if (self) self->ResolveBattle();
  });
  confirmPanel_->SecondAction().Clear();
  // The handler owns the ids and passes StartBattle a copy, so they are still there if the action
  // fires again.
  confirmPanel_->SecondAction().Add([self, ids = std::move(ids)] {
    if (self) self->StartBattle(ids);
  });
}

// Called from inside both battle requests, not from the click handlers, so the panels go when the
// request itself begins. The result panel is left alone.
void GroupBattleLobbyScreen::BeginAction() {
  SetActive(confirmPanel_, false);
  SetActive(opponentPicker_, false);
  SetActive(candidatePicker_, false);
}

// Sends the key, the opponent's id and an activity sample, all captured when the request is built,
// so a later pick doesn't alter them.
void GroupBattleLobbyScreen::ResolveBattle() {
  Engine::Ref<GroupBattleLobbyScreen> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(kResolveId)).FailWithHandle(),
      [self, key = eventKey_, id = selectedOpponent_.Id, samples = Sample()]() mutable {
        // The overlay is already up: the panels that start battles go before the call.
        if (self) self->BeginAction();
        return Http::MenuActionsApi::Post582(key, id, std::move(samples));
      },
      [self](std::shared_ptr<Dto::MenuActionsRecord582> answer) {
        if (!answer || !self) return;
        // The settled battle's values only: a resolve starts nothing, so its lists are not kept.
        Dto::MenuActionsRecord582 result;
        // ApplyResult and the result panel see this copy, not the answer. A further field they
        // come to need has to be copied here too, or it arrives with its default value.
        result.kind = answer->kind;
        result.ownName = answer->ownName;
        result.ownValue = answer->ownValue;
        result.otherValue = answer->otherValue;
        result.otherName = answer->otherName;
        result.extraValue = answer->extraValue;
        result.energy = answer->energy;
        result.spareValue = answer->spareValue;
        result.number1 = answer->number1;
        result.number2 = answer->number2;
        result.slotF = answer->slotF;
        result.flag = answer->flag;
        self->ApplyResult(result);
      })
      .Forget();
}

// Takes the scope in its answer handler because the overlay's end depends on the outcome: the
// paths that stay in the lobby hide it themselves, and the launch leaves it up.
void GroupBattleLobbyScreen::StartBattle(std::vector<std::int64_t> candidateIds) {
  Engine::Ref<GroupBattleLobbyScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kStartId)).HideInline().FailWithHandle(),
      [self, key = eventKey_, id = selectedOpponent_.Id, ids = std::move(candidateIds)]() mutable {
        if (self) self->BeginAction();
        return Http::MenuActionsApi::Post583(key, id, std::move(ids));
      },
      [self](std::shared_ptr<Dto::MenuActionsRecord582> answer, ScreenActionScope& scope) {
        // The overlay is hidden even when the screen is gone, since nothing else in this handler
        // would do it.
        if (!answer || !self) {
          scope.HideOverlay();
          return;
        }
        // The backend may answer a start with a battle that is already over; it is then shown like
        // a resolved one. An answer without a kind counts as not finished and is launched.
        if (answer->kind && *answer->kind == Texts::kBattleFinishedKind) {
          self->ApplyResult(*answer);
          scope.HideOverlay();
          return;
        }
        // The overlay stays up for the scene change.
        self->Launch(*answer);
      })
      .Forget();
}

// Updates the session's records first and shows the result after that. Each record and the view
// may be missing without stopping the rest.
void GroupBattleLobbyScreen::ApplyResult(const Dto::MenuActionsRecord582& result) {
  if (const std::shared_ptr<Game::ModeCapacityRecord>& member = Game::ModeSessionState::Capacity()) {
    member->SetCurrentCapped(result.energy);
  }
  if (const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status()) {
    if (result.ownValue > 0) group->SetCounter1(result.otherValue);
    group->SetSmallValue1(result.number1);
    group->SetSmallValue2(result.number2);
    group->SetCounter6AndFlag(result.slotF, result.flag);
  }
  if (resultView_) resultView_->Show(result);
  // The key ends with the settled battle; the next Load brings another.
  eventKey_.reset();
}

// Puts all the battle needs into the session state before the scene opens, because the lobby's own
// members go with its scene.
void GroupBattleLobbyScreen::Launch(const Dto::MenuActionsRecord582& result) {
  Game::ModeSessionState::SetContext(Held(result.battleId));
  // A reference to the session's own array, so these writes are the hand-over. The slots are
  // untyped: a reader has to cast each back to std::string, in the order key, group's Text1,
  // opponent's name. The first two may be null, the third is not.
  std::array<std::shared_ptr<void>, 3>& working = Game::ModeSessionState::Working();
  working[0] = Held(eventKey_);
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  working[1] = group ? Held(group->Text1) : nullptr;
  working[2] = std::make_shared<std::string>(selectedOpponent_.Name);
  Game::ModeSessionState::SetFirstList(result.party);
  Game::ModeSessionState::SetSecondList(result.opponents);
  Game::ModeSessionState::SetThirdList(result.facilityLevels);
  Core::ScreenNavigator::OpenTextArgScene();
}

}  // namespace Tarv::UI

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad,
                    &Tarv::UI::GroupBattleLobbyScreen::CaptureDeviceValues)

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupBattleLobbyScreen)
