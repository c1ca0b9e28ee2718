// datagen OUTDIR: writes the shipped data set into OUTDIR/datah and OUTDIR/pals.
#include <cstdio>

#include "datagen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: datagen OUTDIR\n");
    return 2;
  }
  if (auto error = datagen::writeDataSet(argv[1])) {
    std::fprintf(stderr, "datagen: %s\n", error->c_str());
    return 1;
  }
  return 0;
}
