// The live session's share of the battle content rules: the keys its members name.
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"

namespace Tarv::Game::BattlePrep {

namespace {

bool Blank(const Models::TextOrNil& text) {
  if (!text) return true;
  return text->find_first_not_of(" \t\r\n") == std::string::npos;
}

void AddMemberKeys(Core::ContentKeySet& keys, const Models::ParticipantRecord& member) {
  if (member.Details && member.Details->ContentKeys) {
    for (const Models::TextOrNil& key : *member.Details->ContentKeys) {
      if (!Blank(key)) keys.Add(*key);
    }
  }
  // A unit's content key names the unit's own content; the other kinds use theirs otherwise.
  if (member.KindText == Config::KeyTexts::kLiveUnitKind && !Blank(member.ContentKey)) {
    keys.Add(*member.ContentKey);
  }
}

}  // namespace

Engine::Task<Core::ContentKeySet> BattleContent::BuildSessionKeysAsync(
    std::shared_ptr<const Models::SessionJoinedPayload> record, Engine::CancellationToken token) {
  token.ThrowIfCancellationRequested();
  Keys keys;
  if (!record) co_return keys;
  for (const auto* side : {&record->SideA, &record->SideB}) {
    if (!*side) continue;
    for (const auto& member : **side) {
      if (member) AddMemberKeys(keys, *member);
    }
  }
  token.ThrowIfCancellationRequested();
  co_return keys;
}

}  // namespace Tarv::Game::BattlePrep
