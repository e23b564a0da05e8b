#pragma once

#include <string>
#include <vector>

#include "platform/data/ZorvDataExport.h"
#include "platform/data/private/PgChangeNotice.h"
#include "platform/data/private/PgConnection.h"
#include "platform/data/private/TableConnection.h"

namespace zorv {

// A table on a PostgreSQL server, in the order of its primary key.
//
// Nothing of the records is kept but the current one: open counts them once, and every move is
// one statement that reads the record it reaches through the primary key's index, walking from
// whichever is nearest of the first record, the current one and the last (keyset paging). So
// each move and RecNo cost the same on a million rows as on a handful. The count and the place
// are kept by the table's own inserts and deletes; Refresh counts anew.
//
// An edit or delete is stored only while the row is the version that was read (its xmin), so no
// change another connection committed in the meantime is overwritten.
//
// Other sessions' commits come as the notices of the table's trigger (ChangeNoticeSql), read
// from the connection's socket: the keys they list move the count and the place without a
// statement (a key before the current one moves it by one), and only a changed current record
// is read again. A notice that lists no keys (too many rows, a TRUNCATE, the keyless trigger of
// earlier versions), a reconnection, keys of an order not reproduced here (texts of a collation
// other than "C"), or notices that may overlap the table's own write make it count and place
// anew. A table without the trigger is not followed live.
class ZORV_DATA_EXPORT TPgTable final : public TTableConnection {
 public:
  // Raises EDatabaseError when the server cannot be reached, or the table is missing or has no
  // primary key.
  TPgTable(const std::string& ConnectionString, const std::string& TableName, int LockTimeout,
           int CommandTimeout);

  // Creates or replaces the notice trigger (ChangeNoticeSql) of the table TableName.
  static void MakeFollowable(const std::string& ConnectionString, const std::string& TableName);

  const std::vector<TFieldDef>& GetColumns() const override { return FColumns; }
  bool IsReadOnly() const override { return FReadOnly; }
  void SetLockTimeout(int Milliseconds) override;
  void SetCommandTimeout(int Seconds) override { FConnection.SetCommandTimeout(Seconds); }
  int64_t GetRecordCount() const override { return FCount; }
  int64_t GetIndex() const override { return FIndex; }
  int64_t MoveBy(int64_t Distance) override;
  std::vector<TFieldData> ReadRecord(const std::vector<TFieldType>& Kinds) override;
  void Post(const std::vector<TColumnValue>& Values, bool Inserting) override;
  void Delete() override;
  void Refresh() override;
  void Cancel() override;
  TChangeReach TakeChanges() override;
  // Listens for the notices of the table's trigger (ChangeNoticeSql), which another session's
  // commit to the table sends.
  void FollowChanges(std::function<void()> OnChange) override;

 private:
  using TKey = std::vector<TPgValue>;

  void ReadColumns(const std::string& TableId);
  void ReadKey(const std::string& TableId);
  // "SELECT <the columns of row Alias>, <its version>" followed by Extra (", <expression>").
  std::string SelectRow(const std::string& Alias, const std::string& Extra = "") const;
  // The primary key's columns of row Alias, "r."Name"", as a list and as a row value, and a
  // row of key parameters from $First on.
  std::string KeyColumns(const std::string& Alias) const;
  std::string KeyOf(const std::string& Alias) const;
  std::string KeyParameters(int First) const;
  // The key order of rows named Alias.
  std::string KeyOrder(const std::string& Alias, bool Descending) const;
  std::vector<unsigned> KeyTypes() const;
  TKey CurrentKey() const;
  // Reads the record that Condition (on rows named s, with parameters Key) selects, in key
  // order (descending when asked) after skipping Skip records, as the current one; false when
  // there is none.
  bool Fetch(const std::string& Condition, const TKey& Key, bool Descending, int64_t Skip);
  // Takes row Row of Result as the current record.
  void TakeRow(const TPgResult& Result, int Row);
  [[noreturn]] void RaiseConflict();
  // Counts the records and finds the current one's place, staying on it while it exists.
  void CountAnew();
  // Moves the count and the place by the keys the notices list.
  TChangeReach ApplyKeyChanges(const std::vector<TKeyChanges>& Notices);
  // Notices that came with the table's own statement may tell of commits the statement saw
  // already: the next notices are then not gone by.
  void DistrustPendingNotices();

  TPgConnection FConnection;
  const std::string FTable;
  // The table's object id, which names the channel of its change notices.
  std::string FTableId;
  std::vector<TFieldDef> FColumns;
  // Each column's type, as its parameters are declared.
  std::vector<unsigned> FTypes;
  // The columns of the primary key, in its order, and how the server orders their values.
  std::vector<size_t> FKeyColumns;
  std::vector<TKeyColumnOrder> FKeyOrders;
  bool FKeyOrderKnown = true;
  // Set when the notices waiting may tell of changes the count already holds.
  bool FMustCountAnew = false;
  bool FReadOnly = true;
  int64_t FCount = 0;
  int64_t FIndex = 0;
  // The current record's values in text form and its row version.
  std::vector<TPgValue> FRow;
  std::string FVersion;
  // Set while FRow holds what the last move or write just read, so it needs no second reading.
  bool FRowFresh = false;
  // Set when a write found the current record deleted by another connection.
  bool FCurrentGone = false;
};

}  // namespace zorv
