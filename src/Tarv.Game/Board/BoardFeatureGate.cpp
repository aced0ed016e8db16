/*
 * Compares one message definition with the player's profile and the platform name, and switches
 * the screen's objects to match. Start runs Check, which looks up the definition under key_ and
 * hands it to IsOpen; the outcome leads either to OnGatePassed or to one of the two blocked
 * displays. Separately, OnEnable and OnDisable tie the static OnDispatchMessage to the same key,
 * and that handler decides from the dispatched definition alone, without the player list, platform
 * or window.
 */
#include "Tarv.Game/Board/BoardFeatureGate.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Libs/Platform.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game::Board {
namespace {

using Handler = Core::MessageDispatchTable::Handler;

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The player's profile; none without a player state.
std::shared_ptr<Managers::PlayerProfile> CurrentProfile() {
  // Null has two causes, no manager or a manager without a Profile, and the callers treat both
  // alike.
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager) return nullptr;
  return manager->Profile;
}

bool OpenToAll(const Core::MessageDefinition& definition) { return definition.FlagA; }
bool OpenToListed(const Core::MessageDefinition& definition) { return definition.FlagB; }

}  // namespace

bool BoardFeatureGate::IsListed(const Core::MessageDefinition& definition) const {
  // An empty list admits nobody, and it is answered before the profile lookup, so it logs no
  // warning.
  if (definition.Payload.empty()) return false;
  std::shared_ptr<Managers::PlayerProfile> profile = CurrentProfile();
  if (!profile) {
    Engine::Debug::LogWarning(std::string(BoardTexts::kGateNoPlayerState) + key_, this);
    return false;
  }
  return std::find(definition.Payload.begin(), definition.Payload.end(), profile->ValueH) !=
         definition.Payload.end();
}

bool BoardFeatureGate::PassesPlatform(const Core::MessageDefinition& definition) const {
  // No platform list means no restriction.
  if (!definition.State || definition.State->Texts.empty()) return true;
  const std::string current = Engine::Utf8::ToLowerInvariant(Libs::Platform::GetPlatformName());
  std::vector<std::string> allowed;
  for (const std::string& name : definition.State->Texts) {
    allowed.push_back(Engine::Utf8::ToLowerInvariant(name));
  }
  // Outside the family only an exact name passes. Inside it, a listed family name admits every
  // member, while a listed variant admits just itself. The current name is lower-cased, so the
  // constants can match only in lower case.
  if (current.find(GameTexts::kPlatformFamily) == std::string::npos) {
    return Contains(allowed, current);
  }
  if (Contains(allowed, GameTexts::kPlatformFamily)) return true;
  if (current == GameTexts::kPlatformVariantA && Contains(allowed, GameTexts::kPlatformVariantA)) {
    return true;
  }
  return current == GameTexts::kPlatformVariantB && Contains(allowed, GameTexts::kPlatformVariantB);
}

bool BoardFeatureGate::PassesWindow(const Core::MessageDefinition& definition) const {
  if (!definition.State) return true;
  const Core::ValuePair& window = definition.State->Pair;
  // Without bounds no clock is needed, so this passes even when there is no player state.
  if (!window.A && !window.B) return true;
  std::shared_ptr<Managers::PlayerProfile> profile = CurrentProfile();
  if (!profile) {
    // Without a clock the window cannot be shown to hold: the gate stays closed.
    Engine::Debug::LogWarning(std::string(BoardTexts::kGateNoPlayerState) + key_, this);
    return false;
  }
  const std::int64_t now = profile->WalletE;
  // Each bound is optional on its own. With A = 100 and B = 200, the times 100 and 200 pass while
  // 99 and 201 fail; with A alone there is no end.
  if (window.A && now < static_cast<std::int64_t>(*window.A)) return false;
  if (window.B && now > static_cast<std::int64_t>(*window.B)) return false;
  return true;
}

bool BoardFeatureGate::IsOpen(const Core::MessageDefinition& definition) const {
  if (OpenToAll(definition)) return true;
  // The list is consulted only when FlagB is set, so a definition with neither flag is closed
  // whatever its list, platforms or window say.
  const bool listed = OpenToListed(definition) && IsListed(definition);
  return listed && PassesPlatform(definition) && PassesWindow(definition);
}

void BoardFeatureGate::Check() {
  Engine::Ref<Core::MessageDispatchTable> table = Core::MessageDispatchTable::Instance();
  std::shared_ptr<Core::MessageDefinition> definition = table ? table->Find(key_) : nullptr;
  // A missing table or definition counts as open: the gate closes only on a definition that says
  // so.
  if (!definition || IsOpen(*definition)) {
    OnGatePassed();
    return;
  }
  // Only a flagged Tag takes the path that also switches off hiddenObjects_; the other path just
  // shows the panel and a text built from Type.
  if (definition->Tag && definition->Tag->Flag) {
    ShowBlocked(*definition);
  } else {
    ShowBlockedText(definition->Type + std::string(BoardTexts::kGateBlockedSuffix));
  }
  Core::LoadingOverlay::HideShared();
}

void BoardFeatureGate::ShowBlocked(const Core::MessageDefinition& definition) {
  if (blockedPanel_) blockedPanel_->SetActive(true);
  for (const Engine::Ref<Engine::GameObject>& object : hiddenObjects_) {
    if (object) object->SetActive(false);
  }
  if (!messageLabel_) return;
  // A flagged Tag may still carry an empty text, in which case the label falls back to the
  // Type-based message.
  const bool hasText = definition.Tag && !definition.Tag->Text.empty();
  messageLabel_->SetText(hasText ? definition.Tag->Text
                                 : definition.Type + std::string(BoardTexts::kGateBlockedSuffix));
}

void BoardFeatureGate::ShowBlockedText(const std::string& text) {
  if (blockedPanel_) blockedPanel_->SetActive(true);
  if (messageLabel_) messageLabel_->SetText(text);
}

void BoardFeatureGate::OnDispatchMessage(Core::MessageDefinition& definition) {
  if (OpenToAll(definition)) return;
  Engine::Ref<SystemNoticePanel> panel = SystemNoticePanel::Instance();
  if (!panel) return;
  // Without a flagged Tag the panel is still shown, but gets nullopt in place of a text.
  const bool shown = definition.Tag && definition.Tag->Flag;
  panel->ShowMessage(shown ? std::optional<std::string>(definition.Tag->Text) : std::nullopt);
}

void BoardFeatureGate::Start() { Check(); }

// The key must be set before this runs and stay the same while enabled, because OnDisable
// unsubscribes under whatever key_ holds then.
void BoardFeatureGate::OnEnable() {
  Engine::Ref<Core::MessageDispatchTable> table = Core::MessageDispatchTable::Instance();
  if (table) table->Subscribe(key_, Handler(&BoardFeatureGate::OnDispatchMessage));
}

void BoardFeatureGate::OnDisable() {
  // Tested first so that Instance() is asked only while a table exists, for instance when a scene
  // is torn down.
  if (!Core::MessageDispatchTable::HasInstance()) return;
  Core::MessageDispatchTable::Instance()->Unsubscribe(
      key_, Handler(&BoardFeatureGate::OnDispatchMessage));
}

}  // namespace Tarv::Game::Board

ENGINE_DEFINE_FIELDS(Tarv::Game::Board::BoardFeatureGate)
