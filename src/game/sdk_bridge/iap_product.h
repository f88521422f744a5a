#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

struct IapProduct {
  std::string productId, type, title, name, description, price, price_currency_code;
};

// Refills `products` from the store's list, in its order, and returns the failure if there is one. Text that
// is no JSON object leaves the old products; a bad member leaves those before it.
std::string ReadProducts(std::string_view json, std::vector<IapProduct>& products);

// What is on sale where there is no store.
inline constexpr std::string_view kSampleProductIds[] = {"spellbloom.no_ads", "spellbloom.vip_gift_pack"};
extern const std::string_view kSampleProducts;

}  // namespace sb
