/*
 * Supplies the classes that the form reader tests read definitions into. Each class describes
 * itself in a StaticClassInfo with its parent, a creating function and its properties, and the
 * form adds methods and fields; Registered hands these descriptions over at start-up so that class
 * names in a text can be found. The constructors and destructors keep LiveTestObjects in balance,
 * and the Loaded overrides write LoadedLog, which is how the tests see leaks and loading order.
 */
#include "tests/platform/core/FormTestClasses.h"

#include "platform/core/Exceptions.h"

namespace tests {

using namespace zorv;

// Both maps must stay above Registered: variables of one file are initialised from top to bottom,
// and registering TGadget builds a class info that uses them.
const TIdentMap GadgetKindIdents{"TGadgetKind",
                                 {{gkPlain, "gkPlain"}, {gkFancy, "gkFancy"}, {gkLoud, "gkLoud"}}};
const TIdentMap GadgetOptionIdents{
    "TGadgetOption", {{goVisible, "goVisible"}, {goSorted, "goSorted"}, {goLocked, "goLocked"}}};

namespace {

// No builder makes string-list properties yet, so this one is described by hand.
TPropInfo LinesProp() {
  TPropInfo Prop;
  Prop.Name = "Lines";
  Prop.Kind = tkStrings;
  // The cast is not checked at run time, so this property may be used only with a TGadget or a
  // class derived from it.
  Prop.Get = [](const TPersistent& Instance) {
    return TValue(static_cast<const TGadget&>(Instance).GetLines());
  };
  // std::get throws if the value holds another type, so the caller must have matched the value to
  // tkStrings first.
  Prop.Set = [](TPersistent& Instance, const TValue& Value) {
    static_cast<TGadget&>(Instance).SetLines(std::get<std::vector<std::string>>(Value));
  };
  return Prop;
}

// The lambda is called on the spot, so the classes are registered while the program's static
// variables are set up, before main runs a test. The flag exists only to give the call a place.
[[maybe_unused]] const bool Registered = [] {
  RegisterClass(TGadgetItem::StaticClassInfo());
  RegisterClass(TGadget::StaticClassInfo());
  RegisterClass(TGadgetForm::StaticClassInfo());
  return true;
}();

}  // namespace

const TClassInfo& TGadgetItem::StaticClassInfo() {
  using I = TGadgetItem;
  // Built on the first call and kept, so references and the Parent pointers of derived classes
  // stay valid. Create receives a general owner and casts it unchecked: for an item it has to be a
  // collection.
  static const TClassInfo Info{
      .Name = "TGadgetItem",
      .Parent = &TCollectionItem::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TGadgetItem(static_cast<TCollection*>(Owner));
      },
      .Properties = {StringProp<I>("Caption", &I::GetCaption, &I::SetCaption),
                     IntegerProp<I, int32_t>("Width", &I::GetWidth, &I::SetWidth, 50)}};
  return Info;
}

TGadgetItem::TGadgetItem(TCollection* Collection) : TCollectionItem(Collection) {
  ++LiveTestObjects;
}

TGadgetItem::~TGadgetItem() {
  --LiveTestObjects;
}

const TClassInfo& TGadget::StaticClassInfo() {
  using G = TGadget;
  // The last argument of many rows is the default value, such as 100 for Capacity. Color is an
  // integer property that also gets ColorIdents, so a definition may say clMaroon or a number;
  // Position has no such map and refuses clRed.
  static const TClassInfo Info{
      .Name = "TGadget",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TGadget(static_cast<TComponent*>(Owner));
      },
      .Properties = {
          IntegerProp<G, int32_t>("Position", &G::GetPosition, &G::SetPosition, 0),
          IntegerProp<G, uint32_t>("Capacity", &G::GetCapacity, &G::SetCapacity, 100),
          EnumProp<G, TGadgetKind>("Kind", &G::GetKind, &G::SetKind, GadgetKindIdents, gkPlain),
          BoolProp<G>("Active", &G::GetActive, &G::SetActive, true),
          SetProp<G, TGadgetOptions>("Options", &G::GetOptions, &G::SetOptions, GadgetOptionIdents,
                                     TGadgetOptions{goVisible}),
          StringProp<G>("Caption", &G::GetCaption, &G::SetCaption),
          IntegerProp<G, TColor>("Color", &G::GetColor, &G::SetColor, clBtnFace, nullptr,
                                 &ColorIdents),
          BoolProp<G>("ParentFont", &G::GetParentFont, &G::SetParentFont, true),
          ObjectProp<G>("Font", &G::GetFont, &G::IsFontStored),
          ObjectProp<G>("Items", &G::GetItems),
          ComponentProp<G, TGadget>("Buddy", &G::GetBuddy, &G::SetBuddy), LinesProp(),
          EventProp<G, TNotifyEvent>("OnChange", &G::OnChange)}};
  return Info;
}

TGadget::TGadget(TComponent* AOwner) : TComponent(AOwner) {
  ++LiveTestObjects;
}

TGadget::~TGadget() {
  --LiveTestObjects;
}

void TGadget::SetCapacity(uint32_t Value) {
  // Tested before the assignment, so a refused zero leaves the old capacity in place. It also
  // gives the tests a setter that throws, whose message the reader must wrap with line and
  // property.
  if (Value == 0)
    throw EInvalidOp("Capacity must not be zero");
  FCapacity = Value;
}

void TGadget::SetCaption(const std::string& Value) {
  FCaption = Value;
  // A snapshot, not a live view: it shows whether the caption was set during loading, even after
  // the flags are cleared.
  FCaptionState = GetComponentState();
}

void TGadget::SetBuddy(TGadget* Value) {
  FBuddy = Value;
  // Asks to be told when the buddy goes, whoever owns it; Notification then clears the pointer.
  // Setting null needs no such request.
  if (Value)
    Value->FreeNotification(this);
}

void TGadget::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove)
    return;
  // The two checks are independent because one component can be both buddy and parent, and both
  // pointers must be cleared.
  if (AComponent == FBuddy)
    FBuddy = nullptr;
  if (AComponent == FParent)
    FParent = nullptr;
}

void TGadget::Loaded() {
  TComponent::Loaded();
  // Written before the refusal below, so a gadget that fails to load is logged as well. The
  // buddy's name appears only if the reference was resolved before Loaded ran.
  LoadedLog.push_back(GetName() + (FBuddy ? "->" + FBuddy->GetName() : ""));
  if (GetTag() == -1)
    throw EInvalidOp("A gadget tagged -1 refuses to load");
}

const TClassInfo& TGadgetForm::StaticClassInfo() {
  using F = TGadgetForm;
  // GadgetChanged suits OnChange, whereas CountChanged is published so that a definition can name
  // a handler that exists but does not fit. The Gadget1 field is found by that name and receives
  // the component.
  static const TClassInfo Info{
      .Name = "TGadgetForm",
      .Parent = &TComponent::StaticClassInfo(),
      .Create = [](TPersistent* Owner) -> TPersistent* {
        return new TGadgetForm(static_cast<TComponent*>(Owner));
      },
      .Properties = {StringProp<F>("Caption", &F::GetCaption, &F::SetCaption)},
      .Methods = {PublishedMethod("GadgetChanged", &F::GadgetChanged),
                  PublishedMethod("CountChanged", &F::CountChanged)},
      .Fields = {PublishedField("Gadget1", &F::Gadget1)}};
  return Info;
}

TGadgetForm::TGadgetForm(TComponent* AOwner) : TComponent(AOwner) {
  ++LiveTestObjects;
}

TGadgetForm::~TGadgetForm() {
  --LiveTestObjects;
}

void TGadgetForm::Loaded() {
  TComponent::Loaded();
  LoadedLog.push_back(GetName());
}

}  // namespace tests
