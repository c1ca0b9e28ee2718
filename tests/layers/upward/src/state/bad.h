// A state header that reaches up into the engine: the layer check must refuse it.
#pragma once

#include "engine/engine.h"
#include "platform/numbers.h"
