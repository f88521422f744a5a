#include "scenes/home/shop.h"

namespace sb {

void AddEconomy(Home& home) {
  home.ads = Object::Create("AdManager").Add<AdManager>();
  home.ads->Warning = kit::Notice("Warning");
}

}  // namespace sb
