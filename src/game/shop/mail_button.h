#pragma once

#include "platform/world/object.h"

namespace sb {

// The alert shows until the welcome letter has been read.
class MailButton final : public Component {
 public:
  Ref<Object> Mail_Panel;
  Ref<Object> Alert;

  void OpenMail();
  void CloseMail();

 private:
  void OnUpdate() override;
};

}  // namespace sb
