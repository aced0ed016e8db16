/*
 * Keeps the profile header's texts, bars and avatar in step with the player state. Start runs
 * Initialise, which builds the avatar, loads the inputs of the stat formulas and then calls
 * RefreshAll; between OnEnable and OnDisable, bus events update single parts. The two maxima are
 * shared state: the refresh methods or the maximum events set them, and the value events divide by
 * them. Both loads are asynchronous, so after each wait the code checks that the panel still
 * exists before it touches a member.
 */
#include "Tarv.UI/Kit/Widgets/ProfileSummaryPanel.h"

#include <exception>
#include <string>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {

using Bus = Core::TypeEventBus;
namespace Texts = KitWidgetTexts;

// Which loadout texts the panel reads: the avatar id, the avatar's body colour and the name
// colour (whose change event is LoadoutLabelBChanged).
const std::optional<std::string>& AvatarIdOf(const Managers::UnitLoadout& loadout) {
  return loadout.TextA;
}
const std::optional<std::string>& BodyColourOf(const Managers::UnitLoadout& loadout) {
  return loadout.LabelC;
}
const std::optional<std::string>& NameColourOf(const Managers::UnitLoadout& loadout) {
  return loadout.LabelB;
}

ProfileSummaryPanel::Maxima DefaultMaxima(const Managers::PlayerStateManager& manager,
                                          const PlayerStats::Inputs& inputs) {
  // The bars are those of the player's own unit in battle: its level, attributes, equipment
  // and passive effects.
  return {PlayerStats::MaxHp(manager, inputs), PlayerStats::MaxPool(manager, inputs)};
}

std::string ValueOverMaximum(std::int64_t value, std::int64_t maximum) {
  return std::to_string(value) + std::string(Texts::kValueSeparator) + std::to_string(maximum);
}

}  // namespace

// The source is created on the first call and returned by reference, so assigning to the result
// replaces it for every panel.
ProfileSummaryPanel::MaximaSource& ProfileSummaryPanel::Formulas() {
  static MaximaSource source = DefaultMaxima;
  return source;
}

ProfileSummaryPanel::AvatarLoader& ProfileSummaryPanel::Loader() {
  static AvatarLoader loader = [](std::optional<std::string> id) {
    return Services::ContentGetters::GetBodyPartPrefabAsync(std::move(id));
  };
  return loader;
}

// Assigns through the returned references, so the replacements last until this call. The default
// loader is written out both here and in Loader, and a change to one has to be made in the other.
void ProfileSummaryPanel::ResetStatics() {
  Formulas() = DefaultMaxima;
  Loader() = [](std::optional<std::string> id) {
    return Services::ContentGetters::GetBodyPartPrefabAsync(std::move(id));
  };
}

float ProfileSummaryPanel::FillOf(std::int64_t value, std::int64_t maximum) {
  if (maximum == 0) return 0.0f;
  // Both sides are converted before the division, since an integer quotient would drop the
  // fraction: 30 of 120 gives 0.25. The result is not clamped, so 150 of 120 gives 1.25.
  return static_cast<float>(value) / static_cast<float>(maximum);
}

// Looks the manager up on each call instead of storing it. The profile is checked here too, which
// lets the callers dereference Profile directly.
Managers::PlayerStateManager& ProfileSummaryPanel::Manager() const {
  const Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Profile) {
    throw Engine::NullReferenceError("ProfileSummaryPanel: no player-state manager or profile");
  }
  return *manager;
}

const Managers::UnitLoadout& ProfileSummaryPanel::Loadout() const {
  const std::shared_ptr<Managers::UnitLoadout>& loadout = Manager().Loadout();
  if (!loadout) throw Engine::NullReferenceError("ProfileSummaryPanel: no loadout");
  return *loadout;
}

// ---- Start and the events

void ProfileSummaryPanel::Start() { Initialise().Forget(); }

Engine::Task<void> ProfileSummaryPanel::Initialise() {
  // Taken before the first wait, because the panel may be destroyed while the coroutine is
  // suspended; the reference then tests false.
  const Engine::Ref<ProfileSummaryPanel> self(this);
  try {
    // The avatar has its own try block, so a failed load is logged and the stats and texts still
    // follow. Errors thrown by BuildAvatar are logged the same way.
    if (co_await LoadAvatarPrefab() && self) BuildAvatar();
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(Texts::kSummaryAvatarLoadFailed) + error.what());
  }
  if (!self) co_return;
  try {
    // Received in a local first, because the member may be written only after the check that the
    // panel still exists.
    PlayerStats::Inputs inputs = co_await PlayerStats::LoadAsync();
    if (!self) co_return;
    statInputs_ = std::move(inputs);
  } catch (const std::exception& error) {
    // The bars still show the level's and attributes' values without the equipment.
    Engine::Debug::LogWarning(std::string(Texts::kSummaryStatsLoadFailed) + error.what());
  }
  if (self) RefreshAll();
}

Engine::Task<void> ProfileSummaryPanel::RebuildAvatar() {
  const Engine::Ref<ProfileSummaryPanel> self(this);
  try {
    if (co_await LoadAvatarPrefab() && self) BuildAvatar();
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(Texts::kSummaryAvatarLoadFailed) + error.what());
  }
}

Engine::Task<bool> ProfileSummaryPanel::LoadAvatarPrefab() {
  const Engine::Ref<ProfileSummaryPanel> self(this);
  // The old avatar goes before the load begins, so none is shown while the new prefab is on its
  // way.
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  avatarInstance_ = {};
  // Each load remembers its own number. If load 4 is still waiting when load 5 starts, load 4
  // finds 5 in the member when it resumes, returns false and leaves the prefab alone, whichever
  // finishes first.
  const std::uint64_t version = ++avatarVersion_;
  Engine::Ref<Engine::GameObject> prefab = co_await Loader()(AvatarIdOf(Loadout()));
  // A newer load (another avatar event) owns the result; a destroyed panel has none.
  if (!self || version != avatarVersion_) co_return false;
  avatarPrefab_ = std::move(prefab);
  co_return true;
}

void ProfileSummaryPanel::BuildAvatar() {
  const bool variantB = Manager().Profile->IsVariantB();
  const Engine::Ref<Engine::GameObject>& object = variantB ? variantBObject_ : otherObject_;
  const Engine::Ref<Engine::GameObject>& parent = variantB ? variantBParent_ : otherParent_;
  // Activated before the prefab check, so the variant's object appears even when there is no
  // avatar to put under the parent.
  object->SetActive(true);
  if (!avatarPrefab_) return;  // nothing to show for an id the content does not have
  avatarInstance_ = Engine::Object::Instantiate(avatarPrefab_, parent->GetTransform());
  // An avatar without this component is kept as instantiated, with no colour applied and nothing
  // hidden.
  if (const auto part = avatarInstance_->GetComponent<DataGame::AppearancePart>()) {
    const std::optional<std::string>& colour = BodyColourOf(Loadout());
    part->SetColours(colour.value_or(std::string()));
    part->HideExtraObject();
  }
}

void ProfileSummaryPanel::OnEnable() { Follow(true); }
void ProfileSummaryPanel::OnDisable() { Follow(false); }

void ProfileSummaryPanel::Follow(bool subscribe) {
  // The event type is deduced from the handler's parameter. One list serves both directions, so
  // what OnEnable subscribes OnDisable also unsubscribes; a new event needs its handler and one
  // more line below.
  auto follow = [&]<class Event>(void (ProfileSummaryPanel::*handler)(const Event&)) {
    auto bound = Bus::Handler<Event>::Bind(this, handler);
    if (subscribe) {
      Bus::Subscribe<Event>(std::move(bound));
    } else {
      Bus::Unsubscribe<Event>(bound);
    }
  };
  follow(&ProfileSummaryPanel::OnBars);
  follow(&ProfileSummaryPanel::OnExperience);
  follow(&ProfileSummaryPanel::OnLevel);
  follow(&ProfileSummaryPanel::OnAvatar);
  follow(&ProfileSummaryPanel::OnSecondPoolValue);
  follow(&ProfileSummaryPanel::OnHpValue);
  follow(&ProfileSummaryPanel::OnName);
  follow(&ProfileSummaryPanel::OnNameColour);
  follow(&ProfileSummaryPanel::OnSecondPoolMax);
  follow(&ProfileSummaryPanel::OnHpMax);
}

void ProfileSummaryPanel::OnLevel(const Managers::WalletValueEChanged& event) {
  levelText_->SetText(std::to_string(event.value));
}

void ProfileSummaryPanel::OnSecondPoolValue(const DataGame::PartyEnergyChanged& event) {
  // Uses the stored maximum and does not run the formulas, so the bar is measured against whatever
  // the last refresh or maximum event left there.
  secondPoolFill_->SetFillAmount(FillOf(event.Energy, secondPoolMaximum_));
  secondPoolText_->SetText(ValueOverMaximum(event.Energy, secondPoolMaximum_));
}

void ProfileSummaryPanel::OnHpValue(const DataGame::PartyHpChanged& event) {
  hpFill_->SetFillAmount(FillOf(event.Hp, hpMaximum_));
  hpText_->SetText(ValueOverMaximum(event.Hp, hpMaximum_));
}

void ProfileSummaryPanel::OnSecondPoolMax(const SecondPoolMaximumMessage& event) {
  secondPoolMaximum_ = event.value;
  // Clearing the flag keeps the next refresh from overwriting this value with the formula's. Text
  // and bar are not redrawn here; they pick up the new maximum at the next value event or refresh.
  statsFromFormulas_ = false;
}

void ProfileSummaryPanel::OnHpMax(const HpMaximumMessage& event) {
  hpMaximum_ = event.value;
  statsFromFormulas_ = false;
}

// ---- Refreshes

void ProfileSummaryPanel::RefreshAll() {
  // Needs a profile and a loadout, otherwise the accessors throw. Initialise calls this after its
  // attempt to load the stat inputs, so that the maxima computed below can include them.
  const Managers::PlayerProfile& profile = *Manager().Profile;
  SetName(profile.TextA.value_or(std::string()));
  ApplyNameColour();
  levelText_->SetText(std::to_string(profile.WalletE));
  RefreshExperience();
  RefreshSecondPool();
  RefreshHp();
}

void ProfileSummaryPanel::SetName(const std::string& name) { nameText_->SetText(name); }

void ProfileSummaryPanel::ApplyNameColour() {
  const std::optional<std::string>& colour = NameColourOf(Loadout());
  Core::TextHelpers::ApplyColour(nameText_, colour.value_or(std::string()));
}

void ProfileSummaryPanel::RefreshExperience() {
  const Managers::PlayerProfile& profile = *Manager().Profile;
  // With 250 of 1000 the bar fills to 0.25. If the second number is 0, the text still shows both
  // numbers and the bar stays empty.
  experienceText_->SetText(ValueOverMaximum(profile.WalletA, profile.ValueI));
  experienceFill_->SetFillAmount(FillOf(profile.WalletA, profile.ValueI));
}

void ProfileSummaryPanel::RefreshBars() {
  RefreshSecondPool();
  RefreshHp();
}

void ProfileSummaryPanel::RefreshHp() {
  // The source computes both maxima and one is taken here, so RefreshBars runs it twice while the
  // formulas are in use.
  if (statsFromFormulas_) hpMaximum_ = Formulas()(Manager(), statInputs_).hp;
  // A refresh knows the maximum but not the current value, so it shows a full bar: a maximum of
  // 120 reads 120 over 120 with fill 1. A later OnHpValue with 30 brings the fill down to 0.25.
  hpText_->SetText(ValueOverMaximum(hpMaximum_, hpMaximum_));
  hpFill_->SetFillAmount(hpMaximum_ == 0 ? 0.0f : 1.0f);
}

void ProfileSummaryPanel::RefreshSecondPool() {
  // Same scheme as RefreshHp: recomputed while the flag is set, otherwise the stored maximum
  // stands, and the bar is drawn full until OnSecondPoolValue brings a current value.
  if (statsFromFormulas_) secondPoolMaximum_ = Formulas()(Manager(), statInputs_).secondPool;
  secondPoolText_->SetText(ValueOverMaximum(secondPoolMaximum_, secondPoolMaximum_));
  secondPoolFill_->SetFillAmount(secondPoolMaximum_ == 0 ? 0.0f : 1.0f);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ProfileSummaryPanel)
