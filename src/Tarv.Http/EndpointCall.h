#pragma once
// The common steps of every endpoint: encode the request record, await exactly one verb
// of ApiClient (prefixed path, no cancellation token) and turn the answer into the
// endpoint's result. Endpoint services add their path, checks and store commit around it.
// Owned by: stateless. Thread: main thread.

#include <string>
#include <type_traits>
#include <utility>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "engine/runtime/Task.h"

namespace Tarv::Http {

enum class EndpointVerb { Get, Post, PostOnce, Patch, Delete };

class EndpointCall {
 public:
  EndpointCall() = delete;

  // What the task delivers, by Result:
  //   void         nothing, once the call succeeded;
  //   bool         true, once the call succeeded (the answer is not read);
  //   std::string  the answer text, unchanged;
  //   any other    JsonTextCodec::Deserialize<Result> of the answer (an empty answer gives
  //                Result{}: null for a std::shared_ptr).
  // Without a body nothing is uploaded (GET, DELETE, or a POST that sends nothing).
  template <class Result>
  static Engine::Task<Result> Send(EndpointVerb verb, std::string path) {
    return Run<Result>(verb, std::move(path), SealedBody{});
  }

  // The body record is encoded as an envelope before anything is sent, so without an
  // active session the task fails with the codec's InvalidOperationError and nothing
  // goes out. ArgumentError for a GET or DELETE with a body.
  template <class Result, class Body>
  static Engine::Task<Result> Send(EndpointVerb verb, std::string path, Body body) {
    if (verb == EndpointVerb::Get || verb == EndpointVerb::Delete) ThrowBodyNotAllowed();
    SealedBody wire = JsonTextCodec::Seal(body);
    // The verb awaited here rather than through Run: one coroutine less on every call.
    if constexpr (std::is_void_v<Result>) {
      co_await Verb(verb, std::move(path), std::move(wire));
    } else {
      co_return Answer<Result>(co_await Verb(verb, std::move(path), std::move(wire)));
    }
  }

 private:
  static Engine::Task<std::string> Verb(EndpointVerb verb, std::string path, SealedBody wire);
  [[noreturn]] static void ThrowBodyNotAllowed();

  template <class Result>
  static Engine::Task<Result> Run(EndpointVerb verb, std::string path, SealedBody wire) {
    std::string text = co_await Verb(verb, std::move(path), std::move(wire));
    if constexpr (std::is_void_v<Result>) {
      co_return;
    } else {
      co_return Answer<Result>(std::move(text));
    }
  }

  // The answer text as the Result the caller asked for (see Send).
  template <class Result>
  static Result Answer(std::string text) {
    if constexpr (std::is_same_v<Result, bool>) {
      return true;
    } else if constexpr (std::is_same_v<Result, std::string>) {
      return text;
    } else {
      return JsonTextCodec::Deserialize<Result>(text);
    }
  }
};

}  // namespace Tarv::Http
