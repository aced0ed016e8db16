#pragma once
// The screen link router's and the message screens' reads and posts.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>
#include <memory>

#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord879.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord882.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord883.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord884.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord885.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord886.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord890.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord891.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord892.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord893.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest881.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest890.h"
#include "Tarv.Dto/Endpoints/MessageLinkRequest892.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MESSAGE_LINK_API_ENDPOINTS(X, G)                                                 \
  X(G, Get879, Endpoint<Get, Fixed<kMessageLink879>, NoBody, RecordOf<MessageLinkRecord879>>) \
  X(G, Post881, Endpoint<Post, Fixed<kMessageLink881>, Fill<MessageLinkRequest881>>)          \
  X(G, Get882, Endpoint<Get, Fixed<kMessageLink882>, NoBody, RecordOf<MessageLinkRecord882>>) \
  X(G, Get883, Endpoint<Get, Fixed<kMessageLink883>, NoBody, RecordOf<MessageLinkRecord883>>) \
  X(G, Get884, Endpoint<Get, Fixed<kMessageLink884>, NoBody, RecordOf<MessageLinkRecord884>>) \
  X(G, Get885,                                                                                \
    Endpoint<Get, Formatted<kMessageLink885, Number<std::int32_t>>, NoBody,                   \
             RecordOf<MessageLinkRecord885>>)                                                 \
  X(G, Get886, Endpoint<Get, Fixed<kMessageLink886>, NoBody, RecordOf<MessageLinkRecord886>>) \
  X(G, Post890,                                                                               \
    Endpoint<Post, Fixed<kMessageLink890>, Fill<MessageLinkRequest890>,                       \
             RecordOf<MessageLinkRecord890>>)                                                 \
  /* (path, text): the only operation of the group whose path comes from its caller. */       \
  X(G, Post891,                                                                               \
    Endpoint<Post, CallerPath, Fill<MessageLinkRequest881>, RecordOf<MessageLinkRecord891>>)  \
  X(G, Call887, ForwardWithPath<Post891, Formatted<kMessageLink887, Number<std::int32_t>>>)   \
  X(G, Call888, ForwardWithPath<Post891, Formatted<kMessageLink888, Number<std::int32_t>>>)   \
  X(G, Call889, ForwardWithPath<Post891, Formatted<kMessageLink889, Number<std::int32_t>>>)   \
  X(G, Post892,                                                                               \
    Endpoint<Post, Fixed<kMessageLink892>, Fill<MessageLinkRequest892>,                       \
             RecordOf<MessageLinkRecord892>>)                                                 \
  /* (a, b, entries, c, d, amount). */                                                        \
  X(G, Post893,                                                                               \
    Endpoint<Post, Fixed<kMessageLink893>,                                                    \
             Fill<MenuPanelRequest507, M<0>, M<2>, M<3>, M<4>, M<5>, M<1>>,                   \
             RecordOf<MessageLinkRecord893>, CommitState, Required<3>>)

namespace MessageLinkApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MESSAGE_LINK_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, MessageLinkApi)
}  // namespace MessageLinkApiOps

class MessageLinkApi : public ApiClient {
 public:
  TARV_MESSAGE_LINK_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, MessageLinkApi)

  // Writes a message list to the log: its number, kind and entry count, then one line per
  // entry (a warning for an absent entry, or for an absent list record).
  static void LogMessageList(const std::shared_ptr<Dto::MessageLinkRecord879>& record);
};

}  // namespace Tarv::Http
