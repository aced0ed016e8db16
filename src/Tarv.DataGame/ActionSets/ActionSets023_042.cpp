// The action sets 023 to 042: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets that the tables give as identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// Each of the three rows copies the base value, so they differ in animation, target style, flag
// and effect. Rows 1 and 2 leave the tag empty while row 3 names TagSingle. The StatusStun line
// has 1 in its second field, where the other StatusStun lines of these sets have 0.
constexpr EntryDecl kEntries023[] = {
    {1,
     3,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     0,
     2,
     {},
     EntryFlag::Restricted,
     NoLines},
    {2,
     2,
     K::Name020,
     K::KindAttack,
     K::Anim02,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     0,
     2,
     {},
     EntryFlag::None,
     NoLines},
    {3, 1, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle05, BaseCopy(), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 1, 0, 2})},
};

// The only anchor here that fills the sixth field, with 0.8 twice; the others leave it as empty
// braces. Row 3 is the sole TargetStyle05 row of the set and so the only one with an anchor.
constexpr AnchorDecl kAnchors023[] = {
    {RegistryKind::B, K::Anim03, K::Path49, {}, {-1.2f, -1.0f}, {0.8f, 0.8f}, 0.0f, {}},
};

// The GetAnchor key has to equal the key of the anchor above, which in turn is the animation key
// of row 3.
constexpr MemberDecl kMembers023[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The second field uses each number from 1 to 12 once, but not in row order: row 5 has 7, row 6
// has 4 and row 7 has 8. Giving a row another number means swapping with the row that holds it if
// the numbers are to stay distinct. Row 10 carries two effect lines, EffectHealSelf with zeros and
// StatusRegen02 with 6 and 3.
constexpr EntryDecl kEntries024[] = {
    {1,
     12,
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
    {2, 11, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 10, 0, 2})},
    {3, 10, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 9, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle02, Scaled(1.55f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {5, 7, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, NoLines},
    {6, 4, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {7, 8, K::Name025, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(1.65f), NoUpper, 0, 14,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 25, 0, 2})},
    {8, 6, K::Name026, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.8f), NoUpper, 0, 16,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {9, 5, K::Name027, K::KindAttack, K::Anim09, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 16,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 4})},
    {10, 3, K::Name113, K::KindSelf, K::Anim10, K::TargetStyle05, Scaled(1.7f), NoUpper, 0, 16,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0}, EffectLineDecl{K::StatusRegen02, 6, 0, 3})},
    {11, 1, K::Name028, K::KindSelf, K::Anim11, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackUp, 50, 0, 4})},
    {12, 2, K::Name062, K::KindSelf, K::Anim12, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 50, 0, 4})},
};

// The fifth field is a written pair of zeros, not empty braces. The two mean the same for a plain
// pair but not for an optional one, so keep the zeros unless the field's type has been checked.
// Rows 10 to 12 use TargetStyle05 as well but are of KindSelf, and they have no anchor.
constexpr AnchorDecl kAnchors024[] = {
    {RegistryKind::B, K::Anim02, K::Path38, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim09, K::Path39, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

// Unlike the other sets here that bind with BindKind::Plain, this one lists no AttachTarget
// member.
constexpr MemberDecl kMembers024[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim09, MemberAction::GetAnchor, K::Anim09},
};

// StatusStun is also applied by row 4, while StatusDot01 appears in no row of the set, so the
// records cannot be derived from the effect lines.
constexpr RecordDecl kRecords024[] = {{25, K::StatusStun}, {10, K::StatusDot01}};

// The values equal those of kEntries004 in the tables for sets 001 to 022, but both tables sit in
// unnamed namespaces, so they are separate objects and an edit to one does not reach the other.
// Set 025 is the only reader of this one.
constexpr EntryDecl kEntries025[] = {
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
     NoLines},
};

// The shares add up to 34 + 33 + 33 = 100, with the extra point on the first row. Every row scales
// by 1.0, so the rows differ in number, name, animation, share and the Basic flag.
constexpr EntryDecl kEntries026[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 34, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 33, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 0, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 33, 0,
     K::TagSingle, EntryFlag::None, NoLines},
};

// Read by sets 027 and 028, so a change here alters both. The two rows split 100 evenly.
constexpr EntryDecl kEntries027[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 50, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 50, 0,
     K::TagSingle, EntryFlag::None, NoLines},
};

// Shared by sets 029 and 032, which are declared next to each other for that reason although their
// numbers are apart. The rows hold 60 and 40 in the ninth field, and 0 in the first two, so the
// number cannot identify a row.
constexpr EntryDecl kEntries029[] = {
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
     K::TargetStyle01,
     Scaled(1.5f),
     NoUpper,
     40,
     0,
     {},
     EntryFlag::None,
     NoLines},
};

// All four rows scale by 1.0, so the rows are set apart by tags, flags, the tenth field and
// effects. Rows 3 and 4 both apply StatusDamageTakenUp with a last field of 3, but the amount
// doubles from 25 to 50 and row 4 is tagged for all opponents.
constexpr EntryDecl kEntries030[] = {
    {1, 4, K::Name124, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 3, K::Name114, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {3, 2, K::Name167, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 25, 0, 3})},
    {4, 1, K::Name200, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 6,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDamageTakenUp, 50, 0, 3})},
};

// The name keys follow no order (170, 176, 163, 001), so they cannot be worked out from the row
// number. Rows 2 and 4 carry the same StatusStun line.
constexpr EntryDecl kEntries031[] = {
    {1, 4, K::Name170, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 3, K::Name176, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
    {3, 2, K::Name163, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(1.0f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 1, K::Name001, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 3})},
};

// Rows 3 and 4 are the TargetStyle05 rows. As in kAnchors024, the fifth field is written out as
// zeros instead of being left empty.
constexpr AnchorDecl kAnchors031[] = {
    {RegistryKind::B, K::Anim03, K::Path11, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim04, K::Path14, {}, {0.0f, 0.0f}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers031[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// RoundD takes a double literal and Round a float one, and the difference is real: 1.4f is about
// 1.39999998, not 1.4. Keep the helper and the suffix together when a factor changes. Against the
// declared base of 180 the factors come to 153, 72, 252 and 216.
constexpr EntryDecl kEntries033[] = {
    {1, 4, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, RoundD(0.85), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 3, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, RoundD(0.4), NoUpper, 0, 3,
     K::Tag03, EntryFlag::None, NoLines},
    {3, 1, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Round(1.4f), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 2, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle01, RoundD(1.2), NoUpper, 0, 7,
     K::TagSingle, EntryFlag::None, NoLines},
};

// Here rounding shows: 0.91 × 180 = 163.8, which rounds to 164 but would truncate to 163. The
// second field repeats 5 for rows 3 and 5 and skips 3, 6 and 8, so neither uniqueness nor an
// unbroken run can be assumed. Rows 6 and 7 use TargetStyle05 but are of KindSelf, and the set
// declares no anchors.
constexpr EntryDecl kEntries034[] = {
    {1, 9, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Round(0.9f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 4, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Round(1.0f), NoUpper, 0, 5,
     K::Tag03, EntryFlag::None, NoLines},
    {3, 5, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Round(0.91f), NoUpper, 0, 9,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::EffectPoolSteal, 15, 0, 0})},
    {4, 7, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle02, RoundD(1.3), NoUpper, 0, 13,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {5, 5, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, RoundD(1.2), NoUpper, 0, 13,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot01, 3, 0, 2})},
    {6, 1, K::Name024, K::KindSelf, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 15,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 50, 0, 6})},
    {7, 2, K::Name025, K::KindSelf, K::Anim07, K::TargetStyle05, Fixed(0), NoUpper, 0, 15,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusCritUp, 50, 0, 4})},
};

// The second field counts down from 6 to 1 against the row number. The support row has Fixed(0),
// so its whole effect lies in the StatusAttackUp line; its flag is None, whereas the support rows
// of sets 037 to 042 carry MarkB.
constexpr EntryDecl kEntries035[] = {
    {1, 6, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 5, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(0.85f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 4, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle02, Scaled(1.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {5, 2, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle02, Scaled(1.7f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackUp, 50, 0, 4})},
};

// Only row 6 uses TargetStyle05, so only its animation key has an anchor.
constexpr AnchorDecl kAnchors035[] = {
    {RegistryKind::B, K::Anim06, K::Path25, {}, {}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers035[] = {
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Compared with kEntries035, row 2 scales by 0.9, row 4 moves to TargetStyle05 and gains
// StatusSilence, row 5 moves to TargetStyle01, and row 6 gives StatusDefenseUp with 40 instead of
// StatusAttackUp with 50.
constexpr EntryDecl kEntries036[] = {
    {1, 6, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 5, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(0.9f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 4, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle02, Scaled(1.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.3f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 2})},
    {5, 2, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.7f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDefenseUp, 40, 0, 4})},
};

// Row 4 joins row 6 here because it too uses TargetStyle05. Giving a further row that style would
// call for an anchor and a GetAnchor member to keep the pattern.
constexpr AnchorDecl kAnchors036[] = {
    {RegistryKind::B, K::Anim04, K::Path45, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim06, K::Path29, {}, {}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers036[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Factors are much larger than in sets 035 and 036, while the declared base is lower, 120 against
// 150. Compared on the base alone, row 5 comes to 4.5 × 120 = 540 here and 1.7 × 150 = 255 there,
// so the tables cannot be judged by factor only.
constexpr EntryDecl kEntries037[] = {
    {1, 6, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 5, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle02, Scaled(2.5f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 4, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(3.6f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(4.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDamageTakenUp, 50, 0, 5})},
    {5, 2, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle02, Scaled(4.5f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusAttackUp, 100, 0, 6})},
};

// Same shape as kAnchors035 with another path; the anchor belongs to the support row.
constexpr AnchorDecl kAnchors037[] = {
    {RegistryKind::B, K::Anim06, K::Path03, {}, {}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers037[] = {
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The upper figures are constants and do not follow BaseValue. With the declared base of 210, rows
// 2 to 5 scale to 315, 420, 462 and 546, each below its upper figure of 350, 450, 500 and 600. A
// base of 240 would put row 2 at 360, above its 350, so both have to be changed together.
constexpr EntryDecl kEntries038[] = {
    {1, 6, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 5, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.5f), Upper(350), 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 4, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle02, Scaled(2.0f), Upper(450), 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(2.2f), Upper(500), 0, 6,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusSilence, 0, 0, 4})},
    {5, 2, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(2.6f), Upper(600), 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 4})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusDefenseUp, 40, 0, 7})},
};

// One anchor for each of the TargetStyle05 rows 4, 5 and 6, each with a different path.
constexpr AnchorDecl kAnchors038[] = {
    {RegistryKind::B, K::Anim04, K::Path24, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim05, K::Path50, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim06, K::Path49, {}, {}, {}, 0.0f, {}},
};

// Each GetAnchor line repeats a key from the anchor table, in the same order, which makes a gap
// easy to spot when a row is added.
constexpr MemberDecl kMembers038[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The Basic row is the third, not the first, so it has to be found by its flag and not by position
// 0. It also holds the highest second field, 7. The upper figures lie about a tenth above the
// scaled base: 1.16 × 671 = 778.36 against 860, and 3.28 × 671 = 2200.88 against 2420. Rows
// without a scaled amount, and the Basic row, have NoUpper.
constexpr EntryDecl kEntries039[] = {
    {1, 5, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle02, Scaled(1.16f), Upper(860), 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 6, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(0.33f), Upper(245), 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 7, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle02, Scaled(1.33f), Upper(980), 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {5, 4, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(0.78f), Upper(575), 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusAccuracyDown, 100, 0, 6})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusAttackUp, 200, 0, 9})},
    {7, 2, K::Name012, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(3.28f), Upper(2420), 0,
     12, K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 6})},
};

// Both anchors use Path31, the path the declaration also gives as MovingPartPath. Changing one
// without the other would leave the anchors and the moving part on different paths.
constexpr AnchorDecl kAnchors039[] = {
    {RegistryKind::B, K::Anim05, K::Path31, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim06, K::Path31, {}, {}, {}, 0.0f, {}},
};

// RestoreMovingPart takes the place that AttachTarget has in most sets bound with BindKind::Plain;
// it goes with BindKind::MovingPart, which sets 039 to 042 use.
constexpr MemberDecl kMembers039[] = {
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};

// Same layout as kEntries039, with the Basic row third, but the upper figures fit a base of 610:
// 1.64 × 610 = 1000.4 against 1100. Row 7 is a support row and the only one here to combine MarkB
// with LowHealth; dropping either side of the bitwise or would lose that flag. Row 5 uses
// StatusStun3, which is a key of its own and not StatusStun.
constexpr EntryDecl kEntries040[] = {
    {1, 5, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle02, Scaled(1.16f), Upper(780), 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 6, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(0.33f), Upper(220), 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 7, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(1.34f), Upper(900), 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 2, 0, 5})},
    {5, 4, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(1.64f), Upper(1100), 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun3, 0, 0, 6})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusDefenseUp, 95, 0, 9})},
    {7, 2, K::Name012, K::KindSupport, K::Anim07, K::TargetStyle05, Fixed(0), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkB | EntryFlag::LowHealth,
     Lines(EffectLineDecl{K::StatusRegenWard, 10, 0, 7})},
};

// Rows 4 to 7 all use TargetStyle05, so there are four anchors, and all of them share the moving
// part's path.
constexpr AnchorDecl kAnchors040[] = {
    {RegistryKind::B, K::Anim04, K::Path31, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim05, K::Path31, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim06, K::Path31, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim07, K::Path31, {}, {}, {}, 0.0f, {}},
};

// Four GetAnchor members for the four anchors; the key tells them apart, since the action is the
// same.
constexpr MemberDecl kMembers040[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};

// The Basic row is first again, unlike in sets 039 and 040. Upper figures belong to a base of 440:
// row 6 scales to 9.2 × 440 = 4048 against 4460. The second field runs 7, 6, 3, 4, 1, 5, 2, with
// the support row 5 holding the lowest number.
constexpr EntryDecl kEntries041[] = {
    {1, 7, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.84f), Upper(890), 0, 3,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusTraitSeal, 0, 0, 2})},
    {3, 3, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(3.68f), Upper(1780), 0, 6,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusEvasionDown, 85, 0, 7})},
    {4, 4, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(4.05f), Upper(1960), 0,
     10, K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDotStun, 5, 0, 6})},
    {5, 1, K::Name010, K::KindSupport, K::Anim05, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusEvasionUp, 70, 0, 9})},
    {6, 5, K::Name011, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(9.2f), Upper(4460), 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusHealBlock, 0, 0, 5})},
    {7, 2, K::Name012, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(5.89f), Upper(2850), 0,
     10, K::TagAllOpponents, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusAttackDown, 100, 0, 6})},
};

// Row 5 is the only TargetStyle05 row, so a single anchor is enough for the set.
constexpr AnchorDecl kAnchors041[] = {
    {RegistryKind::B, K::Anim05, K::Path31, {}, {}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers041[] = {
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};

// Rows 2, 3 and 4 have the same factors and upper figures as in kEntries041, but rows 3 and 4
// apply other effects. Row 2 moves to TargetStyle05 and the support row 5 to TargetStyle04. Row 7
// reaches 6.63 × 440 = 2917.2 against an upper figure of 3210.
constexpr EntryDecl kEntries042[] = {
    {1, 7, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(1.84f), Upper(890), 0, 3,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusTraitSeal, 0, 0, 2})},
    {3, 2, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(3.68f), Upper(1780), 0, 6,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::EffectDispel, 0, 0, 0})},
    {4, 5, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(4.05f), Upper(1960), 0,
     10, K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 6})},
    {5, 1, K::Name010, K::KindSupport, K::Anim05, K::TargetStyle04, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusAttackUp, 300, 0, 8})},
    {6, 4, K::Name011, K::KindAttack, K::Anim06, K::TargetStyle01, Scaled(5.89f), Upper(2850), 0,
     10, K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 6, 0, 5})},
    {7, 3, K::Name012, K::KindAttack, K::Anim07, K::TargetStyle01, Scaled(6.63f), Upper(3210), 0,
     10, K::TagAllOpponents, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusAgilityDown, 30, 0, 5})},
};

// The anchor is for Anim02 and not for the support animation Anim05 as in set 041, because here
// row 2 has TargetStyle05 and row 5 has TargetStyle04.
constexpr AnchorDecl kAnchors042[] = {
    {RegistryKind::B, K::Anim02, K::Path31, {}, {}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers042[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::RestoreMovingPart, MemberAction::RestoreMovingPart},
};

}  // namespace

// Fields left out, such as BaseValue and Records here, keep their defaults. The tables named below
// are defined above in the unnamed namespace, so they can be used only within this source file.
constexpr ActionSetDeclaration kActionSet023{
    .TypeName = "ActionSet023",
    .Steps = kStoreFirst,
    .Entries = kEntries023,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors023,
    .Members = kMembers023,
};
TARV_ACTION_SET(ActionSet023, kActionSet023)

constexpr ActionSetDeclaration kActionSet024{
    .TypeName = "ActionSet024",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries024,
    .Records = kRecords024,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors024,
    .Members = kMembers024,
};
// Set 024 is the only one in this group with records, and the only one that uses
// kStoreFirstRecords.
TARV_ACTION_SET(ActionSet024, kActionSet024)

constexpr ActionSetDeclaration kActionSet025{
    .TypeName = "ActionSet025",
    .Steps = kStoreFirst,
    .Entries = kEntries025,
};
TARV_ACTION_SET(ActionSet025, kActionSet025)

constexpr ActionSetDeclaration kActionSet026{
    .TypeName = "ActionSet026",
    .Steps = kStoreLast,
    .Entries = kEntries026,
};
// Sets 026 to 028 use kStoreLast; the step list has to be carried over with the table when one of
// them is copied.
TARV_ACTION_SET(ActionSet026, kActionSet026)

constexpr ActionSetDeclaration kActionSet027{
    .TypeName = "ActionSet027",
    .Steps = kStoreLast,
    .Entries = kEntries027,
};
TARV_ACTION_SET(ActionSet027, kActionSet027)

constexpr ActionSetDeclaration kActionSet028{
    .TypeName = "ActionSet028",
    .Steps = kStoreLast,
    .Entries = kEntries027,
};
TARV_ACTION_SET(ActionSet028, kActionSet028)

constexpr ActionSetDeclaration kActionSet029{
    .TypeName = "ActionSet029",
    .Steps = kStoreFirst,
    .Entries = kEntries029,
};
TARV_ACTION_SET(ActionSet029, kActionSet029)

constexpr ActionSetDeclaration kActionSet032{
    .TypeName = "ActionSet032",
    .Steps = kStoreFirst,
    .Entries = kEntries029,
};
// Set 032 stands here, ahead of 030 and 031, because it reads the same entry table as 029.
TARV_ACTION_SET(ActionSet032, kActionSet032)

constexpr ActionSetDeclaration kActionSet030{
    .TypeName = "ActionSet030",
    .Steps = kStoreFirst,
    .Entries = kEntries030,
};
// No Bind, Anchors or Members are given, which fits a table without any TargetStyle05 row.
TARV_ACTION_SET(ActionSet030, kActionSet030)

constexpr ActionSetDeclaration kActionSet031{
    .TypeName = "ActionSet031",
    .Steps = kStoreFirst,
    .Entries = kEntries031,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors031,
    .Members = kMembers031,
};
TARV_ACTION_SET(ActionSet031, kActionSet031)

constexpr ActionSetDeclaration kActionSet033{
    .TypeName = "ActionSet033",
    .Steps = kStoreFirstDefaultBase,
    .BaseValue = 180,
    .Entries = kEntries033,
};
// The base comes with kStoreFirstDefaultBase here, not with the kStoreFirstSetBase of sets 035 to
// 042. The two are different step lists, so the choice should be kept when a set is copied.
TARV_ACTION_SET(ActionSet033, kActionSet033)

constexpr ActionSetDeclaration kActionSet034{
    .TypeName = "ActionSet034",
    .Steps = kStoreFirstDefaultBase,
    .BaseValue = 180,
    .Entries = kEntries034,
};
// Has the same base and step list as set 033, so the factors of the two tables can be compared
// directly.
TARV_ACTION_SET(ActionSet034, kActionSet034)

constexpr ActionSetDeclaration kActionSet035{
    .TypeName = "ActionSet035",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 150,
    .Entries = kEntries035,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors035,
    .Members = kMembers035,
};
// Sets 035 and 036 share the base of 150 and the step list but have their own entries, anchors and
// members, so a change to one leaves the other as it is.
TARV_ACTION_SET(ActionSet035, kActionSet035)

constexpr ActionSetDeclaration kActionSet036{
    .TypeName = "ActionSet036",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 150,
    .Entries = kEntries036,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors036,
    .Members = kMembers036,
};
TARV_ACTION_SET(ActionSet036, kActionSet036)

constexpr ActionSetDeclaration kActionSet037{
    .TypeName = "ActionSet037",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 120,
    .Entries = kEntries037,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors037,
    .Members = kMembers037,
};
TARV_ACTION_SET(ActionSet037, kActionSet037)

constexpr ActionSetDeclaration kActionSet038{
    .TypeName = "ActionSet038",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 210,
    .Entries = kEntries038,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors038,
    .Members = kMembers038,
};
// A change to this BaseValue has to be checked against the fixed upper figures in kEntries038.
TARV_ACTION_SET(ActionSet038, kActionSet038)

constexpr ActionSetDeclaration kActionSet039{
    .TypeName = "ActionSet039",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 671,
    .Entries = kEntries039,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors039,
    .Members = kMembers039,
};
// BindKind::MovingPart comes with a MovingPartPath, which the sets with BindKind::Plain do not
// give. The path is the same Path31 that each anchor of the set names.
TARV_ACTION_SET(ActionSet039, kActionSet039)

constexpr ActionSetDeclaration kActionSet040{
    .TypeName = "ActionSet040",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 610,
    .Entries = kEntries040,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors040,
    .Members = kMembers040,
};
// The base of 610 is lower than set 039's 671, and the upper figures of the two tables differ to
// match, so neither base can be swapped alone.
TARV_ACTION_SET(ActionSet040, kActionSet040)

constexpr ActionSetDeclaration kActionSet041{
    .TypeName = "ActionSet041",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 440,
    .Entries = kEntries041,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors041,
    .Members = kMembers041,
};
TARV_ACTION_SET(ActionSet041, kActionSet041)

constexpr ActionSetDeclaration kActionSet042{
    .TypeName = "ActionSet042",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 440,
    .Entries = kEntries042,
    .Bind = BindKind::MovingPart,
    .MovingPartPath = K::Path31,
    .Anchors = kAnchors042,
    .Members = kMembers042,
};
// Sets 041 and 042 have the same base of 440 and the same moving part path; what separates them is
// their entries, anchors and members.
TARV_ACTION_SET(ActionSet042, kActionSet042)

}  // namespace Tarv::DataGame::ActionSets
