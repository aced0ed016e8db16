// The ranking screen's demo routes: the all-players ranking (PooledListApiA.Get994) and the
// season ranking (Get995) with the season's end, two days and three hours after the entry
// first asked, kept for the entry so every re-read agrees. Both list eight players and the
// entry's own row.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PooledListRecord994.h"
#include "Tarv.Dto/Endpoints/PooledListRecord995.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;

// A listed player without a rank: Rows derives the rank from the position, so both tables have to
// stay sorted from the highest score down.
struct Ranked {
  std::string_view name;
  std::int32_t score;
};
constexpr std::array<Ranked, 8> kAllPlayers = {{{"Aria", 9820}, {"Bren", 9410}, {"Cato", 8875},
                                                {"Dara", 8120}, {"Eno", 7790}, {"Fay", 7310},
                                                {"Gil", 6905}, {"Hana", 6440}}};
constexpr std::array<Ranked, 8> kSeasonPlayers = {{{"Cato", 2410}, {"Aria", 2295}, {"Iris", 2050},
                                                   {"Bren", 1980}, {"Jory", 1765}, {"Dara", 1540},
                                                   {"Kell", 1320}, {"Eno", 1105}}};
// The own row is written by hand and has to fit below the list: rank 23 with 4210 points lies
// under the eighth player's 6440, and season rank 12 with 860 under 1105.
constexpr std::int32_t kOwnRankAll = 23;
constexpr std::int32_t kOwnScoreAll = 4210;
constexpr std::int32_t kOwnRankSeason = 12;
constexpr std::int32_t kOwnScoreSeason = 860;

struct RankingState {
  // Empty until the season ranking is first read, then the finished text itself, so later answers
  // repeat it character for character.
  std::optional<std::string> seasonEnd;
};

// Takes an array of any length and numbers the players from 1 in table order. Both rankings use
// it, as the season's block holds the same entry type.
template <std::size_t N>
std::vector<Dto::PooledListRecord994Entry> Rows(const std::array<Ranked, N>& players) {
  std::vector<Dto::PooledListRecord994Entry> rows;
  std::int32_t rank = 1;
  for (const Ranked& player : players) {
    // The braces fill the entry by position: name, rank, score, and a last member left unset. The
    // rank is raised after its use, so Aria gets 1 and Bren 2 in the all-players list.
    rows.push_back({std::string(player.name), rank++, player.score, std::nullopt});
  }
  return rows;
}

Dto::PooledListRecord994Entry Own(Entry&, std::int32_t rank, std::int32_t score) {
  return {std::string(DemoTexts::kRankingOwnName), rank, score, std::nullopt};
}

SessionAnswer AllPlayers(Account&, const SessionRequest&, Entry* entry) {
  Dto::PooledListRecord994 record;
  Dto::PooledListRecord994Block& block = record.Ranking.emplace();
  block.Entries = Rows(kAllPlayers);
  block.Own = Own(*entry, kOwnRankAll, kOwnScoreAll);
  return Answer(record);
}

SessionAnswer Season(Account&, const SessionRequest&, Entry* entry) {
  RankingState& state = entry->Family<RankingState>();
  // Only the first read sets the end. Working it out each time would push the season's end ahead
  // of the clock, and the countdown would never run down.
  if (!state.seasonEnd) {
    const Engine::DateTime end =
        Engine::Clock::UtcNow() + Engine::TimeSpan::FromDays(2) + Engine::TimeSpan::FromHours(3);
    // The "o" format is the round-trip form of a date and time, which keeps the fractions of a
    // second. A first read on Monday at 12:00 gives Wednesday at 15:00.
    state.seasonEnd = end.ToString("o");
  }
  Dto::PooledListRecord995 record;
  Dto::PooledListRecord995Block& block = record.Ranking.emplace();
  block.Season.emplace().End = state.seasonEnd;
  block.Entries = Rows(kSeasonPlayers);
  block.Own = Own(*entry, kOwnRankSeason, kOwnScoreSeason);
  return Answer(record);
}

}  // namespace

// Both routes only read, so of the faults set by hand only the server failure reaches them; the
// other codes are answered to POST requests alone.
void AddPooledRankingRoutes(Routes& outer) {
  PooledFaultRoutes routes(outer, "ranking");
  routes.On("GET", std::string(Paths::kPooledListA994), Takes::Entry, AllPlayers);
  routes.On("GET", std::string(Paths::kPooledListA995), Takes::Entry, Season);
}

}  // namespace TestSupport::Demo
