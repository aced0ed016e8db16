/*
 * Reports a loading stage and its percentage through the realtime client, at once and then at a
 * fixed interval, in a coroutine run by the host. Start replaces any running loop, and Finish ends
 * it before the closing report, so no older stage follows that one.
 */
#include "Tarv.UI/Live/SessionProgressReporter.h"

#include <utility>

#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

SessionProgressReporter::SessionProgressReporter(Engine::Ref<Engine::Behaviour> host)
    : host_(std::move(host)) {}

SessionProgressReporter::~SessionProgressReporter() { Stop(); }

std::int32_t SessionProgressReporter::PercentFor(const std::string& stage) {
  if (stage == Live::LiveTexts::kStageDownloading) return Core::ContentPreparer::GetProgress();
  return 100;
}

void SessionProgressReporter::Send(const std::string& stage, std::int32_t percent) {
  // TryGetInstance: a report never creates the client.
  if (auto client = Game::RealtimeClient::TryGetInstance()) client->SendProgress(stage, percent);
}

void SessionProgressReporter::SendNow() const { Send(state_->stage, PercentFor(state_->stage)); }

void SessionProgressReporter::Start(std::string stage) {
  Stop();
  // Stored before the host test, so SendNow reports the new stage even without a host.
  state_->stage = std::move(stage);
  if (!host_) return;
  running_ = host_->StartCoroutine(Loop(state_));
}

bool SessionProgressReporter::Running() const { return running_ && running_->IsRunning(); }

void SessionProgressReporter::Stop() {
  if (running_ && host_) host_->StopCoroutine(*running_);
  running_.reset();
}

void SessionProgressReporter::Finish() {
  Stop();
  Send(std::string(Live::LiveTexts::kStageLoaded), 0);
}

// The shared state is taken by value, so the stage text outlives the reporter if the loop does.
// Real time keeps reports coming when game time is paused.
Engine::Coroutine SessionProgressReporter::Loop(std::shared_ptr<State> state) {
  for (;;) {
    Send(state->stage, PercentFor(state->stage));
    const double next = Engine::Time::RealtimeSinceStartupAsDouble() + kReportSeconds;
    while (Engine::Time::RealtimeSinceStartupAsDouble() < next) co_yield nullptr;
  }
}

}  // namespace Tarv::UI
