#include "Tarv.Http/Endpoints/MessageLinkApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"
#include "Tarv.Http/Endpoints/EndpointTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::Http {

void MessageLinkApi::LogMessageList(const std::shared_ptr<Dto::MessageLinkRecord879>& record) {
  if (!record) {
    Engine::Debug::LogWarning(EndpointTexts::kMessageListMissing);
    return;
  }
  // No kind has a name yet, so the kind is written as its number.
  const std::size_t count = record->Entries ? record->Entries->size() : 0;
  Engine::Debug::LogFormat(EndpointTexts::kMessageListFormat, record->Number,
                           static_cast<std::int32_t>(record->Kind), count);
  if (!record->Entries) return;
  for (const auto& entry : *record->Entries) {
    if (!entry) {
      Engine::Debug::LogWarning(EndpointTexts::kMessageEntryMissing);
      continue;
    }
    Engine::Debug::LogFormat(
        EndpointTexts::kMessageEntryFormat, entry->Number, entry->RefA.value_or(std::string()),
        entry->RefB.value_or(std::string()), entry->RefC.value_or(std::string()), entry->Count);
  }
}

}  // namespace Tarv::Http

TARV_MESSAGE_LINK_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MessageLinkApi)
