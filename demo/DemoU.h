#pragma once

#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/core/TypInfo.h"
#include "platform/data/Table.h"
#include "platform/graphics/ImageList.h"
#include "platform/stdctrls/ComCtrls.h"
#include "platform/stdctrls/Dialogs.h"
#include "platform/stdctrls/ExtCtrls.h"
#include "platform/stdctrls/StdCtrls.h"

namespace demo {

using namespace zorv;

// Defined by the demo's compiled-in resources: its form definition, picture and icons, and the
// translations of its texts.
void RegisterDemoResources();
void RegisterDemoTranslations();

// The demonstration window: a status bar bound to a table of countries, a page to browse the
// table and drive a progress panel, and a page to compose new panels. Its layout is its form
// definition; this class holds the handlers.
class TStatusbarDemoWnd : public TForm {
  DECLARE_CLASS_INFO()

 public:
  explicit TStatusbarDemoWnd(TComponent* AOwner);

  TStatusbarZorv* Statusbar = nullptr;
  TButton* btnDataset = nullptr;
  TScrollBar* ScrollBar = nullptr;
  TComboBox* cboAlignment = nullptr;
  TComboBox* cboBevel = nullptr;
  TPanel* pnlFont = nullptr;
  TEdit* edtHint = nullptr;
  TComboBox* cboHintStyle = nullptr;
  TComboBox* cboImage = nullptr;
  TComboBox* cboStyle = nullptr;
  TEdit* edtText = nullptr;
  TUpDown* udWidth = nullptr;
  TUpDown* udMin = nullptr;
  TUpDown* udMax = nullptr;
  TUpDown* udPosition = nullptr;
  TComboBox* cboField = nullptr;
  TEdit* edtName = nullptr;
  TCheckBox* chkAutoSize = nullptr;
  TCheckBox* chkEnabled = nullptr;
  TCheckBox* chkVisible = nullptr;
  TImageList* ilSB = nullptr;
  TTable* tblTest = nullptr;
  TFontDialog* FontDlg = nullptr;

  void FormCreate(TObject* Sender);
  void btnDatasetClick(TObject* Sender);
  void ScrollBarChange(TObject* Sender);
  void StatusbarPanels0Click(TCustomStatusBarZorv* StatusBar, TPanelItem* Panel);
  void StatusbarPanels5DblClick(TCustomStatusBarZorv* StatusBar, TPanelItem* Panel);
  void cboStyleChange(TObject* Sender);
  void btnFontClick(TObject* Sender);
  void cboImageDrawItem(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State);
  void btnAddClick(TObject* Sender);

 private:
  // The style chosen in the style list.
  TPanelStyle ChosenStyle() const;
};

}  // namespace demo
