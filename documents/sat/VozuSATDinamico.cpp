#include "documents/sat/VozuSATDinamico.h"

#include "documents/sat/VozuSATErro.h"

namespace vero::documents::sat {

namespace {

// The exports, in load order; the last one is optional.
constexpr const char* cFuncoes[16] = {
    "AssociarAssinatura",  "AtivarSAT",        "AtualizarSoftwareSAT",       "BloquearSAT",
    "CancelarUltimaVenda", "ComunicarCertificadoICPBRASIL", "ConfigurarInterfaceDeRede", "ConsultarNumeroSessao",
    "ConsultarSAT",        "ConsultarStatusOperacional", "DesbloquearSAT",   "EnviarDadosVenda",
    "ExtrairLogs",         "TesteFimAFim",     "TrocarCodigoDeAtivacao",     "ConsultarUltimaSessaoFiscal",
};

enum : int {
  fAssociarAssinatura, fAtivarSAT, fAtualizarSoftwareSAT, fBloquearSAT, fCancelarUltimaVenda,
  fComunicarCertificadoICPBRASIL, fConfigurarInterfaceDeRede, fConsultarNumeroSessao, fConsultarSAT,
  fConsultarStatusOperacional, fDesbloquearSAT, fEnviarDadosVenda, fExtrairLogs, fTesteFimAFim,
  fTrocarCodigoDeAtivacao, fConsultarUltimaSessaoFiscal
};

using TFnSessao = const char* (*)(int32_t);
using TFnCodigo = const char* (*)(int32_t, const char*);
using TFnCodigoTexto = const char* (*)(int32_t, const char*, const char*);
using TFnCodigoTextoTexto = const char* (*)(int32_t, const char*, const char*, const char*);
using TFnCodigoInteiro = const char* (*)(int32_t, const char*, int32_t);
using TFnAtivar = const char* (*)(int32_t, int32_t, const char*, const char*, int32_t);
using TFnTrocar = const char* (*)(int32_t, const char*, int32_t, const char*, const char*);

// The library owns the buffer: copied up to its first zero byte.
std::string Copia(const char* AResposta) { return AResposta ? std::string(AResposta) : std::string(); }

}  // namespace

TVozuSATDinamico::TVozuSATDinamico(TVozuSAT& AOwner, const std::string& AModeloStr) : TVozuSATClass(AOwner) {
  ModeloStr = AModeloStr;
}

TVozuSATDinamico::~TVozuSATDinamico() { TVozuSATDinamico::UnLoadDLLFunctions(); }

void TVozuSATDinamico::ErroEntradaVazia(int AIndice) const {
  throw EVozuSATErro(std::string("Erro ao carregar a função: ") + cFuncoes[AIndice] + " na Biblioteca: " + GetNomeDLL());
}

void TVozuSATDinamico::LoadDLLFunctions() {
  try {
    for (int i = 0; i < fConsultarUltimaSessaoFiscal; ++i) CarregarFuncaoDLL(fEntradas[i], cFuncoes[i]);
  } catch (...) {
    // Entries of a half-loaded library must not mix with the next load.
    UnLoadDLLFunctions();
    throw;
  }
  try {
    CarregarFuncaoDLL(fEntradas[fConsultarUltimaSessaoFiscal], cFuncoes[fConsultarUltimaSessaoFiscal]);
  } catch (const EVozuSATErro&) {
    fEntradas[fConsultarUltimaSessaoFiscal] = nullptr;
  }
}

void TVozuSATDinamico::UnLoadDLLFunctions() {
  TVozuSATClass::UnLoadDLLFunctions();
  fEntradas.fill(nullptr);
}

std::string TVozuSATDinamico::AssociarAssinatura(const std::string& CNPJvalue, const std::string& assinaturaCNPJs) {
  return Copia(Entrada<TFnCodigoTextoTexto>(fAssociarAssinatura)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str(),
                                                                  CNPJvalue.c_str(), assinaturaCNPJs.c_str()));
}

std::string TVozuSATDinamico::AtivarSAT(int32_t subComando, const std::string& CNPJ, int32_t cUF) {
  return Copia(Entrada<TFnAtivar>(fAtivarSAT)(GetnumeroSessao(), subComando, GetcodigoDeAtivacao().c_str(),
                                              CNPJ.c_str(), cUF));
}

std::string TVozuSATDinamico::AtualizarSoftwareSAT() {
  return Copia(Entrada<TFnCodigo>(fAtualizarSoftwareSAT)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str()));
}

std::string TVozuSATDinamico::BloquearSAT() {
  return Copia(Entrada<TFnCodigo>(fBloquearSAT)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str()));
}

std::string TVozuSATDinamico::CancelarUltimaVenda(const std::string& chave, const std::string& dadosCancelamento) {
  return Copia(Entrada<TFnCodigoTextoTexto>(fCancelarUltimaVenda)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str(),
                                                                   chave.c_str(), dadosCancelamento.c_str()));
}

std::string TVozuSATDinamico::ComunicarCertificadoICPBRASIL(const std::string& certificado) {
  return Copia(Entrada<TFnCodigoTexto>(fComunicarCertificadoICPBRASIL)(
      GetnumeroSessao(), GetcodigoDeAtivacao().c_str(), certificado.c_str()));
}

std::string TVozuSATDinamico::ConfigurarInterfaceDeRede(const std::string& dadosConfiguracao) {
  return Copia(Entrada<TFnCodigoTexto>(fConfigurarInterfaceDeRede)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str(),
                                                                   dadosConfiguracao.c_str()));
}

std::string TVozuSATDinamico::ConsultarNumeroSessao(int32_t cNumeroDeSessao) {
  return Copia(Entrada<TFnCodigoInteiro>(fConsultarNumeroSessao)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str(),
                                                                 cNumeroDeSessao));
}

std::string TVozuSATDinamico::ConsultarSAT() {
  return Copia(Entrada<TFnSessao>(fConsultarSAT)(GetnumeroSessao()));
}

std::string TVozuSATDinamico::ConsultarStatusOperacional() {
  return Copia(Entrada<TFnCodigo>(fConsultarStatusOperacional)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str()));
}

std::string TVozuSATDinamico::DesbloquearSAT() {
  return Copia(Entrada<TFnCodigo>(fDesbloquearSAT)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str()));
}

std::string TVozuSATDinamico::EnviarDadosVenda(const std::string& dadosVenda) {
  return Copia(Entrada<TFnCodigoTexto>(fEnviarDadosVenda)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str(),
                                                          dadosVenda.c_str()));
}

std::string TVozuSATDinamico::ExtrairLogs() {
  return Copia(Entrada<TFnCodigo>(fExtrairLogs)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str()));
}

std::string TVozuSATDinamico::TesteFimAFim(const std::string& dadosVenda) {
  return Copia(Entrada<TFnCodigoTexto>(fTesteFimAFim)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str(),
                                                      dadosVenda.c_str()));
}

std::string TVozuSATDinamico::TrocarCodigoDeAtivacao(const std::string& codigoDeAtivacaoOuEmergencia, int32_t opcao,
                                                     const std::string& novoCodigo) {
  const std::string codigo =
      codigoDeAtivacaoOuEmergencia.empty() ? GetcodigoDeAtivacao() : codigoDeAtivacaoOuEmergencia;
  return Copia(Entrada<TFnTrocar>(fTrocarCodigoDeAtivacao)(GetnumeroSessao(), codigo.c_str(), opcao,
                                                           novoCodigo.c_str(), novoCodigo.c_str()));
}

std::string TVozuSATDinamico::ConsultarUltimaSessaoFiscal() {
  return Copia(
      Entrada<TFnCodigo>(fConsultarUltimaSessaoFiscal)(GetnumeroSessao(), GetcodigoDeAtivacao().c_str()));
}

}  // namespace vero::documents::sat
