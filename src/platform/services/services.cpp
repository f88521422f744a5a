/*
 * Constructing a Services makes it the one that services() returns, and Poll passes each frame's
 * time to its members in a fixed order.
 */
#include "platform/services/services.h"

#include "platform/world/ref.h"

namespace sb {
namespace {

Services* installed = nullptr;

}  // namespace

Services::Services() { installed = this; }

Services::~Services() {
  // An older instance destroyed after a newer one was made must leave the newer installed.
  if (installed == this) installed = nullptr;
}

void Services::Poll(float realSeconds) {
  for (Service* service :
       std::initializer_list<Service*>{log.get(), device.get(), files.get(), settings.get(), audio.get(),
                                       http.get(), remoteConfig.get(), social.get(), bridge.get()}) {
    if (service) service->Poll(realSeconds);
  }
}

Services& services() {
  if (!installed) Fail("no services are installed");
  return *installed;
}

}  // namespace sb
