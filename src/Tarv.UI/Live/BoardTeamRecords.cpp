/*
 * Turns session participants into plain board records and, later, turns one such record back into
 * the party data for the action bar. The two functions are linked only by the source pointer that
 * the first stores and the second casts back.
 */
#include "Tarv.UI/Live/BoardTeamRecords.h"

#include <string>
#include <utility>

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

Game::Board::PlayerBoardPresenter::OwnRecordExtras OwnRecordExtrasOf(
    const Game::Board::BoardTeamRecord& record) {
  Game::Board::PlayerBoardPresenter::OwnRecordExtras extras;
  // The cast checks nothing at run time, so source must hold a ParticipantRecord or be null; null
  // yields empty extras.
  const auto member = std::static_pointer_cast<const Models::ParticipantRecord>(record.source);
  if (!member || !member->Groups) return extras;
  for (const std::shared_ptr<Models::ParticipantGroup>& group : *member->Groups) {
    if (!group) continue;
    Game::Board::BoardPartyMember party;
    party.id = group->Text0.value_or(std::string());
    party.role = group->Text1.value_or(std::string());
    if (group->Entries) {
      for (const std::shared_ptr<Models::ParticipantGroupEntry>& entry : *group->Entries) {
        // A null entry is dropped, but one without a key stays as an empty string: ("a", 2), null,
        // (no key, 1) becomes ("a", 2), ("", 1).
        if (entry) party.entries.emplace_back(entry->ContentKey.value_or(std::string()), entry->Count);
      }
    }
    extras.party.push_back(std::move(party));
  }
  return extras;
}

}  // namespace Tarv::UI
