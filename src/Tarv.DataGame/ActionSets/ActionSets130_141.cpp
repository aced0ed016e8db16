// The action sets 130 to 141: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets whose tables are identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/ActionSetSections.h"
#include "Tarv.DataGame/ActionSets/ActionSets058_141Shared.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// Each row's first number runs from 1 up and matches the Anim key's number, and kAnchors131 and
// kMembers131 refer back to rows by that key, so a renumbered row must change in all three. The
// second number is a separate sequence: here it uses 1 to 14 once each, but not in row order, so
// row 5 holds 6 and row 10 holds 1. Row 1 alone is Basic and has 0 as the last number before its
// tag. Row 12, the one KindSelf row, pairs that kind with TagSelf and TargetStyle05, as KindSelf
// rows do in the tables below.
constexpr EntryDecl kEntries131[] = {
    {1, 14, K::Name096, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 13, K::Name212, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 12, K::Name130, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.15f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 11, K::Name098, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {5, 6, K::Name111, K::KindAttack, K::Anim05, K::TargetStyle03, Scaled(1.45f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 10, 0, 2})},
    {6, 9, K::Name216, K::KindAttack, K::Anim06, K::TargetStyle03, Scaled(1.6f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {7, 7, K::Name214, K::KindAttack, K::Anim07, K::TargetStyle02, Scaled(1.4f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {8, 8, K::Name213, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {9, 10, K::Name211, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 25, 0, 3})},
    {10, 1, K::Name196, K::KindAttack, K::Anim10, K::TargetStyle05, Scaled(1.9f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot02, 100, 0, 3})},
    {11, 2, K::Name210, K::KindAttack, K::Anim11, K::TargetStyle02, Scaled(2.3f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {12, 3, K::Name082, K::KindSelf, K::Anim12, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDefenseUp, 60, 0, 3})},
    {13, 5, K::Name125, K::KindAttack, K::Anim13, K::TargetStyle03, Scaled(1.2f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown, 0, 0, 3})},
    {14, 4, K::Name215, K::KindAttack, K::Anim14, K::TargetStyle01, Scaled(1.35f), Upper(500), 0,
     12, K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 25, 0, 3})},
};
// Pairs a figure with a status key. Stun and Dot01 are the same keys the effect lines use, but
// these rows belong to the set as a whole and are handled by the Records step, not by an entry.
constexpr RecordDecl kRecords131[] = {{35, K::StatusStun}, {15, K::StatusDot01}};
// Registry A rows go with entries of TargetStyle03 (Anim05, Anim06, Anim13) and the registry B row
// with one of TargetStyle05 (Anim10), a pairing the other anchor tables here keep too. So changing
// an entry's target style means looking at its anchor row as well. The path slot is empty and the
// member slot names an object field, which is what BindKind::TargetFields in the declaration goes
// with; the path-based tables fill the slots the other way round. B rows leave the last number and
// last pair at zero.
constexpr AnchorDecl kAnchors131[] = {
    {RegistryKind::A,
     K::Anim05,
     {},
     M::TargetObject1,
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     0.5f,
     {0.0f, -0.38f}},
    {RegistryKind::A,
     K::Anim06,
     {},
     M::TargetObject2,
     {0.0f, 0.0f},
     {0.0f, 0.0f},
     0.5f,
     {-2.5f, -0.38f}},
    {RegistryKind::A,
     K::Anim13,
     {},
     M::TargetObject3,
     {0.0f, 1.0f},
     {0.0f, 0.0f},
     0.25f,
     {-2.5f, 1.0f}},
    {RegistryKind::B,
     K::Anim10,
     {},
     M::TargetObject4,
     {-5.5f, -0.5f},
     {0.0f, 0.0f},
     0.0f,
     {0.0f, 0.0f}},
};
// The key given here has to be one that the anchor table registers. The GetAnchor members in this
// file all name a registry B key, here Anim10, which kAnchors131 ties to TargetObject4.
constexpr MemberDecl kMembers131[] = {
    {M::GetAnchorAnim10, MemberAction::GetAnchor, K::Anim10},
};
// The order matters: the list must exist before it is stored, and DefaultBase comes before Entries
// because the entry table mostly holds factors, not finished amounts, so the base they depend on
// has to be settled first. Records and Entries then fill in the set's own data.
constexpr BuildStep kSteps131[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::DefaultBase,
                                   BuildStep::Records, BuildStep::Entries};

// This table uses Round and RoundD where its neighbours use Scaled, so copying a row between
// tables also means choosing the right helper. RoundD takes the double literal 0.9; written as
// 0.9f it would be about 0.89999998, which can matter when a product lands near a rounding
// boundary. Rows 6 and 7 both hold 4 as their second number and no row holds 6, so that number is
// not a unique key. Rows 8 and 9 are attacks with a fixed amount of 0 whose result lies in their
// effect lines.
constexpr EntryDecl kEntries132[] = {
    {1, 10, K::Name097, K::KindAttack, K::Anim01, K::TargetStyle01, RoundD(0.9), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 9, K::Name168, K::KindAttack, K::Anim02, K::TargetStyle03, Round(1.6f), NoUpper, 0, 10,
     K::Tag03, EntryFlag::MarkA, NoLines},
    {3, 8, K::Name118, K::KindAttack, K::Anim03, K::TargetStyle05, Round(1.3f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 7, K::Name175, K::KindAttack, K::Anim04, K::TargetStyle02, Round(1.4f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {5, 5, K::Name209, K::KindAttack, K::Anim05, K::TargetStyle03, Round(1.4f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 4, K::Name107, K::KindAttack, K::Anim06, K::TargetStyle05, Round(1.3f), NoUpper, 0, 16,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot01, 3, 0, 3})},
    {7, 4, K::Name071, K::KindAttack, K::Anim07, K::TargetStyle05, Round(1.4f), NoUpper, 0, 18,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {8, 3, K::Name061, K::KindAttack, K::Anim08, K::TargetStyle03, Fixed(0), NoUpper, 0, 16,
     K::Tag03, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 35, 0, 2})},
    {9, 2, K::Name102, K::KindAttack, K::Anim09, K::TargetStyle03, Fixed(0), NoUpper, 0, 16,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown, 25, 0, 3})},
    {10, 1, K::Name095, K::KindAttack, K::Anim10, K::TargetStyle02, Round(2.5f), Upper(500), 0, 8,
     K::TagSingle, EntryFlag::MarkA, NoLines},
};
// A single row still needs the array form, since the declaration takes the whole table through
// .Records.
constexpr RecordDecl kRecords132[] = {{15, K::StatusStun}};
// Here the path slot is filled and the member slot is empty, matching BindKind::Plain. The rows
// are grouped by registry, not by animation number, so Anim03 comes after Anim09. The Anim07 row
// also gives a second pair of 1.0, 1.0, where the other rows leave it at zero.
constexpr AnchorDecl kAnchors132[] = {
    {RegistryKind::A, K::Anim02, K::Path49, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {2.5f, -0.38f}},
    {RegistryKind::A, K::Anim05, K::Path57, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {2.5f, 0.7f}},
    {RegistryKind::A, K::Anim09, K::Path58, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.5f, {4.0f, -1.5f}},
    {RegistryKind::B, K::Anim03, K::Path51, {}, {-0.5f, -1.7f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim07, K::Path59, {}, {-2.0f, 1.2f}, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}},
};
// ShowOverlay names the field OverlayPrefab as its source, so that field has to be among the
// objects listed in the TARV_ACTION_SET_WITH_OBJECTS line for this set. ClearOverlay needs neither
// a key nor a field and leaves the remaining slots to their defaults.
constexpr MemberDecl kMembers132[] = {
    {M::ShowOverlay, MemberAction::ShowOverlay, {}, M::OverlayPrefab},
    {M::ClearOverlay, MemberAction::ClearOverlay},
};
// The same sequence as kSteps131, with DefaultBase again ahead of Entries so that the replacement
// base is in place before the rounded factors are used.
constexpr BuildStep kSteps132[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::DefaultBase,
                                   BuildStep::Records, BuildStep::Entries};

// Row 7 has 10000 as its second number, far outside the 1 to 10 of the other rows, so code or
// edits that treat this column as a dense sequence would go wrong. Its figures, 2000 and 4000, sit
// in the amount and Upper slots, while the EffectHealSelf line carries only zeros; changing the
// heal therefore means editing the amount slots. Row 8 differs: it has a scaled amount and also a
// figure of 1 in its Regen02 line.
constexpr EntryDecl kEntries133[] = {
    {1, 10, K::Name097, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.7f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 9, K::Name033, K::KindAttack, K::Anim02, K::TargetStyle03, Scaled(1.4f), NoUpper, 0, 6,
     K::Tag03, EntryFlag::MarkA, NoLines},
    {3, 8, K::Name238, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 10, 0, 3})},
    {4, 7, K::Name233, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {5, 5, K::Name068, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {6, 4, K::Name108, K::KindAttack, K::Anim06, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {7, 10000, K::Name232, K::KindSelf, K::Anim07, K::TargetStyle05, Fixed(2000), Upper(4000), 0,
     12, K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {8, 2, K::Name188, K::KindSelf, K::Anim08, K::TargetStyle05, Scaled(2.0f), NoUpper, 0, 25,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusRegen02, 1, 0, 10})},
    {9, 3, K::Name051, K::KindSelf, K::Anim09, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDefenseUp, 30, 0, 3})},
    {10, 6, K::Name237, K::KindSelf, K::Anim10, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusEvasionUp, 25, 0, 3})},
};
// The same content as kRecords132 but a separate table, so tuning one set leaves the other alone.
constexpr RecordDecl kRecords133[] = {{15, K::StatusStun}};
// One row for each registry. K::Path49 is also used by sets 132 and 136, so changing that constant
// moves the anchors of all three, while changing the key in this row affects only set 133.
constexpr AnchorDecl kAnchors133[] = {
    {RegistryKind::A, K::Anim02, K::Path49, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {1.5f, 0.14f}},
    {RegistryKind::B, K::Anim06, K::Path27, {}, {-0.5f, 2.0f}, {0.7f, 0.7f}, 0.0f, {0.0f, 0.0f}},
};
// Anim06 is the registry B row of kAnchors133; Anim02, which is in registry A, has no getter.
constexpr MemberDecl kMembers133[] = {
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
};
// The only step list in this file that spells out Trigger. It goes with the .Trigger field of
// kActionSet133, and it stands last, after the records and the entries have been handled.
constexpr BuildStep kSteps133[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::DefaultBase,
                                   BuildStep::Records, BuildStep::Entries,   BuildStep::Trigger};

// Row 4 uses RoundBase(), which takes no factor, unlike the Round rows around it. Taken as a
// factor on this set's default base of 190, the 0.85 of rows 1 and 2 gives 161.5, exactly halfway
// between two whole numbers, so the rounding rule and the double literal both count here. Row 9
// combines two flags with |, has 10000 as its second number like the healing row of set 133, and
// keeps its healing figures, 2500 and 3750, in the amount slots.
constexpr EntryDecl kEntries134[] = {
    {1, 11, K::Name055, K::KindAttack, K::Anim01, K::TargetStyle01, RoundD(0.85), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 10, K::Name088, K::KindAttack, K::Anim02, K::TargetStyle03, RoundD(0.85), Upper(300), 0, 2,
     K::Tag03, EntryFlag::MarkA, NoLines},
    {3, 9, K::Name099, K::KindAttack, K::Anim03, K::TargetStyle03, Round(1.8f), Upper(300), 0, 4,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 6, K::Name043, K::KindAttack, K::Anim04, K::TargetStyle01, RoundBase(), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {5, 3, K::Name172, K::KindAttack, K::Anim05, K::TargetStyle01, Fixed(200), Upper(500), 0, 15,
     K::TagSingle, EntryFlag::None, NoLines},
    {6, 8, K::Name089, K::KindAttack, K::Anim06, K::TargetStyle03, Round(1.5f), Upper(550), 0, 6,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {7, 4, K::Name091, K::KindAttack, K::Anim07, K::TargetStyle05, Round(2.0f), NoUpper, 0, 6,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot01, 1, 0, 4})},
    {8, 7, K::Name166, K::KindAttack, K::Anim08, K::TargetStyle05, Round(2.0f), NoUpper, 0, 18,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot01, 1, 0, 4})},
    {9, 10000, K::Name092, K::KindSelf, K::Anim09, K::TargetStyle05, Fixed(2500), Upper(3750), 0,
     24, K::TagSelf, EntryFlag::MarkA | EntryFlag::LowHealth,
     Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {10, 1, K::Name093, K::KindSelf, K::Anim10, K::TargetStyle05, Fixed(0), NoUpper, 0, 16,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 20, 0, 5})},
    {11, 5, K::Name085, K::KindAttack, K::Anim11, K::TargetStyle05, Round(0.2f), NoUpper, 0, 20,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot05, 8, 0, 3})},
};
// Only Stun is listed, although rows 7 and 8 of the entry table inflict Dot01 and row 11 inflicts
// Dot05: the records are independent of the statuses the set's own entries use.
constexpr RecordDecl kRecords134[] = {{25, K::StatusStun}};
// Four different paths, two per registry. With BindKind::PathsFirst they are all looked up before
// the first registration, so the order of rows settles the order of registration but does not
// interleave it with the lookups.
constexpr AnchorDecl kAnchors134[] = {
    {RegistryKind::A, K::Anim02, K::Path60, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {-0.99f, 0.04f}},
    {RegistryKind::A, K::Anim03, K::Path61, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {-1.7f, 0.0f}},
    {RegistryKind::B, K::Anim08, K::Path62, {}, {0.0f, 1.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim11, K::Path63, {}, {0.0f, 1.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// One getter for each registry B row, so adding or dropping such a row in kAnchors134 calls for a
// matching change here.
constexpr MemberDecl kMembers134[] = {
    {M::GetAnchorAnim08, MemberAction::GetAnchor, K::Anim08},
    {M::GetAnchorAnim11, MemberAction::GetAnchor, K::Anim11},
};
// The same sequence as kSteps131. The step list stops at Entries, since this set declares no
// trigger.
constexpr BuildStep kSteps134[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::DefaultBase,
                                   BuildStep::Records, BuildStep::Entries};

// Row 11 gives its CounterUp line a nonzero third number, 100; apart from the CounterUp row of set
// 140, the effect lines in this file leave that slot at 0. The four numbers are positional, so
// {StatusCounterUp, 50, 100, 3} must not be shortened or reordered. Rows 10 and 11 have a fixed
// amount of 0 and act through their effect lines.
constexpr EntryDecl kEntries135[] = {
    {1, 11, K::Name031, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 10, K::Name075, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 4})},
    {3, 9, K::Name077, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 8, K::Name076, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {5, 7, K::Name078, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, NoLines},
    {6, 2, K::Name073, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 16,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
    {7, 6, K::Name059, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {8, 4, K::Name183, K::KindAttack, K::Anim08, K::TargetStyle05, Scaled(1.2f), NoUpper, 0, 2,
     K::TagSingle, EntryFlag::None, NoLines},
    {9, 5, K::Name101, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(1.25f), NoUpper, 0, 3,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {10, 1, K::Name072, K::KindSelf, K::Anim10, K::TargetStyle05, Fixed(0), NoUpper, 0, 16,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 25, 0, 4})},
    {11, 3, K::Name074, K::KindSelf, K::Anim11, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusCounterUp, 50, 100, 3})},
};
// Having records is what sets this set apart in its steps: its declaration uses
// kStoreFirstRecords, while the sets here that have no records use kStoreFirst.
constexpr RecordDecl kRecords135[] = {{5, K::StatusStun}};
// All offsets are zero, so the row serves only to tie Anim08 to Path31. The same path is given as
// MovingPartPath in the declaration, so the anchor and the moving part are one object, and both
// places must change together.
constexpr AnchorDecl kAnchors135[] = {
    {RegistryKind::B, K::Anim08, K::Path31, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// RestoreMovingPart belongs with BindKind::MovingPart and takes no key, because the part is named
// once for the whole set in the declaration. The getter for Anim08 uses the anchor row with the
// same path.
constexpr MemberDecl kMembers135[] = {
    {M::GetAnchorAnim08, MemberAction::GetAnchor, K::Anim08},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};

// Row 1 combines Restricted with Basic; sets 137, 138 and 140 open the same way. These four sets
// also use the same five name keys in the same order, so the keys do not tell their rows apart:
// row 4 is an attack here and a self heal in set 137.
constexpr EntryDecl kEntries136[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic, NoLines},
    {2, 4, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 3, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(2.3f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot03, 4, 0, 3})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle02, Scaled(1.7f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 20, 0, 2})},
};
// Anim03 is the TargetStyle05 row of this set. The path is the one sets 132 and 133 use for a
// registry A anchor, but here it goes into registry B with its own offset of -0.5, -1.0.
constexpr AnchorDecl kAnchors136[] = {
    {RegistryKind::B, K::Anim03, K::Path49, {}, {-0.5f, -1.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The getter's key repeats that of the single anchor row. AttachTarget has no key or field of its
// own.
constexpr MemberDecl kMembers136[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Row 4 heals by a fixed 600 with no Upper figure, where the healing rows of sets 133 and 134 give
// two figures. Its second number is an ordinary 4, not 10000, so the sequence stays within 1 to 5.
constexpr EntryDecl kEntries137[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.4f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic, NoLines},
    {2, 2, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 3, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.58f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 4, K::Name022, K::KindSelf, K::Anim04, K::TargetStyle05, Fixed(600), NoUpper, 0, 18,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {5, 1, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.18f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 2})},
};
// Of the two TargetStyle05 rows, only the attack Anim05 is anchored; Anim04 is a self action and
// has no row.
constexpr AnchorDecl kAnchors137[] = {
    {RegistryKind::B, K::Anim05, K::Path52, {}, {-0.5f, 1.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// If the anchored row moves to another animation, both this key and the member name
// GetAnchorAnim05 have to follow, as the name carries the number too.
constexpr MemberDecl kMembers137[] = {
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Row 3 is a self action with a fixed amount of 0, so CritUp with 45 and 5 is its whole content.
// Rows 4 and 5 hold 1 and 2 as their second number, so that order runs opposite to the row order
// only for the first three rows.
constexpr EntryDecl kEntries138[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic, NoLines},
    {2, 4, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 3, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusCritUp, 45, 0, 5})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle02, Scaled(2.3f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.5f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
};
// The offset of -5.0 on the first axis is much larger than in the single-row anchor tables of sets
// 136 and 137, so copying this row to another set would shift its anchor noticeably.
constexpr AnchorDecl kAnchors138[] = {
    {RegistryKind::B, K::Anim05, K::Path30, {}, {-5.0f, 0.4f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The same two members as set 137, kept in a table of its own because the anchor behind Anim05 has
// a different path and offset.
constexpr MemberDecl kMembers138[] = {
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Fifteen rows form five groups of three: rows 1 to 3, 4 to 6, and so on, so group n covers rows
// 3n-2 to 3n and group 4 covers 10 to 12. Every group repeats factors 0.8, 1.15 and 2.0 and second
// numbers 3, 2, 1; the groups differ in names, animations and the effect on the third row. Those
// second numbers repeat across groups and identify a row only within its group. Keep rows in
// threes and in order, and keep Locked on each, since opening a section is what makes its entries
// usable. Name keys do not run in sequence.
constexpr EntryDecl kEntries139[] = {
    {1, 3, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {2, 2, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.15f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {3, 1, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusDot03, 3, 0, 2})},
    {4, 3, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.15f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, NoLines},
    {7, 3, K::Name025, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {8, 2, K::Name026, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.15f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {9, 1, K::Name027, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusAccuracyDown, 15, 0, 2})},
    {10, 3, K::Name014, K::KindAttack, K::Anim10, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {11, 2, K::Name015, K::KindAttack, K::Anim11, K::TargetStyle01, Scaled(1.15f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {12, 1, K::Name016, K::KindAttack, K::Anim12, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {13, 3, K::Name017, K::KindAttack, K::Anim13, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {14, 2, K::Name018, K::KindAttack, K::Anim14, K::TargetStyle01, Scaled(1.15f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::Locked, NoLines},
    {15, 1, K::Name019, K::KindAttack, K::Anim15, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, NoLines},
};
// Custom rows supply their own handler in the sixth slot. The five numbered members share
// OpenSectionMember and differ in the final number, which tells the handler which section is
// meant, and in their Unlock key; the two must stay paired, so SelectSection3 keeps Unlock03 and
// 3. SelectSection is the only one that receives an argument, a text. The Anchor and field slots
// stay as {} so that the later positional values land in the right place.
constexpr MemberDecl kMembers139[] = {
    {M::SelectSection, MemberAction::Custom, {}, {}, MemberArgument::Text, &SelectSectionMember},
    {M::SelectSection1,
     MemberAction::Custom,
     K::Unlock01,
     {},
     MemberArgument::None,
     &OpenSectionMember,
     1},
    {M::SelectSection2,
     MemberAction::Custom,
     K::Unlock02,
     {},
     MemberArgument::None,
     &OpenSectionMember,
     2},
    {M::SelectSection3,
     MemberAction::Custom,
     K::Unlock03,
     {},
     MemberArgument::None,
     &OpenSectionMember,
     3},
    {M::SelectSection4,
     MemberAction::Custom,
     K::Unlock04,
     {},
     MemberArgument::None,
     &OpenSectionMember,
     4},
    {M::SelectSection5,
     MemberAction::Custom,
     K::Unlock05,
     {},
     MemberArgument::None,
     &OpenSectionMember,
     5},
    {M::HideSections, MemberAction::Custom, {}, {}, MemberArgument::None, &HideSectionsMember},
    {M::LockAllEntries, MemberAction::Custom, {}, {}, MemberArgument::None, &LockAllEntriesMember},
};
// The position gives the section: number 1 from the member table corresponds to Section1, the
// first element at index 0. The names must also match the objects listed in the macro line for set
// 139, and a sixth section would need a name here, an object there, a member row and three more
// entries.
constexpr std::string_view kSectionFields139[] = {M::Section1, M::Section2, M::Section3,
                                                  M::Section4, M::Section5};

// Row 2 is the other CounterUp row with 100 in the third slot; it matches that of set 135 except
// for a last number of 5 instead of 3. Row 5 carries a Stun line with flag None, so an effect line
// does not imply MarkA.
constexpr EntryDecl kEntries140[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.52f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic, NoLines},
    {2, 1, K::Name020, K::KindSelf, K::Anim02, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusCounterUp, 50, 100, 5})},
    {3, 4, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.82f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(2.45f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot03, 4, 0, 2})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle02, Scaled(3.3f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
};
// Only the attack Anim04 is anchored; the other TargetStyle05 row, Anim02, is a self action.
constexpr AnchorDecl kAnchors140[] = {
    {RegistryKind::B, K::Anim04, K::Path28, {}, {0.0f, -3.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The getter reads back the registry B anchor of Anim04, so it depends on the row above keeping
// that key.
constexpr MemberDecl kMembers140[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

}  // namespace

// Designated initializers must follow the field order of ActionSetDeclaration, which is why the
// declarations below name their fields in one fixed order. Fields left out take their defaults;
// this set needs no binding, anchors or members. The table comes from SharedTables, so editing
// kEntries060 changes every set that refers to it, set 141 included.
constexpr ActionSetDeclaration kActionSet130{
    .TypeName = "ActionSet130",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet130, kActionSet130)

// A base of 0 becomes 180 right after the list is stored; the anchor targets are the
// set's own object fields.
constexpr ActionSetDeclaration kActionSet131{
    .TypeName = "ActionSet131",
    .Steps = kSteps131,
    .BaseValue = 180,
    .Entries = kEntries131,
    .Records = kRecords131,
    .Bind = BindKind::TargetFields,
    .Anchors = kAnchors131,
    .Members = kMembers131,
};
// The object names listed here are the fields that kAnchors131 refers to through M::TargetObject1
// to M::TargetObject4, so an added target needs both an anchor row and a name in this list.
TARV_ACTION_SET_WITH_OBJECTS(ActionSet131, kActionSet131, TargetObject1, TargetObject2,
                             TargetObject3, TargetObject4)

// A base of 0 becomes 180 right after the list is stored.
constexpr ActionSetDeclaration kActionSet132{
    .TypeName = "ActionSet132",
    .Steps = kSteps132,
    .BaseValue = 180,
    .Entries = kEntries132,
    .Records = kRecords132,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors132,
    .Members = kMembers132,
};
// OverlayPrefab is listed because the ShowOverlay member refers to it by name; the anchors of this
// set use paths and need no object fields.
TARV_ACTION_SET_WITH_OBJECTS(ActionSet132, kActionSet132, OverlayPrefab)

// Its trigger is registered already fired, so it never boosts: the unit keeps the
// balance it plays with (docs/action-sets.md).
constexpr ActionSetDeclaration kActionSet133{
    .TypeName = "ActionSet133",
    .Steps = kSteps133,
    .BaseValue = 150,
    .Entries = kEntries133,
    .Records = kRecords133,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors133,
    .Members = kMembers133,
    .Trigger = {TriggerKind::LowHpBoost, true, {50, 10, 5, 20}, {}},
};
// The second value in .Trigger, true, is what marks it as already fired. Turning it to false would
// bring the figures 50, 10, 5 and 20 into play and change how the set behaves. As in the
// neighbouring sets with DefaultBase, .BaseValue is the replacement for a base of 0, here 150.
TARV_ACTION_SET(ActionSet133, kActionSet133)

// A base of 0 becomes 190 right after the list is stored; every child path is resolved
// before either registry is touched.
constexpr ActionSetDeclaration kActionSet134{
    .TypeName = "ActionSet134",
    .Steps = kSteps134,
    .BaseValue = 190,
    .Entries = kEntries134,
    .Records = kRecords134,
    .Bind = BindKind::PathsFirst,
    .Anchors = kAnchors134,
    .Members = kMembers134,
};
// The plain macro is enough, since the anchors are found by path and no member needs an object
// field.
TARV_ACTION_SET(ActionSet134, kActionSet134)

constexpr ActionSetDeclaration kActionSet135{
    .TypeName = "ActionSet135",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries135,
    .Records = kRecords135,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors135,
    .Members = kMembers135,
};
// No BaseValue is given, unlike sets 131 to 134, so there is no replacement base declared for this
// set.
TARV_ACTION_SET(ActionSet135, kActionSet135)

constexpr ActionSetDeclaration kActionSet136{
    .TypeName = "ActionSet136",
    .Steps = kStoreFirst,
    .Entries = kEntries136,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors136,
    .Members = kMembers136,
};
TARV_ACTION_SET(ActionSet136, kActionSet136)

constexpr ActionSetDeclaration kActionSet137{
    .TypeName = "ActionSet137",
    .Steps = kStoreFirst,
    .Entries = kEntries137,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors137,
    .Members = kMembers137,
};
TARV_ACTION_SET(ActionSet137, kActionSet137)

constexpr ActionSetDeclaration kActionSet138{
    .TypeName = "ActionSet138",
    .Steps = kStoreFirst,
    .Entries = kEntries138,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors138,
    .Members = kMembers138,
};
TARV_ACTION_SET(ActionSet138, kActionSet138)

// Built all locked; the choice scripts open one section of three entries at a time.
constexpr ActionSetDeclaration kActionSet139{
    .TypeName = "ActionSet139",
    .Steps = kStoreFirst,
    .Entries = kEntries139,
    .Members = kMembers139,
    .SectionFields = kSectionFields139,
};
// Five objects, one per name in kSectionFields139. The set declares no anchors and therefore no
// Bind value.
TARV_ACTION_SET_WITH_OBJECTS(ActionSet139, kActionSet139, Section1, Section2, Section3, Section4,
                             Section5)

constexpr ActionSetDeclaration kActionSet140{
    .TypeName = "ActionSet140",
    .Steps = kStoreFirst,
    .Entries = kEntries140,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors140,
    .Members = kMembers140,
};
TARV_ACTION_SET(ActionSet140, kActionSet140)

constexpr ActionSetDeclaration kActionSet141{
    .TypeName = "ActionSet141",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
// Apart from its TypeName, this declaration is the same as that of set 130; the two remain
// separate types so that each can be referred to by its own name.
TARV_ACTION_SET(ActionSet141, kActionSet141)

}  // namespace Tarv::DataGame::ActionSets
