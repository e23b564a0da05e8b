#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Events.h"
#include "platform/core/Persistent.h"
#include "platform/core/Sets.h"
#include "platform/graphics/Colors.h"

namespace zorv {

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle, uint8_t>;
extern ZORV_PLATFORM_EXPORT const TIdentMap FontStyleIdents;

// Logical pixels per inch of the screen; font sizes in points convert through it.
constexpr int ScreenPixelsPerInch = 96;

// Text attributes. A new font has the framework's default attributes: "MS Sans Serif", height
// -11 (8 points), clWindowText, no style. OnChange fires when, and only when, an attribute
// actually changed, once per write or Assign.
class ZORV_PLATFORM_EXPORT TFont : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  TFont();
  ~TFont() override;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  const std::string& GetName() const;
  void SetName(const std::string& Value);
  // Negative: character height in pixels; positive: cell height.
  int32_t GetHeight() const;
  void SetHeight(int32_t Value);
  // Size in points, derived from Height.
  int32_t GetSize() const;
  void SetSize(int32_t Value);
  TColor GetColor() const;
  void SetColor(TColor Value);
  TFontStyles GetStyle() const;
  void SetStyle(TFontStyles Value);

  TNotifyEvent OnChange;

  void Assign(const TPersistent* Source) override;
  bool SameAttributes(const TFont& Other) const;

 private:
  void Changed();

  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
