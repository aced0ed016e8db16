/*
 * Runs the wait between entering the realtime session and the next scene. Setup subscribes to the
 * client's events and connects if needed; the own participant's data then fills the card, lowers
 * the overlay and opens the curtain. A joined session moves on to a session scene, while a final
 * close, a failed reconnect, the time limit or the leave button goes to the home scene. The
 * exiting_ flag ties these paths together: the first of Exit and Leave sets it, and later calls to
 * either return at once.
 */
#include "Tarv.UI/Live/SessionEntryScreen.h"

#include <exception>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Live/LiveAlert.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Live {

namespace {

namespace Texts = LiveTexts;
using Game::RealtimeClient;

// Close code 1008 is the WebSocket policy violation status, which can have many causes, so the
// reason text must match too. Surrounding space and ASCII letter case are ignored. The length test
// also keeps expected[i] in range in the loop.
bool IsRejection(std::uint16_t code, const std::string& reason) {
  if (code != 1008) return false;
  const std::string trimmed = Engine::Utf8::Trim(reason);
  const std::string_view expected = Config::ProtocolTexts::RealtimeClientTexts::kPolicyCloseReason;
  if (trimmed.size() != expected.size()) return false;
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(trimmed[i]) != lower(expected[i])) return false;
  }
  return true;
}

}  // namespace

void SessionEntryScreen::Start() {
  ShowOverlay();
  Setup();
}

void SessionEntryScreen::OnDestroy() { Teardown(); }

void SessionEntryScreen::ShowOverlay() { ShowLiveOverlay(); }

void SessionEntryScreen::Setup() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  // Callbacks capture this reference and test it before use, so one that arrives after the screen
  // is destroyed does nothing.
  Engine::Ref<SessionEntryScreen> self(this);
  subscriptions_.Add(client, &RealtimeClient::IdleEntered, [self] {
    if (self) self->OnProfileReady();
  });
  // No screen is captured here because OnSessionReady is static and works on shared state alone.
  subscriptions_.Add(client, &RealtimeClient::SessionJoined,
                     [](RealtimeClient::Record<Models::SessionJoinedPayload> record) {
                       OnSessionReady(record);
                     });
  subscriptions_.Add(client, &RealtimeClient::RoomFlagChecked, [self] {
    if (self) self->OnRoomEnded();
  });
  subscriptions_.Add(client, &RealtimeClient::Closed, [self](std::uint16_t code, const std::string& reason) {
    if (self) self->OnClosed(code, reason);
  });
  subscriptions_.Add(client, &RealtimeClient::Opened, [self] {
    if (self) self->OnOpened();
  });
  subscriptions_.Add(client, &RealtimeClient::ReconnectFinished, [self](bool connected) {
    if (self) self->OnConnectionChanged(connected);
  });
  // The handlers are added before this point so that events from a new connection reach them. On a
  // client that is already connected, IdleEntered may have passed already, so a participant that
  // is present is loaded directly.
  if (client->IsConnected()) {
    if (client->Session() && client->Session()->OwnParticipant) LoadProfileAsync().Forget();
  } else {
    client->ConnectDefault();
  }
  StartCoroutine(WaitForProfile());
  if (leaveButton_) leaveButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &SessionEntryScreen::Leave));
}

void SessionEntryScreen::Teardown() { Unsubscribe(); }

// Checks that the participant's data has arrived, not that the card is shown, so a slow avatar
// load does not send the player home. Real time keeps the limit independent of the time scale.
Engine::Coroutine SessionEntryScreen::WaitForProfile() {
  co_yield Engine::WaitForSecondsRealtime(kProfileWaitSeconds);
  if (exiting_) co_return;
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  if (!client || !client->Session() || !client->Session()->OwnParticipant) Exit();
}

// Fills the labels at once, then waits for the avatar. IdleEntered can arrive during that wait,
// and loading_ makes the second call return instead of starting another load. Once a load has
// finished, a later event may run it again and refresh the card.
Engine::Task<void> SessionEntryScreen::LoadProfileAsync() {
  if (exiting_ || loading_) co_return;
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  if (!client || !client->Session() || !client->Session()->OwnParticipant) co_return;
  // The shared pointer keeps the record, and the details reference taken from it below, alive
  // across the await even if the session changes its participant.
  const std::shared_ptr<Models::ParticipantRecord> member = client->Session()->OwnParticipant;
  loading_ = true;
  if (nameLabel_) nameLabel_->SetText(member->Text1.value_or(std::string()));
  if (variantSwitcher_) variantSwitcher_->SetIndex(member->Int4);
  if (levelLabel_) levelLabel_->SetText(std::to_string(member->Int2));
  Engine::Ref<SessionEntryScreen> self(this);
  bool failed = false;
  std::string failure;
  if (avatar_) {
    const auto& details = member->Details;
    try {
      // The member's appearance roles (docs/realtime.md): variant, three part ids, two texts.
      co_await DataGame::AppearanceLoader::ApplyAsync(
          avatar_, details ? details->ContentKey0.value_or(std::string()) : std::string(),
          details ? details->ContentKey1 : std::nullopt, details ? details->ContentKey2 : std::nullopt,
          details ? details->ContentKey3 : std::nullopt, details ? details->Text4 : std::nullopt,
          details ? details->Text6 : std::nullopt, std::nullopt);
    } catch (const std::exception& error) {
      failed = true;
      failure = error.what();
    }
  }
  // The screen may have been destroyed during the await, so no member may be touched before this
  // test.
  if (!self) co_return;
  loading_ = false;
  // Exit or Leave may have run during the await and raised the overlay for the scene change; going
  // on would take it down again.
  if (exiting_) co_return;
  // A failed avatar still ends the wait: the card without it, the overlay down, a message.
  if (failed) {
    Engine::Debug::LogError(std::string(Texts::kProfileFailedLog) + failure, this);
    ShowLiveAlert(Texts::kProfileFailedTitle, Texts::kProfileFailedMessage);
  }
  profileShown_ = true;
  HideLiveOverlay();
  // The delay runs on the shared coroutine host rather than on this screen, so it can outlast the
  // screen and the callback tests self.
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->PlayIntro();
      },
      kIntroDelaySeconds);
}

void SessionEntryScreen::PlayIntro() {
  if (curtain_) curtain_->Open();
}

void SessionEntryScreen::OnProfileReady() { LoadProfileAsync().Forget(); }

void SessionEntryScreen::OnSessionReady(const std::shared_ptr<Models::SessionJoinedPayload>& record) {
  // The record is stored before navigation starts, so the scene being opened can read it.
  Managers::ScreenStateStore::SessionRecord->Value = record;
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  const bool readOnly = client && client->Session() && client->Session()->RoomFlag;
  if (readOnly) {
    // The observer scene (the watched room's match).
    Core::ScreenNavigator::OpenSessionTabScene5();
  } else {
    Core::ScreenNavigator::OpenSessionExitScene();
  }
}

// The client decides from code and reason whether the close is final. A final one leaves, with an
// alert first if it was a rejection. Otherwise reconnecting_ makes the banner show once, however
// many closes arrive before OnOpened clears the flag, while the reconnect loop is requested on
// each of them.
void SessionEntryScreen::OnClosed(std::uint16_t code, const std::string& reason) {
  if (exiting_) return;
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  if (!client->ShouldReconnect(code, reason)) {
    if (IsRejection(code, reason)) ShowLiveAlert(Texts::kRejectedTitle, Texts::kRejectedMessage);
    Exit();
    return;
  }
  if (!reconnecting_) {
    reconnecting_ = true;
    if (reconnectBanner_) reconnectBanner_->Show();
  }
  client->StartReconnectLoop();
}

void SessionEntryScreen::OnOpened() {
  reconnecting_ = false;
  if (reconnectBanner_) reconnectBanner_->Hide();
}

// Success needs no work here, since OnOpened takes the banner down; false means that reconnecting
// has ended without a connection.
void SessionEntryScreen::OnConnectionChanged(bool connected) {
  if (!exiting_ && !connected) Exit();
}

void SessionEntryScreen::Exit() {
  if (exiting_) return;
  reconnecting_ = false;
  // Set before Disconnect, so a Closed event that results from it returns early in OnClosed
  // instead of starting a reconnect.
  exiting_ = true;
  if (reconnectBanner_) reconnectBanner_->Hide();
  if (Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance()) client->Disconnect();
  ShowLiveOverlay();
  Core::ScreenNavigator::OpenHomeScene();
}

// The player's own way out. Unlike Exit, it hides the child objects and drops the subscriptions
// before disconnecting, so the close that follows no longer reaches this screen.
void SessionEntryScreen::Leave() {
  if (exiting_) return;
  exiting_ = true;
  ShowLiveOverlay();
  Engine::Ref<Engine::Transform> root = GetTransform();
  for (std::int32_t i = 0; i < root->ChildCount(); ++i) {
    if (Engine::Ref<Engine::Transform> child = root->GetChild(i)) child->GetGameObject()->SetActive(false);
  }
  Unsubscribe();
  if (Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance()) client->Disconnect();
  Core::ScreenNavigator::OpenHomeScene();
}

void SessionEntryScreen::OnRoomEnded() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  const auto& session = client ? client->Session() : nullptr;
  // A room counts when it has an id that is not empty. It is dropped before the notice shows, so a
  // repeated event with no new room takes the other branch.
  if (session && session->Room && session->Room->RoomId && !session->Room->RoomId->empty()) {
    session->Room = nullptr;
    if (noticeRoomEnded_) noticeRoomEnded_->SetActive(true);
  } else if (noticeNoRoom_) {
    noticeNoRoom_->SetActive(true);
  }
}

}  // namespace Tarv::UI::Live

ENGINE_DEFINE_FIELDS(Tarv::UI::Live::SessionEntryScreen)
