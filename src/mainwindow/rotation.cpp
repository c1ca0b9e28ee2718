#include "mainwindow/rotation.h"

#include "mainwindow/tarvel.h"

namespace gp {

void attachRotation(Tarvel& tarvel) { (void)tarvel; }

}  // namespace gp
