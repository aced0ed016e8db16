#pragma once
// The board's team records of session members: the member's unit id text, its kind, its name
// and its content key, with the member kept as the record's source. Empty entries are skipped.
// Owned by: plain values. Thread: any.

#include <memory>
#include <vector>

#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"

namespace Tarv::UI {

std::vector<Game::Board::BoardTeamRecord> ToBoardTeamRecords(
    const std::vector<std::shared_ptr<Models::ParticipantRecord>>& members);

}  // namespace Tarv::UI
