#  include  "profile/profile_files.h"
