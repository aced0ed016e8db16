#pragma once
// The endpoints of the action popups (src/Tarv.UI: Character/Profile, Character/Sheet,
// Character/Roster, Rewards/Prizes, Rewards/Activities, Shop/Bundles): the rename and code entry,
// the paid reset, the link notice, the pack purchase, the check-in calendar, the spin wheel, the
// entry removal and the track upgrade. Owned by: stateless (static operations, declared once in the
// table below). Thread: main thread.

#include <string_view>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "Tarv.Http/Endpoints/WidgetPaths.h"
#include "Tarv.Http/Endpoints/WidgetRecords.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_WIDGET_API_ENDPOINTS(X, G)                                                            \
  X(G, PostProfileName, Endpoint<Post, Fixed<kProfileName>, Fill<ProfileNameRequest>>)             \
  X(G, PostAllocationReset, Endpoint<Post, Fixed<kAllocationReset>, Empty>)                        \
  X(G, PostLinkNoticeShown, Endpoint<Post, Fixed<kLinkNoticeShown>, Empty>)                        \
  X(G, PostCode, Endpoint<Post, Fixed<kCode>, Fill<CodeRequest>>)                                  \
  X(G, GetLinkNotice, Endpoint<Get, Fixed<kLinkNotice>, NoBody, RecordOf<LinkNoticeRecord>>)       \
  X(G, GetOffers, Endpoint<Get, Fixed<kOffers>, NoBody, ListOf<OfferRecord>>)                      \
  X(G, PostPurchase, Endpoint<Post, Fixed<kPurchase>, Fill<PurchaseRequest>>)                      \
  X(G, GetCheckIn, Endpoint<Get, Fixed<kCheckIn>, NoBody, RecordOf<CheckInStatus>>)                \
  X(G, PostClaim, Endpoint<Post, Fixed<kCheckInClaim>, Fill<ClaimRequest>, RecordOf<GrantRecord>>) \
  X(G, GetWheelState, Endpoint<Get, Fixed<kWheel>, NoBody, RecordOf<WheelState>>)                  \
  X(G, PostSpin, Endpoint<Post, Fixed<kWheel>, Empty, RecordOf<SpinResult>>)                       \
  X(G, PostRemoveEntries, Endpoint<Post, Fixed<kRemoveEntries>, Fill<RemoveEntriesRequest>>)       \
  X(G, PostUpgrade, Endpoint<Post, Fixed<kTrackUpgrade>, Fill<TrackUpgradeRequest>>)

namespace WidgetApiOps {
using namespace EndpointRules;
using namespace WidgetPaths;
using namespace Dto;
TARV_WIDGET_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, WidgetApi)
}  // namespace WidgetApiOps

class WidgetApi : public ApiClient {
 public:
  TARV_WIDGET_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, WidgetApi)
};

}  // namespace Tarv::Http
