#pragma once
// TeamLoadBoard: the members of a room's two sides as cards, one per slot, each with the
// member's appearance and a bar that follows the member's load progress as the realtime
// client reports it. The lobby and the session screens fill it with both sides, put or
// clear single slots, and ask it to redraw the progress; it never calls the backend.
// Every card load is numbered per card: only the newest load, not followed by a clear,
// fills its card.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Game/Session/ParticipantProgressTable.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WireTypes.h"
#include "Tarv.UI/Live/MemberCardView.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace Tarv::UI {

class TeamLoadBoard final : public Engine::Behaviour {
  ENGINE_COMPONENT(TeamLoadBoard, Engine::Behaviour)
  ENGINE_FIELDS(cardsA_, cardsB_, appearancesA_, appearancesB_, showProgress_, slotOrder_)

 public:
  using Member = std::shared_ptr<Models::ParticipantRecord>;
  using Members = std::vector<Member>;

  TeamLoadBoard() = default;

  // Both sides at once, in list order (vacant members skipped, the ones after move up),
  // without the slot order; the progress ids follow the lists.
  static Engine::Task<void> ShowAllAsync(Members a, Members b, Engine::Ref<TeamLoadBoard> board);
  // Every card emptied (its pending load cancelled), then both sides loaded by slot.
  Engine::Task<void> ShowTeamsAsync(Members a, Members b);
  // Started and not awaited; slots outside the cards are ignored.
  void SetSlotA(std::int32_t slot, Member member);
  void SetSlotB(std::int32_t slot, Member member);
  void ClearSlotA(std::int32_t slot);
  void ClearSlotB(std::int32_t slot);
  // The card position of a slot number, and back.
  std::int32_t MapSlot(std::int32_t index) const;
  std::int32_t FindSlot(std::int32_t value) const;
  void Refresh();
  void SetSideIds(const Members& a, const Members& b);
  void SetOwnMemberId(std::int64_t id);
  static std::vector<std::int64_t> BuildIds(const Members& members, std::size_t count);
  static bool IsPresent(const Member& member);
  static Engine::Task<void> LoadAppearance(Engine::Ref<DataGame::CharacterAppearance> appearance,
                                           Member member);
  void Hide();

  // ---- Settings (set in the prefab) ----
  void SetCards(std::vector<Engine::Ref<MemberCardView>> a, std::vector<Engine::Ref<MemberCardView>> b) {
    cardsA_ = std::move(a);
    cardsB_ = std::move(b);
  }
  void SetAppearances(std::vector<Engine::Ref<DataGame::CharacterAppearance>> a,
                      std::vector<Engine::Ref<DataGame::CharacterAppearance>> b) {
    appearancesA_ = std::move(a);
    appearancesB_ = std::move(b);
  }
  void SetShowProgress(bool value) { showProgress_ = value; }
  void SetSlotOrder(std::vector<std::int32_t> value) { slotOrder_ = std::move(value); }
  const std::vector<Engine::Ref<MemberCardView>>& CardsA() const { return cardsA_; }
  const std::vector<Engine::Ref<MemberCardView>>& CardsB() const { return cardsB_; }
  const std::vector<std::int64_t>& IdsA() const { return idsA_; }
  const std::vector<std::int64_t>& IdsB() const { return idsB_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task<void> LoadCard(bool sideA, std::int32_t position, Member member);
  void SetSlot(bool sideA, std::int32_t slot, Member member);
  void ClearSlot(bool sideA, std::int32_t slot);
  void RefreshSide(const std::vector<Engine::Ref<MemberCardView>>& cards,
                   const std::vector<std::int64_t>& ids, const Game::ParticipantProgressTable* table);

  std::vector<Engine::Ref<MemberCardView>> cardsA_;
  std::vector<Engine::Ref<MemberCardView>> cardsB_;
  std::vector<Engine::Ref<DataGame::CharacterAppearance>> appearancesA_;
  std::vector<Engine::Ref<DataGame::CharacterAppearance>> appearancesB_;
  bool showProgress_ = false;
  std::vector<std::int64_t> idsA_;
  std::vector<std::int64_t> idsB_;
  std::int64_t ownMemberId_ = 0;
  std::vector<std::int32_t> slotOrder_;
  std::map<std::int32_t, std::int32_t> generationsA_;
  std::map<std::int32_t, std::int32_t> generationsB_;
  Engine::EventToken progressToken_;
};

}  // namespace Tarv::UI
