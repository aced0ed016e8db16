/*
 * Ties the session-wide chat to the realtime client: a new line or a replaced log redraws the list
 * from the session's text log, and the send button passes the input's text on. The wiring is made
 * in Start and undone in OnDestroy, so disabling the panel does not end it.
 */
#include "Tarv.UI/Live/LobbyChatPanel.h"

#include <string>

#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI::Live {

using Game::RealtimeClient;

void LobbyChatPanel::Setup() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  Engine::Ref<LobbyChatPanel> self(this);
  subscriptions_.Add(client, &RealtimeClient::TextLineAdded, [self] {
    if (self) self->RebuildChat();
  });
  subscriptions_.Add(client, &RealtimeClient::TextLogReplaced, [self] {
    if (self) self->RebuildChat();
  });
  if (sendButton_) sendButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &LobbyChatPanel::SendChat));
  chat_.Bind(*this, {chatScrollbar_, chatScroll_, chatContent_, chatLinePrefab_});
  // The pool first, so that a list already there is drawn in full.
  chat_.FillPool(chatLines_);
  if (client->IsConnected()) RebuildChat();
}

void LobbyChatPanel::Teardown() {
  subscriptions_.Clear();
  chat_.StopRoutines();
}

void LobbyChatPanel::RebuildChat() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  // Without a client or a session the list is rebuilt from an empty log.
  const auto& session = client ? client->Session() : nullptr;
  chat_.Rebuild(chatLines_, session ? session->TextLog : std::vector<Models::TextOrNil>{});
}

void LobbyChatPanel::SendChat() {
  if (!chatInput_) return;
  const std::string text = chatInput_->Text();
  // An empty input returns before the send, so it does not start the cooldown either.
  if (text.empty()) return;
  RealtimeClient::Instance()->SendTextLine(text);
  chatInput_->SetText("");
  chat_.StartCooldown(sendButton_);
}

}  // namespace Tarv::UI::Live

ENGINE_DEFINE_FIELDS(Tarv::UI::Live::LobbyChatPanel)
