// The action sets 101 to 129: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets whose tables are identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetBoostVisual.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/ActionSets058_141Shared.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// Gives the action-set interpreter its compile-time tables and then the declarations that combine
// them. The entry tables come in two forms: some leave the first two columns at 0 and divide 100
// over the ninth, the others number their entries and leave the ninth at 0. Anchors and members
// refer to entries by animation key, so a change of animation has to be made in all the tables
// that name it. Most sets run the common step list; ActionSet108, ActionSet126 and ActionSet129
// bring their own because they need extra work done before their entries are built.
constexpr EntryDecl kEntries101[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     60,
     0,
     {},
     EntryFlag::None,
     NoLines},
    {0,
     0,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle03,
     Scaled(1.3f),
     NoUpper,
     40,
     0,
     {},
     EntryFlag::MarkA,
     NoLines},
};
// A row of RegistryKind::A, which fills the last two fields that RegistryKind::B rows leave at
// zero. It serves the second entry, the one with TargetStyle03. In this file such rows have no
// GetAnchor member.
constexpr AnchorDecl kAnchors101[] = {
    {RegistryKind::A, K::Anim02, K::Path45, {}, {-1.0f, 0.0f}, {0.5f, 0.5f}, 0.25f, {1.0f, -0.35f}},
};

// Two even shares of 50 add up to 100. The second entry raises the base by a fifth, so 100 becomes
// 120.
constexpr EntryDecl kEntries102[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     NoLines},
    {0,
     0,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle01,
     Scaled(1.2f),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     NoLines},
};

// The entry numbered 5 stands first, so number and position differ: entry 1 is at position 1 and
// entry 4 at position 4, counted from 0. Look entries up by the first column when comparing with
// another set. Entries 3 and 4 carry two effect lines each.
constexpr EntryDecl kEntries103[] = {
    {5, 5, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic, NoLines},
    {1, 2, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 9,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 20, 0, 3})},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.9f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDispelDot, 2, 0, 5})},
    {3, 4, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle02, Scaled(1.7f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusLifeDrain, 3, 0, 5},
           EffectLineDecl{K::StatusAccuracyDown, 60, 0, 5})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusStun, 1, 0, 3}, EffectLineDecl{K::StatusEvasionDown, 35, 0, 6})},
};

// The factors 1.8, 1.9, 1.7, 1.6 and 1.6 are the same as in kEntries106 and kEntries107, but the
// three tables differ in kinds, tags and effect lines. A balance change meant for the three sets
// has to be made three times.
constexpr EntryDecl kEntries105[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown, 15, 0, 2})},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.9f), NoUpper, 0, 5,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 30, 0, 3})},
    {3, 2, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 60, 0, 3})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle02, Scaled(1.6f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 4})},
    {5, 1, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 80, 0, 3})},
};

// Entry 4 is an attack with TargetStyle05 and has the anchor of this set. Entry 3 has the same
// style but is a KindSelf entry with TagSelf and has no anchor. The second column counts down from
// 5 to 1 as the first counts up.
constexpr EntryDecl kEntries106[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {2, 4, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.9f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {3, 3, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 11,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusEvasionUp, 50, 0, 3})},
    {4, 2, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 4})},
    {5, 1, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 15,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusAccuracyDown, 100, 0, 4})},
};
// Holds the same rows as kRecords107 in an array of its own, so an edit to one leaves the other
// set as it was.
constexpr RecordDecl kRecords106[] = {{25, K::StatusStun}, {10, K::StatusDot01}};
// Only the path is filled in; both coordinate pairs are zero. The key Anim04 links the row to
// entry 4.
constexpr AnchorDecl kAnchors106[] = {
    {RegistryKind::B, K::Anim04, K::Path23, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The GetAnchor key must have a row in kAnchors106. AttachTarget needs no key.
constexpr MemberDecl kMembers106[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Entry 1 has neither effect lines nor a number in the tenth column, so it is the plain attack of
// the set. The others have at least 6 in the tenth column.
constexpr EntryDecl kEntries107[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {2, 4, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.9f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown2, 50, 0, 5})},
    {3, 3, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 9,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 70, 0, 3})},
    {4, 2, K::Name022, K::KindSelf, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 0, 0, 6})},
    {5, 1, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 15,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
};
// Read because the declaration selects kStoreFirstRecords; with kStoreFirst the rows would have no
// step to bring them in.
constexpr RecordDecl kRecords107[] = {{25, K::StatusStun}, {10, K::StatusDot01}};

// Entry 4 carries three effect lines, the most in this file, and Lines takes them in a single
// call. The second column uses 1 to 6 once each: the Basic entry has 6 and entry 6 has 1. No
// attack uses TargetStyle05, so the set has no anchors.
constexpr EntryDecl kEntries108[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic | EntryFlag::MarkA, NoLines},
    {2, 2, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 50, 0, 2})},
    {3, 3, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusLifeDrain, 4, 0, 5},
           EffectLineDecl{K::StatusAccuracyDown, 60, 0, 5})},
    {4, 5, K::Name022, K::KindSelf, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusInvulnerable, 50, 0, 2},
           EffectLineDecl{K::StatusTrueAim, 20, 0, 1}, EffectLineDecl{K::StatusRegen02, 1, 0, 5})},
    {5, 4, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDispelDot, 1, 0, 5})},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusSilence, 1, 0, 3}, EffectLineDecl{K::StatusDot01, 4, 0, 3})},
};
// Four statuses, none of them twice. The Records step in kSteps108 brings these rows in before the
// new list is made.
constexpr RecordDecl kRecords108[] = {
    {25, K::StatusStun}, {5, K::StatusDot01}, {5, K::StatusDot04}, {5, K::StatusDot03}};
// A Custom member does its work through the function in the last field, so that pointer has to be
// set. The two empty braces stand for the key and the text that other actions use, and must stay
// so that the function lands in the right field.
constexpr MemberDecl kMembers108[] = {
    {M::PlayBoostVisual,
     MemberAction::Custom,
     {},
     {},
     MemberArgument::None,
     &PlayBoostVisualMember},
    {M::EndBoostVisual, MemberAction::Custom, {}, {}, MemberArgument::None, &EndBoostVisualMember},
};
// LookUps comes first because the later work on the effect objects and the visual relies on the
// parts it finds. HideEffectObjects runs before the list is made, so the objects are hidden before
// an entry exists. NewList and StoreList precede Entries, and Trigger closes the build.
constexpr BuildStep kSteps108[] = {
    BuildStep::LookUps, BuildStep::Records,   BuildStep::HideEffectObjects,
    BuildStep::NewList, BuildStep::StoreList, BuildStep::Entries,
    BuildStep::Trigger};

// The second column holds 5, 1 and 2, so its numbers need not be consecutive. The factors climb
// steeply: a base of 100 gives 80, 260 and 420.
constexpr EntryDecl kEntries112[] = {
    {1, 5, K::Name156, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name138, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(2.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 2, K::Name050, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(4.2f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::None, NoLines},
};
constexpr AnchorDecl kAnchors112[] = {
    {RegistryKind::B, K::Anim03, K::Path55, {}, {-2.6f, -0.2f}, {0.58f, 0.58f}, 0.0f, {0.0f, 0.0f}},
};
// Only Anim03 needs a lookup, since entries 1 and 2 use TargetStyle01.
constexpr MemberDecl kMembers112[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The three amounts are made in three ways: BaseCopy keeps the base, Scaled(1.7f) turns 100 into
// 170, and Fixed(0) ignores the base. The last fits a self entry whose whole effect is its
// StatusDefenseUp line.
constexpr EntryDecl kEntries114[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name160, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot06, 10, 0, 3})},
    {3, 3, K::Name158, K::KindSelf, K::Anim03, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDefenseUp, 40, 0, 5})},
};

// There are no effect lines in this table, so the factors alone make the difference: a base of 100
// gives 150, 170, 300 and 530.
constexpr EntryDecl kEntries115[] = {
    {1, 4, K::Name067, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 3, K::Name005, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 2, K::Name126, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(3.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 1, K::Name070, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(5.3f), NoUpper, 0, 6,
     K::TagSelf, EntryFlag::None, NoLines},
};

// Entry 3 has the largest factor, 5.0, and no effect line, while entry 2 has 1.7 and adds a
// StatusStun line. The second column uses 1 to 4 once each.
constexpr EntryDecl kEntries116[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name005, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {3, 3, K::Name141, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(5.0f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 2, K::Name081, K::KindSelf, K::Anim04, K::TargetStyle05, Scaled(1.0f), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 60, 0, 5})},
};

// The animations are crossed: entry 1 plays Anim02 and entry 2 plays Anim01. What is keyed by
// animation, such as kAnchors117, must be matched through the fifth column and not through the
// entry number.
constexpr EntryDecl kEntries117[] = {
    {1, 5, K::Name207, K::KindAttack, K::Anim02, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 1, K::Name221, K::KindAttack, K::Anim01, K::TargetStyle03, Scaled(1.3f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::Basic | EntryFlag::MarkA,
     Lines(EffectLineDecl{K::StatusDamageTakenUp, 20, 0, 3})},
    {3, 2, K::Name083, K::KindSelf, K::Anim03, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusEvasionUp, 40, 0, 2})},
};
// Belongs to entry 2, which plays Anim01 and has TargetStyle03.
constexpr AnchorDecl kAnchors117[] = {
    {RegistryKind::A, K::Anim01, K::Path48, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {-0.99f, 0.04f}},
};

// As in kEntries117, entries 1 and 2 have their animations swapped. The three entries are attacks
// with TargetStyle05, so each of them needs an anchor row.
constexpr EntryDecl kEntries118[] = {
    {1, 5, K::Name162, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(0.7f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name159, K::KindAttack, K::Anim01, K::TargetStyle05, Scaled(2.0f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot05, 4, 0, 2})},
    {3, 2, K::Name153, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(1.5f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, NoLines},
};
// The rows are sorted by animation, not by entry: the first row, for Anim01, serves entry 2, and
// the second serves entry 1. Those two share the same offset but not the path.
constexpr AnchorDecl kAnchors118[] = {
    {RegistryKind::B, K::Anim01, K::Path49, {}, {-3.0f, 0.4f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim02, K::Path51, {}, {-3.0f, 0.4f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim03, K::Path55, {}, {-3.0f, -1.4f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// Three lookups for three anchor rows, in the same order, followed by the one AttachTarget.
constexpr MemberDecl kMembers118[] = {
    {M::GetAnchorAnim01, MemberAction::GetAnchor, K::Anim01},
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Entries 2 and 3 are the anchored attacks. Entry 1 uses TargetStyle01, and entry 4 acts on the
// unit itself with Fixed(0), so only its StatusDefenseUp line counts.
constexpr EntryDecl kEntries119[] = {
    {1, 5, K::Name066, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 2, K::Name180, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(3.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 1, K::Name178, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(4.3f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {4, 3, K::Name179, K::KindSelf, K::Anim04, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDefenseUp, 30, 0, 3})},
};
// Path51 and Path49 also occur in kAnchors118, but under other animations and with other offsets.
// A path therefore does not identify a row; the set and the animation key do.
constexpr AnchorDecl kAnchors119[] = {
    {RegistryKind::B, K::Anim02, K::Path51, {}, {-2.0f, 2.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim03, K::Path49, {}, {-0.5f, 2.0f}, {0.4f, 0.4f}, 0.0f, {0.0f, 0.0f}},
};
// Has no lookup for Anim01 or Anim04, because those have no row in kAnchors119.
constexpr MemberDecl kMembers119[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// RoundD takes its factor as a double and Round takes a float, so the literals differ (0.85 and
// 1.4f); keep the matching form when editing, since the two types hold slightly different values
// for such fractions. On a base of 180 the factors 0.85, 0.4, 1.4 and 1.2 mean 153, 72, 252 and
// 216.
constexpr EntryDecl kEntries121[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, RoundD(0.85), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 2, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, RoundD(0.4), NoUpper, 0, 3,
     K::Tag03, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot05, 3, 0, 2})},
    {3, 1, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Round(1.4f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 3, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, RoundD(1.2), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, NoLines},
};
// Path45 is also used in kAnchors101, there as RegistryKind::A for Anim02. Here it is a
// RegistryKind::B row for entry 3, so it has a GetAnchor member.
constexpr AnchorDecl kAnchors121[] = {
    {RegistryKind::B, K::Anim03, K::Path45, {}, {-0.5f, 1.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The key matches the only row of kAnchors121.
constexpr MemberDecl kMembers121[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Even shares of 50. The extra effect is on the second entry only, which adds a StatusDot05 line
// to its factor of 1.5.
constexpr EntryDecl kEntries124[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     NoLines},
    {0,
     0,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle01,
     Scaled(1.5f),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::StatusDot05, 2, 0, 1})},
};

// Here the first entry carries the effect line and the second one does not, the reverse of
// kEntries124. The second compensates with a small factor: 100 becomes 110.
constexpr EntryDecl kEntries125[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::StatusAccuracyDown, 10, 0, 1})},
    {0,
     0,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle01,
     Scaled(1.1f),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     NoLines},
};

// The line of the second entry ends in true, which no other line in this file does, and its first
// number is 0. The amount it applies comes from the level that the build reads beforehand, so
// putting a number in this row is not the way to tune it.
constexpr EntryDecl kEntries126[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     NoLines},
    {0,
     0,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle01,
     Scaled(1.5f),
     NoUpper,
     50,
     0,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::EffectPoolSteal, 0, 0, 1, true})},
};
// ReadLevel has to precede Entries, because the second entry needs the level when it is built. The
// rest is the usual order: make the list, store it, fill it.
constexpr BuildStep kSteps126[] = {BuildStep::ReadLevel, BuildStep::NewList, BuildStep::StoreList,
                                   BuildStep::Entries};

// The second column uses 1 to 11 once each, and the Basic entry has 11. TargetStyle03 marks the
// three entries with RegistryKind::A anchors; entries 7 and 8 have the RegistryKind::B ones.
// Entries 6, 7 and 8 also set an Upper value, which stays fixed when the base changes. The last
// three entries have Fixed(0) and act through their lines alone.
constexpr EntryDecl kEntries129[] = {
    {1, 11, K::Name112, K::KindAttack, K::Anim01, K::TargetStyle01, RoundD(0.85), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 10, K::Name161, K::KindAttack, K::Anim02, K::TargetStyle01, Round(1.15f), NoUpper, 0, 6,
     K::Tag03, EntryFlag::None, NoLines},
    {3, 4, K::Name230, K::KindAttack, K::Anim03, K::TargetStyle01, Round(2.0f), NoUpper, 0, 2,
     K::Tag04, EntryFlag::None, Lines(EffectLineDecl{K::StatusLifeDrain, 5, 0, 2})},
    {4, 8, K::Name239, K::KindAttack, K::Anim04, K::TargetStyle03, Round(0.8f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 15, 0, 3})},
    {5, 9, K::Name049, K::KindAttack, K::Anim05, K::TargetStyle03, Round(2.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {6, 7, K::Name229, K::KindAttack, K::Anim06, K::TargetStyle03, BaseCopy(), Upper(200), 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 15, 0, 3})},
    {7, 5, K::Name235, K::KindAttack, K::Anim07, K::TargetStyle05, BaseCopy(), Upper(250), 0, 12,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {8, 6, K::Name231, K::KindAttack, K::Anim08, K::TargetStyle05, Round(2.0f), Upper(400), 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 15, 0, 3})},
    {9, 3, K::Name127, K::KindSelf, K::Anim09, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusCritUp, 25, 0, 3})},
    {10, 2, K::Name128, K::KindSelf, K::Anim10, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 15, 0, 4})},
    {11, 1, K::Name151, K::KindAttack, K::Anim11, K::TargetStyle05, Fixed(0), NoUpper, 0, 18,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 3})},
};
// A single row, for StatusStun with 20; the other record tables in this file give that status 25.
constexpr RecordDecl kRecords129[] = {{20, K::StatusStun}};
// Mixes both registry kinds. The first three rows fill the last two fields and have no lookup
// member. The last two leave those fields and both coordinate pairs at zero and are looked up
// through kMembers129.
constexpr AnchorDecl kAnchors129[] = {
    {RegistryKind::A, K::Anim04, K::Path01, {}, {1.0f, 0.0f}, {0.0f, 0.0f}, 0.25f, {4.0f, 0.04f}},
    {RegistryKind::A, K::Anim05, K::Path02, {}, {-1.0f, 0.0f}, {0.0f, 0.0f}, 0.3f, {0.58f, -0.84f}},
    {RegistryKind::A, K::Anim06, K::Path04, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.3f, {6.42f, -0.84f}},
    {RegistryKind::B, K::Anim07, K::Path05, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim08, K::Path06, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The lookups cover only Anim07 and Anim08, the rows of RegistryKind::B. ShowOverlay names the
// prefab in its fourth field and ClearOverlay needs none, so the two form a pair: what the first
// shows, the second takes away.
constexpr MemberDecl kMembers129[] = {
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::GetAnchorAnim08, MemberAction::GetAnchor, K::Anim08},
    {M::AttachTarget, MemberAction::AttachTarget},
    {M::ShowOverlay, MemberAction::ShowOverlay, {}, M::OverlayPrefab},
    {M::ClearOverlay, MemberAction::ClearOverlay},
};
// DefaultBase has to come before Entries, because the amounts are factors of the base: 2.0 makes
// 190 of 95, but 0 of 0. Records also sits between the stored list and the entries here, while
// kSteps108 runs it before the list.
constexpr BuildStep kSteps129[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::DefaultBase,
                                   BuildStep::Records, BuildStep::Entries};

}  // namespace

// Bind and Anchors are set but Members is left out, because the only anchor is of RegistryKind::A.
// The initializers must keep the field order of ActionSetDeclaration; skipping a field is allowed,
// swapping two is not.
constexpr ActionSetDeclaration kActionSet101{
    .TypeName = "ActionSet101",
    .Steps = kStoreFirst,
    .Entries = kEntries101,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors101,
};
TARV_ACTION_SET(ActionSet101, kActionSet101)

constexpr ActionSetDeclaration kActionSet102{
    .TypeName = "ActionSet102",
    .Steps = kStoreFirst,
    .Entries = kEntries102,
};
// Has the smallest kind of declaration: a name, a step list and an entry table. The other fields
// keep their defaults.
TARV_ACTION_SET(ActionSet102, kActionSet102)

// Its trigger is registered already fired, so it never boosts: the unit keeps the
// balance it plays with (docs/action-sets.md).
constexpr ActionSetDeclaration kActionSet103{
    .TypeName = "ActionSet103",
    .Steps = kStoreFirstTrigger,
    .Entries = kEntries103,
    .Trigger = {TriggerKind::LowHpBoost, true, {50, 10, 10, 30}, {}},
};
// The first of the four boost numbers is 50 here and 40 in ActionSet108. It has no effect in play
// as long as the true before it keeps the trigger fired.
TARV_ACTION_SET(ActionSet103, kActionSet103)

constexpr ActionSetDeclaration kActionSet104{
    .TypeName = "ActionSet104",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries104,
};
// ActionSet109 reads the same kEntries104, so an edit to that table changes both sets.
TARV_ACTION_SET(ActionSet104, kActionSet104)

constexpr ActionSetDeclaration kActionSet105{
    .TypeName = "ActionSet105",
    .Steps = kStoreFirst,
    .Entries = kEntries105,
};
// Has no records, unlike ActionSet106 and ActionSet107, so the plain kStoreFirst is enough.
TARV_ACTION_SET(ActionSet105, kActionSet105)

constexpr ActionSetDeclaration kActionSet106{
    .TypeName = "ActionSet106",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries106,
    .Records = kRecords106,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors106,
    .Members = kMembers106,
};
// Needs both extras: kStoreFirstRecords for its records, and Bind with Anchors and Members for
// entry 4.
TARV_ACTION_SET(ActionSet106, kActionSet106)

constexpr ActionSetDeclaration kActionSet107{
    .TypeName = "ActionSet107",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries107,
    .Records = kRecords107,
};
// Has records but no binding, which shows that the two can be used separately.
TARV_ACTION_SET(ActionSet107, kActionSet107)

// Looks up its Animator and companion, seeds the records and hides its effect objects
// before its list; the boost then shows the visual and publishes its event.
constexpr ActionSetDeclaration kActionSet108{
    .TypeName = "ActionSet108",
    .Steps = kSteps108,
    .Entries = kEntries108,
    .Records = kRecords108,
    .Members = kMembers108,
    .Trigger = {TriggerKind::LowHpBoost, false, {40, 10, 10, 30}, {}},
    .BoostVisual = {K::Anim16, 3.0f},
    .Hooks = {&LookUpBoostParts, &HideEffectObjects, nullptr, nullptr},
};
// The first two hooks serve the LookUps and HideEffectObjects steps of kSteps108, so a step and
// its hook must be added or removed together; the two null hooks have no step in that list. The ON
// form names BoostVisualSet, which goes with the boost visual and the two Custom members. The
// false in the trigger leaves the boost free to fire.
TARV_ACTION_SET_ON(ActionSet108, kActionSet108, BoostVisualSet)

constexpr ActionSetDeclaration kActionSet109{
    .TypeName = "ActionSet109",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries104,
};
TARV_ACTION_SET(ActionSet109, kActionSet109)

constexpr ActionSetDeclaration kActionSet110{
    .TypeName = "ActionSet110",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
// kEntries077 also serves ActionSet111, ActionSet113, ActionSet120 and ActionSet122 in this group,
// so an edit meant for one set would change them all.
TARV_ACTION_SET(ActionSet110, kActionSet110)

constexpr ActionSetDeclaration kActionSet111{
    .TypeName = "ActionSet111",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
TARV_ACTION_SET(ActionSet111, kActionSet111)

constexpr ActionSetDeclaration kActionSet112{
    .TypeName = "ActionSet112",
    .Steps = kStoreFirst,
    .Entries = kEntries112,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors112,
    .Members = kMembers112,
};
// The binding exists for entry 3 alone; the other two entries use no anchor.
TARV_ACTION_SET(ActionSet112, kActionSet112)

constexpr ActionSetDeclaration kActionSet113{
    .TypeName = "ActionSet113",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
TARV_ACTION_SET(ActionSet113, kActionSet113)

constexpr ActionSetDeclaration kActionSet114{
    .TypeName = "ActionSet114",
    .Steps = kStoreFirst,
    .Entries = kEntries114,
};
// Needs no binding: its only TargetStyle05 entry acts on the unit itself.
TARV_ACTION_SET(ActionSet114, kActionSet114)

constexpr ActionSetDeclaration kActionSet115{
    .TypeName = "ActionSet115",
    .Steps = kStoreFirst,
    .Entries = kEntries115,
};
TARV_ACTION_SET(ActionSet115, kActionSet115)

constexpr ActionSetDeclaration kActionSet116{
    .TypeName = "ActionSet116",
    .Steps = kStoreFirst,
    .Entries = kEntries116,
};
TARV_ACTION_SET(ActionSet116, kActionSet116)

constexpr ActionSetDeclaration kActionSet117{
    .TypeName = "ActionSet117",
    .Steps = kStoreFirst,
    .Entries = kEntries117,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors117,
};
// Like ActionSet101 it has one RegistryKind::A anchor and therefore no Members.
TARV_ACTION_SET(ActionSet117, kActionSet117)

constexpr ActionSetDeclaration kActionSet118{
    .TypeName = "ActionSet118",
    .Steps = kStoreFirst,
    .Entries = kEntries118,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors118,
    .Members = kMembers118,
};
// Removing an entry here also means removing its anchor row and its lookup member, as the three
// attacks are all anchored.
TARV_ACTION_SET(ActionSet118, kActionSet118)

constexpr ActionSetDeclaration kActionSet119{
    .TypeName = "ActionSet119",
    .Steps = kStoreFirst,
    .Entries = kEntries119,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors119,
    .Members = kMembers119,
};
TARV_ACTION_SET(ActionSet119, kActionSet119)

constexpr ActionSetDeclaration kActionSet120{
    .TypeName = "ActionSet120",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
TARV_ACTION_SET(ActionSet120, kActionSet120)

// Its binding, not its builder, defaults a linked record's base of 0 to 180.
constexpr ActionSetDeclaration kActionSet121{
    .TypeName = "ActionSet121",
    .Steps = kStoreFirst,
    .Entries = kEntries121,
    .Bind = BindKind::Plain,
    .BindDefaultBase = 180,
    .Anchors = kAnchors121,
    .Members = kMembers121,
};
// BindDefaultBase is a field apart from BaseValue, which ActionSet129 uses. The step list
// therefore stays kStoreFirst, without a DefaultBase step. A base other than 0 is kept.
TARV_ACTION_SET(ActionSet121, kActionSet121)

constexpr ActionSetDeclaration kActionSet122{
    .TypeName = "ActionSet122",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
TARV_ACTION_SET(ActionSet122, kActionSet122)

constexpr ActionSetDeclaration kActionSet123{
    .TypeName = "ActionSet123",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
// ActionSet127 and ActionSet128 use kEntries060 as well; give a set its own table if it has to
// differ.
TARV_ACTION_SET(ActionSet123, kActionSet123)

constexpr ActionSetDeclaration kActionSet124{
    .TypeName = "ActionSet124",
    .Steps = kStoreFirst,
    .Entries = kEntries124,
};
TARV_ACTION_SET(ActionSet124, kActionSet124)

constexpr ActionSetDeclaration kActionSet125{
    .TypeName = "ActionSet125",
    .Steps = kStoreFirst,
    .Entries = kEntries125,
};
TARV_ACTION_SET(ActionSet125, kActionSet125)

// The level is read before the list: the second entry's line takes 200, 150 or 100.
constexpr ActionSetDeclaration kActionSet126{
    .TypeName = "ActionSet126",
    .Steps = kSteps126,
    .Entries = kEntries126,
};
// No other field is needed for the level: the ReadLevel step and the true in the entry's line work
// together, and removing one leaves the other without its counterpart.
TARV_ACTION_SET(ActionSet126, kActionSet126)

constexpr ActionSetDeclaration kActionSet127{
    .TypeName = "ActionSet127",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet127, kActionSet127)

constexpr ActionSetDeclaration kActionSet128{
    .TypeName = "ActionSet128",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet128, kActionSet128)

// A base of 0 becomes 95 right after the list is stored.
constexpr ActionSetDeclaration kActionSet129{
    .TypeName = "ActionSet129",
    .Steps = kSteps129,
    .BaseValue = 95,
    .Entries = kEntries129,
    .Records = kRecords129,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors129,
    .Members = kMembers129,
};
// BaseValue only matters because kSteps129 contains DefaultBase. The last macro argument,
// OverlayPrefab, has the same name as the prefab that the ShowOverlay member refers to, so rename
// both together.
TARV_ACTION_SET_WITH_OBJECTS(ActionSet129, kActionSet129, OverlayPrefab)

}  // namespace Tarv::DataGame::ActionSets
