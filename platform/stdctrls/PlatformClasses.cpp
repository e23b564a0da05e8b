// The classes of the framework's library that form definitions may name, registered whether or
// not a program includes their headers (see TClassRegistration). The file lies in the library's
// top layer, which may name the classes of every layer below.
#include "platform/controls/Forms.h"
#include "platform/controls/Menus.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/ImageList.h"
#include "platform/stdctrls/ComCtrls.h"
#include "platform/stdctrls/Dialogs.h"
#include "platform/stdctrls/ExtCtrls.h"
#include "platform/stdctrls/StdCtrls.h"

using namespace zorv;

extern "C" const TClassRegistration ZorvPlatformClasses{
    &TImageList::StaticClassInfo, &TForm::StaticClassInfo,       &TMenuItem::StaticClassInfo,
    &TPopupMenu::StaticClassInfo, &TLabel::StaticClassInfo,      &TButton::StaticClassInfo,
    &TEdit::StaticClassInfo,      &TCheckBox::StaticClassInfo,   &TComboBox::StaticClassInfo,
    &TScrollBar::StaticClassInfo, &TUpDown::StaticClassInfo,     &TPageControl::StaticClassInfo,
    &TTabSheet::StaticClassInfo,  &TPanel::StaticClassInfo,      &TBevel::StaticClassInfo,
    &TImage::StaticClassInfo,     &TFontDialog::StaticClassInfo,
};
