#include "tools/localbackend/RealtimeService.h"

#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "tests/support/realtime/ChannelBackend.h"
#include "tests/support/realtime/RealtimeBackend.h"

namespace LocalBackend {

struct RealtimeService {
  explicit RealtimeService(TestSupport::LoopbackBackend& backend)
      : realtime(backend, "/realtime"), channel(backend, std::string()) {}
  TestSupport::RealtimeBackend realtime;
  TestSupport::ChannelBackend channel;
};

std::shared_ptr<RealtimeService> InstallRealtimeService(TestSupport::LoopbackBackend& backend) {
  namespace Types = Tarv::Config::ProtocolTexts::Realtime;
  auto service = std::make_shared<RealtimeService>(backend);
  for (auto type : {Types::kRoomOpenType, Types::kRoomSlotType, Types::kChatType,
                    Types::kRoomTargetType, Types::kRoomListType, Types::kRoomSlotAltType,
                    Types::kRoomPlaceType, Types::kJoinSessionType}) {
    service->realtime.RespondOk(std::string(type));
  }
  return service;
}

}  // namespace LocalBackend
