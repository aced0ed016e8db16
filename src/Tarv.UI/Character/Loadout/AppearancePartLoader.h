#pragma once
// Puts a character look on a CharacterAppearance: all at once from a stored preset, or one
// part at a time while the player browses. Part loads overlap; every part number has the
// version of its newest load (one counter for all parts), and a load whose version is no
// longer its part's installs nothing. A load that really waits for content counts as pending
// in a tracker keyed by part number, which drives the busy indicator; only the request holding
// the key's current token ends its entry. Disabling forgets every version and turns the
// indicator off.
// Parts: 0 two-sided part, 1 tinted part, 2 base visual, 3 body part, 4 body colours.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.UI/Kit/Actions/PendingRequestTracker.h"
#include "Tarv.UI/Kit/Widgets/BusyIndicator.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class AppearancePartLoader final : public Engine::Behaviour {
  ENGINE_COMPONENT(AppearancePartLoader, Engine::Behaviour)
  ENGINE_FIELDS(appearance_, busyIndicator_)

 public:
  using Id = std::optional<std::string>;
  static constexpr std::int32_t kTwoSidedPart = 0;
  static constexpr std::int32_t kTintedPart = 1;
  static constexpr std::int32_t kBaseVisual = 2;
  static constexpr std::int32_t kBodyPart = 3;
  static constexpr std::int32_t kBodyColours = 4;

  AppearancePartLoader() = default;

  // The whole look of a preset through the appearance loader (its failures are the task's);
  // part versions and the tracker are not involved.
  Engine::Task<void> ApplyPreset(const Game::CatalogSlotRecord& preset);
  // Loads and installs one part (started, not awaited); a failure is logged.
  void ShowPart(Id id, std::int32_t part);
  bool IsCurrent(std::int32_t part, std::int32_t version) const;

  // The body part's content id for the player's variant: the variant ending removed, then
  // the variant's own ending appended.
  static std::string BodyPartId(const std::string& id, bool variantB);

  void SetAppearance(Engine::Ref<DataGame::CharacterAppearance> appearance) {
    appearance_ = std::move(appearance);
  }
  void SetBusyIndicator(Engine::Ref<BusyIndicator> indicator) {
    busyIndicator_ = std::move(indicator);
  }
  bool IsBusy() const { return tracker_ && tracker_->IsBusy(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static Engine::Task<void> ShowPartAsync(Engine::Ref<AppearancePartLoader> self, Id id,
                                          std::int32_t part, std::int32_t version);
  static Engine::Task<void> LoadPartAsync(Engine::Ref<AppearancePartLoader> self, Id id,
                                          std::int32_t part, std::int32_t version);

  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<BusyIndicator> busyIndicator_;
  std::optional<PendingRequestTracker<std::int32_t>> tracker_;
  std::unordered_map<std::int32_t, std::int32_t> versions_;
  std::int32_t versionCounter_ = 0;
};

}  // namespace Tarv::UI::DataScreens
