// The classes that the "ads" record may name. No other file has any business with them, so this module is never
// loaded, only lent to that record's binder.
#pragma once

#include "framework/type_collector.h"

namespace GameCore {

const TypeModule& AdsTypes();

}  // namespace GameCore
