#pragma once
// Engine::GUIContent: what a GUI control shows; here, its text.
// Owned by: a plain value. Thread: any.

#include <string>
#include <utility>

namespace Engine {

struct GUIContent {
  GUIContent() = default;
  GUIContent(std::string text) : text(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  GUIContent(const char* text) : text(text) {}             // NOLINT(google-explicit-constructor)

  std::string text;  // UTF-8
};

}  // namespace Engine
