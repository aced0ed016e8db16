#pragma once
// The optimistic cache of one player-state record, kept current by tokens.
// Owned by: whoever creates it (one for the run, held by the session values); loads in
// flight share its state, so they end safely even after the store is gone.
// Thread: main thread; no lock (operations only interleave at GetAsync's awaits).
//
// Callers take a StoreToken before a backend request and commit the answer with it
// afterwards, so a reply whose token has gone stale never overwrites a newer state;
// GetAsync lets any number of callers wait for one backend load, and Invalidate makes
// them all fail rather than receive a value of an earlier sign-in. The record type joins
// through VersionedStoreTraits<Record> (its clone, its key, its second member and its
// first list), so the store lives below the unit that declares the record.

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Core/StoreToken.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"

namespace Tarv::Core {

// Specialised by the unit that declares the record, with:
//   using Field = <type of the record's second member>;
//   using ListElement = <element type of the record's first list>;
//   static std::shared_ptr<Record> CloneState(const Record&);  // copy with fresh lists
//   static const std::optional<std::string>& Key(const Record&);  // its id text
//   static void SetField(Record&, Field);
//   static void SetList(Record&, std::vector<ListElement>);
template <class Record>
struct VersionedStoreTraits;

template <class Record>
concept StoreRecord = requires(
    const Record& record, Record& target, typename VersionedStoreTraits<Record>::Field field,
    std::vector<typename VersionedStoreTraits<Record>::ListElement> list) {
  { VersionedStoreTraits<Record>::CloneState(record) } -> std::same_as<std::shared_ptr<Record>>;
  {
    VersionedStoreTraits<Record>::Key(record)
    } -> std::convertible_to<const std::optional<std::string>&>;
  VersionedStoreTraits<Record>::SetField(target, std::move(field));
  VersionedStoreTraits<Record>::SetList(target, std::move(list));
};

template <StoreRecord Record>
class VersionedStore {
  using Traits = VersionedStoreTraits<Record>;

 public:
  using RecordPtr = std::shared_ptr<Record>;
  using Field = typename Traits::Field;
  using ListElement = typename Traits::ListElement;
  // The backend load: an asynchronous function answering the record, or none.
  using Loader = std::function<Engine::Task<RecordPtr>()>;

  VersionedStore() : state_(std::make_shared<State>()) {}
  VersionedStore(const VersionedStore&) = delete;
  VersionedStore& operator=(const VersionedStore&) = delete;

  // ---- queries
  std::int64_t Owner() const { return state_->owner; }
  std::int64_t Version() const { return state_->version; }
  // Whether the stored value (which may be none) is the current answer.
  bool IsValid() const { return state_->valid; }

  StoreToken GetToken() const { return {state_->owner, state_->version}; }

  // Raises Engine::OperationCanceledError (CoreRecordTexts::kStaleOwner) when the token
  // belongs to an owner before the last Invalidate.
  void EnsureOwner(const StoreToken& token) const {
    if (token.Owner != state_->owner) ThrowStaleOwner();
  }

  // A deep clone of the value, or none.
  RecordPtr GetValueClone() const { return state_->Clone(); }

  // ---- commands; a token of an earlier owner never changes anything
  // True when the token is current; a stale version drops the value and the validity.
  bool CheckToken(const StoreToken& token) {
    State& s = *state_;
    if (token.Owner != s.owner) return false;
    if (token.Version == s.version) return true;
    s.DropStale();
    return false;
  }

  // Stores a deep clone of the value (none stores none) when the token is current; a
  // stale version also throws away what was stored, so the next GetAsync loads again.
  bool TryCommit(const StoreToken& token, const Record* value) {
    State& s = *state_;
    if (token.Owner != s.owner) return false;
    if (token.Version != s.version) {
      s.DropStale();
      return false;
    }
    s.Store(value);
    return true;
  }
  bool TryCommit(const StoreToken& token, const RecordPtr& value) {
    return TryCommit(token, value.get());
  }

  // The backend says the record with this key is gone: when the stored value has the
  // key (a missing value counts as the key none), the store holds none, validly.
  void TryCommitIfKey(const StoreToken& token, std::optional<std::string_view> key) {
    State& s = *state_;
    if (token.Owner != s.owner) return;
    if (token.Version != s.version) {
      s.DropStale();
      return;
    }
    ++s.version;
    const std::optional<std::string> none;
    const std::optional<std::string>& storedKey = s.value ? Traits::Key(*s.value) : none;
    if (SameKey(storedKey, key)) {
      s.value.reset();
      s.valid = true;
    }
  }

  // Patches the stored record's second member in place when it has the key; the
  // version advances either way, so older tokens go stale.
  void SetFieldIfKey(const StoreToken& token, std::optional<std::string_view> key, Field data) {
    if (Record* target = PatchTarget(token, key)) Traits::SetField(*target, std::move(data));
  }

  // As SetFieldIfKey, for the first list: a copy of the given list, or an empty one.
  void SetListIfKey(const StoreToken& token, std::optional<std::string_view> key,
                    std::optional<std::vector<ListElement>> list) {
    if (Record* target = PatchTarget(token, key)) {
      Traits::SetList(*target, list ? std::move(*list) : std::vector<ListElement>{});
    }
  }

  // A new owner generation: every earlier token is stale for good, the value and the
  // load in flight are dropped.
  void Invalidate() {
    State& s = *state_;
    ++s.owner;
    ++s.version;
    s.value.reset();
    s.inFlight.reset();
    s.valid = false;
  }

  // ---- loads
  // Awaits the loader and stores a clone of its answer when the token is still current;
  // a stale answer is dropped without touching the store. A loader failure fails the
  // task and changes nothing.
  Engine::Task<void> LoadAsync(Loader loader, StoreToken token) {
    return RunLoad(state_, std::move(loader), token);
  }

  // The current value when valid; otherwise waits for the load in flight (starting one
  // with this loader when none runs) and tries again. Fails with the load's failure, or
  // with Engine::OperationCanceledError when Invalidate ran meanwhile.
  Engine::Task<RecordPtr> GetAsync(Loader loader) { return RunGet(state_, std::move(loader)); }

 private:
  struct Flight {
    Engine::TaskCompletionSource<void> done;
  };

  struct State {
    std::int64_t owner = 0;
    std::int64_t version = 0;
    RecordPtr value;
    std::shared_ptr<Flight> inFlight;
    bool valid = false;

    RecordPtr Clone() const { return value ? Traits::CloneState(*value) : nullptr; }
    void Store(const Record* given) {
      value = given != nullptr ? Traits::CloneState(*given) : nullptr;
      ++version;
      valid = true;
    }
    void DropStale() {
      value.reset();
      ++version;
      valid = false;
    }
  };

  [[noreturn]] static void ThrowStaleOwner() {
    throw Engine::OperationCanceledError(std::string(CoreRecordTexts::kStaleOwner));
  }

  // Ordinal equality; none equals none only.
  static bool SameKey(const std::optional<std::string>& stored,
                      std::optional<std::string_view> given) {
    if (!stored || !given) return !stored && !given;
    return *stored == *given;
  }

  // The stored record to patch, after the version step of a patch; none when there is
  // nothing to patch.
  Record* PatchTarget(const StoreToken& token, std::optional<std::string_view> key) {
    State& s = *state_;
    if (token.Owner != s.owner) return nullptr;
    if (token.Version != s.version) {
      s.DropStale();
      return nullptr;
    }
    ++s.version;
    if (!s.value) return nullptr;
    return SameKey(Traits::Key(*s.value), key) ? s.value.get() : nullptr;
  }

  static Engine::Task<void> RunLoad(std::shared_ptr<State> state, Loader loader, StoreToken token) {
    RecordPtr result = co_await loader();
    if (state->owner == token.Owner && state->version == token.Version) {
      state->Store(result.get());
    }
  }

  static Engine::Task<void> RunFlight(std::shared_ptr<State> state, Loader loader, StoreToken token,
                                      std::shared_ptr<Flight> flight) {
    try {
      co_await RunLoad(state, std::move(loader), token);
    } catch (...) {
      flight->done.TrySetException(std::current_exception());
      co_return;
    }
    flight->done.TrySetResult();
  }

  static Engine::Task<RecordPtr> RunGet(std::shared_ptr<State> state, Loader loader) {
    const std::int64_t owner = state->owner;
    while (true) {
      if (state->valid) co_return state->Clone();
      if (!state->inFlight) {
        auto flight = std::make_shared<Flight>();
        state->inFlight = flight;
        RunFlight(state, loader, {state->owner, state->version}, flight).Forget();
      }
      const std::shared_ptr<Flight> awaited = state->inFlight;
      std::exception_ptr failure;
      try {
        co_await awaited->done.GetTask();
      } catch (...) {
        failure = std::current_exception();
      }
      if (state->inFlight == awaited) state->inFlight.reset();
      if (failure) std::rethrow_exception(failure);
      if (state->owner != owner) ThrowStaleOwner();
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Tarv::Core
