/*
 * Turns the layout of an item model into field definitions and converts single values in both
 * directions. FieldsOf fills two parallel vectors, so a definition and the place at the same index
 * describe one field. FieldDataOf converts by the field type it is given, while VariantOf goes by
 * what the data holds.
 */
#include "qthost/private/ModelFields.h"

#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <algorithm>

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

// The roles Model names besides the ones every item model has (display, edit, tool tip ...).
QHash<int, QByteArray> OwnRolesOf(const QAbstractItemModel& Model) {
  static const QHash<int, QByteArray> Common = QStandardItemModel().roleNames();
  QHash<int, QByteArray> Own = Model.roleNames();
  // A role is dropped only when both its number and its name match a common one, so a model that
  // renames the display role to "title" keeps it as its own.
  for (auto Role = Common.begin(); Role != Common.end(); ++Role)
    if (Own.value(Role.key()) == Role.value())
      Own.remove(Role.key());
  return Own;
}

}  // namespace

TModelFields FieldsOf(const QAbstractItemModel& Model) {
  TModelFields Fields;
  const auto Add = [&](const QString& Name, TModelPlace Place) {
    // The first row alone decides, by stored type and not by content: a model without rows gets
    // string fields throughout, and the text "12" makes a string field too.
    const bool Number =
        Model.rowCount() > 0 && IsNumber(Model.data(Model.index(0, Place.Column), Place.Role));
    Fields.Defs.push_back({.Name = Name.toStdString(), .DataType = Number ? ftFloat : ftString});
    Fields.Places.push_back(Place);
  };
  const QHash<int, QByteArray> Roles = OwnRolesOf(Model);
  if (Model.columnCount() == 1 && !Roles.isEmpty()) {
    QList<int> Ids = Roles.keys();
    // QHash::keys comes in no fixed order, so sorting by role number keeps the fields in the same
    // order from run to run.
    std::ranges::sort(Ids);
    for (int Role : Ids)
      Add(QString::fromUtf8(Roles[Role]), {0, Role});
    return Fields;
  }
  for (int Column = 0; Column < Model.columnCount(); ++Column) {
    QString Name = Model.headerData(Column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (Name.isEmpty())
      Name = QStringLiteral("Column %1").arg(Column + 1);
    Add(Name, {Column, Qt::EditRole});
  }
  return Fields;
}

TFieldData FieldDataOf(const QVariant& Value, TFieldType Type) {
  if (!Value.isValid() || Value.isNull())
    return std::monostate();
  if (Type == ftString)
    return Value.toString().toStdString();
  // A number field shows a value that is no number as NULL rather than as something else.
  bool Converted = false;
  // Text that reads as a number is accepted: "12.5" becomes 12.5, while "n/a" leaves Converted
  // false.
  const double Number = Value.toDouble(&Converted);
  return Converted ? TFieldData(Number) : TFieldData(std::monostate());
}

// Data that holds neither text nor a number gives an invalid QVariant, which FieldDataOf turns
// back into NULL.
QVariant VariantOf(const TFieldData& Data) {
  if (const auto* Text = std::get_if<std::string>(&Data))
    return QString::fromStdString(*Text);
  if (const auto* Number = std::get_if<double>(&Data))
    return *Number;
  return {};
}

}  // namespace zorv
