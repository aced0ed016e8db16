#pragma once
// A request body in its wire form, with what the send loop needs to seal it afresh for
// another session: the plain text it holds and the session it was sealed under.
// JsonTextCodec::Seal fills all three while it still has the plain text, so the loop need
// not open its own envelope again at the start of the call; a body from elsewhere carries
// only its wire text, and the loop opens it itself (docs/api-client.md, the refresh race).
// Owned by: the call that sends it; the plain text lives no longer than that call and is
// never written anywhere. Thread: main thread.

#include <optional>
#include <string>
#include <utility>

namespace Tarv::Http {

struct SealedBody {
  SealedBody() = default;
  // A wire text alone: an envelope sealed elsewhere, or no envelope at all.
  explicit SealedBody(std::string wire) : Wire(std::move(wire)) {}

  // What is sent: an envelope, or any text; empty for no body.
  std::string Wire;
  // Both or neither: exactly what Wire holds, and the session id it was sealed under.
  std::optional<std::string> Plain;
  std::optional<std::string> SealedUnder;
};

}  // namespace Tarv::Http
