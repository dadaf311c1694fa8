/*
 * Makes the services of a phone without an account; all but the social client stay empty.
 */
#include "platform/PhoneServices.h"

#include "platform/NoAccountSocial.h"

namespace platform {

PhoneServices PhoneServices::withoutAccount() {
    PhoneServices services;
    services.social = std::make_shared<NoAccountSocial>();
    return services;
}

}  // namespace platform
