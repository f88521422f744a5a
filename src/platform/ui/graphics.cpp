#include "platform/ui/graphics.h"

#include "platform/services/services.h"

namespace sb {

void Label::SetText(std::string text) {
  source_ = nullptr;
  text_ = std::move(text);
}

void Label::SetTerm(std::string term) {
  source_ = [term = std::move(term)] { return Translate(term); };
}

}  // namespace sb
