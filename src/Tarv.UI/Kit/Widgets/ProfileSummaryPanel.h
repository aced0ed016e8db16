#pragma once
// ProfileSummaryPanel: the header block of the signed-in player: name in its chosen colour,
// level, experience, HP and second-pool bars, and the avatar built from a downloadable
// prefab. Reads the player-state manager at Start and follows ten change events while
// enabled. The two maxima come from the stat formulas until a maximum event supplies one;
// from then on neither is recomputed. A maximum of 0 fills its bar 0, never a quotient.
// BarsChangedMessage, AvatarChangedMessage and the two maximum events are published by the
// settings screens and the battle-mode panel; they are declared here until those land.
// Owned by: its GameObject. Thread: main thread only; the avatar load resumes there.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Kit/Widgets/PlayerStats.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Managers {
class PlayerStateManager;
}

namespace Tarv::UI {

struct BarsChangedMessage {};
struct AvatarChangedMessage {};
struct SecondPoolMaximumMessage {
  std::int32_t value = 0;
};
struct HpMaximumMessage {
  std::int32_t value = 0;
};

class ProfileSummaryPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ProfileSummaryPanel, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, levelText_, experienceText_, hpText_, secondPoolText_, experienceFill_,
                hpFill_, secondPoolFill_, variantBParent_, variantBObject_, otherParent_,
                otherObject_)

 public:
  ProfileSummaryPanel() = default;

  struct Maxima {
    std::int32_t hp = 0;
    std::int32_t secondPool = 0;
  };
  using MaximaSource =
      std::function<Maxima(const Managers::PlayerStateManager&, const PlayerStats::Inputs&)>;
  using AvatarLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::optional<std::string>)>;

  // The maxima from the stat formulas (replaceable in tests; reset with the statics).
  static MaximaSource& Formulas();
  // Loads the avatar prefab by the loadout's avatar id (replaceable in tests).
  static AvatarLoader& Loader();
  static void ResetStatics();

  // value / maximum as a single-precision quotient; 0 when the maximum is 0.
  static float FillOf(std::int64_t value, std::int64_t maximum);

  void RefreshAll();
  void RefreshExperience();
  void RefreshHp();
  void RefreshSecondPool();
  void RefreshBars();
  void ApplyNameColour();
  void SetName(const std::string& name);

  bool StatsFromFormulas() const { return statsFromFormulas_; }
  std::int32_t HpMaximum() const { return hpMaximum_; }
  std::int32_t SecondPoolMaximum() const { return secondPoolMaximum_; }
  const Engine::Ref<Engine::GameObject>& AvatarInstance() const { return avatarInstance_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task<void> Initialise();
  Engine::Task<void> RebuildAvatar();
  // Destroys the current avatar and loads the prefab; answers whether this load is still
  // the newest one once it has finished (an older one builds nothing).
  Engine::Task<bool> LoadAvatarPrefab();
  void BuildAvatar();
  Managers::PlayerStateManager& Manager() const;
  const Managers::UnitLoadout& Loadout() const;

  void OnBars(const BarsChangedMessage&) { RefreshBars(); }
  void OnExperience(const Managers::WalletValueAChanged&) { RefreshExperience(); }
  void OnLevel(const Managers::WalletValueEChanged& event);
  void OnAvatar(const AvatarChangedMessage&) { RebuildAvatar().Forget(); }
  void OnSecondPoolValue(const DataGame::PartyEnergyChanged& event);
  void OnHpValue(const DataGame::PartyHpChanged& event);
  void OnName(const Managers::ProfileNameChanged& event) { SetName(event.name); }
  void OnNameColour(const Managers::LoadoutLabelBChanged&) { ApplyNameColour(); }
  void OnSecondPoolMax(const SecondPoolMaximumMessage& event);
  void OnHpMax(const HpMaximumMessage& event);
  void Follow(bool subscribe);

  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::Text> experienceText_;
  Engine::Ref<Engine::Text> hpText_;
  Engine::Ref<Engine::Text> secondPoolText_;
  Engine::Ref<Engine::Image> experienceFill_;
  Engine::Ref<Engine::Image> hpFill_;
  Engine::Ref<Engine::Image> secondPoolFill_;
  Engine::Ref<Engine::GameObject> variantBParent_;
  Engine::Ref<Engine::GameObject> variantBObject_;
  Engine::Ref<Engine::GameObject> otherParent_;
  Engine::Ref<Engine::GameObject> otherObject_;

  Engine::Ref<Engine::GameObject> avatarInstance_;
  Engine::Ref<Engine::GameObject> avatarPrefab_;
  // The equipped sources and passive effects loaded at start, for the formula maxima.
  PlayerStats::Inputs statInputs_;
  std::int32_t hpMaximum_ = 0;
  std::int32_t secondPoolMaximum_ = 0;
  bool statsFromFormulas_ = true;
  std::uint64_t avatarVersion_ = 0;
};

}  // namespace Tarv::UI
