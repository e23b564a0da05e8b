#pragma once

// Private to the Qt host: how the columns and values of an item model become fields.

#include <QVariant>
#include <vector>

#include "platform/data/DataSet.h"

class QAbstractItemModel;

namespace zorv {

// Where a field's values are in a model: a column, and the role of its cells.
struct TModelPlace {
  int Column;
  int Role;
};

// The fields of a model and where each one's values are.
struct TModelFields {
  std::vector<TFieldDef> Defs;
  std::vector<TModelPlace> Places;
};

// One field per column of Model, named by its horizontal header ("Column <n>" where it has
// none), in the edit role. A model of one column with roles of its own (as a QML ListModel has)
// has one field per such role instead, named by the role, in its order. A field is a number
// field where the first row holds a number there.
TModelFields FieldsOf(const QAbstractItemModel& Model);

// A model's value as a field of Type holds it; an invalid or null value, or one that is no
// number for a number field, is NULL.
TFieldData FieldDataOf(const QVariant& Value, TFieldType Type);
// A field's value as the model takes it.
QVariant VariantOf(const TFieldData& Data);

}  // namespace zorv
