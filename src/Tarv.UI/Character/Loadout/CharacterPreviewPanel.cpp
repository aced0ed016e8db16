/*
 * Runs the asynchronous loads that dress the preview character and discards answers that come too
 * late. ShowItem stamps a request with a number from one counter and stores it under the item's
 * runtime type; ShowItemAsync wraps the load in a lease scope and logs its failure; LoadItemAsync
 * fetches the part and installs it only while its number is still the stored one. The tracker,
 * created in Awake, hands out tokens of its own, which are separate from the request numbers.
 * Forget empties both records, so item loads still in flight become stale.
 */
#include "Tarv.UI/Character/Loadout/CharacterPreviewPanel.h"

#include <exception>
#include <memory>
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

void CharacterPreviewPanel::Awake() {
  // The indicator is captured at this moment, so it has to be assigned before Awake; the tracker
  // does not follow a later SetBusyIndicator. Without an indicator the callback stays empty.
  Engine::Ref<BusyIndicator> indicator = busyIndicator_;
  PendingRequestTracker<std::type_index>::BusyChanged onBusy;
  if (indicator) {
    onBusy = [indicator](bool busy) {
      if (indicator) indicator->SetBusy(busy);
    };
  }
  tracker_.emplace(PendingRequestTracker<std::type_index>::Create(std::move(onBusy)));
}

void CharacterPreviewPanel::Forget() {
  if (tracker_) tracker_->Clear();
  // The counter is deliberately not reset with the map. If request 5 is in flight here, the next
  // one gets 6, so the late answer of 5 cannot match a new entry.
  latest_.clear();
}

void CharacterPreviewPanel::OnDisable() { Forget(); }

void CharacterPreviewPanel::Reset() {
  // Requests are dropped before the character is stripped, so an item load that finishes later
  // cannot dress it again.
  Forget();
  if (appearance_) appearance_->ClearAll();
}

Engine::Task<void> CharacterPreviewPanel::LoadAsync() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  std::string variant;
  std::optional<std::string> ids[kSlotCount];
  std::optional<std::string> colours;
  if (manager && manager->Profile) variant = manager->Profile->VariantText.value_or(std::string());
  if (manager && manager->Loadout()) {
    for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
      ids[slot] = LoadoutSlots::EquippedId(*manager->Loadout(), slot);
    }
    colours = LoadoutSlots::ColourCode(*manager->Loadout());
  }
  return DataGame::AppearanceLoader::ApplyAsync(appearance_, std::move(variant), ids[2], ids[0],
                                                ids[1], ids[4], colours, std::nullopt);
}

void CharacterPreviewPanel::SetColour(const std::string& colourCode) {
  if (appearance_) appearance_->SetBodyColours(colourCode);
}

bool CharacterPreviewPanel::IsCurrent(std::type_index key, std::int32_t token) const {
  // LoadItemAsync relies on this test of the appearance when it uses the pointer after its own
  // check.
  if (!IsActiveAndEnabled() || !appearance_) return false;
  auto found = latest_.find(key);
  return found != latest_.end() && found->second == token;
}

void CharacterPreviewPanel::ShowItem(const Item& item) {
  if (!item || !appearance_) return;
  // typeid on the dereferenced pointer gives the runtime type, so items of different classes do
  // not supersede each other. It needs the null check above.
  const std::type_index key(typeid(*item.Get()));
  // The superseded request's busy entry ends now; otherwise it would stay until that older load
  // finished, even if the new one never has to wait.
  if (tracker_) tracker_->End(key);
  const std::int32_t token = ++counter_;
  latest_.insert_or_assign(key, token);
  ShowItemAsync(Engine::Ref<CharacterPreviewPanel>(this), item, key, token).Forget();
}

Engine::Task<void> CharacterPreviewPanel::ShowItemAsync(Engine::Ref<CharacterPreviewPanel> self,
                                                        Item item, std::type_index key,
                                                        std::int32_t token) {
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  {
    Core::LeaseScopeRestorer restorer = scope->Enter();
    // Nobody awaits this task, so a failure is logged here. Catching it inside also lets the code
    // below dispose the scope after a failed load.
    try {
      co_await LoadItemAsync(self, std::move(item), key, token);
    } catch (const std::exception& error) {
      Engine::Debug::LogException(error, self.Get());
    }
  }
  scope->Dispose();
  if (Engine::Application::IsPlaying()) Core::AssetMemoryJanitor::Start();
}

Engine::Task<void> CharacterPreviewPanel::LoadItemAsync(Engine::Ref<CharacterPreviewPanel> self,
                                                        Item item, std::type_index key,
                                                        std::int32_t token) {
  const std::int32_t family = PartFamilyOfItem(item.Get());
  if (family < 0) co_return;
  // Shared between the callback, which writes the tracker's token, and the guard below, which
  // reads it at the end. Zero means that no busy entry was begun.
  auto begun = std::make_shared<std::int32_t>(0);
  auto beginIfCurrent = [self, key, token, begun] {
    if (self && self->IsCurrent(key, token) && self->tracker_) *begun = self->tracker_->Begin(key);
  };
  struct EndRequest {
    Engine::Ref<CharacterPreviewPanel> self;
    std::type_index key;
    std::shared_ptr<std::int32_t> begun;
    // A destructor covers the normal end, the early returns and a throwing load alike.
    // EndIfCurrent gets this request's own token, so a newer entry under the same key is left
    // alone.
    ~EndRequest() {
      if (*begun != 0 && self && self->tracker_) self->tracker_->EndIfCurrent(key, *begun);
    }
  } endRequest{self, key, begun};

  Engine::Task<LoadoutContent::Prefab> load =
      LoadoutContent::Current().LoadPart(family, item->Id, beginIfCurrent);
  LoadoutContent::Prefab prefab = co_await std::move(load);
  // During the wait the panel may have gone or a newer request may have taken over. An empty
  // prefab also ends here, so the character keeps the part it wears.
  if (!self || !self->IsCurrent(key, token) || !prefab) co_return;
  Engine::Ref<DataGame::CharacterAppearance> appearance = self->appearance_;
  switch (family) {
    case 0: appearance->SetTwoSidedPart(prefab); break;
    case 1: appearance->SetPosedPart(prefab); break;
    case 2: appearance->SetBaseVisualDirect(prefab); break;
    case 3: appearance->SetBodyPart(prefab); break;
    default: break;
  }
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::CharacterPreviewPanel)
