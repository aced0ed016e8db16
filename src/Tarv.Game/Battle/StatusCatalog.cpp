/*
 * Holds the fixed catalogue of battle status kinds and the lookups derived from it. Everything
 * starts from one private table of rows: Kinds() copies it into public records, KindOf() indexes
 * those records by label, and NameTable() and the two key lists pick out what they need. Each
 * table is built on its first use, kept for the rest of the program and handed out by const
 * reference. Row order carries meaning, because it sets the order of the lists and decides which
 * name a repeated key gets. A few keys without a row are appended by hand.
 */
#include "Tarv.Game/Battle/StatusCatalog.h"

#include <string>
#include <unordered_map>

#include "engine/runtime/Errors.h"

namespace Tarv::Game {
namespace {

namespace K = Config::BattleKeys;
using T = Config::BattleKeys::StatusTableKind;

// One line of the source table. The rows are written as plain brace lists, so values are matched
// to fields by position: reordering the fields, or adding one in the middle, means changing all
// 186 rows. Label and Mode are both string views, as are Key and Name, so swapping two of these
// would still compile.
struct Row {
  // Decides which key list the kind joins. Debuff and Buff rows each feed their own list, while
  // Third rows reach neither and are found only through Kinds(), KindOf() and, where marked, the
  // name table.
  T Table;
  // The handle that KindOf() searches by. It has to be unique, since the index keeps the first row
  // for a repeated label and a later one could not be reached through it.
  std::string_view Label;
  // The text that the name table and the key lists are built from. Unlike the label it may be the
  // same for two kinds, which is why the name table needs a rule for repeats.
  std::string_view Key;
  // The display name, which does not identify a kind. Debuff04 to Debuff07 all carry "Status
  // Debuff04", so code that must tell kinds apart has to use the label.
  std::string_view Name;
  // Tells apart kinds that otherwise read the same. Debuff09, Debuff11 and Debuff12 share one
  // display name, but the first two are in percent mode and the third is in flat mode. Mode C
  // appears only on debuffs (Debuff03 to Debuff08 and Debuff42), and mode D only on Buff52 and
  // Buff53.
  std::string_view Mode;
  // The description pattern. No value and a present but blank string are different states, and
  // both occur in the rows, so a reader of this field should not treat them as the same without
  // checking. The placeholders have no fixed meaning: {1} is the turns left for Debuff13 but the
  // opponent for Buff79, and {0} is a number of turns for Buff29. Whoever fills a pattern must
  // supply arguments that suit the kind.
  std::optional<std::string> Template;
  // Zero in every row but Buff31, which has 100.
  float Value;
  // True in every row but Buff86. The flag is only passed on to the public record: neither the key
  // lists nor the name table filter by it, so Buff86 is still in the buff key list.
  bool Visible;
  // Whether the name table knows the kind's key.
  bool Named;
};

// Stands in the name column of six buffs and all the Third rows. A default string view has no
// characters, and making a std::string from it is valid and gives an empty string, so Kinds()
// needs no special case.
constexpr std::string_view kNoName;
// Short local names for the public mode constants, so that the rows stay on one line each and
// still use the same values that callers compare against.
constexpr std::string_view kPercentMode = StatusCatalog::kPercentMode;
constexpr std::string_view kFlatMode = StatusCatalog::kFlatMode;
constexpr std::string_view kModeC = StatusCatalog::kModeC;
constexpr std::string_view kModeD = StatusCatalog::kModeD;

// Creation order: Debuff01-83, Buff01-16, Debuff84-85, Buff17-87, Third01-14. Kinds that share
// a display name carry the text of the first of them; Buff53 and Buff54 describe themselves by
// their display name.
const std::vector<Row>& Rows() {
  // Built once, on the first call, and never changed afterwards; the language makes this first
  // initialisation thread-safe. The order is part of the data: sorting the rows by label would
  // move Debuff84 and Debuff85 ahead of Buff01, and could change which name wins for a repeated
  // key. A new row belongs at the place where its kind should rank, and its label must not be used
  // already.
  static const std::vector<Row> rows{
      {T::Debuff, "Debuff01", K::Debuff01, "Status Debuff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff02", K::Debuff02, "Status Debuff02", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff03", K::Debuff03, "Status Debuff03", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff04", K::Debuff04, "Status Debuff04", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff05", K::Debuff05, "Status Debuff04", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff06", K::Debuff06, "Status Debuff04", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff07", K::Debuff07, "Status Debuff04", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff08", K::Debuff08, "Status Debuff08", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff09", K::Debuff09, "Status Debuff09", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff10", K::Debuff10, "Status Debuff10", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff11", K::Debuff11, "Status Debuff09", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff12", K::Debuff12, "Status Debuff09", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff13", K::Debuff13, "Status Debuff13", kPercentMode, "Loses {0} HP at each turn start ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff14", K::Debuff14, "Status Debuff13", kPercentMode, "Loses {0} HP at each turn start ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff15", K::Debuff15, "Status Debuff15", kPercentMode, "Takes {0} more damage ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff16", K::Debuff16, "Status Debuff15", kPercentMode, "Takes {0} more damage ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff17", K::Debuff17, "Status Debuff15", kPercentMode, "Takes {0} more damage ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff18", K::Debuff18, "Status Debuff18", kPercentMode, "Cannot act: {0}", 0.0f, true, true},
      {T::Debuff, "Debuff19", K::Debuff19, "Status Debuff13", kFlatMode, "Loses {0} HP at each turn start ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff20", K::Debuff20, "Status Debuff20", kPercentMode, "Damage down by {0} ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff21", K::Debuff21, "Status Debuff21", kPercentMode, "Defence down by {0} ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff22", K::Debuff22, "Status Debuff21", kPercentMode, "Defence down by {0} ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff23", K::Debuff23, "Status Debuff23", kPercentMode, "Speed down by {0}", 0.0f, true, true},
      {T::Debuff, "Debuff24", K::Debuff24, "Status Debuff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff25", K::Debuff25, "Status Debuff25", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff26", K::Debuff26, "Status Debuff26", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff27", K::Debuff27, "Status Debuff27", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff28", K::Debuff28, "Status Debuff28", kPercentMode, "Energy lost each turn: {0}", 0.0f, true, true},
      {T::Debuff, "Debuff29", K::Debuff29, "Status Debuff29", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff30", K::Debuff30, "Status Debuff29", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff31", K::Debuff31, "Status Debuff29", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff32", K::Debuff32, "Status Debuff32", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff33", K::Debuff33, "Status Debuff32", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff34", K::Debuff34, "Status Debuff34", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff35", K::Debuff35, "Status Debuff34", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff36", K::Debuff36, "Status Debuff36", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff37", K::Debuff37, "Status Debuff37", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff38", K::Debuff38, "Status Debuff15", kPercentMode, "Takes {0} more damage ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff39", K::Debuff39, "Status Debuff39", kPercentMode, "Healing received down by {0}", 0.0f, true, true},
      {T::Debuff, "Debuff40", K::Debuff40, "Status Debuff40", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff41", K::Debuff41, "Status Debuff40", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff42", K::Debuff42, "Status Debuff42", kModeC, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff43", K::Debuff43, "Status Debuff27", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff44", K::Debuff44, "Status Debuff44", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff45", K::Debuff45, "Status Debuff45", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff46", K::Debuff46, "Status Debuff46", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff47", K::Debuff47, "Status Debuff47", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff48", K::Debuff48, "Status Debuff32", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff49", K::Debuff49, "Status Debuff49", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff50", K::Debuff50, "Status Debuff50", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff51", K::Debuff51, "Status Debuff50", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff52", K::Debuff52, "Status Debuff50", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff53", K::Debuff53, "Status Debuff50", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff54", K::Debuff54, "Status Debuff54", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff55", K::Debuff55, "Status Debuff55", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff56", K::Debuff56, "Status Debuff55", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff57", K::Debuff57, "Status Debuff57", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff58", K::Debuff58, "Status Debuff58", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff59", K::Debuff59, "Status Debuff59", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff60", K::Debuff60, "Status Debuff60", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff61", K::Debuff61, "Status Debuff61", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff62", K::Debuff62, "Status Debuff62", kPercentMode, std::string(), 0.0f, true, true},
      {T::Debuff, "Debuff63", K::Debuff63, "Status Debuff63", kPercentMode, std::string(), 0.0f, true, true},
      {T::Debuff, "Debuff64", K::Debuff64, "Status Debuff64", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff65", K::Debuff65, "Status Debuff65", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff66", K::Debuff66, "Status Debuff66", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff67", K::Debuff67, "Status Debuff40", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff68", K::Debuff68, "Status Debuff68", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff69", K::Debuff69, "Status Debuff69", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff70", K::Debuff70, "Status Debuff20", kPercentMode, "Damage down by {0} ({1} turns left)", 0.0f, true, true},
      {T::Debuff, "Debuff71", K::Debuff71, "Status Debuff36", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Debuff, "Debuff72", K::Debuff72, "Status Debuff44", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff73", K::Debuff73, "Status Debuff73", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff74", K::Debuff74, "Status Debuff40", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff75", K::Debuff75, "Status Debuff75", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff76", K::Debuff76, "Status Debuff02", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff77", K::Debuff77, "Status Debuff77", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff78", K::Debuff78, "Status Debuff26", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff79", K::Debuff79, "Status Debuff79", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff80", K::Debuff80, "Status Debuff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff81", K::Debuff81, "Status Debuff73", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff82", K::Debuff82, "Status Debuff82", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff83", K::Debuff83, "Status Debuff83", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff01", K::Buff01, "Status Buff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff02", K::Buff02, "Status Buff02", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff03", K::Buff03, "Status Buff03", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff04", K::Buff04, "Status Buff04", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff05", K::Buff05, "Status Buff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff06", K::Buff06, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff07", K::Buff07, "Status Buff07", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff08", K::Buff08, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff09", K::Buff09, kNoName, kPercentMode, std::string(), 0.0f, true, false},
      {T::Buff, "Buff10", K::Buff10, "Status Buff10", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff11", K::Buff11, "Status Buff10", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff12", K::Buff12, "Status Buff12", kPercentMode, "Restores {0} HP at each turn start", 0.0f, true, true},
      {T::Buff, "Buff13", K::Buff13, "Status Buff13", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff14", K::Buff14, "Status Buff13", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff15", K::Buff15, "Status Buff15", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff16", K::Buff16, "Status Buff16", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff84", K::Debuff84, "Status Debuff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Debuff, "Debuff85", K::Debuff85, "Status Debuff29", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff17", K::Buff17, "Status Buff17", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff18", K::Buff18, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff19", K::Buff19, "Status Buff19", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff20", K::Buff20, "Status Buff20", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff21", K::Buff21, "Status Buff20", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff22", K::Buff22, "Status Buff22", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff23", K::Buff23, "Status Buff23", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff24", K::Buff24, "Status Buff24", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff25", K::Buff25, "Status Buff25", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff26", K::Buff26, "Status Buff26", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff27", K::Buff27, "Status Buff27", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff28", K::Buff28, "Status Buff28", kFlatMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff29", K::Buff29, "Status Buff29", kPercentMode, "Cannot be dispelled: {0} turns", 0.0f, true, true},
      {T::Buff, "Buff30", K::Buff30, "Status Buff30", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff31", K::Buff31, "Status Buff31", kPercentMode, std::nullopt, 100.0f, true, true},
      {T::Buff, "Buff32", K::Buff32, "Status Buff03", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff33", K::Buff33, "Status Buff33", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff34", K::Buff34, "Status Buff34", kPercentMode, "Guarded: {0} ({1} turns left)", 0.0f, true, false},
      {T::Buff, "Buff35", K::Buff35, "Status Buff34", kPercentMode, "Guarded: {0} ({1} turns left)", 0.0f, true, false},
      {T::Buff, "Buff36", K::Buff36, "Status Buff34", kPercentMode, "Guarded: {0} ({1} turns left)", 0.0f, true, false},
      {T::Buff, "Buff37", K::Buff37, "Status Buff37", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff38", K::Buff38, "Status Buff38", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff39", K::Buff39, "Status Buff34", kPercentMode, "Guarded: {0} ({1} turns left)", 0.0f, true, false},
      {T::Buff, "Buff40", K::Buff40, "Status Buff40", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff41", K::Buff41, "Status Buff41", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff42", K::Buff42, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff43", K::Buff43, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff44", K::Buff44, "Status Buff20", kFlatMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff45", K::Buff45, "Status Buff45", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff46", K::Buff46, "Status Buff45", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff47", K::Buff47, "Status Buff45", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff48", K::Buff48, "Status Buff45", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff49", K::Buff49, "Status Buff49", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff50", K::Buff50, "Status Buff50", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff51", K::Buff51, "Status Debuff65", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff52", K::Buff52, kNoName, kModeD, std::string(), 0.0f, true, true},
      {T::Buff, "Buff53", K::Buff53, "Status Buff06", kModeD, "Status Buff06", 0.0f, true, false},
      {T::Buff, "Buff54", K::Buff54, "Status Buff54", kFlatMode, "Status Buff54", 0.0f, true, true},
      {T::Buff, "Buff55", K::Buff55, "Status Debuff62", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff56", K::Buff56, "Status Buff56", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff57", K::Buff57, "Status Buff57", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff58", K::Buff58, "Status Buff57", kFlatMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff59", K::Buff59, "Status Buff57", kFlatMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff60", K::Buff60, "Status Buff60", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff61", K::Buff61, "Status Buff61", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff62", K::Buff62, "Status Buff62", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff63", K::Buff63, "Status Buff63", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff64", K::Buff64, "Status Buff63", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff65", K::Buff65, "Status Buff65", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff66", K::Buff66, "Status Buff13", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff67", K::Buff67, "Status Buff67", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff68", K::Buff68, "Status Buff67", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff69", K::Buff69, kNoName, kPercentMode, std::string(), 0.0f, true, true},
      {T::Buff, "Buff70", K::Buff70, "Status Buff70", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff71", K::Buff71, "Status Buff03", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff72", K::Buff72, "Status Buff72", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff73", K::Buff73, "Status Buff13", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff74", K::Buff74, "Status Buff03", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff75", K::Buff75, "Status Buff02", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff76", K::Buff76, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff77", K::Buff77, "Status Buff77", kFlatMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff78", K::Buff78, "Status Buff06", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff79", K::Buff79, "Status Buff67", kPercentMode, "Damage up by {0} against {1}", 0.0f, true, true},
      {T::Buff, "Buff80", K::Buff80, "Status Buff80", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff81", K::Buff81, "Status Buff01", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff82", K::Buff82, "Status Buff13", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff83", K::Buff83, kNoName, kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Buff, "Buff84", K::Buff84, "Status Buff84", kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Buff, "Buff85", K::Buff85, kNoName, kPercentMode, std::string(), 0.0f, true, false},
      {T::Buff, "Buff86", K::Buff86, kNoName, kPercentMode, std::nullopt, 0.0f, false, false},
      {T::Buff, "Buff87", K::Buff87, "Status Buff87", kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Third, "Third01", K::Third01, kNoName, kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Third, "Third02", K::Third02, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third03", K::Third03, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third04", K::Third04, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third05", K::Third05, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third06", K::Third06, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third07", K::Third07, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third08", K::Third08, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third09", K::Third09, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third10", K::Third10, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third11", K::Third11, kNoName, kPercentMode, std::nullopt, 0.0f, true, true},
      {T::Third, "Third12", K::Third12, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third13", K::Third13, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
      {T::Third, "Third14", K::Third14, kNoName, kPercentMode, std::nullopt, 0.0f, true, false},
  };
  return rows;
}

}  // namespace

// The public form of the rows, in the same order and at the same positions: Debuff84 is at index
// 99, after 83 debuffs and 16 buffs, and Third01 is at index 172. The vector is never modified
// once built, so references and pointers to its elements stay valid, and KindOf() depends on that.
const std::vector<StatusKind>& StatusCatalog::Kinds() {
  static const std::vector<StatusKind> kinds = [] {
    std::vector<StatusKind> built;
    built.reserve(Rows().size());
    for (const Row& row : Rows()) {
      // Named is the one column left behind, as it only steers NameTable(). That is why
      // NameTable() has to walk the rows and cannot work from these records.
      built.push_back(StatusKind{row.Table, row.Label, row.Key, std::string(row.Name), row.Mode,
                                 row.Template, row.Value, row.Visible});
    }
    return built;
  }();
  return kinds;
}

// Finds a kind by its exact label, such as "Debuff60"; a key or a display name will not match. It
// returns a reference to the shared record and not a copy. An unknown label throws, so a caller
// with a label that may not exist has to expect the exception.
const StatusKind& StatusCatalog::KindOf(std::string_view label) {
  // The index stores views and pointers into Kinds() and owns no text or records itself. This
  // works because the list is complete before the first pointer is taken and does not grow later;
  // adding an element could move the records and leave the pointers dangling.
  static const std::unordered_map<std::string_view, const StatusKind*> byLabel = [] {
    std::unordered_map<std::string_view, const StatusKind*> built;
    // The loop variable has to be a reference. With a copy, the stored address would belong to a
    // temporary loop object and not to the catalogue's record.
    for (const StatusKind& kind : Kinds()) built.emplace(kind.Label, &kind);
    return built;
  }();
  auto it = byLabel.find(label);
  if (it == byLabel.end()) {
    // The label is turned into a std::string first because the message is joined with +, and it is
    // included so that a mistyped label shows up in the error.
    throw Engine::KeyNotFoundError("status catalogue: no kind labelled '" + std::string(label) +
                                   "'");
  }
  return *it->second;
}

// Maps key text to display name. It starts with the rows marked as named and then adds three keys
// that borrow the name of an existing kind. Building it calls KindOf(), which calls Kinds() and
// then Rows(). None of those may call back into this method, since re-entering a static while it
// is being initialised is undefined.
const Engine::OrderedMap<std::string, std::string>& StatusCatalog::NameTable() {
  static const Engine::OrderedMap<std::string, std::string> names = [] {
    Engine::OrderedMap<std::string, std::string> built;
    // In creation order, first entry wins: a key text shared with a debuff keeps the debuff's
    // name, since every shared debuff is created before its partners.
    for (const Row& row : Rows()) {
      // The flag decides, not whether a name is present. Debuff32 has a display name but is not
      // marked, so its row adds nothing, while Buff83 is marked and is entered although its name
      // column holds kNoName. try_emplace leaves an existing entry alone; plain assignment would
      // let the last row win instead.
      if (row.Named) built.try_emplace(std::string(row.Key), std::string(row.Name));
    }
    // These three have no row of their own, so the name is read from a kind that has one: this key
    // shows "Status Debuff60", and the next two show "Status Debuff10" and "Status Debuff01".
    // Reading it through KindOf() keeps the names in step if a row is renamed. Renaming one of
    // these labels would make the lookup throw, and the table would stay unbuilt until a call
    // succeeds.
    built.try_emplace(std::string(K::Debuff86), KindOf("Debuff60").Name);
    built.try_emplace(std::string(K::NameOnly01), KindOf("Debuff10").Name);
    built.try_emplace(std::string(K::NameOnly02), KindOf("Debuff01").Name);
    return built;
  }();
  return names;
}

// The keys of all buff kinds in creation order, followed by one extra, which makes 88 entries.
// Repeats are not removed, so two kinds with the same key text would both appear.
const std::vector<std::string>& StatusCatalog::BuffKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> built;
    for (const StatusKind& kind : Kinds()) {
      // Only the table kind is tested. Buffs that are not visible or not in the name table are
      // listed too, so being on this list does not mean that a display name exists.
      if (kind.Table == T::Buff) built.emplace_back(kind.Key);
    }
    // This key has no row, so it must be added here. It is known to this list only:
    // KindOf("Buff88") throws, and NameTable() adds no entry for it.
    built.emplace_back(K::Buff88);
    return built;
  }();
  return keys;
}

// The debuff counterpart, with 85 keys from the rows and three extras, 88 in total. Skipping the
// other tables closes the gap in the creation order, so Debuff84 directly follows Debuff83 here
// although 16 buffs lie between them in the rows.
const std::vector<std::string>& StatusCatalog::DebuffKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> built;
    for (const StatusKind& kind : Kinds()) {
      if (kind.Table == T::Debuff) built.emplace_back(kind.Key);
    }
    // None of the three extras has a row, so KindOf() throws for their labels. They differ in one
    // respect: NameTable() adds a borrowed name for Debuff86 but nothing for Debuff87 or Debuff88,
    // so a caller that goes from this list to the name table has to allow for a key without an
    // entry.
    built.emplace_back(K::Debuff86);
    built.emplace_back(K::Debuff87);
    built.emplace_back(K::Debuff88);
    return built;
  }();
  return keys;
}

}  // namespace Tarv::Game
