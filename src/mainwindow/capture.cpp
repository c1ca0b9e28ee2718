#include "mainwindow/capture.h"

#include "mainwindow/tarvel.h"

namespace gp {

void attachCapture(Tarvel& tarvel) { (void)tarvel; }

}  // namespace gp
