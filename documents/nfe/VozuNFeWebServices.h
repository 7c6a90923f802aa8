#pragma once
// The set of the NF-e services: one instance of each, made with the component
// and freed with it; each keeps the fields of its last call.

#include <memory>

#include "documents/nfe/AdministrarCSCNFCe.h"
#include "documents/nfe/DistribuicaoDFe.h"
#include "documents/nfe/NFeConsulta.h"
#include "documents/nfe/NFeConsultaCadastro.h"
#include "documents/nfe/NFeEnvioWebService.h"
#include "documents/nfe/NFeInutilizacao.h"
#include "documents/nfe/NFeRecepcao.h"
#include "documents/nfe/NFeStatusServico.h"
#include "documents/nfe/eventos/NFeEnvEvento.h"

namespace vero::documents::nfe {

class TVozuNFe;

class TWebServices {
 public:
  explicit TWebServices(TVozuNFe* AOwner);
  ~TWebServices();
  TWebServices(const TWebServices&) = delete;
  TWebServices& operator=(const TWebServices&) = delete;

  // Sends the batch and, when it was accepted for later processing, queries
  // its receipt; a failure raises with the service's message.
  bool Envia(const std::string& ALote, bool ASincrono = false, bool AZipado = false);
  bool Envia(int64_t ALote, bool ASincrono = false, bool AZipado = false) {
    return Envia(std::to_string(ALote), ASincrono, AZipado);
  }

  // Voids a range after checking the issuer's CNPJ (or CPF); a rejection
  // raises with the authority's text.
  void Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int32_t AAno, int32_t AModelo,
                 int32_t ASerie, int32_t ANumInicial, int32_t ANumFinal);

  TNFeStatusServico& StatusServico() { return *fStatusServico; }
  TNFeRecepcao& Recepcao() { return *fRecepcao; }
  TNFeRetRecepcao& RetRecepcao() { return *fRetRecepcao; }
  TNFeRecibo& Recibo() { return *fRecibo; }
  // The names the monitor's NF-e commands use.
  TNFeRecepcao& Enviar() { return *fRecepcao; }
  TNFeRetRecepcao& Retorno() { return *fRetRecepcao; }
  TNFeConsulta& Consulta() { return *fConsulta; }
  TNFeInutilizacao& Inutilizacao() { return *fInutilizacao; }
  TNFeConsultaCadastro& ConsultaCadastro() { return *fConsultaCadastro; }
  TNFeEnvEvento& EnvEvento() { return *fEnvEvento; }
  TAdministrarCSCNFCe& AdministrarCSCNFCe() { return *fAdministrarCSCNFCe; }
  TDistribuicaoDFe& DistribuicaoDFe() { return *fDistribuicaoDFe; }
  TNFeEnvioWebService& EnvioWebService() { return *fEnvioWebService; }

 private:
  TVozuNFe* fOwner;
  std::unique_ptr<TNFeStatusServico> fStatusServico;
  std::unique_ptr<TNFeRecepcao> fRecepcao;
  std::unique_ptr<TNFeRetRecepcao> fRetRecepcao;
  std::unique_ptr<TNFeRecibo> fRecibo;
  std::unique_ptr<TNFeConsulta> fConsulta;
  std::unique_ptr<TNFeInutilizacao> fInutilizacao;
  std::unique_ptr<TNFeConsultaCadastro> fConsultaCadastro;
  std::unique_ptr<TNFeEnvEvento> fEnvEvento;
  std::unique_ptr<TAdministrarCSCNFCe> fAdministrarCSCNFCe;
  std::unique_ptr<TDistribuicaoDFe> fDistribuicaoDFe;
  std::unique_ptr<TNFeEnvioWebService> fEnvioWebService;
};

}  // namespace vero::documents::nfe
