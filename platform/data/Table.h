#pragma once

#include <memory>
#include <string>

#include "platform/core/TypInfo.h"
#include "platform/data/DataSet.h"
#include "platform/data/ZorvDataExport.h"

namespace zorv {

class EConstraintFailure;

// How long a table waits for another program's lock on its database before a read or a write
// fails, in milliseconds, unless set.
inline constexpr int32_t DefaultTableLockTimeout = 2000;
// How long a read or a write on a server may wait for the server's answer before it fails, in
// seconds, unless set.
inline constexpr int32_t DefaultTableCommandTimeout = 30;

// Makes the table TableName of the database that DatabaseName (an alias) tell the tables that
// follow it what each commit changed, so that they take in a commit without reading the whole
// table: on PostgreSQL it creates or replaces the table's notice trigger, on SQLite it creates the
// file's change log and the table's triggers that write it. Running it again changes nothing.
// Needs the right to create triggers (on SQLite, to write the file). Raises EDatabaseError
// "Cannot make table '<table>' of database '<alias>' (<database>) followable: <reason>".
ZORV_DATA_EXPORT void MakeTableFollowable(const std::string& DatabaseName,
                                          const std::string& TableName);

// A table of a database. DatabaseName is a database alias (see DatabaseAliases.h) that stands
// for an SQLite file or a PostgreSQL server's database; TableName is the table's name as the
// database knows it, whatever characters it holds. The table behaves the same on both.
//
// The records are in key order: the row ids' on SQLite (the order they were added in), the
// primary key's on PostgreSQL. RecNo, RecordCount and every move cost the same on a table of a
// million rows as on a small one: the records are counted once at open, and kept counted by the
// table's own inserts and deletes until Refresh. A record added by Post takes its place in
// that order. Without persistent fields, text columns become TStringField (of the declared
// width, as in VARCHAR(24)) and numeric ones TFloatField; on SQLite columns that declare no
// type are shown as text.
//
// An open table follows other connections' commits to its database, in this program or
// another one on the machine, while the program runs the event loop: without any Refresh, the
// count and the place follow, the table stays on its current record (on the next one when that
// record was deleted) and the data links hear of the change. On a followable table (see
// MakeTableFollowable) a commit costs reading what it changed and, when it touched the current
// record, that record; otherwise the records are read anew. Nothing is read while the database
// is unchanged; see DataSet.h for a record being edited meanwhile.
//
// Several programs may use one database at a time. Readers go on reading while another program
// writes; a write waits LockTimeout milliseconds for another writer's lock and then fails with
// "the database is busy: ..." naming the database, leaving the record in edit for another try.
// Post and Delete store nothing when the record was changed since it was read: they raise "The
// record was changed by another user" (or "deleted"), and Cancel or Refresh then show the other
// program's data. A server that went away fails the operation with an error naming the server
// and database; the next operation once it is back connects anew.
//
// A table on a server never holds the program's windows while the server is slow: the windows
// go on painting while an operation waits, the user can cancel it with Esc, and it fails with
// an error naming the server when the server did not answer within CommandTimeout seconds (0:
// without end) or connecting took longer than the connection string's connect_timeout (10 s
// unless set). A failed operation keeps the dataset's state and the record being edited.
class ZORV_DATA_EXPORT TTable : public TDataSet {
  DECLARE_CLASS_INFO()

 public:
  explicit TTable(TComponent* AOwner);
  ~TTable() override;

  const std::string& GetDatabaseName() const;
  // Raises EDatabaseError while the table is open, as SetTableName does.
  void SetDatabaseName(const std::string& Value);
  const std::string& GetTableName() const;
  void SetTableName(const std::string& Value);
  int32_t GetLockTimeout() const;
  void SetLockTimeout(int32_t Value);
  int32_t GetCommandTimeout() const;
  void SetCommandTimeout(int32_t Value);
  // False while closed, and when the database cannot be written (a read-only file, a server
  // role without the right to update the table).
  bool GetCanModify() const override;

  // RecNo is 0 on an empty table; while a record is inserted it is that record's place (the
  // current record's for Insert, after the last for Append). Both raise EDatabaseError on a
  // closed table.
  int GetRecNo() const override;
  int GetRecordCount() const override;

 protected:
  // Raises EDatabaseError "Cannot open table '<table>' of database '<alias>' (<database>):
  // <reason>", where <database> is the file, or the database and its server.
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
  TChangeReach InternalTakeChanges() override;

 private:
  // A constraint failure as a sentence naming the fields.
  std::string ConstraintSentence(const EConstraintFailure& Failure) const;
  // Takes in another connection's commit.
  void FollowChange() noexcept;

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
