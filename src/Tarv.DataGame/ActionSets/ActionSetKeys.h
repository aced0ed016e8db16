/*
 * Gives the action-set tables and the code that runs them one shared spelling for each text they
 * exchange. Declarations put these views into their entry, anchor, member and record columns, and
 * code such as the draw band and the boost visual uses the same constants to hash or play Animator
 * states. Some texts are written here and others are taken from BattleKeys, so a change there
 * reaches the action sets on the next build. The constants are inline and constexpr, which lets
 * constexpr tables use them and lets many source files include them without duplicate definitions.
 * A new label needs its constant and also a row in one of the arrays at the end.
 */
#pragma once
// The closed vocabulary of the action sets: one constant per key label, every text distinct.
// Entry kinds, tags and the self-heal line are the battle controller's texts; status keys
// are kinds of the battle's status table (docs/action-sets.md gives each role's kind and
// why); animation keys are the Animator state names of our unit content and child paths its
// hierarchy. Name keys are data only.
// Owned by: constants. Thread: any.

#include <array>
#include <string_view>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::DataGame::ActionSetKeys {

namespace BK = ::Tarv::Config::BattleKeys;

// ---- entry kinds (any kind but support and self is an attack)
inline constexpr std::string_view KindAttack = "attack";
// Attack is the fallback under the rule above, so this label and KindSelf are the two that take an
// entry out of it. An EntryDecl whose Kind is left at its default, or a newly added kind, counts
// as an attack until the code that compares kinds knows it.
inline constexpr std::string_view KindSupport = "support";
// The kind for self has the text "self", while the tag for self, TagSelf, has the text "heal". The
// two belong to different columns of EntryDecl and do not compare equal, so one cannot stand in
// for the other.
inline constexpr std::string_view KindSelf = "self";

// ---- target tags (only the all-opponents and the self tag are compared)
inline constexpr std::string_view TagAllOpponents = "all";
// Not among the compared tags, so it documents the entry's target without selecting a branch. The
// same holds for Tag03 to Tag05; swapping one of these four for another changes data, not a
// comparison.
inline constexpr std::string_view TagSingle = "single";
// From here to Tag05 the text repeats the identifier. A rename therefore has to change both sides
// of the line, and the row in kAllKeys as well.
inline constexpr std::string_view Tag03 = "Tag03";
inline constexpr std::string_view Tag04 = "Tag04";
inline constexpr std::string_view Tag05 = "Tag05";
// The text does not follow the identifier: it is "heal". Compare with the constant rather than
// typing "self", which is the text of KindSelf and would never match this tag.
inline constexpr std::string_view TagSelf = "heal";

// ---- placement styles
inline constexpr std::string_view TargetStyle01 = "TargetStyle01";
// The placement styles are a group apart from the target tags above. EntryDecl has separate Target
// and Tag columns, both plain string views, so the compiler does not notice a label put into the
// wrong one.
inline constexpr std::string_view TargetStyle02 = "TargetStyle02";
inline constexpr std::string_view TargetStyle03 = "TargetStyle03";
inline constexpr std::string_view TargetStyle04 = "TargetStyle04";
inline constexpr std::string_view TargetStyle05 = "TargetStyle05";

// ---- animation states (also anchor keys) and the one anchor key of its own
inline constexpr std::string_view Anim01 = "Anim01";
// The first six animation labels are hashed by DrawBandSet::ActionStateHashes and compared with
// the short name hash of the Animator's current state. The text must therefore match the state
// name exactly; a difference of one character gives another hash, and the unit is then drawn
// behind while that action plays.
inline constexpr std::string_view Anim02 = "Anim02";
inline constexpr std::string_view Anim03 = "Anim03";
inline constexpr std::string_view Anim04 = "Anim04";
inline constexpr std::string_view Anim05 = "Anim05";
// Last of the labels in the draw band's hash list. Making a further state count as an action there
// takes a new element in that list and a larger array size in the return type, the local array and
// the header's declaration, which are all fixed at 6.
inline constexpr std::string_view Anim06 = "Anim06";
// From this label on, the states are outside the draw band's hash list. A draw-band unit playing
// Anim07 gets the lower order, just as it does in AnimDefault.
inline constexpr std::string_view Anim07 = "Anim07";
inline constexpr std::string_view Anim08 = "Anim08";
inline constexpr std::string_view Anim09 = "Anim09";
inline constexpr std::string_view Anim10 = "Anim10";
// The labels are padded to two digits, so Anim10 follows Anim09 in text order too. The views
// compare by content: "Anim1" would not match either Anim01 or Anim10.
inline constexpr std::string_view Anim11 = "Anim11";
inline constexpr std::string_view Anim12 = "Anim12";
inline constexpr std::string_view Anim13 = "Anim13";
inline constexpr std::string_view Anim14 = "Anim14";
inline constexpr std::string_view Anim15 = "Anim15";
inline constexpr std::string_view Anim16 = "Anim16";
// BoostVisualSet::EndBoostVisual plays this state on layer 0 from its start, so the Animator of a
// unit with a boost visual needs a state of this name. It is not one of the six action states, and
// a draw-band unit in it goes behind the others.
inline constexpr std::string_view AnimDefault = "AnimDefault";
// The animation labels above can name both an Animator state and an anchor. This one names an
// anchor alone, so it belongs in AnchorDecl::Key or MemberDecl::Key and not in the Anim column of
// an entry.
inline constexpr std::string_view Anchor01 = "Anchor01";

// ---- effect and status keys
// Instant keys and the self heal are no status kinds (their lines carry Turns 0).
inline constexpr std::string_view EffectBuffBundle = BK::QuadBuff;
// Takes its text from BattleKeys at compile time. The view refers to the same characters, so the
// two constants always compare equal, and there is no second spelling here to keep in step.
inline constexpr std::string_view EffectDispel = BK::Dispel;
// An effect key for the Key column of an effect line, not a kind or a tag. An entry that heals its
// own unit may carry KindSelf, TagSelf and this key side by side, each in its own column, and none
// of them implies the others.
inline constexpr std::string_view EffectHealSelf = BK::HealEffect;
// One of two keys in this group whose text is written here instead of being taken from BattleKeys;
// EffectPoolSteal is the other. Code that handles the effect has to compare with this constant,
// because no BattleKeys name on these lines stands for it. It is also separate from StatusStun,
// StatusStun2 and StatusStun3.
inline constexpr std::string_view EffectInflictStun = "EffectInflictStun";
// Has the BattleKeys text of PoolDrainEffectA, so a search for the effect's handling has to use
// that name too. StatusLifeDrain further down is a different key with a different source constant.
inline constexpr std::string_view EffectPoolDrain = BK::PoolDrainEffectA;
// Kept separate from EffectPoolDrain: the texts differ, so a comparison with one does not catch
// the other. Like EffectInflictStun, its spelling lives on this line.
inline constexpr std::string_view EffectPoolSteal = "EffectPoolSteal";
// From here on the keys name statuses. They serve in two places of a declaration: as the Key of an
// effect line, next to Value, Chance and Turns, and as the Key of a RecordDecl, next to a chance
// alone.
inline constexpr std::string_view StatusAccuracyDown = BK::AccuracyDown;
inline constexpr std::string_view StatusAccuracyUp = BK::AccuracyUp;
// The name here and the name in BattleKeys differ: the same text is called Expose there. Tracing
// this status through code that uses BattleKeys directly means searching for both names.
inline constexpr std::string_view StatusAgilityDown = BK::Expose;
// The numbers in the BattleKeys names repeat between buffs and debuffs. This key is Debuff29 and
// StatusDebuffResist is Buff29; dropping or adding the prefix by mistake still compiles and picks
// an unrelated status.
inline constexpr std::string_view StatusAttackDown = BK::Debuff29;
// A second attack-down key, taken from Debuff32 where StatusAttackDown is taken from Debuff29.
// Texts are distinct, so code that looks for one does not find the other, and a check meant for
// both has to name both.
inline constexpr std::string_view StatusAttackDown2 = BK::Debuff32;
// Buff19 here, while Debuff19 is the source of StatusDot02: the prefix is what tells the two
// apart.
inline constexpr std::string_view StatusAttackUp = BK::Buff19;
inline constexpr std::string_view StatusBerserk = BK::Frenzy;
// Counter and reflect are two keys: this one comes from ReflectChanceBuff and StatusReflect from
// ReflectFull. The shared word in the BattleKeys names does not make them equal.
inline constexpr std::string_view StatusCounterUp = BK::ReflectChanceBuff;
inline constexpr std::string_view StatusCritUp = BK::CritUp;
// The source name, WardedDebuffA, says nothing about damage taken, so the link between the two
// names exists on this line alone as far as the action sets go. Changing the right-hand side
// changes the status for every table that uses the label.
inline constexpr std::string_view StatusDamageTakenUp = BK::WardedDebuffA;
inline constexpr std::string_view StatusDebuffResist = BK::Buff29;
inline constexpr std::string_view StatusDefenseUp = BK::Buff13;
// Debuff56 here and Buff56 for StatusRegen01 are the third pair with one number and different
// prefixes, after 19 and 29. Despite the shared ending of the name, this key is also separate from
// the numbered StatusDot labels that follow.
inline constexpr std::string_view StatusDispelDot = BK::Debuff56;
// The numbering of the StatusDot labels is local and does not follow BattleKeys: 01 to 06 map to
// Debuff52, 19, 53, 20, 48 and 24. A source name cannot be worked out from the label's number; it
// has to be read from the line.
inline constexpr std::string_view StatusDot01 = BK::Debuff52;
inline constexpr std::string_view StatusDot02 = BK::Debuff19;
inline constexpr std::string_view StatusDot03 = BK::Debuff53;
inline constexpr std::string_view StatusDot04 = BK::Debuff20;
inline constexpr std::string_view StatusDot05 = BK::Debuff48;
inline constexpr std::string_view StatusDot06 = BK::Debuff24;
// A key of its own, not a combination of a StatusDot and a StatusStun label. A comparison with any
// of those leaves a line carrying this key unmatched.
inline constexpr std::string_view StatusDotStun = BK::Debuff54;
// The two evasion labels have sources of different style: Debuff68 for this one and EvasionUp for
// the next. There is no matching EvasionDown on these lines to look for.
inline constexpr std::string_view StatusEvasionDown = BK::Debuff68;
inline constexpr std::string_view StatusEvasionUp = BK::EvasionUp;
inline constexpr std::string_view StatusHealBlock = BK::HealBlock;
inline constexpr std::string_view StatusInvulnerable = BK::Buff49;
inline constexpr std::string_view StatusLeechMark = BK::Debuff76;
inline constexpr std::string_view StatusLifeDrain = BK::DrainAffliction;
// Maps to ShieldBuff. Pool appears in three labels, here and in EffectPoolDrain and
// EffectPoolSteal, but those two are instant effects with Turns 0, while this is a status.
inline constexpr std::string_view StatusPoolShield = BK::ShieldBuff;
inline constexpr std::string_view StatusReflect = BK::ReflectFull;
// Regen labels are numbered 01 and 02 for Buff56 and Buff57; StatusRegenWard is a third key, from
// Buff85. A check for regeneration in general has to name each key it means.
inline constexpr std::string_view StatusRegen01 = BK::Buff56;
inline constexpr std::string_view StatusRegen02 = BK::Buff57;
inline constexpr std::string_view StatusRegenWard = BK::Buff85;
// Maps to PriorityDebuffB, another case where the two names share no word. Read the right-hand
// side when matching a declaration with code that uses BattleKeys.
inline constexpr std::string_view StatusSilence = BK::PriorityDebuffB;
// Three stun labels have three texts: this one is BaneC, StatusStun2 is DisablingDebuffA and
// StatusStun3 is DisablingDebuffB. The suffixes are shifted, 2 to A and 3 to B, which is easy to
// get wrong when adding another.
inline constexpr std::string_view StatusStun = BK::BaneC;
inline constexpr std::string_view StatusStun2 = BK::DisablingDebuffA;
inline constexpr std::string_view StatusStun3 = BK::DisablingDebuffB;
inline constexpr std::string_view StatusTraitSeal = BK::Suppression;
// Comes from PurgeStance although the label speaks of aim; it is not related by text to
// StatusAccuracyUp, which has its own key.
inline constexpr std::string_view StatusTrueAim = BK::PurgeStance;
// Last of the 44 effect and status keys. A key added here also needs its row after StatusWeaken in
// kAllKeys, to keep the array in the order of the declarations, and the array's size raised by
// one.
inline constexpr std::string_view StatusWeaken = BK::Weaken;

// ---- unlock keys (the choice scripts pass them to one set's unlock member)
inline constexpr std::string_view Unlock01 = "Unlock01";
// These texts also stand in the choice scripts, outside the compiler's reach. Renaming one here
// alone still builds, but the text a script passes then no longer equals the constant.
inline constexpr std::string_view Unlock02 = "Unlock02";
inline constexpr std::string_view Unlock03 = "Unlock03";
inline constexpr std::string_view Unlock04 = "Unlock04";
inline constexpr std::string_view Unlock05 = "Unlock05";

// The empty text of an event record without text.
inline constexpr std::string_view TextEmpty = "";

// ---- child paths under the unit object (our unit content's hierarchy)
inline constexpr std::string_view Path01 = "Path01";
// Paths are resolved under the unit's transform, through AnchorDecl::Path or the declaration's
// MovingPartPath. The text has to match the hierarchy of the unit content, so a renamed child
// object and its constant must change together; the compiler checks neither.
inline constexpr std::string_view Path02 = "Path02";
inline constexpr std::string_view Path03 = "Path03";
inline constexpr std::string_view Path04 = "Path04";
inline constexpr std::string_view Path05 = "Path05";
inline constexpr std::string_view Path06 = "Path06";
inline constexpr std::string_view Path07 = "Path07";
inline constexpr std::string_view Path08 = "Path08";
inline constexpr std::string_view Path09 = "Path09";
inline constexpr std::string_view Path10 = "Path10";
inline constexpr std::string_view Path11 = "Path11";
inline constexpr std::string_view Path12 = "Path12";
inline constexpr std::string_view Path13 = "Path13";
// The path labels stand in kAllKeys in number order, after 82 earlier labels. Path n is at index
// 81 + n counted from 0: Path01 at 82, Path14 at 95 and Path64 at 145.
inline constexpr std::string_view Path14 = "Path14";
inline constexpr std::string_view Path15 = "Path15";
inline constexpr std::string_view Path16 = "Path16";
inline constexpr std::string_view Path17 = "Path17";
inline constexpr std::string_view Path18 = "Path18";
inline constexpr std::string_view Path19 = "Path19";
inline constexpr std::string_view Path20 = "Path20";
inline constexpr std::string_view Path21 = "Path21";
inline constexpr std::string_view Path22 = "Path22";
inline constexpr std::string_view Path23 = "Path23";
inline constexpr std::string_view Path24 = "Path24";
inline constexpr std::string_view Path25 = "Path25";
inline constexpr std::string_view Path26 = "Path26";
inline constexpr std::string_view Path27 = "Path27";
inline constexpr std::string_view Path28 = "Path28";
inline constexpr std::string_view Path29 = "Path29";
inline constexpr std::string_view Path30 = "Path30";
inline constexpr std::string_view Path31 = "Path31";
inline constexpr std::string_view Path32 = "Path32";
inline constexpr std::string_view Path33 = "Path33";
inline constexpr std::string_view Path34 = "Path34";
inline constexpr std::string_view Path35 = "Path35";
inline constexpr std::string_view Path36 = "Path36";
inline constexpr std::string_view Path37 = "Path37";
inline constexpr std::string_view Path38 = "Path38";
inline constexpr std::string_view Path39 = "Path39";
inline constexpr std::string_view Path40 = "Path40";
inline constexpr std::string_view Path41 = "Path41";
inline constexpr std::string_view Path42 = "Path42";
inline constexpr std::string_view Path43 = "Path43";
inline constexpr std::string_view Path44 = "Path44";
inline constexpr std::string_view Path45 = "Path45";
inline constexpr std::string_view Path46 = "Path46";
inline constexpr std::string_view Path47 = "Path47";
inline constexpr std::string_view Path48 = "Path48";
inline constexpr std::string_view Path49 = "Path49";
inline constexpr std::string_view Path50 = "Path50";
inline constexpr std::string_view Path51 = "Path51";
inline constexpr std::string_view Path52 = "Path52";
inline constexpr std::string_view Path53 = "Path53";
inline constexpr std::string_view Path54 = "Path54";
inline constexpr std::string_view Path55 = "Path55";
inline constexpr std::string_view Path56 = "Path56";
inline constexpr std::string_view Path57 = "Path57";
inline constexpr std::string_view Path58 = "Path58";
inline constexpr std::string_view Path59 = "Path59";
inline constexpr std::string_view Path60 = "Path60";
inline constexpr std::string_view Path61 = "Path61";
inline constexpr std::string_view Path62 = "Path62";
inline constexpr std::string_view Path63 = "Path63";
// Last path label. Adding one moves each action name in kAllKeys one index further, so nothing
// should store such an index; look a label up by its text.
inline constexpr std::string_view Path64 = "Path64";

// ---- action names (data only)
inline constexpr std::string_view Name001 = "Name001";
// Goes into the Name column of an entry. Since names are data only, an entry's behaviour comes
// from its other columns, and two entries that differ in name alone act alike. The text still has
// to be distinct from all other labels, not just from other names.
inline constexpr std::string_view Name002 = "Name002";
inline constexpr std::string_view Name003 = "Name003";
inline constexpr std::string_view Name004 = "Name004";
inline constexpr std::string_view Name005 = "Name005";
inline constexpr std::string_view Name006 = "Name006";
inline constexpr std::string_view Name007 = "Name007";
inline constexpr std::string_view Name008 = "Name008";
inline constexpr std::string_view Name009 = "Name009";
// Names are padded to three digits where animations and paths use two. The padding is part of the
// text: "Name10" does not equal Name010.
inline constexpr std::string_view Name010 = "Name010";
inline constexpr std::string_view Name011 = "Name011";
inline constexpr std::string_view Name012 = "Name012";
inline constexpr std::string_view Name013 = "Name013";
inline constexpr std::string_view Name014 = "Name014";
inline constexpr std::string_view Name015 = "Name015";
inline constexpr std::string_view Name016 = "Name016";
inline constexpr std::string_view Name017 = "Name017";
inline constexpr std::string_view Name018 = "Name018";
inline constexpr std::string_view Name019 = "Name019";
inline constexpr std::string_view Name020 = "Name020";
inline constexpr std::string_view Name021 = "Name021";
inline constexpr std::string_view Name022 = "Name022";
inline constexpr std::string_view Name023 = "Name023";
inline constexpr std::string_view Name024 = "Name024";
inline constexpr std::string_view Name025 = "Name025";
inline constexpr std::string_view Name026 = "Name026";
inline constexpr std::string_view Name027 = "Name027";
inline constexpr std::string_view Name028 = "Name028";
inline constexpr std::string_view Name029 = "Name029";
inline constexpr std::string_view Name030 = "Name030";
inline constexpr std::string_view Name031 = "Name031";
inline constexpr std::string_view Name032 = "Name032";
inline constexpr std::string_view Name033 = "Name033";
inline constexpr std::string_view Name034 = "Name034";
inline constexpr std::string_view Name035 = "Name035";
inline constexpr std::string_view Name036 = "Name036";
inline constexpr std::string_view Name037 = "Name037";
inline constexpr std::string_view Name038 = "Name038";
inline constexpr std::string_view Name039 = "Name039";
inline constexpr std::string_view Name040 = "Name040";
inline constexpr std::string_view Name041 = "Name041";
inline constexpr std::string_view Name042 = "Name042";
inline constexpr std::string_view Name043 = "Name043";
inline constexpr std::string_view Name044 = "Name044";
inline constexpr std::string_view Name045 = "Name045";
inline constexpr std::string_view Name046 = "Name046";
inline constexpr std::string_view Name047 = "Name047";
inline constexpr std::string_view Name048 = "Name048";
inline constexpr std::string_view Name049 = "Name049";
inline constexpr std::string_view Name050 = "Name050";
inline constexpr std::string_view Name051 = "Name051";
inline constexpr std::string_view Name052 = "Name052";
inline constexpr std::string_view Name053 = "Name053";
inline constexpr std::string_view Name054 = "Name054";
inline constexpr std::string_view Name055 = "Name055";
inline constexpr std::string_view Name056 = "Name056";
inline constexpr std::string_view Name057 = "Name057";
inline constexpr std::string_view Name058 = "Name058";
inline constexpr std::string_view Name059 = "Name059";
inline constexpr std::string_view Name060 = "Name060";
inline constexpr std::string_view Name061 = "Name061";
inline constexpr std::string_view Name062 = "Name062";
inline constexpr std::string_view Name063 = "Name063";
inline constexpr std::string_view Name064 = "Name064";
inline constexpr std::string_view Name065 = "Name065";
inline constexpr std::string_view Name066 = "Name066";
inline constexpr std::string_view Name067 = "Name067";
inline constexpr std::string_view Name068 = "Name068";
inline constexpr std::string_view Name069 = "Name069";
inline constexpr std::string_view Name070 = "Name070";
inline constexpr std::string_view Name071 = "Name071";
inline constexpr std::string_view Name072 = "Name072";
inline constexpr std::string_view Name073 = "Name073";
inline constexpr std::string_view Name074 = "Name074";
inline constexpr std::string_view Name075 = "Name075";
inline constexpr std::string_view Name076 = "Name076";
inline constexpr std::string_view Name077 = "Name077";
inline constexpr std::string_view Name078 = "Name078";
inline constexpr std::string_view Name079 = "Name079";
inline constexpr std::string_view Name080 = "Name080";
inline constexpr std::string_view Name081 = "Name081";
inline constexpr std::string_view Name082 = "Name082";
inline constexpr std::string_view Name083 = "Name083";
inline constexpr std::string_view Name084 = "Name084";
inline constexpr std::string_view Name085 = "Name085";
inline constexpr std::string_view Name086 = "Name086";
inline constexpr std::string_view Name087 = "Name087";
inline constexpr std::string_view Name088 = "Name088";
inline constexpr std::string_view Name089 = "Name089";
inline constexpr std::string_view Name090 = "Name090";
inline constexpr std::string_view Name091 = "Name091";
inline constexpr std::string_view Name092 = "Name092";
inline constexpr std::string_view Name093 = "Name093";
inline constexpr std::string_view Name094 = "Name094";
inline constexpr std::string_view Name095 = "Name095";
inline constexpr std::string_view Name096 = "Name096";
inline constexpr std::string_view Name097 = "Name097";
inline constexpr std::string_view Name098 = "Name098";
inline constexpr std::string_view Name099 = "Name099";
// Name n stands at index 145 + n of kAllKeys, counted from 0, so Name100 is at 245. The rule holds
// as long as both lists keep the same order.
inline constexpr std::string_view Name100 = "Name100";
inline constexpr std::string_view Name101 = "Name101";
inline constexpr std::string_view Name102 = "Name102";
inline constexpr std::string_view Name103 = "Name103";
inline constexpr std::string_view Name104 = "Name104";
inline constexpr std::string_view Name105 = "Name105";
inline constexpr std::string_view Name106 = "Name106";
inline constexpr std::string_view Name107 = "Name107";
inline constexpr std::string_view Name108 = "Name108";
inline constexpr std::string_view Name109 = "Name109";
inline constexpr std::string_view Name110 = "Name110";
inline constexpr std::string_view Name111 = "Name111";
inline constexpr std::string_view Name112 = "Name112";
inline constexpr std::string_view Name113 = "Name113";
inline constexpr std::string_view Name114 = "Name114";
inline constexpr std::string_view Name115 = "Name115";
inline constexpr std::string_view Name116 = "Name116";
inline constexpr std::string_view Name117 = "Name117";
inline constexpr std::string_view Name118 = "Name118";
inline constexpr std::string_view Name119 = "Name119";
inline constexpr std::string_view Name120 = "Name120";
inline constexpr std::string_view Name121 = "Name121";
inline constexpr std::string_view Name122 = "Name122";
inline constexpr std::string_view Name123 = "Name123";
inline constexpr std::string_view Name124 = "Name124";
inline constexpr std::string_view Name125 = "Name125";
inline constexpr std::string_view Name126 = "Name126";
inline constexpr std::string_view Name127 = "Name127";
inline constexpr std::string_view Name128 = "Name128";
inline constexpr std::string_view Name129 = "Name129";
inline constexpr std::string_view Name130 = "Name130";
inline constexpr std::string_view Name131 = "Name131";
inline constexpr std::string_view Name132 = "Name132";
inline constexpr std::string_view Name133 = "Name133";
inline constexpr std::string_view Name134 = "Name134";
inline constexpr std::string_view Name135 = "Name135";
inline constexpr std::string_view Name136 = "Name136";
inline constexpr std::string_view Name137 = "Name137";
inline constexpr std::string_view Name138 = "Name138";
inline constexpr std::string_view Name139 = "Name139";
inline constexpr std::string_view Name140 = "Name140";
inline constexpr std::string_view Name141 = "Name141";
inline constexpr std::string_view Name142 = "Name142";
inline constexpr std::string_view Name143 = "Name143";
inline constexpr std::string_view Name144 = "Name144";
inline constexpr std::string_view Name145 = "Name145";
inline constexpr std::string_view Name146 = "Name146";
inline constexpr std::string_view Name147 = "Name147";
inline constexpr std::string_view Name148 = "Name148";
inline constexpr std::string_view Name149 = "Name149";
inline constexpr std::string_view Name150 = "Name150";
inline constexpr std::string_view Name151 = "Name151";
inline constexpr std::string_view Name152 = "Name152";
inline constexpr std::string_view Name153 = "Name153";
inline constexpr std::string_view Name154 = "Name154";
inline constexpr std::string_view Name155 = "Name155";
inline constexpr std::string_view Name156 = "Name156";
inline constexpr std::string_view Name157 = "Name157";
inline constexpr std::string_view Name158 = "Name158";
inline constexpr std::string_view Name159 = "Name159";
inline constexpr std::string_view Name160 = "Name160";
inline constexpr std::string_view Name161 = "Name161";
inline constexpr std::string_view Name162 = "Name162";
inline constexpr std::string_view Name163 = "Name163";
inline constexpr std::string_view Name164 = "Name164";
inline constexpr std::string_view Name165 = "Name165";
inline constexpr std::string_view Name166 = "Name166";
inline constexpr std::string_view Name167 = "Name167";
inline constexpr std::string_view Name168 = "Name168";
inline constexpr std::string_view Name169 = "Name169";
inline constexpr std::string_view Name170 = "Name170";
inline constexpr std::string_view Name171 = "Name171";
inline constexpr std::string_view Name172 = "Name172";
inline constexpr std::string_view Name173 = "Name173";
inline constexpr std::string_view Name174 = "Name174";
inline constexpr std::string_view Name175 = "Name175";
inline constexpr std::string_view Name176 = "Name176";
inline constexpr std::string_view Name177 = "Name177";
inline constexpr std::string_view Name178 = "Name178";
inline constexpr std::string_view Name179 = "Name179";
inline constexpr std::string_view Name180 = "Name180";
inline constexpr std::string_view Name181 = "Name181";
inline constexpr std::string_view Name182 = "Name182";
inline constexpr std::string_view Name183 = "Name183";
inline constexpr std::string_view Name184 = "Name184";
inline constexpr std::string_view Name185 = "Name185";
inline constexpr std::string_view Name186 = "Name186";
inline constexpr std::string_view Name187 = "Name187";
inline constexpr std::string_view Name188 = "Name188";
inline constexpr std::string_view Name189 = "Name189";
inline constexpr std::string_view Name190 = "Name190";
inline constexpr std::string_view Name191 = "Name191";
inline constexpr std::string_view Name192 = "Name192";
inline constexpr std::string_view Name193 = "Name193";
inline constexpr std::string_view Name194 = "Name194";
inline constexpr std::string_view Name195 = "Name195";
inline constexpr std::string_view Name196 = "Name196";
inline constexpr std::string_view Name197 = "Name197";
inline constexpr std::string_view Name198 = "Name198";
inline constexpr std::string_view Name199 = "Name199";
// A name dropped from the middle leaves a gap or forces later labels to be renumbered; renumbering
// changes the texts behind constants that the entry tables already use.
inline constexpr std::string_view Name200 = "Name200";
inline constexpr std::string_view Name201 = "Name201";
inline constexpr std::string_view Name202 = "Name202";
inline constexpr std::string_view Name203 = "Name203";
inline constexpr std::string_view Name204 = "Name204";
inline constexpr std::string_view Name205 = "Name205";
inline constexpr std::string_view Name206 = "Name206";
inline constexpr std::string_view Name207 = "Name207";
inline constexpr std::string_view Name208 = "Name208";
inline constexpr std::string_view Name209 = "Name209";
inline constexpr std::string_view Name210 = "Name210";
inline constexpr std::string_view Name211 = "Name211";
inline constexpr std::string_view Name212 = "Name212";
inline constexpr std::string_view Name213 = "Name213";
inline constexpr std::string_view Name214 = "Name214";
inline constexpr std::string_view Name215 = "Name215";
inline constexpr std::string_view Name216 = "Name216";
inline constexpr std::string_view Name217 = "Name217";
inline constexpr std::string_view Name218 = "Name218";
inline constexpr std::string_view Name219 = "Name219";
inline constexpr std::string_view Name220 = "Name220";
inline constexpr std::string_view Name221 = "Name221";
inline constexpr std::string_view Name222 = "Name222";
inline constexpr std::string_view Name223 = "Name223";
inline constexpr std::string_view Name224 = "Name224";
inline constexpr std::string_view Name225 = "Name225";
inline constexpr std::string_view Name226 = "Name226";
inline constexpr std::string_view Name227 = "Name227";
inline constexpr std::string_view Name228 = "Name228";
inline constexpr std::string_view Name229 = "Name229";
inline constexpr std::string_view Name230 = "Name230";
inline constexpr std::string_view Name231 = "Name231";
inline constexpr std::string_view Name232 = "Name232";
inline constexpr std::string_view Name233 = "Name233";
inline constexpr std::string_view Name234 = "Name234";
inline constexpr std::string_view Name235 = "Name235";
inline constexpr std::string_view Name236 = "Name236";
inline constexpr std::string_view Name237 = "Name237";
inline constexpr std::string_view Name238 = "Name238";
inline constexpr std::string_view Name239 = "Name239";
inline constexpr std::string_view Name240 = "Name240";
inline constexpr std::string_view Name241 = "Name241";
// Last name, at index 145 + 242 = 387, which fills the 388 places of kAllKeys. When a label is
// added, its row and the size must change together: a row without a larger size does not compile,
// while a larger size without a row compiles and leaves a default view at the end. A label
// declared in the added section further down belongs in kAddedKeys instead, whose size is now 0.
inline constexpr std::string_view Name242 = "Name242";

// Every label above, for the checks that texts are distinct and that declarations use
// only the vocabulary.
inline constexpr std::array<std::string_view, 388> kAllKeys = {
    KindAttack,
    KindSupport,
    KindSelf,
    TagAllOpponents,
    TagSingle,
    Tag03,
    Tag04,
    Tag05,
    TagSelf,
    TargetStyle01,
    TargetStyle02,
    TargetStyle03,
    TargetStyle04,
    TargetStyle05,
    Anim01,
    Anim02,
    Anim03,
    Anim04,
    Anim05,
    Anim06,
    Anim07,
    Anim08,
    Anim09,
    Anim10,
    Anim11,
    Anim12,
    Anim13,
    Anim14,
    Anim15,
    Anim16,
    AnimDefault,
    Anchor01,
    EffectBuffBundle,
    EffectDispel,
    EffectHealSelf,
    EffectInflictStun,
    EffectPoolDrain,
    EffectPoolSteal,
    StatusAccuracyDown,
    StatusAccuracyUp,
    StatusAgilityDown,
    StatusAttackDown,
    StatusAttackDown2,
    StatusAttackUp,
    StatusBerserk,
    StatusCounterUp,
    StatusCritUp,
    StatusDamageTakenUp,
    StatusDebuffResist,
    StatusDefenseUp,
    StatusDispelDot,
    StatusDot01,
    StatusDot02,
    StatusDot03,
    StatusDot04,
    StatusDot05,
    StatusDot06,
    StatusDotStun,
    StatusEvasionDown,
    StatusEvasionUp,
    StatusHealBlock,
    StatusInvulnerable,
    StatusLeechMark,
    StatusLifeDrain,
    StatusPoolShield,
    StatusReflect,
    StatusRegen01,
    StatusRegen02,
    StatusRegenWard,
    StatusSilence,
    StatusStun,
    StatusStun2,
    StatusStun3,
    StatusTraitSeal,
    StatusTrueAim,
    StatusWeaken,
    Unlock01,
    Unlock02,
    Unlock03,
    Unlock04,
    Unlock05,
    TextEmpty,
    Path01,
    Path02,
    Path03,
    Path04,
    Path05,
    Path06,
    Path07,
    Path08,
    Path09,
    Path10,
    Path11,
    Path12,
    Path13,
    Path14,
    Path15,
    Path16,
    Path17,
    Path18,
    Path19,
    Path20,
    Path21,
    Path22,
    Path23,
    Path24,
    Path25,
    Path26,
    Path27,
    Path28,
    Path29,
    Path30,
    Path31,
    Path32,
    Path33,
    Path34,
    Path35,
    Path36,
    Path37,
    Path38,
    Path39,
    Path40,
    Path41,
    Path42,
    Path43,
    Path44,
    Path45,
    Path46,
    Path47,
    Path48,
    Path49,
    Path50,
    Path51,
    Path52,
    Path53,
    Path54,
    Path55,
    Path56,
    Path57,
    Path58,
    Path59,
    Path60,
    Path61,
    Path62,
    Path63,
    Path64,
    Name001,
    Name002,
    Name003,
    Name004,
    Name005,
    Name006,
    Name007,
    Name008,
    Name009,
    Name010,
    Name011,
    Name012,
    Name013,
    Name014,
    Name015,
    Name016,
    Name017,
    Name018,
    Name019,
    Name020,
    Name021,
    Name022,
    Name023,
    Name024,
    Name025,
    Name026,
    Name027,
    Name028,
    Name029,
    Name030,
    Name031,
    Name032,
    Name033,
    Name034,
    Name035,
    Name036,
    Name037,
    Name038,
    Name039,
    Name040,
    Name041,
    Name042,
    Name043,
    Name044,
    Name045,
    Name046,
    Name047,
    Name048,
    Name049,
    Name050,
    Name051,
    Name052,
    Name053,
    Name054,
    Name055,
    Name056,
    Name057,
    Name058,
    Name059,
    Name060,
    Name061,
    Name062,
    Name063,
    Name064,
    Name065,
    Name066,
    Name067,
    Name068,
    Name069,
    Name070,
    Name071,
    Name072,
    Name073,
    Name074,
    Name075,
    Name076,
    Name077,
    Name078,
    Name079,
    Name080,
    Name081,
    Name082,
    Name083,
    Name084,
    Name085,
    Name086,
    Name087,
    Name088,
    Name089,
    Name090,
    Name091,
    Name092,
    Name093,
    Name094,
    Name095,
    Name096,
    Name097,
    Name098,
    Name099,
    Name100,
    Name101,
    Name102,
    Name103,
    Name104,
    Name105,
    Name106,
    Name107,
    Name108,
    Name109,
    Name110,
    Name111,
    Name112,
    Name113,
    Name114,
    Name115,
    Name116,
    Name117,
    Name118,
    Name119,
    Name120,
    Name121,
    Name122,
    Name123,
    Name124,
    Name125,
    Name126,
    Name127,
    Name128,
    Name129,
    Name130,
    Name131,
    Name132,
    Name133,
    Name134,
    Name135,
    Name136,
    Name137,
    Name138,
    Name139,
    Name140,
    Name141,
    Name142,
    Name143,
    Name144,
    Name145,
    Name146,
    Name147,
    Name148,
    Name149,
    Name150,
    Name151,
    Name152,
    Name153,
    Name154,
    Name155,
    Name156,
    Name157,
    Name158,
    Name159,
    Name160,
    Name161,
    Name162,
    Name163,
    Name164,
    Name165,
    Name166,
    Name167,
    Name168,
    Name169,
    Name170,
    Name171,
    Name172,
    Name173,
    Name174,
    Name175,
    Name176,
    Name177,
    Name178,
    Name179,
    Name180,
    Name181,
    Name182,
    Name183,
    Name184,
    Name185,
    Name186,
    Name187,
    Name188,
    Name189,
    Name190,
    Name191,
    Name192,
    Name193,
    Name194,
    Name195,
    Name196,
    Name197,
    Name198,
    Name199,
    Name200,
    Name201,
    Name202,
    Name203,
    Name204,
    Name205,
    Name206,
    Name207,
    Name208,
    Name209,
    Name210,
    Name211,
    Name212,
    Name213,
    Name214,
    Name215,
    Name216,
    Name217,
    Name218,
    Name219,
    Name220,
    Name221,
    Name222,
    Name223,
    Name224,
    Name225,
    Name226,
    Name227,
    Name228,
    Name229,
    Name230,
    Name231,
    Name232,
    Name233,
    Name234,
    Name235,
    Name236,
    Name237,
    Name238,
    Name239,
    Name240,
    Name241,
    Name242,
};

// ---- keys added for the sets with triggers, sections and visuals (their builder's section)
// The labels this section adds, listed here for the same checks.
inline constexpr std::array<std::string_view, 0> kAddedKeys{};

}  // namespace Tarv::DataGame::ActionSetKeys
