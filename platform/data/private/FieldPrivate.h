#pragma once

// Private to the framework's data sources: the state of a field, which its dataset reads and
// sets as it binds the field to a column and loads records into it.

#include <cstdint>
#include <string>

#include "platform/data/Field.h"

namespace zorv {

struct TField::TPrivate {
  TPrivate(TFieldType DataType, uint64_t CreationIndex)
      : FDataType(DataType), FCreationIndex(CreationIndex) {}

  TDataSet* FDataSet = nullptr;
  std::string FFieldName;
  std::string FDisplayLabel;
  std::string FCustomConstraint;
  std::string FConstraintErrorMessage;
  std::string FDefaultExpression;
  TFieldData FData;
  TFieldType const FDataType;
  int FFieldNo = 0;
  // Orders a dataset's persistent fields as they were created.
  uint64_t const FCreationIndex;
};

}  // namespace zorv
