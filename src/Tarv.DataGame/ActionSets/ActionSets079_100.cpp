// The action sets 079 to 100: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets whose tables are identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/ActionSets058_141Shared.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// Feeds the action-set interpreter with data fixed at compile time: private tables first, then the
// declarations that refer to them, so a table has to stand above its declaration. Entry tables
// hold the actions. Anchor and member tables tie some of those actions to a path through the
// animation key they share. The step list in a declaration sets the order of the build, so a set
// with records or a trigger also needs a step list that includes them. Unlock stages address
// entries by zero-based position, so reordering such a table changes what unlocks.
constexpr EntryDecl kEntries079[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 65, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), NoUpper, 30, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 0, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 5, 0,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 1})},
};

// The first two columns are 0 in all four rows, so the entries differ only by position, name,
// animation and amounts. The ninth column adds up to 100 (30 + 30 + 20 + 20); when one share
// changes, change another to keep that sum.
constexpr EntryDecl kEntries080[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     30,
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
     Scaled(1.0f),
     NoUpper,
     30,
     0,
     {},
     EntryFlag::None,
     NoLines},
    {0,
     0,
     K::Name021,
     K::KindAttack,
     K::Anim03,
     K::TargetStyle01,
     Scaled(1.4f),
     NoUpper,
     20,
     0,
     {},
     EntryFlag::None,
     NoLines},
    {0,
     0,
     K::Name022,
     K::KindAttack,
     K::Anim04,
     K::TargetStyle01,
     Scaled(1.4f),
     NoUpper,
     20,
     0,
     {},
     EntryFlag::None,
     NoLines},
};

// The second column uses 1 to 6 once each, in another order than the first column: entry 1 has 6
// and entry 6 has 1. Entries 4 and 5 are attacks with TargetStyle05, and those two have rows in
// kAnchors083. Entry 3 also has TargetStyle05 but is a KindSelf entry and has no anchor.
constexpr EntryDecl kEntries083[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic | EntryFlag::MarkA, NoLines},
    {2, 2, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 3, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 6,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusInvulnerable, 50, 0, 2},
           EffectLineDecl{K::StatusRegen02, 5, 0, 5})},
    {4, 5, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusEvasionDown, 35, 0, 5},
           EffectLineDecl{K::StatusDamageTakenUp, 40, 0, 5})},
    {5, 4, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.0f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusStun, 1, 0, 3},
           EffectLineDecl{K::StatusAccuracyDown, 40, 0, 3})},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusAttackDown, 50, 0, 3}, EffectLineDecl{K::StatusDot05, 8, 0, 4})},
};
// Each row pairs a number with a status, and no status appears twice. The rows reach the build
// through the Records step of kSteps083.
constexpr RecordDecl kRecords083[] = {
    {25, K::StatusStun}, {5, K::StatusDot01}, {5, K::StatusDot04}, {5, K::StatusDot03}};
// Rows are found by animation key, not by entry number, so Anim04 and Anim05 here must match the
// fifth column of the entries they serve. Rows of RegistryKind::B in this file leave the last two
// fields at zero.
constexpr AnchorDecl kAnchors083[] = {
    {RegistryKind::B, K::Anim04, K::Path35, {}, {-5.3f, -2.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim05, K::Path36, {}, {-9.2f, -1.7f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// Each anchor row has a GetAnchor member with the same animation key. To add an anchored action,
// extend three tables together: the entries, the anchors and this one. AttachTarget takes no key
// and appears once per set.
constexpr MemberDecl kMembers083[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::AttachTarget, MemberAction::AttachTarget},
};
// NewList and StoreList run before Entries, so the entries go into the list that the set already
// holds. Trigger runs last, when the entries it may act on exist.
constexpr BuildStep kSteps083[] = {BuildStep::Records, BuildStep::NewList, BuildStep::StoreList,
                                   BuildStep::Entries, BuildStep::Trigger};

// The third entry takes its healing from the amount column: HalfMaxHp means 450 for a unit with a
// maximum of 900. The numbers in its EffectHealSelf line are therefore all 0. The second column
// simply repeats the first here.
constexpr EntryDecl kEntries084[] = {
    {1,
     1,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     0,
     1,
     {},
     EntryFlag::None,
     NoLines},
    {2,
     2,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle01,
     Scaled(1.5f),
     NoUpper,
     0,
     1,
     {},
     EntryFlag::None,
     NoLines},
    {3, 3, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, HalfMaxHp(), NoUpper, 0, 5,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
};

// The fourth entry has Fixed(0), so its whole effect lies in its StatusDot02 line with 280.
// Entries 2 and 3 carry an Upper value beside their factor, which has to be looked at again
// whenever the factor changes.
constexpr EntryDecl kEntries086[] = {
    {1, 4, K::Name156, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 2, K::Name115, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(3.5f), Upper(520), 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 3, K::Name134, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(4.2f), Upper(600), 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {4, 1, K::Name136, K::KindAttack, K::Anim04, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot02, 280, 0, 2})},
};
// The basic entry with Anim01 has no row; the other three have one each. The paths do not follow
// the order of the animations (Anim02 has Path57, Anim03 has Path56), so take the path from the
// row and do not derive it from the number.
constexpr AnchorDecl kAnchors086[] = {
    {RegistryKind::B, K::Anim02, K::Path57, {}, {-3.0f, 1.6f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim03, K::Path56, {}, {-0.5f, 3.4f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim04, K::Path41, {}, {-0.5f, 1.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The member name and the key say the same thing twice, as in GetAnchorAnim02 with Anim02. Change
// both together, or a member would return the anchor of a different animation from the one it is
// named after.
constexpr MemberDecl kMembers086[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Entry numbers run from 1, while kStages088 counts positions from 0, so entry 7 is position 6.
// Nine entries are Locked, and each of them appears in exactly one stage. Entry 5 is both Locked
// and LowHealth: its stage at 70 has to unlock it first, apart from what the LowHealth flag asks
// for. Entry 15 uses EmptyLines where entries without effects elsewhere in this file use NoLines;
// keep the two apart when copying rows.
constexpr EntryDecl kEntries088[] = {
    {1, 15, K::Name140, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Basic, Lines(EffectLineDecl{K::StatusDamageTakenUp, 25, 0, 2})},
    {2, 14, K::Name086, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.09f), NoUpper, 0, 11,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown2, 100, 0, 3})},
    {3, 13, K::Name037, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.09f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 1})},
    {4, 2, K::Name187, K::KindSelf, K::Anim04, K::TargetStyle05, Fixed(0), NoUpper, 0, 20,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusAccuracyUp, 80, 100, 10})},
    {5, 1, K::Name186, K::KindSelf, K::Anim05, K::TargetStyle05, Fixed(0), NoUpper, 0, 23,
     K::TagSelf, EntryFlag::Locked | EntryFlag::LowHealth,
     Lines(EffectLineDecl{K::StatusRegenWard, 15, 0, 3})},
    {6, 10, K::Name185, K::KindSelf, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 30,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusBerserk, 0, 0, 10})},
    {7, 11, K::Name177, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(0.79f), NoUpper, 0, 15,
     K::TagSingle, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectPoolSteal, 70, 0, 0})},
    {8, 12, K::Name079, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.07f), NoUpper, 0, 21,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusTraitSeal, 0, 0, 6})},
    {9, 9, K::Name220, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(1.93f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusDot01, 10, 0, 3})},
    {10, 4, K::Name064, K::KindAttack, K::Anim10, K::TargetStyle01, Scaled(2.95f), NoUpper, 0, 19,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {11, 7, K::Name219, K::KindAttack, K::Anim11, K::TargetStyle01, Scaled(1.32f), NoUpper, 0, 14,
     K::TagSingle, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusDot05, 12, 0, 3})},
    {12, 3, K::Name048, K::KindSelf, K::Anim12, K::TargetStyle05, Fixed(0), NoUpper, 0, 28,
     K::TagSelf, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectBuffBundle, 50, 0, 10})},
    {13, 8, K::Name131, K::KindAttack, K::Anim13, K::TargetStyle05, Scaled(1.31f), NoUpper, 0, 18,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 10})},
    {14, 6, K::Name217, K::KindAttack, K::Anim14, K::TargetStyle01, Scaled(2.29f), NoUpper, 0, 17,
     K::TagSingle, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {15, 5, K::Name218, K::KindAttack, K::Anim15, K::TargetStyle01, Scaled(3.23f), NoUpper, 0, 22,
     K::TagAllOpponents, EntryFlag::Locked, EmptyLines},
};
// Only entry 13 has an anchor. Its path is the same Path31 that the declaration gives as
// MovingPartPath, so a change of path has to be made in both places.
constexpr AnchorDecl kAnchors088[] = {
    {RegistryKind::B, K::Anim13, K::Path31, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// A set bound with BindKind::MovingPart lists RestoreMovingPart here, in the place where the
// plainly bound sets with anchors list AttachTarget.
constexpr MemberDecl kMembers088[] = {
    {M::GetAnchorAnim13, MemberAction::GetAnchor, K::Anim13},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};
// Each row holds a threshold, the number of positions that follow, and the zero-based positions to
// unlock. {80, 3, {6, 7, 8}} unlocks entries 7, 8 and 9, not 6, 7 and 8. A reading of 65 meets the
// stages at 80 and 70 but not those at 60 and 50. The count must match the list, and the
// thresholds fall from row to row.
constexpr UnlockStageDecl kStages088[] = {
    {80, 3, {6, 7, 8}},
    {70, 2, {4, 10}},
    {60, 2, {9, 11}},
    {50, 2, {13, 14}},
};

// Entries 7 to 13 are Locked and start out of reach until kStages089 names their positions 6 to
// 12. The second column uses 1 to 13 once each; the Basic entry has the largest number, 13, and
// the LowHealth entry has 1. The self entries have Fixed(0), so what they do comes from their
// lines alone.
constexpr EntryDecl kEntries089[] = {
    {1, 13, K::Name031, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, Lines(EffectLineDecl{K::StatusDamageTakenUp, 100, 0, 3})},
    {2, 12, K::Name194, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown2, 100, 0, 3})},
    {3, 11, K::Name173, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 11,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 2})},
    {4, 10, K::Name109, K::KindSelf, K::Anim04, K::TargetStyle05, Fixed(0), NoUpper, 0, 25,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusCounterUp, 70, 100, 100})},
    {5, 9, K::Name117, K::KindSelf, K::Anim05, K::TargetStyle05, Fixed(0), NoUpper, 0, 25,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusBerserk, 0, 0, 99})},
    {6, 8, K::Name065, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 20,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown, 100, 0, 5})},
    {7, 7, K::Name171, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusTraitSeal, 0, 0, 20})},
    {8, 1, K::Name029, K::KindSelf, K::Anim08, K::TargetStyle05, Fixed(0), NoUpper, 0, 20,
     K::TagSelf, EntryFlag::Locked | EntryFlag::LowHealth,
     Lines(EffectLineDecl{K::StatusRegenWard, 20, 0, 2})},
    {9, 6, K::Name184, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(2.3f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {10, 5, K::Name038, K::KindAttack, K::Anim10, K::TargetStyle01, Scaled(2.3f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusWeaken, 2, 0, 5})},
    {11, 4, K::Name150, K::KindSelf, K::Anim11, K::TargetStyle05, Fixed(0), NoUpper, 0, 13,
     K::TagSelf, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusInvulnerable, 2, 0, 10})},
    {12, 3, K::Name165, K::KindAttack, K::Anim12, K::TargetStyle01, Scaled(2.7f), NoUpper, 0, 20,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusAccuracyDown, 40, 0, 5})},
    {13, 2, K::Name104, K::KindAttack, K::Anim13, K::TargetStyle01, Scaled(2.7f), NoUpper, 0, 18,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusStun, 0, 0, 5})},
};
// The positions do not follow the order of the table: 70 unlocks position 10, which is entry 11,
// while position 7, which is entry 8, waits until 35. That entry is also the LowHealth one, so it
// is the last to become available. The counts add up to 7 (1 + 1 + 1 + 3 + 1), the number of
// Locked entries.
constexpr UnlockStageDecl kStages089[] = {
    {80, 1, {6}}, {70, 1, {10}}, {60, 1, {8}}, {50, 3, {9, 11, 12}}, {35, 1, {7}},
};

// Entry 3 has 10000 in the second column, far outside the 1 to 6 of the others, so ordering by
// that column puts it at one end whatever the direction. Its heal comes from Fixed(600) with
// Upper(2000) and does not grow with a factor; the heal line itself stays at zeros.
constexpr EntryDecl kEntries090[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 4, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 10000, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Fixed(600), Upper(2000), 0, 16,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.5f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusStun, 1, 0, 3}, EffectLineDecl{K::StatusEvasionDown, 35, 0, 6})},
    {5, 3, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAccuracyDown, 60, 0, 3})},
    {6, 2, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 5, 0, 3})},
};
// Serves entry 4, the one attack of this set with TargetStyle05. Entry 3 has that style too, but
// as a KindSelf entry it needs no row.
constexpr AnchorDecl kAnchors090[] = {
    {RegistryKind::B, K::Anim04, K::Path64, {}, {-0.9f, 2.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// One GetAnchor for the one anchor row, then AttachTarget. If Anim04 loses its anchor, its member
// goes with it.
constexpr MemberDecl kMembers090[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Entry 1 is marked Restricted and has an empty tag, unlike the five entries after it. Entries 3
// and 4 carry two effect lines each, and Lines takes them in one call. The second column holds 1
// to 6 once each.
constexpr EntryDecl kEntries091[] = {
    {1,
     6,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     Scaled(1.7f),
     NoUpper,
     0,
     0,
     {},
     EntryFlag::Restricted,
     NoLines},
    {2, 2, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 35, 0, 2})},
    {3, 3, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Scaled(2.1f), NoUpper, 0, 12,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusRegenWard, 15, 0, 2},
           EffectLineDecl{K::StatusAttackUp, 15, 0, 4})},
    {4, 4, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.75f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusStun, 0, 0, 2},
           EffectLineDecl{K::StatusDamageTakenUp, 10, 0, 2})},
    {5, 5, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(2.0f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDispelDot, 8, 0, 3})},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 7,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 3})},
};
// Needs a step list with a records step, which is why the declaration uses kStoreFirstRecords and
// not kStoreFirst.
constexpr RecordDecl kRecords091[] = {{25, K::StatusStun}, {10, K::StatusDot01}};
// Belongs to entry 5 through Anim05. Of the two TargetStyle05 entries, only this one is an attack.
constexpr AnchorDecl kAnchors091[] = {
    {RegistryKind::B, K::Anim05, K::Path54, {}, {-1.5f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// Follows kAnchors091: the key here must be one that has a row there.
constexpr MemberDecl kMembers091[] = {
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// One factor, 2.1, serves all six entries, so on a base of 100 each amounts to 210 and the entries
// differ by their effect lines. The second column counts down from 6 to 1 while the first counts
// up.
constexpr EntryDecl kEntries095[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 5, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 5,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {3, 4, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(2.1f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 2})},
    {4, 3, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDispelDot, 10, 0, 2})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 100, 0, 2})},
    {6, 1, K::Name024, K::KindSelf, K::Anim06, K::TargetStyle05, Scaled(2.1f), NoUpper, 0, 7,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusRegen02, 40, 0, 2})},
};
// Both coordinate pairs are zero, so the row supplies a path for Anim03 and no offset of its own.
constexpr AnchorDecl kAnchors095[] = {
    {RegistryKind::B, K::Anim03, K::Path20, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The lookup member matches the single anchor row, that of entry 3.
constexpr MemberDecl kMembers095[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Built like kEntries097, with the same factors and the same numbers in the tenth column, but with
// other effect lines and with TargetStyle02 on entry 2. The tables are therefore separate, and a
// balance change to one does not reach the other.
constexpr EntryDecl kEntries096[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle02, Scaled(2.1f), NoUpper, 0, 3,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 30, 0, 2})},
    {3, 2, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(2.1f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot05, 10, 0, 2})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 3})},
};
// Differs from the row of kAnchors097 in its path alone: Path21 here, Path22 there.
constexpr AnchorDecl kAnchors096[] = {
    {RegistryKind::B, K::Anim03, K::Path21, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// Has the same rows as kMembers095 and kMembers097, yet each set refers to its own array, so that
// one can change without the others.
constexpr MemberDecl kMembers096[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The StatusHealBlock and StatusStun3 lines have 0 as their first number and use only the last
// one. The StatusDot01 line of entry 3 fills both, with 10 and 2.
constexpr EntryDecl kEntries097[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 3,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusHealBlock, 0, 0, 2})},
    {3, 2, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(2.1f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot01, 10, 0, 2})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(2.1f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 2})},
};
// Tied to entry 3 by Anim03; if that entry gets another animation, this key and the one in
// kMembers097 have to follow.
constexpr AnchorDecl kAnchors097[] = {
    {RegistryKind::B, K::Anim03, K::Path22, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// AttachTarget stands beside the lookup here as in the other plainly bound sets with
// RegistryKind::B anchors.
constexpr MemberDecl kMembers097[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Entries 3, 4, 5 and 7 are Locked; 1, 2 and 6 are available from the start. Here the Basic entry
// is an attack with TargetStyle05, so the anchor of this set belongs to the first entry.
constexpr EntryDecl kEntries099[] = {
    {1, 7, K::Name206, K::KindAttack, K::Anim01, K::TargetStyle05, Scaled(0.9f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, Lines(EffectLineDecl{K::EffectInflictStun, 50, 0, 1})},
    {2, 6, K::Name152, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 35, 0, 2})},
    {3, 5, K::Name002, K::KindSelf, K::Anim03, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSelf, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusAccuracyUp, 80, 0, 4})},
    {4, 4, K::Name164, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 9,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {5, 3, K::Name100, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(2.7f), NoUpper, 0, 9,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectPoolSteal, 100, 0, 2})},
    {6, 1, K::Name044, K::KindSelf, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 99,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDebuffResist, 100, 0, 1000})},
    {7, 2, K::Name105, K::KindSelf, K::Anim07, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectBuffBundle, 70, 0, 8})},
};
// Uses Path31, which the declaration repeats as MovingPartPath; the two have to stay equal.
constexpr AnchorDecl kAnchors099[] = {
    {RegistryKind::B, K::Anim01, K::Path31, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// RestoreMovingPart goes with BindKind::MovingPart in the declaration, as in ActionSet088.
constexpr MemberDecl kMembers099[] = {
    {M::GetAnchorAnim01, MemberAction::GetAnchor, K::Anim01},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};
// The positions count from 0: {80, 1, {2}} unlocks entry 3 and {40, 1, {6}} unlocks entry 7.
// Position 5 is left out because entry 6 is not Locked. Inserting an entry above a Locked one
// shifts the positions that follow, so these rows must be renumbered with it.
constexpr UnlockStageDecl kStages099[] = {
    {80, 1, {2}},
    {70, 1, {3}},
    {50, 1, {4}},
    {40, 1, {6}},
};

}  // namespace

// Designated initializers have to follow the order in which ActionSetDeclaration declares its
// fields, so a new line cannot go just anywhere. Fields left out, such as Records or Trigger here,
// keep their default values.
constexpr ActionSetDeclaration kActionSet079{
    .TypeName = "ActionSet079",
    .Steps = kStoreFirst,
    .Entries = kEntries079,
};
// The ninth column of kEntries079 adds up to 100 (65 + 30 + 5), so the stunning third entry has
// the smallest share. On a base of 100 the factors mean 100, 150 and 100.
TARV_ACTION_SET(ActionSet079, kActionSet079)

constexpr ActionSetDeclaration kActionSet080{
    .TypeName = "ActionSet080",
    .Steps = kStoreFirst,
    .Entries = kEntries080,
};
// The first entry takes the base unchanged through BaseCopy and the others scale it: 100 gives
// 100, 140 and 140.
TARV_ACTION_SET(ActionSet080, kActionSet080)

constexpr ActionSetDeclaration kActionSet081{
    .TypeName = "ActionSet081",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries081,
};
// Uses the shared table kEntries081, which ActionSet082 uses as well, so an edit there changes
// both sets.
TARV_ACTION_SET(ActionSet081, kActionSet081)

constexpr ActionSetDeclaration kActionSet082{
    .TypeName = "ActionSet082",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries081,
};
// Keeps its own type name even though its data equals that of ActionSet081. To let the two differ,
// give this set a table of its own instead of editing the shared one.
TARV_ACTION_SET(ActionSet082, kActionSet082)

// The records come before the list: a build without stats keeps the old list.
constexpr ActionSetDeclaration kActionSet083{
    .TypeName = "ActionSet083",
    .Steps = kSteps083,
    .Entries = kEntries083,
    .Records = kRecords083,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors083,
    .Members = kMembers083,
    .Trigger = {TriggerKind::LowHpBoost, false, {40, 10, 10, 30}, {}},
};
// The false in the trigger registers it as not yet fired, so this set can boost. ActionSet086 has
// the same four numbers but passes true.
TARV_ACTION_SET(ActionSet083, kActionSet083)

constexpr ActionSetDeclaration kActionSet084{
    .TypeName = "ActionSet084",
    .Steps = kStoreFirst,
    .Entries = kEntries084,
};
// No Bind, Anchors or Members are given, because no attack in kEntries084 uses TargetStyle05.
TARV_ACTION_SET(ActionSet084, kActionSet084)

constexpr ActionSetDeclaration kActionSet085{
    .TypeName = "ActionSet085",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
// ActionSet093, ActionSet094 and ActionSet098 read the same kEntries060, so a change to that table
// reaches them too.
TARV_ACTION_SET(ActionSet085, kActionSet085)

// Its trigger is registered already fired, so it never boosts: the unit keeps the
// balance it plays with (docs/action-sets.md).
constexpr ActionSetDeclaration kActionSet086{
    .TypeName = "ActionSet086",
    .Steps = kStoreFirstTrigger,
    .Entries = kEntries086,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors086,
    .Members = kMembers086,
    .Trigger = {TriggerKind::LowHpBoost, true, {40, 10, 10, 30}, {}},
};
// The trigger step stays in the step list although the trigger starts fired, so the trigger is
// still registered.
TARV_ACTION_SET(ActionSet086, kActionSet086)

constexpr ActionSetDeclaration kActionSet087{
    .TypeName = "ActionSet087",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
// Shares kEntries077 with ActionSet092 and ActionSet100.
TARV_ACTION_SET(ActionSet087, kActionSet087)

// The trigger unlocks at or below each stage and is fired after the last one.
constexpr ActionSetDeclaration kActionSet088{
    .TypeName = "ActionSet088",
    .Steps = kStoreFirstTrigger,
    .Entries = kEntries088,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors088,
    .Members = kMembers088,
    .Trigger = {TriggerKind::StagedUnlockAtOrBelow, false, {}, kStages088},
};
// Stages and entries work as a pair: kStages088 holds positions in kEntries088, so neither table
// can be exchanged alone. The four boost numbers stay empty because a staged trigger takes its
// thresholds from the stages.
TARV_ACTION_SET(ActionSet088, kActionSet088)

// The trigger unlocks at or below each stage and is fired after the last one.
constexpr ActionSetDeclaration kActionSet089{
    .TypeName = "ActionSet089",
    .Steps = kStoreFirstTrigger,
    .Entries = kEntries089,
    .Trigger = {TriggerKind::StagedUnlockAtOrBelow, false, {}, kStages089},
};
// Has unlock stages but no binding: no attack in kEntries089 uses TargetStyle05, so there is
// nothing to anchor.
TARV_ACTION_SET(ActionSet089, kActionSet089)

constexpr ActionSetDeclaration kActionSet090{
    .TypeName = "ActionSet090",
    .Steps = kStoreFirst,
    .Entries = kEntries090,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors090,
    .Members = kMembers090,
};
// Bind, Anchors and Members come together; a set in this file has either all three or none.
TARV_ACTION_SET(ActionSet090, kActionSet090)

constexpr ActionSetDeclaration kActionSet091{
    .TypeName = "ActionSet091",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries091,
    .Records = kRecords091,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors091,
    .Members = kMembers091,
};
// The records and the anchors are independent of each other: the step list brings in the first,
// Bind goes with the second.
TARV_ACTION_SET(ActionSet091, kActionSet091)

constexpr ActionSetDeclaration kActionSet092{
    .TypeName = "ActionSet092",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
TARV_ACTION_SET(ActionSet092, kActionSet092)

constexpr ActionSetDeclaration kActionSet093{
    .TypeName = "ActionSet093",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet093, kActionSet093)

constexpr ActionSetDeclaration kActionSet094{
    .TypeName = "ActionSet094",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet094, kActionSet094)

constexpr ActionSetDeclaration kActionSet095{
    .TypeName = "ActionSet095",
    .Steps = kStoreFirst,
    .Entries = kEntries095,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors095,
    .Members = kMembers095,
};
// Anchors and Members both refer to Anim03, so they must be changed as a pair.
TARV_ACTION_SET(ActionSet095, kActionSet095)

constexpr ActionSetDeclaration kActionSet096{
    .TypeName = "ActionSet096",
    .Steps = kStoreFirst,
    .Entries = kEntries096,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors096,
    .Members = kMembers096,
};
TARV_ACTION_SET(ActionSet096, kActionSet096)

constexpr ActionSetDeclaration kActionSet097{
    .TypeName = "ActionSet097",
    .Steps = kStoreFirst,
    .Entries = kEntries097,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors097,
    .Members = kMembers097,
};
TARV_ACTION_SET(ActionSet097, kActionSet097)

constexpr ActionSetDeclaration kActionSet098{
    .TypeName = "ActionSet098",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet098, kActionSet098)

// The trigger unlocks at or below each stage and is fired after the last one.
constexpr ActionSetDeclaration kActionSet099{
    .TypeName = "ActionSet099",
    .Steps = kStoreFirstTrigger,
    .Entries = kEntries099,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors099,
    .Members = kMembers099,
    .Trigger = {TriggerKind::StagedUnlockAtOrBelow, false, {}, kStages099},
};
// Combines both mechanisms of this file, a moving part and staged unlocks. Path31 occurs in the
// binding and in the anchor, and the stage positions refer to kEntries099.
TARV_ACTION_SET(ActionSet099, kActionSet099)

constexpr ActionSetDeclaration kActionSet100{
    .TypeName = "ActionSet100",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
// Only the type name sets this declaration apart from those of ActionSet087 and ActionSet092.
TARV_ACTION_SET(ActionSet100, kActionSet100)

}  // namespace Tarv::DataGame::ActionSets
