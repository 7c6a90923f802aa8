#pragma once
// Base of the NF-e services at the tax authorities: finds a layout's address,
// version and SOAP names through the component, sends layout 4.00 without a
// SOAP header, reports the running operation and restores what a call
// changed.

#include <cstdint>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/core/xml/DFeSSLTipos.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {

class TNFeWebService : public TDFeWebService {
 public:
  explicit TNFeWebService(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeWebService"; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void ConfigurarIntegrador() override;
  void EnviarDados() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;

  // The model of digits 21-22 of the key when it names one, else the
  // configured model.
  TvknModeloDF ExtrairModeloChaveAcesso(const std::string& AChaveNFe);

  TStatusNFe Status = TStatusNFe::snOcioso;
  TLayOut Layout = TLayOut::LayNfeStatusServico;

 protected:
  // An answer that names another batch than the one asked for is refused
  // (EVozuNFeException); one without the field passes.
  static void ConferirReciboDaResposta(const std::string& APedido, const std::string& ARecebido);

  TVozuNFe& NFe() { return *FPNFe; }
  TConfiguracoesNFe& ConfiguracoesNFe() { return FPNFe->Configuracoes(); }
  bool Homologacao();

 private:
  TVozuNFe* FPNFe;
  TSSLType fSSLTypeAnterior = TSSLType::LT_TLSv1_2;
  std::string fHeaderAnterior;
};

}  // namespace vero::documents::nfe
