/*
 * Checks which notifications a data link receives, and in which order, as its table opens, moves,
 * edits, posts and closes, or as objects in the chain are freed. Changes travel from the table
 * through the data source to the attached links, where a recording link turns each reaction into a
 * line of text. Most tests attach the link, call Take to discard what the setup caused, act on the
 * table and compare the next Take with the expected lines. A forgotten Take therefore leaves old
 * lines in the following comparison.
 */
#include "platform/data/DataLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/DataSource.h"
#include "tests/platform/data/DatabaseFixture.h"

namespace tests {

using namespace zorv;

namespace {

using TLog = std::vector<std::string>;

// A link that writes down the reactions it receives, in order. DataSetScrolled and
// LayoutChanged keep the base behaviour, so they show up as DataSetChanged.
class TRecordingLink : public TDataLink {
 public:
  // The reactions since the last call.
  TLog Take() { return std::exchange(FLog, {}); }

  // Lets a test act from inside a DataSetChanged notification.
  std::function<void()> WhileDataSetChanged;
  // What UpdateData writes into the Capital field, as an editor with a pending edit would.
  std::string PendingCapital;

  using TDataLink::DataEvent;

 protected:
  void ActiveChanged() override { FLog.push_back(GetActive() ? "Active" : "Inactive"); }
  void EditingChanged() override { FLog.push_back(GetEditing() ? "Editing" : "NotEditing"); }
  // The line is logged before the base method runs, because the base method goes on to call
  // RecordChanged with no field. The hook comes last, so a test that acts in it does so after this
  // link has finished its own reaction.
  void DataSetChanged() override {
    FLog.push_back("DataSetChanged");
    TDataLink::DataSetChanged();
    if (WhileDataSetChanged)
      WhileDataSetChanged();
  }
  // A null Field means the whole record changed and is logged as "RecordChanged()", while a write
  // to one field gives, for example, "RecordChanged(Capital)".
  void RecordChanged(TField* Field) override {
    FLog.push_back("RecordChanged(" + (Field ? Field->GetFieldName() : std::string()) + ")");
  }
  void FocusControl(TField* Field) override {
    FLog.push_back("FocusControl(" + Field->GetFieldName() + ")");
  }
  void UpdateData() override {
    // With nothing pending the call leaves no trace, so tests that post without setting
    // PendingCapital see no "UpdateData" in their logs.
    if (PendingCapital.empty())
      return;
    FLog.push_back("UpdateData");
    GetDataSet()->FieldByName("Capital")->SetAsString(PendingCapital);
  }

 private:
  TLog FLog;
};

// What one move of the record leaves in the log: DataSetChanged, then the RecordChanged without a
// field that the base method triggers.
const TLog Changed = {"DataSetChanged", "RecordChanged()"};

// Takes A by value, so appending to it leaves a shared list such as Changed as it was.
TLog Join(TLog A, const TLog& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

class TDataLinkTest : public TDatabaseFixture {
 protected:
  // The base SetUp must run first, since it creates the folder and sets the DatabaseFile that
  // CreateCountries writes to. The table is left closed and the link detached, so each test
  // chooses the order of opening and attaching.
  void SetUp() override {
    TDatabaseFixture::SetUp();
    CreateCountries();
    Table = NewTable();
    Source = NewSource(Table);
  }

  TTable* Table = nullptr;
  TDataSource* Source = nullptr;
  TRecordingLink Link;
};

}  // namespace

TEST_F(TDataLinkTest, ANewLinkIsDetachedWithOneBuffer) {
  TDataLink Fresh;
  EXPECT_EQ(Fresh.GetDataSource(), nullptr);
  EXPECT_EQ(Fresh.GetBufferCount(), 1);
  EXPECT_FALSE(Fresh.GetActive());
  EXPECT_FALSE(Fresh.GetEditing());
}

TEST_F(TDataLinkTest, AttachingAndDetachingFlipTheActiveFlag) {
  Link.SetDataSource(Source);
  EXPECT_EQ(Link.Take(), TLog{}) << "the table is closed";
  Table->Open();
  EXPECT_EQ(Link.Take(), Join({"Active"}, Changed));
  Link.SetDataSource(nullptr);
  EXPECT_EQ(Link.Take(), TLog{"Inactive"});
  // Attaching to a table that is already open reports only "Active", whereas opening the table
  // under an attached link also brings the Changed pair.
  Link.SetDataSource(Source);
  EXPECT_EQ(Link.Take(), TLog{"Active"});
  EXPECT_TRUE(Link.GetActive());
  Table->Close();
  EXPECT_EQ(Link.Take(), TLog{"Inactive"});
}

TEST_F(TDataLinkTest, AnOpenThatFailsIsNeverAnnounced) {
  Link.SetDataSource(Source);
  Table->SetTableName("nowhere");
  EXPECT_THROW(Table->Open(), EDatabaseError);
  EXPECT_EQ(Link.Take(), TLog{});
  EXPECT_EQ(Source->GetState(), dsInactive);
}

TEST_F(TDataLinkTest, MovingReachesDataSetChangedButAFieldWriteOnlyRecordChanged) {
  std::vector<std::string> DataChanges;
  // The handler is set before Open, so the first "-" in DataChanges comes from the open itself. A
  // dash stands for a change without a field.
  Source->OnDataChange = TDataChangeEvent(
      [&](TObject*, TField* Field) { DataChanges.push_back(Field ? Field->GetFieldName() : "-"); });
  Table->Open();
  Link.SetDataSource(Source);
  Link.Take();
  Table->Next();
  EXPECT_EQ(Link.Take(), Changed);
  Table->Last();
  EXPECT_EQ(Link.Take(), Changed);
  // Last has already put the table on its final record, so this Next has nowhere to go and must
  // stay silent.
  Table->Next();
  EXPECT_EQ(Link.Take(), TLog{}) << "nothing moved";

  Table->Edit();
  EXPECT_EQ(Link.Take(), TLog{"Editing"});
  Table->FieldByName("Capital")->SetAsString("Santiago de Chile");
  EXPECT_EQ(Link.Take(), TLog{"RecordChanged(Capital)"});
  Table->Post();
  EXPECT_EQ(Link.Take(), Join({"NotEditing"}, Changed));

  // The event goes straight to the link and bypasses the data source, which is why DataChanges
  // below gains no entry for it.
  Link.DataEvent(deLayoutChange, {});
  EXPECT_EQ(Link.Take(), Changed);
  Table->FieldByName("Name")->FocusControl();
  EXPECT_EQ(Link.Take(), TLog{"FocusControl(Name)"});
  EXPECT_EQ(DataChanges, (std::vector<std::string>{"-", "-", "-", "Capital", "-"}))
      << "open, two moves, the write, the post";
}

TEST_F(TDataLinkTest, EditingFollowsTheEditModesUnlessTheLinkIsReadOnly) {
  Table->Open();
  Link.SetDataSource(Source);
  TRecordingLink ReadOnly;
  ReadOnly.SetReadOnly(true);
  ReadOnly.SetDataSource(Source);
  Link.Take();
  ReadOnly.Take();

  Table->Insert();
  EXPECT_EQ(Link.Take(), Join({"Editing"}, Changed));
  Table->Cancel();
  EXPECT_EQ(Link.Take(), Join({"NotEditing"}, Changed));
  Table->Edit();
  EXPECT_EQ(Link.Take(), TLog{"Editing"});
  EXPECT_TRUE(Link.GetEditing());
  EXPECT_FALSE(ReadOnly.GetEditing());
  // The two pairs come from Insert and Cancel, which both change the record shown. Edit adds
  // nothing here, because it changes only the editing state and a read-only link does not follow
  // that.
  EXPECT_EQ(ReadOnly.Take(), Join(Changed, Changed));

  // The table is still in edit mode from the Edit above, so changing the flag flips the editing
  // state of each link at once, without any action on the table.
  ReadOnly.SetReadOnly(false);
  EXPECT_EQ(ReadOnly.Take(), TLog{"Editing"});
  Link.SetReadOnly(true);
  EXPECT_EQ(Link.Take(), TLog{"NotEditing"});
}

TEST_F(TDataLinkTest, SwitchingTheDataSourceOffDeactivatesItsLinks) {
  int StateChanges = 0;
  Source->OnStateChange = TNotifyEvent([&](TObject*) { ++StateChanges; });
  Table->Open();
  Link.SetDataSource(Source);
  Table->Edit();
  Link.Take();

  Source->SetEnabled(false);
  EXPECT_EQ(Link.Take(), (TLog{"Inactive", "NotEditing"}));
  EXPECT_EQ(Source->GetState(), dsInactive);
  EXPECT_TRUE(Table->GetActive());
  // Cancel ends the edit while the source is off. Switching it on again therefore reports "Active"
  // without "Editing", and the cancel is missing from the four state changes counted below.
  Table->Cancel();
  Table->Next();
  EXPECT_EQ(Link.Take(), TLog{}) << "a switched-off source passes nothing on";

  Source->SetEnabled(true);
  EXPECT_EQ(Link.Take(), TLog{"Active"});
  EXPECT_EQ(Source->GetState(), dsBrowse);
  EXPECT_EQ(StateChanges, 4) << "open, edit, off, on";
}

TEST_F(TDataLinkTest, UpdateDataWritesPendingEditsWithoutEchoingThemBack) {
  Table->Open();
  TRecordingLink Other;
  Link.SetDataSource(Source);
  Other.SetDataSource(Source);
  Table->Edit();
  Link.Take();
  Other.Take();
  // Post asks the links for pending edits before it saves. Link writes Capital during that call
  // and is not told of its own write, while Other hears it as "RecordChanged(Capital)". Both then
  // leave edit mode and see the posted record.
  Link.PendingCapital = "Ciudad de Buenos Aires";
  Table->Post();
  EXPECT_EQ(Link.Take(), Join({"UpdateData", "NotEditing"}, Changed));
  EXPECT_EQ(Other.Take(), Join({"RecordChanged(Capital)", "NotEditing"}, Changed));
  EXPECT_EQ(Query("SELECT Capital FROM \"country.db\" WHERE rowid = 1"), "Ciudad de Buenos Aires");
}

TEST_F(TDataLinkTest, FreeingTheDataSourceDetachesItsLinks) {
  Table->Open();
  Link.SetDataSource(Source);
  Link.Take();
  // The table stays open and only the source goes, so the link must report "Inactive" once and
  // hold no pointer to the freed source. The later Next then reaches nobody.
  delete Source;
  EXPECT_EQ(Link.Take(), TLog{"Inactive"});
  EXPECT_EQ(Link.GetDataSource(), nullptr);
  Table->Next();
  EXPECT_EQ(Link.Take(), TLog{});
}

TEST_F(TDataLinkTest, FreeingTheDatasetDeactivatesLinksAndDropsItsEdits) {
  Table->Open();
  Link.SetDataSource(Source);
  Table->Edit();
  Table->FieldByName("Capital")->SetAsString("Lost");
  Link.Take();
  // Freeing the table in the middle of an edit must not post it. The query at the end reads the
  // file over its own connection and still finds the old capital.
  delete Table;
  EXPECT_EQ(Link.Take(), (TLog{"Inactive", "NotEditing"}));
  EXPECT_EQ(Source->GetDataSet(), nullptr);
  EXPECT_EQ(Source->GetState(), dsInactive);
  EXPECT_EQ(Query("SELECT Capital FROM \"country.db\" WHERE rowid = 1"), "Buenos Aires");
}

TEST_F(TDataLinkTest, LinksFreedOrDetachedDuringANotificationAreSkipped) {
  Table->Open();
  Link.SetDataSource(Source);
  auto* Freed = new TRecordingLink;
  Freed->SetDataSource(Source);
  TRecordingLink Detached;
  Detached.SetDataSource(Source);
  TRecordingLink Last;
  Last.SetDataSource(Source);
  // Link was attached first, so its hook runs before the other three links have had their turn. It
  // removes the next two from the list while the source is still going through it, and Last shows
  // that the pass carries on correctly.
  Link.WhileDataSetChanged = [&] {
    delete Freed;
    Freed = nullptr;
    Detached.SetDataSource(nullptr);
  };
  Detached.Take();
  Last.Take();

  Table->Next();
  EXPECT_EQ(Detached.Take(), TLog{"Inactive"}) << "detached before its turn came";
  EXPECT_EQ(Last.Take(), Changed) << "the links after them still hear";
}

}  // namespace tests
