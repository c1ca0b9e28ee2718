// A window header that the engine files above reach for.
#pragma once
#include "../platform/forms.h"
