#pragma once
// Engine::UiEvent1<T>: a UI event with one argument (a clicked link's text). Listeners wired
// in data get the argument when their member takes one. See UiEventBase.h for the listener
// model.
// Owned by: the component that declares it as a field. Thread: main thread only.

#include <type_traits>

#include "engine/ui/UiEventBase.h"

namespace Engine {

template <class T>
class UiEvent1 : public UiEventBase<T> {
  static_assert(std::is_constructible_v<InvokeArgument, const T&>,
                "a UI event argument is an int32_t, a float, a text or a Ref<Object>");
};

}  // namespace Engine
