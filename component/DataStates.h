#pragma once

#include <array>
#include <string>

namespace zorv {

class TCustomImageList;

// The display names of the data source states 0 to 12, shared by every bar.
extern std::array<std::string, 13> DataStateNames;
// The state glyphs, one 16 x 16 image per state 0 to 9 (image index = state ordinal).
extern TCustomImageList* DataStateImages;

// Module start-up and shut-down: start-up loads the names and glyphs from the executable's
// resources before any bar exists; shut-down releases them. Only the first start-up and the
// shut-down that balances it take effect.
void InitializeStatusbarZorv();
void FinalizeStatusbarZorv();

// Keeps the module started for its own lifetime: the application and the tests hold one.
class TStatusbarZorvModule {
 public:
  TStatusbarZorvModule() { InitializeStatusbarZorv(); }
  ~TStatusbarZorvModule() { FinalizeStatusbarZorv(); }
  TStatusbarZorvModule(const TStatusbarZorvModule&) = delete;
  TStatusbarZorvModule& operator=(const TStatusbarZorvModule&) = delete;
};

}  // namespace zorv
