// The classes of the status bar's library that form definitions may name, registered whether or
// not a program includes their headers (see TClassRegistration).
#include "component/StatusBar.h"
#include "platform/core/TypInfo.h"

using namespace zorv;

extern "C" const TClassRegistration ZorvStatusbarClasses{&TStatusbarZorv::StaticClassInfo};
