/*
 * Turns the ids of worn items into loaded prefabs and hands them to a CharacterAppearance.
 * ApplyAsync sets variant and colours at once, prepares the keys from PrepareKeys, awaits five
 * loads together and then calls the part setters. After each of the two waits it checks the
 * generation taken at the start and stops when the appearance is gone or has moved on. The loading
 * functions sit in one shared AppearanceContent, which a running apply copies.
 */
#include "Tarv.DataGame/Figures/AppearanceLoader.h"

#include <memory>
#include <utility>

#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/OperationLeaseScope.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::DataGame {
namespace {

using Services::ContentGetters;
namespace Keys = Services::ServicesTexts;

// Built from the defaults on first use. The static reset assigns into this same object, so a
// reference got from Current() stays valid and sees the restored functions.
AppearanceContent& Storage() {
  static AppearanceContent content = AppearanceContent::Defaults();
  return content;
}

bool IsBlank(const AppearanceContent::Id& id) { return Engine::Utf8::IsNullOrWhiteSpace(id); }

// The empty test comes first: the figure can go away while an apply waits, and the generation can
// be asked only of one that is still there.
bool IsStale(const Engine::Ref<CharacterAppearance>& appearance, std::int32_t generation) {
  return !appearance || !appearance->IsCurrentLoad(generation);
}

}  // namespace

ENGINE_STATIC_RESET("DataGame.AppearanceContent", { Storage() = AppearanceContent::Defaults(); })

AppearanceContent& AppearanceContent::Current() { return Storage(); }

AppearanceContent AppearanceContent::Defaults() {
  AppearanceContent content;
  content.Prepare = [](std::vector<std::string> keys, std::string label) {
    return Core::ContentPreparer::PrepareAsync(std::move(keys), {}, std::move(label), true);
  };
  content.LoadBodyPart = [](Id id) {
    return ContentGetters::GetBodyPartPrefabAsync(std::move(id));
  };
  content.LoadBaseVisual = [](Id id) {
    return ContentGetters::GetBaseVisualPrefabAsync(std::move(id));
  };
  content.LoadTwoSidedPart = [](Id id) {
    return ContentGetters::GetTwoSidedPartPrefabAsync(std::move(id));
  };
  content.LoadPosedPart = [](Id id) {
    return ContentGetters::GetPosedPartPrefabAsync(std::move(id));
  };
  content.LoadJoined = [](Id a, Id b) {
    return ContentGetters::GetJoinedKeyAsync(std::move(a), std::move(b));
  };
  return content;
}

std::string AppearanceLoader::BodyPartKey(const Id& id) {
  return ContentGetters::PrefabKey(Keys::kBodyPartPrefix, id);
}
std::string AppearanceLoader::BaseVisualKey(const Id& id) {
  return ContentGetters::PrefabKey(Keys::kBaseVisualPrefix, id);
}
std::string AppearanceLoader::TwoSidedPartKey(const Id& id) {
  return ContentGetters::PrefabKey(Keys::kTwoSidedPartPrefix, id);
}
std::string AppearanceLoader::PosedPartKey(const Id& id) {
  return ContentGetters::PrefabKey(Keys::kPosedPartPrefix, id);
}

std::vector<std::string> AppearanceLoader::PrepareKeys(const Id& baseVisualId, const Id& twoSidedId,
                                                       const Id& posedId, const Id& bodyId,
                                                       const Id& alternativeKey) {
  std::vector<std::string> keys;
  if (!IsBlank(twoSidedId)) keys.push_back(TwoSidedPartKey(twoSidedId));
  if (!IsBlank(posedId)) keys.push_back(PosedPartKey(posedId));
  if (!IsBlank(baseVisualId)) keys.push_back(BaseVisualKey(baseVisualId));
  if (!IsBlank(bodyId)) keys.push_back(BodyPartKey(bodyId));
  // JoinTrimmed can still answer none, and then no key is added. With a base visual and an
  // alternative as the only ids, the list is the base visual key followed, if there is one, by the
  // joined key.
  if (!IsBlank(baseVisualId) && !IsBlank(alternativeKey)) {
    if (std::optional<std::string> joined =
            Data::TextUtil::JoinTrimmed(*baseVisualId, *alternativeKey)) {
      keys.push_back(std::move(*joined));
    }
  }
  return keys;
}

Engine::Task<void> AppearanceLoader::ApplyAsync(Engine::Ref<CharacterAppearance> appearance,
                                                std::string variant, Id baseVisualId, Id twoSidedId,
                                                Id posedId, Id bodyId, Id colours,
                                                Id alternativeKey) {
  OperationLeaseScope leases;
  // Copied: a test or a start-up hook replacing the services must not pull them from under
  // a running apply.
  const AppearanceContent content = AppearanceContent::Current();
  const std::int32_t generation = appearance->BeginLoad();
  // Must precede SetBodyPart, which picks its socket by the variant. Colours are stored before it
  // too, so that the new body part is painted as it is placed.
  appearance->SetVariant(std::move(variant));
  if (colours) appearance->SetBodyColours(*colours);

  std::vector<std::string> keys =
      PrepareKeys(baseVisualId, twoSidedId, posedId, bodyId, alternativeKey);
  const bool hasAlternative = !IsBlank(baseVisualId) && !IsBlank(alternativeKey);
  // The answer of Prepare is dropped: false does not stop the apply, while an error ends it here,
  // before any part is replaced.
  if (!keys.empty()) {
    (void)co_await content.Prepare(std::move(keys),
                                   std::string(DataGameTexts::kAppearancePrepareLabel));
  }
  if (IsStale(appearance, generation)) co_return;

  std::vector<AppearanceContent::PrefabLoad> loads;
  // The results are read by position below: 0 body, 1 base visual, 2 two-sided, 3 posed, 4
  // alternative. A missing alternative therefore still needs its empty task.
  loads.push_back(content.LoadBodyPart(bodyId));
  loads.push_back(content.LoadBaseVisual(baseVisualId));
  loads.push_back(content.LoadTwoSidedPart(twoSidedId));
  loads.push_back(content.LoadPosedPart(posedId));
  loads.push_back(hasAlternative ? content.LoadJoined(baseVisualId, alternativeKey)
                                 : Engine::FromResult(Engine::Ref<Engine::GameObject>()));
  std::vector<Engine::Ref<Engine::GameObject>> loaded = co_await Engine::WhenAll(std::move(loads));
  if (IsStale(appearance, generation)) co_return;

  // No wait lies between the setters, so no check is needed there; one would fail anyway, as each
  // setter moves the load generation on.
  appearance->SetBodyPart(loaded[0]);
  appearance->SetBaseVisual(loaded[1], loaded[4]);
  // An empty result keeps the two-sided part already worn, whereas an empty body or posed result
  // removes that part.
  if (loaded[2]) appearance->SetTwoSidedPart(loaded[2]);
  appearance->SetPosedPart(loaded[3]);
}

}  // namespace Tarv::DataGame
