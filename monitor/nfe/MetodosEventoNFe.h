#pragma once
// The NFE commands that send events: the cancellation built from the key,
// batches read from INI text and a batch given as event XML.

#include "monitor/nfe/MetodoNFe.h"

namespace vero::monitor::nfe {

class TMetodoCancelarNFe : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoEnviarEvento : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;

 protected:
  virtual bool SoCartaDeCorrecao() const { return false; }
};

class TMetodoCartaCorrecao : public TMetodoEnviarEvento {
 public:
  using TMetodoEnviarEvento::TMetodoEnviarEvento;

 protected:
  bool SoCartaDeCorrecao() const override { return true; }
};

class TMetodoXMLEnviarEvento : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

}  // namespace vero::monitor::nfe
