#pragma once
// The small types of the board's round flows: the parsed status change and the shared view
// filters. The flows themselves are operations of BattleBoardPresenter (BoardRoundFlows.cpp).
// Owned by: plain values and stateless helpers. Thread: main thread (the filters), any (the rest).

#include <string>

#include "Tarv.Game/Board/BoardPresenter.h"

namespace Tarv::Game::Board {

// One skill round's presentation.
struct SkillPresentation {
  bool groupTarget = false;
  std::string skillKey;
  std::string displayName;
  std::string presentationKind;
};

// "<kind>|<value>[|...]". Parse throws IndexOutOfRangeError for a text without '|'.
struct StatusChange {
  std::string kind;
  std::string value;
  std::string tag;

  static StatusChange Parse(const std::string& text);
  bool IsKindA() const;
  bool IsKindB() const;
};

namespace ViewFilters {
std::int32_t SlotIndex(const BoardUnitView& view);
bool IsAlive(const BoardUnitView& view);
bool IsSlotThree(const BoardUnitView& view);
// On the first (second) side key and not an attached companion.
bool OnFirstSide(const BoardUnitView& view);
bool OnSecondSide(const BoardUnitView& view);
bool IsCompanionView(const BoardUnitView& view);
bool IsNotCompanionRecord(const BoardTeamRecord& record);
bool IsCompanionRecord(const BoardTeamRecord& record);
StatusChange ParseStatus(const std::string& text);
}  // namespace ViewFilters

}  // namespace Tarv::Game::Board
