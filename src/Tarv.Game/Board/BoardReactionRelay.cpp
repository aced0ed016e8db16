/*
 * Ties battle reactions to one bound board: texts received from the realtime client become sprites
 * that follow unit views, and local requests are checked and sent out through the same client.
 * BindBoard subscribes and opens a content scope, but messages are only held until FlushPending
 * marks the relay ready and replays them. Update then keeps the running displays on their units.
 * Unbind undoes all of this and is reached from a new binding, a joined session, a progress reset,
 * disabling and destruction. Flows still waiting at that point notice through IsCurrent and stop.
 */
#include "Tarv.Game/Board/BoardReactionRelay.h"

#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Quaternion.h"

namespace Tarv::Game::Board {
namespace {

using RequestHandler = Core::TypeEventBus::Handler<ReactionRequest>;

const char* BoolWord(bool value) { return value ? "True" : "False"; }

// Without a player state manager or a loaded inventory the key counts as not owned, so the request
// is refused.
bool Owned(const std::string& key) {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  return manager && manager->Inventory && manager->IsOwned(key);
}

}  // namespace

// Keeps the result in the signed 16-bit range. The sum is made in 64 bits because a view order
// near the 32-bit limit would overflow before the clamp. A sum of 32770 gives 32767, and one of
// -40000 gives -32768.
std::int32_t BoardReactionRelay::DisplayOrder(std::int32_t viewOrder) {
  const std::int64_t order = static_cast<std::int64_t>(viewOrder) + kSortingOffset;
  if (order > 32767) return 32767;
  if (order < -32768) return -32768;
  return static_cast<std::int32_t>(order);
}

void BoardReactionRelay::Bind(Engine::Ref<BattleBoardPresenter> presenter) {
  ReactionBoard board;
  board.owner = presenter.As<Engine::Object>();
  // The callbacks hold a Ref and test it on each call, so once the presenter is destroyed they
  // answer with no view and not ready.
  board.getView = [presenter](const std::string& unitId) -> Engine::Ref<BoardUnitView> {
    return presenter ? presenter->GetView(unitId) : Engine::Ref<BoardUnitView>();
  };
  board.ownViewReady = [presenter] { return presenter && presenter->IsOwnReactionViewReady(); };
  BindBoard(std::move(board));
}

void BoardReactionRelay::BindBoard(ReactionBoard board) {
  // Ends the previous binding first; its tokens and scope would otherwise be overwritten below and
  // its handlers would stay subscribed.
  Unbind();
  board_ = std::move(board);
  scope_ = scopeFactory_ ? scopeFactory_() : std::make_shared<ReactionContentScope>();
  client_ = RealtimeClient::Instance();
  // Without a client the board is still bound, but no texts arrive and OnReactionRequested refuses
  // every request.
  if (client_) {
    Engine::Ref<BoardReactionRelay> self(this);
    reactionToken_ =
        client_->SessionTextReceived.Add([self](std::shared_ptr<Models::SessionTextLine> record) {
          if (self) self->OnReactionReceived(std::move(record));
        });
    joinedToken_ =
        client_->SessionJoined.Add([self](std::shared_ptr<Models::SessionJoinedPayload> payload) {
          if (self) self->OnSessionJoined(std::move(payload));
        });
    resetToken_ = client_->ProgressResetReceived.Add(
        [self](std::shared_ptr<Models::ProgressResetPayload> payload) {
          if (self) self->OnProgressReset(std::move(payload));
        });
  }
  Core::TypeEventBus::Subscribe<ReactionRequest>(
      RequestHandler::Bind(this, &BoardReactionRelay::OnReactionRequested));
  subscribed_ = true;
}

// Each part is released only if it is held, so a repeated call, such as OnDisable followed by
// OnDestroy, finds nothing left to do.
void BoardReactionRelay::Unbind() {
  if (subscribed_) {
    Core::TypeEventBus::Unsubscribe<ReactionRequest>(
        RequestHandler::Bind(this, &BoardReactionRelay::OnReactionRequested));
    subscribed_ = false;
  }
  if (client_) {
    client_->SessionTextReceived.Remove(reactionToken_);
    client_->SessionJoined.Remove(joinedToken_);
    client_->ProgressResetReceived.Remove(resetToken_);
  }
  client_ = nullptr;
  ready_ = false;
  pending_.clear();
  // With its entry gone, a flow still waiting fails IsCurrent and shows nothing.
  latestSequence_.clear();
  for (auto& [unitId, display] : displays_) {
    if (display.flipbook) display.flipbook->Stop();
  }
  displays_.clear();
  if (container_) {
    Engine::Ref<Engine::GameObject> container = container_;
    // Cleared before the object is destroyed, so that EnsureContainer cannot hand out a container
    // that is on its way out.
    container_ = nullptr;
    container->SetActive(false);
    Engine::Object::Destroy(Engine::Ref<Engine::Object>(container));
  }
  if (scope_) {
    std::shared_ptr<ReactionContentScope> scope = std::move(scope_);
    // scope_ is already empty when Dispose runs, so a flow that resumes because of it no longer
    // counts as current.
    scope_ = nullptr;
    scope->Dispose();
  }
  board_ = ReactionBoard{};
}

void BoardReactionRelay::OnSessionJoined(std::shared_ptr<Models::SessionJoinedPayload> payload) {
  (void)payload;
  // Runs inside the client's own event and removes this very handler. The relay then stays idle
  // until a board is bound again.
  Unbind();
}

void BoardReactionRelay::OnProgressReset(std::shared_ptr<Models::ProgressResetPayload> payload) {
  (void)payload;
  Unbind();
}

void BoardReactionRelay::OnDisable() { Unbind(); }

void BoardReactionRelay::OnDestroy() { Unbind(); }

void BoardReactionRelay::FlushPending() {
  if (!scope_) return;
  // Must be set before the replay, or ShowReactionAsync would put each message back into pending_.
  ready_ = true;
  std::vector<BoardReactionMessage> held;
  // Copied out first, so that pending_ is not being iterated while the flows run; one that led to
  // Unbind would clear it.
  for (const auto& [unitId, message] : pending_) held.push_back(message);
  pending_.clear();
  for (BoardReactionMessage& message : held) ShowReactionAsync(std::move(message)).Forget();
}

// 0 means that no reaction of this unit has been started in this binding. A message still held in
// pending_ has no number yet.
std::int64_t BoardReactionRelay::LatestSequence(const std::string& unitId) const {
  auto found = latestSequence_.find(unitId);
  return found == latestSequence_.end() ? 0 : found->second;
}

// The scope check catches a new binding and the number check a newer reaction of the same unit.
// Flows call this after each wait, before they touch the board or the displays.
bool BoardReactionRelay::IsCurrent(const std::shared_ptr<ReactionContentScope>& scope,
                                   const std::string& unitId, std::int64_t number) const {
  if (!IsAlive() || !IsActiveAndEnabled()) return false;
  if (!scope || scope != scope_) return false;
  auto found = latestSequence_.find(unitId);
  return found != latestSequence_.end() && found->second == number;
}

void BoardReactionRelay::Follow(ReactionDisplay& display) {
  if (!display.flipbook || !display.flipbook->IsShowing()) return;
  // When the view is gone or hidden, the flipbook is stopped, not paused: the test above then
  // skips it until a new reaction plays, even if the view returns.
  if (display.view && display.anchor && display.view->GetGameObject()->ActiveInHierarchy()) {
    Engine::Ref<Engine::Transform> transform = display.flipbook->GetTransform();
    transform->SetPosition(display.anchor->Position());
    // The world rotation is reset on each call, so the sprite stays upright however its anchor is
    // turned.
    transform->SetRotation(Engine::Quaternion::Identity());
    return;
  }
  display.flipbook->Stop();
}

void BoardReactionRelay::Update() {
  for (auto& [unitId, display] : displays_) Follow(display);
}

void BoardReactionRelay::OnReactionReceived(std::shared_ptr<Models::SessionTextLine> record) {
  if (!record) return;
  // A missing sender or line becomes an empty string, which Accepts refuses without a warning.
  ShowReactionAsync(BoardReactionMessage{record->Sender.value_or(std::string()),
                                         record->Line.value_or(std::string())})
      .Forget();
}

void BoardReactionRelay::OnReactionRequested(const ReactionRequest& request) {
  // All conditions are evaluated before the test, so one warning lists the state of each instead
  // of only the first that failed. Without a presenter, the own view is reported as not ready.
  const bool activeAndEnabled = IsActiveAndEnabled();
  const bool hasClient = static_cast<bool>(client_);
  const bool hasPresenter = static_cast<bool>(board_.owner);
  const bool ownViewReady = hasPresenter && board_.ownViewReady && board_.ownViewReady();
  if (!ready_ || !activeAndEnabled || !hasClient || !hasPresenter || !ownViewReady) {
    Engine::Debug::LogWarning(
        std::string(BoardTexts::kReactionRefusedHead) +
            std::string(BoardTexts::kReactionLabelReady) + BoolWord(ready_) +
            std::string(BoardTexts::kReactionLabelActive) + BoolWord(activeAndEnabled) +
            std::string(BoardTexts::kReactionLabelClient) + BoolWord(hasClient) +
            std::string(BoardTexts::kReactionLabelPresenter) + BoolWord(hasPresenter) +
            std::string(BoardTexts::kReactionLabelOwnView) + BoolWord(ownViewReady),
        this);
    return;
  }
  if (!Owned(request.key)) {
    Engine::Debug::LogWarning(std::string(BoardTexts::kReactionNotOwned) + request.key, this);
    return;
  }
  // The request only sends the key and displays nothing itself; sprites come solely from texts
  // received through OnReactionReceived. client_ was checked above.
  if (!client_->SendSessionText(request.key)) {
    Engine::Debug::LogWarning(std::string(BoardTexts::kReactionSendRefused) + request.key, this);
  }
}

}  // namespace Tarv::Game::Board
