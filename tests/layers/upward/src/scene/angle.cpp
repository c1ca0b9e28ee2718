// An engine file that reaches up with angle brackets: the layer check must refuse it.
#include <string>
#include <windows/desktop.h>
