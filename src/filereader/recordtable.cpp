/*
 * Moves records between DesignRecord values and numbered rows of the RecordTable. RowColumns
 * chooses which element-number and type columns a reader uses for those rows.
 */
#include "filereader/recordtable.h"

namespace gp {

RowColumns pairColumns(RecordTable& t) { return {t.recelemno, t.rectype}; }

RowColumns kindColumns(RecordTable& t, std::string_view kind) {
  if (kind == "girder") return {t.recgirderno, t.recgirdertype};
  if (kind == "panel") return {t.recpanelno, t.recpaneltype};
  // Roof and any kind other than girder and panel share the roof columns.
  return {t.recroofno, t.recrooftype};
}

void clearRecordRows(RecordTable& t) {
  for (std::size_t r = 1; r <= RecordTable::kRows; ++r) {
    t.recelemno[r] = 0;
    t.recgirderno[r] = 0;
    t.recpanelno[r] = 0;
    t.recroofno[r] = 0;
    t.reckind[r].clear();
  }
}

void setRow(RecordTable& t, int row, const DesignRecord& r, const RowColumns& c,
            bool withField11) {
  auto i = static_cast<std::size_t>(row);
  t.reckind[i] = r.kind;
  c.elemno[i] = r.elemno;
  t.recplanx[i] = r.planx;
  t.recplany[i] = r.plany;
  c.type[i] = r.type;
  t.rectilt[i] = r.tilt;
  t.recorient[i] = r.orient;
  t.recgridx[i] = r.gridx;
  t.recgridy[i] = r.gridy;
  t.recfaceclass[i] = r.faceclass;
  // Without field 11 the row keeps its old recfield11, and getRow then returns that value.
  if (withField11) t.recfield11[i] = r.field11;
}

DesignRecord getRow(const RecordTable& t, int row, const RowColumns& c) {
  auto i = static_cast<std::size_t>(row);
  return {t.reckind[i],   c.elemno[i],  t.recplanx[i],    t.recplany[i],
          c.type[i],      t.rectilt[i], t.recorient[i],   t.recgridx[i],
          t.recgridy[i],  t.recfaceclass[i], t.recfield11[i]};
}

}  // namespace gp
