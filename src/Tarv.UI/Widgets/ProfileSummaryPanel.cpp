/*
 * Shows the player's name, level, experience, two pool bars and avatar. Start launches Initialise,
 * which loads and builds the avatar and then fills in every text and bar, even if the avatar
 * failed. From OnEnable to OnDisable the panel follows bus events that update single parts. The
 * value events and the refreshes share the two stored maxima, which come from the formulas until a
 * maximum event replaces them. Avatar loads overlap safely through a version counter that lets
 * only the newest one deliver its prefab.
 */
#include "Tarv.UI/Widgets/ProfileSummaryPanel.h"

#include <exception>
#include <string>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Widgets/KitWidgetTexts.h"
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

// Missing attributes or a missing profile count as zero here instead of throwing. WalletE serves
// as the level, the same value the level text shows.
ProfileSummaryPanel::Maxima DefaultMaxima(const Managers::PlayerStateManager& manager) {
  // The bars are those of the player's own unit in battle: HP = Stat5 over attribute 4 and the
  // second pool = Stat2 over attribute 3 of the player's attribute record, at the profile's
  // level. The loadout's equipment carries no effect sources, so only these count.
  const std::int32_t hpAttribute = manager.Attributes ? manager.Attributes->Attribute4 : 0;
  const std::int32_t poolAttribute = manager.Attributes ? manager.Attributes->Attribute3 : 0;
  const auto level = static_cast<std::int32_t>(manager.Profile ? manager.Profile->WalletE : 0);
  const DataGame::StatFormulas::Source none;
  return {DataGame::StatFormulas::Stat5(level, hpAttribute, none, none, none, nullptr),
          DataGame::StatFormulas::Stat2(level, poolAttribute, none, none, none, nullptr)};
}

std::string ValueOverMaximum(std::int64_t value, std::int64_t maximum) {
  return std::to_string(value) + std::string(Texts::kValueSeparator) + std::to_string(maximum);
}

}  // namespace

// Returns a reference to a function-local static, so assigning to the result replaces the formulas
// for every panel until ResetStatics restores the default. Loader works the same way.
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

void ProfileSummaryPanel::ResetStatics() {
  Formulas() = DefaultMaxima;
  Loader() = [](std::optional<std::string> id) {
    return Services::ContentGetters::GetBodyPartPrefabAsync(std::move(id));
  };
}

// A zero maximum gives an empty bar instead of a division by zero. The ratio is not clamped here:
// 30 of 120 gives 0.25, and 150 of 120 gives 1.25.
float ProfileSummaryPanel::FillOf(std::int64_t value, std::int64_t maximum) {
  if (maximum == 0) return 0.0f;
  return static_cast<float>(value) / static_cast<float>(maximum);
}

// Throws unless both the manager and its profile exist, which is why callers use Profile without a
// check of their own.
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
  // The panel can be destroyed while the load is pending, so self is tested after the wait before
  // any member is used.
  const Engine::Ref<ProfileSummaryPanel> self(this);
  try {
    if (co_await LoadAvatarPrefab() && self) BuildAvatar();
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(Texts::kSummaryAvatarLoadFailed) + error.what());
  }
  // Outside the try block, so a failed avatar load is logged and the texts and bars are still
  // filled.
  if (self) RefreshAll();
}

// The same load and build as in Initialise, but without the refresh: a new avatar leaves the texts
// and bars as they are.
Engine::Task<void> ProfileSummaryPanel::RebuildAvatar() {
  const Engine::Ref<ProfileSummaryPanel> self(this);
  try {
    if (co_await LoadAvatarPrefab() && self) BuildAvatar();
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(Texts::kSummaryAvatarLoadFailed) + error.what());
  }
}

// Removes the old avatar before loading, so none is shown during the wait. True means that this
// call's prefab was stored, though it may be null; false tells the caller to build nothing.
Engine::Task<bool> ProfileSummaryPanel::LoadAvatarPrefab() {
  const Engine::Ref<ProfileSummaryPanel> self(this);
  if (avatarInstance_) Engine::Object::Destroy(avatarInstance_);
  avatarInstance_ = {};
  // Each call takes its own number. If call 1 is still waiting when call 2 raises the counter to
  // 2, call 1 resumes, sees that 1 differs from 2 and drops its prefab.
  const std::uint64_t version = ++avatarVersion_;
  Engine::Ref<Engine::GameObject> prefab = co_await Loader()(AvatarIdOf(Loadout()));
  // A newer load (another avatar event) owns the result; a destroyed panel has none.
  if (!self || version != avatarVersion_) co_return false;
  avatarPrefab_ = std::move(prefab);
  co_return true;
}

// Relies on LoadAvatarPrefab having just returned true, so avatarPrefab_ holds the result of the
// newest load. The profile's variant picks both the object to show and the parent for the
// instance.
void ProfileSummaryPanel::BuildAvatar() {
  const bool variantB = Manager().Profile->IsVariantB();
  const Engine::Ref<Engine::GameObject>& object = variantB ? variantBObject_ : otherObject_;
  const Engine::Ref<Engine::GameObject>& parent = variantB ? variantBParent_ : otherParent_;
  object->SetActive(true);
  if (!avatarPrefab_) return;  // nothing to show for an id the content does not have
  avatarInstance_ = Engine::Object::Instantiate(avatarPrefab_, parent->GetTransform());
  if (const auto part = avatarInstance_->GetComponent<DataGame::AppearancePart>()) {
    const std::optional<std::string>& colour = BodyColourOf(Loadout());
    // A loadout without a body colour passes an empty text.
    part->SetColours(colour.value_or(std::string()));
    part->HideExtraObject();
  }
}

void ProfileSummaryPanel::OnEnable() { Follow(true); }
void ProfileSummaryPanel::OnDisable() { Follow(false); }

// One list serves both directions, so a handler added here is also removed on disable. The event
// type is deduced from the handler's parameter. Unsubscribing binds the same panel and method
// afresh, so it relies on the bus treating equal bindings as the same one.
void ProfileSummaryPanel::Follow(bool subscribe) {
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
  secondPoolFill_->SetFillAmount(FillOf(event.Energy, secondPoolMaximum_));
  secondPoolText_->SetText(ValueOverMaximum(event.Energy, secondPoolMaximum_));
}

// The event carries only the current value; the maximum is the one stored last. With 120 stored, a
// value of 30 fills a quarter of the bar.
void ProfileSummaryPanel::OnHpValue(const DataGame::PartyHpChanged& event) {
  hpFill_->SetFillAmount(FillOf(event.Hp, hpMaximum_));
  hpText_->SetText(ValueOverMaximum(event.Hp, hpMaximum_));
}

void ProfileSummaryPanel::OnSecondPoolMax(const SecondPoolMaximumMessage& event) {
  secondPoolMaximum_ = event.value;
  // The flag covers both pools: after a maximum event for either one, neither refresh asks the
  // formulas again. The new maximum is drawn with the next value event or refresh.
  statsFromFormulas_ = false;
}

void ProfileSummaryPanel::OnHpMax(const HpMaximumMessage& event) {
  hpMaximum_ = event.value;
  statsFromFormulas_ = false;
}

// ---- Refreshes

void ProfileSummaryPanel::RefreshAll() {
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
  // The colour comes from the loadout, not the profile, so this throws when there is no loadout.
  const std::optional<std::string>& colour = NameColourOf(Loadout());
  Core::TextHelpers::ApplyColour(nameText_, colour.value_or(std::string()));
}

void ProfileSummaryPanel::RefreshExperience() {
  const Managers::PlayerProfile& profile = *Manager().Profile;
  experienceText_->SetText(ValueOverMaximum(profile.WalletA, profile.ValueI));
  experienceFill_->SetFillAmount(FillOf(profile.WalletA, profile.ValueI));
}

void ProfileSummaryPanel::RefreshBars() {
  RefreshSecondPool();
  RefreshHp();
}

// Draws the pool as full, since no current value is read here: a maximum of 120 shows 120 on both
// sides and a fill of 1. A later OnHpValue puts in the actual value. RefreshSecondPool follows the
// same pattern.
void ProfileSummaryPanel::RefreshHp() {
  if (statsFromFormulas_) hpMaximum_ = Formulas()(Manager()).hp;
  hpText_->SetText(ValueOverMaximum(hpMaximum_, hpMaximum_));
  hpFill_->SetFillAmount(hpMaximum_ == 0 ? 0.0f : 1.0f);
}

void ProfileSummaryPanel::RefreshSecondPool() {
  if (statsFromFormulas_) secondPoolMaximum_ = Formulas()(Manager()).secondPool;
  secondPoolText_->SetText(ValueOverMaximum(secondPoolMaximum_, secondPoolMaximum_));
  secondPoolFill_->SetFillAmount(secondPoolMaximum_ == 0 ? 0.0f : 1.0f);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ProfileSummaryPanel)
