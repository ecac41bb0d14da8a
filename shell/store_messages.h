// What went wrong in the store, in words of the language shown: the store returns a kind with
// its details (store/store_error.h), and these are the only words for it. Details from outside
// (a label, a file's path, the database's own words) fill a message's places all at once, so
// that a "%2" in a label stays as it was typed.
#pragma once

#include <QString>

#include "store/store_error.h"

namespace triagon {

QString StoreErrorText(const StoreError& error);

}  // namespace triagon
