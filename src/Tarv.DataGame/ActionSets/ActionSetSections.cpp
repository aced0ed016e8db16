/*
 * Switches an action set to one of its sections: a text key or a member's index becomes a 1-based
 * section number, and OpenSection then shows that section's object and unlocks its block of
 * entries. The state lives in the set passed in, namely its section objects and its entries'
 * Locked flags. The functions ending in Member adapt these steps to the common member-call
 * signature.
 */
#include "Tarv.DataGame/ActionSets/ActionSetSections.h"

#include <array>
#include <string>

#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame::ActionSets {

namespace {

// Order matters: the position here, plus one, is the section number, so Unlock03 gives section 3.
constexpr std::array<std::string_view, kSectionCount> kSectionKeys = {
    ActionSetKeys::Unlock01, ActionSetKeys::Unlock02, ActionSetKeys::Unlock03,
    ActionSetKeys::Unlock04, ActionSetKeys::Unlock05};

Engine::Ref<Engine::GameObject> SectionObject(const ActionSetBase& set, std::size_t number) {
  const auto& fields = set.Declaration().SectionFields;
  if (number == 0 || number > fields.size()) {
    throw Engine::NullReferenceError("ActionSet sections: the set declares no such section");
  }
  Engine::Ref<Engine::GameObject> section = set.ObjectField(fields[number - 1]);
  if (!section) {
    throw Engine::NullReferenceError("ActionSet sections: section " + std::to_string(number) +
                                     " is not set");
  }
  return section;
}

}  // namespace

std::optional<std::size_t> SectionOfKey(std::string_view key) {
  for (std::size_t i = 0; i < kSectionKeys.size(); ++i) {
    if (key == kSectionKeys[i]) return i + 1;
  }
  return std::nullopt;
}

// An unknown key is ignored like an empty one, leaving the open section and the locks as they
// were.
void SelectSection(ActionSetBase& set, std::string_view key) {
  // An empty key is no key: the unlock keys are never empty texts.
  if (key.empty()) return;
  if (const auto number = SectionOfKey(key)) OpenSection(set, *number);
}

void HideSections(ActionSetBase& set) {
  for (std::size_t number = 1; number <= kSectionCount; ++number) {
    SectionObject(set, number)->SetActive(false);
  }
}

void LockAllEntries(ActionSetBase& set) {
  for (const auto& entry : set.Entries()) {
    if (!entry) throw Engine::NullReferenceError("ActionSet sections: empty entry");
    entry->Locked = true;
  }
}

// Hiding and locking everything first leaves just one section open, whichever was open before.
void OpenSection(ActionSetBase& set, std::size_t number) {
  HideSections(set);
  SectionObject(set, number)->SetActive(true);
  LockAllEntries(set);
  auto& entries = set.Entries();
  // Section 1 starts at entry 0, section 2 at kEntriesPerSection. Number 0 can't wrap around here,
  // since SectionObject has already thrown.
  const std::size_t first = (number - 1) * kEntriesPerSection;
  for (std::size_t position = first; position < first + kEntriesPerSection; ++position) {
    if (position >= entries.size()) {
      throw Engine::ArgumentOutOfRangeError("ActionSet sections: the entry list is too short");
    }
    // Needs no null check, as LockAllEntries throws on an empty entry.
    entries[position]->Locked = false;
  }
}

void SelectSectionMember(ActionSetBase& set, const MemberDecl&,
                         const Engine::InvokeArgument& argument) {
  // An argument that doesn't hold a string does nothing.
  if (const auto* key = std::get_if<std::string>(&argument)) SelectSection(set, *key);
}

void OpenSectionMember(ActionSetBase& set, const MemberDecl& member,
                       const Engine::InvokeArgument&) {
  OpenSection(set, static_cast<std::size_t>(member.Index));
}

void HideSectionsMember(ActionSetBase& set, const MemberDecl&, const Engine::InvokeArgument&) {
  HideSections(set);
}

void LockAllEntriesMember(ActionSetBase& set, const MemberDecl&, const Engine::InvokeArgument&) {
  LockAllEntries(set);
}

}  // namespace Tarv::DataGame::ActionSets
