/*
 * Loads single parts of a figure preview and puts them on the appearance, making sure a slow load
 * can't overwrite a newer choice. ShowPart gives each request a version and starts it;
 * LoadPartAsync applies the result only if IsCurrent still finds that version recorded for the
 * part. The tracker separately follows requests that had to wait, which drives the busy indicator.
 * ApplyPreset stands apart from this and hands a whole preset to AppearanceLoader.
 */
#include "Tarv.UI/Character/Loadout/AppearancePartLoader.h"

#include <exception>
#include <regex>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "Tarv.UI/Character/Loadout/LoadoutSlots.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::DataScreens {

namespace {

// The body part ids end in the variant they were made for.
constexpr const char* kVariantEnding = "_[ab]$";
constexpr std::string_view kVariantASuffix = "_a";
constexpr std::string_view kVariantBSuffix = "_b";

// The preview family that loads each prefab part.
std::int32_t FamilyOfPart(std::int32_t part) { return part; }

}  // namespace

// Replaces one trailing variant ending or adds the missing one: for variant B, "x_a" and "x" both
// become "x_b".
std::string AppearancePartLoader::BodyPartId(const std::string& id, bool variantB) {
  static const std::regex ending(kVariantEnding);
  return std::regex_replace(id, ending, "") +
         std::string(variantB ? kVariantBSuffix : kVariantASuffix);
}

void AppearancePartLoader::Awake() {
  Engine::Ref<BusyIndicator> indicator = busyIndicator_;
  PendingRequestTracker<std::int32_t>::BusyChanged onBusy;
  if (indicator) {
    onBusy = [indicator](bool busy) {
      if (indicator) indicator->SetBusy(busy);
    };
  }
  tracker_.emplace(PendingRequestTracker<std::int32_t>::Create(std::move(onBusy)));
}

// Emptying versions_ makes every load under way fail IsCurrent, even if the component is enabled
// again before it finishes. versionCounter_ is not reset here, so an old number can't match a new
// request.
void AppearancePartLoader::OnDisable() {
  if (tracker_) tracker_->Clear();
  versions_.clear();
}

// Without a manager or profile the variant is passed as empty text. The slot numbers follow
// ApplyAsync's parameters, so they must not be sorted.
Engine::Task<void> AppearancePartLoader::ApplyPreset(const Game::CatalogSlotRecord& preset) {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  std::string variant;
  if (manager && manager->Profile) variant = manager->Profile->VariantText.value_or(std::string());
  return DataGame::AppearanceLoader::ApplyAsync(
      appearance_, std::move(variant), LoadoutSlots::PresetId(preset, 2),
      LoadoutSlots::PresetId(preset, 0), LoadoutSlots::PresetId(preset, 1),
      LoadoutSlots::PresetId(preset, 4), preset.ColourCode, std::nullopt);
}

// If a part is requested as version 5 and again as version 6, the map holds 6 and the result of 5
// is dropped.
bool AppearancePartLoader::IsCurrent(std::int32_t part, std::int32_t version) const {
  if (!IsActiveAndEnabled() || !appearance_) return false;
  auto found = versions_.find(part);
  return found != versions_.end() && found->second == version;
}

void AppearancePartLoader::ShowPart(Id id, std::int32_t part) {
  if (!appearance_) return;
  const std::int32_t version = ++versionCounter_;
  // Ends the wait of the part's previous request; the new one begins its own only if it has to
  // wait.
  if (tracker_) tracker_->End(part);
  versions_[part] = version;
  ShowPartAsync(Engine::Ref<AppearancePartLoader>(this), std::move(id), part, version).Forget();
}

Engine::Task<void> AppearancePartLoader::ShowPartAsync(Engine::Ref<AppearancePartLoader> self,
                                                       Id id, std::int32_t part,
                                                       std::int32_t version) {
  // The part is applied inside the scope, before Dispose. Catching the exception here logs a
  // failed load and still lets it reach Dispose; the task was forgotten, so no caller would handle
  // it.
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  {
    Core::LeaseScopeRestorer restorer = scope->Enter();
    try {
      co_await LoadPartAsync(self, std::move(id), part, version);
    } catch (const std::exception& error) {
      Engine::Debug::LogException(error, self.Get());
    }
  }
  if (Engine::Application::IsPlaying()) Core::AssetMemoryJanitor::Start();
  scope->Dispose();
}

Engine::Task<void> AppearancePartLoader::LoadPartAsync(Engine::Ref<AppearancePartLoader> self,
                                                       Id id, std::int32_t part,
                                                       std::int32_t version) {
  if (part == kBodyColours) {
    self->appearance_->SetBodyColours(id.value_or(std::string()));
    co_return;
  }
  if (part < kTwoSidedPart || part > kBodyPart) co_return;
  if (part == kBodyPart && id) {
    Engine::Ref<Managers::PlayerStateManager> manager =
        Managers::PlayerStateManager::TryGetInstance();
    // With no manager or profile, variant A is used.
    const bool variantB = manager && manager->Profile && manager->Profile->IsVariantB();
    id = BodyPartId(*id, variantB);
  }
  // The token of the request once it had to wait; 0 while it did not.
  auto token = std::make_shared<std::int32_t>(0);
  auto beginIfCurrent = [self, part, version, token] {
    if (self && self->IsCurrent(part, version) && self->tracker_) {
      *token = self->tracker_->Begin(part);
    }
  };
  // Ends the wait on every way out, including an exception or a stale result. Passing the token
  // keeps an outdated request from ending the wait of a newer one for the same part.
  struct EndOnExit {
    Engine::Ref<AppearancePartLoader> self;
    std::int32_t part;
    std::shared_ptr<std::int32_t> token;
    ~EndOnExit() {
      if (*token != 0 && self && self->tracker_) self->tracker_->EndIfCurrent(part, *token);
    }
  } endOnExit{self, part, token};

  Engine::Task<LoadoutContent::Prefab> load =
      LoadoutContent::Current().LoadPart(FamilyOfPart(part), std::move(id), beginIfCurrent);
  LoadoutContent::Prefab prefab = co_await std::move(load);
  // A null prefab leaves the part shown so far in place.
  if (!self || !self->IsCurrent(part, version) || !prefab) co_return;
  switch (part) {
    case kTwoSidedPart: self->appearance_->SetTwoSidedPart(prefab); break;
    case kTintedPart: self->appearance_->SetPosedPart(prefab); break;
    case kBaseVisual: self->appearance_->SetBaseVisualDirect(prefab); break;
    case kBodyPart: self->appearance_->SetBodyPart(prefab); break;
    default: break;
  }
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::AppearancePartLoader)
