// The picks in the reader's file lists: the two files of a girder+panel run, one after the
// other, and the one file of a single-file run.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "state/readerstate.h"

namespace gp {

class Desktop;
namespace forms {
class FileList;
}

// The first pick of a girder+panel run: keeps the name in designfile1, hides the first list
// and shows the second, reads the file into the record table and keeps its records in `run`.
void pickFirstFile(Desktop& p, forms::FileList& picked, forms::FileList& second, RunFile& run);
// The second pick: keeps the name in designfile2, hides the run's prompts and list, reads the
// file into the record table and counts the run in tempcount. Returns the first file's records
// (taken out of `run`) and the second's; nullopt when nothing is picked.
std::optional<std::pair<RunFile, RunFile>> pickSecondFile(Desktop& p, forms::FileList& picked,
                                                          RunFile& run);

// The pick of a single-file run: keeps the name in designfile2, hides the list and "Close file
// list", and takes the floor from the name. Returns the name; nullopt when nothing is picked.
std::optional<std::string> pickSingleFile(Desktop& p, forms::FileList& picked);

}  // namespace gp
