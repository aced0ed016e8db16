#include "tests/support/session/SessionBackend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "Tarv.Core/Crypto/Ed25519Signer.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "tests/support/backend/BackendAnswer.h"

namespace TestSupport {
namespace {

namespace Protocol = Tarv::Config::ProtocolTexts;
using Tarv::Core::Bytes;
using Tarv::Core::SessionCrypto;

// RFC 8032, section 7.1, TEST 1: a published key pair, fit only for tests.
constexpr std::array<std::uint8_t, 32> kTestPrivateKey = {
    0x9d, 0x61, 0xb1, 0x9d, 0xef, 0xfd, 0x5a, 0x60, 0xba, 0x84, 0x4a, 0xf4, 0x92, 0xec, 0x2c, 0xc4,
    0x44, 0x49, 0xc5, 0x69, 0x7b, 0x32, 0x69, 0x19, 0x70, 0x3b, 0xac, 0x03, 0x1c, 0xae, 0x7f, 0x60};
constexpr std::array<std::uint8_t, 32> kTestPublicKey = {
    0xd7, 0x5a, 0x98, 0x01, 0x82, 0xb1, 0x0a, 0xb7, 0xd5, 0x4b, 0xfe, 0xd3, 0xc9, 0x64, 0x07, 0x3a,
    0x0e, 0xe1, 0x72, 0xf3, 0xda, 0xa6, 0x23, 0x25, 0xaf, 0x02, 0x1a, 0x68, 0xf7, 0x07, 0x51, 0x1a};

constexpr std::array<const char*, 5> kMethods = {"GET", "POST", "PUT", "PATCH", "DELETE"};

std::string RoutePattern() {
  return std::string(Protocol::kPathPrefix) + std::string(Protocol::kPathSeparator) + "*";
}

BackendAnswer PlainText(int status, std::string text) {
  return BackendAnswer::Text(status, std::move(text));
}

// The expiry answer: plain Base64 JSON (no envelope) carrying the marker.
BackendAnswer ExpiryAnswer() {
  nlohmann::ordered_json error = {
      {std::string(Protocol::kErrorCodeMember), Protocol::kSessionExpiredMarker},
      {std::string(Protocol::kErrorMessageMember), "the session has expired"}};
  return PlainText(401, Engine::Base64::Encode(error.dump()));
}

std::string ErrorJson(std::string_view code, std::string_view message) {
  nlohmann::ordered_json error = {{std::string(Protocol::kErrorCodeMember), code},
                                  {std::string(Protocol::kErrorMessageMember), message}};
  return error.dump();
}

struct Session {
  std::string id;
  // The session key, its schedule expanded once for every envelope of the session.
  std::shared_ptr<const Tarv::Core::EnvelopeCipher> cipher;
  std::int64_t nextCounter = 1;
  // The replay window over request counters: the highest one taken, and the envelope of
  // every counter taken less than the window's width behind it (at most that many), so a
  // byte-identical retransmission inside the window is told apart from a replay.
  std::int64_t highestCounter = 0;
  std::map<std::int64_t, std::string> window;
  std::string lastReply;
  bool expired = false;
};

// An expired session takes no request again: nothing of its window is needed.
void Expire(Session& session) {
  session.expired = true;
  session.window.clear();
}

struct RouteEntry {
  // The scripted answers, taken in order and sealed under the backend's lock (so a route
  // replaced meanwhile never changes an answer being sealed); null for a handler's route.
  std::shared_ptr<const std::vector<SessionAnswer>> answers;
  std::size_t next = 0;
  SessionBackend::Handler handler;
};

}  // namespace

class SessionBackend::State {
 public:
  BackendAnswer Handle(const BackendRequest& request) {
    // Only paths under the prefix and its separator are routed here.
    const std::size_t prefixSize = Protocol::kPathPrefix.size() + Protocol::kPathSeparator.size();
    std::string path = request.Path.substr(prefixSize);
    if (path == Protocol::kKeyExchangePath) {
      if (request.Method != "POST") return PlainText(405, "the key exchange takes POST");
      return KeyExchange(request);
    }
    return Api(request, std::move(path));
  }

  // ---- key exchange

  BackendAnswer KeyExchange(const BackendRequest& request) {
    KeyExchangeAnswer script;
    std::string contentVersion;
    {
      std::lock_guard lock(mutex);
      keyExchanges.push_back(request);
      if (!keyExchangeScript.empty()) {
        script = keyExchangeScript.front();
        keyExchangeScript.pop_front();
      }
      contentVersion = this->contentVersion;
    }
    BackendAnswer answer = KeyExchangeAnswerFor(request, script, contentVersion);
    answer.DelaySeconds = script.DelaySeconds;
    return answer;
  }

  BackendAnswer KeyExchangeAnswerFor(const BackendRequest& request, const KeyExchangeAnswer& script,
                                     const std::string& contentVersion) {
    using Kind = KeyExchangeAnswer::Kind;
    switch (script.kind) {
      case Kind::ServerError:
        return PlainText(script.Status, "key exchange unavailable");
      case Kind::Expired:
        return ExpiryAnswer();
      case Kind::JsonNull:
        return PlainText(200, Engine::Base64::Encode(std::string_view("null")));
      case Kind::NotBase64:
        return PlainText(200, "this answer is not Base64!");
      default:
        break;
    }

    nlohmann::ordered_json parsed;
    Bytes clientKey;
    Bytes clientNonce;
    try {
      parsed = nlohmann::ordered_json::parse(Engine::Base64::DecodeToString(request.Body));
      if (parsed.at(std::string(Protocol::kKeyExchangeVersionMember)).get<std::string>() !=
          Protocol::kProtocolVersion) {
        return PlainText(400, "key exchange: unsupported protocol version");
      }
      clientKey = Engine::Base64::Decode(
          parsed.at(std::string(Protocol::kKeyExchangePublicKeyMember)).get<std::string>());
      clientNonce = Engine::Base64::Decode(
          parsed.at(std::string(Protocol::kKeyExchangeNonceMember)).get<std::string>());
    } catch (const std::exception& e) {
      return PlainText(400, std::string("key exchange: unreadable request: ") + e.what());
    }
    if (clientKey.size() != 32 || clientNonce.size() != SessionCrypto::kClientNonceSize) {
      return PlainText(400, "key exchange: the client key or nonce has the wrong size");
    }

    nlohmann::ordered_json reply = {
        {std::string(Protocol::kKeyExchangeStatusMember), Protocol::kKeyExchangeAccepted},
        {std::string(Protocol::kKeyExchangeContentVersionMember), contentVersion},
        {std::string(Protocol::kKeyExchangeServerKeyMember), nullptr},
        {std::string(Protocol::kKeyExchangeSignatureMember), nullptr},
        {std::string(Protocol::kKeyExchangeSessionIdMember), nullptr}};
    if (script.kind == Kind::NoticeD || script.kind == Kind::NoticeB) {
      reply[std::string(Protocol::kKeyExchangeStatusMember)] = script.kind == Kind::NoticeD
                                                                   ? Protocol::kKeyExchangeNoticeD
                                                                   : Protocol::kKeyExchangeNoticeB;
      return PlainText(200, Engine::Base64::Encode(reply.dump()));
    }

    Session session;
    Tarv::Core::ExchangeKeyPair pair = SessionCrypto::GenerateKeyPair();
    try {
      Bytes shared = SessionCrypto::ComputeSharedSecret(pair, clientKey);
      Bytes key = SessionCrypto::DeriveKey(shared, clientNonce, Protocol::kSessionKeyInfo,
                                           SessionCrypto::kKeySize);
      session.cipher = std::make_shared<const Tarv::Core::EnvelopeCipher>(key);
      std::fill(key.begin(), key.end(), 0);
      std::fill(shared.begin(), shared.end(), 0);
    } catch (const Engine::ArgumentError& e) {
      return PlainText(400, std::string("key exchange: ") + e.what());
    }
    session.id = Engine::Guid::NewGuid().ToString();

    const Bytes idBytes(session.id.begin(), session.id.end());
    const Bytes message = SessionCrypto::Concat({pair.PublicKey, clientKey, clientNonce, idBytes});
    std::array<std::uint8_t, 64> signature =
        Tarv::Core::Ed25519Signer::Sign(kTestPrivateKey, message);
    if (script.kind == Kind::BadSignature) signature[10] ^= 0x01;
    std::span<const std::uint8_t> serverKey(pair.PublicKey);
    if (script.kind == Kind::ShortServerKey) serverKey = serverKey.first(31);

    reply[std::string(Protocol::kKeyExchangeServerKeyMember)] = Engine::Base64::Encode(serverKey);
    reply[std::string(Protocol::kKeyExchangeSignatureMember)] = Engine::Base64::Encode(signature);
    reply[std::string(Protocol::kKeyExchangeSessionIdMember)] = session.id;
    {
      std::lock_guard lock(mutex);
      sessionOrder.push_back(session.id);
      sessions.emplace(session.id, std::move(session));
    }
    return PlainText(200, Engine::Base64::Encode(reply.dump()));
  }

  // ---- API requests

  BackendAnswer Api(const BackendRequest& request, std::string path) {
    SessionRequest entry;
    entry.Http = request;
    entry.Path = std::move(path);
    entry.SessionId = request.Header(Protocol::kSessionIdHeader);

    // A refusal, no route and a scripted answer are answered under the lock; a handler runs
    // outside it (it may call back into the backend) and its answer is sealed after.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      Session* session = FindLocked(entry.SessionId);
      entry.SessionKnown = session != nullptr;
      if (session == nullptr) {
        return Journaled(std::move(entry), ExpiryAnswer());
      }
      if (!request.Body.empty()) {
        std::optional<SessionAnswer> refusal = OpenLocked(*session, entry);
        if (refusal) return Journaled(std::move(entry), ReplyLocked(*session, *refusal));
      }
      RouteEntry* route = FindRouteLocked(request.Method, entry.Path);
      if (route == nullptr) {
        const SessionAnswer notFound = SessionAnswer::Error(
            404, std::string(kNotFound), "no route for " + request.Method + " " + entry.Path);
        return Journaled(std::move(entry), ReplyLocked(*session, notFound));
      }
      if (!route->handler) {
        // A scripted answer is sealed under the lock it was taken under: no second look
        // for the session, and the route cannot change in between.
        const std::size_t index = route->next;
        if (route->next + 1 < route->answers->size()) ++route->next;
        return Journaled(std::move(entry), ReplyLocked(*session, (*route->answers)[index]));
      }
      handler = route->handler;
    }

    const SessionAnswer answer = handler(entry);
    std::lock_guard lock(mutex);
    Session* session = FindLocked(entry.SessionId);
    if (session == nullptr) return Journaled(std::move(entry), ExpiryAnswer());
    return Journaled(std::move(entry), ReplyLocked(*session, answer));
  }

  // Opens the request body into the entry; the refusal to answer when it does not open
  // or the window refuses its counter.
  std::optional<SessionAnswer> OpenLocked(Session& session, SessionRequest& entry) {
    const std::string& body = entry.Http.Body;
    Tarv::Core::OpenedEnvelope opened;
    try {
      opened = session.cipher->OpenEnvelope(session.id, body);
    } catch (const Engine::Error& e) {
      return SessionAnswer::Error(400, std::string(kBadEnvelope), e.what());
    }
    const std::int64_t counter = opened.Counter;
    auto refused = [counter](std::string_view why) {
      return SessionAnswer::Error(
          400, std::string(kReplayed),
          "request counter " + std::to_string(counter) + " " + std::string(why));
    };
    if (counter < 1) return refused("is below 1");
    // Both are at least 0 here, so the difference cannot overflow.
    if (session.highestCounter - counter >= kWindowWidth) {
      return refused("is " + std::to_string(kWindowWidth) +
                     " or more behind the highest one taken");
    }
    auto seen = session.window.find(counter);
    if (seen != session.window.end()) {
      if (seen->second != body) return refused("was used before");
      entry.Retransmission = true;
    } else if (counter > session.highestCounter) {
      session.highestCounter = counter;
      // Counters that fell out of the window are refused above: their envelopes can go.
      // The oldest one's entry, when it goes, takes the new envelope (its node and its
      // text's room reused: a full window swaps one envelope for one every request).
      auto& window = session.window;
      const std::int64_t lowest = counter - kWindowWidth + 1;
      if (!window.empty() && window.begin()->first < lowest) {
        auto reused = window.extract(window.begin());
        reused.key() = counter;
        reused.mapped().assign(body);
        window.insert(window.end(), std::move(reused));
      } else {
        window.emplace_hint(window.end(), counter, body);
      }
      window.erase(window.begin(), window.lower_bound(lowest));
    } else {
      session.window.emplace(counter, body);
    }
    entry.Counter = counter;
    entry.Json = std::move(opened.Plain);
    return std::nullopt;
  }

  BackendAnswer ReplyLocked(Session& session, const SessionAnswer& answer) {
    using Kind = SessionAnswer::Kind;
    BackendAnswer reply;
    switch (answer.kind) {
      case Kind::Sealed:
        reply = PlainText(answer.Status, answer.Body.empty()
                                             ? std::string()
                                             : SealLocked(session, answer, answer.Body));
        break;
      case Kind::Error:
        reply = PlainText(
            answer.Status,
            SealLocked(session, answer, ErrorJson(answer.ErrorCode, answer.ErrorMessage)));
        break;
      case Kind::Expired:
        reply = ExpiryAnswer();
        break;
      case Kind::Raw:
        reply = PlainText(answer.Status, answer.Body);
        break;
      case Kind::RepeatLastReply:
        reply = PlainText(answer.Status, session.lastReply);
        break;
    }
    reply.DelaySeconds = answer.DelaySeconds;
    return reply;
  }

  std::string SealLocked(Session& session, const SessionAnswer& answer, const std::string& plain) {
    const std::int64_t counter = answer.Counter ? *answer.Counter : session.nextCounter++;
    std::string sealed = session.cipher->SealEnvelope(session.id, counter, plain);
    // Kept for an answer that repeats it, in the room the previous reply had; the reply
    // itself goes out as it was made.
    session.lastReply.assign(sealed);
    return sealed;
  }

  BackendAnswer Journaled(SessionRequest entry, BackendAnswer answer) {
    entry.Status = answer.Status;
    journal.push_back(std::move(entry));
    return answer;
  }

  Session* FindLocked(const std::optional<std::string>& id) {
    if (!id) return nullptr;
    auto found = sessions.find(*id);
    if (found == sessions.end() || found->second.expired) return nullptr;
    return &found->second;
  }

  RouteEntry* FindRouteLocked(const std::string& method, const std::string& path) {
    auto exact = routes.find({method, path});
    if (exact != routes.end()) return &exact->second;
    RouteEntry* best = nullptr;
    std::size_t bestLength = 0;
    for (auto& [key, route] : routes) {
      const std::string& pattern = key.second;
      if (key.first != method || pattern.empty() || pattern.back() != '*') continue;
      const std::string_view stem(pattern.data(), pattern.size() - 1);
      if (path.starts_with(stem) && (best == nullptr || stem.size() > bestLength)) {
        best = &route;
        bestLength = stem.size();
      }
    }
    return best;
  }

  mutable std::mutex mutex;
  std::deque<KeyExchangeAnswer> keyExchangeScript;
  std::string contentVersion = "1";
  std::vector<BackendRequest> keyExchanges;
  std::map<std::string, Session> sessions;
  std::vector<std::string> sessionOrder;
  std::map<std::pair<std::string, std::string>, RouteEntry> routes;
  std::vector<SessionRequest> journal;
};

SessionBackend::SessionBackend(LoopbackBackend& http)
    : http_(http), state_(std::make_shared<State>()) {
  for (const char* method : kMethods) {
    http_.Route(method, RoutePattern(),
                [state = state_](const BackendRequest& request) { return state->Handle(request); });
  }
}

SessionBackend::~SessionBackend() {
  for (const char* method : kMethods) http_.RemoveRoute(method, RoutePattern());
}

BackendAnswer SessionBackend::Answer(const BackendRequest& request) {
  return state_->Handle(request);
}

std::string SessionBackend::VerificationKey() { return Engine::Base64::Encode(kTestPublicKey); }

void SessionBackend::ConfigureClient() const {
  Tarv::Config::ConfigValues::Addresses addresses = Tarv::Config::ConfigValues::CompiledIn();
  addresses.baseUrl = http_.BaseUrl();
  Tarv::Config::ConfigValues::SetAddressesForTesting(std::move(addresses));
  Tarv::Config::ServerKeyConfig::SetVerificationKeyForTesting(VerificationKey());
}

void SessionBackend::ScriptKeyExchange(std::vector<KeyExchangeAnswer> answers) {
  std::lock_guard lock(state_->mutex);
  state_->keyExchangeScript.assign(answers.begin(), answers.end());
}

void SessionBackend::SetContentVersion(std::string version) {
  std::lock_guard lock(state_->mutex);
  state_->contentVersion = std::move(version);
}

std::size_t SessionBackend::KeyExchangeCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->keyExchanges.size();
}

std::vector<BackendRequest> SessionBackend::KeyExchangeRequests() const {
  std::lock_guard lock(state_->mutex);
  return state_->keyExchanges;
}

std::vector<std::string> SessionBackend::SessionIds() const {
  std::lock_guard lock(state_->mutex);
  return state_->sessionOrder;
}

void SessionBackend::ExpireSession(std::string_view sessionId) {
  std::lock_guard lock(state_->mutex);
  auto found = state_->sessions.find(std::string(sessionId));
  if (found != state_->sessions.end()) Expire(found->second);
}

void SessionBackend::ExpireAllSessions() {
  std::lock_guard lock(state_->mutex);
  for (auto& [id, session] : state_->sessions) Expire(session);
}

std::size_t SessionBackend::WindowEnvelopeCount(std::string_view sessionId) const {
  std::lock_guard lock(state_->mutex);
  auto found = state_->sessions.find(std::string(sessionId));
  return found == state_->sessions.end() ? 0 : found->second.window.size();
}

void SessionBackend::Route(std::string method, std::string path, SessionAnswer answer) {
  Route(std::move(method), std::move(path), std::vector<SessionAnswer>{std::move(answer)});
}

void SessionBackend::Route(std::string method, std::string path,
                           std::vector<SessionAnswer> answers) {
  if (answers.empty()) throw Engine::ArgumentError("SessionBackend::Route: no answers given");
  std::lock_guard lock(state_->mutex);
  state_->routes[{std::move(method), std::move(path)}] =
      RouteEntry{std::make_shared<const std::vector<SessionAnswer>>(std::move(answers)), 0, {}};
}

void SessionBackend::Route(std::string method, std::string path, Handler handler) {
  if (!handler) throw Engine::ArgumentError("SessionBackend::Route: the handler is empty");
  std::lock_guard lock(state_->mutex);
  state_->routes[{std::move(method), std::move(path)}] = RouteEntry{nullptr, 0, std::move(handler)};
}

std::vector<SessionRequest> SessionBackend::Journal() const {
  std::lock_guard lock(state_->mutex);
  return state_->journal;
}

std::vector<SessionRequest> SessionBackend::Requests(std::string_view method,
                                                     std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  std::vector<SessionRequest> found;
  for (const auto& entry : state_->journal) {
    if (entry.Http.Method == method && entry.Path == path) found.push_back(entry);
  }
  return found;
}

void SessionBackend::ClearJournal() {
  std::lock_guard lock(state_->mutex);
  state_->journal.clear();
}

}  // namespace TestSupport
