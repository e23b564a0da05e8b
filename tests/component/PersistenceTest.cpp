/*
 * Checks that a bar can be written as form text and read back, and that stored text with errors is
 * refused with its line. The fixture builds a named bar in a small root form; a test sets up
 * panels, writes the form with WriteComponentDefinition and reads the text into a second form
 * through ReadBack. Storing is sparse, so the tests look at the text itself as well as at the
 * properties that come back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BarTesting.h"
#include "component/StatusBar.h"
#include "platform/controls/Forms.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/core/TypInfo.h"

namespace tests {

using namespace zorv;

namespace {

// The smallest root a bar can be stored in.
class TBarForm : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  using TComponent::TComponent;
};

// The reader creates the form from its class name, so the description carries a factory. The cast
// in it holds only for an owner that is null or a TComponent.
const TClassInfo& TBarForm::StaticClassInfo() {
  static const TClassInfo Info{.Name = "TBarForm",
                               .Parent = &TComponent::StaticClassInfo(),
                               .Create = [](TPersistent* Owner) -> TPersistent* {
                                 return new TBarForm(static_cast<TComponent*>(Owner));
                               }};
  return Info;
}

class PersistenceTest : public testing::Test {
 protected:
  PersistenceTest() {
    RegisterClass(TBarForm::StaticClassInfo());
    Form->SetName("Form");
    Bar = new TStatusbarZorv(Form.get());
    Bar->SetName("Statusbar");
    Bar->SetWidth(400);
  }
  TPanelItem* Add(const std::string& Name) {
    TPanelItem* Panel = Bar->GetPanels()->Add();
    Panel->SetName(Name);
    return Panel;
  }
  // Reads Text into a fresh form and returns its bar.
  TStatusbarZorv* ReadBack(const std::string& Text) {
    // Copy owns what was read: a bar returned earlier dies with the next call. The result is null
    // when the form holds no component named Statusbar.
    Copy.reset(ReadComponentDefinition(Text, nullptr));
    return static_cast<TStatusbarZorv*>(Copy->FindComponent("Statusbar"));
  }

  std::unique_ptr<TComponent> Form = std::make_unique<TBarForm>(nullptr);
  TStatusbarZorv* Bar;
  std::unique_ptr<TComponent> Copy;
};

// The order of the lines matters on reading. Max comes before Position, as 500 would otherwise be
// cut to the default Max of 100, and Text before Style, as a progress panel refuses texts.
// SimplePanel.Max is written even at its initial 100, because it is 0 that is left out. The
// psDataState and psRecCount panels are disabled as a result of their style; the test never calls
// SetEnabled.
const char* const StoredBar = R"(object Form: TBarForm
  object Statusbar: TStatusbarZorv
    Left = 0
    Top = 0
    Width = 400
    Height = 20
    Panels = <
      item
        Alignment = taCenter
        Enabled = False
        Name = 'DataState'
        Style = psDataState
        Width = 70
      end
      item
        Name = 'Ready'
      end
      item
        Name = 'Empty'
      end
      item
        Text = 'Busy'
        Name = 'Pregress'
        Max = 1000
        Min = 10
        Position = 500
        Style = psProgress
      end
      item
        Enabled = False
        Font.Color = clMaroon
        Font.Height = -11
        Font.Name = 'MS Sans Serif'
        Font.Style = [fsBold]
        HintStyle = phsSmart
        Name = 'RecCount'
        ParentFont = False
        Style = psRecCount
        Width = 60
      end
      item
        AutoSize = True
        Hint = 'Just text'
        Name = 'Sized'
      end>
    SimplePanel.Max = 100
    SimplePanel.Visible = False
  end
end
)";

}  // namespace

TEST_F(PersistenceTest, StoresOnlyWhatDiffersFromDefaultsAndReadsItBack) {
  TPanelItem* State = Add("DataState");
  State->SetAlignment(taCenter);
  State->SetStyle(psDataState);
  State->SetWidth(70);
  Add("Ready")->SetText("Ready");  // the text equals the name: not stored
  Add("Empty");                    // an empty text is never stored
  TPanelItem* Progress = Add("Pregress");
  Progress->SetText("Busy");  // a progress panel stores a text of its own
  Progress->SetMax(1000);
  Progress->SetMin(10);
  Progress->SetPosition(500);
  Progress->SetStyle(psProgress);
  TPanelItem* Count = Add("RecCount");
  // Touching the font ends following the bar, which is why ParentFont = False and the font's
  // height and name are stored as well.
  Count->GetFont()->SetColor(clMaroon);
  Count->GetFont()->SetStyle({fsBold});
  Count->SetHint("not stored with a smart hint");
  Count->SetHintStyle(phsSmart);
  Count->SetStyle(psRecCount);
  Count->SetWidth(60);
  TPanelItem* Sized = Add("Sized");
  Sized->SetHint("Just text");
  Sized->SetAutoSize(true);  // its width is measured, not stored

  const std::string Text = WriteComponentDefinition(*Form);
  EXPECT_EQ(Text, StoredBar);

  TStatusbarZorv* Read = ReadBack(Text);
  ASSERT_NE(Read, nullptr);
  ASSERT_EQ(Read->GetPanels()->GetCount(), 6);
  EXPECT_EQ(Read->FindPanel("Ready")->GetText(), "Ready");
  EXPECT_EQ(Read->FindPanel("Empty")->GetText(), "Empty") << "the name comes back as text";
  EXPECT_EQ(Read->FindPanel("Pregress")->GetText(), "Busy");
  EXPECT_EQ(Read->FindPanel("Pregress")->GetPosition(), 500u);
  EXPECT_EQ(Read->FindPanel("RecCount")->GetFont()->GetColor(), clMaroon);
  EXPECT_FALSE(Read->FindPanel("RecCount")->GetParentFont());
  EXPECT_EQ(Read->FindPanel("RecCount")->GetStoredHint(), "");
  EXPECT_TRUE(Read->FindPanel("Sized")->GetAutoSize());
  EXPECT_EQ(Read->FindPanel("DataState")->GetWidth(), 70);
  EXPECT_EQ(WriteComponentDefinition(*Copy), Text) << "a second round trip changes nothing";
}

TEST_F(PersistenceTest, ADatePanelNeverStoresItsText) {
  TPanelItem* Date = Add("Today");
  // The text is written while the panel is still psText, since psDate would refuse it.
  Date->SetText("31/12");
  Date->SetStyle(psDate);
  EXPECT_FALSE(Date->IsTextStored());
  EXPECT_EQ(WriteComponentDefinition(*Form).find("31/12"), std::string::npos);
}

TEST_F(PersistenceTest, SimplePanelMaxOfZeroIsNotStoredAndReadsBackAsHundred) {
  TSimplePanelZorv* Simple = Bar->GetSimplePanel();
  // Zero is the value the writer leaves out, so the reader finds no line for it and the new bar
  // keeps its initial 100.
  Simple->SetMax(0);
  Simple->SetText("Saving");
  Simple->SetVisible(true);
  const std::string Text = WriteComponentDefinition(*Form);
  EXPECT_EQ(Text.find("SimplePanel.Max"), std::string::npos);
  EXPECT_NE(Text.find("SimplePanel.Text = 'Saving'\n    SimplePanel.Visible = True"),
            std::string::npos);
  EXPECT_EQ(ReadBack(Text)->GetSimplePanel()->GetMax(), 100u);
}

TEST_F(PersistenceTest, StoredPositionIsClampedToTheStoredRange) {
  TStatusbarZorv* Read = ReadBack(R"(object Form: TBarForm
  object Statusbar: TStatusbarZorv
    Panels = <
      item
        Max = 20
        Min = 10
        Position = 5
      end>
    SimplePanel.Max = 50
    SimplePanel.Position = 70
  end
end)");
  // The range lines are read before the position, so 5 is raised to Min 10 and, in the simple
  // panel, 70 is cut to Max 50.
  EXPECT_EQ(Read->GetPanels()->GetItem(0)->GetPosition(), 10u);
  EXPECT_EQ(Read->GetSimplePanel()->GetPosition(), 50u);
}

TEST_F(PersistenceTest, MalformedPanelsFailWithTheirLine) {
  struct TCase {
    std::string Panel;
    std::string Message;
  };
  const std::string OutOfRange = std::to_string(PanelStyleCount);
  const TCase Cases[] = {
      {"Style = psBogus", "Line 5: 'psBogus' is not a value of TPanelStyle"},
      {"Max = -1", "Line 5: Value -1 is out of range for the property Max"},
      {"Position = 4294967296",
       "Line 5: Value 4294967296 is out of range for the property Position"},
      {"Style = " + OutOfRange,
       "Line 5: Value " + OutOfRange + " is out of range for the property Style"},
      {"Colour = clRed", "Line 5: Unknown property Colour of class TPanelItem"},
      {"PopupMenu = Missing", "Line 5: Unresolved reference 'Missing' in the property PopupMenu"},
      {"Style = psTime\n        Text = 'x'",
       "Line 6: Error setting property Text of class TPanelItem: Can not set text. Panel style is "
       "read only."},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Panel);
    const std::string Text = std::string("object Form: TBarForm\n") +
                             "  object Statusbar: TStatusbarZorv\n" + "    Panels = <\n" +
                             "      item\n" + "        " + C.Panel + "\n" + "      end>\n" +
                             "  end\nend\n";
    try {
      ReadComponentDefinition(Text, nullptr);
      FAIL() << "read without error";
    } catch (const EReadError& E) {
      // A result of 0 means that the message starts with the expected part; whatever follows it is
      // not checked.
      EXPECT_EQ(std::string(E.what()).rfind(C.Message, 0), 0u) << E.what();
    }
  }
}

TEST_F(PersistenceTest, ABarOfThousandsOfPanelsReadsPaintsAndWritesBackUnchanged) {
  constexpr int Count = 5000;
  constexpr TPanelBevel Bevels[] = {pbLowered, pbNone, pbRaised};
  for (int I = 0; I < Count; ++I) {
    TPanelItem* Panel = Add("Panel" + std::to_string(I));
    Panel->SetText("Text of panel " + std::to_string(I));
    // Widths run from 20 to 59, bevels repeat every 3 panels and progress panels every 7, so the
    // kinds mix in many combinations. Panel 0 is a lowered progress panel 20 wide, panel 1 a text
    // panel 21 wide without bevel; the pixel checks below rely on these two.
    Panel->SetWidth(20 + I % 40);
    Panel->SetBevel(Bevels[I % 3]);
    if (I % 7 == 0) {
      Panel->SetStyle(psProgress);
      Panel->SetPosition(50);
    }
  }
  const std::string Text = WriteComponentDefinition(*Form);
  TStatusbarZorv* Read = ReadBack(Text);
  ASSERT_NE(Read, nullptr);
  ASSERT_EQ(Read->GetPanels()->GetCount(), Count);
  EXPECT_EQ(WriteComponentDefinition(*Copy), Text);
  EXPECT_EQ(Read->GetPanels()->GetItem(Count - 1)->GetName(), "Panel4999");

  TForm Window(nullptr);
  Window.SetBounds(0, 0, 400, 120);
  Read->SetParent(&Window);
  Window.HandleNeeded();
  // Sent directly, so the bar is painted before the call returns, without showing the form or
  // running an event loop.
  SendMessage(Read->GetHandle(), WM_PAINT, 0, 0);
  {
    // The first panel covers 0 to 20 and, after a gap of 2, the second covers 22 to 43. Both ink
    // rectangles lie one pixel inside their panel, clear of any bevel.
    const TWindowPixels Pixels(Read->GetHandle());
    EXPECT_EQ(Pixels.At(0, 2), Rgb(clBtnShadow)) << "the first panel's lowered bevel";
    EXPECT_FALSE(IsRectEmpty(Pixels.Ink({1, 3, 19, 19}))) << "and a progress block in it";
    EXPECT_EQ(Pixels.At(22, 2), Rgb(clBtnFace)) << "the second panel has no bevel";
    EXPECT_FALSE(IsRectEmpty(Pixels.Ink({23, 3, 42, 19}))) << "and its text";
  }
  // Copy still owns the bar when Window is destroyed at the end of this test, so the bar has to
  // leave its parent first.
  Read->SetParent(nullptr);
}

}  // namespace tests
