// The action sets 043 to 057: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets that the tables give as identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// Registered with Fired set, so it never runs: the unit keeps its balance (see docs).
constexpr TriggerDecl kTrigger043{TriggerKind::LowHpBoost, true, BoostDecl{40, 5, 5, 10}, {}};

// Rows are positional, so a value put one place off can still compile and land in the wrong field.
// The first number matches the Anim key, and 6 is skipped here: the last row is 7 with Anim07. The
// second column does not follow row order (7, 4, 1, 6, 5, 2) and leaves out 3. Row 4 is the only
// one in these tables with an upper bound, Scaled(10.0f) up to UpperScaled(15.0f). Its heal line
// holds only zeros, so the row itself carries the amount.
constexpr EntryDecl kEntries043[] = {
    {1, 7, K::Name031, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(2.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 4, K::Name169, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(4.0f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 2})},
    {3, 1, K::Name240, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(4.5f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {4, 6, K::Name080, K::KindSelf, K::Anim04, K::TargetStyle05, Scaled(10.0f), UpperScaled(15.0f),
     0, 16, K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
    {5, 5, K::Name234, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(4.0f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::Basic, NoLines},
    {7, 2, K::Name241, K::KindSelf, K::Anim07, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSelf, EntryFlag::Basic, Lines(EffectLineDecl{K::StatusAttackUp, 15, 0, 6})},
};

// Anchors are tied to entries by their Anim key, not by position. In all the sets here that have
// anchors, a KindAttack entry with TargetStyle05 and a non-zero scale has a RegistryKind::B row,
// and a KindAttack entry with TargetStyle03 has a RegistryKind::A row. Here that gives Anim02 and
// Anim03. Entries 4 and 7 also use TargetStyle05 but are KindSelf, so they have no row.
constexpr AnchorDecl kAnchors043[] = {
    {RegistryKind::B, K::Anim02, K::Path46, {}, {-7.5f, 2.1f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim03, K::Path47, {}, {-0.5f, 1.8f}, {}, 0.0f, {}},
};

// Each RegistryKind::B anchor is paired with a GetAnchor member holding the same Anim key. When
// such an anchor is added, removed or moved to another Anim, change its member row too.
// AttachTarget takes no key and appears once in each member table.
constexpr MemberDecl kMembers043[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The second column mostly falls as the first rises, but entries 8 and 10 hold 6 and 7, and the
// value 9 stands on both entry 6 and entry 9. It therefore cannot serve as a unique key in this
// set; the first column can. In the effect lines, the Status keys have a non-zero last number,
// while the immediate effects, EffectDispel and EffectPoolDrain, leave it at 0.
constexpr EntryDecl kEntries044[] = {
    {1, 14, K::Name031, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 13, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.05f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 5, 0, 2})},
    {3, 12, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.05f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusTraitSeal, 0, 0, 2})},
    {4, 11, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.05f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 5, 0, 2})},
    {5, 10, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle02, Scaled(1.1f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 10, 0, 2})},
    {6, 9, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {7, 8, K::Name025, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {8, 6, K::Name026, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 6,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::EffectPoolDrain, 15, 0, 0})},
    {9, 9, K::Name027, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(1.1f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 20, 0, 2})},
    {10, 7, K::Name014, K::KindAttack, K::Anim10, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 6,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::EffectPoolDrain, 25, 0, 0})},
    {11, 5, K::Name015, K::KindAttack, K::Anim11, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {12, 4, K::Name016, K::KindAttack, K::Anim12, K::TargetStyle01, Scaled(1.4f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {13, 3, K::Name017, K::KindSelf, K::Anim13, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusAccuracyUp, 20, 0, 6})},
    {14, 2, K::Name018, K::KindSelf, K::Anim14, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusCritUp, 20, 0, 6})},
    {15, 1, K::Name019, K::KindSelf, K::Anim15, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackUp, 90, 0, 2})},
};

// This set leaves the second column at 0 and fills the ninth instead. The ninth values add up to
// 100: 34 + 33 + 33, with the first row taking the remainder of a three-way split. When a row is
// added or dropped, spread the values again so that the sum holds. The sets that number their
// second column keep the ninth at 0.
constexpr EntryDecl kEntries045[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 34, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 33, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 0, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 33, 0,
     K::TagSingle, EntryFlag::None, NoLines},
};

// Both rows have 0 in the first column, so that number cannot tell them apart; only the Name and
// Anim keys, the scale and the position do. The first row takes its amount from BaseCopy() and the
// second from Scaled(1.2f). The ninth column splits evenly, 50 + 50 = 100. Two declarations below
// use this table, so an edit here changes both sets.
constexpr EntryDecl kEntries046[] = {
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

// With a single row, the whole 100 of the ninth column goes to it. The shape is that of the first
// row of kEntries046, with the same Name, Anim and BaseCopy(), but this row carries
// EntryFlag::Restricted, which no other entry here has. That flag and the 100 are why the table
// cannot be shared with set 046.
constexpr EntryDecl kEntries047[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     100,
     0,
     {},
     EntryFlag::Restricted,
     NoLines},
};

// The second column uses each value from 1 to 7 once, but entries 6 and 7 swap the falling order:
// they hold 1 and 2. Entry 5 is KindSelf with Fixed(0), so its whole content is the
// StatusDefenseUp line. Entries 3, 6 and 7 combine a scaled amount with a status, so a change to
// the scale leaves the status untouched.
constexpr EntryDecl kEntries049[] = {
    {1, 7, K::Name123, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name084, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.4f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 5, K::Name228, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(0.87f), NoUpper, 0, 3,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 50, 0, 3})},
    {4, 4, K::Name057, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(2.67f), NoUpper, 0, 18,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {5, 3, K::Name224, K::KindSelf, K::Anim05, K::TargetStyle04, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 80, 0, 16})},
    {6, 1, K::Name148, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(0.83f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown, 90, 0, 9})},
    {7, 2, K::Name149, K::KindAttack, K::Anim07, K::TargetStyle05, Scaled(0.83f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusHealBlock, 0, 0, 4})},
};

// Only entry 7 is a KindAttack row with TargetStyle05, so it is the only one with an anchor. The
// offset is written out as {0.0f, 0.0f}, as in the other RegistryKind::B rows that sit at zero.
constexpr AnchorDecl kAnchors049[] = {
    {RegistryKind::B, K::Anim07, K::Path12, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

// The GetAnchor key has to stay equal to the Anim07 of the single row in kAnchors049.
constexpr MemberDecl kMembers049[] = {
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The second column is a permutation of 1 to 9 that does not follow row order: entry 3 holds 3,
// while entry 4 holds 7. Entry 8 is the only KindSelf row and has Fixed(0), so its effect comes
// from the StatusAttackUp line with 500. Entries 5 and 7 share the same accuracy line and differ
// in scale, 1.5 against 3.1, and in the tenth column, 12 against 14.
constexpr EntryDecl kEntries050[] = {
    {1, 9, K::Name223, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 8, K::Name040, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), NoUpper, 0, 3,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 3, K::Name129, K::KindAttack, K::Anim03, K::TargetStyle02, Scaled(1.88f), NoUpper, 0, 25,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 17})},
    {4, 7, K::Name132, K::KindAttack, K::Anim04, K::TargetStyle04, Scaled(2.88f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusHealBlock, 0, 0, 4})},
    {5, 5, K::Name208, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.5f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 80, 0, 4})},
    {6, 6, K::Name227, K::KindAttack, K::Anim06, K::TargetStyle03, Scaled(2.8f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusHealBlock, 0, 0, 4})},
    {7, 4, K::Name041, K::KindAttack, K::Anim07, K::TargetStyle05, Scaled(3.1f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAccuracyDown, 80, 0, 4})},
    {8, 1, K::Name154, K::KindSelf, K::Anim08, K::TargetStyle04, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 500, 0, 2})},
    {9, 2, K::Name155, K::KindAttack, K::Anim09, K::TargetStyle02, Scaled(1.25f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, NoLines},
};

// The rows are grouped by registry kind, A before B, so they do not follow entry order: Anim06
// comes before Anim05. The RegistryKind::A row has a non-zero seventh value, here 0.25f, which the
// B rows leave at 0.0f.
constexpr AnchorDecl kAnchors050[] = {
    {RegistryKind::A, K::Anim06, K::Path17, {}, {}, {}, 0.25f, {}},
    {RegistryKind::B, K::Anim05, K::Path16, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim07, K::Path18, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

// Anim06 has no GetAnchor row because its anchor is of RegistryKind::A. The overlay members come
// in two show and clear pairs that use the same two actions, so only the member name and the
// object key tell the pairs apart. The show rows leave the third slot empty to reach the fourth,
// which names the object to show. The clear rows name no object.
constexpr MemberDecl kMembers050[] = {
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::AttachTarget, MemberAction::AttachTarget},
    {M::ShowOverlay, MemberAction::ShowOverlay, {}, M::OverlayPrefab},
    {M::ClearOverlay, MemberAction::ClearOverlay},
    {M::ShowOverlay2, MemberAction::ShowOverlay, {}, M::OverlayPrefab2},
    {M::ClearOverlay2, MemberAction::ClearOverlay},
};

// Entries 6 and 7 are both KindSelf with Fixed(0) and raise the same status, with 100 and a last
// number of 3 against 1000 and 4. They also differ in the tenth column, 10 against 20, so check
// both rows when tuning either one. Entry 2 pairs a low scale, 0.33, with a StatusAttackDown line
// of 100 on all opponents.
constexpr EntryDecl kEntries051[] = {
    {1, 7, K::Name032, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name226, K::KindAttack, K::Anim02, K::TargetStyle04, Scaled(0.33f), NoUpper, 0, 7,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackDown, 100, 0, 6})},
    {3, 5, K::Name181, K::KindAttack, K::Anim03, K::TargetStyle03, Scaled(0.67f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 4, K::Name069, K::KindAttack, K::Anim04, K::TargetStyle02, Scaled(1.0f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {5, 3, K::Name034, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.33f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {6, 1, K::Name046, K::KindSelf, K::Anim06, K::TargetStyle04, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 100, 0, 3})},
    {7, 2, K::Name047, K::KindSelf, K::Anim07, K::TargetStyle04, Fixed(0), NoUpper, 0, 20,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 1000, 0, 4})},
};

// Entry 3 is the only KindAttack row with TargetStyle03. As there is no RegistryKind::B row, the
// set needs no GetAnchor member and has no member table.
constexpr AnchorDecl kAnchors051[] = {
    {RegistryKind::A, K::Anim03, K::Path11, {}, {}, {}, 0.3f, {}},
};

// Entries 3, 4 and 5 form a series on the same StatusDot03 key: the amounts rise 6, 8, 10 and the
// scales 0.4, 1.6, 2.0, while the last number of the line stays 9 and the tenth column stays 16.
// Entry 8 is KindSelf but has Scaled(8.0f) instead of the Fixed(0) used by most self rows, so it
// carries an amount besides its StatusCounterUp line.
constexpr EntryDecl kEntries052[] = {
    {1, 8, K::Name110, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 7, K::Name116, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 6, K::Name199, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(0.4f), NoUpper, 0, 16,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 6, 0, 9})},
    {4, 5, K::Name087, K::KindAttack, K::Anim04, K::TargetStyle03, Scaled(1.6f), NoUpper, 0, 16,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 8, 0, 9})},
    {5, 4, K::Name094, K::KindAttack, K::Anim05, K::TargetStyle04, Scaled(2.0f), NoUpper, 0, 16,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 10, 0, 9})},
    {6, 3, K::Name090, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 60,
     K::TagSingle, EntryFlag::None, NoLines},
    {7, 2, K::Name242, K::KindAttack, K::Anim07, K::TargetStyle02, Scaled(1.2f), NoUpper, 0, 40,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 400, 0, 2})},
    {8, 1, K::Name135, K::KindSelf, K::Anim08, K::TargetStyle05, Scaled(8.0f), NoUpper, 0, 30,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusCounterUp, 20, 0, 8})},
};

// Entry 4 is the only KindAttack row with TargetStyle03. Entry 8 has TargetStyle05 and a non-zero
// scale but is KindSelf, so it gets no anchor.
constexpr AnchorDecl kAnchors052[] = {
    {RegistryKind::A, K::Anim04, K::Path14, {}, {}, {}, 0.2f, {}},
};

// Only the first two entries have a scaled amount. The other five use Fixed(0), even the
// KindAttack rows 3, 5 and 7, so what they do rests on their effect lines; removing such a line
// would leave the row with nothing to apply. The first row holds 7 in the second column and the
// rest count up from 1 to 6.
constexpr EntryDecl kEntries053[] = {
    {1, 7, K::Name063, K::KindAttack, K::Anim01, K::TargetStyle05, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name202, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(2.0f), NoUpper, 0, 7,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {3, 2, K::Name197, K::KindAttack, K::Anim03, K::TargetStyle02, Fixed(0), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 100, 0, 5})},
    {4, 3, K::Name195, K::KindSelf, K::Anim04, K::TargetStyle04, Fixed(0), NoUpper, 0, 10,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusReflect, 100, 0, 5})},
    {5, 4, K::Name203, K::KindAttack, K::Anim05, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusSilence, 4, 0, 0})},
    {6, 5, K::Name192, K::KindSelf, K::Anim06, K::TargetStyle04, Fixed(0), NoUpper, 0, 20,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusEvasionUp, 40, 0, 5})},
    {7, 6, K::Name204, K::KindAttack, K::Anim07, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
};

// Entries 5 and 7 are KindAttack with TargetStyle05 as well, but their amount is Fixed(0) and they
// have no anchor. Only the two scaled entries are listed.
constexpr AnchorDecl kAnchors053[] = {
    {RegistryKind::B, K::Anim01, K::Path07, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim02, K::Path08, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

// Both anchors are of RegistryKind::B, so both Anim keys return here. Here the pair starts at
// Anim01, the key of the Basic entry.
constexpr MemberDecl kMembers053[] = {
    {M::GetAnchorAnim01, MemberAction::GetAnchor, K::Anim01},
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The second column falls strictly from 7 to 1. Entry 7 is a heal with a fixed amount: Fixed(6000)
// holds the number and the EffectHealSelf line holds only zeros, so change the row, not the line,
// to tune it. Its flags are combined with |, and it is the only entry here with
// EntryFlag::LowHealth; keep both flags when editing it.
constexpr EntryDecl kEntries054[] = {
    {1, 7, K::Name193, K::KindAttack, K::Anim01, K::TargetStyle03, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name222, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(1.25f), NoUpper, 0, 7,
     K::TagAllOpponents, EntryFlag::MarkA,
     Lines(EffectLineDecl{K::StatusDamageTakenUp, 100, 0, 3})},
    {3, 5, K::Name106, K::KindAttack, K::Anim03, K::TargetStyle03, Scaled(2.5f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 200, 0, 5})},
    {4, 4, K::Name225, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(2.19f), NoUpper, 0, 7,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusEvasionDown, 100, 0, 6})},
    {5, 3, K::Name060, K::KindAttack, K::Anim05, K::TargetStyle03, Scaled(3.13f), NoUpper, 0, 4,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 2, K::Name205, K::KindSelf, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 15,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusEvasionUp, 40, 0, 5})},
    {7, 1, K::Name058, K::KindSelf, K::Anim07, K::TargetStyle05, Fixed(6000), NoUpper, 0, 5,
     K::TagSelf, EntryFlag::MarkA | EntryFlag::LowHealth,
     Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
};

// The three TargetStyle03 entries, 1, 3 and 5, give the RegistryKind::A rows, and the
// TargetStyle05 attacks 2 and 4 give the B rows. Each A row has its own offset and seventh value,
// for example {-2.0f, 1.3f} with 0.4f for Anim03, so they cannot be merged.
constexpr AnchorDecl kAnchors054[] = {
    {RegistryKind::A, K::Anim01, K::Path07, {}, {0.0f, 2.5f}, {}, 0.35f, {}},
    {RegistryKind::A, K::Anim03, K::Path11, {}, {-2.0f, 1.3f}, {}, 0.4f, {}},
    {RegistryKind::A, K::Anim05, K::Path16, {}, {0.5f, 0.5f}, {}, 0.35f, {}},
    {RegistryKind::B, K::Anim02, K::Path08, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim04, K::Path14, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

// Only Anim02 and Anim04 are listed: Anim01, Anim03 and Anim05 have anchors too, but of
// RegistryKind::A.
constexpr MemberDecl kMembers054[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The two rows have the same scale, 1.0, and differ in the tenth column, 0 against 15, and in
// their flags. Neither needs an anchor, since both use TargetStyle01.
constexpr EntryDecl kEntries055[] = {
    {1, 2, K::Name139, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name137, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 15,
     K::TagSingle, EntryFlag::MarkA, NoLines},
};

// This matches kEntries055 in every value except the two Name keys. That difference is why the
// sets do not share a table, and a balance change meant for both has to be made twice.
constexpr EntryDecl kEntries056[] = {
    {1, 2, K::Name182, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 1, K::Name103, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 15,
     K::TagSingle, EntryFlag::MarkA, NoLines},
};

// No entry has an effect line, so the scales carry the whole set. They are not in row order: entry
// 5 has the highest, 4.0, together with the largest tenth value, 30. The second column runs from 3
// to 9 and leaves 1 and 2 unused.
constexpr EntryDecl kEntries057[] = {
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
};

// The two RegistryKind::A rows share Path09, the offset and 0.65f, and differ only in the Anim key
// and the last pair. No other anchor here fills that last pair, and these are also the two anchors
// that the PlaceAtAnchor members name.
constexpr AnchorDecl kAnchors057[] = {
    {RegistryKind::A, K::Anim02, K::Path09, {}, {1.0f, 1.2f}, {}, 0.65f, {0.0f, 3.14f}},
    {RegistryKind::A, K::Anim06, K::Path09, {}, {1.0f, 1.2f}, {}, 0.65f, {-10.76f, 8.44f}},
    {RegistryKind::B, K::Anim04, K::Path14, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim07, K::Path18, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

// PlaceAtAnchor1 and PlaceAtAnchor2 run the same action and are told apart by their Anim key,
// which must match a row in kAnchors057. The digit in the name is not the entry number: 1 goes
// with Anim02 and 2 with Anim06.
constexpr MemberDecl kMembers057[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::AttachTarget, MemberAction::AttachTarget},
    {M::PlaceAtAnchor1, MemberAction::PlaceAtAnchor, K::Anim02},
    {M::PlaceAtAnchor2, MemberAction::PlaceAtAnchor, K::Anim06},
};

}  // namespace

// This is the only declaration with a trigger, and kStoreFirstTrigger and .Trigger go together:
// the other sets use step lists without a trigger and leave the field out. Designated initializers
// must follow the order in which the fields are declared, so a new field cannot be put just
// anywhere in the list.
constexpr ActionSetDeclaration kActionSet043{
    .TypeName = "ActionSet043",
    .Steps = kStoreFirstTrigger,
    .Entries = kEntries043,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors043,
    .Members = kMembers043,
    .Trigger = kTrigger043,
};
// The first argument repeats the text of .TypeName, so rename both together. The line has to
// follow the declaration it names.
TARV_ACTION_SET(ActionSet043, kActionSet043)

constexpr ActionSetDeclaration kActionSet044{
    .TypeName = "ActionSet044",
    .Steps = kStoreFirst,
    .Entries = kEntries044,
};
// Bind, Anchors and Members are left out and keep their defaults. Every set here that gives
// anchors also gives BindKind::Plain, and no set gives one without the other.
TARV_ACTION_SET(ActionSet044, kActionSet044)

constexpr ActionSetDeclaration kActionSet045{
    .TypeName = "ActionSet045",
    .Steps = kStoreLast,
    .Entries = kEntries045,
};
// This is the only set here that uses kStoreLast, so its steps should not be aligned with its
// neighbours by habit.
TARV_ACTION_SET(ActionSet045, kActionSet045)

constexpr ActionSetDeclaration kActionSet046{
    .TypeName = "ActionSet046",
    .Steps = kStoreFirst,
    .Entries = kEntries046,
};
TARV_ACTION_SET(ActionSet046, kActionSet046)

constexpr ActionSetDeclaration kActionSet048{
    .TypeName = "ActionSet048",
    .Steps = kStoreFirst,
    .Entries = kEntries046,
};
// The declaration points to kEntries046 on purpose: sets 046 and 048 differ only in their type
// name. To change one of them alone, give it its own entry table first.
TARV_ACTION_SET(ActionSet048, kActionSet048)

constexpr ActionSetDeclaration kActionSet047{
    .TypeName = "ActionSet047",
    .Steps = kStoreFirst,
    .Entries = kEntries047,
};
TARV_ACTION_SET(ActionSet047, kActionSet047)

constexpr ActionSetDeclaration kActionSet049{
    .TypeName = "ActionSet049",
    .Steps = kStoreFirst,
    .Entries = kEntries049,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors049,
    .Members = kMembers049,
};
TARV_ACTION_SET(ActionSet049, kActionSet049)

constexpr ActionSetDeclaration kActionSet050{
    .TypeName = "ActionSet050",
    .Steps = kStoreFirst,
    .Entries = kEntries050,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors050,
    .Members = kMembers050,
};
// The two extra arguments name the objects that the ShowOverlay members refer to through
// M::OverlayPrefab and M::OverlayPrefab2. An overlay added to kMembers050 needs its object listed
// here as well.
TARV_ACTION_SET_WITH_OBJECTS(ActionSet050, kActionSet050, OverlayPrefab, OverlayPrefab2)

constexpr ActionSetDeclaration kActionSet051{
    .TypeName = "ActionSet051",
    .Steps = kStoreFirst,
    .Entries = kEntries051,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors051,
};
TARV_ACTION_SET(ActionSet051, kActionSet051)

constexpr ActionSetDeclaration kActionSet052{
    .TypeName = "ActionSet052",
    .Steps = kStoreFirst,
    .Entries = kEntries052,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors052,
};
// Like set 051, this set binds anchors without a member table, because its only anchor is of
// RegistryKind::A.
TARV_ACTION_SET(ActionSet052, kActionSet052)

constexpr ActionSetDeclaration kActionSet053{
    .TypeName = "ActionSet053",
    .Steps = kStoreFirst,
    .Entries = kEntries053,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors053,
    .Members = kMembers053,
};
TARV_ACTION_SET(ActionSet053, kActionSet053)

constexpr ActionSetDeclaration kActionSet054{
    .TypeName = "ActionSet054",
    .Steps = kStoreFirst,
    .Entries = kEntries054,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors054,
    .Members = kMembers054,
};
TARV_ACTION_SET(ActionSet054, kActionSet054)

constexpr ActionSetDeclaration kActionSet055{
    .TypeName = "ActionSet055",
    .Steps = kStoreFirst,
    .Entries = kEntries055,
};
TARV_ACTION_SET(ActionSet055, kActionSet055)

constexpr ActionSetDeclaration kActionSet056{
    .TypeName = "ActionSet056",
    .Steps = kStoreFirst,
    .Entries = kEntries056,
};
// Sets 055 and 056 are declared alike and differ only in the type name and the entry table.
TARV_ACTION_SET(ActionSet056, kActionSet056)

constexpr ActionSetDeclaration kActionSet057{
    .TypeName = "ActionSet057",
    .Steps = kStoreFirst,
    .Entries = kEntries057,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors057,
    .Members = kMembers057,
};
// kAnchors057 and kMembers057 have to change together, since four of the five member rows look up
// an anchor by its Anim key.
TARV_ACTION_SET(ActionSet057, kActionSet057)

}  // namespace Tarv::DataGame::ActionSets
