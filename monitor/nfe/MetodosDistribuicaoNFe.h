#pragma once
// The NFE commands of the national distribution of documents: by key, by
// one NSU, after the last NSU, and all values at once (or a saved answer).

#include "monitor/nfe/MetodoNFe.h"

namespace vero::monitor::nfe {

class TMetodoDistribuicaoDFeBase : public TMetodoNFe {
 public:
  using TMetodoNFe::TMetodoNFe;

 protected:
  void ConferirCNPJCPF(const std::string& documento) const;
  // A line break and the distribution record of the service's answer.
  void ResponderDistribuicao(bool deArquivo = false);
};

class TMetodoDistribuicaoDFePorChaveNFe : public TMetodoDistribuicaoDFeBase {
 public:
  using TMetodoDistribuicaoDFeBase::TMetodoDistribuicaoDFeBase;
  void Execute() override;
};

class TMetodoDistribuicaoDFePorNSU : public TMetodoDistribuicaoDFeBase {
 public:
  using TMetodoDistribuicaoDFeBase::TMetodoDistribuicaoDFeBase;
  void Execute() override;
};

class TMetodoDistribuicaoDFePorUltNSU : public TMetodoDistribuicaoDFeBase {
 public:
  using TMetodoDistribuicaoDFeBase::TMetodoDistribuicaoDFeBase;
  void Execute() override;
};

class TMetodoDistribuicaoDFe : public TMetodoDistribuicaoDFeBase {
 public:
  using TMetodoDistribuicaoDFeBase::TMetodoDistribuicaoDFeBase;
  void Execute() override;
};

}  // namespace vero::monitor::nfe
