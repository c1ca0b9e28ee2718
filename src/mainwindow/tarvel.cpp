#include "mainwindow/tarvel.h"

#include "filereader/readerpanel.h"
#include "layout/placementcontrols.h"
#include "mainwindow/capture.h"
#include "mainwindow/rotation.h"
#include "program.h"

#include <initializer_list>

namespace gp {

Tarvel::Tarvel(Program& program)
    : forms::Window(program, "tarvel", "Tesmor Girder and Panel", {150, 435, 15330, 10605}) {
  for (forms::Control* c : std::initializer_list<forms::Control*>{&floorlist, &designfileslist, &killfilebtn, &closefilelistbtn, &escapefilelistbtn, &autofile, &autofile1, &autofile2, &autofile3, &autofile4, &autofile5, &selectgirderfile, &selectpanelfile, &selectedbox, &autohintbox, &progressbar, &hidpfm, &perptxtx, &perptxty, &perptxtz, &focustxtx, &focustxty, &focustxtz, &magtxt, &magincbox, &incrementlist, &rotincbtn, &rotincbox, &reactivateleftbtn, &activaterightbtn, &rotleftbtn, &rotrightbtn, &bmplabel, &capbox, &screencapenter, &capescapebtn, &bmplistbox, &displayimagebtn, &delbmpbtn, &closebmpbtn}) {
    c->visible = false;
  }
  attachPlacementControls(*this);
  attachReaderPanel(*this);
  attachRotation(*this);
  attachCapture(*this);
}

void Tarvel::formLoad() {}

void Tarvel::closeByFrame() { program().end(); }

}  // namespace gp
