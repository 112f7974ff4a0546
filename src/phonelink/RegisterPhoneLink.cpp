#include "phonelink/RegisterPhoneLink.h"

void phonelink::RegisterPhoneLink([[maybe_unused]] Registry& registry) {}
