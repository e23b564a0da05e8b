#pragma once

// Private to the framework's tables: the notices through which the tables that follow a
// PostgreSQL table learn which keys each statement of another session inserted, deleted or
// updated, and the order in which they compare those keys with their current record's.

#include <optional>
#include <string>
#include <vector>

#include "platform/data/ZorvDataExport.h"

namespace zorv {

// The statements that make the table Table (a quoted name) notify its followers at the commit of
// every transaction that wrote to it: per statement, one notice on the channel
// "zorv_table_<the table's object id>" listing the primary keys it deleted, inserted and updated
// (a key changed by an update counts as deleted and inserted), or "*" when they would not fit in
// a notice, and for a TRUNCATE. They replace the keyless trigger of earlier versions. Run once
// per table, by whoever may create triggers on it; running them again changes nothing.
ZORV_DATA_EXPORT std::string ChangeNoticeSql(const std::string& Table);

// A key: its columns' values in the server's text form, in the key's order.
using TKeyText = std::vector<std::string>;

// What one notice lists.
struct TKeyChanges {
  std::vector<TKeyText> Deleted;
  std::vector<TKeyText> Inserted;
  std::vector<TKeyText> Updated;
};

// The keys Payload lists; none when it lists none to go by: "*" (too many, or a TRUNCATE), the
// keyless notice of an earlier trigger, or anything else.
std::optional<TKeyChanges> ReadKeyNotice(const std::string& Payload);

// How the server orders the values of one key column, as far as it can be told here.
enum TKeyColumnOrder {
  koUnknown,  // by a collation or a type whose order is not reproduced here
  koInteger,  // as whole numbers
  koNumber,   // as numbers with fractions
  koBytes     // byte by byte, as texts of the "C" collation
};

// Compares two keys as the server orders them: below 0 when A comes first, 0 when they are the
// same key. Only for columns whose order is known.
int CompareKeys(const TKeyText& A, const TKeyText& B, const std::vector<TKeyColumnOrder>& Orders);

}  // namespace zorv
