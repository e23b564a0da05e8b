#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/TypInfo.h"
#include "platform/data/DataLink.h"
#include "platform/data/ZorvDataExport.h"
#include "platform/stdctrls/StdCtrls.h"

namespace zorv {

// Data-aware controls: an edit that shows and edits one field of the current record, and a
// navigator that moves through a dataset and edits it.

class TDataSource;
class TField;

// A link to one field of the current record, named FieldName, for a control that shows and
// edits it. It tells the control through its events: OnDataChange when the value shown is to be
// read anew (another record, another value, the dataset opened or closed), OnEditingChange when
// the dataset starts or stops editing, OnUpdateData when the control's pending edit is to be
// written into the field, and OnActiveChange when the dataset opens or closes.
class ZORV_DATA_EXPORT TFieldDataLink : public TDataLink {
  DECLARE_CLASS_INFO()

 public:
  TFieldDataLink();
  ~TFieldDataLink() override;

  const std::string& GetFieldName() const;
  void SetFieldName(const std::string& Value);
  // The field of that name while the dataset is open; none otherwise.
  TField* GetField() const;
  // Whether the control may change the field: the link is active and not ReadOnly, the
  // field exists, and the dataset can be modified.
  bool GetCanModify() const;
  // Puts the dataset into edit state (an empty one into insert state) when the control may
  // change the field; returns whether the link edits afterwards.
  bool Edit();
  // The control now holds an edit that UpdateData is to write into the field.
  void Modified();
  // Drops the control's pending edit and has it show the field's value again.
  void Reset();

  TNotifyEvent OnDataChange;
  TNotifyEvent OnEditingChange;
  TNotifyEvent OnUpdateData;
  TNotifyEvent OnActiveChange;

 protected:
  void ActiveChanged() override;
  void EditingChanged() override;
  // The whole record, or this link's field, changed: the control shows the value anew and its
  // pending edit is dropped.
  void RecordChanged(TField* Field) override;
  // Writes the control's pending edit, if there is one.
  void UpdateData() override;

 private:
  static void Raise(const TNotifyEvent& Event, TObject* Sender);

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// An edit that shows field DataField of the current record of DataSource's dataset: its display
// text, or while the edit has the focus the text to edit. Typing puts the dataset into edit
// state; pressing Enter or leaving the edit writes the text into the field, and Escape drops
// what was typed and shows the field's value again. Text the field refuses stays for the user to
// correct while the edit has the focus; leaving the edit reports the error and shows the field's
// value again, so the edit never shows what the record does not hold. The edit is read-only
// while the dataset is closed, cannot be modified or has no such field; it takes no more
// characters than a text field's Size.
class ZORV_DATA_EXPORT TDBEdit : public TEdit {
  DECLARE_CLASS_INFO()

 public:
  explicit TDBEdit(TComponent* AOwner);
  ~TDBEdit() override;

  TDataSource* GetDataSource() const;
  void SetDataSource(TDataSource* Value);
  const std::string& GetDataField() const;
  void SetDataField(const std::string& Value);
  TField* GetField() const;

 protected:
  // A change that did not come from the field is an edit to write into it.
  void Change() override;
  bool CanEdit() const override;
  void CNCommand(TMessage& Message) override;
  void CMEnter(TMessage& Message) override;
  void CMExit(TMessage& Message) override;
  // Escape drops the pending edit.
  void WndProc(TMessage& Message) override;

 private:
  void DataChange(TObject* Sender);
  void ActiveChange(TObject* Sender);
  void UpdateData(TObject* Sender);

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

// The buttons of a navigator, in the order they are shown.
enum TNavigateBtn : uint8_t {
  nbFirst,
  nbPrior,
  nbNext,
  nbLast,
  nbInsert,
  nbDelete,
  nbEdit,
  nbPost,
  nbCancel,
  nbRefresh
};
constexpr int NavigateButtonCount = 10;

class TNavDataLink;

// A row of ten buttons that move through DataSource's dataset and edit it: first, prior, next,
// last, insert, delete, edit, post, cancel and refresh. A button is enabled only while what it
// does makes sense: moving towards the start before Bof, towards the end before Eof, inserting,
// deleting a record there is and editing in browse state where the dataset can be modified,
// posting and cancelling while editing; with no open dataset none is. With ConfirmDelete, Delete
// first asks "Delete record?" and deletes only on Yes. An error of the dataset operation a click
// started reaches Application->HandleException.
class ZORV_DATA_EXPORT TDBNavigator : public TWinControl {
  DECLARE_CLASS_INFO()

 public:
  explicit TDBNavigator(TComponent* AOwner);
  ~TDBNavigator() override;

  TDataSource* GetDataSource() const;
  void SetDataSource(TDataSource* Value);
  bool GetConfirmDelete() const;
  void SetConfirmDelete(bool Value);
  TButton* GetButton(TNavigateBtn Index) const;
  // Does what button Index does, asking first where the button asks; errors propagate to the
  // caller.
  void BtnClick(TNavigateBtn Index);

 protected:
  // The buttons share the width, in order.
  void AlignControls(TRect& Rect) override;

 private:
  friend class TNavDataLink;
  void ButtonClick(TObject* Sender);
  void UpdateButtons();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
