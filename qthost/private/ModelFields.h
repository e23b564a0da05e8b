#pragma once

// Private to the Qt host: how the columns and values of an item model become fields.

#include <QVariant>
#include <vector>

#include "platform/data/DataSet.h"

class QAbstractItemModel;

namespace zorv {

// One field per column of Model, named by its horizontal header ("Column <n>" where it has
// none), a number field where the first row holds a number there.
std::vector<TFieldDef> FieldDefsOf(const QAbstractItemModel& Model);

// A model's value as a field of Type holds it; an invalid or null value, or one that is no
// number for a number field, is NULL.
TFieldData FieldDataOf(const QVariant& Value, TFieldType Type);
// A field's value as the model takes it.
QVariant VariantOf(const TFieldData& Data);

}  // namespace zorv
