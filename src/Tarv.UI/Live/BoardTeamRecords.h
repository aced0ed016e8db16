#pragma once
// The board's team records of session members: the member's unit id text, its kind, its name
// and its content key, with the member kept as the record's source. Empty entries are skipped.
// Owned by: plain values. Thread: any.

#include <memory>
#include <vector>

#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"

namespace Tarv::UI {

std::vector<Game::Board::BoardTeamRecord> ToBoardTeamRecords(
    const std::vector<std::shared_ptr<Models::ParticipantRecord>>& members);

// What the board's start hands the action bar of the own record: the party of the member's
// groups (each group one member: its first text the id, its second the role, its entries the
// action keys with their levels). The member names no action set of its own. Nothing for a
// record made from no member.
Game::Board::PlayerBoardPresenter::OwnRecordExtras OwnRecordExtrasOf(
    const Game::Board::BoardTeamRecord& record);

}  // namespace Tarv::UI
