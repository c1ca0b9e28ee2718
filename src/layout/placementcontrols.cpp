#include "layout/placementcontrols.h"

#include "mainwindow/tarvel.h"

namespace gp {

void attachPlacementControls(Tarvel& tarvel) { (void)tarvel; }

}  // namespace gp
