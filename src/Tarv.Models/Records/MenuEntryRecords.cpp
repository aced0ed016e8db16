#include "Tarv.Models/Records/MenuEntryRecords.h"

#include <utility>

namespace Tarv::Models {
namespace {

std::optional<Engine::DateTime> ParseTime(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return Engine::DateTime::TryParse(*text);
}

}  // namespace

EntryReward::EntryReward(const Dto::PlayerDataRecord738& record)
    : Kind(record.kind.value_or(std::string())),
      Id(record.id.value_or(std::string())),
      Amount(record.amount) {}

MenuEntry::MenuEntry(const Dto::ActivityInfoPart733& part)
    : Id(part.id.value_or(std::string())),
      Reference(part.reference.value_or(std::string())),
      Active(part.open),
      EndTime(ParseTime(part.endTime)),
      State(part.furtherReference.value_or(std::string())) {
  if (part.hasSecondTime) SecondTime = ParseTime(part.secondTime);
}

MenuEntryGrant::MenuEntryGrant(const Dto::ActivityGrantPart733& part) : Number(part.number) {
  if (part.reward) Reward = EntryReward(*part.reward);
}

EntryStatus::EntryStatus(const Dto::PlayerDataRecord735& part)
    : CounterA(part.remaining),
      Score(part.numberA),
      BoughtWithWallet(part.boughtWallet),
      BoughtWithBalance(part.boughtBalance),
      Rank(part.numberB),
      Claimed(part.claimed),
      Progress(part.progress) {
  if (part.reward) Reward = EntryReward(*part.reward);
}

StandingRecord::StandingRecord(const Dto::ActivityStandingPart733& part)
    : ReferenceA(part.referenceA.value_or(std::string())),
      ReferenceB(part.referenceB.value_or(std::string())),
      Value(part.value.value_or(std::string())),
      Score(part.score),
      Rank(part.rank) {
  if (part.entries) {
    for (const Dto::PlayerDataRecord738& entry : *part.entries) Entries.emplace_back(entry);
  }
}

}  // namespace Tarv::Models
