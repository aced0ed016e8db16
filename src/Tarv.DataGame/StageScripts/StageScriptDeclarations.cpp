// The stage catalogue: one declaration per script, run by DeclaredChoiceScript.

#include "Tarv.DataGame/StageScripts/StageScriptDeclarations.h"

#include <algorithm>

#include "Tarv.DataGame/StageScripts/StageScriptTexts.h"

namespace Tarv::DataGame {

namespace StageScriptDeclarations {

namespace Texts = ::Tarv::DataGame::StageScriptTexts;

namespace {

// Stores the stage catalogue as constant data. For each script a chain of static arrays runs from
// entries, marker toggles and opponent keys to steps, then to plans, then to one
// StageScriptDeclaration, and each level holds non-owning spans over the level before it. Each
// array is therefore a namespace-scope object defined above its user, so the spans stay valid for
// the whole program. The pointer table kAll near the end fixes the catalogue order, and the two
// accessors below it expose that table whole or search it by Name. A new declaration is reachable
// through them only once its address is in kAll.
constexpr EntryDecl kChoiceScript01OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript01A1}};
// Entries are filled by position: visual, layout, text. EntryVisual is a scoped enum and does not
// convert to or from std::int32_t, so swapping the first two values fails to compile. Inserting a
// new field into EntryDecl anywhere but at its end would shift the meaning of these rows.
constexpr EntryDecl kChoiceScript01OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript01D1}};
constexpr EntryDecl kChoiceScript01OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript01B1}};
// An array even for a single key, because StepDecl::Keys is a span and needs storage that outlives
// it. The array has static storage, so the step can keep pointing at it; an array local to a
// function would leave the span dangling after the call.
constexpr std::string_view kChoiceScript01Plan0Step1Keys[] = {Texts::kOpponent037};
// Being constexpr, the step table is built at compile time, so a key or entry array that is not a
// constant expression breaks the build here and not the game at run time. Members left out take
// their defaults: no logs, no markers, no entries, no signal.
constexpr StepDecl kChoiceScript01Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript01Plan0Step1Keys}};
// The outer braces make the array and the inner ones its single PlanDecl. Writing .StepCount = 1
// engages the optional; leaving it out would give nullopt, which tells Init to keep the current
// StepCount and is not the same as 0. With one plan in the array, FixedKindLaunch has nothing to
// choose between.
constexpr PlanDecl kChoiceScript01Plans[] = {{.StepCount = 1, .Steps = kChoiceScript01Plan0Steps}};
}  // namespace

// Designated initializers must follow the member order of StageScriptDeclaration, so OptionsD
// stands before OptionsB and Hook after TitleKey; another order does not compile. This is the one
// declaration with the GuardFlags hook. ChoiceScript12 uses the same title without it, so the hook
// belongs to the script and does not follow from the title.
const StageScriptDeclaration kChoiceScript01{.Name = "ChoiceScript01",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript01OptionsA,
                                             .OptionsD = kChoiceScript01OptionsD,
                                             .OptionsB = kChoiceScript01OptionsB,
                                             .TitleKey = Texts::kTitle1,
                                             .Hook = InitHook::GuardFlags,
                                             .Plans = kChoiceScript01Plans};

namespace {
// The unnamed namespace is reopened for each script, but within this file all those blocks are one
// and the same namespace. Array names must therefore differ between scripts, which is what the
// script name in front of each of them ensures.
constexpr EntryDecl kChoiceScript02OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript02A1}};
constexpr EntryDecl kChoiceScript02OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript02D1}};
// This script has a B text of its own, whereas ChoiceScript03 below points at kCommonClosingLine.
// Rewording the text here therefore touches this stage alone.
constexpr EntryDecl kChoiceScript02OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript02B1}};
constexpr std::string_view kChoiceScript02Plan0Step1Keys[] = {Texts::kOpponent001};
constexpr StepDecl kChoiceScript02Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript02Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript02Plans[] = {{.StepCount = 1, .Steps = kChoiceScript02Plan0Steps}};
}  // namespace

// Hook is left out and defaults to InitHook::None, so Init runs no extra for this script. The
// title kTitle2 is shared with ChoiceScript03, so a change to that constant shows up in both.
const StageScriptDeclaration kChoiceScript02{.Name = "ChoiceScript02",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript02OptionsA,
                                             .OptionsD = kChoiceScript02OptionsD,
                                             .OptionsB = kChoiceScript02OptionsB,
                                             .TitleKey = Texts::kTitle2,
                                             .Plans = kChoiceScript02Plans};

namespace {
constexpr EntryDecl kChoiceScript03OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript03A1}};
constexpr EntryDecl kChoiceScript03OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript03D1}};
// kCommonClosingLine is one constant used by the B list of many scripts in this catalogue. To
// reword it for a single stage, give that stage its own text constant; editing the shared one
// changes the line wherever it is used.
constexpr EntryDecl kChoiceScript03OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// The key is the one ChoiceScript01 uses, yet it sits in a separate array. That lets the opponents
// of one script change without touching the other.
constexpr std::string_view kChoiceScript03Plan0Step1Keys[] = {Texts::kOpponent037};
constexpr StepDecl kChoiceScript03Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript03Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript03Plans[] = {{.StepCount = 1, .Steps = kChoiceScript03Plan0Steps}};
}  // namespace

// Compared with ChoiceScript01 this row has the same opponent key but another title, no hook and
// the shared B line. Two scripts that agree on the encounter are still two rows, because
// FindStageScriptDeclaration selects by Name alone.
const StageScriptDeclaration kChoiceScript03{.Name = "ChoiceScript03",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript03OptionsA,
                                             .OptionsD = kChoiceScript03OptionsD,
                                             .OptionsB = kChoiceScript03OptionsB,
                                             .TitleKey = Texts::kTitle2,
                                             .Plans = kChoiceScript03Plans};

namespace {
// Array order is entry order: the span hands out A1, A2, A3, A4 as written here. To add a line in
// the middle, insert it at its place; nothing sorts the entries afterwards by the number in the
// constant's name.
constexpr EntryDecl kChoiceScript04OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript04A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript04A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript04A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript04A4}};
constexpr EntryDecl kChoiceScript04OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript04D1}};
constexpr EntryDecl kChoiceScript04OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript04Plan0Step1Keys[] = {Texts::kOpponent003};
constexpr StepDecl kChoiceScript04Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript04Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript04Plans[] = {{.StepCount = 1, .Steps = kChoiceScript04Plan0Steps}};
}  // namespace

// The number of entries is stated nowhere. Each span takes its size from the array it is built
// from, here 4 for OptionsA and 1 for OptionsD and OptionsB, so adding a row to an array needs no
// second edit in this initializer.
const StageScriptDeclaration kChoiceScript04{.Name = "ChoiceScript04",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript04OptionsA,
                                             .OptionsD = kChoiceScript04OptionsD,
                                             .OptionsB = kChoiceScript04OptionsB,
                                             .TitleKey = Texts::kTitle3,
                                             .Plans = kChoiceScript04Plans};

namespace {
// Both entries use EntryVisual::Default, which stands for the script's DefaultVisual and not for
// one of Visual1 to Visual9. That is why the declaration below can keep VisualCount at 0 although
// it has entries to show.
constexpr EntryDecl kChoiceScript05OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript05A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript05A2}};
constexpr EntryDecl kChoiceScript05OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript05D1}};
constexpr EntryDecl kChoiceScript05OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// This key turns up again in ChoiceScript34, ChoiceScript37 and ChoiceScript91. The constant lives
// in Texts, so changing its value there moves all of these stages together, while changing the
// name used here moves this one.
constexpr std::string_view kChoiceScript05Plan0Step1Keys[] = {Texts::kOpponent004};
constexpr StepDecl kChoiceScript05Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript05Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript05Plans[] = {{.StepCount = 1, .Steps = kChoiceScript05Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript05{.Name = "ChoiceScript05",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript05OptionsA,
                                             .OptionsD = kChoiceScript05OptionsD,
                                             .OptionsB = kChoiceScript05OptionsB,
                                             .TitleKey = Texts::kTitle4,
                                             .Plans = kChoiceScript05Plans};

namespace {
// Three entries on the default visual with layout 0. The layout is written out although 0 is also
// its default, because the rows are positional: Text is the third member and can't be given
// without the two before it.
constexpr EntryDecl kChoiceScript06OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript06A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript06A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript06A3}};
constexpr EntryDecl kChoiceScript06OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript06D1}};
constexpr EntryDecl kChoiceScript06OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript06Plan0Step1Keys[] = {Texts::kOpponent002};
constexpr StepDecl kChoiceScript06Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript06Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript06Plans[] = {{.StepCount = 1, .Steps = kChoiceScript06Plan0Steps}};
}  // namespace

// kTitle5 is used by this script, by ChoiceScript07 and by ChoiceScript55 further down. Sharing a
// title says nothing about the rest of the row; the three differ in their entries and in their
// opponent keys.
const StageScriptDeclaration kChoiceScript06{.Name = "ChoiceScript06",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript06OptionsA,
                                             .OptionsD = kChoiceScript06OptionsD,
                                             .OptionsB = kChoiceScript06OptionsB,
                                             .TitleKey = Texts::kTitle5,
                                             .Plans = kChoiceScript06Plans};

namespace {
constexpr EntryDecl kChoiceScript07OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript07A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript07A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript07A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript07A4}};
constexpr EntryDecl kChoiceScript07OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript07D1}};
constexpr EntryDecl kChoiceScript07OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Here the key is listed once; ChoiceScript58 lists the same key twice behind another one. The
// number of elements is part of the data, so a script that needs two of one opponent repeats the
// constant.
constexpr std::string_view kChoiceScript07Plan0Step1Keys[] = {Texts::kOpponent007};
constexpr StepDecl kChoiceScript07Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript07Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript07Plans[] = {{.StepCount = 1, .Steps = kChoiceScript07Plan0Steps}};
}  // namespace

// TitleKey is an optional, engaged here by the assignment from a string_view constant. Dropping
// the line would leave it empty, which the interpreter can tell apart from a title whose text is
// empty.
const StageScriptDeclaration kChoiceScript07{.Name = "ChoiceScript07",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript07OptionsA,
                                             .OptionsD = kChoiceScript07OptionsD,
                                             .OptionsB = kChoiceScript07OptionsB,
                                             .TitleKey = Texts::kTitle5,
                                             .Plans = kChoiceScript07Plans};

namespace {
constexpr EntryDecl kChoiceScript08OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript08A1}};
// The first entry pairs V1 with layout 1 and the second goes back to the default visual with
// layout 0. Layout is set per entry, so one list may mix them; the A3 entry of ChoiceScript37 is
// the other place in the catalogue with layout 1.
constexpr EntryDecl kChoiceScript08OptionsD[] = {
    {EntryVisual::V1, 1, Texts::kChoiceScript08D1},
    {EntryVisual::Default, 0, Texts::kChoiceScript08D2}};
constexpr EntryDecl kChoiceScript08OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript08Plan0Step1Keys[] = {Texts::kOpponent002};
constexpr StepDecl kChoiceScript08Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript08Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript08Plans[] = {{.StepCount = 1, .Steps = kChoiceScript08Plan0Steps}};
}  // namespace

// VisualCount is 1 because D1 shows V1. Across the catalogue the count equals the highest numbered
// visual an entry uses, and Default does not count. Raise it together with the prefab when an
// entry starts to use the next visual.
const StageScriptDeclaration kChoiceScript08{.Name = "ChoiceScript08",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript08OptionsA,
                                             .OptionsD = kChoiceScript08OptionsD,
                                             .OptionsB = kChoiceScript08OptionsB,
                                             .TitleKey = Texts::kTitle6,
                                             .Plans = kChoiceScript08Plans};

namespace {
// Sets the starting state before the base Init: marker 1 shown, marker 2 hidden. Both are listed,
// including the hidden one, so the result does not depend on how the prefab was saved. Marker
// numbers count from 1, not from 0.
constexpr MarkerToggle kChoiceScript09BeforeInit[] = {{1, true}, {2, false}};
// These four lines are what Init puts into OptionsA. Steps 2 and 3 below clear that list before
// adding their own line, so none of the four is repeated in the later dialogues.
constexpr EntryDecl kChoiceScript09OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript09A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript09A2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript09A3},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript09A4}};
constexpr EntryDecl kChoiceScript09OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript09D1}};
constexpr EntryDecl kChoiceScript09OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript09B1}};
// Each step has its own key array, named after plan and step. The three encounters of this script
// use keys 123, 122 and 124 in that order, so the numbers in the constants do not follow the step
// order.
constexpr std::string_view kChoiceScript09Plan0Step1Keys[] = {Texts::kOpponent123};
// The one line step 2 shows. It is added after ClearOptionsA has emptied the list, so OptionsA
// then holds one entry and not the four from Init plus this one.
constexpr EntryDecl kChoiceScript09Plan0Step2Entries[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript09S2L1}};
constexpr std::string_view kChoiceScript09Plan0Step2Keys[] = {Texts::kOpponent122};
// Swaps the two markers: starting from 1 shown and 2 hidden, the step ends with 1 hidden and 2
// shown. The hiding has to be listed as well, since a toggle touches only the marker it names and
// marker 1 would otherwise stay visible beside marker 2.
constexpr MarkerToggle kChoiceScript09Plan0Step3Markers[] = {{1, false}, {2, true}};
constexpr EntryDecl kChoiceScript09Plan0Step3Entries[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript09S3L1}};
constexpr std::string_view kChoiceScript09Plan0Step3Keys[] = {Texts::kOpponent124};
// Step 1 starts its encounter at once, because the lines from Init already came before it. Steps 2
// and 3 first show a new dialogue and start the encounter from its continuation. Only step 3
// carries Markers, so the state set before Init holds through steps 1 and 2 and changes at the
// third.
constexpr StepDecl kChoiceScript09Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript09Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::DialogueThenEncounter,
     .ClearOptionsA = true,
     .Entries = kChoiceScript09Plan0Step2Entries,
     .Keys = kChoiceScript09Plan0Step2Keys},
    {.Number = 3,
     .Shape = StepShape::DialogueThenEncounter,
     .Markers = kChoiceScript09Plan0Step3Markers,
     .ClearOptionsA = true,
     .Entries = kChoiceScript09Plan0Step3Entries,
     .Keys = kChoiceScript09Plan0Step3Keys}};
// StepCount is a separate number and is not derived from the step array. Here it is 3 for three
// steps, so anyone adding or removing a step in this plan has to change both.
constexpr PlanDecl kChoiceScript09Plans[] = {{.StepCount = 3, .Steps = kChoiceScript09Plan0Steps}};
}  // namespace

// MarkerCount is 2 because the toggles before Init and in step 3 name markers 1 and 2. It
// describes what the prefab sets, so a toggle for marker 3 would call for a change to the prefab
// and to this number. TitleKey is left out, so the script has no title.
const StageScriptDeclaration kChoiceScript09{.Name = "ChoiceScript09",
                                             .VisualCount = 1,
                                             .MarkerCount = 2,
                                             .BeforeInit = kChoiceScript09BeforeInit,
                                             .OptionsA = kChoiceScript09OptionsA,
                                             .OptionsD = kChoiceScript09OptionsD,
                                             .OptionsB = kChoiceScript09OptionsB,
                                             .Plans = kChoiceScript09Plans};

namespace {
// All four lines use V1, not the default visual. The script derives from DeclaredChoiceScript like
// the others, so its dialogue comes from this data, while the rotation of objects is done by code
// in the class itself.
constexpr EntryDecl kRotatingSectionScriptOptionsA[] = {
    {EntryVisual::V1, 0, Texts::kRotatingSectionScriptA1},
    {EntryVisual::V1, 0, Texts::kRotatingSectionScriptA2},
    {EntryVisual::V1, 0, Texts::kRotatingSectionScriptA3},
    {EntryVisual::V1, 0, Texts::kRotatingSectionScriptA4}};
constexpr EntryDecl kRotatingSectionScriptOptionsD[] = {
    {EntryVisual::V1, 0, Texts::kRotatingSectionScriptD1}};
constexpr EntryDecl kRotatingSectionScriptOptionsB[] = {
    {EntryVisual::V1, 0, Texts::kRotatingSectionScriptB1}};
// The same key three times gives a span of size 3, and the repeats are separate elements. The
// re-deal in RotatingSectionScript hands out three section keys over the battle units, so changing
// the number of opponents here needs a look at that code too.
constexpr std::string_view kRotatingSectionScriptPlan0Step1Keys[] = {
    Texts::kOpponent125, Texts::kOpponent125, Texts::kOpponent125};
// One step without markers or signal. What changes between battles in this stage is the dealing of
// section keys in RotatingSectionScript::RerollSections, which is not expressed in this table and
// can't be changed from here.
constexpr StepDecl kRotatingSectionScriptPlan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kRotatingSectionScriptPlan0Step1Keys}};
constexpr PlanDecl kRotatingSectionScriptPlans[] = {
    {.StepCount = 1, .Steps = kRotatingSectionScriptPlan0Steps}};
}  // namespace

// No Hook is set, because RotatingSectionScript::Init calls StageHookA on slot 0 by itself before
// it runs the declared part. A controller hook added here would come on top of that call. Init
// also throws before the declared part when RotationObjects is empty, and then none of this data
// is used.
const StageScriptDeclaration kRotatingSectionScript{.Name = "RotatingSectionScript",
                                                    .VisualCount = 1,
                                                    .MarkerCount = 0,
                                                    .OptionsA = kRotatingSectionScriptOptionsA,
                                                    .OptionsD = kRotatingSectionScriptOptionsD,
                                                    .OptionsB = kRotatingSectionScriptOptionsB,
                                                    .Plans = kRotatingSectionScriptPlans};

namespace {
// Nine entries over three visuals. A1 to A4 stay on V1, then V4 and V6 take turns from A5 to A9,
// starting and ending on V4. The visual belongs to its text, so moving a line means moving the
// whole row.
constexpr EntryDecl kChoiceScript10OptionsA[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript10A1}, {EntryVisual::V1, 0, Texts::kChoiceScript10A2},
    {EntryVisual::V1, 0, Texts::kChoiceScript10A3}, {EntryVisual::V1, 0, Texts::kChoiceScript10A4},
    {EntryVisual::V4, 0, Texts::kChoiceScript10A5}, {EntryVisual::V6, 0, Texts::kChoiceScript10A6},
    {EntryVisual::V4, 0, Texts::kChoiceScript10A7}, {EntryVisual::V6, 0, Texts::kChoiceScript10A8},
    {EntryVisual::V4, 0, Texts::kChoiceScript10A9}};
// Twelve entries, and the list that needs most of this script's visuals: V1 to V8 each occur at
// least once. D4 is the row that uses V8, and it alone forces VisualCount up to 8 in the
// declaration below.
constexpr EntryDecl kChoiceScript10OptionsD[] = {{EntryVisual::V4, 0, Texts::kChoiceScript10D1},
                                                 {EntryVisual::V6, 0, Texts::kChoiceScript10D2},
                                                 {EntryVisual::V4, 0, Texts::kChoiceScript10D3},
                                                 {EntryVisual::V8, 0, Texts::kChoiceScript10D4},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript10D5},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript10D6},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript10D7},
                                                 {EntryVisual::V7, 0, Texts::kChoiceScript10D8},
                                                 {EntryVisual::V5, 0, Texts::kChoiceScript10D9},
                                                 {EntryVisual::V7, 0, Texts::kChoiceScript10D10},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript10D11},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript10D12}};
// Two entries, one on V4 and one on V6. OptionsB is a span like the other lists and is not limited
// to a single closing line, even though one entry is the usual case in this catalogue.
constexpr EntryDecl kChoiceScript10OptionsB[] = {{EntryVisual::V4, 0, Texts::kChoiceScript10B1},
                                                 {EntryVisual::V6, 0, Texts::kChoiceScript10B2}};
// Three different keys in the order 011, 009, 126. The array keeps the order as written, so
// sorting the constants by number would be a change of data and not just of layout.
constexpr std::string_view kChoiceScript10Plan0Step1Keys[] = {
    Texts::kOpponent011, Texts::kOpponent009, Texts::kOpponent126};
constexpr StepDecl kChoiceScript10Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript10Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript10Plans[] = {{.StepCount = 1, .Steps = kChoiceScript10Plan0Steps}};
}  // namespace

// This is the one declaration that asks for ControllerHookB. The hook runs before the entries are
// filled in, unlike ControllerHookAOnFlag, which comes at the end of Init and depends on a
// setting; the two can't be exchanged without moving the call.
const StageScriptDeclaration kChoiceScript10{.Name = "ChoiceScript10",
                                             .VisualCount = 8,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript10OptionsA,
                                             .OptionsD = kChoiceScript10OptionsD,
                                             .OptionsB = kChoiceScript10OptionsB,
                                             .Hook = InitHook::ControllerHookB,
                                             .Plans = kChoiceScript10Plans};

namespace {
// Seven lines: three on V1, three on V2 and a last one on V1 again. Init places them in OptionsA;
// the script's only step clears that list, so they belong to the opening and are not carried into
// the step.
constexpr EntryDecl kChoiceScript11OptionsA[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript11A1}, {EntryVisual::V1, 0, Texts::kChoiceScript11A2},
    {EntryVisual::V1, 0, Texts::kChoiceScript11A3}, {EntryVisual::V2, 0, Texts::kChoiceScript11A4},
    {EntryVisual::V2, 0, Texts::kChoiceScript11A5}, {EntryVisual::V2, 0, Texts::kChoiceScript11A6},
    {EntryVisual::V1, 0, Texts::kChoiceScript11A7}};
constexpr EntryDecl kChoiceScript11OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript11D1}};
constexpr EntryDecl kChoiceScript11OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript11B1}};
constexpr std::string_view kChoiceScript11Plan0Step1Keys[] = {
    Texts::kOpponent050, Texts::kOpponent072, Texts::kOpponent112};
// A dialogue step without Entries. ClearOptionsA empties the list and nothing is added, so
// ShowOptionsThen gets an empty OptionsA and the encounter starts from the continuation. With
// StepShape::Encounter it would start from the handler instead, so the shape matters even when
// there is no line to show.
constexpr StepDecl kChoiceScript11Plan0Steps[] = {{.Number = 1,
                                                   .Shape = StepShape::DialogueThenEncounter,
                                                   .ClearOptionsA = true,
                                                   .Keys = kChoiceScript11Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript11Plans[] = {{.StepCount = 1, .Steps = kChoiceScript11Plan0Steps}};
}  // namespace

// VisualCount is 2: A4 to A6 and D1 use V2, the rest V1. Hook, TitleKey and both log lines are
// left out and keep their empty defaults, so Init does no more than fill the lists and register
// the steps.
const StageScriptDeclaration kChoiceScript11{.Name = "ChoiceScript11",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript11OptionsA,
                                             .OptionsD = kChoiceScript11OptionsD,
                                             .OptionsB = kChoiceScript11OptionsB,
                                             .Plans = kChoiceScript11Plans};

namespace {
constexpr EntryDecl kChoiceScript12OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript12A1}};
constexpr EntryDecl kChoiceScript12OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript12D1}};
constexpr EntryDecl kChoiceScript12OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// ChoiceScript35 uses this key twice, this script once. The two arrays are independent, so the
// size of one encounter does not follow the other.
constexpr std::string_view kChoiceScript12Plan0Step1Keys[] = {Texts::kOpponent005};
constexpr StepDecl kChoiceScript12Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript12Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript12Plans[] = {{.StepCount = 1, .Steps = kChoiceScript12Plan0Steps}};
}  // namespace

// Has the same title as ChoiceScript01 but no GuardFlags hook. When copying a row as the start of
// a new script, check Hook on its own, since nothing ties it to the title.
const StageScriptDeclaration kChoiceScript12{.Name = "ChoiceScript12",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript12OptionsA,
                                             .OptionsD = kChoiceScript12OptionsD,
                                             .OptionsB = kChoiceScript12OptionsB,
                                             .TitleKey = Texts::kTitle1,
                                             .Plans = kChoiceScript12Plans};

namespace {
constexpr EntryDecl kChoiceScript13OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript13A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript13A2}};
// The D and B lines move to V2 while the A lines above stay on V1. That makes 2 the highest visual
// in use and so the VisualCount of this script.
constexpr EntryDecl kChoiceScript13OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript13D1}};
constexpr EntryDecl kChoiceScript13OptionsB[] = {{EntryVisual::V2, 0, Texts::kChoiceScript13B1}};
// Listed in falling order: 083, 082, 081. Nothing in this table sorts the keys, so the order
// written here is the order in the span the step carries.
constexpr std::string_view kChoiceScript13Plan0Step1Keys[] = {
    Texts::kOpponent083, Texts::kOpponent082, Texts::kOpponent081};
constexpr StepDecl kChoiceScript13Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript13Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript13Plans[] = {{.StepCount = 1, .Steps = kChoiceScript13Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript13{.Name = "ChoiceScript13",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript13OptionsA,
                                             .OptionsD = kChoiceScript13OptionsD,
                                             .OptionsB = kChoiceScript13OptionsB,
                                             .Plans = kChoiceScript13Plans};

namespace {
constexpr EntryDecl kChoiceScript14OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript14A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript14A2}};
// Five entries: two on V1, two on V2, and back to V1 for the last. The visual is repeated on each
// row because an entry does not inherit anything from the row before it; leaving it at Default
// would switch to DefaultVisual.
constexpr EntryDecl kChoiceScript14OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript14D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript14D2},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript14D3},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript14D4},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript14D5}};
constexpr EntryDecl kChoiceScript14OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript14B1}};
// One key followed by another key twice, so the step has three elements but two distinct
// opponents. Removing the repeat would shrink the span from 3 to 2.
constexpr std::string_view kChoiceScript14Plan0Step1Keys[] = {
    Texts::kOpponent075, Texts::kOpponent062, Texts::kOpponent062};
// Same pattern as in ChoiceScript11: the dialogue step clears OptionsA and adds nothing.
// ClearOptionsA = true is also the default and is written out here to make plain that the Init
// lines are dropped at this point.
constexpr StepDecl kChoiceScript14Plan0Steps[] = {{.Number = 1,
                                                   .Shape = StepShape::DialogueThenEncounter,
                                                   .ClearOptionsA = true,
                                                   .Keys = kChoiceScript14Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript14Plans[] = {{.StepCount = 1, .Steps = kChoiceScript14Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript14{.Name = "ChoiceScript14",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript14OptionsA,
                                             .OptionsD = kChoiceScript14OptionsD,
                                             .OptionsB = kChoiceScript14OptionsB,
                                             .Plans = kChoiceScript14Plans};

namespace {
constexpr EntryDecl kChoiceScript15OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript15A1}};
constexpr EntryDecl kChoiceScript15OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript15D1}};
constexpr EntryDecl kChoiceScript15OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript15B1}};
// Key 112 stands here twice and is also used once in ChoiceScript11. The three arrays of this
// script's dialogue hold one line each, so its opening is much shorter than that of the script it
// shares the opponent with.
constexpr std::string_view kChoiceScript15Plan0Step1Keys[] = {
    Texts::kOpponent096, Texts::kOpponent112, Texts::kOpponent112};
constexpr StepDecl kChoiceScript15Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript15Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript15Plans[] = {{.StepCount = 1, .Steps = kChoiceScript15Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript15{.Name = "ChoiceScript15",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript15OptionsA,
                                             .OptionsD = kChoiceScript15OptionsD,
                                             .OptionsB = kChoiceScript15OptionsB,
                                             .Plans = kChoiceScript15Plans};

namespace {
// A3 is the only entry of this script on V2; the D and B lines use V1. If A3 is removed or moved
// to V1, VisualCount can drop from 2 to 1, provided the prefab follows.
constexpr EntryDecl kChoiceScript16OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript16A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript16A2},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript16A3}};
constexpr EntryDecl kChoiceScript16OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript16D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript16D2}};
constexpr EntryDecl kChoiceScript16OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript16B1}};
// Three different keys with no repeats. The span refers to this array and copies nothing, so the
// array may not be turned into a local or a temporary while the step table points at it.
constexpr std::string_view kChoiceScript16Plan0Step1Keys[] = {
    Texts::kOpponent073, Texts::kOpponent115, Texts::kOpponent098};
constexpr StepDecl kChoiceScript16Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript16Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript16Plans[] = {{.StepCount = 1, .Steps = kChoiceScript16Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript16{.Name = "ChoiceScript16",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript16OptionsA,
                                             .OptionsD = kChoiceScript16OptionsD,
                                             .OptionsB = kChoiceScript16OptionsB,
                                             .Plans = kChoiceScript16Plans};

namespace {
constexpr EntryDecl kChoiceScript17OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript17A1}};
constexpr EntryDecl kChoiceScript17OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript17D1}};
constexpr EntryDecl kChoiceScript17OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Two elements with the same key. The repeat is how the catalogue expresses a count, since a step
// has no separate field for the number of opponents.
constexpr std::string_view kChoiceScript17Plan0Step1Keys[] = {Texts::kOpponent006,
                                                              Texts::kOpponent006};
constexpr StepDecl kChoiceScript17Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript17Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript17Plans[] = {{.StepCount = 1, .Steps = kChoiceScript17Plan0Steps}};
}  // namespace

// kTitle7 is used by this script alone in the catalogue, so that constant can change without an
// effect on another stage. The B line is the shared one, so the same is not true of it.
const StageScriptDeclaration kChoiceScript17{.Name = "ChoiceScript17",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript17OptionsA,
                                             .OptionsD = kChoiceScript17OptionsD,
                                             .OptionsB = kChoiceScript17OptionsB,
                                             .TitleKey = Texts::kTitle7,
                                             .Plans = kChoiceScript17Plans};

namespace {
constexpr EntryDecl kChoiceScript18OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript18A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript18A2}};
constexpr EntryDecl kChoiceScript18OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript18D1}};
constexpr EntryDecl kChoiceScript18OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// ChoiceScript04 lists this key once; here it stands twice. ChoiceScript34 and ChoiceScript91 use
// it again in mixed groups, so the constant links four stages.
constexpr std::string_view kChoiceScript18Plan0Step1Keys[] = {Texts::kOpponent003,
                                                              Texts::kOpponent003};
constexpr StepDecl kChoiceScript18Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript18Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript18Plans[] = {{.StepCount = 1, .Steps = kChoiceScript18Plan0Steps}};
}  // namespace

// From here on kTitle8 is the title of many scripts. It can't serve to tell them apart; the Name
// string is what identifies a declaration, and it has to stay unique.
const StageScriptDeclaration kChoiceScript18{.Name = "ChoiceScript18",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript18OptionsA,
                                             .OptionsD = kChoiceScript18OptionsD,
                                             .OptionsB = kChoiceScript18OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript18Plans};

namespace {
constexpr EntryDecl kChoiceScript19OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript19A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript19A2}};
constexpr EntryDecl kChoiceScript19OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript19D1}};
constexpr EntryDecl kChoiceScript19OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Two different keys, 024 and 028. ChoiceScript18 has the same shape of data with one key
// repeated, and both give a span of size 2.
constexpr std::string_view kChoiceScript19Plan0Step1Keys[] = {Texts::kOpponent024,
                                                              Texts::kOpponent028};
constexpr StepDecl kChoiceScript19Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript19Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript19Plans[] = {{.StepCount = 1, .Steps = kChoiceScript19Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript19{.Name = "ChoiceScript19",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript19OptionsA,
                                             .OptionsD = kChoiceScript19OptionsD,
                                             .OptionsB = kChoiceScript19OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript19Plans};

namespace {
constexpr EntryDecl kChoiceScript20OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript20A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript20A2}};
constexpr EntryDecl kChoiceScript20OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript20D1}};
constexpr EntryDecl kChoiceScript20OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// The keys 038, 035 and 036 come back in ChoiceScript31, spread over its two steps together with
// three other keys. The lists are separate, so a change here does not reach that script.
constexpr std::string_view kChoiceScript20Plan0Step1Keys[] = {
    Texts::kOpponent038, Texts::kOpponent035, Texts::kOpponent036};
constexpr StepDecl kChoiceScript20Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript20Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript20Plans[] = {{.StepCount = 1, .Steps = kChoiceScript20Plan0Steps}};
}  // namespace

// Only default visuals are used, so VisualCount stays 0 although three opponents are listed.
// VisualCount is about the fields on the script's prefab and has no link to the number of keys.
const StageScriptDeclaration kChoiceScript20{.Name = "ChoiceScript20",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript20OptionsA,
                                             .OptionsD = kChoiceScript20OptionsD,
                                             .OptionsB = kChoiceScript20OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript20Plans};

namespace {
// Starts with marker 1 shown and markers 2 and 3 hidden, for both plans alike, because BeforeInit
// belongs to the declaration and is applied before a plan matters. The later steps are written
// against this state and name just the markers they change.
constexpr MarkerToggle kChoiceScript21BeforeInit[] = {{1, true}, {2, false}, {3, false}};
// The single line both plans start from. The second plan appends two more entries behind it
// through ExtraOptionsA, so at the end of Init the list has 1 entry with the first plan and 3 with
// the second.
constexpr EntryDecl kChoiceScript21OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript21A1}};
// The only use of V4 in this script. The A, B and step entries go up to V3, so this row is the
// reason why VisualCount is 4.
constexpr EntryDecl kChoiceScript21OptionsD[] = {{EntryVisual::V4, 0, Texts::kChoiceScript21D1}};
constexpr EntryDecl kChoiceScript21OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript21B1}};
constexpr std::string_view kChoiceScript21Plan0Step1Keys[] = {Texts::kOpponent030};
// Moves the display from marker 1 to marker 2. Marker 3 is not named because it is still hidden
// from BeforeInit. Written as shown states of markers 1, 2, 3: yes, no, no becomes no, yes, no.
constexpr MarkerToggle kChoiceScript21Plan0Step2Markers[] = {{1, false}, {2, true}};
// The second encounter adds key 029 in front of the 030 that step 1 had alone. The third uses
// three keys that occur in neither of them.
constexpr std::string_view kChoiceScript21Plan0Step2Keys[] = {Texts::kOpponent029,
                                                              Texts::kOpponent030};
// Marker 1 is not named, because step 2 hid it already. The step turns no, yes, no into no, no,
// yes. It depends on step 2 having run, so the steps of this plan can't be reordered without
// rewriting their toggles.
constexpr MarkerToggle kChoiceScript21Plan0Step3Markers[] = {{2, false}, {3, true}};
// The two lines P and Q shown before the last encounter. The second plan lists the same constants
// in kChoiceScript21Plan1ExtraA; keep both lists the same if the two ways into this encounter
// should go on showing the same text.
constexpr EntryDecl kChoiceScript21Plan0Step3Entries[] = {
    {EntryVisual::V2, 0, Texts::kChoiceScript21P}, {EntryVisual::V3, 0, Texts::kChoiceScript21Q}};
// The keys of the last encounter, repeated in the same order in kChoiceScript21Plan1Step1Keys.
// They are two arrays, so a change to one is not picked up by the other plan.
constexpr std::string_view kChoiceScript21Plan0Step3Keys[] = {
    Texts::kOpponent043, Texts::kOpponent046, Texts::kOpponent045};
// The long plan, taken when FixedKindLaunch is set. Step 1 fights directly; step 2 is a dialogue
// step with no entries, so OptionsA is empty when shown; step 3 shows P and Q, writes the final
// log, then publishes the signal and starts the encounter from the continuation. The signal is on
// step 3 alone, so the first two encounters publish nothing.
constexpr StepDecl kChoiceScript21Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript21Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::DialogueThenEncounter,
     .Markers = kChoiceScript21Plan0Step2Markers,
     .ClearOptionsA = true,
     .Keys = kChoiceScript21Plan0Step2Keys},
    {.Number = 3,
     .Shape = StepShape::DialogueThenEncounter,
     .Markers = kChoiceScript21Plan0Step3Markers,
     .ClearOptionsA = true,
     .Entries = kChoiceScript21Plan0Step3Entries,
     .ContinuationLog = Texts::kChoiceScript21FinalLog,
     .Signal = Texts::kChoiceScript21Signal,
     .Keys = kChoiceScript21Plan0Step3Keys}};
// In the short plan P and Q are added during Init and not by a step. OptionsA then reads A1, P, Q,
// and the step must leave the list alone for these lines to remain in it.
constexpr EntryDecl kChoiceScript21Plan1ExtraA[] = {{EntryVisual::V2, 0, Texts::kChoiceScript21P},
                                                    {EntryVisual::V3, 0, Texts::kChoiceScript21Q}};
// All three markers are named here, unlike in the long plan, where step 2 has already hidden
// marker 1. Coming straight from BeforeInit, marker 1 is still shown, so it has to be hidden in
// the same step that shows marker 3: yes, no, no becomes no, no, yes.
constexpr MarkerToggle kChoiceScript21Plan1Step1Markers[] = {{1, false}, {2, false}, {3, true}};
constexpr std::string_view kChoiceScript21Plan1Step1Keys[] = {
    Texts::kOpponent043, Texts::kOpponent046, Texts::kOpponent045};
// The short plan's only step goes directly to the last encounter. ClearOptionsA must be false: the
// default is true and would drop A1, P and Q, and since the step has no Entries the dialogue would
// then be empty. FirstLog is written at the start of the step, before the markers change.
constexpr StepDecl kChoiceScript21Plan1Steps[] = {
    {.Number = 1,
     .Shape = StepShape::DialogueThenEncounter,
     .FirstLog = Texts::kChoiceScript21SingleStepLog,
     .Markers = kChoiceScript21Plan1Step1Markers,
     .ClearOptionsA = false,
     .ContinuationLog = Texts::kChoiceScript21FinalLog,
     .Signal = Texts::kChoiceScript21Signal,
     .Keys = kChoiceScript21Plan1Step1Keys}};
// The position in this array is the meaning: element 0 is taken when FixedKindLaunch is set,
// element 1 when it is clear. Swapping the two would compile and silently exchange the three-step
// and the one-step course. Each plan brings its own StepCount, 3 or 1.
constexpr PlanDecl kChoiceScript21Plans[] = {{.StepCount = 3, .Steps = kChoiceScript21Plan0Steps},
                                             {.StepCount = 1,
                                              .ExtraOptionsA = kChoiceScript21Plan1ExtraA,
                                              .Steps = kChoiceScript21Plan1Steps}};
}  // namespace

// The only declaration with EntriesLog and StepsLog. The first records the value of the flag that
// picks the plan, the second the handler count next to StepCount, so the log shows which plan was
// taken. With these defaults left empty, as in the other scripts, the lines are not written.
const StageScriptDeclaration kChoiceScript21{.Name = "ChoiceScript21",
                                             .VisualCount = 4,
                                             .MarkerCount = 3,
                                             .BeforeInit = kChoiceScript21BeforeInit,
                                             .OptionsA = kChoiceScript21OptionsA,
                                             .OptionsD = kChoiceScript21OptionsD,
                                             .OptionsB = kChoiceScript21OptionsB,
                                             .EntriesLog = Texts::kChoiceScript21FlagLog,
                                             .StepsLog = Texts::kChoiceScript21StepsLog,
                                             .Plans = kChoiceScript21Plans};

namespace {
constexpr EntryDecl kChoiceScript22OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript22A1}};
constexpr EntryDecl kChoiceScript22OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript22D1}};
constexpr EntryDecl kChoiceScript22OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript22B1}};
// The pair 029 and 030 comes first here and again behind key 042 in step 2. The short plan has 042
// on its own, so the pair is met only in the long plan.
constexpr std::string_view kChoiceScript22Plan0Step1Keys[] = {Texts::kOpponent029,
                                                              Texts::kOpponent030};
// The line P, shown before the second encounter of the long plan. It replaces A1, because the step
// clears the list first. The short plan adds the same constant behind A1 instead.
constexpr EntryDecl kChoiceScript22Plan0Step2Entries[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript22P}};
// Three keys here against one in the short plan. Unlike in ChoiceScript21, the last encounters of
// the two plans differ, so these arrays can't be merged into one.
constexpr std::string_view kChoiceScript22Plan0Step2Keys[] = {
    Texts::kOpponent042, Texts::kOpponent029, Texts::kOpponent030};
// Two steps: a direct encounter, then a dialogue followed by the encounter that carries the
// signal. No step changes markers, and the script declares none. The signal constant is the same
// in both plans, so a listener can't tell from its text which plan was running.
constexpr StepDecl kChoiceScript22Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript22Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::DialogueThenEncounter,
     .ClearOptionsA = true,
     .Entries = kChoiceScript22Plan0Step2Entries,
     .Signal = Texts::kChoiceScript22Signal,
     .Keys = kChoiceScript22Plan0Step2Keys}};
// Appended after A1 during Init, so OptionsA holds two entries, A1 and P, when the short plan is
// chosen. The long plan does not get this extra line until its second step.
constexpr EntryDecl kChoiceScript22Plan1ExtraA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript22P}};
constexpr std::string_view kChoiceScript22Plan1Step1Keys[] = {Texts::kOpponent042};
// ClearOptionsA = false keeps A1 and P in the list for this step's dialogue. The step has no
// Entries of its own, so the text comes wholly from what Init collected. The signal goes out right
// before the encounter, after the dialogue has finished.
constexpr StepDecl kChoiceScript22Plan1Steps[] = {{.Number = 1,
                                                   .Shape = StepShape::DialogueThenEncounter,
                                                   .ClearOptionsA = false,
                                                   .Signal = Texts::kChoiceScript22Signal,
                                                   .Keys = kChoiceScript22Plan1Step1Keys}};
// FixedKindLaunch set gives the plan with StepCount 2, clear gives the one with StepCount 1 and
// the extra line. ExtraOptionsA is left out of the first plan and is then an empty span, so Init
// appends nothing.
constexpr PlanDecl kChoiceScript22Plans[] = {{.StepCount = 2, .Steps = kChoiceScript22Plan0Steps},
                                             {.StepCount = 1,
                                              .ExtraOptionsA = kChoiceScript22Plan1ExtraA,
                                              .Steps = kChoiceScript22Plan1Steps}};
}  // namespace

// Although there are two plans, the declaration has no log lines, so the choice leaves no trace in
// the log from here. The visuals go up to V2, used by D1.
const StageScriptDeclaration kChoiceScript22{.Name = "ChoiceScript22",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript22OptionsA,
                                             .OptionsD = kChoiceScript22OptionsD,
                                             .OptionsB = kChoiceScript22OptionsB,
                                             .Plans = kChoiceScript22Plans};

namespace {
// Marker 1 shown and marker 2 hidden before the base Init. This state is the same for both plans,
// since the choice between them does not affect BeforeInit.
constexpr MarkerToggle kChoiceScript23BeforeInit[] = {{1, true}, {2, false}};
constexpr EntryDecl kChoiceScript23OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript23A1}};
constexpr EntryDecl kChoiceScript23OptionsD[] = {{EntryVisual::V4, 0, Texts::kChoiceScript23D1}};
constexpr EntryDecl kChoiceScript23OptionsB[] = {{EntryVisual::V2, 0, Texts::kChoiceScript23B1}};
// Key 029 twice and 030 once, a span of three. ChoiceScript22 opens with the same two keys once
// each, so the repeat is what makes this encounter different.
constexpr std::string_view kChoiceScript23Plan0Step1Keys[] = {
    Texts::kOpponent029, Texts::kOpponent029, Texts::kOpponent030};
// Replaces marker 1 by marker 2 when the long plan reaches its second step. Both markers have to
// be named, since showing one does not hide the other.
constexpr MarkerToggle kChoiceScript23Plan0Step2Markers[] = {{1, false}, {2, true}};
// Three lines P, Q, R, with Q on V3 between two lines on V2. The short plan repeats the same rows,
// visuals included, in kChoiceScript23Plan1ExtraA, so an edit to a visual here has a counterpart
// there.
constexpr EntryDecl kChoiceScript23Plan0Step2Entries[] = {
    {EntryVisual::V2, 0, Texts::kChoiceScript23P},
    {EntryVisual::V3, 0, Texts::kChoiceScript23Q},
    {EntryVisual::V2, 0, Texts::kChoiceScript23R}};
constexpr std::string_view kChoiceScript23Plan0Step2Keys[] = {Texts::kOpponent044};
// Step 1 fights without a dialogue. Step 2 toggles the markers, drops the Init line, adds P, Q and
// R, and publishes its signal just before the encounter starts. The signal is thus tied to the
// start of the second encounter and does not report that it was won.
constexpr StepDecl kChoiceScript23Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript23Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::DialogueThenEncounter,
     .Markers = kChoiceScript23Plan0Step2Markers,
     .ClearOptionsA = true,
     .Entries = kChoiceScript23Plan0Step2Entries,
     .Signal = Texts::kChoiceScript23Signal,
     .Keys = kChoiceScript23Plan0Step2Keys}};
// With the short plan, Init builds OptionsA from A1 plus these three, four entries in all. In the
// long plan the second step shows three, because A1 is cleared away first.
constexpr EntryDecl kChoiceScript23Plan1ExtraA[] = {{EntryVisual::V2, 0, Texts::kChoiceScript23P},
                                                    {EntryVisual::V3, 0, Texts::kChoiceScript23Q},
                                                    {EntryVisual::V2, 0, Texts::kChoiceScript23R}};
// The same single key as in step 2 of the long plan, kept in an array of its own. Both plans end
// in an encounter with this key; if one is changed, decide whether the other should follow.
constexpr std::string_view kChoiceScript23Plan1Step1Keys[] = {Texts::kOpponent044};
// Keeps the four lines that Init collected, since ClearOptionsA is false and there are no Entries.
// The step names no markers, so it leaves them in the state BeforeInit gave them.
constexpr StepDecl kChoiceScript23Plan1Steps[] = {{.Number = 1,
                                                   .Shape = StepShape::DialogueThenEncounter,
                                                   .ClearOptionsA = false,
                                                   .Signal = Texts::kChoiceScript23Signal,
                                                   .Keys = kChoiceScript23Plan1Step1Keys}};
// Element 0 belongs to a set FixedKindLaunch and element 1 to a clear one, as in the other
// two-plan scripts. Adding a third element would have no effect on that choice, which knows two
// values.
constexpr PlanDecl kChoiceScript23Plans[] = {{.StepCount = 2, .Steps = kChoiceScript23Plan0Steps},
                                             {.StepCount = 1,
                                              .ExtraOptionsA = kChoiceScript23Plan1ExtraA,
                                              .Steps = kChoiceScript23Plan1Steps}};
}  // namespace

// VisualCount is 4 because of D1, the one row on V4. A, B and the step lines use V1 to V3.
// MarkerCount is 2, matching the toggles in BeforeInit and in step 2 of the long plan.
const StageScriptDeclaration kChoiceScript23{.Name = "ChoiceScript23",
                                             .VisualCount = 4,
                                             .MarkerCount = 2,
                                             .BeforeInit = kChoiceScript23BeforeInit,
                                             .OptionsA = kChoiceScript23OptionsA,
                                             .OptionsD = kChoiceScript23OptionsD,
                                             .OptionsB = kChoiceScript23OptionsB,
                                             .Plans = kChoiceScript23Plans};

namespace {
// A1 uses V1 and A2 uses V2, while the D and B lines below use V3. Each of the three visuals is
// therefore in use, and none can be dropped from the prefab without changing a row here.
constexpr EntryDecl kChoiceScript24OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript24A1},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript24A2}};
constexpr EntryDecl kChoiceScript24OptionsD[] = {{EntryVisual::V3, 0, Texts::kChoiceScript24D1}};
constexpr EntryDecl kChoiceScript24OptionsB[] = {{EntryVisual::V3, 0, Texts::kChoiceScript24B1}};
constexpr std::string_view kChoiceScript24Plan0Step1Keys[] = {Texts::kOpponent040};
// A signal on a step of shape Encounter: it is published right before the encounter starts, with
// no dialogue between. A signal does not need the dialogue shape; the first encounter steps of
// ChoiceScript21 to ChoiceScript23 leave it empty because nothing is to be published there.
constexpr StepDecl kChoiceScript24Plan0Steps[] = {{.Number = 1,
                                                   .Shape = StepShape::Encounter,
                                                   .Signal = Texts::kChoiceScript24Signal,
                                                   .Keys = kChoiceScript24Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript24Plans[] = {{.StepCount = 1, .Steps = kChoiceScript24Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript24{.Name = "ChoiceScript24",
                                             .VisualCount = 3,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript24OptionsA,
                                             .OptionsD = kChoiceScript24OptionsD,
                                             .OptionsB = kChoiceScript24OptionsB,
                                             .Plans = kChoiceScript24Plans};

namespace {
// Five lines that move through V1, V3, V2, V3 and V4. The numbers name visual fields of the prefab
// and say nothing about order, so V2 may well come after V3.
constexpr EntryDecl kChoiceScript25OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript25A1},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript25A2},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript25A3},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript25A4},
                                                 {EntryVisual::V4, 0, Texts::kChoiceScript25A5}};
constexpr EntryDecl kChoiceScript25OptionsD[] = {{EntryVisual::V3, 0, Texts::kChoiceScript25D1}};
constexpr EntryDecl kChoiceScript25OptionsB[] = {{EntryVisual::V4, 0, Texts::kChoiceScript25B1}};
constexpr std::string_view kChoiceScript25Plan0Step1Keys[] = {Texts::kOpponent041};
// Like ChoiceScript24, the step fights at once and publishes a signal of its own first. Each of
// the two scripts has its own signal constant, so a listener can tell them apart by the text.
constexpr StepDecl kChoiceScript25Plan0Steps[] = {{.Number = 1,
                                                   .Shape = StepShape::Encounter,
                                                   .Signal = Texts::kChoiceScript25Signal,
                                                   .Keys = kChoiceScript25Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript25Plans[] = {{.StepCount = 1, .Steps = kChoiceScript25Plan0Steps}};
}  // namespace

// VisualCount is 4, required by A5 and B1. The script has one plan, so the signal is published
// whatever FixedKindLaunch says, in contrast to scripts whose plans could differ on that point.
const StageScriptDeclaration kChoiceScript25{.Name = "ChoiceScript25",
                                             .VisualCount = 4,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript25OptionsA,
                                             .OptionsD = kChoiceScript25OptionsD,
                                             .OptionsB = kChoiceScript25OptionsB,
                                             .Plans = kChoiceScript25Plans};

namespace {
// The first line uses V2 and the second V1, so the visual shown first is not Visual1. When
// checking the prefab, go by the visual named in the row and not by its position.
constexpr EntryDecl kChoiceScript26OptionsA[] = {{EntryVisual::V2, 0, Texts::kChoiceScript26A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript26A2},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript26A3}};
constexpr EntryDecl kChoiceScript26OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript26D1}};
constexpr EntryDecl kChoiceScript26OptionsB[] = {{EntryVisual::V2, 0, Texts::kChoiceScript26B1}};
constexpr std::string_view kChoiceScript26Plan0Step1Keys[] = {Texts::kOpponent039};
constexpr StepDecl kChoiceScript26Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript26Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript26Plans[] = {{.StepCount = 1, .Steps = kChoiceScript26Plan0Steps}};
}  // namespace

// No signal and no hook, unlike the two scripts before it, although the layout of the row is the
// same. Its title is also left out, and TitleKey stays an empty optional, not an empty string.
const StageScriptDeclaration kChoiceScript26{.Name = "ChoiceScript26",
                                             .VisualCount = 3,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript26OptionsA,
                                             .OptionsD = kChoiceScript26OptionsD,
                                             .OptionsB = kChoiceScript26OptionsB,
                                             .Plans = kChoiceScript26Plans};

namespace {
// V3 and V1 take turns over the four lines. V2 does not occur here but in D1 below, so the three
// visuals of this script are only all used when both lists are counted.
constexpr EntryDecl kChoiceScript27OptionsA[] = {{EntryVisual::V3, 0, Texts::kChoiceScript27A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript27A2},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript27A3},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript27A4}};
constexpr EntryDecl kChoiceScript27OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript27D1},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript27D2}};
constexpr EntryDecl kChoiceScript27OptionsB[] = {{EntryVisual::V3, 0, Texts::kChoiceScript27B1}};
constexpr std::string_view kChoiceScript27Plan0Step1Keys[] = {Texts::kOpponent047};
constexpr StepDecl kChoiceScript27Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript27Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript27Plans[] = {{.StepCount = 1, .Steps = kChoiceScript27Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript27{.Name = "ChoiceScript27",
                                             .VisualCount = 3,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript27OptionsA,
                                             .OptionsD = kChoiceScript27OptionsD,
                                             .OptionsB = kChoiceScript27OptionsB,
                                             .Plans = kChoiceScript27Plans};

namespace {
// Nine lines over seven visuals; V6 is missing here and appears in D2. The list opens and closes
// with V7 and V8, so the highest visuals are needed from the first lines on.
constexpr EntryDecl kChoiceScript28OptionsA[] = {
    {EntryVisual::V7, 0, Texts::kChoiceScript28A1}, {EntryVisual::V8, 0, Texts::kChoiceScript28A2},
    {EntryVisual::V8, 0, Texts::kChoiceScript28A3}, {EntryVisual::V1, 0, Texts::kChoiceScript28A4},
    {EntryVisual::V2, 0, Texts::kChoiceScript28A5}, {EntryVisual::V4, 0, Texts::kChoiceScript28A6},
    {EntryVisual::V5, 0, Texts::kChoiceScript28A7}, {EntryVisual::V3, 0, Texts::kChoiceScript28A8},
    {EntryVisual::V8, 0, Texts::kChoiceScript28A9}};
// V8, V6, V8: this list supplies the one visual that OptionsA does not use. Together the two lists
// cover V1 to V8 without a gap.
constexpr EntryDecl kChoiceScript28OptionsD[] = {{EntryVisual::V8, 0, Texts::kChoiceScript28D1},
                                                 {EntryVisual::V6, 0, Texts::kChoiceScript28D2},
                                                 {EntryVisual::V8, 0, Texts::kChoiceScript28D3}};
constexpr EntryDecl kChoiceScript28OptionsB[] = {{EntryVisual::V8, 0, Texts::kChoiceScript28B1}};
constexpr std::string_view kChoiceScript28Plan0Step1Keys[] = {Texts::kOpponent048};
constexpr StepDecl kChoiceScript28Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript28Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript28Plans[] = {{.StepCount = 1, .Steps = kChoiceScript28Plan0Steps}};
}  // namespace

// VisualCount 8 is still one below what EntryVisual can name, since the enum ends at V9. A ninth
// visual would fit without a change to the enum; a tenth would not.
const StageScriptDeclaration kChoiceScript28{.Name = "ChoiceScript28",
                                             .VisualCount = 8,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript28OptionsA,
                                             .OptionsD = kChoiceScript28OptionsD,
                                             .OptionsB = kChoiceScript28OptionsB,
                                             .Plans = kChoiceScript28Plans};

namespace {
constexpr EntryDecl kChoiceScript29OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript29A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript29A2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript29A3}};
constexpr EntryDecl kChoiceScript29OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript29D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript29D2}};
constexpr EntryDecl kChoiceScript29OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript29B1}};
// Key 071 once and 057 twice. ChoiceScript39 uses 071 three times in its first step, so the two
// stages share an opponent but not the make-up of the group.
constexpr std::string_view kChoiceScript29Plan0Step1Keys[] = {
    Texts::kOpponent071, Texts::kOpponent057, Texts::kOpponent057};
constexpr StepDecl kChoiceScript29Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript29Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript29Plans[] = {{.StepCount = 1, .Steps = kChoiceScript29Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript29{.Name = "ChoiceScript29",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript29OptionsA,
                                             .OptionsD = kChoiceScript29OptionsD,
                                             .OptionsB = kChoiceScript29OptionsB,
                                             .Plans = kChoiceScript29Plans};

namespace {
// Both markers get an explicit state, marker 1 shown and marker 2 hidden. The pairs are
// positional: the first value is the marker number, a std::uint8_t, and the second says whether it
// is shown.
constexpr MarkerToggle kChoiceScript30BeforeInit[] = {{1, true}, {2, false}};
constexpr EntryDecl kChoiceScript30OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript30A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript30A2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript30A3}};
constexpr EntryDecl kChoiceScript30OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript30D1}};
constexpr EntryDecl kChoiceScript30OptionsB[] = {{EntryVisual::V2, 0, Texts::kChoiceScript30B1}};
// Keys 014, 013 and 015, one each. ChoiceScript31 uses these three as well but splits them over
// two steps, so the same opponents are grouped differently there.
constexpr std::string_view kChoiceScript30Plan0Step1Keys[] = {
    Texts::kOpponent014, Texts::kOpponent013, Texts::kOpponent015};
constexpr MarkerToggle kChoiceScript30Plan0Step2Markers[] = {{1, false}, {2, true}};
// Key 013 is first and last with 015 between. Equal keys need not be neighbours; the span keeps
// them at positions 0 and 2 just as written.
constexpr std::string_view kChoiceScript30Plan0Step2Keys[] = {
    Texts::kOpponent013, Texts::kOpponent015, Texts::kOpponent013};
constexpr StepDecl kChoiceScript30Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript30Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::Encounter,
     .Markers = kChoiceScript30Plan0Step2Markers,
     .Keys = kChoiceScript30Plan0Step2Keys}};
constexpr PlanDecl kChoiceScript30Plans[] = {{.StepCount = 1, .Steps = kChoiceScript30Plan0Steps}};
}  // namespace

// MarkerCount is 2, as the toggles name markers 1 and 2, and VisualCount is 2, as the D and B
// lines use V2. The two counts are equal by chance and describe different fields of the prefab.
const StageScriptDeclaration kChoiceScript30{.Name = "ChoiceScript30",
                                             .VisualCount = 2,
                                             .MarkerCount = 2,
                                             .BeforeInit = kChoiceScript30BeforeInit,
                                             .OptionsA = kChoiceScript30OptionsA,
                                             .OptionsD = kChoiceScript30OptionsD,
                                             .OptionsB = kChoiceScript30OptionsB,
                                             .Plans = kChoiceScript30Plans};

namespace {
constexpr EntryDecl kChoiceScript31OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript31A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript31A2}};
constexpr EntryDecl kChoiceScript31OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript31D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript31D2}};
constexpr EntryDecl kChoiceScript31OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript31B1}};
// The two steps of this script use six different keys, none of them twice. They are the three
// distinct keys of ChoiceScript30 together with the three of ChoiceScript20, here dealt as 013,
// 015, 035 and then 014, 036, 038.
constexpr std::string_view kChoiceScript31Plan0Step1Keys[] = {
    Texts::kOpponent013, Texts::kOpponent015, Texts::kOpponent035};
constexpr std::string_view kChoiceScript31Plan0Step2Keys[] = {
    Texts::kOpponent014, Texts::kOpponent036, Texts::kOpponent038};
// Both steps have shape Encounter, so the second one starts from its handler without a dialogue.
// OptionsA from Init is not touched by either, since clearing and adding entries belong to
// dialogue steps.
constexpr StepDecl kChoiceScript31Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript31Plan0Step1Keys},
    {.Number = 2, .Shape = StepShape::Encounter, .Keys = kChoiceScript31Plan0Step2Keys}};
// Two steps and StepCount 2. A third encounter would need a key array, a row with Number 3 in the
// step table and this value raised to 3.
constexpr PlanDecl kChoiceScript31Plans[] = {{.StepCount = 2, .Steps = kChoiceScript31Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript31{.Name = "ChoiceScript31",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript31OptionsA,
                                             .OptionsD = kChoiceScript31OptionsD,
                                             .OptionsB = kChoiceScript31OptionsB,
                                             .Plans = kChoiceScript31Plans};

namespace {
// Marker 1 is on and marker 2 off when the script starts. Step 2 below turns exactly this state
// round, so its toggles and these have to be changed together.
constexpr MarkerToggle kChoiceScript32BeforeInit[] = {{1, true}, {2, false}};
constexpr EntryDecl kChoiceScript32OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript32A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript32A2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript32A3}};
constexpr EntryDecl kChoiceScript32OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript32D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript32D2}};
constexpr EntryDecl kChoiceScript32OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript32B1}};
// The pair 113 and 114 makes up the first encounter and returns behind key 019 in the second.
// ChoiceScript60 uses the same two keys, with 114 doubled.
constexpr std::string_view kChoiceScript32Plan0Step1Keys[] = {Texts::kOpponent113,
                                                              Texts::kOpponent114};
// From shown, hidden to hidden, shown for markers 1 and 2. The change happens at the start of the
// second step, so the first encounter still has marker 1 on display.
constexpr MarkerToggle kChoiceScript32Plan0Step2Markers[] = {{1, false}, {2, true}};
constexpr std::string_view kChoiceScript32Plan0Step2Keys[] = {
    Texts::kOpponent019, Texts::kOpponent113, Texts::kOpponent114};
// An Encounter step may carry markers: step 2 switches them and then starts the encounter
// directly. Markers are not tied to the dialogue shape, which is needed only when new lines are to
// be shown in between.
constexpr StepDecl kChoiceScript32Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript32Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::Encounter,
     .Markers = kChoiceScript32Plan0Step2Markers,
     .Keys = kChoiceScript32Plan0Step2Keys}};
// StepCount 2 agrees with the two rows above. The number is written by hand, so it does not change
// by itself when a row is added.
constexpr PlanDecl kChoiceScript32Plans[] = {{.StepCount = 2, .Steps = kChoiceScript32Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript32{.Name = "ChoiceScript32",
                                             .VisualCount = 1,
                                             .MarkerCount = 2,
                                             .BeforeInit = kChoiceScript32BeforeInit,
                                             .OptionsA = kChoiceScript32OptionsA,
                                             .OptionsD = kChoiceScript32OptionsD,
                                             .OptionsB = kChoiceScript32OptionsB,
                                             .Plans = kChoiceScript32Plans};

namespace {
constexpr EntryDecl kChoiceScript33OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript33A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript33A2}};
constexpr EntryDecl kChoiceScript33OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript33D1}};
constexpr EntryDecl kChoiceScript33OptionsB[] = {{EntryVisual::V1, 0, Texts::kChoiceScript33B1}};
// Three steps share some keys: 027 and 018 are in the first two, in a different order. The first
// step adds 026 and the second 016, so each of them has one opponent that the other lacks.
constexpr std::string_view kChoiceScript33Plan0Step1Keys[] = {
    Texts::kOpponent026, Texts::kOpponent027, Texts::kOpponent018};
constexpr std::string_view kChoiceScript33Plan0Step2Keys[] = {
    Texts::kOpponent016, Texts::kOpponent018, Texts::kOpponent027};
// Two keys, 025 and 017, neither of which occurs in the two steps before. The size of a step's key
// list may vary within one plan, because each step has a span of its own length.
constexpr std::string_view kChoiceScript33Plan0Step3Keys[] = {Texts::kOpponent025,
                                                              Texts::kOpponent017};
// Three direct encounters in a row. No step has entries, markers or a signal, so the whole
// dialogue of this script is what Init puts into its three lists. Number runs 1, 2, 3 along with
// the array positions 0, 1, 2.
constexpr StepDecl kChoiceScript33Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript33Plan0Step1Keys},
    {.Number = 2, .Shape = StepShape::Encounter, .Keys = kChoiceScript33Plan0Step2Keys},
    {.Number = 3, .Shape = StepShape::Encounter, .Keys = kChoiceScript33Plan0Step3Keys}};
constexpr PlanDecl kChoiceScript33Plans[] = {{.StepCount = 3, .Steps = kChoiceScript33Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript33{.Name = "ChoiceScript33",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript33OptionsA,
                                             .OptionsD = kChoiceScript33OptionsD,
                                             .OptionsB = kChoiceScript33OptionsB,
                                             .Plans = kChoiceScript33Plans};

namespace {
constexpr EntryDecl kChoiceScript34OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript34A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript34A2}};
// This D text is also used by ChoiceScript38. Editing the constant for this stage changes that one
// too; for different texts, give one of them a constant of its own.
constexpr EntryDecl kChoiceScript34OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript34D1}};
constexpr EntryDecl kChoiceScript34OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// One opponent of the first kind and two of the second. ChoiceScript91 uses the same two keys once
// each, which makes it the smaller group of two.
constexpr std::string_view kChoiceScript34Plan0Step1Keys[] = {
    Texts::kOpponent003, Texts::kOpponent004, Texts::kOpponent004};
constexpr StepDecl kChoiceScript34Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript34Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript34Plans[] = {{.StepCount = 1, .Steps = kChoiceScript34Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript34{.Name = "ChoiceScript34",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript34OptionsA,
                                             .OptionsD = kChoiceScript34OptionsD,
                                             .OptionsB = kChoiceScript34OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript34Plans};

namespace {
constexpr EntryDecl kChoiceScript35OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript35A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript35A2}};
constexpr EntryDecl kChoiceScript35OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript35D1}};
constexpr EntryDecl kChoiceScript35OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Doubles the single key of ChoiceScript12. Nothing links the two arrays, so changing the opponent
// in one leaves the other as it is.
constexpr std::string_view kChoiceScript35Plan0Step1Keys[] = {Texts::kOpponent005,
                                                              Texts::kOpponent005};
constexpr StepDecl kChoiceScript35Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript35Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript35Plans[] = {{.StepCount = 1, .Steps = kChoiceScript35Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript35{.Name = "ChoiceScript35",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript35OptionsA,
                                             .OptionsD = kChoiceScript35OptionsD,
                                             .OptionsB = kChoiceScript35OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript35Plans};

namespace {
constexpr EntryDecl kChoiceScript36OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript36A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript36A2}};
constexpr EntryDecl kChoiceScript36OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript36D1}};
constexpr EntryDecl kChoiceScript36OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Key 072 leads and 002 follows twice. Both are used elsewhere, 072 in ChoiceScript11 and 002 in
// ChoiceScript06 and ChoiceScript08, so a change to the constants in Texts reaches those stages as
// well.
constexpr std::string_view kChoiceScript36Plan0Step1Keys[] = {
    Texts::kOpponent072, Texts::kOpponent002, Texts::kOpponent002};
constexpr StepDecl kChoiceScript36Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript36Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript36Plans[] = {{.StepCount = 1, .Steps = kChoiceScript36Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript36{.Name = "ChoiceScript36",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript36OptionsA,
                                             .OptionsD = kChoiceScript36OptionsD,
                                             .OptionsB = kChoiceScript36OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript36Plans};

namespace {
// Two lines on the default visual, then one on V1 with layout 1. The layout holds for that row
// alone: the D and B entries below are back at layout 0.
constexpr EntryDecl kChoiceScript37OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript37A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript37A2},
    {EntryVisual::V1, 1, Texts::kChoiceScript37A3}};
// V2 appears here for the only time in this script, and V1 only in A3 above. Each of the two
// visuals depends on one row, so removing a row may leave a prefab field without a use.
constexpr EntryDecl kChoiceScript37OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript37D1}};
constexpr EntryDecl kChoiceScript37OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript37Plan0Step1Keys[] = {Texts::kOpponent004};
constexpr StepDecl kChoiceScript37Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript37Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript37Plans[] = {{.StepCount = 1, .Steps = kChoiceScript37Plan0Steps}};
}  // namespace

// VisualCount is 2 although three different visuals are shown, because the default one is not part
// of the count. By the same rule a script that uses nothing but Default has 0.
const StageScriptDeclaration kChoiceScript37{.Name = "ChoiceScript37",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript37OptionsA,
                                             .OptionsD = kChoiceScript37OptionsD,
                                             .OptionsB = kChoiceScript37OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript37Plans};

namespace {
constexpr EntryDecl kChoiceScript38OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript38A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript38A2}};
// Points at the D text of ChoiceScript34 and not at one named after this script. The name in front
// of a text constant therefore does not prove that a single script uses it; search the whole
// catalogue before editing or removing one.
constexpr EntryDecl kChoiceScript38OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript34D1}};
constexpr EntryDecl kChoiceScript38OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// The keys 051, 055 and 056 occur in no other script of the catalogue. Apart from them and its A
// lines this script looks like ChoiceScript34: the same D text, B line and title.
constexpr std::string_view kChoiceScript38Plan0Step1Keys[] = {
    Texts::kOpponent051, Texts::kOpponent055, Texts::kOpponent056};
constexpr StepDecl kChoiceScript38Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript38Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript38Plans[] = {{.StepCount = 1, .Steps = kChoiceScript38Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript38{.Name = "ChoiceScript38",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript38OptionsA,
                                             .OptionsD = kChoiceScript38OptionsD,
                                             .OptionsB = kChoiceScript38OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript38Plans};

namespace {
constexpr EntryDecl kChoiceScript39OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript39A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript39A2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript39A3},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript39A4}};
constexpr EntryDecl kChoiceScript39OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript39D1}};
// The shared closing line shown on V1, where many other scripts show it on the default visual.
// Text and visual are independent, so a common text does not force a common picture.
constexpr EntryDecl kChoiceScript39OptionsB[] = {{EntryVisual::V1, 0, Texts::kCommonClosingLine}};
// Three times the same key. An empty or shorter array would compile just as well, so the number of
// elements is something to check by eye after an edit.
constexpr std::string_view kChoiceScript39Plan0Step1Keys[] = {
    Texts::kOpponent071, Texts::kOpponent071, Texts::kOpponent071};
constexpr EntryDecl kChoiceScript39Plan0Step2Entries[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript39S2L1}};
constexpr std::string_view kChoiceScript39Plan0Step2Keys[] = {
    Texts::kOpponent064, Texts::kOpponent063, Texts::kOpponent063};
constexpr StepDecl kChoiceScript39Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript39Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::DialogueThenEncounter,
     .ClearOptionsA = true,
     .Entries = kChoiceScript39Plan0Step2Entries,
     .Keys = kChoiceScript39Plan0Step2Keys}};
constexpr PlanDecl kChoiceScript39Plans[] = {{.StepCount = 1, .Steps = kChoiceScript39Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript39{.Name = "ChoiceScript39",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript39OptionsA,
                                             .OptionsD = kChoiceScript39OptionsD,
                                             .OptionsB = kChoiceScript39OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript39Plans};

namespace {
// Five lines on the default visual. The script needs no numbered visual in any of its lists, so
// VisualCount stays 0 in spite of the long dialogue.
constexpr EntryDecl kChoiceScript40OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript40A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript40A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript40A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript40A4},
    {EntryVisual::Default, 0, Texts::kChoiceScript40A5}};
// Three D entries on the default visual. A, D and B are separate lists with their own sizes, here
// 5, 3 and 1, and nothing requires them to match.
constexpr EntryDecl kChoiceScript40OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript40D1},
    {EntryVisual::Default, 0, Texts::kChoiceScript40D2},
    {EntryVisual::Default, 0, Texts::kChoiceScript40D3}};
constexpr EntryDecl kChoiceScript40OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript40Plan0Step1Keys[] = {Texts::kOpponent103};
constexpr EntryDecl kChoiceScript40Plan0Step2Entries[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript40S2L1}};
constexpr std::string_view kChoiceScript40Plan0Step2Keys[] = {Texts::kOpponent101};
constexpr EntryDecl kChoiceScript40Plan0Step3Entries[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript40S3L1},
    {EntryVisual::Default, 0, Texts::kChoiceScript40S3L2}};
constexpr std::string_view kChoiceScript40Plan0Step3Keys[] = {Texts::kOpponent102};
constexpr StepDecl kChoiceScript40Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript40Plan0Step1Keys},
    {.Number = 2,
     .Shape = StepShape::DialogueThenEncounter,
     .ClearOptionsA = true,
     .Entries = kChoiceScript40Plan0Step2Entries,
     .Keys = kChoiceScript40Plan0Step2Keys},
    {.Number = 3,
     .Shape = StepShape::DialogueThenEncounter,
     .ClearOptionsA = true,
     .Entries = kChoiceScript40Plan0Step3Entries,
     .Keys = kChoiceScript40Plan0Step3Keys}};
constexpr PlanDecl kChoiceScript40Plans[] = {{.StepCount = 1, .Steps = kChoiceScript40Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript40{.Name = "ChoiceScript40",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript40OptionsA,
                                             .OptionsD = kChoiceScript40OptionsD,
                                             .OptionsB = kChoiceScript40OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript40Plans};

namespace {
// Sixteen lines that switch between seven visuals. V5, V6 and V7 appear only near the end, in A14
// to A16, so a missing prefab field for one of them would not be noticed in the first lines.
constexpr EntryDecl kChoiceScript41OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript41A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript41A2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript41A3},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript41A4},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript41A5},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript41A6},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript41A7},
                                                 {EntryVisual::V4, 0, Texts::kChoiceScript41A8},
                                                 {EntryVisual::V4, 0, Texts::kChoiceScript41A9},
                                                 {EntryVisual::V4, 0, Texts::kChoiceScript41A10},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript41A11},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript41A12},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript41A13},
                                                 {EntryVisual::V5, 0, Texts::kChoiceScript41A14},
                                                 {EntryVisual::V6, 0, Texts::kChoiceScript41A15},
                                                 {EntryVisual::V7, 0, Texts::kChoiceScript41A16}};
// Uses V5 and V3, both already needed by OptionsA, so this list does not raise the visual count.
// The B line below stays on V1.
constexpr EntryDecl kChoiceScript41OptionsD[] = {{EntryVisual::V5, 0, Texts::kChoiceScript41D1},
                                                 {EntryVisual::V3, 0, Texts::kChoiceScript41D2}};
constexpr EntryDecl kChoiceScript41OptionsB[] = {{EntryVisual::V1, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript41Plan0Step1Keys[] = {
    Texts::kOpponent106, Texts::kOpponent105, Texts::kOpponent104};
constexpr StepDecl kChoiceScript41Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript41Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript41Plans[] = {{.StepCount = 1, .Steps = kChoiceScript41Plan0Steps}};
}  // namespace

// VisualCount is 7 because A16 alone uses V7. The count is a std::uint8_t and covers the numbered
// visuals; the default visual does not occur in this script at all.
const StageScriptDeclaration kChoiceScript41{.Name = "ChoiceScript41",
                                             .VisualCount = 7,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript41OptionsA,
                                             .OptionsD = kChoiceScript41OptionsD,
                                             .OptionsB = kChoiceScript41OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript41Plans};

namespace {
// Eleven lines on V2 to V6. V1 is missing here and appears only in D1, so it must stay on the
// prefab although the A list never shows it.
constexpr EntryDecl kChoiceScript42OptionsA[] = {
    {EntryVisual::V3, 0, Texts::kChoiceScript42A1}, {EntryVisual::V3, 0, Texts::kChoiceScript42A2},
    {EntryVisual::V5, 0, Texts::kChoiceScript42A3}, {EntryVisual::V6, 0, Texts::kChoiceScript42A4},
    {EntryVisual::V2, 0, Texts::kChoiceScript42A5}, {EntryVisual::V6, 0, Texts::kChoiceScript42A6},
    {EntryVisual::V2, 0, Texts::kChoiceScript42A7}, {EntryVisual::V2, 0, Texts::kChoiceScript42A8},
    {EntryVisual::V4, 0, Texts::kChoiceScript42A9}, {EntryVisual::V5, 0, Texts::kChoiceScript42A10},
    {EntryVisual::V4, 0, Texts::kChoiceScript42A11}};
// Seven entries, among them three in a row on V3, D3 to D5. Neighbouring rows with the same visual
// are kept as separate entries because each row carries one text.
constexpr EntryDecl kChoiceScript42OptionsD[] = {
    {EntryVisual::V1, 0, Texts::kChoiceScript42D1}, {EntryVisual::V5, 0, Texts::kChoiceScript42D2},
    {EntryVisual::V3, 0, Texts::kChoiceScript42D3}, {EntryVisual::V3, 0, Texts::kChoiceScript42D4},
    {EntryVisual::V3, 0, Texts::kChoiceScript42D5}, {EntryVisual::V5, 0, Texts::kChoiceScript42D6},
    {EntryVisual::V6, 0, Texts::kChoiceScript42D7}};
constexpr EntryDecl kChoiceScript42OptionsB[] = {{EntryVisual::V3, 0, Texts::kCommonClosingLine}};
// Two different keys. 076 comes back in ChoiceScript64, where it leads a group of three; 099
// occurs only here.
constexpr std::string_view kChoiceScript42Plan0Step1Keys[] = {Texts::kOpponent076,
                                                              Texts::kOpponent099};
constexpr StepDecl kChoiceScript42Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript42Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript42Plans[] = {{.StepCount = 1, .Steps = kChoiceScript42Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript42{.Name = "ChoiceScript42",
                                             .VisualCount = 6,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript42OptionsA,
                                             .OptionsD = kChoiceScript42OptionsD,
                                             .OptionsB = kChoiceScript42OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript42Plans};

namespace {
// The first script without entries of its own. All that its data says is the encounter: key 068
// once and 107 twice. ChoiceScript62 uses 068 alone.
constexpr std::string_view kChoiceScript43Plan0Step1Keys[] = {
    Texts::kOpponent068, Texts::kOpponent107, Texts::kOpponent107};
constexpr StepDecl kChoiceScript43Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript43Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript43Plans[] = {{.StepCount = 1, .Steps = kChoiceScript43Plan0Steps}};
}  // namespace

// OptionsA, OptionsD and OptionsB are left out and become empty spans of size 0, so Init has
// nothing to add to the lists. The spans are still valid to loop over; an empty list needs no
// special case in the reader.
const StageScriptDeclaration kChoiceScript43{
    .Name = "ChoiceScript43", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript43Plans};

namespace {
// A step without Keys: the span keeps its default and has size 0, so the encounter gets no
// opponent key from the catalogue. Code that reads Keys therefore has to cope with an empty span
// and may not take element 0 for granted.
constexpr StepDecl kChoiceScript44Plan0Steps[] = {{.Number = 1, .Shape = StepShape::Encounter}};
constexpr PlanDecl kChoiceScript44Plans[] = {{.StepCount = 1, .Steps = kChoiceScript44Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript44{
    .Name = "ChoiceScript44", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript44Plans};

namespace {
constexpr StepDecl kChoiceScript45Plan0Steps[] = {{.Number = 1, .Shape = StepShape::Encounter}};
constexpr PlanDecl kChoiceScript45Plans[] = {{.StepCount = 1, .Steps = kChoiceScript45Plan0Steps}};
}  // namespace

// Apart from the Name this row holds the same data as ChoiceScript44. Both are needed, because the
// lookup by script type name must find an entry for each of them, and each can later be given its
// own keys.
const StageScriptDeclaration kChoiceScript45{
    .Name = "ChoiceScript45", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript45Plans};

namespace {
// One key and no dialogue. Scripts of this short form still go through the same chain of keys,
// steps and plans, so the interpreter needs no second path for them.
constexpr std::string_view kChoiceScript46Plan0Step1Keys[] = {Texts::kOpponent091};
constexpr StepDecl kChoiceScript46Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript46Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript46Plans[] = {{.StepCount = 1, .Steps = kChoiceScript46Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript46{
    .Name = "ChoiceScript46", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript46Plans};

namespace {
// Key 095 once, then 070 twice. ChoiceScript64 has the same tail of two 070 behind a different
// first key and adds a hook.
constexpr std::string_view kChoiceScript47Plan0Step1Keys[] = {
    Texts::kOpponent095, Texts::kOpponent070, Texts::kOpponent070};
constexpr StepDecl kChoiceScript47Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript47Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript47Plans[] = {{.StepCount = 1, .Steps = kChoiceScript47Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript47{
    .Name = "ChoiceScript47", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript47Plans};

namespace {
// The numbering jumps from 47 to 51. The number in a script's name is therefore not its position
// in the catalogue: this script is at index 48 of kAll, not 51.
constexpr EntryDecl kChoiceScript51OptionsA[] = {{EntryVisual::V1, 0, Texts::kChoiceScript51A1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript51A2},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript51A3},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript51A4}};
constexpr EntryDecl kChoiceScript51OptionsD[] = {{EntryVisual::V2, 0, Texts::kChoiceScript51D1},
                                                 {EntryVisual::V2, 0, Texts::kChoiceScript51D2}};
constexpr EntryDecl kChoiceScript51OptionsB[] = {{EntryVisual::V1, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript51Plan0Step1Keys[] = {
    Texts::kOpponent087, Texts::kOpponent097, Texts::kOpponent078};
constexpr StepDecl kChoiceScript51Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript51Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript51Plans[] = {{.StepCount = 1, .Steps = kChoiceScript51Plan0Steps}};
}  // namespace

// Two visuals, V1 for the first two A lines and the B line, V2 for the rest. The title is shared
// with many scripts, the closing text too, so only the A and D texts belong to this stage alone.
const StageScriptDeclaration kChoiceScript51{.Name = "ChoiceScript51",
                                             .VisualCount = 2,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript51OptionsA,
                                             .OptionsD = kChoiceScript51OptionsD,
                                             .OptionsB = kChoiceScript51OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript51Plans};

namespace {
constexpr EntryDecl kChoiceScript52OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript52A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript52A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript52A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript52A4}};
constexpr EntryDecl kChoiceScript52OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript52D1}};
constexpr EntryDecl kChoiceScript52OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Key 107 three times. ChoiceScript43 lists it twice behind 068, so the same opponent serves both
// as a full group and as company for another.
constexpr std::string_view kChoiceScript52Plan0Step1Keys[] = {
    Texts::kOpponent107, Texts::kOpponent107, Texts::kOpponent107};
constexpr StepDecl kChoiceScript52Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript52Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript52Plans[] = {{.StepCount = 1, .Steps = kChoiceScript52Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript52{.Name = "ChoiceScript52",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript52OptionsA,
                                             .OptionsD = kChoiceScript52OptionsD,
                                             .OptionsB = kChoiceScript52OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript52Plans};

namespace {
constexpr EntryDecl kChoiceScript53OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript53A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript53A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript53A3}};
// The one entry of this script on a numbered visual. It raises VisualCount to 1, while the A and B
// lines keep the default visual.
constexpr EntryDecl kChoiceScript53OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript53D1}};
constexpr EntryDecl kChoiceScript53OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Three elements with one key that no other script uses. To vary the group, replace single
// elements; the step picks up the new content through the span without a change of its own.
constexpr std::string_view kChoiceScript53Plan0Step1Keys[] = {
    Texts::kOpponent077, Texts::kOpponent077, Texts::kOpponent077};
constexpr StepDecl kChoiceScript53Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript53Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript53Plans[] = {{.StepCount = 1, .Steps = kChoiceScript53Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript53{.Name = "ChoiceScript53",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript53OptionsA,
                                             .OptionsD = kChoiceScript53OptionsD,
                                             .OptionsB = kChoiceScript53OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript53Plans};

namespace {
constexpr EntryDecl kChoiceScript54OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript54A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript54A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript54A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript54A4}};
constexpr EntryDecl kChoiceScript54OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript54D1}};
constexpr EntryDecl kChoiceScript54OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// One opponent 100 with two of 109. Position matters for whoever reads the span: 100 is element 0,
// and the two equal keys are elements 1 and 2.
constexpr std::string_view kChoiceScript54Plan0Step1Keys[] = {
    Texts::kOpponent100, Texts::kOpponent109, Texts::kOpponent109};
constexpr StepDecl kChoiceScript54Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript54Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript54Plans[] = {{.StepCount = 1, .Steps = kChoiceScript54Plan0Steps}};
}  // namespace

// The first of the scripts with kTitle9. Most of its neighbours below use that title too, but
// ChoiceScript55 does not, so the title can't be inferred from the position in the catalogue.
const StageScriptDeclaration kChoiceScript54{.Name = "ChoiceScript54",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript54OptionsA,
                                             .OptionsD = kChoiceScript54OptionsD,
                                             .OptionsB = kChoiceScript54OptionsB,
                                             .TitleKey = Texts::kTitle9,
                                             .Plans = kChoiceScript54Plans};

namespace {
constexpr EntryDecl kChoiceScript55OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript55A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript55A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript55A3}};
// Both D lines use V1 while the A and B lines stay on the default visual. Within one script the
// lists may thus speak through different visual fields.
constexpr EntryDecl kChoiceScript55OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript55D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript55D2}};
constexpr EntryDecl kChoiceScript55OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Puts 067 between two keys known from ChoiceScript20, 038 and 035. The third key of that script,
// 036, is not used here.
constexpr std::string_view kChoiceScript55Plan0Step1Keys[] = {
    Texts::kOpponent038, Texts::kOpponent067, Texts::kOpponent035};
constexpr StepDecl kChoiceScript55Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript55Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript55Plans[] = {{.StepCount = 1, .Steps = kChoiceScript55Plan0Steps}};
}  // namespace

// Uses kTitle5, like ChoiceScript06 and ChoiceScript07 far above it, although the scripts after it
// carry kTitle9. Keep this in mind when changing titles for a whole block of rows.
const StageScriptDeclaration kChoiceScript55{.Name = "ChoiceScript55",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript55OptionsA,
                                             .OptionsD = kChoiceScript55OptionsD,
                                             .OptionsB = kChoiceScript55OptionsB,
                                             .TitleKey = Texts::kTitle5,
                                             .Plans = kChoiceScript55Plans};

namespace {
// Three lines on the default visual, then three on V1. The change takes place between A3 and A4,
// and the D and B lines go on with V1.
constexpr EntryDecl kChoiceScript56OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript56A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript56A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript56A3},
    {EntryVisual::V1, 0, Texts::kChoiceScript56A4},
    {EntryVisual::V1, 0, Texts::kChoiceScript56A5},
    {EntryVisual::V1, 0, Texts::kChoiceScript56A6}};
constexpr EntryDecl kChoiceScript56OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript56D1}};
// The shared text on V1 and not on the default visual, as in ChoiceScript39. Copying a B row from
// another script would quietly change the visual shown here.
constexpr EntryDecl kChoiceScript56OptionsB[] = {{EntryVisual::V1, 0, Texts::kCommonClosingLine}};
constexpr std::string_view kChoiceScript56Plan0Step1Keys[] = {Texts::kOpponent102};
constexpr StepDecl kChoiceScript56Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript56Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript56Plans[] = {{.StepCount = 1, .Steps = kChoiceScript56Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript56{.Name = "ChoiceScript56",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript56OptionsA,
                                             .OptionsD = kChoiceScript56OptionsD,
                                             .OptionsB = kChoiceScript56OptionsB,
                                             .TitleKey = Texts::kTitle9,
                                             .Plans = kChoiceScript56Plans};

namespace {
constexpr EntryDecl kChoiceScript57OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript57A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript57A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript57A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript57A4}};
constexpr EntryDecl kChoiceScript57OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript57D1}};
constexpr EntryDecl kChoiceScript57OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Two different keys, 110 and 111, found in this script alone. The encounter can be changed here
// without looking for other users of the constants.
constexpr std::string_view kChoiceScript57Plan0Step1Keys[] = {Texts::kOpponent110,
                                                              Texts::kOpponent111};
constexpr StepDecl kChoiceScript57Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript57Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript57Plans[] = {{.StepCount = 1, .Steps = kChoiceScript57Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript57{.Name = "ChoiceScript57",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript57OptionsA,
                                             .OptionsD = kChoiceScript57OptionsD,
                                             .OptionsB = kChoiceScript57OptionsB,
                                             .TitleKey = Texts::kTitle9,
                                             .Plans = kChoiceScript57Plans};

namespace {
constexpr EntryDecl kChoiceScript58OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript58A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript58A2},
    {EntryVisual::Default, 0, Texts::kChoiceScript58A3},
    {EntryVisual::Default, 0, Texts::kChoiceScript58A4}};
// Three D lines on V1, whereas the four A lines above use the default visual. VisualCount is 1 on
// account of these rows.
constexpr EntryDecl kChoiceScript58OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript58D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript58D2},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript58D3}};
constexpr EntryDecl kChoiceScript58OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Combines the lead key of ChoiceScript14 with two copies of the key from ChoiceScript07. Changing
// either constant in Texts has an effect in both places.
constexpr std::string_view kChoiceScript58Plan0Step1Keys[] = {
    Texts::kOpponent075, Texts::kOpponent007, Texts::kOpponent007};
constexpr StepDecl kChoiceScript58Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript58Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript58Plans[] = {{.StepCount = 1, .Steps = kChoiceScript58Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript58{.Name = "ChoiceScript58",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript58OptionsA,
                                             .OptionsD = kChoiceScript58OptionsD,
                                             .OptionsB = kChoiceScript58OptionsB,
                                             .TitleKey = Texts::kTitle9,
                                             .Plans = kChoiceScript58Plans};

namespace {
constexpr EntryDecl kChoiceScript59OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript59A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript59A2}};
// V1 is used for this single line. If it were changed to Default, no row of the script would refer
// to a numbered visual any more.
constexpr EntryDecl kChoiceScript59OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript59D1}};
constexpr EntryDecl kChoiceScript59OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Three copies of 097, a key that ChoiceScript51 uses once between two others. The copies share
// the text they view, since a string_view holds only a pointer and a length.
constexpr std::string_view kChoiceScript59Plan0Step1Keys[] = {
    Texts::kOpponent097, Texts::kOpponent097, Texts::kOpponent097};
constexpr StepDecl kChoiceScript59Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript59Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript59Plans[] = {{.StepCount = 2, .Steps = kChoiceScript59Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript59{.Name = "ChoiceScript59",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript59OptionsA,
                                             .OptionsD = kChoiceScript59OptionsD,
                                             .OptionsB = kChoiceScript59OptionsB,
                                             .TitleKey = Texts::kTitle9,
                                             .Plans = kChoiceScript59Plans};

namespace {
constexpr EntryDecl kChoiceScript60OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript60A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript60A2}};
// Two D lines on V1 with A and B on the default visual, the same division as in ChoiceScript55.
constexpr EntryDecl kChoiceScript60OptionsD[] = {{EntryVisual::V1, 0, Texts::kChoiceScript60D1},
                                                 {EntryVisual::V1, 0, Texts::kChoiceScript60D2}};
constexpr EntryDecl kChoiceScript60OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// 113 once and 114 twice. The first encounter of ChoiceScript32 has the same pair without the
// second 114, so the two lists differ by one element.
constexpr std::string_view kChoiceScript60Plan0Step1Keys[] = {
    Texts::kOpponent113, Texts::kOpponent114, Texts::kOpponent114};
constexpr StepDecl kChoiceScript60Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript60Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript60Plans[] = {{.StepCount = 2, .Steps = kChoiceScript60Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript60{.Name = "ChoiceScript60",
                                             .VisualCount = 1,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript60OptionsA,
                                             .OptionsD = kChoiceScript60OptionsD,
                                             .OptionsB = kChoiceScript60OptionsB,
                                             .TitleKey = Texts::kTitle9,
                                             .Plans = kChoiceScript60Plans};

namespace {
constexpr std::string_view kChoiceScript61Plan0Step1Keys[] = {Texts::kOpponent074};
constexpr StepDecl kChoiceScript61Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript61Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript61Plans[] = {{.StepCount = 1, .Steps = kChoiceScript61Plan0Steps}};
}  // namespace

// The first of four scripts in a row with ControllerHookAOnFlag. The hook alone does not decide
// anything: at the end of Init it calls StageHookA only if ControllerFlag is set in the script's
// ScriptSettings asset, and that flag is false by default. Two stages with the same row can
// therefore behave differently through their settings.
const StageScriptDeclaration kChoiceScript61{.Name = "ChoiceScript61",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .Hook = InitHook::ControllerHookAOnFlag,
                                             .Plans = kChoiceScript61Plans};

namespace {
// A single 068, the key that leads the group in ChoiceScript43. That script has no hook, so the
// shared opponent does not bring the controller call with it.
constexpr std::string_view kChoiceScript62Plan0Step1Keys[] = {Texts::kOpponent068};
constexpr StepDecl kChoiceScript62Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript62Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript62Plans[] = {{.StepCount = 1, .Steps = kChoiceScript62Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript62{.Name = "ChoiceScript62",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .Hook = InitHook::ControllerHookAOnFlag,
                                             .Plans = kChoiceScript62Plans};

namespace {
constexpr std::string_view kChoiceScript63Plan0Step1Keys[] = {Texts::kOpponent069};
constexpr StepDecl kChoiceScript63Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript63Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript63Plans[] = {{.StepCount = 1, .Steps = kChoiceScript63Plan0Steps}};
}  // namespace

// Hook is the only member besides the names, counts and plans that is set here. If it is lost when
// the row is copied or merged, the default None compiles without a warning and ControllerFlag no
// longer has an effect for this script.
const StageScriptDeclaration kChoiceScript63{.Name = "ChoiceScript63",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .Hook = InitHook::ControllerHookAOnFlag,
                                             .Plans = kChoiceScript63Plans};

namespace {
// Key 076 with two of 070. It is the only one of the four scripts with this hook that lists more
// than one opponent; the hook does not depend on the size of the group.
constexpr std::string_view kChoiceScript64Plan0Step1Keys[] = {
    Texts::kOpponent076, Texts::kOpponent070, Texts::kOpponent070};
constexpr StepDecl kChoiceScript64Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript64Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript64Plans[] = {{.StepCount = 1, .Steps = kChoiceScript64Plan0Steps}};
}  // namespace

// The last of the four scripts that read ControllerFlag. ChoiceScript65 and those after it leave
// Hook at None, so setting the flag in their settings does nothing through this mechanism.
const StageScriptDeclaration kChoiceScript64{.Name = "ChoiceScript64",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .Hook = InitHook::ControllerHookAOnFlag,
                                             .Plans = kChoiceScript64Plans};

namespace {
constexpr std::string_view kChoiceScript65Plan0Step1Keys[] = {Texts::kOpponent108};
constexpr StepDecl kChoiceScript65Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript65Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript65Plans[] = {{.StepCount = 1, .Steps = kChoiceScript65Plan0Steps}};
}  // namespace

// Name is a string literal seen through a string_view, so it lives as long as the program. It has
// to match the script's type name letter for letter, because the lookup compares the whole text
// and case counts.
const StageScriptDeclaration kChoiceScript65{
    .Name = "ChoiceScript65", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript65Plans};

namespace {
constexpr std::string_view kChoiceScript66Plan0Step1Keys[] = {Texts::kOpponent031};
constexpr StepDecl kChoiceScript66Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript66Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript66Plans[] = {{.StepCount = 1, .Steps = kChoiceScript66Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript66{
    .Name = "ChoiceScript66", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript66Plans};

namespace {
// Differs from ChoiceScript66 by the key and the name alone. For a new stage of this kind, copy
// the whole block and rename each array; a reference left to the old key array would compile and
// start the wrong encounter.
constexpr std::string_view kChoiceScript67Plan0Step1Keys[] = {Texts::kOpponent032};
constexpr StepDecl kChoiceScript67Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript67Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript67Plans[] = {{.StepCount = 1, .Steps = kChoiceScript67Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript67{
    .Name = "ChoiceScript67", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript67Plans};

namespace {
constexpr std::string_view kChoiceScript68Plan0Step1Keys[] = {Texts::kOpponent065};
constexpr StepDecl kChoiceScript68Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript68Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript68Plans[] = {{.StepCount = 1, .Steps = kChoiceScript68Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript68{
    .Name = "ChoiceScript68", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript68Plans};

namespace {
// This key comes back twice in ChoiceScript71 behind 092. Here it stands alone.
constexpr std::string_view kChoiceScript69Plan0Step1Keys[] = {Texts::kOpponent066};
constexpr StepDecl kChoiceScript69Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript69Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript69Plans[] = {{.StepCount = 1, .Steps = kChoiceScript69Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript69{
    .Name = "ChoiceScript69", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript69Plans};

namespace {
constexpr std::string_view kChoiceScript70Plan0Step1Keys[] = {Texts::kOpponent092};
constexpr StepDecl kChoiceScript70Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript70Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript70Plans[] = {{.StepCount = 1, .Steps = kChoiceScript70Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript70{
    .Name = "ChoiceScript70", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript70Plans};

namespace {
// Brings together the key of ChoiceScript70 and that of ChoiceScript69, the latter twice. The
// single encounters and the group are separate arrays, so changing one stage does not adjust the
// others.
constexpr std::string_view kChoiceScript71Plan0Step1Keys[] = {
    Texts::kOpponent092, Texts::kOpponent066, Texts::kOpponent066};
constexpr StepDecl kChoiceScript71Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript71Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript71Plans[] = {{.StepCount = 1, .Steps = kChoiceScript71Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript71{
    .Name = "ChoiceScript71", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript71Plans};

namespace {
// The same single key as in ChoiceScript70. The two scripts have equal data but different names,
// and a lookup returns the row that carries the requested name.
constexpr std::string_view kChoiceScript72Plan0Step1Keys[] = {Texts::kOpponent092};
constexpr StepDecl kChoiceScript72Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript72Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript72Plans[] = {{.StepCount = 1, .Steps = kChoiceScript72Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript72{
    .Name = "ChoiceScript72", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript72Plans};

namespace {
constexpr std::string_view kChoiceScript73Plan0Step1Keys[] = {Texts::kOpponent093};
constexpr StepDecl kChoiceScript73Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript73Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript73Plans[] = {{.StepCount = 1, .Steps = kChoiceScript73Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript73{
    .Name = "ChoiceScript73", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript73Plans};

namespace {
// The keys 092, 093 and 094 follow the script numbers 72, 73 and 74 here. That is a coincidence of
// this stretch and no rule to rely on: ChoiceScript75 goes on with 020.
constexpr std::string_view kChoiceScript74Plan0Step1Keys[] = {Texts::kOpponent094};
constexpr StepDecl kChoiceScript74Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript74Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript74Plans[] = {{.StepCount = 1, .Steps = kChoiceScript74Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript74{
    .Name = "ChoiceScript74", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript74Plans};

namespace {
constexpr std::string_view kChoiceScript75Plan0Step1Keys[] = {Texts::kOpponent020};
constexpr StepDecl kChoiceScript75Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript75Plan0Step1Keys}};
// The only plan in the catalogue without StepCount. The optional stays empty, so Init leaves the
// script's StepCount untouched and the value it already has remains in force. Writing 0 or 1 here
// would overwrite that value, so do not fill in the field just to make the row look like its
// neighbours.
constexpr PlanDecl kChoiceScript75Plans[] = {{.Steps = kChoiceScript75Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript75{
    .Name = "ChoiceScript75", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript75Plans};

namespace {
constexpr std::string_view kChoiceScript76Plan0Step1Keys[] = {Texts::kOpponent021};
constexpr StepDecl kChoiceScript76Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript76Plan0Step1Keys}};
// Here StepCount is set again, unlike in ChoiceScript75 just above. The two scripts otherwise have
// the same form, so this is the difference to look for when they behave unlike each other.
constexpr PlanDecl kChoiceScript76Plans[] = {{.StepCount = 1, .Steps = kChoiceScript76Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript76{
    .Name = "ChoiceScript76", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript76Plans};

namespace {
constexpr std::string_view kChoiceScript77Plan0Step1Keys[] = {Texts::kOpponent022};
constexpr StepDecl kChoiceScript77Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript77Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript77Plans[] = {{.StepCount = 1, .Steps = kChoiceScript77Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript77{
    .Name = "ChoiceScript77", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript77Plans};

namespace {
// 020 and 021 are the keys of ChoiceScript75 and ChoiceScript76; 079 is new and stands first. The
// key of ChoiceScript77, 022, is not part of this group.
constexpr std::string_view kChoiceScript78Plan0Step1Keys[] = {
    Texts::kOpponent079, Texts::kOpponent020, Texts::kOpponent021};
constexpr StepDecl kChoiceScript78Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript78Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript78Plans[] = {{.StepCount = 1, .Steps = kChoiceScript78Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript78{
    .Name = "ChoiceScript78", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript78Plans};

namespace {
// Keys refers straight to a table in Texts and not to a local array, so the number of opponents is
// decided there. The span stores its address and size, which is why the table needs static storage
// and a size fixed at compile time.
constexpr StepDecl kReportParamsScriptPlan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = Texts::kReportParamsKeyTable}};
constexpr PlanDecl kReportParamsScriptPlans[] = {
    {.StepCount = 1, .Steps = kReportParamsScriptPlan0Steps}};
}  // namespace

// The second declaration whose name does not follow the ChoiceScript pattern, after
// RotatingSectionScript. It sits between ChoiceScript78 and ChoiceScript79 in kAll, at index 76,
// and shifts the positions of the scripts behind it by one.
const StageScriptDeclaration kReportParamsScript{.Name = "ReportParamsScript",
                                                 .VisualCount = 0,
                                                 .MarkerCount = 0,
                                                 .Plans = kReportParamsScriptPlans};

namespace {
constexpr std::string_view kChoiceScript79Plan0Step1Keys[] = {Texts::kOpponent060};
constexpr StepDecl kChoiceScript79Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript79Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript79Plans[] = {{.StepCount = 1, .Steps = kChoiceScript79Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript79{
    .Name = "ChoiceScript79", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript79Plans};

namespace {
// Repeats the key of ChoiceScript79. Because each script has its own array, one of the two stages
// can get another opponent without an effect on the other.
constexpr std::string_view kChoiceScript80Plan0Step1Keys[] = {Texts::kOpponent060};
constexpr StepDecl kChoiceScript80Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript80Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript80Plans[] = {{.StepCount = 1, .Steps = kChoiceScript80Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript80{
    .Name = "ChoiceScript80", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript80Plans};

namespace {
constexpr std::string_view kChoiceScript81Plan0Step1Keys[] = {Texts::kOpponent059};
constexpr StepDecl kChoiceScript81Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript81Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript81Plans[] = {{.StepCount = 1, .Steps = kChoiceScript81Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript81{
    .Name = "ChoiceScript81", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript81Plans};

namespace {
// Key 060 from the two scripts above ChoiceScript81, here with two of 010. The group has three
// elements, the single encounters one.
constexpr std::string_view kChoiceScript82Plan0Step1Keys[] = {
    Texts::kOpponent060, Texts::kOpponent010, Texts::kOpponent010};
constexpr StepDecl kChoiceScript82Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript82Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript82Plans[] = {{.StepCount = 1, .Steps = kChoiceScript82Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript82{
    .Name = "ChoiceScript82", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript82Plans};

namespace {
constexpr std::string_view kChoiceScript83Plan0Step1Keys[] = {Texts::kOpponent080};
constexpr StepDecl kChoiceScript83Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript83Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript83Plans[] = {{.StepCount = 1, .Steps = kChoiceScript83Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript83{
    .Name = "ChoiceScript83", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript83Plans};

namespace {
constexpr std::string_view kChoiceScript84Plan0Step1Keys[] = {Texts::kOpponent033};
constexpr StepDecl kChoiceScript84Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript84Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript84Plans[] = {{.StepCount = 1, .Steps = kChoiceScript84Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript84{
    .Name = "ChoiceScript84", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript84Plans};

namespace {
// Equal to the key of ChoiceScript84. The rows differ in Name only, so a lookup with a mistyped
// number would find valid but foreign data without any error.
constexpr std::string_view kChoiceScript85Plan0Step1Keys[] = {Texts::kOpponent033};
constexpr StepDecl kChoiceScript85Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript85Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript85Plans[] = {{.StepCount = 1, .Steps = kChoiceScript85Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript85{
    .Name = "ChoiceScript85", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript85Plans};

namespace {
constexpr std::string_view kChoiceScript86Plan0Step1Keys[] = {Texts::kOpponent058};
constexpr StepDecl kChoiceScript86Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript86Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript86Plans[] = {{.StepCount = 1, .Steps = kChoiceScript86Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript86{
    .Name = "ChoiceScript86", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript86Plans};

namespace {
// No Keys, as in ChoiceScript44 and ChoiceScript45, so the span is empty and not null data of an
// unknown length: size() is 0 and a loop over it does nothing.
constexpr StepDecl kChoiceScript87Plan0Steps[] = {{.Number = 1, .Shape = StepShape::Encounter}};
constexpr PlanDecl kChoiceScript87Plans[] = {{.StepCount = 1, .Steps = kChoiceScript87Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript87{
    .Name = "ChoiceScript87", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript87Plans};

namespace {
// Two copies of 085. ChoiceScript89 has two of 086, and ChoiceScript90 takes one of each and adds
// 084.
constexpr std::string_view kChoiceScript88Plan0Step1Keys[] = {Texts::kOpponent085,
                                                              Texts::kOpponent085};
constexpr StepDecl kChoiceScript88Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript88Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript88Plans[] = {{.StepCount = 1, .Steps = kChoiceScript88Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript88{
    .Name = "ChoiceScript88", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript88Plans};

namespace {
constexpr std::string_view kChoiceScript89Plan0Step1Keys[] = {Texts::kOpponent086,
                                                              Texts::kOpponent086};
constexpr StepDecl kChoiceScript89Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript89Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript89Plans[] = {{.StepCount = 1, .Steps = kChoiceScript89Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript89{
    .Name = "ChoiceScript89", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript89Plans};

namespace {
// One each of 084, 085 and 086, so this group mixes the opponents of the two scripts before it.
// 084 is used nowhere else in the catalogue.
constexpr std::string_view kChoiceScript90Plan0Step1Keys[] = {
    Texts::kOpponent084, Texts::kOpponent085, Texts::kOpponent086};
constexpr StepDecl kChoiceScript90Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript90Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript90Plans[] = {{.StepCount = 1, .Steps = kChoiceScript90Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript90{
    .Name = "ChoiceScript90", .VisualCount = 0, .MarkerCount = 0, .Plans = kChoiceScript90Plans};

namespace {
// Dialogue returns here after a long run of scripts without any. The last two rows use the three
// lists, the shared closing line and kTitle8 again, so code that goes through the catalogue may
// not assume that later entries have none.
constexpr EntryDecl kChoiceScript91OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript91A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript91A2}};
constexpr EntryDecl kChoiceScript91OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript91D1}};
constexpr EntryDecl kChoiceScript91OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// One of each, 003 and 004. ChoiceScript34 has the same keys with 004 twice, so the difference
// between the two encounters is one element.
constexpr std::string_view kChoiceScript91Plan0Step1Keys[] = {Texts::kOpponent003,
                                                              Texts::kOpponent004};
constexpr StepDecl kChoiceScript91Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript91Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript91Plans[] = {{.StepCount = 1, .Steps = kChoiceScript91Plan0Steps}};
}  // namespace

const StageScriptDeclaration kChoiceScript91{.Name = "ChoiceScript91",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript91OptionsA,
                                             .OptionsD = kChoiceScript91OptionsD,
                                             .OptionsB = kChoiceScript91OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript91Plans};

namespace {
constexpr EntryDecl kChoiceScript92OptionsA[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript92A1},
    {EntryVisual::Default, 0, Texts::kChoiceScript92A2}};
constexpr EntryDecl kChoiceScript92OptionsD[] = {
    {EntryVisual::Default, 0, Texts::kChoiceScript92D1}};
constexpr EntryDecl kChoiceScript92OptionsB[] = {
    {EntryVisual::Default, 0, Texts::kCommonClosingLine}};
// Listed as 089, 090, 088. The order differs from the numbering and is kept as it stands, like
// every other key list here.
constexpr std::string_view kChoiceScript92Plan0Step1Keys[] = {
    Texts::kOpponent089, Texts::kOpponent090, Texts::kOpponent088};
constexpr StepDecl kChoiceScript92Plan0Steps[] = {
    {.Number = 1, .Shape = StepShape::Encounter, .Keys = kChoiceScript92Plan0Step1Keys}};
constexpr PlanDecl kChoiceScript92Plans[] = {{.StepCount = 1, .Steps = kChoiceScript92Plan0Steps}};
}  // namespace

// The last declaration, at index 90. A new script goes after it as a further block, and its
// address then has to be added at the matching place in kAll; without that second step the
// definition compiles but neither accessor returns it.
const StageScriptDeclaration kChoiceScript92{.Name = "ChoiceScript92",
                                             .VisualCount = 0,
                                             .MarkerCount = 0,
                                             .OptionsA = kChoiceScript92OptionsA,
                                             .OptionsD = kChoiceScript92OptionsD,
                                             .OptionsB = kChoiceScript92OptionsB,
                                             .TitleKey = Texts::kTitle8,
                                             .Plans = kChoiceScript92Plans};

namespace {}  // namespace

}  // namespace StageScriptDeclarations

namespace {

// Defines the catalogue order. Of its 91 pointers, ChoiceScript01 to 09 are at 0 to 8,
// RotatingSectionScript at 9, and ChoiceScript10 to 47 at the index equal to their number. Because
// of the gap in the names ChoiceScript51 is at 48, ReportParamsScript at 76 and ChoiceScript92 at
// 90. The addresses of static objects are constant expressions, so the table can be constexpr and
// is ready before any dynamic initialization. The size comes from the initializer, so a forgotten
// row is not reported by the compiler.
constexpr const StageScriptDeclaration* kAll[] = {
    &StageScriptDeclarations::kChoiceScript01,     &StageScriptDeclarations::kChoiceScript02,
    &StageScriptDeclarations::kChoiceScript03,     &StageScriptDeclarations::kChoiceScript04,
    &StageScriptDeclarations::kChoiceScript05,     &StageScriptDeclarations::kChoiceScript06,
    &StageScriptDeclarations::kChoiceScript07,     &StageScriptDeclarations::kChoiceScript08,
    &StageScriptDeclarations::kChoiceScript09,     &StageScriptDeclarations::kRotatingSectionScript,
    &StageScriptDeclarations::kChoiceScript10,     &StageScriptDeclarations::kChoiceScript11,
    &StageScriptDeclarations::kChoiceScript12,     &StageScriptDeclarations::kChoiceScript13,
    &StageScriptDeclarations::kChoiceScript14,     &StageScriptDeclarations::kChoiceScript15,
    &StageScriptDeclarations::kChoiceScript16,     &StageScriptDeclarations::kChoiceScript17,
    &StageScriptDeclarations::kChoiceScript18,     &StageScriptDeclarations::kChoiceScript19,
    &StageScriptDeclarations::kChoiceScript20,     &StageScriptDeclarations::kChoiceScript21,
    &StageScriptDeclarations::kChoiceScript22,     &StageScriptDeclarations::kChoiceScript23,
    &StageScriptDeclarations::kChoiceScript24,     &StageScriptDeclarations::kChoiceScript25,
    &StageScriptDeclarations::kChoiceScript26,     &StageScriptDeclarations::kChoiceScript27,
    &StageScriptDeclarations::kChoiceScript28,     &StageScriptDeclarations::kChoiceScript29,
    &StageScriptDeclarations::kChoiceScript30,     &StageScriptDeclarations::kChoiceScript31,
    &StageScriptDeclarations::kChoiceScript32,     &StageScriptDeclarations::kChoiceScript33,
    &StageScriptDeclarations::kChoiceScript34,     &StageScriptDeclarations::kChoiceScript35,
    &StageScriptDeclarations::kChoiceScript36,     &StageScriptDeclarations::kChoiceScript37,
    &StageScriptDeclarations::kChoiceScript38,     &StageScriptDeclarations::kChoiceScript39,
    &StageScriptDeclarations::kChoiceScript40,     &StageScriptDeclarations::kChoiceScript41,
    &StageScriptDeclarations::kChoiceScript42,     &StageScriptDeclarations::kChoiceScript43,
    &StageScriptDeclarations::kChoiceScript44,     &StageScriptDeclarations::kChoiceScript45,
    &StageScriptDeclarations::kChoiceScript46,     &StageScriptDeclarations::kChoiceScript47,
    &StageScriptDeclarations::kChoiceScript51,     &StageScriptDeclarations::kChoiceScript52,
    &StageScriptDeclarations::kChoiceScript53,     &StageScriptDeclarations::kChoiceScript54,
    &StageScriptDeclarations::kChoiceScript55,     &StageScriptDeclarations::kChoiceScript56,
    &StageScriptDeclarations::kChoiceScript57,     &StageScriptDeclarations::kChoiceScript58,
    &StageScriptDeclarations::kChoiceScript59,     &StageScriptDeclarations::kChoiceScript60,
    &StageScriptDeclarations::kChoiceScript61,     &StageScriptDeclarations::kChoiceScript62,
    &StageScriptDeclarations::kChoiceScript63,     &StageScriptDeclarations::kChoiceScript64,
    &StageScriptDeclarations::kChoiceScript65,     &StageScriptDeclarations::kChoiceScript66,
    &StageScriptDeclarations::kChoiceScript67,     &StageScriptDeclarations::kChoiceScript68,
    &StageScriptDeclarations::kChoiceScript69,     &StageScriptDeclarations::kChoiceScript70,
    &StageScriptDeclarations::kChoiceScript71,     &StageScriptDeclarations::kChoiceScript72,
    &StageScriptDeclarations::kChoiceScript73,     &StageScriptDeclarations::kChoiceScript74,
    &StageScriptDeclarations::kChoiceScript75,     &StageScriptDeclarations::kChoiceScript76,
    &StageScriptDeclarations::kChoiceScript77,     &StageScriptDeclarations::kChoiceScript78,
    &StageScriptDeclarations::kReportParamsScript, &StageScriptDeclarations::kChoiceScript79,
    &StageScriptDeclarations::kChoiceScript80,     &StageScriptDeclarations::kChoiceScript81,
    &StageScriptDeclarations::kChoiceScript82,     &StageScriptDeclarations::kChoiceScript83,
    &StageScriptDeclarations::kChoiceScript84,     &StageScriptDeclarations::kChoiceScript85,
    &StageScriptDeclarations::kChoiceScript86,     &StageScriptDeclarations::kChoiceScript87,
    &StageScriptDeclarations::kChoiceScript88,     &StageScriptDeclarations::kChoiceScript89,
    &StageScriptDeclarations::kChoiceScript90,     &StageScriptDeclarations::kChoiceScript91,
    &StageScriptDeclarations::kChoiceScript92,
};

}  // namespace

// The array converts to a span that takes its size, 91, from the array type. Nothing is copied and
// the view stays valid for the life of the program. Both the pointers and what they point to are
// const, so a caller can read the catalogue but not reorder or change it. None of the pointers is
// null, since each is the address of an object.
std::span<const StageScriptDeclaration* const> AllStageScriptDeclarations() { return kAll; }

// Looks a script up by its exact Name. The view passed in is only read during the call, so it may
// refer to a temporary string; the returned pointer refers to a static declaration and must not be
// deleted. Callers have to check for nullptr before using the result.
const StageScriptDeclaration* FindStageScriptDeclaration(std::string_view name) {
  // A linear scan in catalogue order that stops at the first match, so if two rows had the same
  // Name the later one could never be found. "ChoiceScript51" is found at index 48 after 49
  // comparisons; "ChoiceScript48" matches nothing and costs all 91. Comparing string_views checks
  // length and characters, so a prefix such as "ChoiceScript" or a different case does not match.
  const auto found = std::find_if(std::begin(kAll), std::end(kAll),
                                  [&](const StageScriptDeclaration* d) { return d->Name == name; });
  // find_if returns the end iterator when nothing matches, and that must not be dereferenced, so
  // it is tested first and turned into nullptr. Otherwise found points at an element of kAll,
  // which is itself a pointer, and one dereference gives the address of the declaration. An empty
  // name also ends in nullptr, as no row has an empty Name.
  return found == std::end(kAll) ? nullptr : *found;
}

}  // namespace Tarv::DataGame
