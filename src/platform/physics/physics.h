// One physics step: movement, keeping solids apart, then contacts. Only the world uses this.
#pragma once

#include "platform/physics/crowd.h"

namespace sb {

class Physics {
 public:
  void Step();

 private:
  struct Contact {
    struct Key {
      uint64_t first, second;
      bool solid;
      // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison.
      auto operator<=>(const Key&) const = default;
    };
    Key key;
    Ref<Collider> first, second;

    // Neither side has been switched off since the contact was found.
    bool Stands() const;
  };

  void MoveBodies();
  void SteerAgents();
  void Separate();
  void FindContacts();
  void DeliverContacts();
  static void Deliver(const Contact& contact, void (Component::*handler)(Object&));

  std::vector<Footprint> footprints_;
  Grid grid_;
  Crowd crowd_;
  std::vector<Contact> contacts_;
  std::vector<Contact> lastContacts_;
};

}  // namespace sb
