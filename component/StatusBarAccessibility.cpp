#include <algorithm>

#include "component/StatusBar.h"
#include "component/private/Geometry.h"
#include "component/private/PanelStyles.h"
#include "component/private/SpokenPhrases.h"
#include "component/private/StatusBarPrivate.h"
#include "platform/core/SysUtils.h"
#include "platform/data/DB.h"

namespace zorv {

namespace {

// One of the phrases in the language in effect.
std::string Phrase(std::string_view TSpokenPhrases::*Which) {
  return Translate(SpokenContext, SpokenPhrases.*Which);
}

// What names a panel to a reader beside what it shows: its hint, or else the field it shows,
// or else, for a progress panel, the word for progress. A hint that only repeats the text (as
// the text and smart hint styles give) names nothing.
std::string LabelOf(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  if (std::string Hint = Panel.GetHint(); !Hint.empty() && Hint != Panel.GetText())
    return Hint;
  const TPanelStyleRules& Rules = RulesOf(Panel.GetStyle());
  if (Rules.ShowsField && !Panel.GetFieldName().empty()) {
    const TDataSource* Source = Bar.GetDataSource();
    const TDataSet* DataSet = Source ? Source->GetDataSet() : nullptr;
    const TField* Field = DataSet ? DataSet->FindField(Panel.GetFieldName()) : nullptr;
    return Field ? Field->GetDisplayLabel() : Panel.GetFieldName();
  }
  return Rules.ShowsProgress ? Phrase(&TSpokenPhrases::Progress) : std::string();
}

// A panel as a reader says it: a lock key's name and state; otherwise what it shows after its
// label, the label alone while it shows nothing or the label itself, and a progress panel's
// label alone (a reader adds the percentage).
std::string SpokenNameOf(const TPanelItem& Panel, const TCustomStatusBarZorv& Bar) {
  const TPanelStyleRules& Rules = RulesOf(Panel.GetStyle());
  if (Rules.SpokenKey) {
    const auto State = Panel.GetEnabled() ? &TSpokenPhrases::KeyOn : &TSpokenPhrases::KeyOff;
    return Format(Phrase(State), {Phrase(Rules.SpokenKey)});
  }
  const std::string Label = LabelOf(Panel, Bar);
  if (Rules.ShowsProgress || Panel.GetText().empty())
    return Label;
  if (Label.empty() || Label == Panel.GetText())
    return Panel.GetText();
  return Format(Phrase(&TSpokenPhrases::Labelled), {Label, Panel.GetText()});
}

}  // namespace

const std::string& TCustomStatusBarZorv::GetAccessibleName() const {
  return d->FAccessibleName;
}

void TCustomStatusBarZorv::SetAccessibleName(const std::string& Value) {
  if (Value == d->FAccessibleName)
    return;
  d->FAccessibleName = Value;
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetAllocatedHandle(), OBJID_CLIENT, CHILDID_SELF);
}

TAccessibleItem TCustomStatusBarZorv::GetAccessibleSelf() const {
  return {.Role = arStatusBar,
          .Name = d->FAccessibleName,
          .Description = GetHint(),
          .Disabled = !GetEnabled()};
}

std::vector<TAccessibleItem> TCustomStatusBarZorv::GetAccessibleItems() const {
  if (!d->FMessage.empty())
    return {{.Role = arStaticText, .Name = d->FMessage, .Rect = d->FSimplePanel->GetRect()}};
  if (d->FSimplePanel->GetVisible()) {
    const TSimplePanelZorv& Simple = *d->FSimplePanel;
    const bool ShowsProgress = RulesOf(Simple.GetStyle()).ShowsProgress;
    return {{.Role = ShowsProgress ? arProgressBar : arStaticText,
             .Name = ShowsProgress ? Phrase(&TSpokenPhrases::Progress) : Simple.GetText(),
             .Rect = Simple.GetRect(),
             .Value = Simple.GetPercent(),
             .Max = 100}};
  }
  std::vector<TAccessibleItem> Items;
  for (TPanelWalk Walk(*this); Walk.Next();) {
    const TPanelItem& Panel = *Walk.Panel();
    if (!Panel.GetVisible())
      continue;
    const bool ShowsProgress = RulesOf(Panel.GetStyle()).ShowsProgress;
    Items.push_back({.Role = ShowsProgress ? arProgressBar : arStaticText,
                     .Name = SpokenNameOf(Panel, *this),
                     .Description = Panel.GetHint(),
                     .Disabled = !Panel.GetEnabled(),
                     .Rect = Walk.Rect(),
                     .Value = Panel.GetPercent(),
                     .Max = 100});
  }
  return Items;
}

void TCustomStatusBarZorv::TPrivate::AnnouncePanelChange(const TPanelItem* Panel, uint32_t Event) {
  if (!AccessibilityActive() || FSimplePanel->GetVisible() || !FMessage.empty() ||
      !Panel->GetVisible())
    return;
  // The panel's child number counts the visible panels up to it, from 1.
  int32_t Child = 0;
  for (int Index = 0; Index <= Panel->GetIndex(); ++Index)
    Child += FPanels->GetItem(Index)->GetVisible() ? 1 : 0;
  NotifyWinEvent(Event, Bar.GetAllocatedHandle(), OBJID_CLIENT, Child);
}

void TCustomStatusBarZorv::TPrivate::AnnounceSimplePanelChange(uint32_t Event) {
  if (FSimplePanel->GetVisible() && FMessage.empty())
    NotifyWinEvent(Event, Bar.GetAllocatedHandle(), OBJID_CLIENT, 1);
}

void TCustomStatusBarZorv::TPrivate::AnnounceMessage() {
  if (!AccessibilityActive() || !Bar.HandleAllocated())
    return;
  // The bar's children change whole: a message replaces them, and its end brings them back.
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Bar.GetHandle(), OBJID_CLIENT, 1);
  if (!FMessage.empty())
    RaiseNotificationEvent(Bar.GetHandle(), FMessage);
}

void TCustomStatusBarZorv::TPrivate::QueueNews(const TPanelItem* Panel) {
  if (!AccessibilityActive() || !Bar.HandleAllocated())
    return;
  std::vector<int32_t>& Unspoken = FUnspokenPanelIds;
  if (std::find(Unspoken.begin(), Unspoken.end(), Panel->GetID()) != Unspoken.end())
    return;
  // The first news of a turn asks for the telling; what else changes in the same turn joins it.
  if (Unspoken.empty())
    PostMessage(Bar.GetHandle(), CM_SPEAKNEWS, 0, 0);
  Unspoken.push_back(Panel->GetID());
}

void TCustomStatusBarZorv::TPrivate::SpeakNews() {
  const std::vector<int32_t> Unspoken = std::exchange(FUnspokenPanelIds, {});
  if (FSimplePanel->GetVisible() || !FMessage.empty())
    return;
  const std::string Joiner = Phrase(&TSpokenPhrases::NewsJoiner);
  std::string News;
  for (int Index = 0; Index < FPanels->GetCount(); ++Index) {
    const TPanelItem& Panel = *FPanels->GetItem(Index);
    if (!Panel.GetVisible() ||
        std::find(Unspoken.begin(), Unspoken.end(), Panel.GetID()) == Unspoken.end())
      continue;
    if (!News.empty())
      News += Joiner;
    News += SpokenNameOf(Panel, Bar);
  }
  RaiseNotificationEvent(Bar.GetHandle(), News);
}

}  // namespace zorv
