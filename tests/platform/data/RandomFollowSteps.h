#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tests {

// Random writes to the table "items" (Id integer primary key, Val text) by several writers, as
// SQL scripts that both engines run alike: inserts, deletes and updates of values and of keys,
// of one row or of many, transactions that roll back, and the removal of every row.
struct TRandomStep {
  std::string What;
  std::string Sql;
  int Writer = 0;
};

class TRandomSteps {
 public:
  // DeleteAll is the engine's statement that removes every row; BulkRows how many rows the
  // largest insert adds, more than the engine tells its followers one by one.
  TRandomSteps(uint32_t Seed, int Writers, std::string DeleteAll, int BulkRows)
      : FRandom(Seed), FWriters(Writers), FDeleteAll(std::move(DeleteAll)), FBulkRows(BulkRows) {}

  // The next step, on a table that holds the rows Ids (in key order).
  TRandomStep Next(const std::vector<int64_t>& Ids) {
    TRandomStep Step;
    FTaken.clear();
    Step.Writer = Below(FWriters);
    const int Kind = Below(100);
    if (Kind < 25) {
      Step.What = "insert";
      Step.Sql = Insert(Ids, 1 + Below(Below(4) == 0 ? 80 : 3));
    } else if (Kind < 40) {
      Step.What = "delete";
      Step.Sql = Ids.empty() ? Insert(Ids, 5) : "DELETE FROM items WHERE Id IN (" + Some(Ids) + ")";
    } else if (Kind < 50) {
      Step.What = "delete a range";
      Step.Sql = "DELETE FROM items WHERE Id BETWEEN " + Range(Ids);
    } else if (Kind < 62) {
      Step.What = "update values";
      Step.Sql = "UPDATE items SET Val = 'v" + std::to_string(++FValues) + "' WHERE Id BETWEEN " +
                 Range(Ids);
    } else if (Kind < 74) {
      Step.What = "update keys";
      Step.Sql = Ids.empty() ? Insert(Ids, 3) : UpdateKeys(Ids);
    } else if (Kind < 88) {
      Step.What = "a transaction";
      Step.Sql = "BEGIN; " + Insert(Ids, 2) + "; " +
                 (Ids.empty() ? std::string() : UpdateKeys(Ids) + "; ") +
                 "DELETE FROM items WHERE Id BETWEEN " + Range(Ids) + "; COMMIT";
    } else if (Kind < 96) {
      Step.What = "a transaction rolled back";
      Step.Sql = "BEGIN; " + Insert(Ids, 4) + "; DELETE FROM items WHERE Id BETWEEN " + Range(Ids) +
                 "; ROLLBACK";
    } else if (Kind < 98) {
      Step.What = "delete every row";
      Step.Sql = FDeleteAll;
    } else {
      Step.What = "insert " + std::to_string(FBulkRows) + " rows";
      const std::string First = std::to_string(NewId(Ids) * 100);
      const std::string Last = std::to_string(FBulkRows - 1);
      Step.Sql = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                 Last + ") INSERT INTO items (Id, Val) SELECT " + First +
                 " + i, 'bulk' FROM n WHERE NOT EXISTS (SELECT 1 FROM items WHERE Id BETWEEN " +
                 First + " AND " + First + " + " + Last + ")";
    }
    return Step;
  }

  // A number from 0 to Count - 1.
  int Below(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(FRandom); }

 private:
  // A key that no row holds, among the small ones, so that new rows land between the others.
  int64_t NewId(const std::vector<int64_t>& Ids) {
    for (;;) {
      const int64_t Id = 1 + Below(9999);
      if (!std::binary_search(Ids.begin(), Ids.end(), Id) && !FTaken.count(Id))
        return FTaken.insert(Id), Id;
    }
  }

  std::string Insert(const std::vector<int64_t>& Ids, int Rows) {
    std::string Sql = "INSERT INTO items (Id, Val) VALUES ";
    for (int Row = 0; Row < Rows; ++Row)
      Sql += (Row ? ", (" : "(") + std::to_string(NewId(Ids)) + ", 'n" + std::to_string(++FValues) +
             "')";
    return Sql;
  }

  // A few of the keys, as a list.
  std::string Some(const std::vector<int64_t>& Ids) {
    std::string List;
    for (int Count = 1 + Below(4); Count > 0; --Count)
      List += (List.empty() ? "" : ", ") +
              std::to_string(Ids[static_cast<size_t>(Below(static_cast<int>(Ids.size())))]);
    return List;
  }

  // "a AND b" around a random key, most often narrow.
  std::string Range(const std::vector<int64_t>& Ids) {
    const int64_t Middle =
        Ids.empty() ? 5000 : Ids[static_cast<size_t>(Below(static_cast<int>(Ids.size())))];
    const int64_t Width = Below(5) == 0 ? 3000 : Below(40);
    return std::to_string(Middle - Width) + " AND " + std::to_string(Middle + Width);
  }

  // Moves one row to a key no row holds.
  std::string UpdateKeys(const std::vector<int64_t>& Ids) {
    const int64_t From = Ids[static_cast<size_t>(Below(static_cast<int>(Ids.size())))];
    return "UPDATE items SET Id = " + std::to_string(NewId(Ids)) +
           " WHERE Id = " + std::to_string(From);
  }

  std::mt19937 FRandom;
  const int FWriters;
  const std::string FDeleteAll;
  const int FBulkRows;
  int FValues = 0;
  // Keys handed out in the step being made.
  std::set<int64_t> FTaken;
};

}  // namespace tests
