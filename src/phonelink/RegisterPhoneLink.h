/*
 * Declares the registration function; a reference needs no full Registry type.
 */
#pragma once

class Registry;

namespace phonelink {

void RegisterPhoneLink(Registry& registry);

}
