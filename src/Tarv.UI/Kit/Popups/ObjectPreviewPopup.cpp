/*
 * Runs the preview from a definition to a finished performance, as a chain of coroutines. Show
 * clears the old state and starts ShowFlowAsync, which opens the popup and awaits BuildAsync; that
 * loads the content, spawns and dresses the stage, and hands over to RevealFlowAsync. The
 * performer's Completed callback leads to FinishedAsync, which brings the replay button back. The
 * flows share the popup's fields, so each carries the generation it belongs to and compares it
 * after waiting. ClearPreview is the one place that raises the generation, and it releases the
 * objects, cancellation source and leases with it.
 */
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"

#include <cctype>
#include <exception>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/LeaseScopeRestorer.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/FigureLook.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {

// An absent, empty or whitespace-only text counts as blank. The cast is needed because isspace is
// undefined for negative char values.
bool IsBlank(const std::optional<std::string>& text) {
  if (!text) return true;
  for (const char c : *text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// Replaces the first occurrence of each marker, or nothing if it is absent. With (true, false) the
// text ends "preview object present True, unit present False".
std::string MissingAssetsMessage(bool previewPresent, bool unitPresent) {
  std::string message(ObjectPreviewPopup::kMissingAssets);
  const auto fill = [&message](std::string_view marker, bool value) {
    const auto at = message.find(marker);
    if (at != std::string::npos) message.replace(at, marker.size(), value ? "True" : "False");
  };
  fill("{0}", previewPresent);
  fill("{1}", unitPresent);
  return message;
}

}  // namespace

// The performer's view of one target: an object and, for the unit's holder, its profile.
class ObjectPreviewPopup::Target final : public PreviewTarget {
 public:
  Target(ObjectRef object, ProfilePtr profile)
      : object_(std::move(object)), profile_(std::move(profile)) {}
  ObjectRef Object() const override { return object_; }
  ProfilePtr Profile() const override { return profile_; }

 private:
  const ObjectRef object_;
  const ProfilePtr profile_;
};

ObjectPreviewPopup::Sources ObjectPreviewPopup::DefaultSources() {
  Sources sources;
  sources.BuildProfile = [] { return Game::StagePreparation::BuildLeaderAsync(); };
  sources.Prepare = [](const Core::ContentKeySet& keys, Engine::CancellationToken token,
                       std::string label) {
    return keys.PrepareAsync(std::move(token), std::move(label));
  };
  sources.Load = [](std::string key) {
    return Core::AssetCache::LoadAsync<Engine::GameObject>(key);
  };
  sources.Dress = [](Engine::Ref<DataGame::CharacterAppearance> appearance,
                     ProfilePtr profile) -> Engine::Task<void> {
    // With no appearance or no profile there is nothing to apply; a completed task lets BuildAsync
    // await the result without a special case.
    if (!appearance || !profile) return Engine::CompletedTask();
    const auto look = DataGame::FigureLook::FromProfile(*profile);
    return DataGame::AppearanceLoader::ApplyAsync(std::move(appearance), look.Variant,
                                                  look.BaseVisualId, look.TwoSidedId,
                                                  look.PosedId, look.BodyId, look.Colours,
                                                  std::nullopt);
  };
  return sources;
}

void ObjectPreviewPopup::SetParts(Engine::Ref<AnimatedShowHide> showHide,
                                  Engine::Ref<Engine::Button> replayButton,
                                  ObjectRef stagePrefab) {
  showHide_ = std::move(showHide);
  replayButton_ = std::move(replayButton);
  stagePrefab_ = std::move(stagePrefab);
  // Awake is run again because the listeners can only be bound once the parts are known, so
  // everything it does has to bear repeating.
  Awake();
}

void ObjectPreviewPopup::Awake() {
  OverlayPopupBase::Awake();
  if (replayButton_) {
    const auto listener = Engine::Delegate<>::Bind(this, &ObjectPreviewPopup::OnReplayClicked);
    // Removed before it is added, so a second Awake, as SetParts causes, does not make one click
    // replay twice.
    replayButton_->OnClick().RemoveListener(listener);
    replayButton_->OnClick().AddListener(listener);
  }
  WireCloseCallback();
}

void ObjectPreviewPopup::WireCloseCallback() {
  if (!showHide_) return;
  // Dropping the previous subscription keeps one close handler, although both Awake and every
  // ShowFlowAsync come through here.
  showHide_->OnClose.Remove(closeToken_);
  Engine::Ref<ObjectPreviewPopup> self(this);
  closeToken_ = showHide_->OnClose.Add([self] {
    if (self) self->ClearPreview();
  });
}

bool ObjectPreviewPopup::ReplayShown() const {
  return replayButton_ && replayButton_->GetGameObject()->ActiveSelf();
}

void ObjectPreviewPopup::SetReplayVisible(bool visible) {
  if (replayButton_) replayButton_->GetGameObject()->SetActive(visible);
}

// ---- Showing

void ObjectPreviewPopup::Show(std::shared_ptr<Data::DataDefinition> definition) {
  Show(Engine::Ref<Data::DataDefinition>(definition));
  // Assigned after the call, since the other overload resets heldDefinition_. Until then the
  // parameter itself keeps the definition alive.
  heldDefinition_ = std::move(definition);
}

void ObjectPreviewPopup::Show(Engine::Ref<Data::DataDefinition> definition) {
  ClearPreview();
  // Read after ClearPreview has raised the counter, so the new flow gets the new number and all
  // earlier flows are out of date.
  const std::int32_t g = generation_;
  heldDefinition_.reset();
  definition_ = std::move(definition);
  ShowFlowAsync(Engine::Ref<ObjectPreviewPopup>(this), g).Forget();
}

// The flows are static and take the popup as a Ref by value: the coroutine keeps its own copy and
// can test it after an await, when the popup may be gone.
Engine::Task<void> ObjectPreviewPopup::ShowFlowAsync(Engine::Ref<ObjectPreviewPopup> self,
                                                     std::int32_t g) {
  self->cancellation_ = std::make_unique<Engine::CancellationTokenSource>();
  const Engine::CancellationToken token = self->cancellation_->Token();
  self->WireCloseCallback();
  self->SetReplayVisible(false);
  self->RaiseAboveReference();
  if (self->showHide_) self->showHide_->Show();

  std::exception_ptr failure;
  try {
    co_await BuildAsync(self, g, token);
  } catch (const Engine::OperationCanceledError&) {
    co_return;  // a newer generation took over
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // A failure is logged even when its generation has been superseded, but only the current
  // generation may clear the preview and offer the replay.
  Engine::Debug::LogException(failure, self ? self.Get() : nullptr);
  if (!self || !self->Current(g)) co_return;
  // Cleared so the replay rebuilds from the definition.
  self->ClearPreview();
  // Called directly, without another check against g: the ClearPreview above has just raised the
  // generation, so Current(g) would be false here.
  self->SetReplayVisible(true);
}

Engine::Task<void> ObjectPreviewPopup::BuildAsync(Engine::Ref<ObjectPreviewPopup> self,
                                                  std::int32_t g,
                                                  Engine::CancellationToken token) {
  const Engine::Ref<Data::DataDefinition> definition = self->definition_;
  if (!definition || IsBlank(definition->Id)) {
    Engine::Debug::LogWarning(kNoDefinition, self.Get());
    self->SetReplayVisible(true);
    co_return;
  }
  if (!self->stagePrefab_) {
    Engine::Debug::LogWarning(kNoStagePrefab, self.Get());
    self->SetReplayVisible(true);
    co_return;
  }
  self->leaseScope_ = Core::AssetLeaseScope::Create();
  // The local copy keeps the scope object in existence across the awaits, even if ClearPreview
  // disposes it and resets the field meanwhile.
  const std::shared_ptr<Core::AssetLeaseScope> scope = self->leaseScope_;
  const std::string previewKey = PreviewKey(*definition->Id);
  // Copied so that the callbacks used by this build stay the same ones, whatever happens to the
  // popup or its sources during an await.
  const Sources sources = self->sources_;

  ProfilePtr profile = co_await sources.BuildProfile();
  if (!self || !self->Current(g)) co_return;
  self->profile_ = profile;

  const Core::ContentKeySet keys = BuildContentKeys(previewKey, profile);
  co_await sources.Prepare(keys, token, std::string(kPrepareLabel));
  // Covers a preparation that returns normally after being cancelled. ClearPreview cancels the
  // token when it raises the generation, so this replaces the usual generation check;
  // ShowFlowAsync ends quietly on the exception.
  if (token.IsCancellationRequested()) throw Engine::OperationCanceledError("preview superseded");

  std::vector<Engine::Task<ObjectRef>> loads;
  {
    // The loads lease their assets to the scope they start under.
    Core::LeaseScopeRestorer entered = scope->Enter();
    // Both loads are started before either is awaited. Their order fixes the indexes read below: 0
    // is the preview object, 1 the unit. The block closes before the await, so the scope is not
    // left entered while the coroutine is suspended.
    loads.push_back(sources.Load(previewKey));
    loads.push_back(sources.Load(std::string(kUnitPrefabKey)));
  }
  const std::vector<ObjectRef> assets = co_await Engine::WhenAll(std::move(loads));
  if (!self || !self->Current(g)) co_return;
  // Kept in a field because each replay instantiates it again without loading.
  self->previewPrefab_ = assets[0];
  const ObjectRef unitPrefab = assets[1];
  if (!assets[0] || !unitPrefab) {
    // Missing content leaves the preview empty; the player may retry.
    Engine::Debug::LogWarning(MissingAssetsMessage(static_cast<bool>(assets[0]),
                                                   static_cast<bool>(unitPrefab)),
                              self.Get());
    self->ClearPreview();
    self->SetReplayVisible(true);
    co_return;
  }

  self->SpawnStage();
  self->stage_->SpawnUnit(unitPrefab);
  co_await sources.Dress(self->stage_->Appearance(), profile);
  // The stage is tested as well, because the next line reads its layer.
  if (!self || !self->Current(g) || !self->stageObject_) co_return;

  // Done after the dressing, so that whatever hangs under the stage by then, the unit included,
  // takes the layer of the stage's root.
  SetLayerRecursively(self->stageObject_, self->stageObject_->Layer());
  co_await RevealFlowAsync(self, true);
}

void ObjectPreviewPopup::SpawnStage() {
  if (!stagePrefab_) throw Engine::InvalidOperationError(std::string(kNoStagePrefab));
  auto instance = Engine::Object::Instantiate(stagePrefab_);
  instance->SetName(std::string(kStageName));
  instance->GetTransform()->SetPosition(kStagePosition);
  // Stored before the component check: if that throws, ShowFlowAsync calls ClearPreview, which
  // finds the instance here and destroys it.
  stageObject_ = instance;
  stage_ = instance->GetComponent<PreviewStage>();
  if (!stage_) throw Engine::InvalidOperationError("The preview stage prefab has no stage");
}

// ---- Revealing

Engine::Task<void> ObjectPreviewPopup::RevealAsync(bool waitFirst) {
  return RevealFlowAsync(Engine::Ref<ObjectPreviewPopup>(this), waitFirst);
}

// Performs once on the stage that already stands. The generation is taken at entry, so a clear
// during the delay or the performance makes the later steps stop. BuildAsync asks for the delay
// first; a replay does not.
Engine::Task<void> ObjectPreviewPopup::RevealFlowAsync(Engine::Ref<ObjectPreviewPopup> self,
                                                       bool waitFirst) {
  const std::int32_t g = self->generation_;
  self->SetReplayVisible(false);
  if (waitFirst) co_await Engine::Delay(1.0);
  if (!self || !self->Current(g) || !self->stage_) co_return;
  const std::string id = self->definition_ ? self->definition_->Id.value_or("") : "";
  if (!self->previewPrefab_) {
    Engine::Debug::LogError(std::string(kNoPreviewObject) + id, self.Get());
    self->SetReplayVisible(true);
    co_return;
  }
  const Engine::Ref<PreviewStage> stage = self->stage_;
  const std::string kind =
      self->definition_ ? self->definition_->KindKey.value_or("") : std::string();
  stage->Register();
  stage->SetKind(kind);
  // The primary kind goes under the target holder, any other kind under HolderC. If the chosen
  // holder is null, the object is parented to the stage itself, while PlayAsync still receives the
  // null parent.
  const ObjectRef parent = IsPrimaryKind(kind) ? stage->TargetHolder() : stage->HolderC();
  self->previewObject_ = Engine::Object::Instantiate(
      self->previewPrefab_, parent ? parent->GetTransform() : stage->GetTransform(), false);
  const auto performer = self->previewObject_->GetComponent<PreviewPerformer>();
  // The object is already in previewObject_ at this point, so a clear that follows the exception
  // removes it too.
  if (!performer) throw Engine::InvalidOperationError(std::string(kNoPerformer) + id);

  // The first target pairs HolderC with the player's profile; the second is the unit's root and
  // carries no profile.
  auto first = std::make_shared<Target>(stage->HolderC(), self->profile_);
  auto second = std::make_shared<Target>(stage->UnitRoot(), nullptr);
  // Hidden while the object performs; FinishedAsync shows it again.
  if (const auto appearance = stage->GetAppearanceObject()) appearance->SetActive(false);
  // Set before PlayAsync, so a performance that ends early is still noticed. The captured g makes
  // a completion from a cleared preview do nothing.
  performer->Completed = [self, g] { FinishedAsync(self, g).Forget(); };
  performer->Early = [] {};
  co_await performer->PlayAsync(kind, std::move(first), std::move(second),
                                std::string(kPerformLabel), parent);
  // previewObject_ may be null by now, because FinishedAsync can run before this await resumes.
  if (self && self->Current(g) && self->previewObject_ && self->stageObject_)
    SetLayerRecursively(self->previewObject_, self->stageObject_->Layer());
}

Engine::Task<void> ObjectPreviewPopup::FinishedAsync(Engine::Ref<ObjectPreviewPopup> self,
                                                     std::int32_t g) {
  // The stage stays up after the performance, which is what lets the next replay skip loading and
  // dressing.
  if (!self || !self->Current(g) || !self->stage_) co_return;
  if (const auto appearance = self->stage_->GetAppearanceObject()) appearance->SetActive(true);
  self->previewObject_ = nullptr;  // the performer removes its own object
  co_await Engine::Delay(1.0);
  if (self && self->Current(g)) self->SetReplayVisible(true);
}

void ObjectPreviewPopup::OnReplayClicked() {
  ReplayAsync(Engine::Ref<ObjectPreviewPopup>(this)).Forget();
}

Engine::Task<void> ObjectPreviewPopup::ReplayAsync(Engine::Ref<ObjectPreviewPopup> self) {
  if (self->previewObject_) {
    Engine::Object::Destroy(self->previewObject_);
    self->previewObject_ = nullptr;
  }
  // Without a stage, after a failed build or a clear, the whole Show is run again. The held
  // definition is preferred, because showing through the plain Ref would drop the shared
  // ownership.
  if (!self->stageObject_) {
    if (self->heldDefinition_) {
      self->Show(self->heldDefinition_);
    } else {
      self->Show(self->definition_);
    }
    co_return;
  }
  co_await RevealFlowAsync(self, false);
}

// Each part is tested before release, so clearing an empty preview only raises the generation. A
// flow started with g = 4 sees 5 afterwards and stops. definition_ and heldDefinition_ are left in
// place, as a replay rebuilds from them.
void ObjectPreviewPopup::ClearPreview() {
  ++generation_;
  if (previewObject_) Engine::Object::Destroy(previewObject_);
  if (stageObject_) Engine::Object::Destroy(stageObject_);
  previewObject_ = nullptr;
  previewPrefab_ = nullptr;
  stageObject_ = nullptr;
  stage_ = nullptr;
  if (cancellation_) {
    cancellation_->Cancel();
    cancellation_.reset();
  }
  if (leaseScope_) {
    leaseScope_->Dispose();
    leaseScope_.reset();
  }
}

// ---- Keys and layers

std::string ObjectPreviewPopup::PreviewKey(std::string_view definitionId) {
  // The id appears twice: "lamp" gives "Preview/lamp/lamp".
  std::string key(kKeyPrefix);
  key.append(definitionId).append(kKeySeparator).append(definitionId);
  return key;
}

Core::ContentKeySet ObjectPreviewPopup::BuildContentKeys(const std::string& previewKey,
                                                         const ProfilePtr& profile) {
  Core::ContentKeySet keys;
  keys.Add(previewKey);
  keys.Add(kUnitPrefabKey);
  // Without a profile the look keeps its default values, and any part id that is blank adds no
  // key.
  DataGame::FigureLook look;
  if (profile) look = DataGame::FigureLook::FromProfile(*profile);
  AddPartKey(keys, kPartBaseVisual, look.BaseVisualId);
  AddPartKey(keys, kPartTwoSided, look.TwoSidedId);
  AddPartKey(keys, kPartPosed, look.PosedId);
  AddPartKey(keys, kPartBody, look.BodyId);
  return keys;
}

void ObjectPreviewPopup::AddPartKey(Core::ContentKeySet& keys, std::string_view category,
                                    const std::optional<std::string>& id) {
  if (IsBlank(id)) return;
  // The category precedes the doubled id: category "Body" with id "b1" gives "Preview/Body/b1/b1".
  std::string key(kKeyPrefix);
  key.append(category).append(kKeySeparator).append(*id).append(kKeySeparator).append(*id);
  keys.Add(key);
}

// Goes depth first through the children, inactive or not, and ignores a null object.
void ObjectPreviewPopup::SetLayerRecursively(const ObjectRef& object, std::int32_t layer) {
  if (!object) return;
  object->SetLayer(layer);
  const auto transform = object->GetTransform();
  for (std::int32_t i = 0; i < transform->ChildCount(); ++i)
    SetLayerRecursively(transform->GetChild(i)->GetGameObject(), layer);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ObjectPreviewPopup)
