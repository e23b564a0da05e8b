#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/DataEvents.h"
#include "platform/data/Field.h"
#include "platform/data/ZorvDataExport.h"

namespace zorv {

class TDataSource;

// How far the changes another connection committed reach into a dataset: not at all (they were
// to other tables), to the count or the current record's place only, or to the current record
// itself (its values changed, or another record became current).
enum TChangeReach { chNone, chPlaces, chCurrentRecord };

// What a concrete dataset reports of one of its columns when it opens. Size 0 means that the
// column declares no width.
struct ZORV_DATA_EXPORT TFieldDef {
  std::string Name;
  TFieldType DataType = ftString;
  int32_t Size = 0;
};

// A set of records with one current record, seen through its fields. TDataSet runs the states,
// the navigation flags, editing and the notices to the attached data sources; a concrete
// dataset (TTable) supplies the records through the Internal operations.
//
// Leaving a record that is being edited or inserted (scrolling, inserting another, refreshing,
// closing) goes through CheckBrowseMode: a modified record is posted first, and when the post
// is refused the error propagates and the dataset stays on the record in its edit state, so no
// edit is ever lost silently; an unmodified one is cancelled. Only a dataset being destroyed
// drops its edits.
class ZORV_DATA_EXPORT TDataSet : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  ~TDataSet() override;

  TDataSetState GetState() const;
  bool GetActive() const;
  // Opens or closes. While the dataset is read from a form definition the value is kept and
  // applied by Loaded.
  void SetActive(bool Value);
  // Opens on the first record; on failure the dataset stays closed and the error propagates.
  void Open();
  void Close();

  // Navigation; each raises EDatabaseError on a closed dataset. MoveBy returns how far it moved.
  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  int MoveBy(int Distance);
  // True after First (Last) or an attempt to move before the first (after the last) record;
  // both for a dataset without records.
  bool GetBof() const;
  bool GetEof() const;
  bool IsEmpty() const;
  // The position of the current record (1 for the first) and the number of records; -1 for a
  // dataset that keeps no such numbers.
  virtual int GetRecNo() const { return -1; }
  virtual int GetRecordCount() const { return -1; }

  // Edit on an empty dataset inserts. Insert and Append start a new record holding the fields'
  // default values; Post stores it, Cancel drops it. Delete removes the current record (or
  // drops the one being inserted).
  void Edit();
  void Insert() { StartRecord(false); }
  void Append() { StartRecord(true); }
  // Checks each field's constraint before storing; a refused record keeps its state and values.
  void Post();
  void Cancel();
  void Delete();
  // Reads the records anew, staying on the current one while it exists.
  void Refresh();
  // True once a field of the record being edited or inserted was written.
  bool GetModified() const;
  // Whether the records may be edited, inserted and deleted: the dataset is open and its data
  // can be written. Edit, Insert, Append and Delete raise EDatabaseError "Cannot modify a
  // read-only dataset" otherwise.
  virtual bool GetCanModify() const { return GetActive(); }
  // Asks the data links to finish, then posts a modified record or cancels an unmodified one.
  void CheckBrowseMode();
  // Asks the data links to write their controls' pending edits into the fields.
  void UpdateRecord();

  // The fields: the persistent ones when there are any (also while closed), otherwise, while
  // open, one per column.
  int GetFieldCount() const;
  TField* GetFields(int Index) const;
  // The field of that name (not case-sensitive); FindField gives none, FieldByName raises
  // EDatabaseError "Field '%s' not found".
  TField* FindField(std::string_view FieldName) const;
  TField* FieldByName(std::string_view FieldName) const;

  void Loaded() override;

 protected:
  explicit TDataSet(TComponent* AOwner);

  // What a concrete dataset supplies. Its destructor calls Close while its own parts exist.
  //
  // Opens the records (the state is dsOpening), leaves the cursor on the first one and
  // describes the columns; raises EDatabaseError when it cannot.
  virtual std::vector<TFieldDef> InternalOpen() = 0;
  // Releases what InternalOpen took, also after an open that failed half-way.
  virtual void InternalClose() = 0;
  virtual bool InternalIsEmpty() const = 0;
  // Moves up to Distance records (back when negative), stopping at the first or the last one;
  // returns how far it moved. Called only when there are records.
  virtual int InternalMoveBy(int Distance) = 0;
  // Gives each field (SetFieldData) its value in the current record.
  virtual void InternalLoadRecord() = 0;
  // Stores the edited record, or adds the inserted one and makes it current.
  virtual void InternalPost(bool Inserting) = 0;
  // Removes the current record; the next one, or else the new last one, becomes current.
  virtual void InternalDelete() = 0;
  // Reads the records anew, keeping the cursor on the current one where it still exists.
  virtual void InternalRefresh() = 0;
  // Called when Cancel leaves editing or inserting, before the current record is read anew.
  virtual void InternalCancel() {}
  // Takes in what other connections committed since the records were last read, keeping the
  // cursor on the current record (on the next one when it went away). A dataset that cannot
  // tell what changed reads everything anew.
  virtual TChangeReach InternalTakeChanges() {
    InternalRefresh();
    return chCurrentRecord;
  }

  // Called by a concrete dataset when another connection committed a change to its records. A
  // browsing dataset takes the changes in (InternalTakeChanges), staying on the current record
  // (or the next one when that record went away), and tells its data links that the data
  // changed. While a record is edited or inserted the user's values stay: the changes are taken
  // in once it is posted or cancelled, and the rules of Post decide about a record changed in
  // the meantime.
  void DataChangedElsewhere();

  // True while the record being inserted was started by Append.
  bool GetAppending() const;
  // Raise EDatabaseError unless the dataset is open (closed).
  void CheckActive() const;
  void CheckInactive() const;
  void CheckCanModify() const;
  static void SetFieldData(TField& Field, TFieldData Data);

 private:
  friend class TField;
  friend class TDataSource;

  bool IsWriting() const;
  void SetState(TDataSetState Value);
  // Tells every attached data source; a source detached by an earlier one's handlers is skipped,
  // and one that raises keeps none of the others from hearing (see NotifyEach).
  void DataEvent(TDataEvent Event, const TDataEventInfo& Info = {});
  void AddField(TField* Field);
  void RemoveField(TField* Field);
  void FieldChanged(TField* Field);
  void AddDataSource(TDataSource* Source);
  void RemoveDataSource(TDataSource* Source);
  void BindFields(const std::vector<TFieldDef>& Defs);
  // Frees the fields made from the columns, or unbinds the persistent ones.
  void ReleaseFields();
  void ReleaseRecords();
  // Takes the cursor's record (or its absence) into the fields and the navigation flags.
  void Resync();
  // Moves the cursor and reads the record it reaches; returns how far it moved. When that
  // record cannot be read the cursor goes back to the record the fields hold and the error
  // propagates.
  int MoveCursor(int Distance);
  void StartRecord(bool Appending);
  // Ends editing or inserting and announces the state and the data.
  void ReturnToBrowse();
  // Reads the records anew and takes the current one into the fields.
  void ReadRecordsAnew();
  // Takes in other connections' changes, reading the current record again only when they
  // reached it; false when they did not reach the records at all.
  bool TakeChangesElsewhere();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
