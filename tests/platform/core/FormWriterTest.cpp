/*
 * Builds component trees in code or by reading a definition, writes them with
 * WriteComponentDefinition and compares the resulting text character for character. FullDefinition
 * and BuildFullForm describe the same form twice, so one test checks the writer alone and the next
 * sends the text through the reader and back. Trees that have no valid text go through WriteError,
 * which turns the exception into its message. In these trees the root owns the gadgets, while the
 * parent link decides where a gadget nests in the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "tests/platform/core/FormTestClasses.h"

namespace tests {

using namespace zorv;

namespace {

// The result is a borrowed pointer to a gadget owned by Owner. It has no parent yet, and a gadget
// left that way is written directly under the root.
TGadget* AddGadget(TComponent& Owner, const std::string& Name) {
  auto* Gadget = new TGadget(&Owner);
  Gadget->SetName(Name);
  return Gadget;
}

// A chain of Levels gadgets, each the parent of the next, rooted at the returned one.
std::unique_ptr<TGadget> GadgetChain(int Levels) {
  // The root owns the whole chain; depth comes from the parent links alone. GadgetChain(64) makes
  // G0 to G63, so the root owns 63 gadgets.
  auto Root = std::make_unique<TGadget>(nullptr);
  Root->SetName("G0");
  TComponent* Parent = Root.get();
  for (int I = 1; I < Levels; ++I) {
    TGadget* Child = AddGadget(*Root, "G" + std::to_string(I));
    // G1 keeps a null parent, which already places it under the root. From G2 on, the parent has
    // to be set, or the gadget would be written beside G1 instead of inside it.
    if (Parent != Root.get())
      Child->SetParentComponent(Parent);
    Parent = Child;
  }
  return Root;
}

// Only EWriteError becomes text; another exception type escapes and fails the test. A write that
// succeeds gives "no error", which matches none of the expected messages.
std::string WriteError(const TComponent& Root) {
  try {
    WriteComponentDefinition(Root);
  } catch (const EWriteError& E) {
    return E.what();
  }
  return "no error";
}

// Properties at their default are left out, as Gadget3 shows with an empty body. In a string, a
// quote is doubled and characters outside printable ASCII appear as decimal code points, so a tab
// is #9.
const char* const FullDefinition = R"(object GadgetForm: TGadgetForm
  Caption = 'Gadgets'
  object Gadget1: TGadget
    Position = -5
    Kind = gkLoud
    Active = False
    Options = [goSorted, goLocked]
    Caption = 'It''s'#9#233#128512' ok'
    Color = clRed
    ParentFont = False
    Font.Color = clMaroon
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Items = <
      item
        Caption = 'First'
      end
      item
        Width = 80
      end>
    Buddy = Gadget2
    Lines = (
      'one'
      '')
    OnChange = GadgetChanged
    object Gadget2: TGadget
      Tag = 7
      Capacity = 4000000000
      Color = 1193046
    end
  end
  object Gadget3: TGadget
  end
end
)";

// The form FullDefinition describes, built in code. Gadget3 is created before Gadget2, which
// still nests inside its parent Gadget1.
std::unique_ptr<TGadgetForm> BuildFullForm() {
  auto Form = std::make_unique<TGadgetForm>(nullptr);
  Form->SetName("GadgetForm");
  Form->SetCaption("Gadgets");
  TGadget* Gadget1 = AddGadget(*Form, "Gadget1");
  TGadget* Gadget3 = AddGadget(*Form, "Gadget3");
  TGadget* Gadget2 = AddGadget(*Form, "Gadget2");
  Gadget1->SetPosition(-5);
  Gadget1->SetKind(gkLoud);
  Gadget1->SetActive(false);
  Gadget1->SetOptions({goSorted, goLocked});
  // The UTF-8 bytes C3 A9 are code point 233 and F0 9F 98 80 are 128512, the numbers
  // FullDefinition shows after #.
  Gadget1->SetCaption("It's\t\xC3\xA9\xF0\x9F\x98\x80 ok");
  Gadget1->SetColor(clRed);
  // IsFontStored is true only while ParentFont is false, so without this call the Font lines would
  // be missing from the text.
  Gadget1->SetParentFont(false);
  Gadget1->GetFont()->SetColor(clMaroon);
  // The first item keeps its default width of 50 and the second its empty caption, so each writes
  // a single property.
  static_cast<TGadgetItem*>(Gadget1->GetItems()->Add())->SetCaption("First");
  static_cast<TGadgetItem*>(Gadget1->GetItems()->Add())->SetWidth(80);
  Gadget1->SetBuddy(Gadget2);
  Gadget1->SetLines({"one", ""});
  // The third argument is the name that the text stores for the handler.
  Gadget1->OnChange =
      TNotifyEvent(Form.get(), &TGadgetForm::GadgetChanged, std::string("GadgetChanged"));
  // Gadget2 stays owned by the form although its parent is Gadget1, which is why Buddy can name it
  // and it still nests one level deeper.
  Gadget2->SetParentComponent(Gadget1);
  Gadget2->SetTag(7);
  // The value is above 2147483647, so it comes out right only if the property is written as
  // unsigned.
  Gadget2->SetCapacity(4000000000u);
  // 0x123456 is 1193046 in decimal; a colour without a name is written as that number.
  Gadget2->SetColor(0x123456);
  // What follows is invisible in the text: a handler bound only in code, an empty caption,
  // and a font that is not stored while the parent's font is used.
  Gadget3->OnChange = TNotifyEvent([](TObject*) {});
  Gadget3->SetCaption("");
  Gadget3->GetFont()->SetColor(clLime);
  return Form;
}

TEST(FormWriterTest, WritesStoredNonDefaultPropertiesAndNestsByParent) {
  EXPECT_EQ(WriteComponentDefinition(*BuildFullForm()), FullDefinition);
}

TEST(FormWriterTest, WritingWhatWasReadGivesTheSameText) {
  std::unique_ptr<TComponent> Form(ReadComponentDefinition(FullDefinition, nullptr));
  EXPECT_EQ(WriteComponentDefinition(*Form), FullDefinition);
}

TEST(FormWriterTest, ReferenceToTheRootIsWrittenByTheRootsName) {
  TGadget Top(nullptr);
  Top.SetName("Top");
  AddGadget(Top, "Inner")->SetBuddy(&Top);
  const std::string Text = WriteComponentDefinition(Top);
  EXPECT_EQ(Text,
            "object Top: TGadget\n"
            "  object Inner: TGadget\n"
            "    Buddy = Top\n"
            "  end\n"
            "end\n");

  // Buddy must lead to the newly read root, not to Top, which is still alive here.
  std::unique_ptr<TComponent> Read(ReadComponentDefinition(Text, nullptr));
  EXPECT_EQ(static_cast<TGadget*>(Read->FindComponent("Inner"))->GetBuddy(), Read.get());
}

TEST(FormWriterTest, UnnamedComponentIsWrittenByItsClassAlone) {
  TGadgetForm Form(nullptr);
  Form.SetName("Form");
  (new TGadget(&Form))->SetPosition(3);
  EXPECT_EQ(WriteComponentDefinition(Form),
            "object Form: TGadgetForm\n"
            "  object TGadget\n"
            "    Position = 3\n"
            "  end\n"
            "end\n");
}

TEST(FormWriterTest, NestingUpToTheBoundIsWrittenAndReadBack) {
  const std::string Text = WriteComponentDefinition(*GadgetChain(64));
  std::unique_ptr<TComponent> Read(ReadComponentDefinition(Text, nullptr));
  // The root counts as the first of the 64 levels, which leaves 63 components for it to own.
  EXPECT_EQ(Read->GetComponentCount(), 63);
  EXPECT_EQ(WriteComponentDefinition(*Read), Text);
}

// One fault is planted at a time and removed before the next, since a write reports a single error
// and a leftover fault could hide the one under test.
TEST(FormWriterTest, WhatTheTextCannotExpressRaisesWriteError) {
  TGadgetForm Form(nullptr);
  Form.SetName("Form");
  TGadget* Gadget = AddGadget(Form, "Gadget1");

  TGadgetForm Other(nullptr);
  Gadget->SetBuddy(AddGadget(Other, "Stranger"));
  EXPECT_EQ(WriteError(Form),
            "The property Buddy of Gadget1 refers to Stranger, which is neither the root nor "
            "owned by it");

  // This gadget belongs to the form, so it passes the ownership check and fails only for want of a
  // name. It stays in the form afterwards, which does no harm because an unnamed component can be
  // written.
  Gadget->SetBuddy(new TGadget(&Form));
  EXPECT_EQ(WriteError(Form), "The property Buddy of Gadget1 refers to a component without a name");
  Gadget->SetBuddy(nullptr);

  Gadget->SetCaption("bad \xFF byte");
  EXPECT_EQ(WriteError(Form), "The property Caption of Gadget1 is not valid UTF-8");
  Gadget->SetCaption("");

  // These three bytes have the shape of a UTF-8 sequence but encode zero in an overlong form,
  // which UTF-8 forbids. The message locates the item by its index in the collection.
  static_cast<TGadgetItem*>(Gadget->GetItems()->Add())->SetCaption("\xE0\x80\x80");
  EXPECT_EQ(WriteError(Form), "The property Caption of Gadget1.Items[0] is not valid UTF-8");
  Gadget->GetItems()->Clear();

  // 0x81 sets bits 0 and 7. Element 0 is goVisible, while TGadgetOption ends at 2, so element 7
  // cannot be named.
  Gadget->SetOptions(TGadgetOptions::FromBits(0x81));
  EXPECT_EQ(WriteError(Form), "The property Options of Gadget1 holds element 7, which has no name");
  Gadget->SetOptions({});

  TGadget* Partner = AddGadget(Form, "Partner");
  // With each gadget the parent of the other, following the parents from either one never arrives
  // at the root.
  Gadget->SetParentComponent(Partner);
  Partner->SetParentComponent(Gadget);
  EXPECT_EQ(WriteError(Form),
            "Component Gadget1 cannot be written: its parent components form a cycle");

  // G0 is level 1, so G64 is level 65, the first one past the bound.
  EXPECT_EQ(WriteError(*GadgetChain(65)), "Nesting deeper than 64 levels at object G64");
}

}  // namespace

}  // namespace tests
