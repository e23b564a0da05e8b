#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/private/SqliteChangeLog.h"
#include "platform/data/private/SqliteChangeWatch.h"
#include "platform/data/private/SqliteConnection.h"
#include "platform/data/private/TableConnection.h"

namespace zorv {

// A table of an SQLite file. The records are in the order of their row ids, which is the order
// they were added in; open reads the row ids once, and from then on every move is a step in
// that list and the current record is read by its row id. An edit or delete is stored only
// while the record holds every value it was read with.
//
// Other connections' commits are taken from the file's change log (SqliteChangeLog.h) when the
// table writes one: the row ids they inserted and deleted go into the list and out of it, and
// the current record is read again only when it was touched. A table without the log's
// triggers, or a reader that fell behind the part of the log that was trimmed, reads the row
// ids anew.
class TSqliteTable final : public TTableConnection {
 public:
  // Raises EDatabaseError with SQLite's reason.
  TSqliteTable(const std::string& Path, const std::string& TableName, int LockTimeout);
  ~TSqliteTable() override;

  // Makes the table TableName of the file at Path write the change log (SqliteChangeLogSql), in
  // one transaction. Raises EDatabaseError with SQLite's reason.
  static void MakeFollowable(const std::string& Path, const std::string& TableName);

  const std::vector<TFieldDef>& GetColumns() const override;
  bool IsReadOnly() const override;
  void SetLockTimeout(int Milliseconds) override;
  // A file answers at once: its only wait, for another writer's lock, ends at the lock timeout.
  void SetCommandTimeout(int) override {}
  int64_t GetRecordCount() const override;
  int64_t GetIndex() const override;
  int64_t MoveBy(int64_t Distance) override;
  std::vector<TFieldData> ReadRecord(const std::vector<TFieldType>& Kinds) override;
  void Post(const std::vector<TColumnValue>& Values, bool Inserting) override;
  void Delete() override;
  void Refresh() override;
  void Cancel() override;
  TChangeReach TakeChanges() override;
  // Watches the file: a commit of another connection on this machine (see SqliteChangeWatch.h).
  void FollowChanges(std::function<void()> OnChange) override;

 private:
  void ReadRowIds();
  // The condition that the current record still holds the values it was read with, on
  // parameters from First on (the row id, then one per column).
  std::string SameRecord(int First) const;
  void BindSameRecord(TSqliteStatement& Statement, int First) const;
  // Raises the error for a current record that no longer holds the values it was read with.
  [[noreturn]] void RaiseConflict();
  // Runs a write that returns the row id of its record, and returns it. Raises the conflict
  // error when no record was touched.
  int64_t RunReturningRowId(TSqliteStatement& Statement);
  // Keeps the cursor on a record after records went away.
  void ClampIndex();
  // Puts the cursor on the record of row id RowId, or the next one when it is gone; on the
  // first record for none.
  void PlaceOn(std::optional<int64_t> RowId);
  std::optional<int64_t> CurrentRowIdIfAny() const;
  // Takes the inserts and deletes of Changes into the row ids; true when any went in or out.
  bool ApplyChanges(const std::vector<TRowChange>& Changes);
  int64_t CurrentRowId() const { return FRowIds[FIndex]; }

  TSqliteConnection FConnection;
  const std::string FPath;
  const std::string FTableName;
  const std::string FTable;
  std::vector<TFieldDef> FColumns;
  std::string FRowId;
  std::vector<int64_t> FRowIds;
  size_t FIndex = 0;
  TSqliteChangeLog FChangeLog;
  // Set while the table writes the change log, as found when the row ids were last read.
  bool FLogged = false;
  std::optional<TSqliteStatement> FFetch;
  // The values of the current record's columns as they were read.
  std::vector<TSqlValue> FOriginal;
  // Set when a write found the current record deleted by another connection.
  bool FCurrentGone = false;
  // Goes before the connection it reads.
  std::optional<TSqliteChangeWatch> FChangeWatch;
};

}  // namespace zorv
