#pragma once
// The NFE commands that ask the authority and answer with its record.

#include "monitor/nfe/MetodoNFe.h"

namespace vero::monitor::nfe {

class TMetodoStatusServico : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoConsultarNFe : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoReciboNFe : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoConsultaCadastro : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoInutilizarNFe : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

}  // namespace vero::monitor::nfe
