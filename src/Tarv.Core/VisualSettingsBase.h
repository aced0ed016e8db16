#pragma once
// The first three fields of the presentation kit's two visual settings records, which
// derive from it and add their own.
// Owned by: its creator. Thread: main thread.

namespace Tarv::Core {

class VisualSettingsBase {
 public:
  virtual ~VisualSettingsBase() = default;

  float FirstSize = 4.0f;
  float SecondSize = 4.0f;
  bool Enabled = true;
};

}  // namespace Tarv::Core
