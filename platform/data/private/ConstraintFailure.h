#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DatabaseError.h"

namespace zorv {

// A statement refused by a NOT NULL or UNIQUE (or primary key) constraint of a table, with the
// columns it names (SQLite names them as "table.column").
class EConstraintFailure : public EDatabaseError {
 public:
  enum TKind : uint8_t { NotNull, Unique };
  EConstraintFailure(std::string Message, TKind Kind, std::vector<std::string> Columns)
      : EDatabaseError(std::move(Message)), FKind(Kind), FColumns(std::move(Columns)) {}
  TKind Kind() const { return FKind; }
  const std::vector<std::string>& Columns() const { return FColumns; }

 private:
  TKind FKind;
  std::vector<std::string> FColumns;
};

}  // namespace zorv
