/*
 * Drives three small widgets from the realtime client: a connection and latency label, a
 * statistics panel and a button back to the home scene. The label and the panel subscribe to
 * client events through subscriptions_, write the current state once themselves, and then follow
 * the events. Latency has no event here, so a self-rescheduling timer reads it. Handlers capture
 * an engine Ref and test it before each call, since an event or timer can arrive after the widget
 * is gone.
 */
#include "Tarv.UI/Live/SessionStatusWidgets.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <system_error>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "Tarv.UI/Live/LiveAlert.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Math/Color.h"

namespace Tarv::UI::Live {

namespace {

namespace Texts = LiveTexts;
using Game::RealtimeClient;

// The labels are optional: an unset one is skipped, so callers need no check of their own.
void Write(const Engine::Ref<Engine::Text>& label, std::string_view text) {
  if (label) label->SetText(std::string(text));
}

}  // namespace

// ---- LatencyLabel

void LatencyLabel::OnEnable() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  Engine::Ref<LatencyLabel> self(this);
  subscriptions_.Add(client, &RealtimeClient::IdleInfoReceived, [self] {
    if (self) self->ShowSessionNumber();
  });
  subscriptions_.Add(client, &RealtimeClient::Closed, [self](std::uint16_t, const std::string&) {
    if (self) self->UpdateStatusColour();
  });
  subscriptions_.Add(client, &RealtimeClient::Opened, [self] {
    if (self) self->UpdateStatusColour();
  });
  subscriptions_.Add(client, &RealtimeClient::Opened, [self] {
    if (self) self->ShowSessionNumber();
  });
  // Events only tell of changes to come, so what is already known is written here at once.
  ShowSessionNumber();
  if (client->IsConnected()) UpdateStatusColour();
  Refresh();
}

// Ends the event handlers, which the next enable adds again. The refresh chain is not stopped
// here: it goes on writing the latency while the label is disabled.
void LatencyLabel::OnDisable() { subscriptions_.Clear(); }

// Without a client the label reads 0 followed by the suffix.
void LatencyLabel::WriteLatency() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  const std::int32_t latency = client ? client->GetLatency() : 0;
  Write(latencyLabel_, std::to_string(latency) + std::string(Texts::kLatencySuffix));
}

// Enabled at 0 s, the label is written at once and again at 2 s and 4 s. Enabled again at 3 s, it
// gets one extra write then, and the next tick stays at 4 s.
void LatencyLabel::Refresh() {
  WriteLatency();
  // Every enable refreshes at once; only the first starts the 2 s chain, which lives as long
  // as the label (a second chain per enable would multiply the refreshes).
  if (chainRunning_) return;
  chainRunning_ = true;
  Engine::Ref<LatencyLabel> self(this);
  std::shared_ptr<std::function<void()>> tick = std::make_shared<std::function<void()>>();
  // The function refers to itself weakly, as a strong pointer inside its own capture would keep it
  // alive for good. The scheduled callback holds the strong one; once the label is gone nothing is
  // scheduled, and the function is freed with the last callback.
  std::weak_ptr<std::function<void()>> weakTick = tick;
  *tick = [self, weakTick] {
    if (!self) return;
    self->WriteLatency();
    if (auto next = weakTick.lock()) {
      Core::CoroutineHost::RunAfter([next] { (*next)(); }, kRefreshSeconds);
    }
  };
  Core::CoroutineHost::RunAfter([tick] { (*tick)(); }, kRefreshSeconds);
}

// A missing client counts as not connected and gives red.
void LatencyLabel::UpdateStatusColour() {
  if (!statusMark_) return;
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  const bool connected = client && client->IsConnected();
  statusMark_->SetColor(connected ? Engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
}

// Without a client or a session the number label keeps its text.
void LatencyLabel::ShowSessionNumber() {
  Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance();
  if (!client || !client->Session()) return;
  SetSessionNumber(client->Session()->IdleValue);
}

void LatencyLabel::SetSessionNumber(std::int64_t value) {
  Write(numberLabel_, std::string(Texts::kSessionNumberPrefix) + std::to_string(value));
}

// ---- StatsPanel

void StatsPanel::Clear() {
  Write(rate_, Texts::kRatePlaceholder);
  for (const auto* label : {&firstCount_, &secondCount_, &fourthCount_, &thirdCount_, &spare_}) {
    Write(*label, Texts::kStatsPlaceholder);
  }
}

void StatsPanel::Setup() {
  Clear();
  Engine::Ref<RealtimeClient> client = RealtimeClient::Instance();
  Engine::Ref<StatsPanel> self(this);
  // Subscribed before the request at the end, so that the answer finds its handler. When not
  // connected, the first request waits for an idle message.
  subscriptions_.Add(client, &RealtimeClient::StatsReceived,
                     [self](RealtimeClient::Record<Models::StatsPayload> record) {
                       if (self) self->OnStats(record);
                     });
  subscriptions_.Add(client, &RealtimeClient::IdleEntered, [self] {
    if (self) self->RequestStats();
  });
  if (client->IsConnected()) client->RequestStats();
}

void StatsPanel::Teardown() { subscriptions_.Clear(); }

void StatsPanel::RequestStats() { RealtimeClient::Instance()->RequestStats(); }

// For example 12.5 becomes "12.50" plus the suffix, while NaN and the infinities give the
// placeholder.
std::string StatsPanel::FormatRate(double rate) {
  if (!std::isfinite(rate)) return std::string(Texts::kRatePlaceholder);
  // to_chars ignores the locale: a point, whatever the player's language.
  char buffer[400];
  // The largest finite double has 309 digits before the point; with sign, point and two decimals
  // that is 313 characters, so 400 hold any value.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, rate, std::chars_format::fixed, 2);
  if (written.ec != std::errc()) return std::string(Texts::kRatePlaceholder);
  return std::string(buffer, written.ptr) + std::string(Texts::kRateSuffix);
}

void StatsPanel::OnStats(const std::shared_ptr<Models::StatsPayload>& record) {
  // An empty answer keeps what is shown.
  if (!record) return;
  // The labels do not follow the record's order: Int2 goes to the third label, Int4 to the fourth.
  Write(firstCount_, std::to_string(record->Int0));
  Write(secondCount_, std::to_string(record->Int1));
  Write(rate_, FormatRate(record->Double3));
  Write(fourthCount_, std::to_string(record->Int4));
  Write(thirdCount_, std::to_string(record->Int2));
}

// ---- ReturnButton

void ReturnButton::Setup() {
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ReturnButton::GoBack));
  HideLiveOverlay();
}

// The overlay that Setup hid comes back before the scene change begins, so it is already up while
// the home scene opens.
void ReturnButton::GoBack() {
  ShowLiveOverlay();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI::Live

ENGINE_DEFINE_FIELDS(Tarv::UI::Live::LatencyLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::StatsPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::ReturnButton)
