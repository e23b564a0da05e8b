/*
 * Checks when a font reports a change and how its size relates to its height. TChangeCounter is
 * hooked to OnChange and counts the calls, so it must outlive any change made to the font.
 */
#include "platform/graphics/Font.h"

#include <gtest/gtest.h>

namespace tests {

using namespace zorv;

namespace {

struct TChangeCounter {
  int Count = 0;
  void Changed(TObject*) { ++Count; }
};

}  // namespace

TEST(FontTest, OnChangeFiresOnlyForRealChanges) {
  TFont Font;
  TChangeCounter Counter;
  Font.OnChange = TNotifyEvent(&Counter, &TChangeCounter::Changed);
  // These calls store what a new font already has, -11 being the default height; an empty name
  // fires nothing either, although the default name is not empty.
  Font.SetColor(Font.GetColor());
  Font.SetHeight(-11);
  Font.SetName("");
  EXPECT_EQ(Counter.Count, 0);
  Font.SetColor(clMaroon);
  Font.SetStyle({fsBold});
  EXPECT_EQ(Counter.Count, 2);
}

TEST(FontTest, AssignCopiesEverythingAndNotifiesOnce) {
  TFont Source, Target;
  TChangeCounter Counter;
  Target.OnChange = TNotifyEvent(&Counter, &TChangeCounter::Changed);
  Target.Assign(&Source);
  EXPECT_EQ(Counter.Count, 0) << "equal fonts: no change";
  Source.SetName("DejaVu Sans");
  Source.SetHeight(-13);
  Source.SetColor(clNavy);
  Source.SetStyle({fsBold, fsItalic});
  Target.Assign(&Source);
  EXPECT_EQ(Counter.Count, 1);
  EXPECT_TRUE(Target.SameAttributes(Source));
}

TEST(FontTest, SizeFollowsHeightAtScreenResolution) {
  TFont Font;
  EXPECT_EQ(Font.GetName(), "MS Sans Serif");
  EXPECT_EQ(Font.GetHeight(), -11);
  EXPECT_EQ(Font.GetSize(), 8);
  // The figures fit 96 pixels per inch and 72 points per inch: 12 * 96 / 72 = 16, and back from
  // the default, 11 * 72 / 96 = 8.25, which gives 8. The height is negative while the size is
  // positive.
  Font.SetSize(12);
  EXPECT_EQ(Font.GetHeight(), -16);
}

}  // namespace tests
