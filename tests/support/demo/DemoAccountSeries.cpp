// The demo account's three stage series: each entry's own progress per series (step, highest
// cleared, all cleared, in progress, course, end time), the enter that hands out a battle id
// and the series' stage with one weak opponent (the special stage on the last step), the
// result of the current run that clears its step and moves on (the last step clears the
// series), and the claim of a cleared series, once.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Dto/Endpoints/AccountRequest415.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord1067.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest1071.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRequest552.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Texts = DemoTexts;

struct Series {
  std::int32_t step = 1;
  std::int32_t cleared = 0;
  bool allCleared = false;
  bool inProgress = false;
  std::string course;
  std::string endTime;
  bool claimed = false;
  std::int32_t runs = 0;
  std::int32_t last = 1;
  std::string runId;
};

std::string EndTimeFromNow(std::int64_t seconds) {
  const std::time_t end = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) +
                          static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&end, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

Series Made(const Texts::SeriesStart& start) {
  Series series;
  series.step = start.step;
  series.cleared = start.cleared;
  series.allCleared = start.allCleared;
  series.inProgress = start.inProgress;
  series.course = std::string(start.course);
  series.endTime = EndTimeFromNow(Texts::kSeriesEndSeconds);
  series.last = start.steps;
  return series;
}

struct SeriesFamily {
  bool seeded = false;
  std::array<Series, 3> series;
};

// The entry's series, made on first use: as the texts start them, or with A and C on their first
// course at their last step when the settings ask for the special battles.
SeriesFamily& Family(const Account& account, Entry* entry) {
  SeriesFamily& family = entry->Family<SeriesFamily>();
  if (family.seeded) return family;
  family.seeded = true;
  const bool finals = account.settings.SeriesFinals;
  family.series = {Made(finals ? Texts::kSeriesAFinal : Texts::kSeriesA), Made(Texts::kSeriesB),
                   Made(finals ? Texts::kSeriesCFinal : Texts::kSeriesC)};
  return family;
}

// Which series a route serves: 0 mode A, 1 mode B, 2 mode C.
Handler State(std::size_t which) {
  return [which](Account& account, const SessionRequest&, Entry* entry) {
    const Series& series = Family(account, entry).series[which];
    Tarv::Dto::ActionPanelRecord1067 answer;
    answer.Id = series.step;
    answer.Ref = series.endTime;
    answer.FlagC = series.allCleared;
    answer.FlagD = series.inProgress;
    answer.Number = series.cleared;
    answer.RefB = series.course;
    return Answer(answer);
  };
}

Handler Enter(std::size_t which) {
  return [which](Account& account, const SessionRequest& request, Entry* entry) {
    const auto body = Body<Tarv::Dto::ActionPanelRequest1071>(request);
    const std::string course = body.text.value_or(std::string());
    if (course != "course-1" && course != "course-2") {
      return Refused(400, Texts::kBadRequest, "unknown course");
    }
    Series& series = Family(account, entry).series[which];
    if (series.allCleared) return Refused(409, Texts::kRunClosed, "the series is cleared");
    if (series.inProgress && series.course != course) {
      // From the first course to the second only when the player confirmed it; never back.
      if (series.course != "course-1" || !body.flag) {
        return Refused(409, Texts::kSeriesOtherCourse, "a run is in progress on the other course");
      }
      series.step = 1;
      series.cleared = 0;
    }
    series.inProgress = true;
    series.course = course;
    ++series.runs;
    Tarv::Dto::PlayerDataRecord742 answer;
    series.runId = std::string(Texts::kSeriesRunPrefix) + std::to_string(which + 1) + "-" +
                   std::to_string(series.runs);
    answer.runId = series.runId;
    answer.contentKey = std::string(series.step >= series.last ? Texts::kSeriesFinalStages[which]
                                                               : Texts::kSeriesStages[which]);
    Tarv::Dto::OpponentStatEntry opponent;
    opponent.id = std::string(Texts::kSeriesOpponent);
    opponent.value2 = Texts::kSeriesOpponentHp;
    opponent.speed = Texts::kSeriesOpponentSpeed;
    answer.opponents = std::vector<Tarv::Dto::OpponentStatEntry>{opponent};
    return Answer(answer);
  };
}

Handler Result(std::size_t which) {
  return [which](Account& account, const SessionRequest& request, Entry* entry) {
    const auto body = Body<Tarv::Dto::AccountRequest415>(request);
    Series& series = Family(account, entry).series[which];
    if (!series.inProgress || series.runId.empty() || body.a.value_or(std::string()) != series.runId) {
      return Refused(409, Texts::kSeriesStaleRun, "the run is not the series' current one");
    }
    // One result per run: the next battle needs a new enter.
    series.runId.clear();
    series.cleared = std::max(series.cleared, series.step);
    if (series.step >= series.last) {
      series.allCleared = true;
      series.inProgress = false;
    } else {
      ++series.step;
    }
    Tarv::Dto::AccountRecord415 answer;
    answer.Success = true;
    return Answer(answer);
  };
}

Handler Claim(std::size_t which) {
  return [which](Account& account, const SessionRequest&, Entry* entry) {
    Series& series = Family(account, entry).series[which];
    if (!series.allCleared)
      return Refused(409, Texts::kSeriesNotCleared, "the series is not cleared");
    if (series.claimed)
      return Refused(409, Texts::kAlreadyClaimed, "the series was claimed already");
    series.claimed = true;
    std::vector<Tarv::Dto::PlayerDataRecord751> granted;
    for (const Texts::PickReward& reward : Texts::kSeriesClaim) {
      Tarv::Dto::PlayerDataRecord751 record;
      record.Kind = std::string(reward.kind);
      record.Id = std::string(reward.id);
      record.Amount = reward.amount;
      granted.push_back(record);
      AddItem(entry->Inventory().stackables, std::string(reward.id), reward.amount);
    }
    return Answer(granted);
  };
}

}  // namespace

void AddSeriesRoutes(Routes& routes) {
  // Mode A is the second variant of each operation, mode B the first, mode C the third.
  const struct {
    std::string_view state, enter, claim, result;
    std::size_t which;
  } kRoutes[] = {
      {Paths::kActionPanelB1065, Paths::kActionPanelB1069, Paths::kActionPanelB1077,
       Paths::kActionPanelB1073, 0},
      {Paths::kActionPanelB1064, Paths::kActionPanelB1068, Paths::kActionPanelB1076,
       Paths::kActionPanelB1072, 1},
      {Paths::kActionPanelB1066, Paths::kActionPanelB1070, Paths::kActionPanelB1078,
       Paths::kActionPanelB1074, 2},
  };
  for (const auto& route : kRoutes) {
    routes.On("GET", std::string(route.state), Takes::Entry, State(route.which));
    routes.On("POST", std::string(route.enter), Takes::Entry, Enter(route.which));
    routes.On("POST", std::string(route.claim), Takes::Entry, Claim(route.which));
    routes.On("POST", std::string(route.result), Takes::Entry, Result(route.which));
  }
}

}  // namespace TestSupport::Demo
