#include "Tarv.UI/Live/BoardTeamRecords.h"

#include <string>

namespace Tarv::UI {

std::vector<Game::Board::BoardTeamRecord> ToBoardTeamRecords(
    const std::vector<std::shared_ptr<Models::ParticipantRecord>>& members) {
  std::vector<Game::Board::BoardTeamRecord> records;
  for (const std::shared_ptr<Models::ParticipantRecord>& member : members) {
    if (!member) continue;
    Game::Board::BoardTeamRecord record;
    record.unitId = member->Text6.value_or(std::string());
    record.kind = member->KindText.value_or(std::string());
    record.displayText = member->Text1.value_or(std::string());
    record.secondId = member->ContentKey.value_or(std::string());
    record.source = member;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace Tarv::UI
