// The polled chat's demo routes: the room's header and messages (PooledListApi.Get1216) and a
// posted line (Post1217), kept per entry so a re-read shows what was posted, the room keeping
// its last 100 lines. An empty text is refused with 400.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PooledListRecord1216.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1217.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;
using Line = Tarv::Models::ChannelFeedEntry;

constexpr std::size_t kRoomLimit = 100;
constexpr const char* kTitle = "Hub";
constexpr const char* kIconId = "hub";

// Field order is fixed here so that the seeded lines and the posted ones are built alike; each
// call allocates a line of its own.
std::shared_ptr<Line> MakeLine(std::int32_t id, std::string name, std::int32_t number, std::int32_t badge,
                               bool flag, std::string text) {
  auto line = std::make_shared<Line>();
  line->Int0 = id;
  line->Text1 = std::move(name);
  line->Int2 = number;
  line->Int3 = badge;
  line->Flag4 = flag;
  line->Text5 = std::move(text);
  return line;
}

// The constructor seeds three lines with ids 1 to 3, so nextId starts at 4. A seed line added here
// needs nextId raised with it, or the first posted line would repeat an id.
struct ChatRoom {
  ChatRoom() {
    lines.push_back(MakeLine(1, "Mira", 34, 1, false, "Good luck in the tournament, everyone!"));
    lines.push_back(MakeLine(2, "Toren", 21, 0, false, "Anyone up for a practice match?"));
    lines.push_back(MakeLine(3, "Keeper", 99, 2, true, "Welcome to the hub chat."));
  }
  std::vector<std::shared_ptr<Line>> lines;
  std::int32_t nextId = 4;
};

ChatRoom& RoomOf(Entry& entry) { return entry.Family<ChatRoom>(); }

SessionAnswer Messages(Account&, const SessionRequest&, Entry* entry) {
  Dto::PooledListRecord1216 record;
  record.title = kTitle;
  record.iconId = kIconId;
  record.messages = RoomOf(*entry).lines;
  return Answer(record);
}

// A missing text is treated like an empty one, while a text of spaces is accepted.
SessionAnswer PostLine(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string text = Body<Dto::PooledListRequest1217>(request).text.value_or(std::string());
  if (text.empty()) return Refused(400, DemoTexts::kBadRequest, "the message is empty");
  ChatRoom& room = RoomOf(*entry);
  // The id comes from nextId and not from the line count, so trimming never causes an id to be
  // reused.
  room.lines.push_back(MakeLine(room.nextId++, account.settings.DisplayName, 1, 0, false, text));
  if (room.lines.size() > kRoomLimit) room.lines.erase(room.lines.begin());
  return SessionAnswer::Empty();
}

}  // namespace

// Both routes share one path and are told apart by the method alone.
void AddHubChatRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kPooledList1216), Takes::Entry, Messages);
  routes.On("POST", std::string(Paths::kPooledList1216), Takes::Entry, PostLine);
}

}  // namespace TestSupport::Demo
