#include "Tarv.Game/Gate/FeatureGate.h"

#include <algorithm>
#include <string_view>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Libs/Platform.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Game {

namespace {

using Handler = Core::MessageDispatchTable::Handler;

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The player's id (profile amount 5) and the profile's first value; none without a profile.
struct PlayerValues {
  std::int64_t id = 0;
  std::int64_t value = 0;
  bool known = false;
};

PlayerValues CurrentPlayer() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Profile) return {};
  return {manager->Profile->Amount(5), manager->Profile->Value1, true};
}

bool AllowListed(const Core::DispatchDefinition& definition, const PlayerValues& player) {
  return player.known && std::find(definition.Payload.begin(), definition.Payload.end(),
                                   player.id) != definition.Payload.end();
}

}  // namespace

bool FeatureGate::IsNoticeOnly(const Core::DispatchDefinition& definition) {
  return !definition.FlagA && !definition.FlagB && !definition.FlagC;
}

bool FeatureGate::IsAvailable(const Core::DispatchDefinition& definition) const {
  if (definition.FlagA) return false;  // always hidden
  if (definition.FlagB) return Evaluate(definition);
  if (definition.FlagC) return AllowListed(definition, CurrentPlayer());
  return definition.Tag && definition.Tag->Flag;
}

bool FeatureGate::Evaluate(const Core::DispatchDefinition& definition) const {
  const PlayerValues player = CurrentPlayer();
  if (AllowListed(definition, player)) return true;
  const std::shared_ptr<Core::DispatchValues>& condition = definition.State;
  if (condition && condition->Pair) {
    if (condition->Pair->A && player.value < *condition->Pair->A) return false;
    if (condition->Pair->B && player.value > *condition->Pair->B) return false;
  }
  if (!condition || condition->Texts.empty()) return true;
  std::vector<std::string> platforms;
  for (const std::string& text : condition->Texts) {
    platforms.push_back(Engine::Utf8::ToLowerInvariant(text));
  }
  const std::string platform = Engine::Utf8::ToLowerInvariant(Libs::Platform::GetPlatformName());
  if (platform.find(GameTexts::kPlatformFamily) != std::string::npos) {
    if (Contains(platforms, GameTexts::kPlatformFamily)) return true;
    if (platform == GameTexts::kPlatformVariantA &&
        Contains(platforms, GameTexts::kPlatformVariantA)) {
      return true;
    }
    return platform == GameTexts::kPlatformVariantB &&
           Contains(platforms, GameTexts::kPlatformVariantB);
  }
  return Contains(platforms, platform);
}

void FeatureGate::Apply(Core::DispatchDefinition& definition) {
  const bool available = IsAvailable(definition);
  if (target_) target_->SetActive(available);
}

void FeatureGate::OnGatedClick(const std::function<void()>& wrapped) {
  if (Core::MessageDispatchTable::HasInstance()) {
    std::shared_ptr<Core::DispatchDefinition> definition =
        Core::MessageDispatchTable::Instance()->Find(messageType_);
    if (definition && IsNoticeOnly(*definition)) {
      if (auto panel = SystemNoticePanel::Instance()) {
        const bool enabled = definition->Tag && definition->Tag->Flag;
        panel->ShowMessage(enabled ? std::optional<std::string>(definition->Tag->Text)
                                   : std::nullopt);
      }
      return;
    }
  }
  if (wrapped) wrapped();
}

void FeatureGate::Start() {
  Engine::Ref<Core::MessageDispatchTable> table = Core::MessageDispatchTable::Instance();
  if (!table) return;
  if (std::shared_ptr<Core::DispatchDefinition> definition = table->Find(messageType_)) {
    Apply(*definition);
  }
}

void FeatureGate::OnEnable() {
  Engine::Ref<Core::MessageDispatchTable> table = Core::MessageDispatchTable::Instance();
  if (table) table->Subscribe(messageType_, Handler::Bind(this, &FeatureGate::Apply));
}

void FeatureGate::OnDisable() {
  if (!Core::MessageDispatchTable::HasInstance()) return;
  Core::MessageDispatchTable::Instance()->Unsubscribe(messageType_,
                                                      Handler::Bind(this, &FeatureGate::Apply));
}

}  // namespace Tarv::Game
