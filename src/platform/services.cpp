/*
 * Binds the service getters to the members of the one local object, so callers see just the
 * interfaces and repeated calls reach the same state.
 */
#include "platform/services.h"

#include "platform/local/stand_ins.h"

namespace orchard::platform {

Store& GetStore() { return Local().store; }
AdvertNetwork& GetAdvertNetwork() { return Local().adverts; }
SocialNetwork& GetSocialNetwork() { return Local().social; }
ShareSheet& GetShareSheet() { return Local().shareSheet; }
Attribution& GetAttribution() { return Local().attribution; }
Offerwall& GetOfferwall() { return Local().offerwall; }
UrlOpener& GetUrlOpener() { return Local().urls; }

}  // namespace orchard::platform
