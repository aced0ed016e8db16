#pragma once
// Set 139's sections: fifteen entries built locked, in five sections of three; a choice
// script (or an animation event) opens one section: every section object hidden, the one of
// the key shown, every entry locked, and the three entries of the section unlocked. The
// section objects are the set's prefab fields named by its declaration (SectionFields).
// Owned by: stateless (the state is the set's entries and section objects). Thread: main.

#include <cstddef>
#include <optional>
#include <string_view>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"

namespace Tarv::DataGame::ActionSets {

inline constexpr std::size_t kSectionCount = 5;
inline constexpr std::size_t kEntriesPerSection = 3;

// The section number (1 to 5) of a section key, or none: ordinal text equality.
std::optional<std::size_t> SectionOfKey(std::string_view key);

// A key that names no section (the empty key included): no change at all. Otherwise opens
// that section as OpenSection does.
void SelectSection(ActionSetBase& set, std::string_view key);
// Hides the sections, shows section `number` (1 to 5), locks every entry and unlocks the
// section's three entries by list position. NullReferenceError at an empty section field
// (after hiding the ones before it, before any lock); a list shorter than the section
// reaches is the list's ArgumentOutOfRangeError after every entry was locked.
void OpenSection(ActionSetBase& set, std::size_t number);
// Every section object deactivated, in order.
void HideSections(ActionSetBase& set);
// Locked set on every entry, in list order.
void LockAllEntries(ActionSetBase& set);

// ---- what the declaration names: SelectSection takes the key as text; the numbered
// members carry their section in MemberDecl::Index.
void SelectSectionMember(ActionSetBase& set, const MemberDecl& member,
                         const Engine::InvokeArgument& argument);
void OpenSectionMember(ActionSetBase& set, const MemberDecl& member,
                       const Engine::InvokeArgument& argument);
void HideSectionsMember(ActionSetBase& set, const MemberDecl& member,
                        const Engine::InvokeArgument& argument);
void LockAllEntriesMember(ActionSetBase& set, const MemberDecl& member,
                          const Engine::InvokeArgument& argument);

}  // namespace Tarv::DataGame::ActionSets
