// The action sets 058 to 078: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets whose tables are identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetDrawBand.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/ActionSets058_141Shared.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// The columns run: row number, a second number, name key, kind, animation key, target style,
// amount, upper amount, two more numbers, tag, flags and effect lines. The row number equals the
// position plus one and matches the number in the animation key, so row 4 sits at index 3 and
// plays Anim04; inserting a row in the middle breaks that match for the rows after it. The second
// number need not be unique: rows 5 and 8 both have 3, and 1 isn't used. Rows of KindSelf carry
// TagSelf throughout these tables, and KindAttack rows never do.
constexpr EntryDecl kEntries058[] = {
    {1, 9, K::Name174, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 8, K::Name142, K::KindAttack, K::Anim02, K::TargetStyle03, Scaled(1.6f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 7, K::Name189, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 6, K::Name121, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(2.6f), NoUpper, 0, 18,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {5, 3, K::Name122, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(4.0f), NoUpper, 0, 30,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {6, 5, K::Name120, K::KindAttack, K::Anim06, K::TargetStyle03, Scaled(3.0f), NoUpper, 0, 20,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {7, 4, K::Name119, K::KindAttack, K::Anim07, K::TargetStyle05, Scaled(3.6f), NoUpper, 0, 20,
     K::TagSingle, EntryFlag::None, NoLines},
    {8, 3, K::Name191, K::KindAttack, K::Anim08, K::TargetStyle02, Scaled(7.33f), NoUpper, 0, 16,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 6})},
    {9, 2, K::Name190, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(7.33f), NoUpper, 0, 16,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
};
// An anchor is tied to its row through the animation key, not through its position in this table.
// The two kind A anchors share a path and differ only in the last pair of numbers, while the kind
// B anchors leave all their numbers at zero. The key must match the one used in the entries and in
// the members below, so renaming an animation means changing all three tables.
constexpr AnchorDecl kAnchors058[] = {
    {RegistryKind::A, K::Anim02, K::Path09, {}, {1.0f, 1.2f}, {0.0f, 0.0f}, 0.65f, {0.0f, 3.14f}},
    {RegistryKind::A,
     K::Anim06,
     K::Path09,
     {},
     {1.0f, 1.2f},
     {0.0f, 0.0f},
     0.65f,
     {-10.76f, 8.44f}},
    {RegistryKind::B, K::Anim04, K::Path14, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim07, K::Path18, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The kind B anchors are reached through the GetAnchor members and the kind A anchors through the
// PlaceAtAnchor members. The 1 and 2 in the PlaceAtAnchor names only count the members: they stand
// for Anim02 and Anim06, so the key in the third column decides which anchor is meant.
// AttachTarget needs no key.
constexpr MemberDecl kMembers058[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::AttachTarget, MemberAction::AttachTarget},
    {M::PlaceAtAnchor1, MemberAction::PlaceAtAnchor, K::Anim02},
    {M::PlaceAtAnchor2, MemberAction::PlaceAtAnchor, K::Anim06},
};

// This anchor is keyed by Anchor01 rather than by an animation, so unlike the other anchors in
// these tables it can't be paired with a row by its animation key.
constexpr AnchorDecl kAnchors059[] = {
    {RegistryKind::B, K::Anchor01, K::Path49, {}, {0.5f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};

// Rows 4 and 6 carry Locked and are the ones that kStages061 opens, at indexes 3 and 5. Rows
// without an effect use EmptyLines here and in sets 062 and 063, where the other tables use
// NoLines; they are two separate constants, so keep the one the table already uses when adding a
// row.
constexpr EntryDecl kEntries061[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle05, Scaled(0.7f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Basic, EmptyLines},
    {2, 5, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(0.9f), NoUpper, 0, 2,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown2, 50, 0, 1})},
    {3, 2, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(0.8f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown2, 50, 0, 2})},
    {4, 3, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.5f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Locked, EmptyLines},
    {5, 4, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.1f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 1})},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle05, Scaled(4.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
};
// Both anchors belong to the Locked rows 4 and 6 and have the same numbers; only the key and the
// path differ. A change of position meant for both has to be made twice.
constexpr AnchorDecl kAnchors061[] = {
    {RegistryKind::B, K::Anim04, K::Path34, {}, {-4.92f, 7.38f}, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim06, K::Path37, {}, {-4.92f, 7.38f}, {1.0f, 1.0f}, 0.0f, {0.0f, 0.0f}},
};
// Each StageAnchor member is fixed to one animation key and has its counterpart in kAnchors061.
// StageAtAnchor leaves its key empty and takes a text argument instead, so a single member isn't
// tied to one anchor. RestoreAnchorTargets takes neither a key nor an argument.
constexpr MemberDecl kMembers061[] = {
    {M::StageAnchorAnim04, MemberAction::StageAnchor, K::Anim04},
    {M::StageAnchorAnim06, MemberAction::StageAnchor, K::Anim06},
    {M::StageAtAnchor, MemberAction::StageAtAnchor, {}, {}, MemberArgument::Text},
    {M::RestoreAnchorTargets, MemberAction::RestoreAnchorTargets},
};
// The list is filled before it is stored, and the trigger comes last because its stages refer to
// entries by index, which only means something once the entries are in the list. kSteps062 has the
// same four steps in the same order.
constexpr BuildStep kSteps061[] = {BuildStep::NewList, BuildStep::Entries, BuildStep::StoreList,
                                   BuildStep::Trigger};
// A stage holds an HP percentage, the count of indexes and the indexes themselves. The indexes
// start at zero, so they are one less than the row numbers: {75, 1, {3}} opens row 4 and {50, 1,
// {5}} opens row 6. At 60 percent only the first stage applies; at 40 percent both do. The count
// must agree with the number of indexes in the braces, and each index should point at a row
// flagged Locked.
constexpr UnlockStageDecl kStages061[] = {
    {75, 1, {3}},
    {50, 1, {5}},
};

// Only rows 1 and 2 are open from the start; rows 3 to 6 are Locked and wait for the stages below.
// The second column isn't in row order, since row 2 has 3 and row 3 has 5, so don't renumber it to
// follow the rows.
constexpr EntryDecl kEntries062[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle05, Scaled(1.2f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Basic, EmptyLines},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(1.8f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, EmptyLines},
    {3, 5, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(1.4f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectPoolDrain, 5, 0, 0})},
    {4, 4, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectPoolDrain, 7, 0, 0})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.8f), NoUpper, 0, 0,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::EffectPoolDrain, 10, 0, 0})},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle05, Scaled(3.0f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusLeechMark, 100, 0, 5})},
};
// Only the two rows that start unlocked have an anchor. The Locked rows 3 to 6 have none, so
// locking and anchoring are independent of each other, unlike in set 061, where the same rows have
// both.
constexpr AnchorDecl kAnchors062[] = {
    {RegistryKind::B, K::Anim01, K::Path32, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim02, K::Path33, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// The StageAnchor members name the same two keys as kAnchors062. An anchor added there needs its
// own StageAnchor member here if it is to be staged by key, while StageAtAnchor can stay as it is
// because its anchor comes in as text.
constexpr MemberDecl kMembers062[] = {
    {M::StageAnchorAnim01, MemberAction::StageAnchor, K::Anim01},
    {M::StageAnchorAnim02, MemberAction::StageAnchor, K::Anim02},
    {M::StageAtAnchor, MemberAction::StageAtAnchor, {}, {}, MemberArgument::Text},
    {M::RestoreAnchorTargets, MemberAction::RestoreAnchorTargets},
};
constexpr BuildStep kSteps062[] = {BuildStep::NewList, BuildStep::Entries, BuildStep::StoreList,
                                   BuildStep::Trigger};
// With zero-based indexes, 80 percent HP opens index 2, which is row 3; 60 percent adds row 4; 40
// percent adds rows 5 and 6 together, which is why the last stage has a count of 2. Since a stage
// applies below its number, exactly 70 percent still leaves row 4 closed. Moving a row in
// kEntries062 means adjusting these indexes too.
constexpr UnlockStageDecl kStages062[] = {
    {85, 1, {2}},
    {70, 1, {3}},
    {50, 2, {4, 5}},
};

// Row 1 is a self action that combines two flags, Basic and LowHealth, with the bitwise or, so
// both must be kept when a flag is added or removed. Rows 3 and 4 have Fixed(0) as their amount,
// which leaves the effect line as what the row contributes. Rows 4 to 6 are Locked and belong to
// the single stage in kStages063.
constexpr EntryDecl kEntries063[] = {
    {1, 6, K::Name013, K::KindSelf, K::Anim01, K::TargetStyle05, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSelf, EntryFlag::Basic | EntryFlag::LowHealth,
     Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {2, 5, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(0.8f), NoUpper, 0, 5,
     K::Tag05, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 2})},
    {3, 4, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Fixed(0), NoUpper, 0, 5,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusWeaken, 0, 0, 3})},
    {4, 3, K::Name022, K::KindSelf, K::Anim04, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::Locked, Lines(EffectLineDecl{K::StatusPoolShield, 1, 0, 5})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.9f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::Locked, EmptyLines},
    {6, 1, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle05, Scaled(4.0f), NoUpper, 0, 25,
     K::TagAllOpponents, EntryFlag::Locked, EmptyLines},
};
// Row 2 is the only anchored row in this set. It uses the same key, path and zero numbers as the
// Anim02 anchor of set 062.
constexpr AnchorDecl kAnchors063[] = {
    {RegistryKind::B, K::Anim02, K::Path33, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
constexpr MemberDecl kMembers063[] = {
    {M::StageAnchorAnim02, MemberAction::StageAnchor, K::Anim02},
    {M::StageAtAnchor, MemberAction::StageAtAnchor, {}, {}, MemberArgument::Text},
    {M::RestoreAnchorTargets, MemberAction::RestoreAnchorTargets},
};
// LookUps has to come first because this set finds its draw owner through a hook before the list
// is built. The remaining steps are those of sets 061 and 062, with the trigger again after the
// entries it indexes.
constexpr BuildStep kSteps063[] = {BuildStep::LookUps, BuildStep::NewList, BuildStep::Entries,
                                   BuildStep::StoreList, BuildStep::Trigger};
// One stage opens everything at once: below 50 percent, indexes 3, 4 and 5 unlock rows 4, 5 and 6.
// The count of 3 has to change along with the index list.
constexpr UnlockStageDecl kStages063[] = {
    {50, 3, {3, 4, 5}},
};

// Set 064 takes its entries from the same shared table as set 059, but its anchor is keyed by
// Anim02 and has its own path, so the two sets differ in their anchors and not in their rows.
constexpr AnchorDecl kAnchors064[] = {
    {RegistryKind::B, K::Anim02, K::Path44, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};

// Basic isn't limited to the first row here: rows 1, 5, 6 and 7 have it. Row 4 gives a range, from
// Scaled(10.0f) to UpperScaled(15.0f), and both ends use the scaled form; a fixed lower amount
// goes with Upper instead, as in row 4 of set 076. Row 7 has a fixed amount of 0 and works through
// its StatusAttackUp line.
constexpr EntryDecl kEntries067[] = {
    {1, 7, K::Name053, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name201, K::KindAttack, K::Anim02, K::TargetStyle02, Scaled(4.0f), NoUpper, 0, 3,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 5, K::Name052, K::KindAttack, K::Anim03, K::TargetStyle03, Scaled(4.5f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown, 0, 0, 6})},
    {4, 1, K::Name198, K::KindSelf, K::Anim04, K::TargetStyle05, Scaled(10.0f), UpperScaled(15.0f),
     0, 10, K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {5, 4, K::Name054, K::KindAttack, K::Anim05, K::TargetStyle03, Scaled(4.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::Basic, Lines(EffectLineDecl{K::StatusDot06, 10, 0, 5})},
    {6, 3, K::Name236, K::KindSelf, K::Anim06, K::TargetStyle05, Scaled(4.6f), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::Basic, Lines(EffectLineDecl{K::StatusDefenseUp, 30, 0, 6})},
    {7, 2, K::Name036, K::KindSelf, K::Anim07, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::Basic, Lines(EffectLineDecl{K::StatusAttackUp, 30, 0, 6})},
};
// These are kind A anchors like two of those in set 058, yet the set declares no PlaceAtAnchor
// members for them. Anchors and members are separate tables, and an anchor can stand without a
// member. Both rows use the same numbers and differ in key and path.
constexpr AnchorDecl kAnchors067[] = {
    {RegistryKind::A, K::Anim03, K::Path42, {}, {1.8f, -0.96f}, {0.0f, 0.0f}, 0.25f, {0.0f, 0.0f}},
    {RegistryKind::A, K::Anim05, K::Path43, {}, {1.8f, -0.96f}, {0.0f, 0.0f}, 0.25f, {0.0f, 0.0f}},
};

// The four rows are equal except for row number, name, animation and the Basic flag on row 1. The
// second column is 0 throughout, and the ninth gives each row 25, which adds up to 100; the other
// entry tables here keep that ninth column at 0. Adding or removing a row changes the sum, so the
// 25s need another look then.
constexpr EntryDecl kEntries068[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 25, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 25, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 0, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 25, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 0, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.0f), NoUpper, 25, 0,
     K::TagSingle, EntryFlag::None, NoLines},
};

// No row carries Basic, although row 1 has 0 in the tenth column like the first row of each table
// here. The second column simply counts down from 4 to 1.
constexpr EntryDecl kEntries069[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(1.9f), NoUpper, 0, 3,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 2, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 5,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 2})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, NoLines},
};
constexpr AnchorDecl kAnchors069[] = {
    {RegistryKind::B, K::Anim02, K::Path10, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    {RegistryKind::B, K::Anim03, K::Path13, {}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
// Both kind B anchors get a GetAnchor member with the same key. ShowOverlay has no animation key
// but names M::OverlayPrefab as its object, which must be the object listed where the set is
// registered; ClearOverlay names nothing.
constexpr MemberDecl kMembers069[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
    {M::ShowOverlay, MemberAction::ShowOverlay, {}, M::OverlayPrefab},
    {M::ClearOverlay, MemberAction::ClearOverlay},
};

// Row 1 takes its amount from BaseCopy() instead of a Scaled factor, so there is no multiplier to
// tune in that row. All four rows leave the tag column empty, while the other tables name a tag
// almost everywhere. The second column runs 4, 2, 3, 1, so rows 2 and 3 are deliberately not in
// descending order.
constexpr EntryDecl kEntries070[] = {
    {1,
     4,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     0,
     0,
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
     3,
     {},
     EntryFlag::None,
     NoLines},
    {3,
     3,
     K::Name021,
     K::KindAttack,
     K::Anim03,
     K::TargetStyle01,
     Scaled(2.0f),
     NoUpper,
     0,
     4,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::StatusLifeDrain, 8, 0, 4})},
    {4,
     1,
     K::Name022,
     K::KindAttack,
     K::Anim04,
     K::TargetStyle05,
     Scaled(2.5f),
     NoUpper,
     0,
     6,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::StatusSilence, 0, 0, 2})},
};
// A record pairs a number with a status key. It stands beside the entries rather than inside a
// row, and it is only built if the step list contains the records step, which is why this set uses
// kStoreFirstRecords.
constexpr RecordDecl kRecords070[] = {{30, K::StatusStun}};
constexpr AnchorDecl kAnchors070[] = {
    {RegistryKind::B, K::Anim04, K::Path40, {}, {-1.3f, -2.0f}, {0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
};
constexpr MemberDecl kMembers070[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Close to kEntries074 but not identical, so the two can't share a table. Row 2 here hits a single
// target with an accuracy value of 25, against all opponents and 30 there, and the target styles
// of rows 3 and 4 differ as well.
constexpr EntryDecl kEntries073[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.9f), NoUpper, 0, 5,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 25, 0, 3})},
    {3, 2, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle03, Scaled(1.7f), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 30, 0, 3})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle02, Scaled(1.6f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 3})},
};

// Compared with kEntries073 this adds an effect line to row 1 and a fifth row. Rows 4 and 5 both
// have 1 in the second column and no row has 4, so code that reads this column must cope with ties
// and gaps.
constexpr EntryDecl kEntries074[] = {
    {1, 5, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown, 15, 0, 1})},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.9f), NoUpper, 0, 5,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 30, 0, 3})},
    {3, 2, K::Name021, K::KindSelf, K::Anim03, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 30, 0, 3})},
    {4, 1, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 3})},
    {5, 1, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 80, 0, 1})},
};

// Row 1 combines three flags. Row 4 gives its range in fixed amounts, from 2000 to 5000, so
// neither end is a scaling factor. Rows 4, 5 and 6 pass two effect lines each to Lines, which
// takes them as separate arguments; an extra effect is added there and doesn't need a new row.
constexpr EntryDecl kEntries076[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic | EntryFlag::MarkA, NoLines},
    {2, 1, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 5,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 40, 0, 3})},
    {3, 3, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown, 60, 0, 3})},
    {4, 5, K::Name022, K::KindSelf, K::Anim04, K::TargetStyle05, Fixed(2000), Upper(5000), 0, 12,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0}, EffectLineDecl{K::StatusRegen02, 4, 0, 3})},
    {5, 4, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.4f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusDot06, 7, 0, 4}, EffectLineDecl{K::StatusStun, 0, 0, 3})},
    {6, 2, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle05, Scaled(2.4f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusDispelDot, 8, 0, 3},
           EffectLineDecl{K::StatusHealBlock, 0, 0, 4})},
};
// Three records, each with its own number and status. They are independent of the effect lines in
// kEntries076: StatusDot01 and StatusDot03 appear here but in none of that table's rows.
constexpr RecordDecl kRecords076[] = {
    {35, K::StatusStun}, {10, K::StatusDot01}, {5, K::StatusDot03}};
// Here the list is stored before it is filled, and the records are built before the entries.
// Neither the 061 order nor a plain list of entries fits, so the set spells out its own steps. The
// trigger still comes last.
constexpr BuildStep kSteps076[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::Records,
                                   BuildStep::Entries, BuildStep::Trigger};

// Row 1 leaves its tag empty and carries Restricted, while the other seven rows name a tag and
// have no flag. The second column uses each value from 1 to 8 once but not in row order: row 3 has
// 4 and row 6 has 5. Rows 7 and 8 have two effect lines each.
constexpr EntryDecl kEntries078[] = {
    {1,
     8,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     Scaled(1.5f),
     NoUpper,
     0,
     0,
     {},
     EntryFlag::Restricted,
     NoLines},
    {2, 7, K::Name020, K::KindSelf, K::Anim02, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 50, 0, 5})},
    {3, 4, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 3})},
    {4, 3, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.55f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAccuracyDown, 40, 0, 2})},
    {5, 2, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 50, 0, 2})},
    {6, 5, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDispelDot, 8, 0, 2})},
    {7, 6, K::Name025, K::KindSelf, K::Anim07, K::TargetStyle05, Scaled(1.65f), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusReflect, 100, 0, 2},
           EffectLineDecl{K::StatusRegen01, 15, 0, 2})},
    {8, 1, K::Name026, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 16,
     K::TagAllOpponents, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusStun, 0, 0, 3}, EffectLineDecl{K::StatusDot03, 5, 0, 3})},
};
constexpr RecordDecl kRecords078[] = {{25, K::StatusStun}, {10, K::StatusDot01}};

}  // namespace

// Designated initializers must follow the order in which the struct declares its members, so a new
// field goes into its proper place and not at the end. Fields left out take their defaults: this
// set names no records, staging, trigger or hooks. TypeName repeats the class name as text and has
// to be kept in step with the name given to the macro.
constexpr ActionSetDeclaration kActionSet058{
    .TypeName = "ActionSet058",
    .Steps = kStoreFirst,
    .Entries = kEntries058,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors058,
    .Members = kMembers058,
};
TARV_ACTION_SET(ActionSet058, kActionSet058)

constexpr ActionSetDeclaration kActionSet059{
    .TypeName = "ActionSet059",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries059,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors059,
};
// The rows come from SharedTables::kEntries059, which set 064 uses too. A change to that table
// reaches both sets; to alter only one, give it a table of its own.
TARV_ACTION_SET(ActionSet059, kActionSet059)

constexpr ActionSetDeclaration kActionSet060{
    .TypeName = "ActionSet060",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
// Set 071 is declared the same way with the same shared table, so the two differ only in their
// type name.
TARV_ACTION_SET(ActionSet060, kActionSet060)

// The list is stored last. The trigger unlocks while the HP percentage is below each
// stage and stays armed.
constexpr ActionSetDeclaration kActionSet061{
    .TypeName = "ActionSet061",
    .Steps = kSteps061,
    .Entries = kEntries061,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors061,
    .Stage = Staging::StageActivate,
    .Members = kMembers061,
    .Trigger = {TriggerKind::StagedUnlockBelow, false, {}, kStages061},
};
// In the trigger, false means it doesn't start out fired, the empty braces are the place for boost
// numbers, which a staged unlock doesn't use, and the stages come last. This set uses
// StageActivate, while 062 and 063 use Stage, so its staging mode shouldn't be copied between
// them.
TARV_ACTION_SET(ActionSet061, kActionSet061)

// The list is stored last. The trigger unlocks while the HP percentage is below each
// stage and stays armed.
constexpr ActionSetDeclaration kActionSet062{
    .TypeName = "ActionSet062",
    .Steps = kSteps062,
    .Entries = kEntries062,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors062,
    .Stage = Staging::Stage,
    .Members = kMembers062,
    .Trigger = {TriggerKind::StagedUnlockBelow, false, {}, kStages062},
};
TARV_ACTION_SET(ActionSet062, kActionSet062)

// Looks up its owner before the list, which is stored last; the trigger unlocks below
// each stage and stays armed; the draw band follows the Animator every frame.
constexpr ActionSetDeclaration kActionSet063{
    .TypeName = "ActionSet063",
    .Steps = kSteps063,
    .Entries = kEntries063,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors063,
    .Stage = Staging::Stage,
    .Members = kMembers063,
    .Trigger = {TriggerKind::StagedUnlockBelow, false, {}, kStages063},
    .Hooks = {&LookUpDrawOwner, nullptr, &KeepStateAnimator, &UpdateDrawOrder},
};
// The hooks are given by position, so the nullptr keeps the second place empty and the two
// functions after it in their proper places. This is the only set here that has hooks, and the
// only one registered on DrawBandSet; keep the base, the hooks and the LookUps step together when
// changing any of them.
TARV_ACTION_SET_ON(ActionSet063, kActionSet063, DrawBandSet)

constexpr ActionSetDeclaration kActionSet064{
    .TypeName = "ActionSet064",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries059,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors064,
};
TARV_ACTION_SET(ActionSet064, kActionSet064)

constexpr ActionSetDeclaration kActionSet065{
    .TypeName = "ActionSet065",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries065,
};
// Sets 065, 066, 072 and 075 all read SharedTables::kEntries065 and have no anchors, members or
// records, so editing one row of that table changes four sets at once.
TARV_ACTION_SET(ActionSet065, kActionSet065)

constexpr ActionSetDeclaration kActionSet066{
    .TypeName = "ActionSet066",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries065,
};
TARV_ACTION_SET(ActionSet066, kActionSet066)

constexpr ActionSetDeclaration kActionSet067{
    .TypeName = "ActionSet067",
    .Steps = kStoreFirst,
    .Entries = kEntries067,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors067,
};
TARV_ACTION_SET(ActionSet067, kActionSet067)

// The list is stored last.
constexpr ActionSetDeclaration kActionSet068{
    .TypeName = "ActionSet068",
    .Steps = kStoreLast,
    .Entries = kEntries068,
};
TARV_ACTION_SET(ActionSet068, kActionSet068)

constexpr ActionSetDeclaration kActionSet069{
    .TypeName = "ActionSet069",
    .Steps = kStoreFirst,
    .Entries = kEntries069,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors069,
    .Members = kMembers069,
};
// The overlay object is passed here as a third argument because ShowOverlay in kMembers069 refers
// to it by name. The other sets need no such object and use the plain macro.
TARV_ACTION_SET_WITH_OBJECTS(ActionSet069, kActionSet069, OverlayPrefab)

constexpr ActionSetDeclaration kActionSet070{
    .TypeName = "ActionSet070",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries070,
    .Records = kRecords070,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors070,
    .Members = kMembers070,
};
// kStoreFirstRecords and the Records field belong together, here as in set 078. The sets without a
// records table use step lists that aren't named for records.
TARV_ACTION_SET(ActionSet070, kActionSet070)

constexpr ActionSetDeclaration kActionSet071{
    .TypeName = "ActionSet071",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries060,
};
TARV_ACTION_SET(ActionSet071, kActionSet071)

constexpr ActionSetDeclaration kActionSet072{
    .TypeName = "ActionSet072",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries065,
};
TARV_ACTION_SET(ActionSet072, kActionSet072)

constexpr ActionSetDeclaration kActionSet073{
    .TypeName = "ActionSet073",
    .Steps = kStoreFirst,
    .Entries = kEntries073,
};
TARV_ACTION_SET(ActionSet073, kActionSet073)

constexpr ActionSetDeclaration kActionSet074{
    .TypeName = "ActionSet074",
    .Steps = kStoreFirst,
    .Entries = kEntries074,
};
TARV_ACTION_SET(ActionSet074, kActionSet074)

constexpr ActionSetDeclaration kActionSet075{
    .TypeName = "ActionSet075",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries065,
};
TARV_ACTION_SET(ActionSet075, kActionSet075)

// Its trigger is registered already fired, so it never boosts: the unit keeps the
// balance it plays with (docs/action-sets.md).
constexpr ActionSetDeclaration kActionSet076{
    .TypeName = "ActionSet076",
    .Steps = kSteps076,
    .Entries = kEntries076,
    .Records = kRecords076,
    .Trigger = {TriggerKind::LowHpBoost, true, {40, 20, 15, 30}, {}},
};
// The true in the trigger is the already-fired flag; set to false, as in the staged sets, it would
// leave the boost with its four numbers armed. The last braces are empty because this kind of
// trigger has no unlock stages.
TARV_ACTION_SET(ActionSet076, kActionSet076)

constexpr ActionSetDeclaration kActionSet077{
    .TypeName = "ActionSet077",
    .Steps = kStoreFirst,
    .Entries = SharedTables::kEntries077,
};
TARV_ACTION_SET(ActionSet077, kActionSet077)

constexpr ActionSetDeclaration kActionSet078{
    .TypeName = "ActionSet078",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries078,
    .Records = kRecords078,
};
TARV_ACTION_SET(ActionSet078, kActionSet078)

}  // namespace Tarv::DataGame::ActionSets
