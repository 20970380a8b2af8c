#include "profile/profile_files.h"
#include <fuzzer/FuzzedDataProvider.h>
