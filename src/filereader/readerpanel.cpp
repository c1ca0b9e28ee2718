#include "filereader/readerpanel.h"

#include "mainwindow/tarvel.h"

namespace gp {

void attachReaderPanel(Tarvel& tarvel) { (void)tarvel; }

}  // namespace gp
