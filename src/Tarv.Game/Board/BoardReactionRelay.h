#pragma once
// Carries the players' reactions on the live board: small animated sprites with a sound over
// the view of the unit whose player sent one. Bound by the board presenter when a session
// starts, it follows the realtime client's reactions, holds them back (the latest per unit,
// at most 32 units) until FlushPending says the board is ready, shows only each unit's latest
// reaction (a sequence number per unit), and sends the local player's own reaction when the
// player owns it. The display flow (ShowReactionAsync) lives in BoardReactionFlow.cpp.
// Owned by: the presenter's GameObject; it owns its content scope and the reaction sprites'
// container. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "Tarv.Game/Board/BoardRecords.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "Tarv.Game/Board/ReactionContentScope.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Models {
struct SessionTextLine;
struct SessionJoinedPayload;
struct ProgressResetPayload;
}  // namespace Tarv::Models

namespace Tarv::Game {
class RealtimeClient;
}

namespace Tarv::Game::Board {

class BattleBoardPresenter;

// Published by the reaction picker when the local player picks a reaction.
struct ReactionRequest {
  std::string key;
};

// The reaction shown over one unit.
struct ReactionDisplay {
  Engine::Ref<SlotUnitView> view;
  Engine::Ref<Engine::Transform> anchor;
  Engine::Ref<SpriteFlipbook> flipbook;
};

class BoardReactionRelay final : public Engine::Behaviour {
  ENGINE_COMPONENT(BoardReactionRelay, Engine::Behaviour)

 public:
  // The limits of a reaction's unit id and key, in UTF-16 units.
  static constexpr std::size_t kMaxTextLength = 128;
  static constexpr std::size_t kMaxPendingUnits = 32;
  static constexpr float kSoundVolume = 0.6f;
  static constexpr float kSoundPitch = 1.0f;
  // Reaction sprites draw this far above their view's sorting group.
  static constexpr std::int32_t kSortingOffset = 1000;

  BoardReactionRelay() = default;

  // What the relay reads of the board: the view of a unit id and whether the own unit's view
  // is ready; the owner's life is the presenter's presence.
  struct ReactionBoard {
    Engine::Ref<Engine::Object> owner;
    std::function<Engine::Ref<BoardUnitView>(const std::string& unitId)> getView;
    std::function<bool()> ownViewReady;
  };

  // ---- Binding ----
  // Unbinds, then follows the live realtime client for the presenter with a new scope.
  void Bind(Engine::Ref<BattleBoardPresenter> presenter);
  // The same over any board (Bind uses it with the presenter's GetView and
  // IsOwnReactionViewReady).
  void BindBoard(ReactionBoard board);
  // Drops every subscription, pending reaction and display; disposes the scope. Also runs on
  // the client's join and progress-reset events and on disable and destroy.
  void Unbind();
  // The board is ready: the held reactions are shown, in the order they were first held.
  void FlushPending();

  // ---- Queries ----
  bool Ready() const { return ready_; }
  const std::shared_ptr<ReactionContentScope>& Scope() const { return scope_; }
  const Engine::OrderedMap<std::string, BoardReactionMessage>& Pending() const { return pending_; }
  const std::unordered_map<std::string, ReactionDisplay>& Displays() const { return displays_; }
  Engine::Ref<Engine::GameObject> Container() const { return container_; }
  std::int64_t LatestSequence(const std::string& unitId) const;
  // The relay is live, active and enabled, the scope is still its scope, and the number is
  // the unit's latest.
  bool IsCurrent(const std::shared_ptr<ReactionContentScope>& scope, const std::string& unitId,
                 std::int64_t number) const;

  // ---- Display ----
  // Keeps the display's sprite at its anchor; stops it when its view is gone or hidden.
  void Follow(ReactionDisplay& display);
  // Shows one received reaction (held while not ready). Ends quietly on every refusal; a
  // failure is at most one warning.
  Engine::Task<void> ShowReactionAsync(BoardReactionMessage message);
  // The sorting order of a reaction sprite over a view of the given order.
  static std::int32_t DisplayOrder(std::int32_t viewOrder);

  // The scope factory of Bind (tests give one with their own loader).
  using ScopeFactory = std::function<std::shared_ptr<ReactionContentScope>()>;
  void SetScopeFactory(ScopeFactory factory) { scopeFactory_ = std::move(factory); }

  // The realtime client's handlers (public so the client's events can bind them).
  void OnReactionReceived(std::shared_ptr<Models::SessionTextLine> record);
  void OnReactionRequested(const ReactionRequest& request);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSessionJoined(std::shared_ptr<Models::SessionJoinedPayload> payload);
  void OnProgressReset(std::shared_ptr<Models::ProgressResetPayload> payload);
  bool Accepts(const BoardReactionMessage& message) const;
  Engine::Ref<Engine::GameObject> EnsureContainer();

  ReactionBoard board_;
  Engine::Ref<RealtimeClient> client_;
  std::shared_ptr<ReactionContentScope> scope_;
  ScopeFactory scopeFactory_;
  std::unordered_map<std::string, ReactionDisplay> displays_;
  std::unordered_map<std::string, std::int64_t> latestSequence_;
  Engine::OrderedMap<std::string, BoardReactionMessage> pending_;
  Engine::Ref<Engine::GameObject> container_;
  std::int64_t sequence_ = 0;
  bool ready_ = false;
  bool subscribed_ = false;
  Engine::EventToken reactionToken_;
  Engine::EventToken joinedToken_;
  Engine::EventToken resetToken_;
};

}  // namespace Tarv::Game::Board
