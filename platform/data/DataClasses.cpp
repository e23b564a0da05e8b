// The classes of the data library that form definitions may name, registered whether or not a
// program includes their headers (see TClassRegistration).
#include "platform/core/TypInfo.h"
#include "platform/data/DBCtrls.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Table.h"

using namespace zorv;

extern "C" const TClassRegistration ZorvDataClasses{
    &TDataSource::StaticClassInfo, &TStringField::StaticClassInfo, &TFloatField::StaticClassInfo,
    &TTable::StaticClassInfo,      &TDBEdit::StaticClassInfo,      &TDBNavigator::StaticClassInfo,
};
