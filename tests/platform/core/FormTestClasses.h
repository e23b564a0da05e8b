#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Sets.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

namespace tests {

using namespace zorv;

// Small classes that publish a property of every kind form definitions store, for the tests of
// the form reader and writer. All of them are registered, so definitions can create them.

enum TGadgetKind : uint8_t { gkPlain, gkFancy, gkLoud };
extern const TIdentMap GadgetKindIdents;
enum TGadgetOption : uint8_t { goVisible, goSorted, goLocked };
using TGadgetOptions = TSet<TGadgetOption, uint8_t>;
extern const TIdentMap GadgetOptionIdents;

// Instances of the test classes alive now: a failed read must bring it back to where it was.
inline int LiveTestObjects = 0;
// "Name" or "Name->Buddy" for every Loaded call, in order.
inline std::vector<std::string> LoadedLog;

class TGadgetItem : public TCollectionItem {
  DECLARE_CLASS_INFO()

 public:
  explicit TGadgetItem(TCollection* Collection);
  ~TGadgetItem() override;

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t Value) { FWidth = Value; }

 private:
  std::string FCaption;
  int32_t FWidth = 50;
};

class TGadget : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TGadget(TComponent* AOwner);
  ~TGadget() override;

  int32_t GetPosition() const { return FPosition; }
  void SetPosition(int32_t Value) { FPosition = Value; }
  uint32_t GetCapacity() const { return FCapacity; }
  // Raises EInvalidOp for zero.
  void SetCapacity(uint32_t Value);
  TGadgetKind GetKind() const { return FKind; }
  void SetKind(TGadgetKind Value) { FKind = Value; }
  bool GetActive() const { return FActive; }
  void SetActive(bool Value) { FActive = Value; }
  TGadgetOptions GetOptions() const { return FOptions; }
  void SetOptions(TGadgetOptions Value) { FOptions = Value; }
  const std::string& GetCaption() const { return FCaption; }
  // Remembers the component state it ran in, to show what the reader had set by then.
  void SetCaption(const std::string& Value);
  TComponentState GetCaptionState() const { return FCaptionState; }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value) { FParentFont = Value; }
  TFont* GetFont() const { return FFont.get(); }
  TCollection* GetItems() const { return FItems.get(); }
  TGadget* GetBuddy() const { return FBuddy; }
  void SetBuddy(TGadget* Value);
  const std::vector<std::string>& GetLines() const { return FLines; }
  void SetLines(const std::vector<std::string>& Value) { FLines = Value; }

  TNotifyEvent OnChange;

  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* Value) override { FParent = Value; }
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Logs the call; a gadget with Tag -1 refuses to load, to exercise a failure after reading.
  void Loaded() override;

 private:
  bool IsFontStored() const { return !FParentFont; }

  int32_t FPosition = 0;
  uint32_t FCapacity = 100;
  TGadgetKind FKind = gkPlain;
  bool FActive = true;
  TGadgetOptions FOptions{goVisible};
  std::string FCaption;
  TComponentState FCaptionState;
  TColor FColor = clBtnFace;
  bool FParentFont = true;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
  std::unique_ptr<TCollection> FItems =
      std::make_unique<TCollection>(TGadgetItem::StaticClassInfo());
  TGadget* FBuddy = nullptr;
  std::vector<std::string> FLines;
  TComponent* FParent = nullptr;
};

// A root class: it publishes handlers the definitions name and a field the reader fills.
class TGadgetForm : public TComponent {
  DECLARE_CLASS_INFO()

 public:
  explicit TGadgetForm(TComponent* AOwner);
  ~TGadgetForm() override;

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  void GadgetChanged(TObject* Sender) { Changes.push_back(Sender); }
  // A handler whose parameters fit no TNotifyEvent.
  void CountChanged(int Count) { Changes.resize(static_cast<size_t>(Count)); }
  void Loaded() override;

  TGadget* Gadget1 = nullptr;
  std::vector<TObject*> Changes;

 private:
  std::string FCaption;
};

}  // namespace tests
