#include "documents/sat/VozuSATMFe_integrador.h"

#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat {

namespace {

[[noreturn]] void SemIntegrador() { throw EVozuSATErro("Componente VozuIntegrador não atribuido a VozuSAT"); }

vero::documents::TVozuIntegrador* IntegradorDe(TVozuSAT& ASAT) {
  if (ASAT.Integrador() == nullptr) SemIntegrador();
  return ASAT.Integrador();
}

std::string Texto(int32_t AValor) { return std::to_string(AValor); }

std::string CDATA(const std::string& AValor) {
  return "<![CDATA[" + TVozuSATMFe_integrador_XML::AjustaComando(AValor) + "]]>";
}

}  // namespace

TVozuSATMFe_integrador_XML::TVozuSATMFe_integrador_XML(TVozuSAT& AOwner)
    : TVozuSATClass(AOwner), fIntegrador(IntegradorDe(AOwner)) {
  fGetNumeroSessaoAnterior = fIntegrador->OnGetNumeroSessao;
  fGravarLogAnterior = fIntegrador->OnGravarLog;
  fIntegrador->OnGetNumeroSessao = [this](int& NumeroSessao) { NumeroSessao = fOwner.numeroSessao(); };
  fIntegrador->OnGravarLog = [this](const std::string& ALinha, bool& Tratado) {
    fOwner.GravarLog(ALinha);
    Tratado = true;
  };
  ModeloStr = "MFe_Integrador_XML";
}

TVozuSATMFe_integrador_XML::~TVozuSATMFe_integrador_XML() {
  if (!fIntegrador) return;
  fIntegrador->OnGetNumeroSessao = fGetNumeroSessaoAnterior;
  fIntegrador->OnGravarLog = fGravarLogAnterior;
}

std::string TVozuSATMFe_integrador_XML::AjustaComando(const std::string& Comando) {
  std::string r;
  r.reserve(Comando.size());
  for (char c : Comando)
    if (c != '\r' && c != '\n') r += c;
  while (r.find("  ") != std::string::npos) r = vero::rtl::StringReplace(r, "  ", " ", vero::rtl::rfReplaceAll);
  return vero::rtl::StringReplace(r, "> <", "><", vero::rtl::rfReplaceAll);
}

std::string TVozuSATMFe_integrador_XML::Enviar(const char* AMetodo, std::initializer_list<TParametro> AParametros) {
  if (!fIntegrador) SemIntegrador();
  fIntegrador->Limpar();
  fIntegrador->Componente = "MF-e";
  fIntegrador->NomeMetodo = AMetodo;
  for (const TParametro& p : AParametros) fIntegrador->Parametros().Add(std::string(p.Nome) + "=" + p.Valor);
  return fIntegrador->Enviar(true);
}

std::string TVozuSATMFe_integrador_XML::AssociarAssinatura(const std::string& CNPJvalue,
                                                           const std::string& assinaturaCNPJs) {
  return Enviar("AssociarAssinatura", {{"codigoDeAtivacao", GetcodigoDeAtivacao()},
                                       {"cnpjValue", CNPJvalue},
                                       {"assinaturaCNPJs", assinaturaCNPJs}});
}

std::string TVozuSATMFe_integrador_XML::AtivarSAT(int32_t subComando, const std::string& CNPJ, int32_t cUF) {
  return Enviar("AtivarMFe", {{"subComando", Texto(subComando)},
                              {"codigoDeAtivacao", GetcodigoDeAtivacao()},
                              {"CNPJ", CNPJ},
                              {"cUF", Texto(cUF)}});
}

std::string TVozuSATMFe_integrador_XML::AtualizarSoftwareSAT() {
  return Enviar("AtualizarSoftwareMFe", {{"codigoDeAtivacao", GetcodigoDeAtivacao()}});
}

std::string TVozuSATMFe_integrador_XML::BloquearSAT() {
  return Enviar("BloquearMFe", {{"codigoDeAtivacao", GetcodigoDeAtivacao()}});
}

std::string TVozuSATMFe_integrador_XML::CancelarUltimaVenda(const std::string& chave,
                                                            const std::string& dadosCancelamento) {
  return Enviar("CancelarUltimaVenda", {{"codigoDeAtivacao", GetcodigoDeAtivacao()},
                                        {"chave", vero::foundation::OnlyNumber(chave)},
                                        {"dadosCancelamento", CDATA(dadosCancelamento)}});
}

std::string TVozuSATMFe_integrador_XML::ComunicarCertificadoICPBRASIL(const std::string& certificado) {
  return Enviar("ComunicarCertificadoICPBRASIL",
                {{"codigoDeAtivacao", GetcodigoDeAtivacao()}, {"certificado", certificado}});
}

std::string TVozuSATMFe_integrador_XML::ConfigurarInterfaceDeRede(const std::string& dadosConfiguracao) {
  return Enviar("ConfigurarInterfaceDeRedeMFE",
                {{"codigoDeAtivacao", GetcodigoDeAtivacao()},
                 {"dadosConfiguracao", "<![CDATA[" + AjustaComando(dadosConfiguracao) + "|||]]>"}});
}

std::string TVozuSATMFe_integrador_XML::ConsultarNumeroSessao(int32_t cNumeroDeSessao) {
  return Enviar("ConsultarNumeroSessao",
                {{"codigoDeAtivacao", GetcodigoDeAtivacao()}, {"cNumeroDeSessao", Texto(cNumeroDeSessao)}});
}

std::string TVozuSATMFe_integrador_XML::ConsultarSAT() { return Enviar("ConsultarMFe", {}); }

std::string TVozuSATMFe_integrador_XML::ConsultarStatusOperacional() {
  return Enviar("ConsultarStatusOperacionalMFE", {{"codigoDeAtivacao", GetcodigoDeAtivacao()}});
}

std::string TVozuSATMFe_integrador_XML::DesbloquearSAT() {
  return Enviar("DesbloquearMFe", {{"codigoDeAtivacao", GetcodigoDeAtivacao()}});
}

std::string TVozuSATMFe_integrador_XML::EnviarDadosVenda(const std::string& dadosVenda) {
  return Enviar("EnviarDadosVenda", {{"codigoDeAtivacao", GetcodigoDeAtivacao()},
                                     {"dadosVenda", CDATA(dadosVenda)},
                                     {"nrDocumento", Texto(fOwner.numeroSessao())}});
}

std::string TVozuSATMFe_integrador_XML::ExtrairLogs() {
  return Enviar("ExtrairLogs", {{"codigoDeAtivacao", GetcodigoDeAtivacao()}});
}

std::string TVozuSATMFe_integrador_XML::TesteFimAFim(const std::string& dadosVenda) {
  return Enviar("TesteFimAFim", {{"codigoDeAtivacao", GetcodigoDeAtivacao()}, {"dadosVenda", CDATA(dadosVenda)}});
}

std::string TVozuSATMFe_integrador_XML::TrocarCodigoDeAtivacao(const std::string& codigoDeAtivacaoOuEmergencia,
                                                               int32_t opcao, const std::string& novoCodigo) {
  const std::string codigo =
      codigoDeAtivacaoOuEmergencia.empty() ? GetcodigoDeAtivacao() : codigoDeAtivacaoOuEmergencia;
  return Enviar("TrocarCodigoDeAtivacao", {{"codigoDeAtivacao", codigo},
                                           {"opcao", Texto(opcao)},
                                           {"novoCodigo", novoCodigo},
                                           {"confNovoCodigo", novoCodigo}});
}

}  // namespace vero::documents::sat
