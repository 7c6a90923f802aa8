#pragma once
// Base of the branches of a document configuration tree: each knows the
// tree that made it, and through it the owning component's security facade.

#include <string>

#include "foundation/runtime/Component.h"

namespace vero::documents {

class TDFeSSL;
class TConfiguracoes;

// A branch of the tree: knows the tree that made it.
class TDFeConfBranch : public vero::rtl::TComponent {
 public:
  explicit TDFeConfBranch(TConfiguracoes* AConfiguracoes);
  TConfiguracoes& Configuracoes() const { return *fConfiguracoes; }

 protected:
  // The owning component's facade, or nullptr without a component.
  TDFeSSL* SSLDono() const;
  // The tree's family section ("" when none).
  const std::string& Secao() const;

 private:
  TConfiguracoes* fConfiguracoes;
};

}  // namespace vero::documents
