// The display flow of one received reaction: the relay's checks, the hold before the board
// is ready, and the latest-wins display over the unit's slot view.
#include <exception>
#include <string>

#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Game/Board/BoardReactionRelay.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Game::Board {
namespace {

// An empty string is blank too, since find_first_not_of then also gives npos. Only ASCII
// whitespace counts: a no-break space is text.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// The length is in UTF-16 units, so a character outside the basic plane, such as most emoji,
// counts as two. A text of exactly kMaxTextLength passes.
bool Fits(const std::string& text) {
  return Engine::Utf8::Utf16Length(text) <= BoardReactionRelay::kMaxTextLength;
}

}  // namespace

// scope_ is set only while a board is bound, so an unbound relay refuses every message here,
// before it can be held or shown.
bool BoardReactionRelay::Accepts(const BoardReactionMessage& message) const {
  return scope_ && IsActiveAndEnabled() && !Blank(message.unitId) && !Blank(message.key) &&
         Fits(message.unitId) && Fits(message.key);
}

// Created on first need and then shared by the displays of this binding. Unbind clears container_,
// so the next binding gets a new one.
Engine::Ref<Engine::GameObject> BoardReactionRelay::EnsureContainer() {
  if (container_) return container_;
  container_ = Engine::GameObject::Create(std::string(BoardTexts::kReactionContainerName));
  Engine::SceneManager::MoveGameObjectToScene(container_, GetGameObject()->GetScene());
  return container_;
}

Engine::Task<void> BoardReactionRelay::ShowReactionAsync(BoardReactionMessage message) {
  // Refusals end without a word: they come from other players and would flood the log.
  if (!Accepts(message)) co_return;
  if (!ready_) {
    // The cap limits units, not messages. When it is reached, a unit already held still has its
    // message replaced by the newer one, while a further unit's message is dropped.
    if (pending_.size() >= kMaxPendingUnits && !pending_.contains(message.unitId)) co_return;
    pending_.insert_or_assign(message.unitId, message);
    co_return;
  }

  Engine::Ref<SlotUnitView> view;
  if (board_.getView) view = board_.getView(message.unitId).As<SlotUnitView>();
  if (!view) {
    Engine::Debug::LogWarning(std::string(BoardTexts::kReactionNoView) + message.unitId, this);
    co_return;
  }
  // One counter serves all units and Unbind does not reset it, so a number is not reused by a
  // later binding. Example: unit A gets 5, B gets 6, A gets 7; the flow holding 5 stops at its
  // next check, and B's goes on.
  sequence_ += 1;
  const std::int64_t number = sequence_;
  latestSequence_[message.unitId] = number;
  // This copy keeps the scope object alive across the waits even if Unbind disposes it, and
  // IsCurrent compares it with scope_ to detect a changed binding.
  const std::shared_ptr<ReactionContentScope> scope = scope_;
  // The flow keeps its relay reachable while it waits; every step after a wait asks whether
  // it is still the unit's latest reaction of this binding.
  const Engine::Ref<BoardReactionRelay> self(this);

  std::exception_ptr failure;
  try {
    std::optional<FlipbookEntry> entry =
        co_await ReactionContentScope::ResolveReactionAsync(scope, message.key);
    if (!self || !self->IsCurrent(scope, message.unitId, number)) co_return;
    if (!entry || !entry->sprite) {
      Engine::Debug::LogWarning(std::string(BoardTexts::kReactionNoEntry) + message.key, this);
      co_return;
    }

    Engine::Ref<Engine::GameObject> prefab = co_await scope->GetPrefabAsync();
    if (!self || !self->IsCurrent(scope, message.unitId, number) || !view) co_return;
    // The unit id may have been given another view during the waits. The reaction is then dropped
    // rather than shown on the old view.
    if (!board_.getView || board_.getView(message.unitId).Get() != view.Get()) co_return;

    ReactionDisplay* display = nullptr;
    auto found = displays_.find(message.unitId);
    // An entry whose flipbook is gone counts as missing and is overwritten below.
    if (found != displays_.end() && found->second.flipbook) {
      display = &found->second;
    } else {
      Engine::Ref<Engine::GameObject> instance =
          Engine::Object::Instantiate(prefab, EnsureContainer()->GetTransform(), false);
      Engine::Ref<SpriteFlipbook> flipbook = instance->GetComponent<SpriteFlipbook>();
      if (!flipbook) {
        // The instance is already in the container, so it must go before the throw or it would
        // stay there unused. The error ends in the warning at the end of this method.
        Engine::Object::Destroy(Engine::Ref<Engine::Object>(instance));
        throw Engine::InvalidOperationError(std::string(BoardTexts::kReactionNoFlipbook));
      }
      // The pointer into displays_ is used only up to Follow, with no wait in between at which
      // another flow could change the map.
      display =
          &(displays_[message.unitId] = ReactionDisplay{view, view->GetEffectAnchor(), flipbook});
      if (Engine::Ref<Engine::SortingGroup> group = view->GetComponent<Engine::SortingGroup>()) {
        if (Engine::Ref<Engine::SpriteRenderer> renderer = flipbook->Renderer()) {
          renderer->SetSortingLayerName(group->SortingLayerName());
          renderer->SetSortingOrder(DisplayOrder(group->SortingOrder()));
        }
      }
    }
    // A reused display may still hold an earlier view and anchor, and Follow reads both.
    display->view = view;
    display->anchor = view->GetEffectAnchor();
    display->flipbook->Play(*entry, -1.0f, false);
    Engine::Debug::Log(std::string(BoardTexts::kReactionShown) + message.key +
                           std::string(BoardTexts::kReactionShownSeparator) + message.unitId,
                       this);
    if (Engine::Ref<Core::AudioPlayer> audio = Core::AudioPlayer::Instance()) {
      audio->PlaySound(display->flipbook->Clip(), kSoundVolume, kSoundPitch);
    }
    // Placed at once; otherwise the sprite would stay at its former position until the next
    // Update.
    Follow(*display);
  } catch (const Engine::OperationCanceledError&) {
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  // A failure is logged only while its reaction is still the latest, so an outdated one ends
  // silently.
  if (!failure || !self || !self->IsCurrent(scope, message.unitId, number)) co_return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(BoardTexts::kReactionFailed) + error.what(), this);
  }
}

}  // namespace Tarv::Game::Board
