#pragma once
// The collection panel's read and post.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/CollectionPanelRecord370.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRecord371.h"
#include "Tarv.Dto/Endpoints/CollectionPanelRequest371.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_COLLECTION_PANEL_API_ENDPOINTS(X, G)                                          \
  X(G, Get370,                                                                             \
    Endpoint<Get, Fixed<kCollectionPanel370>, NoBody, RecordOf<CollectionPanelRecord370>>) \
  X(G, Post371,                                                                            \
    Endpoint<Post, Fixed<kCollectionPanel371>, Fill<CollectionPanelRequest371>,            \
             RecordOf<CollectionPanelRecord371>>)

namespace CollectionPanelApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_COLLECTION_PANEL_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, CollectionPanelApi)
}  // namespace CollectionPanelApiOps

class CollectionPanelApi : public ApiClient {
 public:
  TARV_COLLECTION_PANEL_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, CollectionPanelApi)
};

}  // namespace Tarv::Http
