#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/Component.h"
#include "platform/core/TypInfo.h"
#include "platform/data/ZorvDataExport.h"

namespace zorv {

class TDataSet;

// The kinds of value a field holds.
enum TFieldType : uint8_t { ftString, ftFloat };

// A field's value: NULL, a text or a number.
using TFieldData = std::variant<std::monostate, std::string, double>;

// One column of a dataset's current record. A field is a component: persistent fields belong
// to a form and join a dataset through their DataSet property; a dataset without persistent
// fields makes its own from its columns when it opens and frees them when it closes.
//
// Values are written only while the dataset edits or inserts a record; each write marks the
// record modified and is announced to the data sources as deFieldChange.
class ZORV_DATA_EXPORT TField : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  ~TField() override;

  TDataSet* GetDataSet() const;
  // Joins the fields of Value (or leaves all datasets for none), in creation order among them.
  // Raises EDatabaseError while either dataset is open.
  void SetDataSet(TDataSet* Value);
  const std::string& GetFieldName() const;
  // Raises EDatabaseError while the dataset is open.
  void SetFieldName(const std::string& Value);
  // The caption for the field; the field name unless one was given.
  const std::string& GetDisplayLabel() const;
  void SetDisplayLabel(const std::string& Value);
  bool IsDisplayLabelStored() const;

  // A condition on the value (see EvaluateExpression), checked when the record is posted; a
  // value that makes it False is refused with ConstraintErrorMessage.
  const std::string& GetCustomConstraint() const;
  void SetCustomConstraint(const std::string& Value);
  const std::string& GetConstraintErrorMessage() const;
  void SetConstraintErrorMessage(const std::string& Value);
  // The value a new record starts with, as an expression ("'South America'", "0").
  const std::string& GetDefaultExpression() const;
  void SetDefaultExpression(const std::string& Value);

  TFieldType GetDataType() const;
  // The 1-based number of the dataset column the field shows; 0 while the dataset is closed.
  int GetFieldNo() const;

  const TFieldData& GetData() const;
  bool GetIsNull() const;
  // The value as text; empty for NULL.
  virtual std::string GetAsString() const = 0;
  // Raises EConvertError for a text that is not a value of the field's kind, EDatabaseError for
  // one longer than the field takes.
  void SetAsString(const std::string& Value) { SetData(TextToData(Value)); }
  // The value as a number; 0 for NULL. Raises EConvertError for a text that is not a number.
  virtual double GetAsFloat() const = 0;
  void SetAsFloat(double Value) { SetData(FloatToData(Value)); }
  // The value as a control shows it.
  virtual std::string GetDisplayText() const { return GetAsString(); }
  // Sets the value to NULL.
  void Clear() { SetData(std::monostate()); }

  // Asks the controls that show this field to take the focus.
  void FocusControl();

  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  TField(TComponent* AOwner, TFieldType DataType);
  // This field's value for a text or a number; raise EConvertError when it does not fit.
  virtual TFieldData TextToData(const std::string& Value) const = 0;
  virtual TFieldData FloatToData(double Value) const = 0;

 private:
  friend class TDataSet;

  // Stores a written value: the dataset must be editing or inserting.
  void SetData(TFieldData Value);
  // Raises EDatabaseError when the value makes the custom constraint False.
  void CheckConstraint() const;
  // The value of the default expression for a new record.
  TFieldData DefaultData() const;

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A text field of at most Size characters (0: the column declares no width, and any length
// goes). A longer value is refused with EDatabaseError, never cut to fit; data-aware editors
// take no more than Size characters.
class ZORV_DATA_EXPORT TStringField : public TField {
  DECLARE_CLASS_INFO()

 public:
  explicit TStringField(TComponent* AOwner);
  ~TStringField() override;

  int32_t GetSize() const;
  void SetSize(int32_t Value);

  std::string GetAsString() const override;
  double GetAsFloat() const override;

 protected:
  TFieldData TextToData(const std::string& Value) const override;
  TFieldData FloatToData(double Value) const override;

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// A number field. DisplayFormat lays out DisplayText (see FormatFloat), "#,##0" for instance;
// AsString keeps the plain number.
class ZORV_DATA_EXPORT TFloatField : public TField {
  DECLARE_CLASS_INFO()

 public:
  explicit TFloatField(TComponent* AOwner);
  ~TFloatField() override;

  const std::string& GetDisplayFormat() const;
  void SetDisplayFormat(const std::string& Value);

  std::string GetAsString() const override;
  double GetAsFloat() const override;
  std::string GetDisplayText() const override;

 protected:
  // Empty text stands for NULL.
  TFieldData TextToData(const std::string& Value) const override;
  TFieldData FloatToData(double Value) const override { return Value; }

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
