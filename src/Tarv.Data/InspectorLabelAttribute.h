#pragma once
// The label an editor shows for a definition field; it carries one value and has no
// effect at run time.
// Owned by: a plain value. Thread: any.

#include <string>

namespace Tarv::Data {

struct InspectorLabelAttribute {
  std::string Label;
};

}  // namespace Tarv::Data
