#pragma once
// The NFE commands that mail a note, an event or a number voiding with their XML, body and
// default subject from section "Email" of the monitor's configuration.

#include "monitor/nfe/MetodoNFe.h"

namespace vero::monitor::nfe {

class TMetodoEnviarEmail : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoEnviaremailEvento : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

class TMetodoEnviaremailInutilizacao : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;
  void Execute() override;
};

}  // namespace vero::monitor::nfe
