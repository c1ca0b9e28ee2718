// A front-end file that reaches into the program: the layer check must refuse it.
#include "platform/forms.h"
#include "program.h"
