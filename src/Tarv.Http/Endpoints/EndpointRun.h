#pragma once
// The steps of an endpoint call for the declarations of EndpointRules.h: check, store token,
// encode, path, verb, decode, store effect. Included only by the .cpp of each endpoint class,
// which instantiates its operations there (TARV_ENDPOINT_INSTANTIATE), so the record codecs
// are compiled once per class and not at every call site.
// Owned by: compile-time templates. Thread: main thread.

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "Tarv.Core/StoreToken.h"
#include "Tarv.Http/EndpointCommit.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "Tarv.Http/Endpoints/EndpointTexts.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"

namespace Tarv::Http {

// ---- the typed operation
template <class Decl, class... A>
Engine::Task<typename Decl::ResultType> EndpointOp<Decl, TypeList<A...>>::operator()(
    A... args) const {
  return Decl::template Run<A...>(std::move(args)...);
}

namespace EndpointRules {

// A list of untyped JSON values read from an envelope (EndpointRules.cpp).
std::optional<std::vector<UntypedJson>> DecodeUntypedList(std::string_view text);

namespace Detail {

template <std::size_t Offset, class Tuple, std::size_t... I>
auto Slice(Tuple& tuple, std::index_sequence<I...>) {
  return std::make_tuple(std::move(std::get<Offset + I>(tuple))...);
}
// The first N elements, moved out.
template <std::size_t N, class Tuple>
auto Head(Tuple& tuple) {
  return Slice<0>(tuple, std::make_index_sequence<N>{});
}
// The elements after the first N, moved out.
template <std::size_t N, class Tuple>
auto Tail(Tuple& tuple) {
  return Slice<N>(tuple, std::make_index_sequence<std::tuple_size_v<Tuple> - N>{});
}

// Calls a declaration with exactly its own argument types.
template <class Decl, class List = typename Decl::Args>
struct Invoker;
template <class Decl, class... T>
struct Invoker<Decl, TypeList<T...>> {
  static Engine::Task<typename Decl::ResultType> Call(T... args) {
    return Decl::template Run<T...>(std::move(args)...);
  }
};

// ---- checks
template <class R, std::size_t I>
const auto& MemberOf(const R& record) {
  return record.*(std::get<I>(Engine::kRecordDescription<R>.fields).pointer);
}
template <class R, std::size_t I>
const char* MemberName() {
  return std::get<I>(Engine::kRecordDescription<R>.fields).name;
}

template <class Check>
struct CheckStep {
  template <class R>
  static void Apply(const R&) {}
};
template <std::size_t I>
struct CheckStep<Required<I>> {
  template <class R>
  static void Apply(const R& record) {
    if (!MemberOf<R, I>(record)) {
      throw Engine::NullReferenceError(Engine::Format(EndpointTexts::kMissingListFormat,
                                                      Engine::kRecordDescription<R>.name,
                                                      MemberName<R, I>()));
    }
  }
};
template <std::size_t I, std::size_t N>
struct CheckStep<ExactCount<I, N>> {
  template <class R>
  static void Apply(const R& record) {
    const auto& member = MemberOf<R, I>(record);
    const std::size_t count = member ? member->size() : 0;
    if (!member || count != N) {
      throw Engine::ArgumentError(Engine::Format(EndpointTexts::kWrongCountFormat,
                                                 Engine::kRecordDescription<R>.name,
                                                 MemberName<R, I>(), N, count));
    }
  }
};

// ---- body
template <class Record>
SealedBody Encode(const Record& record) {
  if constexpr (std::is_same_v<Record, std::monostate>) {
    return SealedBody{};
  } else if constexpr (std::is_same_v<Record, Serialized::Record>) {
    return SealedBody{record.wire};
  } else {
    return JsonTextCodec::Seal(record);
  }
}

// ---- verb
template <class Verb>
struct SendStep {
  static Engine::Task<std::string> Send(std::string path, SealedBody wire) {
    return Verb::Send(std::move(path), std::move(wire));
  }
};
template <class Target>
struct SendStep<Via<Target>> {
  // The target takes the wire text alone (and opens it again for its send loop).
  static Engine::Task<std::string> Send(std::string path, SealedBody wire) {
    return Invoker<Target>::Call(std::move(path), std::move(wire.Wire));
  }
};

// ---- answer
template <class Result>
struct Decoder;
template <class R>
struct Decoder<RecordOf<R>> {
  static auto Decode(std::string_view text) {
    return JsonTextCodec::Deserialize<std::shared_ptr<R>>(text);
  }
};
template <class R>
struct Decoder<ListOf<R>> {
  static auto Decode(std::string_view text) {
    return JsonTextCodec::Deserialize<typename ListOf<R>::Type>(text);
  }
};
template <class R>
struct Decoder<ArrayOf<R>> : Decoder<ListOf<R>> {};
template <>
struct Decoder<Int32> {
  static auto Decode(std::string_view text) {
    return JsonTextCodec::Deserialize<std::int32_t>(text);
  }
};
template <>
struct Decoder<JsonString> {
  static auto Decode(std::string_view text) {
    return JsonTextCodec::Deserialize<std::optional<std::string>>(text);
  }
};
template <>
struct Decoder<UntypedList> {
  static auto Decode(std::string_view text) { return DecodeUntypedList(text); }
};
template <>
struct Decoder<RawText> {
  static std::string Decode(std::string_view text) { return std::string(text); }
};
template <class R, class Model>
struct Decoder<Converted<R, Model>> {
  static Model Decode(std::string_view text) {
    return Model::From(JsonTextCodec::Deserialize<std::shared_ptr<R>>(text));
  }
};

}  // namespace Detail

// ---- the call of one verb
template <class Verb, class Path, class Body, class Result, class Effect, class Check>
template <class... A>
Engine::Task<typename Result::Type> Endpoint<Verb, Path, Body, Result, Effect, Check>::Run(
    A... args) {
  static_assert(std::is_same_v<TypeList<A...>, Args>, "an endpoint runs with its own arguments");
  constexpr std::size_t kPathArgs = Path::Args::kSize;
  std::tuple<A...> all(std::move(args)...);

  auto record = std::apply([](auto&&... bodyArgs) { return Body::Make(std::move(bodyArgs)...); },
                           Detail::Tail<kPathArgs>(all));
  Detail::CheckStep<Check>::Apply(record);

  std::shared_ptr<SessionStateStore::Store> store;
  Core::StoreToken token{};
  if constexpr (Effect::kUsesStore) {
    store = SessionStateStore::Require();
    token = store->GetToken();
  }
  if constexpr (requires { Effect::Before(record); }) Effect::Before(record);

  SealedBody wire = Detail::Encode(record);
  std::string path =
      std::apply([](auto&&... pathArgs) { return Path::Build(std::move(pathArgs)...); },
                 Detail::Head<kPathArgs>(all));
  std::string text = co_await Detail::SendStep<Verb>::Send(std::move(path), std::move(wire));

  using Type = typename Result::Type;
  if constexpr (std::is_void_v<Type>) {
    if constexpr (Effect::kUsesStore) Effect::After(*store, token, record);
    co_return;
  } else if constexpr (std::is_same_v<Type, bool>) {
    co_return true;
  } else {
    Type result = Detail::Decoder<Result>::Decode(text);
    if constexpr (std::is_same_v<Effect, CommitState>) {
      EndpointCommit::CommitResponse<Dto::DataModel>(*store, token, result);
    } else if constexpr (Effect::kUsesStore) {
      Effect::After(*store, token, result, record);
    } else if constexpr (!std::is_same_v<Effect, NoEffect>) {
      Effect::After(result, record);
    }
    co_return result;
  }
}

// ---- forwarders
template <class Target>
template <class... A>
Engine::Task<typename Target::ResultType> Forward<Target>::Run(A... args) {
  return Detail::Invoker<Target>::Call(std::move(args)...);
}

template <class Target, class PathRule>
template <class... A>
Engine::Task<typename Target::ResultType> ForwardWithPath<Target, PathRule>::Run(A... args) {
  constexpr std::size_t kPathArgs = PathRule::Args::kSize;
  std::tuple<A...> all(std::move(args)...);
  std::string path =
      std::apply([](auto&&... pathArgs) { return PathRule::Build(std::move(pathArgs)...); },
                 Detail::Head<kPathArgs>(all));
  return std::apply(
      [&path](auto&&... rest) {
        return Detail::Invoker<Target>::Call(std::move(path), std::move(rest)...);
      },
      Detail::Tail<kPathArgs>(all));
}

template <class Target, const std::string_view& Text>
template <class... A>
Engine::Task<typename Target::ResultType> ForwardAppending<Target, Text>::Run(A... args) {
  return Detail::Invoker<Target>::Call(std::move(args)..., std::string(Text));
}

}  // namespace EndpointRules
}  // namespace Tarv::Http

// Instantiates one operation of a class's table (in the class's .cpp).
#define TARV_ENDPOINT_INSTANTIATE(Group, name, ...) \
  template class ::Tarv::Http::EndpointOp<::Tarv::Http::Group##Ops::name>;
