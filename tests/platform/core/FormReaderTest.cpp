/*
 * Checks the reader that turns a textual form definition into live components. Good definitions
 * are read and the resulting tree is inspected; bad ones go through ReadError, which reduces a
 * read to its message. The gadget classes of FormTestClasses supply the two globals the checks
 * lean on: LiveTestObjects, which shows leaks, and LoadedLog, which shows the order of Loaded
 * calls. The fixture clears the log before each test and expects no live object after it, so a
 * test must release what it reads before its body ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/FormReader.h"
#include "tests/platform/core/FormTestClasses.h"

namespace tests {

using namespace zorv;

namespace {

// Gives null both when no component has the name and when the one found is not a TGadget, so
// callers that go on to use the result need it to be present.
TGadget* Gadget(const TComponent& Form, std::string_view Name) {
  return dynamic_cast<TGadget*>(Form.FindComponent(Name));
}

// Reads the text without an owner and returns the error message. A form that does get built is
// freed by the unique_ptr before the return, so the live count is back where it was on either
// path. Exceptions other than EReadError pass through and fail the test.
std::string ReadError(std::string_view Text) {
  try {
    std::unique_ptr<TComponent> Form(ReadComponentDefinition(Text, nullptr));
  } catch (const EReadError& E) {
    return E.what();
  }
  // Lacks the "Line " prefix, so tests that look for that prefix also fail when a bad text is
  // accepted.
  return "no error";
}

// Objects nested Levels deep, each one level inside the previous; Innermost goes into the last.
std::string NestedDefinition(int Levels, const std::string& Innermost) {
  // With Levels 2 the text is the header of G0, the header of G1, Innermost, the end of G1 and the
  // end of G0. Each header takes one line, so the object at depth N stands on line N, and
  // Innermost starts on line Levels + 1.
  std::string Text;
  for (int I = 0; I < Levels; ++I)
    Text += std::string(2 * I, ' ') + "object G" + std::to_string(I) + ": TGadget\n";
  // Inserted as it stands, so a text that is not empty must bring its own line break or it would
  // run into the first end.
  Text += Innermost;
  for (int I = Levels - 1; I >= 0; --I)
    Text += std::string(2 * I, ' ') + "end\n";
  return Text;
}

// A definition that uses every kind of value, with joined strings, a forward reference in
// another letter case, an ordinal for an enumeration and an unnamed component.
const char* const EveryKindDefinition = R"(object GadgetForm: TGadgetForm
  Caption = 'Line one'#13#10 +
    'line two'
  object Gadget1: TGadget
    Position = -2147483648
    Capacity = 4294967295
    Kind = 2
    Active = 0
    Options = []
    Caption = 'Caf'#233'!'
    Color = clMaroon
    ParentFont = False
    Font.Color = 255
    Font.Style = [fsItalic, fsBold]
    Items = <
      item
        Caption = 'A'
      end
      item
        Width = -1
      end>
    Buddy = gadget2
    Lines = ('x' 'y''z' +
      'w')
    OnChange = GadgetChanged
    object Gadget2: TGadget
    end
  end
  object TGadget
    Tag = 5
  end
end)";

class FormReaderTest : public testing::Test {
 protected:
  // The log is a global that other tests also fill; without clearing it, a comparison with the
  // whole log would see their entries.
  void SetUp() override { LoadedLog.clear(); }
  // Runs after the locals of the test body are gone, so forms held by a unique_ptr or on the stack
  // no longer count here.
  void TearDown() override { EXPECT_EQ(LiveTestObjects, 0) << "objects leaked"; }
};

TEST_F(FormReaderTest, AppliesEveryKindOfValue) {
  std::unique_ptr<TComponent> Root(ReadComponentDefinition(EveryKindDefinition, nullptr));
  auto& Form = dynamic_cast<TGadgetForm&>(*Root);
  TGadget* Gadget1 = Gadget(Form, "Gadget1");
  TGadget* Gadget2 = Gadget(Form, "Gadget2");
  // Gadget2 is written inside Gadget1 but belongs to the root, so the form owns three components
  // in one flat list: Gadget1, Gadget2 and the unnamed one at index 2.
  ASSERT_EQ(Form.GetComponentCount(), 3);
  ASSERT_NE(Gadget1, nullptr);
  ASSERT_NE(Gadget2, nullptr);
  EXPECT_EQ(Form.GetName(), "GadgetForm");
  // #13#10 are the carriage return and line feed, and the + joins the string on the next line
  // without adding anything between.
  EXPECT_EQ(Form.GetCaption(), "Line one\r\nline two");
  EXPECT_EQ(Gadget1->GetPosition(), INT32_MIN);
  EXPECT_EQ(Gadget1->GetCapacity(), UINT32_MAX);
  // The definition gives the ordinal 2, which selects the last of the three kinds.
  EXPECT_EQ(Gadget1->GetKind(), gkLoud);
  EXPECT_FALSE(Gadget1->GetActive());
  // The default set holds goVisible, so an empty result proves that [] was applied and not
  // skipped.
  EXPECT_TRUE(Gadget1->GetOptions().Empty());
  // #233 is a character code, not a byte: U+00E9 becomes the two UTF-8 bytes C3 A9.
  EXPECT_EQ(Gadget1->GetCaption(), "Caf\xC3\xA9!");
  EXPECT_EQ(Gadget1->GetColor(), clMaroon);
  EXPECT_FALSE(Gadget1->GetParentFont());
  // The number 255 and the name clRed are the same colour value, so this also covers a colour
  // given as a plain integer.
  EXPECT_EQ(Gadget1->GetFont()->GetColor(), clRed);
  EXPECT_EQ(Gadget1->GetFont()->GetStyle(), (TFontStyles{fsBold, fsItalic}));
  ASSERT_EQ(Gadget1->GetItems()->GetCount(), 2);
  const auto* First = static_cast<TGadgetItem*>(Gadget1->GetItems()->GetItem(0));
  const auto* Second = static_cast<TGadgetItem*>(Gadget1->GetItems()->GetItem(1));
  EXPECT_EQ(First->GetCaption(), "A");
  // The first item does not mention Width, so it keeps the default of 50.
  EXPECT_EQ(First->GetWidth(), 50);
  EXPECT_EQ(Second->GetWidth(), -1);
  // Buddy is written as gadget2 before Gadget2 is declared, so the name has to be resolved later
  // and without regard to letter case.
  EXPECT_EQ(Gadget1->GetBuddy(), Gadget2);
  // Strings separated by blanks are separate lines, while + joins: 'x' stands alone, 'y''z' is y'z
  // because a doubled quote means one quote, and 'w' is added to it.
  EXPECT_EQ(Gadget1->GetLines(), (std::vector<std::string>{"x", "y'zw"}));
  ASSERT_TRUE(Gadget1->OnChange.Assigned());
  EXPECT_EQ(Gadget1->OnChange.GetName(), "GadgetChanged");
  // Firing the event shows that the handler name was bound to the method of this very form, which
  // records the sender in Changes.
  Gadget1->OnChange(Gadget1);
  EXPECT_EQ(Form.Changes, std::vector<TObject*>{Gadget1});
  // The published field is filled with the component whose name it bears.
  EXPECT_EQ(Form.Gadget1, Gadget1);
  EXPECT_EQ(Gadget1->GetParentComponent(), &Form) << "placed in the root that holds it";
  // Ownership and parentage differ here: the form owns Gadget2, but its parent is the gadget it is
  // nested in.
  EXPECT_EQ(Gadget2->GetParentComponent(), Gadget1);
  const auto* Unnamed = dynamic_cast<TGadget*>(Form.GetComponents(2));
  ASSERT_NE(Unnamed, nullptr);
  EXPECT_EQ(Unnamed->GetName(), "");
  EXPECT_EQ(Unnamed->GetTag(), 5);
}

TEST_F(FormReaderTest, KeepsUtf8WrittenStraightIntoStrings) {
  std::unique_ptr<TComponent> Form(ReadComponentDefinition(
      "object Form: TGadgetForm\n  Caption = 'Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80'\nend\n",
      nullptr));
  // The text holds sequences of two, three and four bytes, so each length must pass through
  // unchanged.
  EXPECT_EQ(dynamic_cast<TGadgetForm&>(*Form).GetCaption(),
            "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80");
}

TEST_F(FormReaderTest, EveryTruncationFailsWithALineAndFreesEverything) {
  const std::string_view Text = EveryKindDefinition;
  // The full length is left out because that text is valid. Each shorter prefix lacks at least the
  // last letter of the final end, so every cut must fail.
  for (size_t Length = 0; Length < Text.size(); ++Length) {
    const std::string Message = ReadError(Text.substr(0, Length));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    ASSERT_EQ(Message.rfind("Line ", 0), 0u) << "cut after " << Length << ": " << Message;
    // Checked at each cut, not just at the end of the test, so that the message names the length
    // at which a half-built tree was left behind.
    ASSERT_EQ(LiveTestObjects, 0) << "cut after " << Length;
  }
}

TEST_F(FormReaderTest, SettersRunWhileLoadingAndLoadedFollowsReferences) {
  std::unique_ptr<TComponent> Form(ReadComponentDefinition(R"(object GadgetForm: TGadgetForm
  object Gadget1: TGadget
    Caption = 'first'
    Buddy = Gadget2
  end
  object Gadget2: TGadget
    Buddy = Gadget1
  end
end
)",
                                                           nullptr));
  const TGadget* Gadget1 = Gadget(*Form, "Gadget1");
  // SetCaption stores the component state at the moment it runs, so the flags can still be seen
  // here although the finished component no longer has them.
  EXPECT_TRUE(Gadget1->GetCaptionState().Contains(csLoading));
  EXPECT_TRUE(Gadget1->GetCaptionState().Contains(csReading));
  // Each Loaded sees its references resolved; the root is loaded last.
  EXPECT_EQ(LoadedLog,
            (std::vector<std::string>{"Gadget1->Gadget2", "Gadget2->Gadget1", "GadgetForm"}));
  // Root and children are both checked, since the flags have to be cleared on every component that
  // was read.
  for (const TComponent* Component : {Form.get(), Form->GetComponents(0), Form->GetComponents(1)}) {
    EXPECT_FALSE(Component->GetComponentState().Contains(csLoading));
    EXPECT_FALSE(Component->GetComponentState().Contains(csReading));
  }
}

TEST_F(FormReaderTest, ReadsIntoAnExistingRootAndReplacesItsItems) {
  TGadget Root(nullptr);
  Root.SetName("Old");
  // Two items are there beforehand; the definition brings one, so a count of 1 below means the old
  // ones were dropped and not added to.
  Root.GetItems()->Add();
  Root.GetItems()->Add();
  ReadComponentDefinitionInto(Root, R"(object New: TGadget
  Items = <
    item
      Width = 7
    end>
end
)");
  EXPECT_EQ(Root.GetName(), "New");
  ASSERT_EQ(Root.GetItems()->GetCount(), 1);
  EXPECT_EQ(static_cast<TGadgetItem*>(Root.GetItems()->GetItem(0))->GetWidth(), 7);
  EXPECT_FALSE(Root.GetComponentState().Contains(csLoading));

  try {
    ReadComponentDefinitionInto(Root, "object Form: TGadgetForm\nend\n");
    ADD_FAILURE() << "a definition of another class was read";
  } catch (const EReadError& E) {
    EXPECT_STREQ(E.what(), "Line 1: Class TGadgetForm does not match the root's class TGadget");
  }
}

TEST_F(FormReaderTest, FailedReadIntoRemovesWhatItCreated) {
  // The root belongs to the caller, so a failed read may remove only what the read itself created.
  TGadgetForm Form(nullptr);
  try {
    ReadComponentDefinitionInto(Form, R"(object Form: TGadgetForm
  object Gadget1: TGadget
    Tag = -1
  end
  object Gadget2: TGadget
    Buddy = Gadget1
  end
end
)");
    ADD_FAILURE() << "the failing Loaded went unnoticed";
  } catch (const EReadError& E) {
    // The exception thrown by Loaded arrives as an EReadError with the line where Gadget1 is
    // opened, because by then no single property is at fault.
    EXPECT_STREQ(E.what(), "Line 2: Error loading Gadget1: A gadget tagged -1 refuses to load");
  }
  // Both gadgets are gone, including Gadget2, whose own properties were fine.
  EXPECT_EQ(Form.GetComponentCount(), 0);
  // The published field had to be reset along with the gadget, or it would point to freed memory.
  EXPECT_EQ(Form.Gadget1, nullptr);
  EXPECT_FALSE(Form.GetComponentState().Contains(csLoading));
  EXPECT_FALSE(Form.GetComponentState().Contains(csReading));
  // The one survivor is Form itself, still on the stack.
  EXPECT_EQ(LiveTestObjects, 1);
}

TEST_F(FormReaderTest, NestingIsBoundedAt64Levels) {
  std::unique_ptr<TComponent> Deep(ReadComponentDefinition(NestedDefinition(64, ""), nullptr));
  // The root is level 1 and owns the other 63, however deeply they are nested.
  EXPECT_EQ(Deep->GetComponentCount(), 63);
  Deep.reset();

  EXPECT_EQ(ReadError(NestedDefinition(65, "")),
            "Line 65: Nesting deeper than 64 levels at 'object'");
  EXPECT_EQ(ReadError(NestedDefinition(64, "Items = <>\n")),
            "Line 65: Nesting deeper than 64 levels at '<'");
  // Far deeper input stops at the same place as 65 levels, so the depth reached does not grow with
  // the text.
  EXPECT_EQ(ReadError(NestedDefinition(1000, "")),
            "Line 65: Nesting deeper than 64 levels at 'object'");
}

// One bad definition with the error it must produce. The message has to start with the line and
// contain each of the words, so its remaining wording can change without breaking the case.
struct TMalformed {
  const char* Text;
  int Line;
  // Fragments that are searched for separately, so neither their order nor the text between them
  // matters.
  std::vector<std::string> Words;
};

// Every case after the first two starts from a form whose line 2 opens Gadget1.
const TMalformed MalformedCases[] = {
    {"", 1, {"Expected 'object'", "end of file"}},
    {"object X: TNoSuchClass\nend", 1, {"Class TNoSuchClass not found"}},
    {"object Form: TGadgetForm\n  object G: TNoSuchClass\n  end\nend",
     2,
     {"Class TNoSuchClass not found"}},
    {"object Form: TGadgetForm\n  object I: TGadgetItem\n  end\nend",
     2,
     {"Class TGadgetItem is not a component"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Colour = clRed\n  end\nend",
     3,
     {"Unknown property Colour of class TGadget"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Font.Colour = clRed\n  end\nend",
     3,
     {"Unknown property Font.Colour of class TGadget"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Caption.Size = 1\n  end\nend",
     3,
     {"property Caption of class TGadget has no sub-properties"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position = 'abc'\n  end\nend",
     3,
     {"Wrong value type", "Position", "expected an integer", "found 'abc'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Options = goSorted\n  end\nend",
     3,
     {"Wrong value type", "Options", "expected a set", "found 'goSorted'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Buddy = 5\n  end\nend",
     3,
     {"Wrong value type", "Buddy", "expected a component name", "found '5'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Font = 5\n  end\nend",
     3,
     {"Cannot assign '5' to the property Font", "it is an object"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n\n    Caption = 'abc\n  end\nend",
     4,
     {"Unterminated string"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position = 1\n",
     2,
     {"Unterminated object Gadget1"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Items = <\n      item\n"
     "        Width = 1\n",
     4,
     {"Unterminated item"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Items = <\n",
     3,
     {"Unterminated collection"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Options = [goSorted\n",
     3,
     {"Unterminated set"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Lines = ('a'\n",
     3,
     {"Unterminated string list"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position =\n\n",
     3,
     {"Expected a value but found end of file"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position = end\n  end\nend",
     3,
     {"Expected a value but found 'end'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position 5\n  end\nend",
     3,
     {"Expected '=' but found '5'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Items = <\n      Width = 1\n",
     4,
     {"Expected 'item' or '>' but found 'Width'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n  end\n  Caption = 'late'\nend",
     4,
     {"Expected 'object' or 'end' but found 'Caption'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Lines = ('a' 5)\n  end\nend",
     3,
     {"Expected a string or ')' but found '5'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Caption = 'a' +\n  end\nend",
     4,
     {"Expected a string after '+' but found 'end'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position = @\n  end\nend",
     3,
     {"Invalid character '@'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position = 2147483648\n  end\nend",
     3,
     {"Value 2147483648 is out of range", "Position", "(-2147483648..2147483647)"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Capacity = -1\n  end\nend",
     3,
     {"Value -1 is out of range", "Capacity", "(0..4294967295)"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n"
     "    Position = -9223372036854775809\n  end\nend",
     3,
     {"Integer '-9223372036854775809' is out of range of 64 bits"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n"
     "    Position = -9223372036854775808\n  end\nend",
     3,
     {"Value -9223372036854775808 is out of range"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Kind = gkSilent\n  end\nend",
     3,
     {"'gkSilent' is not a value of TGadgetKind", "Kind"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Kind = 3\n  end\nend",
     3,
     {"Value 3 is out of range", "Kind", "(0..2)"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Active = Maybe\n  end\nend",
     3,
     {"'Maybe' is not a value of Boolean"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Color = clPlaid\n  end\nend",
     3,
     {"'clPlaid' is not a value of TColor", "Color"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Position = clRed\n  end\nend",
     3,
     {"Wrong value type", "expected an integer", "found 'clRed'"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n"
     "    Options = [goSorted, goFlying]\n  end\nend",
     3,
     {"'goFlying' is not an element of TGadgetOption", "Options"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Caption = 'a'#1114112\n  end\nend",
     3,
     {"Invalid character code #1114112"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Caption = #55296\n  end\nend",
     3,
     {"Invalid character code #55296"}},
    // Strings are UTF-8: a stray byte, a sequence cut short by the closing quote and an
    // overlong encoding are refused, since the writer could not give any of them back.
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Caption = 'MS \xFF Sans'\n"
     "  end\nend",
     3,
     {"Invalid UTF-8 byte #255 in a string"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Caption = 'Caf\xC3'\n  end\nend",
     3,
     {"Invalid UTF-8 byte #195 in a string"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Lines = ('\xC0\xAF')\n  end\nend",
     3,
     {"Invalid UTF-8 byte #192 in a string"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Buddy = Nobody\n  end\n"
     "  object Gadget2: TGadget\n  end\nend",
     3,
     {"Unresolved reference 'Nobody'", "property Buddy of class TGadget"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Buddy = Form\n  end\n"
     "  object Gadget2: TGadget\n  end\nend",
     3,
     {"Component 'Form' of class TGadgetForm does not fit the property Buddy"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    OnChange = Vanished\n  end\nend",
     3,
     {"Unknown handler 'Vanished'", "OnChange", "TGadgetForm"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    OnChange = CountChanged\n"
     "  end\nend",
     3,
     {"Handler 'CountChanged' does not fit the property OnChange"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n  end\n  object gadget1: TGadget\n"
     "  end\nend",
     4,
     {"A component named gadget1 already exists"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Capacity = 0\n  end\nend",
     3,
     {"Error setting property Capacity of class TGadget: Capacity must not be zero"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n    Items = <>\n    Items = <>\n"
     "  end\nend",
     4,
     {"property Items of class TGadget is given twice"}},
    {"object Form: TGadgetForm\n  object Gadget1: TGadget\n  end\nend\nend",
     5,
     {"Unexpected 'end' after the final 'end'"}},
};

TEST_F(FormReaderTest, MalformedDefinitionsFailWithTheLineAndFreeEverything) {
  for (const TMalformed& Case : MalformedCases) {
    // The checks below let the loop continue after a failure, so the trace is needed to tell which
    // definition was being read.
    SCOPED_TRACE(Case.Text);
    const std::string Message = ReadError(Case.Text);
    EXPECT_EQ(Message.rfind("Line " + std::to_string(Case.Line) + ": ", 0), 0u) << Message;
    for (const std::string& Word : Case.Words)
      EXPECT_NE(Message.find(Word), std::string::npos) << Message << "\nlacks: " << Word;
    // Many cases fail after the form and Gadget1 already exist; those must be freed before the
    // error reaches the caller.
    EXPECT_EQ(LiveTestObjects, 0);
  }
}

}  // namespace

}  // namespace tests
