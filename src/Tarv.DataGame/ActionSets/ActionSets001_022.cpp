// The action sets 001 to 022: one declaration per set, read by the action-set interpreter
// (ActionSetBase). Sets that the tables give as identical share one entry table.

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"

namespace Tarv::DataGame::ActionSets {

namespace {

namespace K = ::Tarv::DataGame::ActionSetKeys;
namespace M = ::Tarv::DataGame::ActionSetMembers;

// Set 013 has its own step list because it combines a BaseValue with Records; every other set in
// these tables gives at most one of the two. The array order matters: the list is created and
// stored first, and the default base and the records come before the entries.
constexpr BuildStep kSteps013[] = {BuildStep::NewList, BuildStep::StoreList, BuildStep::DefaultBase,
                                   BuildStep::Records, BuildStep::Entries};

// Rows are positional initialisers of thirteen fields, so a value put in or left out shifts the
// ones after it. The first field counts up from 1 with the row, while the second counts down from
// 6 to 1. Code that finds entries by list position, such as EntryAt in the triggers, counts from
// zero, so in a list built in this order the row numbered 1 is position 0.
constexpr EntryDecl kEntries001[] = {
    {1, 6, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 5, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(2.2f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 4, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(2.8f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(5.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {5, 2, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle02, Scaled(5.5f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusAttackUp, 50, 0, 4})},
};

// The key ties three tables together: Anim06 is the animation key of row 6, of this anchor and of
// the GetAnchor member below. Changing it in one place alone would leave the others pointing at a
// different entry.
constexpr AnchorDecl kAnchors001[] = {
    {RegistryKind::B, K::Anim06, K::Path58, {}, {}, {}, 0.0f, {}},
};

// Trailing fields left out take their defaults, which is why AttachTarget carries no key. For
// GetAnchor the key has to match the animation in the member's name.
constexpr MemberDecl kMembers001[] = {
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// Rows 1 and 2 equal those of kEntries001. Row 3 drops from 2.8 to 2.5, rows 4 and 5 move to
// TargetStyle05 with factors 4.0 and 5.4, and row 6 gives StatusDefenseUp with 40 and 6 instead of
// StatusAttackUp with 50 and 4.
constexpr EntryDecl kEntries002[] = {
    {1, 6, K::Name006, K::KindAttack, K::Anim01, K::TargetStyle01, BaseCopy(), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 5, K::Name007, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(2.2f), NoUpper, 0, 4,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 4, K::Name008, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(2.5f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 3, K::Name009, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(4.0f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {5, 2, K::Name010, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(5.4f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {6, 1, K::Name011, K::KindSupport, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkB, Lines(EffectLineDecl{K::StatusDefenseUp, 40, 0, 6})},
};

// Rows 4, 5 and 6 are the ones with TargetStyle05, and exactly those have an anchor here; rows 1
// to 3 use TargetStyle01 and have none.
constexpr AnchorDecl kAnchors002[] = {
    {RegistryKind::B, K::Anim04, K::Path49, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim05, K::Path51, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim06, K::Path52, {}, {}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers002[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::GetAnchorAnim06, MemberAction::GetAnchor, K::Anim06},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The single row carries the full 100 in its ninth field. Tables with more rows of this sort
// divide that figure, such as 50 and 50 in kEntries004 or 34, 33 and 33 in kEntries015.
constexpr EntryDecl kEntries003[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle05,
     Fixed(0),
     NoUpper,
     100,
     0,
     {},
     EntryFlag::None,
     NoLines},
};

// Sets 004 to 007 all read this table, so an edit changes four sets at once; a set that has to
// differ needs a table of its own. Both rows hold 0 in their first two fields, so only the name,
// the animation key or the list position tells them apart.
constexpr EntryDecl kEntries004[] = {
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

// Close to kEntries004 but not interchangeable with it: the ninth fields are 55 and 40, and the
// first row uses TargetStyle02.
constexpr EntryDecl kEntries008[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle02,
     BaseCopy(),
     NoUpper,
     55,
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

// The ninth fields add up to 55 + 45 = 100, and the second row scales by 1.6 where kEntries004 has
// 1.5.
constexpr EntryDecl kEntries009[] = {
    {0,
     0,
     K::Name013,
     K::KindAttack,
     K::Anim01,
     K::TargetStyle01,
     BaseCopy(),
     NoUpper,
     55,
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
     Scaled(1.6f),
     NoUpper,
     45,
     0,
     {},
     EntryFlag::None,
     NoLines},
};

// The second field runs 4, 2, 3, 1, so it does not follow the row order; when rows are moved, it
// has to travel with its row. Choice by share is not used here: the ninth field is 0 throughout,
// and the tenth rises from 0 to 6 instead.
constexpr EntryDecl kEntries010[] = {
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
     Scaled(1.2f),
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
     Scaled(1.5f),
     NoUpper,
     0,
     4,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::StatusLifeDrain, 8, 0, 2})},
    {4,
     1,
     K::Name022,
     K::KindAttack,
     K::Anim04,
     K::TargetStyle05,
     Scaled(1.8f),
     NoUpper,
     0,
     6,
     {},
     EntryFlag::None,
     Lines(EffectLineDecl{K::StatusSilence, 0, 0, 1})},
};

// The fifth field holds a pair of floats where the anchors of sets 001 and 002 leave it empty; the
// sign of each number matters, so copy it with care.
constexpr AnchorDecl kAnchors010[] = {
    {RegistryKind::B, K::Anim04, K::Path40, {}, {-1.3f, -2.0f}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers010[] = {
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The record names StatusStun, which no row of kEntries010 applies; the rows' own lines use
// StatusLifeDrain and StatusSilence. Records and effect lines are therefore separate data, and
// changing one does not change the other.
constexpr RecordDecl kRecords010[] = {{10, K::StatusStun}};

// Row 1 combines two flags with the bitwise or, so both have to be kept when either is edited. The
// second field is 1 for row 4 and 2 for row 5, which breaks the plain countdown of the rows
// before. Row 4 applies StatusStun2, a different key from the StatusStun used by other sets.
constexpr EntryDecl kEntries011[] = {
    {1, 5, K::Name144, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.09f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Restricted | EntryFlag::Basic, NoLines},
    {2, 4, K::Name145, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(0.52f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 3, K::Name143, K::KindAttack, K::Anim03, K::TargetStyle05, Scaled(1.6f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, NoLines},
    {4, 1, K::Name147, K::KindAttack, K::Anim04, K::TargetStyle05, Fixed(0), NoUpper, 0, 18,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun2, 0, 0, 3})},
    {5, 2, K::Name146, K::KindAttack, K::Anim05, K::TargetStyle05, Scaled(3.16f), NoUpper, 0, 16,
     K::TagSingle, EntryFlag::None, NoLines},
};

// Covers the TargetStyle05 rows 3, 4 and 5, each with its own path and its own pair of floats.
constexpr AnchorDecl kAnchors011[] = {
    {RegistryKind::B, K::Anim03, K::Path49, {}, {-0.5f, 2.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim04, K::Path26, {}, {-0.5f, 2.3f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim05, K::Path53, {}, {-1.5f, 1.3f}, {}, 0.0f, {}},
};

constexpr MemberDecl kMembers011[] = {
    {M::GetAnchorAnim03, MemberAction::GetAnchor, K::Anim03},
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim05, MemberAction::GetAnchor, K::Anim05},
    {M::AttachTarget, MemberAction::AttachTarget},
};

// The second field is not unique: rows 2, 3 and 6 all hold 5, so it cannot serve as a key. Row 8
// acts on the unit itself and carries two effect lines, and unlike the KindSelf row 6 of
// kEntries013 it has a scaled value rather than Fixed(0).
constexpr EntryDecl kEntries012[] = {
    {1, 6, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(0.8f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {2, 5, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle05, Scaled(1.15f), NoUpper, 0, 6,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 5, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(0.53f), NoUpper, 0, 8,
     K::TagAllOpponents, EntryFlag::None, NoLines},
    {4, 2, K::Name022, K::KindAttack, K::Anim04, K::TargetStyle05, Scaled(2.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusTraitSeal, 0, 0, 6})},
    {5, 4, K::Name023, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.3f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot03, 3, 0, 2})},
    {6, 5, K::Name024, K::KindAttack, K::Anim06, K::TargetStyle05, Scaled(0.95f), NoUpper, 0, 10,
     K::TagAllOpponents, EntryFlag::None, Lines(EffectLineDecl{K::StatusAttackDown, 40, 0, 2})},
    {7, 3, K::Name025, K::KindAttack, K::Anim07, K::TargetStyle05, Scaled(0.5f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::None, Lines(EffectLineDecl{K::StatusDot05, 3, 0, 2})},
    {8, 1, K::Name026, K::KindSelf, K::Anim08, K::TargetStyle05, Scaled(1.5f), NoUpper, 0, 20,
     K::TagSelf, EntryFlag::None,
     Lines(EffectLineDecl{K::StatusAttackUp, 20, 0, 4},
           EffectLineDecl{K::StatusEvasionUp, 40, 0, 3})},
};

// TargetStyle05 alone does not imply an anchor: rows 6 and 8 use that style too, yet only rows 2,
// 4 and 7 are listed here and have a GetAnchor member.
constexpr AnchorDecl kAnchors012[] = {
    {RegistryKind::B, K::Anim02, K::Path10, {}, {-5.3f, -2.0f}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim04, K::Path15, {}, {}, {}, 0.0f, {}},
    {RegistryKind::B, K::Anim07, K::Path19, {}, {-5.3f, -2.0f}, {}, 0.0f, {}},
};

// ShowOverlay leaves the key empty and names an object field in fourth place. The same name,
// OverlayPrefab, is passed to the macro that registers set 012, so the two must be renamed
// together.
constexpr MemberDecl kMembers012[] = {
    {M::GetAnchorAnim02, MemberAction::GetAnchor, K::Anim02},
    {M::GetAnchorAnim04, MemberAction::GetAnchor, K::Anim04},
    {M::GetAnchorAnim07, MemberAction::GetAnchor, K::Anim07},
    {M::AttachTarget, MemberAction::AttachTarget},
    {M::ShowOverlay, MemberAction::ShowOverlay, {}, M::OverlayPrefab},
    {M::ClearOverlay, MemberAction::ClearOverlay},
};

// Every row but the first carries MarkA, and the first carries Basic. In the second field rows 6
// and 7 share the number 2 and no row has 1. Row 10 is the only one with an upper figure, 2500 up
// to 5000; its EffectHealSelf line holds just zeros, so the amounts stand in the row and not in
// the line.
constexpr EntryDecl kEntries013[] = {
    {1, 10, K::Name096, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 6, K::Name042, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.2f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusStun, 0, 0, 2})},
    {3, 9, K::Name035, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.4f), NoUpper, 0, 8,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {4, 8, K::Name056, K::KindAttack, K::Anim04, K::TargetStyle01, Scaled(1.45f), NoUpper, 0, 10,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {5, 7, K::Name045, K::KindAttack, K::Anim05, K::TargetStyle01, Scaled(1.6f), NoUpper, 0, 12,
     K::TagSingle, EntryFlag::MarkA, NoLines},
    {6, 2, K::Name003, K::KindSelf, K::Anim06, K::TargetStyle05, Fixed(0), NoUpper, 0, 14,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusAttackUp, 35, 0, 4})},
    {7, 2, K::Name133, K::KindAttack, K::Anim07, K::TargetStyle02, Scaled(2.0f), NoUpper, 0, 2,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {8, 4, K::Name004, K::KindAttack, K::Anim08, K::TargetStyle01, Scaled(1.4f), NoUpper, 0, 4,
     K::TagAllOpponents, EntryFlag::MarkA, NoLines},
    {9, 5, K::Name157, K::KindAttack, K::Anim09, K::TargetStyle01, Scaled(1.0f), NoUpper, 0, 12,
     K::TagAllOpponents, EntryFlag::MarkA, Lines(EffectLineDecl{K::StatusDot05, 2, 0, 4})},
    {10, 3, K::Name030, K::KindSelf, K::Anim10, K::TargetStyle05, Fixed(2500), Upper(5000), 0, 5,
     K::TagSelf, EntryFlag::MarkA, Lines(EffectLineDecl{K::EffectHealSelf, 0, 0, 0})},
};

// StatusStun also appears in the effect line of row 2, while StatusDot01 appears in no row; row 9
// uses the separate key StatusDot05.
constexpr RecordDecl kRecords013[] = {{45, K::StatusStun}, {19, K::StatusDot01}};

// Five sets read this table: 014, 016, 017, 019 and 020. The rows are numbered 1 and 2 but both
// have 0 in the second field, and the ninth fields split 100 into equal halves.
constexpr EntryDecl kEntries014[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 50, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 50, 0,
     K::TagSingle, EntryFlag::None, NoLines},
};

// 100 does not divide by three, so the first row takes the extra point: 34 + 33 + 33 = 100. Sets
// 015 and 018 share the table.
constexpr EntryDecl kEntries015[] = {
    {1, 0, K::Name013, K::KindAttack, K::Anim01, K::TargetStyle01, Scaled(1.0f), NoUpper, 34, 0,
     K::TagSingle, EntryFlag::Basic, NoLines},
    {2, 0, K::Name020, K::KindAttack, K::Anim02, K::TargetStyle01, Scaled(1.0f), NoUpper, 33, 0,
     K::TagSingle, EntryFlag::None, NoLines},
    {3, 0, K::Name021, K::KindAttack, K::Anim03, K::TargetStyle01, Scaled(1.0f), NoUpper, 33, 0,
     K::TagSingle, EntryFlag::None, NoLines},
};

// Read by sets 021 and 022. The split is 60 and 40, with the larger share on the row that copies
// the base value.
constexpr EntryDecl kEntries021[] = {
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

}  // namespace

// Designated initialisers have to follow the order in which ActionSetDeclaration declares its
// fields, and a field left out keeps its default. A new field therefore goes in at its declared
// place, not at the end.
constexpr ActionSetDeclaration kActionSet001{
    .TypeName = "ActionSet001",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 120,
    .Entries = kEntries001,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors001,
    .Members = kMembers001,
};
// The set's name is written both as the TypeName text and as the macro's first argument; the two
// agree for each set here, so a rename has to touch both.
TARV_ACTION_SET(ActionSet001, kActionSet001)

constexpr ActionSetDeclaration kActionSet002{
    .TypeName = "ActionSet002",
    .Steps = kStoreFirstSetBase,
    .BaseValue = 120,
    .Entries = kEntries002,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors002,
    .Members = kMembers002,
};
TARV_ACTION_SET(ActionSet002, kActionSet002)

constexpr ActionSetDeclaration kActionSet003{
    .TypeName = "ActionSet003",
    .Steps = kStoreFirst,
    .Entries = kEntries003,
};
TARV_ACTION_SET(ActionSet003, kActionSet003)

constexpr ActionSetDeclaration kActionSet004{
    .TypeName = "ActionSet004",
    .Steps = kStoreFirst,
    .Entries = kEntries004,
};
TARV_ACTION_SET(ActionSet004, kActionSet004)

constexpr ActionSetDeclaration kActionSet005{
    .TypeName = "ActionSet005",
    .Steps = kStoreFirst,
    .Entries = kEntries004,
};
// Differs from set 004 in its name alone, as do sets 006 and 007.
TARV_ACTION_SET(ActionSet005, kActionSet005)

constexpr ActionSetDeclaration kActionSet006{
    .TypeName = "ActionSet006",
    .Steps = kStoreFirst,
    .Entries = kEntries004,
};
TARV_ACTION_SET(ActionSet006, kActionSet006)

constexpr ActionSetDeclaration kActionSet007{
    .TypeName = "ActionSet007",
    .Steps = kStoreFirst,
    .Entries = kEntries004,
};
TARV_ACTION_SET(ActionSet007, kActionSet007)

constexpr ActionSetDeclaration kActionSet008{
    .TypeName = "ActionSet008",
    .Steps = kStoreFirst,
    .Entries = kEntries008,
};
TARV_ACTION_SET(ActionSet008, kActionSet008)

constexpr ActionSetDeclaration kActionSet009{
    .TypeName = "ActionSet009",
    .Steps = kStoreFirst,
    .Entries = kEntries009,
};
TARV_ACTION_SET(ActionSet009, kActionSet009)

constexpr ActionSetDeclaration kActionSet010{
    .TypeName = "ActionSet010",
    .Steps = kStoreFirstRecords,
    .Entries = kEntries010,
    .Records = kRecords010,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors010,
    .Members = kMembers010,
};
// Records go together with a step list whose name includes them; the plain kStoreFirst is used by
// sets that declare none.
TARV_ACTION_SET(ActionSet010, kActionSet010)

constexpr ActionSetDeclaration kActionSet011{
    .TypeName = "ActionSet011",
    .Steps = kStoreFirst,
    .Entries = kEntries011,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors011,
    .Members = kMembers011,
};
TARV_ACTION_SET(ActionSet011, kActionSet011)

constexpr ActionSetDeclaration kActionSet012{
    .TypeName = "ActionSet012",
    .Steps = kStoreFirst,
    .Entries = kEntries012,
    .Bind = BindKind::Plain,
    .Anchors = kAnchors012,
    .Members = kMembers012,
};
TARV_ACTION_SET_WITH_OBJECTS(ActionSet012, kActionSet012, OverlayPrefab)

constexpr ActionSetDeclaration kActionSet013{
    .TypeName = "ActionSet013",
    .Steps = kSteps013,
    .BaseValue = 250,
    .Entries = kEntries013,
    .Records = kRecords013,
};
TARV_ACTION_SET(ActionSet013, kActionSet013)

constexpr ActionSetDeclaration kActionSet014{
    .TypeName = "ActionSet014",
    .Steps = kStoreLast,
    .Entries = kEntries014,
};
// This group uses kStoreLast instead of kStoreFirst, along with tables whose first row is scaled
// by 1.0 and flagged Basic.
TARV_ACTION_SET(ActionSet014, kActionSet014)

constexpr ActionSetDeclaration kActionSet016{
    .TypeName = "ActionSet016",
    .Steps = kStoreLast,
    .Entries = kEntries014,
};
// The declarations are grouped by entry table and not by number, so 016, 017, 019 and 020 stand
// before 015 and 018.
TARV_ACTION_SET(ActionSet016, kActionSet016)

constexpr ActionSetDeclaration kActionSet017{
    .TypeName = "ActionSet017",
    .Steps = kStoreLast,
    .Entries = kEntries014,
};
TARV_ACTION_SET(ActionSet017, kActionSet017)

constexpr ActionSetDeclaration kActionSet019{
    .TypeName = "ActionSet019",
    .Steps = kStoreLast,
    .Entries = kEntries014,
};
TARV_ACTION_SET(ActionSet019, kActionSet019)

constexpr ActionSetDeclaration kActionSet020{
    .TypeName = "ActionSet020",
    .Steps = kStoreLast,
    .Entries = kEntries014,
};
TARV_ACTION_SET(ActionSet020, kActionSet020)

constexpr ActionSetDeclaration kActionSet015{
    .TypeName = "ActionSet015",
    .Steps = kStoreLast,
    .Entries = kEntries015,
};
TARV_ACTION_SET(ActionSet015, kActionSet015)

constexpr ActionSetDeclaration kActionSet018{
    .TypeName = "ActionSet018",
    .Steps = kStoreLast,
    .Entries = kEntries015,
};
TARV_ACTION_SET(ActionSet018, kActionSet018)

constexpr ActionSetDeclaration kActionSet021{
    .TypeName = "ActionSet021",
    .Steps = kStoreFirst,
    .Entries = kEntries021,
};
TARV_ACTION_SET(ActionSet021, kActionSet021)

constexpr ActionSetDeclaration kActionSet022{
    .TypeName = "ActionSet022",
    .Steps = kStoreFirst,
    .Entries = kEntries021,
};
TARV_ACTION_SET(ActionSet022, kActionSet022)

}  // namespace Tarv::DataGame::ActionSets
