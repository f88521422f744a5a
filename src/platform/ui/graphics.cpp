/*
 * Works out a label's text only when it is asked for: SetTerm and SetSource just note where it
 * comes from, and text() fetches it. New text goes through Show, which takes a new revision only
 * if the characters differ.
 */
#include "platform/ui/graphics.h"

#include "platform/services/services.h"

namespace sb {
namespace {

uint64_t NextRevision() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

Label::Label() : revision_(NextRevision()) {}

void Label::SetText(std::string text) {
  term_.clear();
  source_ = nullptr;
  Show(std::move(text));
}

void Label::SetTerm(std::string term) {
  if (term.empty()) return SetText({});
  source_ = nullptr;
  term_ = std::move(term);
  // Makes the next text() look the term up, as long as the service's revision is not 0.
  translatedIn_ = 0;
}

void Label::SetSource(std::function<std::string()> source) {
  term_.clear();
  source_ = std::move(source);
}

const std::string& Label::text() const {
  if (source_) {
    Show(source_());
  } else if (!term_.empty()) {
    Text& service = *services().text;
    if (translatedIn_ != service.revision()) {
      translatedIn_ = service.revision();
      const std::string* found = service.Find(term_);
      // A term that is not found is shown as it stands.
      translation_ = found ? *found : term_;
      fillsIn_ = found && found->find('{') != std::string::npos;
      if (!fillsIn_) Show(translation_);
    }
    if (fillsIn_) Show(service.FillIn(translation_));
  }
  return text_;
}

void Label::Show(std::string text) const {
  if (text == text_) return;
  text_ = std::move(text);
  revision_ = NextRevision();
}

}  // namespace sb
