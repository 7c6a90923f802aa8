#include "documents/nfe/VozuNFeWebServices.h"

#include "foundation/validation/VozuValidador.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

// ---- TWebServices ----

TWebServices::TWebServices(TVozuNFe* AOwner) : fOwner(AOwner) {
  fStatusServico = std::make_unique<TNFeStatusServico>(fOwner);
  fInutilizacao = std::make_unique<TNFeInutilizacao>(fOwner);
  fConsultaCadastro = std::make_unique<TNFeConsultaCadastro>(fOwner);
  fAdministrarCSCNFCe = std::make_unique<TAdministrarCSCNFCe>(fOwner);
  fDistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(fOwner);
  fEnvioWebService = std::make_unique<TNFeEnvioWebService>(fOwner);
}

// In the order of creation.
TWebServices::~TWebServices() {
  fStatusServico.reset();
  fInutilizacao.reset();
  fConsultaCadastro.reset();
  fAdministrarCSCNFCe.reset();
  fDistribuicaoDFe.reset();
  fEnvioWebService.reset();
}

void TWebServices::Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int32_t AAno,
                             int32_t AModelo, int32_t ASerie, int32_t ANumInicial, int32_t ANumFinal) {
  const std::string cnpj = vero::foundation::OnlyNumber(ACNPJ);
  // Valid when the combined CNPJ-or-CPF check reports no error.
  if (!vero::foundation::ValidarCNPJouCPF(cnpj).empty()) throw EVozuNFeException(CreateTexto, "CNPJ: " + cnpj + ", inválido.");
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
