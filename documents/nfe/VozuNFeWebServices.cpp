/*
 * Creates and owns the component's web service objects and drives the two operations that need
 * more than one plain call. Envia sends a batch and, when the answer calls for it, passes the
 * receipt from the sending service to the one that fetches the result. Inutiliza checks the CNPJ
 * and fills the service that voids a range of numbers. A failed run is reported through the
 * service's own GerarErro with its message.
 */
#include "documents/nfe/VozuNFeWebServices.h"

#include "documents/nfe/VozuNFe.h"

#include "foundation/validation/VozuValidador.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

// ---- TWebServices ----

TWebServices::TWebServices(TVozuNFe* AOwner) : fOwner(AOwner) {
  fStatusServico = std::make_unique<TNFeStatusServico>(fOwner);
  // The owner's note and event lists are read here, so they must be built before this object.
  fRecepcao = std::make_unique<TNFeRecepcao>(fOwner, fOwner->NotasFiscais());
  fRetRecepcao = std::make_unique<TNFeRetRecepcao>(fOwner, fOwner->NotasFiscais());
  fRecibo = std::make_unique<TNFeRecibo>(fOwner, fOwner->NotasFiscais());
  fConsulta = std::make_unique<TNFeConsulta>(fOwner, fOwner->NotasFiscais());
  fInutilizacao = std::make_unique<TNFeInutilizacao>(fOwner);
  fConsultaCadastro = std::make_unique<TNFeConsultaCadastro>(fOwner);
  fEnvEvento = std::make_unique<TNFeEnvEvento>(fOwner, fOwner->EventoNFe());
  fAdministrarCSCNFCe = std::make_unique<TAdministrarCSCNFCe>(fOwner);
  fDistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(fOwner);
  fEnvioWebService = std::make_unique<TNFeEnvioWebService>(fOwner);
}

// In the order of creation.
TWebServices::~TWebServices() {
  // Left to itself, the language would destroy the members in reverse order of declaration.
  fStatusServico.reset();
  fRecepcao.reset();
  fRetRecepcao.reset();
  fRecibo.reset();
  fConsulta.reset();
  fInutilizacao.reset();
  fConsultaCadastro.reset();
  fEnvEvento.reset();
  fAdministrarCSCNFCe.reset();
  fDistribuicaoDFe.reset();
  fEnvioWebService.reset();
}

bool TWebServices::Envia(const std::string& ALote, bool ASincrono, bool AZipado) {
  TNFeRecepcao& envio = *fRecepcao;
  TNFeRetRecepcao& retorno = *fRetRecepcao;
  // Both services are cleared so that a receipt or status from an earlier batch cannot affect this
  // one.
  envio.Clear();
  retorno.Clear();
  envio.SetLote(ALote);
  envio.Sincrono = ASincrono;
  envio.Zipado = AZipado;
  if (!envio.Executar()) envio.GerarErro(envio.Msg);
  // The argument decides, not the service's Sincrono, which an NFC-e always
  // turns on.
  if (ASincrono && (envio.Recibo().empty() || envio.cStat != 103)) return true;
  // Reached for an asynchronous batch, or for a synchronous one answered with status 103 and a
  // receipt.
  retorno.SetRecibo(envio.Recibo());
  if (!retorno.Executar()) retorno.GerarErro(retorno.Msg);
  return true;
}

void TWebServices::Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int32_t AAno,
                             int32_t AModelo, int32_t ASerie, int32_t ANumInicial, int32_t ANumFinal) {
  const std::string cnpj = vero::foundation::OnlyNumber(ACNPJ);
  // Valid when the combined CNPJ-or-CPF check reports no error.
  if (!vero::foundation::ValidarCNPJouCPF(cnpj).empty()) throw EVozuNFeException(CreateTexto, "CNPJ: " + cnpj + ", inválido.");
  // Filled only after the CNPJ has passed, so a rejected call leaves the service's fields
  // untouched.
  TNFeInutilizacao& servico = *fInutilizacao;
  servico.CNPJ = cnpj;
  servico.mod = AModelo;
  servico.serie = ASerie;
  servico.ano = AAno;
  servico.nNFIni = ANumInicial;
  servico.nNFFin = ANumFinal;
  servico.SetxJust(AJustificativa);
  if (!servico.Executar()) servico.GerarErro(servico.Msg);
}

}  // namespace vero::documents::nfe
