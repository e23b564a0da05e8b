#pragma once

// The data-access classes in one include, as data-aware controls use them together: datasets
// and their fields, data sources and data links.

#include "platform/data/DataLink.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Field.h"

namespace zorv {}  // namespace zorv
