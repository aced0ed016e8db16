#pragma once
// The JSON text codec of the backend bodies: records as JSON under their declared member
// names, sealed as session envelopes (Serialize) and opened from them (Deserialize), and
// plain JSON without an envelope (JsonDeserializeOrDefault) for error records and JSON
// texts carried inside records.
// Owned by: stateless. Thread: any (the session cipher guards its counter and window).

// The member names are the records' declared names, decoded by the rules of
// Tarv::Libs::EncodedNameContractResolver (Base64 of the UTF-8 name; the record mechanism
// applies them once per type); nothing else about the JSON form is configured: members in
// declaration order, absent values as null, compact.

#include <string>
#include <string_view>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiTexts.h"
#include "Tarv.Http/SealedBody.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Http {

class JsonTextCodec {
 public:
  JsonTextCodec() = delete;

  // The envelope of the value's JSON, numbered with the session's next counter.
  // InvalidOperationError without an active session (nothing is written then).
  template <class T>
  static std::string Serialize(const T& value) {
    if (!Core::SessionCrypto::IsActive()) {
      throw Engine::InvalidOperationError(std::string(ApiTexts::kSerializeWithoutSession));
    }
    return Core::SessionCrypto::EncryptPayload(Engine::ToJson(value));
  }

  // The same envelope, kept with its plain text and the session it was sealed under for
  // the send loop (SealedBody). The same error without an active session.
  template <class T>
  static SealedBody Seal(const T& value) {
    if (!Core::SessionCrypto::IsActive()) {
      throw Engine::InvalidOperationError(std::string(ApiTexts::kSerializeWithoutSession));
    }
    SealedBody body;
    body.Plain = Engine::ToJson(value);
    std::string sealedUnder;
    body.Wire = Core::SessionCrypto::EncryptPayload(*body.Plain, sealedUnder);
    body.SealedUnder = std::move(sealedUnder);
    return body;
  }

  // The value read from an envelope: T{} (null for a std::shared_ptr) for an empty text,
  // session or not; otherwise InvalidOperationError without an active session, the
  // cipher's errors (Base64, size, version, authentication, replay) and the JSON
  // reader's SerializationError pass on.
  template <class T>
  static T Deserialize(std::string_view text) {
    if (text.empty()) return T{};
    if (!Core::SessionCrypto::IsActive()) {
      throw Engine::InvalidOperationError(std::string(ApiTexts::kDeserializeWithoutSession));
    }
    return Engine::FromJson<T>(Core::SessionCrypto::DecryptPayload(text));
  }

  // The value read from plain JSON: T{} for an empty text; SerializationError for text
  // that is not JSON of T's shape. Needs no session.
  template <class T>
  static T JsonDeserializeOrDefault(std::string_view text) {
    if (text.empty()) return T{};
    return Engine::FromJson<T>(text);
  }
};

}  // namespace Tarv::Http
