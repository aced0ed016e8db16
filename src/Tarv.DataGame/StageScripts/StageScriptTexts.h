/*
 * Supplies the stage scripts with compile-time text, from short content keys to whole dialogue
 * lines, as string views in one namespace with no functions. The views refer to string literals,
 * which live as long as the program, so holding or passing one needs no copy, and they can be read
 * even during static initialisation. A dialogue line carries a bracketed tag as well as the spoken
 * words, and where it addresses the player it also carries a name marker. Diagnostics with values
 * use numbered fields such as {0} instead, so the two kinds of text need different substitution
 * steps. The values stand on their own except for the report table, which is built from opponent
 * constants declared above it.
 */
#pragma once
// The stage scripts' texts: opponent keys, titles, dialogue lines (the announcement panel
// puts the player's display name in place of kPlayerNamePlaceholder), the signal texts, the
// diagnostic lines and the animator state of the boost-watching script. Content: lines that
// several scripts share are one constant here, so they stay equal.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::DataGame::StageScriptTexts {

// The dialogue lines spell this marker out as literal characters and are not built from the
// constant. Changing the value here therefore leaves the old marker in the lines, and a search for
// the new one would find nothing. Change both together. The match has to cover all eight
// characters, braces included, or a stray brace stays in the shown text.
inline constexpr std::string_view kPlayerNamePlaceholder = "{player}";

// ---- opponent keys (the keys of the opponent content)
inline constexpr std::string_view kOpponent001 = "enemy_001";
// The constant's three digits and the key's three digits are the same number in each of these
// pairs, so the name alone tells the key: kOpponent002 is "enemy_002". The compiler does not check
// this. A wrong digit inside the quotes still builds and simply selects a different key.
inline constexpr std::string_view kOpponent002 = "enemy_002";
inline constexpr std::string_view kOpponent003 = "enemy_003";
inline constexpr std::string_view kOpponent004 = "enemy_004";
inline constexpr std::string_view kOpponent005 = "enemy_005";
inline constexpr std::string_view kOpponent006 = "enemy_006";
inline constexpr std::string_view kOpponent007 = "enemy_007";
inline constexpr std::string_view kOpponent008 = "enemy_008";
inline constexpr std::string_view kOpponent009 = "enemy_009";
// The zero padding matters to code that builds or sorts keys. With it, text order equals number
// order: "enemy_009" comes before "enemy_010". Without it, "enemy_10" would sort before "enemy_9",
// and a key built as "enemy_9" would equal none of these constants.
inline constexpr std::string_view kOpponent010 = "enemy_010";
inline constexpr std::string_view kOpponent011 = "enemy_011";
inline constexpr std::string_view kOpponent012 = "enemy_012";
inline constexpr std::string_view kOpponent013 = "enemy_013";
inline constexpr std::string_view kOpponent014 = "enemy_014";
inline constexpr std::string_view kOpponent015 = "enemy_015";
inline constexpr std::string_view kOpponent016 = "enemy_016";
inline constexpr std::string_view kOpponent017 = "enemy_017";
inline constexpr std::string_view kOpponent018 = "enemy_018";
inline constexpr std::string_view kOpponent019 = "enemy_019";
inline constexpr std::string_view kOpponent020 = "enemy_020";
inline constexpr std::string_view kOpponent021 = "enemy_021";
inline constexpr std::string_view kOpponent022 = "enemy_022";
inline constexpr std::string_view kOpponent023 = "enemy_023";
inline constexpr std::string_view kOpponent024 = "enemy_024";
inline constexpr std::string_view kOpponent025 = "enemy_025";
inline constexpr std::string_view kOpponent026 = "enemy_026";
inline constexpr std::string_view kOpponent027 = "enemy_027";
inline constexpr std::string_view kOpponent028 = "enemy_028";
inline constexpr std::string_view kOpponent029 = "enemy_029";
inline constexpr std::string_view kOpponent030 = "enemy_030";
inline constexpr std::string_view kOpponent031 = "enemy_031";
inline constexpr std::string_view kOpponent032 = "enemy_032";
inline constexpr std::string_view kOpponent033 = "enemy_033";
inline constexpr std::string_view kOpponent034 = "enemy_034";
inline constexpr std::string_view kOpponent035 = "enemy_035";
inline constexpr std::string_view kOpponent036 = "enemy_036";
inline constexpr std::string_view kOpponent037 = "enemy_037";
inline constexpr std::string_view kOpponent038 = "enemy_038";
inline constexpr std::string_view kOpponent039 = "enemy_039";
inline constexpr std::string_view kOpponent040 = "enemy_040";
inline constexpr std::string_view kOpponent041 = "enemy_041";
inline constexpr std::string_view kOpponent042 = "enemy_042";
inline constexpr std::string_view kOpponent043 = "enemy_043";
inline constexpr std::string_view kOpponent044 = "enemy_044";
inline constexpr std::string_view kOpponent045 = "enemy_045";
inline constexpr std::string_view kOpponent046 = "enemy_046";
inline constexpr std::string_view kOpponent047 = "enemy_047";
inline constexpr std::string_view kOpponent048 = "enemy_048";
inline constexpr std::string_view kOpponent049 = "enemy_049";
inline constexpr std::string_view kOpponent050 = "enemy_050";
inline constexpr std::string_view kOpponent051 = "enemy_051";
// This key and the two after it also feed kReportParamsKeyTable. The table takes its entries from
// the constants, so an edit to the text here changes the report script's opponent as well as
// direct uses of the name.
inline constexpr std::string_view kOpponent052 = "enemy_052";
inline constexpr std::string_view kOpponent053 = "enemy_053";
inline constexpr std::string_view kOpponent054 = "enemy_054";
inline constexpr std::string_view kOpponent055 = "enemy_055";
inline constexpr std::string_view kOpponent056 = "enemy_056";
inline constexpr std::string_view kOpponent057 = "enemy_057";
inline constexpr std::string_view kOpponent058 = "enemy_058";
inline constexpr std::string_view kOpponent059 = "enemy_059";
inline constexpr std::string_view kOpponent060 = "enemy_060";
inline constexpr std::string_view kOpponent061 = "enemy_061";
inline constexpr std::string_view kOpponent062 = "enemy_062";
inline constexpr std::string_view kOpponent063 = "enemy_063";
inline constexpr std::string_view kOpponent064 = "enemy_064";
inline constexpr std::string_view kOpponent065 = "enemy_065";
inline constexpr std::string_view kOpponent066 = "enemy_066";
inline constexpr std::string_view kOpponent067 = "enemy_067";
inline constexpr std::string_view kOpponent068 = "enemy_068";
inline constexpr std::string_view kOpponent069 = "enemy_069";
inline constexpr std::string_view kOpponent070 = "enemy_070";
inline constexpr std::string_view kOpponent071 = "enemy_071";
inline constexpr std::string_view kOpponent072 = "enemy_072";
inline constexpr std::string_view kOpponent073 = "enemy_073";
inline constexpr std::string_view kOpponent074 = "enemy_074";
inline constexpr std::string_view kOpponent075 = "enemy_075";
inline constexpr std::string_view kOpponent076 = "enemy_076";
inline constexpr std::string_view kOpponent077 = "enemy_077";
inline constexpr std::string_view kOpponent078 = "enemy_078";
inline constexpr std::string_view kOpponent079 = "enemy_079";
inline constexpr std::string_view kOpponent080 = "enemy_080";
inline constexpr std::string_view kOpponent081 = "enemy_081";
inline constexpr std::string_view kOpponent082 = "enemy_082";
inline constexpr std::string_view kOpponent083 = "enemy_083";
inline constexpr std::string_view kOpponent084 = "enemy_084";
inline constexpr std::string_view kOpponent085 = "enemy_085";
inline constexpr std::string_view kOpponent086 = "enemy_086";
inline constexpr std::string_view kOpponent087 = "enemy_087";
inline constexpr std::string_view kOpponent088 = "enemy_088";
inline constexpr std::string_view kOpponent089 = "enemy_089";
inline constexpr std::string_view kOpponent090 = "enemy_090";
inline constexpr std::string_view kOpponent091 = "enemy_091";
inline constexpr std::string_view kOpponent092 = "enemy_092";
inline constexpr std::string_view kOpponent093 = "enemy_093";
inline constexpr std::string_view kOpponent094 = "enemy_094";
inline constexpr std::string_view kOpponent095 = "enemy_095";
inline constexpr std::string_view kOpponent096 = "enemy_096";
inline constexpr std::string_view kOpponent097 = "enemy_097";
inline constexpr std::string_view kOpponent098 = "enemy_098";
inline constexpr std::string_view kOpponent099 = "enemy_099";
// The three-digit width is now filled by the number itself, so the keys keep one length, nine
// characters, from "enemy_001" to "enemy_126". A fourth digit would end both the equal length and
// the match between text order and number order.
inline constexpr std::string_view kOpponent100 = "enemy_100";
inline constexpr std::string_view kOpponent101 = "enemy_101";
inline constexpr std::string_view kOpponent102 = "enemy_102";
inline constexpr std::string_view kOpponent103 = "enemy_103";
inline constexpr std::string_view kOpponent104 = "enemy_104";
inline constexpr std::string_view kOpponent105 = "enemy_105";
inline constexpr std::string_view kOpponent106 = "enemy_106";
inline constexpr std::string_view kOpponent107 = "enemy_107";
inline constexpr std::string_view kOpponent108 = "enemy_108";
inline constexpr std::string_view kOpponent109 = "enemy_109";
inline constexpr std::string_view kOpponent110 = "enemy_110";
inline constexpr std::string_view kOpponent111 = "enemy_111";
inline constexpr std::string_view kOpponent112 = "enemy_112";
inline constexpr std::string_view kOpponent113 = "enemy_113";
inline constexpr std::string_view kOpponent114 = "enemy_114";
inline constexpr std::string_view kOpponent115 = "enemy_115";
inline constexpr std::string_view kOpponent116 = "enemy_116";
inline constexpr std::string_view kOpponent117 = "enemy_117";
inline constexpr std::string_view kOpponent118 = "enemy_118";
inline constexpr std::string_view kOpponent119 = "enemy_119";
inline constexpr std::string_view kOpponent120 = "enemy_120";
inline constexpr std::string_view kOpponent121 = "enemy_121";
inline constexpr std::string_view kOpponent122 = "enemy_122";
inline constexpr std::string_view kOpponent123 = "enemy_123";
inline constexpr std::string_view kOpponent124 = "enemy_124";
inline constexpr std::string_view kOpponent125 = "enemy_125";
// The keys run without a gap from 001 to here, but nothing in this header records the count or
// gathers them in an array. Code that walks the range by number needs its own upper bound, and
// that bound has to move when a key is added after this one.
inline constexpr std::string_view kOpponent126 = "enemy_126";

// ---- titles
inline constexpr std::string_view kTitle1 = "stage_title_1";
// Title numbers are not padded, unlike the opponent keys: the second title is "stage_title_2", not
// "stage_title_002". Code that composes either kind from a number needs a separate format for
// each.
inline constexpr std::string_view kTitle2 = "stage_title_2";
inline constexpr std::string_view kTitle3 = "stage_title_3";
inline constexpr std::string_view kTitle4 = "stage_title_4";
inline constexpr std::string_view kTitle5 = "stage_title_5";
inline constexpr std::string_view kTitle6 = "stage_title_6";
inline constexpr std::string_view kTitle7 = "stage_title_7";
inline constexpr std::string_view kTitle8 = "stage_title_8";
// Nine is the last number for which unpadded titles still sort in number order. A "stage_title_10"
// would sort between "stage_title_1" and "stage_title_2", so order taken from the text would no
// longer follow the numbers.
inline constexpr std::string_view kTitle9 = "stage_title_9";

// ---- lines shared by several scripts
inline constexpr std::string_view kCommonClosingLine =
    "Well fought, {player}. The way ahead is open.";

// ---- the report script: its default report key and its three opponents, in order
inline constexpr std::string_view kReportParamsDefaultKey = "stage_report";
// The position is the meaning here, and it does not follow the key numbers: index 0 gives
// "enemy_054", index 1 "enemy_052" and index 2 "enemy_053". Sorting the entries would change which
// opponent comes first. The extent is fixed at 3, so a fourth entry fails to compile, while a
// removed one would leave an empty view at the end with no error. The opponent constants have to
// stay declared above this point.
inline constexpr std::string_view kReportParamsKeyTable[3] = {kOpponent054, kOpponent052,
                                                              kOpponent053};

// ---- the boost-watching script's animator state
inline constexpr std::string_view kChoiceScript47BoostState = "BoostReaction";

// ---- each script's own lines, signals and diagnostics
inline constexpr std::string_view kChoiceScript01A1 =
    "[01 opening 1] Stay close, {player}, and keep your guard up.";
// The tag at the front is part of the string, not a comment on it. It repeats what the name says:
// script 01, then "after 1" for D1, as "opening" stands for A and "closing" for B. Renaming or
// renumbering a constant means editing the tag too, since the compiler cannot see when they
// disagree.
inline constexpr std::string_view kChoiceScript01D1 =
    "[01 after 1] They are coming from the ridge.";
// The name marker is not at the start of the string even though the sentence begins with it. The
// tag "[01 closing 1] " takes 15 characters, so the marker begins at offset 15. A replacement has
// to search the text, not test its beginning.
inline constexpr std::string_view kChoiceScript01B1 =
    "[01 closing 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript02A1 =
    "[02 opening 1] Do not let them reach the gate.";
// Nothing in this line asks for the player's name. Replacement has to accept text with no marker
// and leave it unchanged, because lines with and without one are mixed within the same script.
inline constexpr std::string_view kChoiceScript02D1 =
    "[02 after 1] I have seen them fight before; watch their leader.";
// The full stop after the marker belongs to the line. Replacing exactly the marker keeps it, so a
// name such as Ann gives "Hold the line a little longer, Ann." A name that brings its own
// punctuation would double it.
inline constexpr std::string_view kChoiceScript02B1 =
    "[02 closing 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript03A1 =
    "[03 opening 1] The wind has turned. Something is wrong.";
// Script 03 has an opening and an after line but no B constant. A closing line is not a given for
// each number, so code written by analogy with script 02 would name a constant that does not exist
// and fail to compile.
inline constexpr std::string_view kChoiceScript03D1 =
    "[03 after 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript04A1 =
    "[04 opening 1] {player}, you have done well so far.";
// The last digit counts within one script and one phase, starting at 1. It is not a zero-based
// index: the second opening is A2, and an array filled from A1 to A4 would hold it at index 1.
inline constexpr std::string_view kChoiceScript04A2 =
    "[04 opening 2] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript04A3 =
    "[04 opening 3] There is no turning back now.";
inline constexpr std::string_view kChoiceScript04A4 = "[04 opening 4] Quiet... do you hear that?";
// The words after the tag match those of script 01's first opening, yet the two are separate
// constants, because the tags differ: "[04 after 1]" against "[01 opening 1]". Merging them would
// give one script the other's tag, and rewording one does not reword the other.
inline constexpr std::string_view kChoiceScript04D1 =
    "[04 after 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript05A1 =
    "[05 opening 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript05A2 =
    "[05 opening 2] {player}, this is where it begins.";
// The count restarts at 1 for each phase, so "after 1" follows "opening 2" here. The phase word
// and the number are needed together to identify a line within its script.
inline constexpr std::string_view kChoiceScript05D1 =
    "[05 after 1] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript06A1 =
    "[06 opening 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript06A2 =
    "[06 opening 2] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript06A3 =
    "[06 opening 3] The wind has turned. Something is wrong.";
// Three openings lead to a single after line, so the two phases are not parallel lists. Pairing A2
// with a D2 by number would fail for this script.
inline constexpr std::string_view kChoiceScript06D1 =
    "[06 after 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript07A1 =
    "[07 opening 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript07A2 =
    "[07 opening 2] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript07A3 =
    "[07 opening 3] There is no turning back now.";
inline constexpr std::string_view kChoiceScript07A4 = "[07 opening 4] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript07D1 =
    "[07 after 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript08A1 =
    "[08 opening 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript08D1 =
    "[08 after 1] {player}, this is where it begins.";
// This script has more after lines than openings, the reverse of scripts 05 to 07. Neither phase's
// count can be derived from the other, so a script has to name the lines it uses.
inline constexpr std::string_view kChoiceScript08D2 =
    "[08 after 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript09A1 =
    "[09 opening 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript09A2 =
    "[09 opening 2] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript09A3 =
    "[09 opening 3] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript09A4 =
    "[09 opening 4] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript09D1 =
    "[09 after 1] {player}, you have done well so far.";
// Scripts 03 to 08 have no closing line of their own, and this one does. It is separate from
// kCommonClosingLine, which carries no tag, so swapping one for the other changes the shown text
// in more than its wording.
inline constexpr std::string_view kChoiceScript09B1 =
    "[09 closing 1] Listen: they always strike twice.";
// The tag form changes here: "S2.1" has two numbers joined by a dot, and they match S2 and L1 in
// the name. Code that expects a phase word and one number after the script number would not parse
// this tag.
inline constexpr std::string_view kChoiceScript09S2L1 = "[09 S2.1] There is no turning back now.";
// The second number starts again at 1 when the first one changes, so this is "S3.1" and not
// "S3.2". There is no S1 constant beside these two, so the S numbers used for this script begin at
// 2.
inline constexpr std::string_view kChoiceScript09S3L1 = "[09 S3.1] Quiet... do you hear that?";
// This script has a word name instead of a number, and the tag carries it whole. That makes the
// tag much longer: 34 characters with its trailing space, against 15 for "[09 opening 1] ". Code
// that removes a tag has to look for the closing bracket, since a fixed count would cut into the
// text or leave part of the tag.
inline constexpr std::string_view kRotatingSectionScriptA1 =
    "[RotatingSectionScript opening 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kRotatingSectionScriptA2 =
    "[RotatingSectionScript opening 2] They are coming from the ridge.";
inline constexpr std::string_view kRotatingSectionScriptA3 =
    "[RotatingSectionScript opening 3] {player}, this is where it begins.";
inline constexpr std::string_view kRotatingSectionScriptA4 =
    "[RotatingSectionScript opening 4] Do not let them reach the gate.";
inline constexpr std::string_view kRotatingSectionScriptD1 =
    "[RotatingSectionScript after 1] I have seen them fight before; watch their leader.";
// The phase letters keep their meaning without a script number: A is opening, D is after and B is
// closing. Only the front of the name and tag differs from the numbered scripts, so the same rule
// for keeping name and tag in step applies.
inline constexpr std::string_view kRotatingSectionScriptB1 =
    "[RotatingSectionScript closing 1] Hold the line a little longer, {player}.";
// Script 10 has the largest set here: nine openings, twelve after lines and two closings, 23 in
// all. The constants are separate objects with no array over them, so a line added at the end of a
// phase stays unused until a script names it.
inline constexpr std::string_view kChoiceScript10A1 =
    "[10 opening 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript10A2 =
    "[10 opening 2] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript10A3 =
    "[10 opening 3] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript10A4 =
    "[10 opening 4] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript10A5 =
    "[10 opening 5] There is no turning back now.";
inline constexpr std::string_view kChoiceScript10A6 = "[10 opening 6] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript10A7 =
    "[10 opening 7] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript10A8 =
    "[10 opening 8] They are coming from the ridge.";
// This is the last opening number that fits in one digit. Its tag takes 15 characters with the
// trailing space, while a tenth opening, as in script 41, takes 16. Even within one script the tag
// width is not fixed.
inline constexpr std::string_view kChoiceScript10A9 =
    "[10 opening 9] {player}, this is where it begins.";
// D1 is also the beginning of D10, D11 and D12. Dropping or adding a digit gives another valid
// name of the same type, so the slip builds without a warning and shows the wrong line. A text
// search for this name also finds the three longer ones.
inline constexpr std::string_view kChoiceScript10D1 =
    "[10 after 1] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript10D2 =
    "[10 after 2] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript10D3 =
    "[10 after 3] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript10D4 =
    "[10 after 4] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript10D5 =
    "[10 after 5] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript10D6 =
    "[10 after 6] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript10D7 =
    "[10 after 7] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript10D8 = "[10 after 8] There is no turning back now.";
inline constexpr std::string_view kChoiceScript10D9 = "[10 after 9] Quiet... do you hear that?";
// The number grows to two digits without padding the earlier ones, so text order and number order
// part here: "[10 after 10]" sorts before "[10 after 2]". The order has to come from the script's
// own sequence of names, not from sorted text.
inline constexpr std::string_view kChoiceScript10D10 =
    "[10 after 10] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript10D11 =
    "[10 after 11] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript10D12 =
    "[10 after 12] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript10B1 =
    "[10 closing 1] Do not let them reach the gate.";
// This is the one script with a second closing line. Code that assumes at most one closing for a
// script would leave this line out.
inline constexpr std::string_view kChoiceScript10B2 =
    "[10 closing 2] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript11A1 =
    "[11 opening 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript11A2 =
    "[11 opening 2] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript11A3 =
    "[11 opening 3] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript11A4 =
    "[11 opening 4] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript11A5 =
    "[11 opening 5] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript11A6 =
    "[11 opening 6] There is no turning back now.";
inline constexpr std::string_view kChoiceScript11A7 = "[11 opening 7] Quiet... do you hear that?";
// Seven openings lead to one after line here. Inserting an opening in the middle means renumbering
// the later names and tags as well as their uses; adding it at the end leaves the existing ones
// alone.
inline constexpr std::string_view kChoiceScript11D1 =
    "[11 after 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript11B1 =
    "[11 closing 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript12A1 =
    "[12 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript12D1 =
    "[12 after 1] Do not let them reach the gate.";
// Both this line and the one for script 15's opening have the same words after the tag. The tag is
// what tells them apart in a capture of shown text, so it should be kept when searching for the
// source of a line.
inline constexpr std::string_view kChoiceScript13A1 =
    "[13 opening 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript13A2 =
    "[13 opening 2] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript13D1 =
    "[13 after 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript13B1 =
    "[13 closing 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript14A1 =
    "[14 opening 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript14A2 =
    "[14 opening 2] Listen: they always strike twice.";
// A script may have more after lines than openings: this one goes from two openings to five after
// lines. None of the five is optional as far as this header shows; it declares them equally and
// leaves the choice to the script.
inline constexpr std::string_view kChoiceScript14D1 = "[14 after 1] There is no turning back now.";
inline constexpr std::string_view kChoiceScript14D2 = "[14 after 2] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript14D3 =
    "[14 after 3] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript14D4 =
    "[14 after 4] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript14D5 =
    "[14 after 5] {player}, this is where it begins.";
// The closing line is declared after the after lines, but declaration order has no effect at run
// time. These are independent constants, so moving one within the namespace changes nothing except
// for the report table, which needs its sources first.
inline constexpr std::string_view kChoiceScript14B1 =
    "[14 closing 1] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript15A1 =
    "[15 opening 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript15D1 =
    "[15 after 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript15B1 =
    "[15 closing 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript16A1 =
    "[16 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript16A2 =
    "[16 opening 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript16A3 =
    "[16 opening 3] Listen: they always strike twice.";
// The words contain no marker, while the closing line of the same script does. Skipping
// replacement for a whole script because one of its lines has no marker would leave "{player}"
// visible in another.
inline constexpr std::string_view kChoiceScript16D1 = "[16 after 1] There is no turning back now.";
inline constexpr std::string_view kChoiceScript16D2 = "[16 after 2] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript16B1 =
    "[16 closing 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript17A1 =
    "[17 opening 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript17D1 =
    "[17 after 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript18A1 =
    "[18 opening 1] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript18A2 =
    "[18 opening 2] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript18D1 =
    "[18 after 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript19A1 =
    "[19 opening 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript19A2 =
    "[19 opening 2] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript19D1 =
    "[19 after 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript20A1 =
    "[20 opening 1] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript20A2 =
    "[20 opening 2] There is no turning back now.";
inline constexpr std::string_view kChoiceScript20D1 = "[20 after 1] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript21A1 =
    "[21 opening 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript21D1 =
    "[21 after 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript21B1 =
    "[21 closing 1] {player}, this is where it begins.";
// The tag holds the lower-case letter p, without a phase word or position, where the name has an
// upper-case P. A case-sensitive comparison between name and tag therefore has to allow for the
// difference.
inline constexpr std::string_view kChoiceScript21P = "[21 p] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript21Q =
    "[21 q] I have seen them fight before; watch their leader.";
// The field {0} takes one value by position, as in std::format, so passing 1 gives
// "ChoiceScript21: fixed kind launch 1". This is not the dialogue marker: a search for "{player}"
// finds nothing here, and a dialogue line passed to std::format would be rejected because "player"
// is not a valid argument position.
inline constexpr std::string_view kChoiceScript21FlagLog = "ChoiceScript21: fixed kind launch {0}";
// Two values are needed, and their order matters: the handler count is argument 0 and the step
// count argument 1. With 3 and 5 the text is "ChoiceScript21: 3 handlers, step count 5". If both
// are integers, swapping them still formats and gives a misleading line. With only one argument,
// std::format would fail on {1}.
inline constexpr std::string_view kChoiceScript21StepsLog =
    "ChoiceScript21: {0} handlers, step count {1}";
// There is no field in this text, so it is complete as it stands. Adding a {0} would need a
// matching change where the line is written, or the braces would either appear as text or fail to
// format.
inline constexpr std::string_view kChoiceScript21FinalLog =
    "ChoiceScript21: the closing dialogue starts";
// The prefix before the colon is the script's name spelled out in the literal, not taken from a
// type. Renaming the script leaves this and the other diagnostics with the old name until they are
// edited by hand, and filters that look for the prefix depend on its exact spelling.
inline constexpr std::string_view kChoiceScript21SingleStepLog =
    "ChoiceScript21: the single step runs";
// The value has neither a tag nor a marker, unlike the dialogue around it. Signals with equal text
// could not be told apart by that text, so the script number at the end has to remain different
// from one script to the next.
inline constexpr std::string_view kChoiceScript21Signal = "stage_signal_21";
inline constexpr std::string_view kChoiceScript22A1 =
    "[22 opening 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript22D1 =
    "[22 after 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript22B1 =
    "[22 closing 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript22P = "[22 p] {player}, you have done well so far.";
// The signal's ending matches the script number in its name. When a script is copied to make a new
// one, both have to change: a copy that kept "stage_signal_22" would share this script's signal
// text while its constant carried another name.
inline constexpr std::string_view kChoiceScript22Signal = "stage_signal_22";
inline constexpr std::string_view kChoiceScript23A1 =
    "[23 opening 1] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript23D1 = "[23 after 1] There is no turning back now.";
inline constexpr std::string_view kChoiceScript23B1 = "[23 closing 1] Quiet... do you hear that?";
// Script 23 uses three letter tags, p, q and r, where script 21 has p and q and script 22 only p.
// The letters are separate names with no count beside them, so an added one has to be named in the
// script before it has an effect.
inline constexpr std::string_view kChoiceScript23P =
    "[23 p] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript23Q = "[23 q] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript23R = "[23 r] {player}, this is where it begins.";
// A signal text and a dialogue line have the same type, std::string_view, so passing one where the
// other is meant compiles. The Signal ending in the name is the only help the reader gets at the
// call.
inline constexpr std::string_view kChoiceScript23Signal = "stage_signal_23";
inline constexpr std::string_view kChoiceScript24A1 =
    "[24 opening 1] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript24A2 =
    "[24 opening 2] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript24D1 =
    "[24 after 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript24B1 =
    "[24 closing 1] The wind has turned. Something is wrong.";
// Scripts 24 and 25 have a signal but no p, q or r line, so the presence of one does not imply the
// other.
inline constexpr std::string_view kChoiceScript24Signal = "stage_signal_24";
inline constexpr std::string_view kChoiceScript25A1 =
    "[25 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript25A2 =
    "[25 opening 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript25A3 =
    "[25 opening 3] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript25A4 =
    "[25 opening 4] There is no turning back now.";
inline constexpr std::string_view kChoiceScript25A5 = "[25 opening 5] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript25D1 =
    "[25 after 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript25B1 =
    "[25 closing 1] They are coming from the ridge.";
// Signal constants are declared for scripts 21 to 25 and stop here. Composing "stage_signal_" plus
// a number for a script outside that range gives a text that matches no constant in this
// namespace.
inline constexpr std::string_view kChoiceScript25Signal = "stage_signal_25";
inline constexpr std::string_view kChoiceScript26A1 =
    "[26 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript26A2 =
    "[26 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript26A3 =
    "[26 opening 3] I have seen them fight before; watch their leader.";
// From here the set is again only opening, after and closing lines, without a signal. A helper
// that expects a signal for each script above 20 would not fit this one.
inline constexpr std::string_view kChoiceScript26D1 =
    "[26 after 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript26B1 =
    "[26 closing 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript27A1 =
    "[27 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript27A2 =
    "[27 opening 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript27A3 =
    "[27 opening 3] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript27A4 =
    "[27 opening 4] There is no turning back now.";
inline constexpr std::string_view kChoiceScript27D1 = "[27 after 1] Quiet... do you hear that?";
// The second after line has a marker and the first has none. Whether replacement is needed has to
// be decided for each line, not once for each phase.
inline constexpr std::string_view kChoiceScript27D2 =
    "[27 after 2] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript27B1 =
    "[27 closing 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript28A1 =
    "[28 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript28A2 =
    "[28 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript28A3 =
    "[28 opening 3] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript28A4 =
    "[28 opening 4] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript28A5 =
    "[28 opening 5] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript28A6 =
    "[28 opening 6] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript28A7 =
    "[28 opening 7] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript28A8 =
    "[28 opening 8] Listen: they always strike twice.";
// Nine openings, as in script 10, but only three after lines follow. The similar opening count
// does not make the two scripts interchangeable, and a shared loop bound for both phases would run
// past the D constants.
inline constexpr std::string_view kChoiceScript28A9 =
    "[28 opening 9] There is no turning back now.";
inline constexpr std::string_view kChoiceScript28D1 = "[28 after 1] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript28D2 =
    "[28 after 2] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript28D3 =
    "[28 after 3] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript28B1 =
    "[28 closing 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript29A1 =
    "[29 opening 1] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript29A2 =
    "[29 opening 2] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript29A3 =
    "[29 opening 3] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript29D1 =
    "[29 after 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript29D2 =
    "[29 after 2] Ready yourself. This one will not be easy.";
// The marker directly follows the tag, so a short name and a long one both shift the rest of the
// sentence. The size of this view is the length before replacement: a three-letter name makes the
// shown text five characters shorter, since the marker has eight.
inline constexpr std::string_view kChoiceScript29B1 =
    "[29 closing 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript30A1 =
    "[30 opening 1] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript30A2 =
    "[30 opening 2] There is no turning back now.";
inline constexpr std::string_view kChoiceScript30A3 = "[30 opening 3] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript30D1 =
    "[30 after 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript30B1 =
    "[30 closing 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript31A1 =
    "[31 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript31A2 =
    "[31 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript31D1 =
    "[31 after 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript31D2 =
    "[31 after 2] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript31B1 =
    "[31 closing 1] The wind has turned. Something is wrong.";
// Equal wording in several scripts does not mean a shared constant. Only the text with its tag is
// unique, so a correction to this sentence has to be repeated in the other scripts that use it, if
// they are to stay equal.
inline constexpr std::string_view kChoiceScript32A1 =
    "[32 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript32A2 =
    "[32 opening 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript32A3 =
    "[32 opening 3] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript32D1 = "[32 after 1] There is no turning back now.";
inline constexpr std::string_view kChoiceScript32D2 = "[32 after 2] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript32B1 =
    "[32 closing 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript33A1 =
    "[33 opening 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript33A2 =
    "[33 opening 2] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript33D1 =
    "[33 after 1] Do not let them reach the gate.";
// This is the last line marked as closing. The scripts declared after it have no B constant, so
// code for one of them has to end without a closing of its own or use a shared line.
inline constexpr std::string_view kChoiceScript33B1 =
    "[33 closing 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript34A1 =
    "[34 opening 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript34A2 =
    "[34 opening 2] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript34D1 =
    "[34 after 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript35A1 =
    "[35 opening 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript35A2 =
    "[35 opening 2] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript35D1 = "[35 after 1] There is no turning back now.";
// The three dots are plain ASCII characters and not a single ellipsis sign. The other texts are
// ASCII as well, so for them the view's size equals the number of characters; a typographic sign
// would break that in UTF-8.
inline constexpr std::string_view kChoiceScript36A1 = "[36 opening 1] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript36A2 =
    "[36 opening 2] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript36D1 =
    "[36 after 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript37A1 =
    "[37 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript37A2 =
    "[37 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript37A3 =
    "[37 opening 3] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript37D1 =
    "[37 after 1] Hold the line a little longer, {player}.";
// Script 38 has two openings and neither an after nor a closing line, the only such set here. Code
// that reaches for a first after line in each script would find no kChoiceScript38D1 to compile
// against.
inline constexpr std::string_view kChoiceScript38A1 =
    "[38 opening 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript38A2 =
    "[38 opening 2] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript39A1 =
    "[39 opening 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript39A2 =
    "[39 opening 2] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript39A3 =
    "[39 opening 3] There is no turning back now.";
inline constexpr std::string_view kChoiceScript39A4 = "[39 opening 4] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript39D1 =
    "[39 after 1] Stay close, {player}, and keep your guard up.";
// The dotted form returns here, with only S2.1 present. An S2 line does not imply an S3 line as it
// did in script 09.
inline constexpr std::string_view kChoiceScript39S2L1 = "[39 S2.1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript40A1 =
    "[40 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript40A2 =
    "[40 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript40A3 =
    "[40 opening 3] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript40A4 =
    "[40 opening 4] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript40A5 =
    "[40 opening 5] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript40D1 =
    "[40 after 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript40D2 =
    "[40 after 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript40D3 =
    "[40 after 3] Listen: they always strike twice.";
// The S lines come after the D lines in the list, though their tags give no phase word that ties
// them to either phase. The list order should not be read as the order in which the script shows
// them.
inline constexpr std::string_view kChoiceScript40S2L1 = "[40 S2.1] There is no turning back now.";
inline constexpr std::string_view kChoiceScript40S3L1 = "[40 S3.1] Quiet... do you hear that?";
// This is the one S line with a second position: S stays at 3 and L goes to 2. The tag "S3.2" is
// not a decimal fraction; both parts are whole numbers and have to be compared separately.
inline constexpr std::string_view kChoiceScript40S3L2 =
    "[40 S3.2] Stay close, {player}, and keep your guard up.";
// Script 41 has sixteen openings, the longest run of one phase. As with script 10, A1 is the
// beginning of later names, here A10 to A16, so a missing digit still compiles and picks another
// line.
inline constexpr std::string_view kChoiceScript41A1 =
    "[41 opening 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript41A2 =
    "[41 opening 2] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript41A3 =
    "[41 opening 3] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript41A4 =
    "[41 opening 4] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript41A5 =
    "[41 opening 5] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript41A6 =
    "[41 opening 6] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript41A7 =
    "[41 opening 7] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript41A8 =
    "[41 opening 8] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript41A9 =
    "[41 opening 9] Listen: they always strike twice.";
// The tag now needs two digits, which makes it one character longer than in A9. In sorted text
// "[41 opening 10]" comes straight after "[41 opening 1]" and before "[41 opening 2]", so a sorted
// list would show the tenth line second.
inline constexpr std::string_view kChoiceScript41A10 =
    "[41 opening 10] There is no turning back now.";
inline constexpr std::string_view kChoiceScript41A11 = "[41 opening 11] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript41A12 =
    "[41 opening 12] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript41A13 =
    "[41 opening 13] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript41A14 =
    "[41 opening 14] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript41A15 =
    "[41 opening 15] Do not let them reach the gate.";
// Nothing marks this as the end of the run. An array or loop that is meant to cover the openings
// has to be given the count 16 and extended by hand when an A17 is added.
inline constexpr std::string_view kChoiceScript41A16 =
    "[41 opening 16] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript41D1 =
    "[41 after 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript41D2 =
    "[41 after 2] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript42A1 =
    "[42 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript42A2 =
    "[42 opening 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript42A3 =
    "[42 opening 3] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript42A4 =
    "[42 opening 4] There is no turning back now.";
inline constexpr std::string_view kChoiceScript42A5 = "[42 opening 5] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript42A6 =
    "[42 opening 6] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript42A7 =
    "[42 opening 7] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript42A8 =
    "[42 opening 8] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript42A9 =
    "[42 opening 9] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript42A10 =
    "[42 opening 10] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript42A11 =
    "[42 opening 11] Hold the line a little longer, {player}.";
// The after run starts at 1 although eleven openings precede it, so the position within the
// script's full list is not the number in the tag: this is the twelfth constant of script 42.
inline constexpr std::string_view kChoiceScript42D1 =
    "[42 after 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript42D2 =
    "[42 after 2] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript42D3 =
    "[42 after 3] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript42D4 =
    "[42 after 4] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript42D5 = "[42 after 5] There is no turning back now.";
inline constexpr std::string_view kChoiceScript42D6 = "[42 after 6] Quiet... do you hear that?";
// With eleven openings and seven after lines this script has 18 lines, as many as script 41 with
// sixteen and two. An equal total says nothing about how the phases are split, so a check on the
// total alone would miss a line put under the wrong phase.
inline constexpr std::string_view kChoiceScript42D7 =
    "[42 after 7] Stay close, {player}, and keep your guard up.";
// The script numbers step from 42 to 51 here. They are labels, not dense indexes: a table indexed
// by script number would have empty places, and a loop from 1 to the highest number would meet
// numbers with no lines.
inline constexpr std::string_view kChoiceScript51A1 =
    "[51 opening 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript51A2 =
    "[51 opening 2] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript51A3 =
    "[51 opening 3] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript51A4 =
    "[51 opening 4] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript51D1 =
    "[51 after 1] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript51D2 =
    "[51 after 2] The wind has turned. Something is wrong.";
// The tag is what separates this line from script 42's first opening, which has the same words.
// Copying a block from there to extend this script means changing the number in both the name and
// the tag of each copied line.
inline constexpr std::string_view kChoiceScript52A1 =
    "[52 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript52A2 =
    "[52 opening 2] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript52A3 =
    "[52 opening 3] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript52A4 =
    "[52 opening 4] There is no turning back now.";
inline constexpr std::string_view kChoiceScript52D1 = "[52 after 1] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript53A1 =
    "[53 opening 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript53A2 =
    "[53 opening 2] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript53A3 =
    "[53 opening 3] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript53D1 =
    "[53 after 1] Do not let them reach the gate.";
// Lines without a marker still pass through the same type and can share a display path with the
// others. Replacing nothing is the normal outcome for this one, not an error to report.
inline constexpr std::string_view kChoiceScript54A1 =
    "[54 opening 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript54A2 =
    "[54 opening 2] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript54A3 =
    "[54 opening 3] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript54A4 =
    "[54 opening 4] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript54D1 =
    "[54 after 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript55A1 =
    "[55 opening 1] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript55A2 =
    "[55 opening 2] There is no turning back now.";
inline constexpr std::string_view kChoiceScript55A3 = "[55 opening 3] Quiet... do you hear that?";
// The marker stands in the middle of the sentence, between two commas. Cutting the view there, for
// instance to a fixed width before replacement, could leave half a marker that no search would
// match, so any shortening belongs after the name is in place.
inline constexpr std::string_view kChoiceScript55D1 =
    "[55 after 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript55D2 =
    "[55 after 2] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript56A1 =
    "[56 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript56A2 =
    "[56 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript56A3 =
    "[56 opening 3] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript56A4 =
    "[56 opening 4] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript56A5 =
    "[56 opening 5] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript56A6 =
    "[56 opening 6] Ready yourself. This one will not be easy.";
// After six openings the number falls back to 1. Logs or captures that keep only the number and
// drop the phase word could not tell this line from the script's first opening.
inline constexpr std::string_view kChoiceScript56D1 =
    "[56 after 1] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript57A1 =
    "[57 opening 1] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript57A2 =
    "[57 opening 2] There is no turning back now.";
inline constexpr std::string_view kChoiceScript57A3 = "[57 opening 3] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript57A4 =
    "[57 opening 4] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript57D1 =
    "[57 after 1] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript58A1 =
    "[58 opening 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript58A2 =
    "[58 opening 2] Do not let them reach the gate.";
inline constexpr std::string_view kChoiceScript58A3 =
    "[58 opening 3] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript58A4 =
    "[58 opening 4] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript58D1 =
    "[58 after 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript58D2 =
    "[58 after 2] Ready yourself. This one will not be easy.";
// Scripts from 51 to 60 have between one and three after lines, and this is one that has three.
// Reusing a neighbour's sequence code needs a check of the count, because a leftover D3 from here
// does not exist for script 59.
inline constexpr std::string_view kChoiceScript58D3 =
    "[58 after 3] {player}, you have done well so far.";
inline constexpr std::string_view kChoiceScript59A1 =
    "[59 opening 1] Listen: they always strike twice.";
inline constexpr std::string_view kChoiceScript59A2 =
    "[59 opening 2] There is no turning back now.";
inline constexpr std::string_view kChoiceScript59D1 = "[59 after 1] Quiet... do you hear that?";
inline constexpr std::string_view kChoiceScript60A1 =
    "[60 opening 1] Stay close, {player}, and keep your guard up.";
inline constexpr std::string_view kChoiceScript60A2 =
    "[60 opening 2] They are coming from the ridge.";
inline constexpr std::string_view kChoiceScript60D1 =
    "[60 after 1] {player}, this is where it begins.";
inline constexpr std::string_view kChoiceScript60D2 =
    "[60 after 2] Do not let them reach the gate.";
// The numbers step again, from 60 to 91. Two digits are still enough, so the tag width stays the
// same as for earlier scripts; a number of 100 or more would make it one character longer.
inline constexpr std::string_view kChoiceScript91A1 =
    "[91 opening 1] I have seen them fight before; watch their leader.";
inline constexpr std::string_view kChoiceScript91A2 =
    "[91 opening 2] Hold the line a little longer, {player}.";
inline constexpr std::string_view kChoiceScript91D1 =
    "[91 after 1] The wind has turned. Something is wrong.";
inline constexpr std::string_view kChoiceScript92A1 =
    "[92 opening 1] Ready yourself. This one will not be easy.";
inline constexpr std::string_view kChoiceScript92A2 =
    "[92 opening 2] {player}, you have done well so far.";
// A new line goes inside this namespace as an inline constexpr view. Leaving out inline would give
// each including source file its own copy of the view, and pointing a view at a temporary string
// instead of a literal would not give it storage that lasts.
inline constexpr std::string_view kChoiceScript92D1 =
    "[92 after 1] Listen: they always strike twice.";

}  // namespace Tarv::DataGame::StageScriptTexts
