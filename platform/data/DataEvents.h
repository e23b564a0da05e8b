#pragma once

#include <cstdint>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

class TField;

// What a dataset is doing; data sources report the same ordinals. A dataset counts as active in
// every state but dsInactive and dsOpening.
enum TDataSetState : uint8_t {
  dsInactive,
  dsBrowse,
  dsEdit,
  dsInsert,
  dsSetKey,
  dsCalcFields,
  dsFilter,
  dsNewValue,
  dsOldValue,
  dsCurValue,
  dsBlockRead,
  dsInternalCalc,
  dsOpening
};

// What a dataset tells its data sources, and they their data links:
// deFieldChange      a field of the current record was written (the field comes along);
// deRecordChange     the values of the current record changed as a whole;
// deDataSetChange    the data changed: opened, posted, cancelled, deleted, inserted, refreshed;
// deDataSetScroll    the current record moved (the distance comes along);
// deLayoutChange     the fields changed;
// deUpdateRecord     controls are to write their pending edits into the fields;
// deUpdateState      the state changed;
// deCheckBrowseMode  the dataset is about to leave the edit or insert state;
// deFocusControl     the control that shows the field should take the focus.
enum TDataEvent : uint8_t {
  deFieldChange,
  deRecordChange,
  deDataSetChange,
  deDataSetScroll,
  deLayoutChange,
  deUpdateRecord,
  deUpdateState,
  deCheckBrowseMode,
  deFocusControl
};

// What a data event carries besides its kind.
struct ZORV_DATA_EXPORT TDataEventInfo {
  TField* Field = nullptr;  // deFieldChange, deFocusControl
  int Distance = 0;         // deDataSetScroll
};

// True for the edit modes, in which data links count as editing: edit, insert and set key.
inline bool IsEditMode(TDataSetState State) {
  return State == dsEdit || State == dsInsert || State == dsSetKey;
}

}  // namespace zorv
