#pragma once
// The vocabulary in which every backend endpoint is declared once: its verb, its path rule,
// its body rule, its result kind, its store effect and its argument check. A declaration is
// a type (EndpointRules::Endpoint<...> or a forwarder); EndpointOp turns it into the typed
// static operation of its class. The steps themselves are in EndpointRun.h.
// Owned by: compile-time types. Thread: the operations run on the main thread.

// An operation's arguments are its path rule's arguments followed by its body rule's, in
// that order; a forwarder's are given by the operation it forwards to. Steps of one call:
// check the body, take the store token (when the effect uses the store), encode the body,
// build the path, await the one verb, decode the answer, apply the effect, deliver.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Tarv.Http/EmptyBody.h"
#include "Tarv.Http/EndpointPath.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/UntypedJson.h"
#include "Tarv.Http/SealedBody.h"
#include "engine/records/Record.h"
#include "engine/runtime/Task.h"

// The records of the tables live here (every table names them unqualified).
namespace Tarv::Dto {}

namespace Tarv::Http {

template <class... T>
struct TypeList {
  static constexpr std::size_t kSize = sizeof...(T);
};

namespace Detail {

template <class... Lists>
struct ConcatLists;
template <>
struct ConcatLists<> {
  using Type = TypeList<>;
};
template <class... A>
struct ConcatLists<TypeList<A...>> {
  using Type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct ConcatLists<TypeList<A...>, TypeList<B...>, Rest...> {
  using Type = typename ConcatLists<TypeList<A..., B...>, Rest...>::Type;
};

template <class List>
struct DropFirst;
template <class First, class... Rest>
struct DropFirst<TypeList<First, Rest...>> {
  using Type = TypeList<Rest...>;
};

template <class Done, class List>
struct DropLastImpl;
template <class... Done, class Last>
struct DropLastImpl<TypeList<Done...>, TypeList<Last>> {
  using Type = TypeList<Done...>;
};
template <class... Done, class First, class Second, class... Rest>
struct DropLastImpl<TypeList<Done...>, TypeList<First, Second, Rest...>> {
  using Type = typename DropLastImpl<TypeList<Done..., First>, TypeList<Second, Rest...>>::Type;
};

template <class T>
struct IsList : std::false_type {};
template <class... T>
struct IsList<TypeList<T...>> : std::true_type {};

}  // namespace Detail

template <class... Lists>
using ConcatT = typename Detail::ConcatLists<Lists...>::Type;

// The typed static operation of an endpoint class: `AccountApi::Post404("sword", 2)`.
// Its call operator is defined in EndpointRun.h and instantiated once, in the class's .cpp,
// so the callers compile none of the codecs.
template <class Decl, class List = typename Decl::Args>
class EndpointOp;
template <class Decl, class... A>
class EndpointOp<Decl, TypeList<A...>> {
 public:
  using Definition = Decl;
  using Result = typename Decl::ResultType;

  Engine::Task<Result> operator()(A... args) const;
};

namespace EndpointRules {

// ---------------------------------------------------------------------------------
// Verbs: each sends the path (prefixed) and the wire body and answers the response text.
// The body comes as JsonTextCodec::Seal made it (SealedBody), so the send loop keeps its
// plain text.

struct Get {
  static constexpr std::string_view kName = "GET";
  static Engine::Task<std::string> Send(std::string path, SealedBody wire);
};
struct Post {
  static constexpr std::string_view kName = "POST";
  static Engine::Task<std::string> Send(std::string path, SealedBody wire);
};
// POST without the send loop's retries.
struct PostOnce {
  static constexpr std::string_view kName = "POST once";
  static Engine::Task<std::string> Send(std::string path, SealedBody wire);
};
struct Patch {
  static constexpr std::string_view kName = "PATCH";
  static Engine::Task<std::string> Send(std::string path, SealedBody wire);
};
struct Delete {
  static constexpr std::string_view kName = "DELETE";
  static Engine::Task<std::string> Send(std::string path, SealedBody wire);
};
// Sends through another operation of the class that takes (path, serialised body).
template <class Target>
struct Via {
  using TargetDecl = Target;
  static constexpr std::string_view kName = "POST";
};

// ---------------------------------------------------------------------------------
// Path rules: Args are the call arguments they take; Build joins them in.

// A value argument, percent-encoded as it is joined in.
struct Text {
  using Type = std::string;
  static void Append(EndpointPath& path, const std::string& value) { path.Value(value); }
  static std::string Inserted(const std::string& value) {
    return EndpointPath().Value(value).Text();
  }
};
// A number, as decimal text.
template <class N>
struct Number {
  using Type = N;
  static void Append(EndpointPath& path, N value) { path.Number(value); }
  static std::string Inserted(N value) { return std::to_string(value); }
};
// A fixed text inserted into a format; takes no argument.
template <const std::string_view& P>
struct Const {};

template <const std::string_view& P>
struct Fixed {
  using Args = TypeList<>;
  static std::string Build() { return std::string(P); }
};

// A path start followed directly by one argument.
template <const std::string_view& P, class Arg>
struct Joined {
  using Args = TypeList<typename Arg::Type>;
  static std::string Build(typename Arg::Type value) {
    EndpointPath path(P);
    Arg::Append(path, value);
    return std::move(path).Text();
  }
};

namespace Detail {
template <class Part>
struct IsConst : std::false_type {};
template <const std::string_view& P>
struct IsConst<Const<P>> : std::true_type {
  static std::string Text() { return std::string(P); }
};
template <class Part>
using ArgPart = std::conditional_t<IsConst<Part>::value, TypeList<>, TypeList<Part>>;

template <class ArgParts>
struct InsertedTexts;
template <class... P>
struct InsertedTexts<TypeList<P...>> {
  template <class... A>
  static std::array<std::string, sizeof...(P)> Make(A... args) {
    return {P::Inserted(std::move(args))...};
  }
};
}  // namespace Detail

// A format text ("{0}/page/{1}") with the parts inserted in order: Text encoded, Number as
// decimal text, Const as it stands (Const takes no argument).
template <const std::string_view& F, class... Parts>
struct Formatted {
 private:
  using ArgParts = ConcatT<Detail::ArgPart<Parts>...>;
  template <class List>
  struct ArgTypes;
  template <class... P>
  struct ArgTypes<TypeList<P...>> {
    using Type = TypeList<typename P::Type...>;
  };

 public:
  using Args = typename ArgTypes<ArgParts>::Type;

  template <class... A>
  static std::string Build(A... args) {
    const auto argTexts = Detail::InsertedTexts<ArgParts>::Make(std::move(args)...);
    std::size_t next = 0;
    const std::array<std::string, sizeof...(Parts)> parts = {PartText<Parts>(argTexts, next)...};
    return std::apply([](const auto&... texts) { return Engine::Format(F, texts...); }, parts);
  }

 private:
  template <class Part, class Texts>
  static std::string PartText(const Texts& argTexts, std::size_t& next) {
    if constexpr (Detail::IsConst<Part>::value) {
      return Detail::IsConst<Part>::Text();
    } else {
      return argTexts[next++];
    }
  }
};

// The path the caller passes, unchanged (a path built from fixed texts).
struct CallerPath {
  using Args = TypeList<std::string>;
  static std::string Build(std::string path) { return path; }
};

// ---- the player paths of PlayerDataApi

// Player prefix, the encoded player id, then the separator and the sub-path when the
// sub-path is not empty.
inline std::string PlayerPathText(std::string_view playerId, std::string_view subPath) {
  EndpointPath path(EndpointPaths::kPlayerDataPrefix);
  path.Value(playerId);
  if (!subPath.empty()) path.Fixed(EndpointPaths::kPlayerDataSeparator).Fixed(subPath);
  return std::move(path).Text();
}

template <class SubRule>
struct PlayerPath {
  using Args = ConcatT<TypeList<std::string>, typename SubRule::Args>;
  template <class... A>
  static std::string Build(std::string playerId, A... subArgs) {
    return PlayerPathText(playerId, SubRule::Build(std::move(subArgs)...));
  }
};
// Player prefix, encoded id and a suffix, with no separator (PlayerDataApi.Post732).
template <const std::string_view& Suffix>
struct PlayerSuffix {
  using Args = TypeList<std::string>;
  static std::string Build(std::string playerId) {
    return EndpointPath(EndpointPaths::kPlayerDataPrefix).Value(playerId).Fixed(Suffix).Text();
  }
};
template <const std::string_view& S>
struct Sub {
  using Args = TypeList<>;
  static std::string Build() { return std::string(S); }
};
// Sub-path = prefix + the decimal number.
template <const std::string_view& P>
struct SubNumber {
  using Args = TypeList<std::int32_t>;
  static std::string Build(std::int32_t number) { return std::string(P) + std::to_string(number); }
};
// Sub-path, then the join text and the encoded filter when the filter is not empty.
template <const std::string_view& S, const std::string_view& Join>
struct SubFilter {
  using Args = TypeList<std::string>;
  static std::string Build(std::string filter) {
    EndpointPath path(S);
    if (!filter.empty()) path.Fixed(Join).Value(filter);
    return std::move(path).Text();
  }
};
// Sub-path = start + (kind equals the kind text, ordinal ? primary : secondary) + end.
template <const std::string_view& Start, const std::string_view& Kind,
          const std::string_view& Primary, const std::string_view& Secondary,
          const std::string_view& End>
struct SubKind {
  using Args = TypeList<std::string>;
  static std::string Build(std::string kind) {
    return std::string(Start) + std::string(kind == Kind ? Primary : Secondary) + std::string(End);
  }
};

// ---------------------------------------------------------------------------------
// Body rules: Record is what the effect and the check see; Make builds it from the body
// arguments.

// Nothing is uploaded (GET, DELETE, or a POST that hands the verb the empty text).
struct NoBody {
  using Record = std::monostate;
  using Args = TypeList<>;
  static Record Make() { return {}; }
};
// The encrypted empty JSON object.
struct Empty {
  using Record = EmptyBody;
  using Args = TypeList<>;
  static Record Make() { return {}; }
};

// Selects member I of the body record for the next argument; the argument's type is the
// member's, or T when given (ActionPanelApi.Post948 puts an int32 into an int64 member).
template <std::size_t I, class T = void>
struct M {
  static constexpr std::size_t kIndex = I;
};

namespace Detail {
template <class R, std::size_t I>
using MemberType = typename std::tuple_element_t<
    I, std::remove_cvref_t<decltype(Engine::kRecordDescription<R>.fields)>>::MemberType;

template <class R, class Sel>
struct SelectedArg;
template <class R, std::size_t I>
struct SelectedArg<R, M<I, void>> {
  using Type = MemberType<R, I>;
};
template <class R, std::size_t I, class T>
struct SelectedArg<R, M<I, T>> {
  using Type = T;
};

template <class R, class Seq>
struct AllMembers;
template <class R, std::size_t... I>
struct AllMembers<R, std::index_sequence<I...>> {
  using Type = TypeList<M<I>...>;
};
}  // namespace Detail

// A record made for the call: each argument fills the selected member, in argument order;
// members not selected keep their defaults. Without selectors every member is filled in
// declaration order.
template <class R, class... Sel>
struct Fill {
 private:
  template <class List>
  struct Selection;
  template <class... S>
  struct Selection<TypeList<S...>> {
    using Args = TypeList<typename Detail::SelectedArg<R, S>::Type...>;
    template <class... A>
    static R Make(A... args) {
      R record{};
      (Assign<S>(record, std::move(args)), ...);
      return record;
    }
  };
  template <class S, class V>
  static void Assign(R& record, V value) {
    using Target = Detail::MemberType<R, S::kIndex>;
    record.*(std::get<S::kIndex>(Engine::kRecordDescription<R>.fields).pointer) =
        static_cast<Target>(std::move(value));
  }
  using Chosen = std::conditional_t<
      sizeof...(Sel) == 0,
      typename Detail::AllMembers<R, std::make_index_sequence<Engine::kRecordFieldCount<R>>>::Type,
      TypeList<Sel...>>;

 public:
  using Record = R;
  using Selectors = Chosen;
  using Args = typename Selection<Chosen>::Args;
  template <class... A>
  static R Make(A... args) {
    return Selection<Chosen>::Make(std::move(args)...);
  }
};

// A record the caller built, sent unchanged.
template <class R>
struct Pass {
  using Record = R;
  using Args = TypeList<R>;
  static R Make(R record) { return record; }
};

// A body the caller has already serialised (an envelope), sent unchanged.
struct Serialized {
  struct Record {
    std::string wire;
  };
  using Args = TypeList<std::string>;
  static Record Make(std::string wire) { return {std::move(wire)}; }
};

// ---------------------------------------------------------------------------------
// Checks on the body record, before anything else happens.

struct NoCheck {};
// Member I must be present (a list the operation copies): NullReferenceError otherwise.
template <std::size_t I>
struct Required {};
// Member I must hold exactly N elements: ArgumentError otherwise (absent included).
template <std::size_t I, std::size_t N>
struct ExactCount {};

// ---------------------------------------------------------------------------------
// Result kinds: Type is what the task delivers.

struct Nothing {
  using Type = void;
};
// True once the call succeeded; the answer is not read.
struct True {
  using Type = bool;
};
// The record decoded from the answer; an empty answer gives null.
template <class R>
struct RecordOf {
  using Record = R;
  using Type = std::shared_ptr<R>;
};
// A list of records; an empty answer gives none, a null element stays null.
template <class R>
struct ListOf {
  using Record = R;
  using Type = std::optional<std::vector<std::shared_ptr<R>>>;
};
// The same as a list on the wire; kept apart so the declarations say which the backend sends.
template <class R>
struct ArrayOf : ListOf<R> {};
// A JSON number; an empty answer gives 0.
struct Int32 {
  using Type = std::int32_t;
};
// A JSON string decoded from the envelope; an empty answer gives none.
struct JsonString {
  using Type = std::optional<std::string>;
};
// A JSON array of values of any kind, each kept as its JSON text; an empty answer gives none.
struct UntypedList {
  using Type = std::optional<std::vector<UntypedJson>>;
};
// The answer text itself, not decoded.
struct RawText {
  using Type = std::string;
};
// The record decoded and converted by Model::From (which fails for an absent record).
template <class R, class Model>
struct Converted {
  using Record = R;
  using Type = Model;
};

// ---------------------------------------------------------------------------------
// Store effects. kUsesStore: the store is taken (its absence is a NullReferenceError) and
// its token read before anything is encoded or sent; After runs on the decoded answer.

struct NoEffect {
  static constexpr bool kUsesStore = false;
};
// The common commit: owner check, then an absent answer or a false success flag is an
// InvalidOperationError, else the answer's state is committed with the token.
struct CommitState {
  static constexpr bool kUsesStore = true;
};

// ---------------------------------------------------------------------------------
// The declaration of an operation that calls one verb.

template <class Verb, class Path, class Body = NoBody, class Result = Nothing,
          class Effect = NoEffect, class Check = NoCheck>
struct Endpoint {
  using VerbRule = Verb;
  using PathRule = Path;
  using BodyRule = Body;
  using ResultRule = Result;
  using EffectRule = Effect;
  using CheckRule = Check;
  using Args = ConcatT<typename Path::Args, typename Body::Args>;
  using ResultType = typename Result::Type;

  template <class... A>
  static Engine::Task<ResultType> Run(A... args);
};

// ---------------------------------------------------------------------------------
// Forwarders: the operation's task is the target's, unchanged.

// Runs the target with the same arguments.
template <class Target>
struct Forward {
  using TargetDecl = Target;
  using Args = typename Target::Args;
  using ResultType = typename Target::ResultType;
  template <class... A>
  static Engine::Task<ResultType> Run(A... args);
};

// Runs the target with a path of its own (built by PathRule from the leading arguments)
// as the target's first argument, followed by the remaining arguments.
template <class Target, class PathRule>
struct ForwardWithPath {
  using TargetDecl = Target;
  using Path = PathRule;
  using Args = ConcatT<typename PathRule::Args,
                       typename ::Tarv::Http::Detail::DropFirst<typename Target::Args>::Type>;
  using ResultType = typename Target::ResultType;
  template <class... A>
  static Engine::Task<ResultType> Run(A... args);
};

// Runs the target with a fixed text as its last argument.
template <class Target, const std::string_view& Text>
struct ForwardAppending {
  using TargetDecl = Target;
  using Args = typename ::Tarv::Http::Detail::DropLastImpl<TypeList<>, typename Target::Args>::Type;
  using ResultType = typename Target::ResultType;
  template <class... A>
  static Engine::Task<ResultType> Run(A... args);
};

}  // namespace EndpointRules
}  // namespace Tarv::Http

// ---------------------------------------------------------------------------------
// Expanding a class's table. A table is a macro of rows X(Group, name, declaration):
//   #define TARV_WIDGET_DATA_API(X, G) X(G, Get497, Endpoint<Get, Fixed<kWidgetData497>, ...>)
// expanded once into the declarations (namespace <Group>Ops), once into the class's
// static operations, and once, in the class's .cpp, into their instantiations.
// Each operation's declaration is a type of its own, even where two declare the same steps.
#define TARV_ENDPOINT_DECLARE(Group, name, ...) \
  struct name : __VA_ARGS__ {};
#define TARV_ENDPOINT_MEMBER(Group, name, ...) \
  static constexpr ::Tarv::Http::EndpointOp<Group##Ops::name> name{};
