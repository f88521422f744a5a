/*
 * Turns the store's JSON list into `IapProduct` records and holds a sample list in the same form.
 */
#include "game/sdk_bridge/iap_product.h"

#include <nlohmann/json.hpp>

namespace sb {

// The header's `extern` declaration gives this constant external linkage; a namespace-scope
// `constexpr` is otherwise local to its file.
constexpr std::string_view kSampleProducts = R"json({
  "spellbloom.no_ads": {
    "productId": "spellbloom.no_ads", "type": "inapp", "title": "NO ADs (xxx App)", "name": "NO ADs",
    "description": "Remove all unwanted Ads", "price": "$30.00", "price_amount_micros": 30000000,
    "price_currency_code": "TWD", "detailToken": "sample"
  },
  "spellbloom.vip_gift_pack": {
    "productId": "spellbloom.vip_gift_pack", "type": "inapp", "title": "VIP Gift Pack (xxx App)",
    "name": "VIP Gift Pack", "description": "Purchase to get VIP gift pack", "price": "$150.00",
    "price_amount_micros": 150000000, "price_currency_code": "TWD", "detailToken": "sample"
  }
})json";

std::string ReadProducts(std::string_view json, std::vector<IapProduct>& products) try {
  // `ordered_json` keeps the members in the order of the text, where plain `json` would sort them
  // by key. A parse error throws before `products` is cleared.
  const auto list = nlohmann::ordered_json::parse(json);
  if (!list.is_object()) return "the product list is not a JSON object";
  products.clear();
  for (const auto& member : list) {
    // A missing key reads as empty text. A value that is no string, or a member that is no object,
    // throws and ends the loop.
    const auto text = [&](const char* key) { return member.value(key, ""); };
    IapProduct product{text("productId"),
                       text("type"),
                       text("title"),
                       text("name"),
                       text("description"),
                       text("price"),
                       text("price_currency_code")};
    products.push_back(std::move(product));
  }
  return "";
} catch (const nlohmann::json::exception& failure) {
  return failure.what();
}

}  // namespace sb
