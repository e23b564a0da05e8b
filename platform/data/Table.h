#pragma once

#include <memory>
#include <string>

#include "platform/core/TypInfo.h"
#include "platform/data/DataSet.h"

namespace zorv {

struct TTableCursor;
class TSqliteStatement;
class EConstraintFailure;

// How long a table waits for another program's lock on its database before a read or a write
// fails, in milliseconds, unless set.
inline constexpr int32_t DefaultTableLockTimeout = 2000;

// A table of an SQLite database. DatabaseName is a database alias (see DatabaseAliases.h),
// TableName the table's name as the database knows it, whatever characters it holds.
//
// The records are in the order of their row ids, which is the order they were added in. Open
// reads the row ids once; from then on RecNo, RecordCount and every move cost the same on a
// table of a million rows as on a small one, and the current record is read by its row id. A
// record added by Post takes its place in that order. Without persistent fields, TEXT-like
// columns become TStringField and numeric ones TFloatField; columns that declare no type are
// shown as text.
//
// An open table follows other connections' commits to its database, in this program or
// another one on the machine, while the program runs the event loop: without any Refresh, the
// records are read anew, the table stays on its current record (on the next one when that
// record was deleted) and the data links hear of the change. Nothing is read while the
// database is unchanged; see DataSet.h for a record being edited meanwhile.
//
// Several programs may use one database at a time. Readers go on reading while another program
// writes; a write waits LockTimeout milliseconds for another writer's lock and then fails with
// an error naming the file, leaving the record in edit for another try. Post and Delete store
// nothing when the record no longer holds the values it was read with: they raise "The record
// was changed by another user" (or "deleted"), and Cancel or Refresh then show the other
// program's data.
class TTable : public TDataSet {
  DECLARE_CLASS_INFO()

 public:
  explicit TTable(TComponent* AOwner);
  ~TTable() override;

  const std::string& GetDatabaseName() const { return FDatabaseName; }
  // Raises EDatabaseError while the table is open, as SetTableName does.
  void SetDatabaseName(const std::string& Value);
  const std::string& GetTableName() const { return FTableName; }
  void SetTableName(const std::string& Value);
  int32_t GetLockTimeout() const { return FLockTimeout; }
  void SetLockTimeout(int32_t Value);
  // False while closed, and when the database file cannot be written.
  bool GetCanModify() const override;

  // RecNo is 0 on an empty table; while a record is inserted it is that record's place (the
  // current record's for Insert, after the last for Append). Both raise EDatabaseError on a
  // closed table.
  int GetRecNo() const override;
  int GetRecordCount() const override;

 protected:
  // Raises EDatabaseError "Cannot open table '<table>' of database '<alias>' (<file>): <reason>".
  std::vector<TFieldDef> InternalOpen() override;
  void InternalClose() override;
  bool InternalIsEmpty() const override;
  int InternalMoveBy(int Distance) override;
  void InternalLoadRecord() override;
  void InternalPost(bool Inserting) override;
  void InternalDelete() override;
  void InternalRefresh() override;
  // Re-reads the records when the edited one turned out deleted by another connection.
  void InternalCancel() override;

 private:
  // Runs a write that returns the row id of its record, and returns it. Raises the conflict
  // error when no record was touched, and constraint failures as sentences naming the fields.
  int64_t RunReturningRowId(TSqliteStatement& Statement);
  std::string ConstraintSentence(const EConstraintFailure& Failure) const;
  // Takes in another connection's commit.
  void FollowChange() noexcept;

  std::string FDatabaseName;
  std::string FTableName;
  int32_t FLockTimeout;
  std::unique_ptr<TTableCursor> FCursor;
};
LINK_CLASS_REGISTRATION(TTable);

}  // namespace zorv
