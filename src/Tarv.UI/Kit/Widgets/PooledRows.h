#pragma once
// The two shapes a list screen fills its rows in.
//
// PooledRows<T>: rows made from a prefab or an inactive template (prefab documents keep row
// templates under an inactive "Templates" object) into a container, kept and reused:
//
//   rows_.Reset(content_, rowTemplate_, "Entry{0}");
//   rows_.Bind(entries, [](EntryRow& row, const Entry& entry, std::size_t) { row.Set(entry); });
//
// Ensure(n) instantiates copies until there are n (named by the format filled with the index);
// a copy without a T logs an error, is destroyed and stops the growth for good. Bind activates
// rows i < n, fills them in order and deactivates the rest. The pool never shrinks.
//
// RebuildChildren: every child of the container is destroyed (deferred: Destroy takes effect at
// the end of the frame, so the old children still count until then) and one copy is made per
// record. It answers the number of rows made.
// Owned by: the screen holding it. Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace PooledRowSteps {

// One copy of original under container, named; its T, or none (the copy then destroyed and
// the failure logged).
template <class T>
Engine::Ref<T> MakeRow(const Engine::Ref<Engine::GameObject>& original,
                       const Engine::Ref<Engine::Transform>& container, const std::string& name) {
  Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(original, container, false);
  if (!made) return {};
  made->SetName(name);
  Engine::Ref<T> row = made->GetComponent<T>();
  if (!row) {
    Engine::Debug::LogErrorFormat(KitWidgetTexts::kRowWithoutComponentLog, name,
                                  std::string(T::StaticTypeName()));
    Engine::Object::Destroy(made);
    return {};
  }
  return row;
}

inline std::string RowName(const std::string& format, std::size_t index) {
  return Engine::Format(format.empty() ? std::string(KitWidgetTexts::kRowDefaultName) : format,
                        static_cast<std::int64_t>(index));
}

}  // namespace PooledRowSteps

template <class T>
class PooledRows {
 public:
  PooledRows() = default;
  PooledRows(Engine::Ref<Engine::Transform> container, Engine::Ref<Engine::GameObject> original,
             std::string nameFormat = {}) {
    Reset(std::move(container), std::move(original), std::move(nameFormat));
  }

  // Where rows go and what they are made from; the rows made so far are kept.
  void Reset(Engine::Ref<Engine::Transform> container, Engine::Ref<Engine::GameObject> original,
             std::string nameFormat = {}) {
    container_ = std::move(container);
    original_ = std::move(original);
    nameFormat_ = std::move(nameFormat);
  }

  // Makes rows until there are n; false when fewer exist (no template, or growth stopped).
  bool Ensure(std::size_t n) {
    if (rows_.size() >= n) return true;
    if (stopped_) return false;
    if (!container_ || !original_) {
      Engine::Debug::LogError(KitWidgetTexts::kRowNoOriginalLog);
      stopped_ = true;
      return false;
    }
    while (rows_.size() < n) {
      Engine::Ref<T> row =
          PooledRowSteps::MakeRow<T>(original_, container_, PooledRowSteps::RowName(nameFormat_, rows_.size()));
      if (!row) {
        stopped_ = true;
        return false;
      }
      rows_.push_back(std::move(row));
    }
    return true;
  }

  // fill(T& row, const Entry& entry, std::size_t index) for each entry that has a row, in
  // order; rows past the entries are deactivated. Answers the number of rows filled.
  template <class Entries, class Fill>
  std::size_t Bind(const Entries& entries, Fill&& fill) {
    const std::size_t wanted = static_cast<std::size_t>(std::size(entries));
    Ensure(wanted);
    std::size_t filled = 0;
    std::size_t index = 0;
    auto entry = std::begin(entries);
    for (; index < rows_.size(); ++index) {
      const Engine::Ref<T>& row = rows_[index];
      const bool used = index < wanted;
      if (!row) {
        if (used) ++entry;
        continue;  // destroyed by someone else: nothing to show it on
      }
      row->GetGameObject()->SetActive(used);
      if (used) {
        fill(*row, *entry, index);
        ++entry;
        ++filled;
      }
    }
    return filled;
  }

  std::size_t Count() const { return rows_.size(); }
  bool GrowthStopped() const { return stopped_; }
  const std::vector<Engine::Ref<T>>& Rows() const { return rows_; }
  Engine::Ref<T> At(std::size_t index) const {
    return index < rows_.size() ? rows_[index] : Engine::Ref<T>();
  }

 private:
  Engine::Ref<Engine::Transform> container_;
  Engine::Ref<Engine::GameObject> original_;
  std::string nameFormat_;
  std::vector<Engine::Ref<T>> rows_;
  bool stopped_ = false;
};

// Destroys every child of container (deferred) and makes one copy of original per entry,
// filled with fill(T& row, const Entry& entry, std::size_t index). A copy without a T is
// logged and destroyed and no further copies are made. Answers the number of rows made.
template <class T, class Entries, class Fill>
std::size_t RebuildChildren(const Engine::Ref<Engine::Transform>& container,
                            const Engine::Ref<Engine::GameObject>& original,
                            const Entries& entries, Fill&& fill, const std::string& nameFormat = {}) {
  if (!container) return 0;
  for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
    Engine::Object::Destroy(container->GetChild(i)->GetGameObject());
  }
  if (!original) {
    if (std::size(entries) != 0) Engine::Debug::LogError(KitWidgetTexts::kRowNoOriginalLog);
    return 0;
  }
  std::size_t made = 0;
  for (const auto& entry : entries) {
    Engine::Ref<T> row =
        PooledRowSteps::MakeRow<T>(original, container, PooledRowSteps::RowName(nameFormat, made));
    if (!row) break;
    row->GetGameObject()->SetActive(true);
    fill(*row, entry, made);
    ++made;
  }
  return made;
}

}  // namespace Tarv::UI
