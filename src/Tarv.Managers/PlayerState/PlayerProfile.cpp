#include "Tarv.Managers/PlayerState/PlayerProfile.h"

#include <algorithm>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

namespace Keys = Config::BattleKeys;

namespace {

std::shared_ptr<ProfileFlags> FlagsFrom(const std::optional<Dto::ProfileFlagsRecord>& record) {
  if (!record) return nullptr;
  return std::make_shared<ProfileFlags>(ProfileFlags{record->first, record->second, record->third});
}

}  // namespace

void PlayerProfile::LoadFrom(const Dto::ProfilePartRecord* record) {
  if (record == nullptr) throw Engine::NullReferenceError("PlayerProfile.LoadFrom: no profile record");
  const Dto::ProfilePartRecord& r = *record;
  TextA = r.name;
  WalletE = r.value1;
  WalletA = r.value2;
  VariantText = r.variant;
  ValueF = r.value3;
  TextB = r.textB;
  NumberA = r.number;
  ValueJ = r.lastValue;
  SessionValues::SetProfileValue(WalletE);

  std::vector<std::string> owned{std::string(Keys::DefaultOwnedId)};
  if (r.ownedIds) {
    for (const std::string& id : *r.ownedIds) {
      if (id != Keys::DefaultOwnedId) owned.push_back(id);
    }
  }
  OwnedIds = std::move(owned);

  Text* slots[] = {&SelectedA, &SelectedB, &SelectedC};
  const Text* given[] = {&r.selectedA, &r.selectedB, &r.selectedC};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!*given[i]) continue;
    *slots[i] = *given[i];
    selection_.push_back(**given[i]);
  }

  WalletB = r.amount1;
  ValueG = r.amount2;
  WalletC = r.amount3;
  WalletD = r.amount4;
  ValueH = r.amount5;
  ValueI = r.amount6;
  FlagsA = FlagsFrom(r.flagsA);
  FlagsB = FlagsFrom(r.flagsB);
  FlagsC = FlagsFrom(r.flagsC);
  if (r.textC) TextC = r.textC;
  EquippedText = r.equipped;
  SpecialKey = r.specialKey;
}

void PlayerProfile::AddOwnedId(const Text& id) {
  if (!Data::TextUtil::HasKnownPrefix(id ? std::optional<std::string_view>(*id) : std::nullopt)) {
    return;
  }
  if (!OwnedIds) OwnedIds = std::vector<std::string>{std::string(Keys::DefaultOwnedId)};
  if (std::find(OwnedIds->begin(), OwnedIds->end(), *id) != OwnedIds->end()) return;
  OwnedIds->push_back(*id);
}

bool PlayerProfile::IsSelected(std::string_view id) const {
  return std::find(selection_.begin(), selection_.end(), id) != selection_.end();
}

void PlayerProfile::SelectIntoFreeSlot(const std::string& id) {
  for (Text* slot : {&SelectedA, &SelectedB, &SelectedC}) {
    if (*slot) continue;
    *slot = id;
    selection_.push_back(id);
    return;
  }
}

void PlayerProfile::SetSelections(Text a, Text b, Text c) {
  selection_.clear();
  SelectedA = std::move(a);
  SelectedB = std::move(b);
  SelectedC = std::move(c);
  for (const Text* slot : {&SelectedA, &SelectedB, &SelectedC}) {
    if (*slot) selection_.push_back(**slot);
  }
}

bool PlayerProfile::IsVariantB() const { return VariantText == Keys::VariantB; }

std::string_view PlayerProfile::VariantLabel() const {
  return IsVariantB() ? Keys::VariantLabelB : Keys::VariantLabelA;
}

}  // namespace Tarv::Managers
