#include "qthost/private/ModelFields.h"

#include <QAbstractItemModel>

namespace zorv {

namespace {

bool IsNumber(const QVariant& Value) {
  switch (Value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<TFieldDef> FieldDefsOf(const QAbstractItemModel& Model) {
  std::vector<TFieldDef> Defs;
  const int Columns = Model.columnCount();
  const bool HasRows = Model.rowCount() > 0;
  for (int Column = 0; Column < Columns; ++Column) {
    QString Name = Model.headerData(Column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (Name.isEmpty())
      Name = QStringLiteral("Column %1").arg(Column + 1);
    const bool Number = HasRows && IsNumber(Model.data(Model.index(0, Column), Qt::EditRole));
    Defs.push_back({.Name = Name.toStdString(), .DataType = Number ? ftFloat : ftString});
  }
  return Defs;
}

TFieldData FieldDataOf(const QVariant& Value, TFieldType Type) {
  if (!Value.isValid() || Value.isNull())
    return std::monostate();
  if (Type == ftString)
    return Value.toString().toStdString();
  // A number field shows a value that is no number as NULL rather than as something else.
  bool Converted = false;
  const double Number = Value.toDouble(&Converted);
  return Converted ? TFieldData(Number) : TFieldData(std::monostate());
}

QVariant VariantOf(const TFieldData& Data) {
  if (const auto* Text = std::get_if<std::string>(&Data))
    return QString::fromStdString(*Text);
  if (const auto* Number = std::get_if<double>(&Data))
    return *Number;
  return {};
}

}  // namespace zorv
