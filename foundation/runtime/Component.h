#pragma once
// The run time's component: an owner, a name, the components it owns (freed
// with it) and removal notices between linked components.
//
// A component created with an owner is freed by that owner; whoever else
// frees it first (delete, a unique_ptr) is fine too, it leaves its owner's
// list on the way out. Never free an owned component after its owner.
//
// Removal notices are sent from ~TComponent, when the object being removed
// is no longer of its derived class: a Notification override must compare
// the removed pointer with the links it holds, not test its class.

#include <string>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::rtl {

// Bad or duplicate component name.
class EComponentError : public Exception { using Exception::Exception; };

enum class TOperation { opInsert, opRemove };

class TComponent {
 public:
  explicit TComponent(TComponent* owner = nullptr);
  virtual ~TComponent();

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }

  const std::string& Name() const { return name_; }
  // A name must be empty or an identifier, unique among the owner's
  // components (compared case-insensitively).
  void SetName(const std::string& name);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  // The owned component of that name (case-insensitive), or nullptr.
  TComponent* FindComponent(const std::string& name) const;
  int ComponentIndex() const;

  // Takes ownership of component (which leaves its previous owner).
  void InsertComponent(TComponent* component);
  // Gives up ownership; the component is not freed.
  void RemoveComponent(TComponent* component);
  // Frees every owned component, last first.
  void DestroyComponents();

  // Both components get Notification(other, opRemove) when the other is
  // freed, whatever their owners.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Hook for a component whose settings were all set from stored data.
  virtual void Loaded() {}

 protected:
  // Called on insertion into and removal from this component's owner list,
  // and on the removal of a component linked through FreeNotification.
  // The base forwards the notice to every owned component.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void ValidateRename(const TComponent* component, const std::string& newName) const;
  void RemoveNotification(TComponent* component);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

}  // namespace vero::rtl
