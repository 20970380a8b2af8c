#include "detail/fields.h"
#include "../profile_files.h"
#include "measurement/measurement_record.h"
