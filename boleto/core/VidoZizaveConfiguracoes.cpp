#include "boleto/core/VidoZizaveConfiguracoes.h"

namespace vero::boleto {

TVidoZizaveWSFiltroConsulta::TVidoZizaveWSFiltroConsulta()
    : fDataVencimento(std::make_unique<TVozuDataPeriodo>()),
      fDataRegistro(std::make_unique<TVozuDataPeriodo>()),
      fDataMovimento(std::make_unique<TVozuDataPeriodo>()) {}

void TVidoZizaveWSFiltroConsulta::Clear() {
  ContaCaucao = 0;
  CnpjCpfPagador.clear();
  *fDataVencimento = {};
  *fDataRegistro = {};
  *fDataMovimento = {};
  IndicadorSituacao = 0;
  CodigoEstadoTituloCobranca = 0;
  BoletoVencido = 0;
  IndiceContinuidade = 0;
  ModalidadeCobranca = 0;
  Carteira = 0;
  CarteiraVariacao = 0;
  NumeroProtocolo = 0;
  Identificador.clear();
}

void TVozuArquivos::Assign(const TVozuArquivos& source) {
  LogNivel = source.LogNivel;
  PathGravarRegistro = source.PathGravarRegistro;
  NomeArquivoLog = source.NomeArquivoLog;
}

TVozuWebService::TVozuWebService(vero::rtl::TComponent* owner)
    : TComponent(owner), fFiltroConsulta(std::make_unique<TVidoZizaveWSFiltroConsulta>()) {
  SetSSLHttpLib(vero::documents::TSSLHttpLib::httpOpenSSL);
}

void TVozuWebService::SetCertificado(const std::string& value) {
  fCertificado = value;
  ArquivoCRT.clear();
}

void TVozuWebService::SetChavePrivada(const std::string& value) {
  fChavePrivada = value;
  ArquivoKEY.clear();
}

bool TVozuWebService::Enviar() { throw EVidoZizave("Método Enviar não implementado no VidoZizave!"); }

bool TVozuWebService::ObterTokenAutenticacao(std::string&, vero::rtl::TDateTime&) { return false; }

bool TVozuWebService::UltimoRetorno(int32_t&, std::string&) const { return false; }

TConfiguracoes::TConfiguracoes(vero::rtl::TComponent* owner)
    : TComponent(owner), fArquivos(std::make_unique<TVozuArquivos>()) {
  fWebService = std::make_unique<TVozuWebService>(this);
}

TConfiguracoes::~TConfiguracoes() { fWebService.reset(); }

}  // namespace vero::boleto
