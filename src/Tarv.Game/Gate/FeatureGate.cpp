#include "Tarv.Game/Gate/FeatureGate.h"

#include <algorithm>
#include <string_view>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Game/Visuals/ToggleStateView.h"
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
  return {manager->Profile->ValueH, manager->Profile->WalletE, true};
}

bool AllowListed(const Core::MessageDefinition& definition, const PlayerValues& player) {
  return player.known && std::find(definition.Payload.begin(), definition.Payload.end(),
                                   player.id) != definition.Payload.end();
}

}  // namespace

bool FeatureGate::IsNoticeOnly(const Core::MessageDefinition& definition) {
  return !definition.FlagA && !definition.FlagB && !definition.FlagC;
}

bool FeatureGate::IsAvailable(const Core::MessageDefinition& definition) const {
  if (definition.FlagA) return false;  // always hidden
  if (definition.FlagB) return Evaluate(definition);
  if (definition.FlagC) return AllowListed(definition, CurrentPlayer());
  return definition.Tag && definition.Tag->Flag;
}

bool FeatureGate::Evaluate(const Core::MessageDefinition& definition) const {
  const PlayerValues player = CurrentPlayer();
  if (AllowListed(definition, player)) return true;
  const std::shared_ptr<Core::ValueRef>& condition = definition.State;
  if (condition) {
    if (condition->Pair.A && player.value < *condition->Pair.A) return false;
    if (condition->Pair.B && player.value > *condition->Pair.B) return false;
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

void FeatureGate::Apply(Core::MessageDefinition& definition) {
  const bool available = IsAvailable(definition);
  if (useLockDisplay_) {
    if (Engine::Ref<ToggleStateView> view = GetComponent<ToggleStateView>()) {
      view->SetState(available);
    }
  } else if (target_) {
    target_->SetActive(available);
  }
  if (!interceptClick_) return;
  if (persistentListenerMode_) {
    InterceptButtonClick();
  } else {
    InterceptTextClicks();
  }
}

// The button's own listeners (wired in data and added in code) move into a copy the gate
// keeps, and the button's click is left with the gate's listener alone. Keeping them on the
// button beside the gate's listener would run them on every click, gated or not, and running
// the button's click from the gate's listener would re-enter it without end.
void FeatureGate::InterceptButtonClick() {
  if (!target_) return;
  Engine::Ref<Engine::Button> button = target_->GetComponentInChildren<Engine::Button>();
  if (!button) return;
  auto* click = button->FindField<Engine::Button::ButtonClickedEvent>(kButtonClickField);
  if (click == nullptr) return;

  std::erase_if(interceptedButtons_, [](const InterceptedButton& entry) { return !entry.button; });
  for (const InterceptedButton& entry : interceptedButtons_) {
    if (entry.button == button) {
      persistentListenerMode_ = entry.ownListeners->GetPersistentEventCount() > 0;
      return;
    }
  }

  auto own = std::make_shared<const Engine::Button::ButtonClickedEvent>(std::move(*click));
  persistentListenerMode_ = own->GetPersistentEventCount() > 0;
  Engine::Button::ButtonClickedEvent gated;
  // A gate destroyed meanwhile no longer gates: the click runs the button's own listeners.
  gated.AddListener(Engine::UiEvent::Listener([gate = Engine::Ref<FeatureGate>(this), own] {
    if (gate) {
      gate->OnGatedClick([&own] { own->Invoke(); });
    } else {
      own->Invoke();
    }
  }));
  *click = std::move(gated);
  interceptedButtons_.push_back({button, std::move(own)});
}

void FeatureGate::InterceptTextClicks() {
  if (!target_) return;
  using TextClick = Engine::UiEvent1<std::string>;
  std::erase_if(interceptedTextSources_,
                [](const Engine::Ref<Engine::Behaviour>& source) { return !source; });
  for (const Engine::Ref<Engine::Behaviour>& source :
       target_->GetComponentsInChildren<Engine::Behaviour>()) {
    auto* click = source->FindField<TextClick>(kTextClickField);
    if (click == nullptr) continue;
    // Wrapping the gate's own event again would stack a gate per arriving definition.
    if (std::find(interceptedTextSources_.begin(), interceptedTextSources_.end(), source) !=
        interceptedTextSources_.end()) {
      continue;
    }
    auto wrapped = std::make_shared<const TextClick>(std::move(*click));
    TextClick gated;
    gated.AddListener(
        TextClick::Listener([gate = Engine::Ref<FeatureGate>(this), wrapped](std::string text) {
          if (gate) {
            gate->OnGatedClick([&wrapped, &text] { wrapped->Invoke(text); });
          } else {
            wrapped->Invoke(text);
          }
        }));
    *click = std::move(gated);
    interceptedTextSources_.push_back(source);
  }
}

void FeatureGate::OnGatedClick(const std::function<void()>& wrapped) {
  if (Core::MessageDispatchTable::HasInstance()) {
    std::shared_ptr<Core::MessageDefinition> definition =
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
  if (std::shared_ptr<Core::MessageDefinition> definition = table->Find(messageType_)) {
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

ENGINE_DEFINE_FIELDS(Tarv::Game::FeatureGate)
