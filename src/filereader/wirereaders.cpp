/*
 * Reads wire design files and draws their records as wireframe elements, either a girder file with
 * a panel file or a single file. autofile1_Click picks the first file of a pair. autofile2_Click
 * picks the second, turns the records of both files into Wire-layout lines and writes them to
 * nonuser/temp.txt. autowiredraw then reads up to p.reader.tempcount records back and draws each
 * in turn. autofile_Click skips the temporary file and draws each record of one file as soon as it
 * is read.
 */
#include "filereader/wirereaders.h"

#include "filereader/designname.h"
#include "filereader/designrecords.h"
#include "filereader/picks.h"
#include "filereader/recordelement.h"
#include "filereader/runend.h"
#include "filereader/tempfiles.h"
#include "mainwindow/tarvel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

// The limit autofile_Click passes to readDesignFile for a single-file run.
constexpr int kSingleWireLimit = 10000;

}  // namespace

void autofile1_Click(Desktop& p) {
  pickFirstFile(p, p.tarvel().autofile1, p.tarvel().autofile2, p.reader.wireRun);
}

void autofile2_Click(Desktop& p) {
  // An empty result ends the click; otherwise it holds both files of the run, first and second.
  auto files = pickSecondFile(p, p.tarvel().autofile2, p.reader.wireRun);
  if (!files) return;
  RunEnd end(p, {"temp.txt"}, false);
  std::vector<std::vector<Field>> lines;
  // The first file's records come before the second's, and each record is paired with its own
  // file's floorbase, so temp.txt keeps file order.
  for (const RunFile* file : {&files->first, &files->second}) {
    for (const DesignRecord& r : file->records) {
      lines.push_back(lineFields(LineLayout::Wire, {0, r, file->floorbase}));
    }
  }
  // writeTempFile has already reported a failed write, so nothing is drawn.
  if (!writeTempFile(p, "temp.txt", lines)) return;
  autowiredraw(p);
}

void autowiredraw(Desktop& p) {
  RunEnd end(p, {"temp.txt"}, false);
  // A read-back that ends early draws nothing more.
  readTempFile(p, "temp.txt", LineLayout::Wire, static_cast<int>(p.reader.tempcount),
               [&p](int, const LineRecord& t) {
                 // Each record goes through passPairRecord and then becomes an element of
                 // p.place.elementkind with p.reader.temptype; the step returns
                 // drawRecordElement's result, so a false from drawing ends the read-back.
                 passPairRecord(p, t);
                 elementFromRecord(p, p.place.elementkind, p.reader.temptype);
                 return drawRecordElement(p, nullptr);
               });
}

void autofile_Click(Desktop& p) {
  auto name = pickSingleFile(p, p.tarvel().autofile);
  if (!name) return;
  // Each record is drawn as it is read, as an element of the file's kind.
  const std::string_view kind = fileKind(*name, "girder");
  // A reference to the value field5Value keeps for this kind; readDesignFile and every
  // elementFromRecord call get that same value.
  double& field5 = field5Value(p, kind);
  readDesignFile(p, *name, kSingleWireLimit, field5, [&](int, const DesignRecord&) {
    elementFromRecord(p, kind, field5);
    return drawRecordElement(p, nullptr);
  });
}

}  // namespace gp
