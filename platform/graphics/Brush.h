#pragma once

#include <cstdint>
#include <memory>

#include "platform/ZorvPlatformExport.h"
#include "platform/core/Persistent.h"
#include "platform/graphics/Colors.h"

namespace zorv {

enum TBrushStyle : uint8_t { bsSolid, bsClear };
extern ZORV_PLATFORM_EXPORT const TIdentMap BrushStyleIdents;

// How a canvas fills areas and the background of text: solid in a colour, or clear, which
// leaves what lies beneath untouched. A new brush is solid white.
class ZORV_PLATFORM_EXPORT TBrush : public TPersistent {
  DECLARE_CLASS_INFO()

 public:
  TBrush();
  ~TBrush() override;
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;

  TColor GetColor() const;
  // Also makes a clear brush solid: asking for a colour means filling with it.
  void SetColor(TColor Value);
  TBrushStyle GetStyle() const;
  void SetStyle(TBrushStyle Value);

  void Assign(const TPersistent* Source) override;

 private:
  struct TPrivate;
  std::unique_ptr<TPrivate> const d;
};

}  // namespace zorv
