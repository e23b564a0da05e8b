/*
 * Runs the demonstration window: the constructor builds its controls from a compiled-in form
 * definition, and the handlers, published by name in the class information, react to them.
 * FormCreate fills choosers whose item positions carry meaning, since btnAddClick and ChosenStyle
 * turn an item index straight back into an enumeration value or an image index. The font of
 * pnlFont is shared state: btnFontClick changes it and btnAddClick copies it into the new panel.
 * The table opens and closes through btnDatasetClick, and the scroll bar drives the progress
 * panels.
 */
#include "demo/DemoU.h"

#include "demo/CommandTimeoutSetting.h"
#include "platform/controls/Menus.h"
#include "platform/core/ComponentTranslation.h"
#include "platform/core/FormReader.h"
#include "platform/core/Resources.h"
#include "platform/core/Translations.h"
#include "platform/data/DBCtrls.h"
#include "platform/data/DataSource.h"
#include "platform/graphics/DrawText.h"

namespace demo {

using namespace zorv;

const TClassInfo& TStatusbarDemoWnd::StaticClassInfo() {
  using W = TStatusbarDemoWnd;
  // Built once, on the first call. The strings are the names by which a form definition refers to
  // these members, so renaming a member here means renaming it in the definition too.
  static const TClassInfo Info{
      .Name = "TStatusbarDemoWnd",
      .Parent = &TForm::StaticClassInfo(),
      .Methods = {PublishedMethod("FormCreate", &W::FormCreate),
                  PublishedMethod("btnDatasetClick", &W::btnDatasetClick),
                  PublishedMethod("ScrollBarChange", &W::ScrollBarChange),
                  PublishedMethod("StatusbarPanels0Click", &W::StatusbarPanels0Click),
                  PublishedMethod("StatusbarPanels5DblClick", &W::StatusbarPanels5DblClick),
                  PublishedMethod("cboStyleChange", &W::cboStyleChange),
                  PublishedMethod("btnFontClick", &W::btnFontClick),
                  PublishedMethod("cboImageDrawItem", &W::cboImageDrawItem),
                  PublishedMethod("btnAddClick", &W::btnAddClick)},
      .Fields = {PublishedField("Statusbar", &W::Statusbar),
                 PublishedField("btnDataset", &W::btnDataset),
                 PublishedField("ScrollBar", &W::ScrollBar),
                 PublishedField("cboAlignment", &W::cboAlignment),
                 PublishedField("cboBevel", &W::cboBevel),
                 PublishedField("pnlFont", &W::pnlFont),
                 PublishedField("edtHint", &W::edtHint),
                 PublishedField("cboHintStyle", &W::cboHintStyle),
                 PublishedField("cboImage", &W::cboImage),
                 PublishedField("cboStyle", &W::cboStyle),
                 PublishedField("edtText", &W::edtText),
                 PublishedField("udWidth", &W::udWidth),
                 PublishedField("udMin", &W::udMin),
                 PublishedField("udMax", &W::udMax),
                 PublishedField("udPosition", &W::udPosition),
                 PublishedField("cboField", &W::cboField),
                 PublishedField("edtName", &W::edtName),
                 PublishedField("chkAutoSize", &W::chkAutoSize),
                 PublishedField("chkEnabled", &W::chkEnabled),
                 PublishedField("chkVisible", &W::chkVisible),
                 PublishedField("ilSB", &W::ilSB),
                 PublishedField("tblTest", &W::tblTest),
                 PublishedField("FontDlg", &W::FontDlg)}};
  return Info;
}
REGISTER_CLASS(TStatusbarDemoWnd);

// The resources are registered first because they supply DEMOU_FORM, and the translations before
// FormCreate asks for them. Reading the definition into this object is what fills the published
// fields, which start as null.
TStatusbarDemoWnd::TStatusbarDemoWnd(TComponent* AOwner) : TForm(AOwner) {
  RegisterDemoResources();
  RegisterDemoTranslations();
  const auto Definition = FindResource("DEMOU_FORM");
  ReadComponentDefinitionInto(
      *this,
      std::string_view(reinterpret_cast<const char*>(Definition->data()), Definition->size()));
}

void TStatusbarDemoWnd::FormCreate(TObject*) {
  // The definition holds the English texts; the window shows them in the user's language. This
  // comes first: giving a list box its items anew takes its choice away.
  TranslateComponent(*this);
  // Item k of the image chooser stands for image index k - 1; item 0 ("-1") means none.
  for (int Image = -1; Image < ilSB->GetCount(); ++Image)
    cboImage->AddItem(std::to_string(Image));
  // Item k of the style chooser stands for the style of ordinal k.
  for (int Style = 0; Style < PanelStyleCount; ++Style)
    cboStyle->AddItem(std::string(PanelStyleCaption(static_cast<TPanelStyle>(Style))));
  cboField->AddItem(Translate("TStatusbarDemoWnd", "< NONE >"));
  for (int I = 0; I < tblTest->GetFieldCount(); ++I)
    cboField->AddItem(tblTest->GetFields(I)->GetDisplayLabel());
  // The choices are made last, once the lists hold their items.
  cboAlignment->SetItemIndex(0);
  cboBevel->SetItemIndex(1);
  cboHintStyle->SetItemIndex(0);
  cboImage->SetItemIndex(0);
  cboStyle->SetItemIndex(0);
  cboField->SetItemIndex(0);
  ApplyCommandTimeoutSetting(*tblTest);
}

void TStatusbarDemoWnd::btnDatasetClick(TObject*) {
  tblTest->SetActive(!tblTest->GetActive());
  // The caption follows the state read back from the table; if SetActive throws, this line is not
  // reached and the old caption stays.
  btnDataset->SetCaption(tblTest->GetActive() ? Translate("TStatusbarDemoWnd", "Close Dataset")
                                              : Translate("TStatusbarDemoWnd", "Open Dataset"));
}

void TStatusbarDemoWnd::ScrollBarChange(TObject*) {
  const auto Position = static_cast<uint32_t>(ScrollBar->GetPosition());
  if (TPanelItem* Progress = Statusbar->FindPanel("Pregress"))
    Progress->SetPosition(Position);
  // Panels are found by style here, so those added at run time under whatever name the user typed
  // follow the scroll bar too.
  TPanelItems* Panels = Statusbar->GetPanels();
  for (int I = 0; I < Panels->GetCount(); ++I)
    if (Panels->GetItem(I)->GetStyle() == psProgress)
      Panels->GetItem(I)->SetPosition(Position);
}

void TStatusbarDemoWnd::StatusbarPanels0Click(TCustomStatusBarZorv*, TPanelItem*) {
  ShowMessage(Translate("TStatusbarDemoWnd", "You have clicked Dataset State Panel"));
}

void TStatusbarDemoWnd::StatusbarPanels5DblClick(TCustomStatusBarZorv*, TPanelItem*) {
  ShowMessage(Translate("TStatusbarDemoWnd", "You have double clicked Time Panel"));
}

TPanelStyle TStatusbarDemoWnd::ChosenStyle() const {
  // The index is the style's ordinal because FormCreate added the items in that order; sorting the
  // list would break this.
  return static_cast<TPanelStyle>(cboStyle->GetItemIndex());
}

void TStatusbarDemoWnd::cboStyleChange(TObject*) {
  chkAutoSize->SetEnabled(ChosenStyle() == psText);
}

void TStatusbarDemoWnd::btnFontClick(TObject*) {
  // The dialog works on its own copy of the font, so cancelling it leaves pnlFont unchanged.
  FontDlg->GetFont()->Assign(pnlFont->GetFont());
  if (FontDlg->Execute())
    pnlFont->GetFont()->Assign(FontDlg->GetFont());
}

void TStatusbarDemoWnd::cboImageDrawItem(TWinControl*, int Index, const TRect& Rect,
                                         TOwnerDrawState) {
  TCanvas* Canvas = cboImage->GetCanvas();
  const std::string Text = std::to_string(Index - 1);
  TRect TextRect = Rect;
  // The indent is the same with or without an image, which keeps the numbers aligned: with images
  // 16 wide, the text starts 22 to the right of the row's edge.
  TextRect.Left += ilSB->GetWidth() + 6;
  Canvas->FillRect(Rect);
  // Row 3 shows the number 2 beside image 2; row 0 shows -1 and no image. The background is filled
  // before this, as it would otherwise cover the image.
  if (Index > 0)
    ilSB->Draw(Canvas, Rect.Left + 2, Rect.Top, Index - 1, true);
  DrawText(Canvas->GetHandle(), Text, static_cast<int>(Text.size()), TextRect,
           DT_SINGLELINE | DT_VCENTER);
}

void TStatusbarDemoWnd::btnAddClick(TObject*) {
  TPanelItem* Panel = Statusbar->GetPanels()->Add();
  // The casts of the alignment, bevel and hint style rely on each list holding its items in the
  // order of the enumeration's values.
  Panel->SetAlignment(static_cast<TAlignment>(cboAlignment->GetItemIndex()));
  Panel->SetAutoSize(chkAutoSize->GetChecked());
  Panel->SetEnabled(chkEnabled->GetChecked());
  Panel->SetVisible(chkVisible->GetChecked());
  Panel->SetBevel(static_cast<TPanelBevel>(cboBevel->GetItemIndex()));
  Panel->GetFont()->Assign(pnlFont->GetFont());
  Panel->SetHint(edtHint->GetText());
  Panel->SetHintStyle(static_cast<TPanelHintStyle>(cboHintStyle->GetItemIndex()));
  // Undoes the shift of the image list: item 3 gives image 2, and item 0 gives -1, for none.
  Panel->SetImageIndex(cboImage->GetItemIndex() - 1);
  Panel->SetStyle(ChosenStyle());
  if (ChosenStyle() == psText)
    Panel->SetText(edtText->GetText());
  Panel->SetWidth(udWidth->GetPosition());
  Panel->SetMin(static_cast<uint32_t>(udMin->GetPosition()));
  Panel->SetMax(static_cast<uint32_t>(udMax->GetPosition()));
  Panel->SetPosition(static_cast<uint32_t>(udPosition->GetPosition()));
  if (cboField->GetItemIndex() > 0)
    Panel->SetFieldName(cboField->GetText());
  Panel->SetName(edtName->GetText());
}

}  // namespace demo
