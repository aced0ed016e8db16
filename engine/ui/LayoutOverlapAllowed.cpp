// The marker has no behaviour; this file gives its registration a home in the UI library.
#include "engine/ui/LayoutOverlapAllowed.h"
