// An engine file that reaches up by a path relative to itself: the layer check must refuse it.
#include "../windows/desktop.h"
#include "projection.h"
