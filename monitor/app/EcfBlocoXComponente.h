#pragma once
// The fiscal-printer commands' view of the window's Bloco X component:
// its signer, its request files and its nine operations.

#include <string>

#include "monitor/ecf/EcfBlocoX.h"

namespace vero::documents::blocox {
class TRivaVivudE;
class TWebServiceBlocoX;
}  // namespace vero::documents::blocox

namespace vero::monitor {

class TEcfBlocoXComponente : public vero::monitor::ecf::EcfBlocoX {
 public:
  explicit TEcfBlocoXComponente(vero::documents::blocox::TRivaVivudE& ABlocoX) : fBlocoX(ABlocoX) {}

  std::string AssinarXML(const std::string& XML, const std::string& DocElemento,
                         const std::string& InfElemento) override;
  std::string GerarRequisicao(vero::monitor::ecf::TBlocoXRequisicao Tipo, const std::string& Valor,
                              const std::string& Motivo, bool RemoverDeclaracao) override;
  vero::monitor::ecf::TBlocoXResultado Transmitir(const std::string& XML) override;
  vero::monitor::ecf::TBlocoXResultado Executar(vero::monitor::ecf::TBlocoXRequisicao Tipo, const std::string& XML,
                                                bool UsarCDATA) override;

 private:
  vero::documents::blocox::TWebServiceBlocoX& Operacao(vero::monitor::ecf::TBlocoXRequisicao Tipo);

  vero::documents::blocox::TRivaVivudE& fBlocoX;
};

}  // namespace vero::monitor
