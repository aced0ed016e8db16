// The player detail's route of the demo account (ActionPanelApi.Post941, the id in the 64-bit
// value): the first two candidates of the list have a detail (name, level, frame, badge,
// attributes, figure, three items and three slot icons); any other id is refused with 404.
// Failure flag: PlayerDetailFails answers 500.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord941.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;

Dto::PlayerDetailRecord DetailOf(const DemoTexts::DetailPlayer& player) {
  Dto::PlayerDetailRecord record;
  record.name = std::string(player.name);
  record.level = player.level;
  record.partId = std::string(DemoTexts::kDetailPartId);
  record.frameIndex = player.frame;
  if (!player.badge1.empty()) record.badgeKey1 = std::string(player.badge1);
  record.attributes = Dto::PlayerDetailAttributes941{player.attributes[0], player.attributes[1],
                                                     player.attributes[2], player.attributes[3],
                                                     player.attributes[4]};
  Dto::PlayerDetailAppearance941& look = record.appearance.emplace();
  look.itemIds = std::vector<std::string>(std::begin(DemoTexts::kDetailItems), std::end(DemoTexts::kDetailItems));
  look.colourName = std::string(player.colour);
  record.flag = player.flag;
  auto& slots = record.slots.emplace();
  for (std::int32_t icon : DemoTexts::kDetailSlotIcons) {
    slots.push_back(std::make_shared<Dto::PlayerDetailSlot941>(Dto::PlayerDetailSlot941{icon}));
  }
  return record;
}

SessionAnswer FetchDetail(Account& account, const SessionRequest& request, Entry*) {
  if (account.settings.PlayerDetailFails) {
    return Refused(500, DemoTexts::kDetailFailed, "the player detail is not available");
  }
  const std::int64_t id = Body<Dto::AccountRequest397>(request).value;
  const auto& players = DemoTexts::kDetailPlayers;
  const auto found = std::find_if(players.begin(), players.end(),
                                  [id](const DemoTexts::DetailPlayer& p) { return p.id == id; });
  if (found == players.end()) return Refused(404, DemoTexts::kDetailUnknown, "no player has that id");
  return Answer(DetailOf(*found));
}

}  // namespace

void AddDataDetailRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kActionPanel941), Takes::Entry, FetchDetail);
}

}  // namespace TestSupport::Demo
