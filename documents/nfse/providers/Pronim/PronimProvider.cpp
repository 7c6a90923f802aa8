#include "documents/nfse/providers/Pronim/PronimProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;

// One operation: the message in "tem:xmlEnvio" of "tem:<operacao>", the
// header in the SOAP header, the action the namespace + the interface and
// the operation (a pattern, so the row carries its interface).
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resultado,
                           std::string_view resposta, TFormaMensagem forma) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "tem:xmlEnvio", .Forma = forma, .Acao = TFormaAcao::Modelo, .TextoAcao = acao,
          .Resposta1 = resultado, .Resposta2 = resposta, .SoapHeader = TCabecalhoSoap::DadosCabecalho};
}

constexpr auto E = TFormaMensagem::Escapada;
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "{NameSpace}INFSEGeracao/RecepcionarLoteRps",
       "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta", E),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "{NameSpace}INFSEConsultas/ConsultarSituacaoLoteRps",
       "ConsultarSituacaoLoteRpsResult", "ConsultarSituacaoLoteRpsResposta", E),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "{NameSpace}INFSEConsultas/ConsultarLoteRps",
       "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta", E),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "{NameSpace}INFSEConsultas/ConsultarNfsePorRps",
       "ConsultarNfsePorRpsResult", "ConsultarNfseRpsResposta", E),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "{NameSpace}INFSEConsultas/ConsultarNfse", "ConsultarNfseResult",
       "ConsultarNfseResposta", E),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "{NameSpace}INFSEGeracao/CancelarNfse", "CancelarNfseResult",
       "CancelarNfseResposta", E),
};

constexpr auto C = TFormaMensagem::CDATA;
// The answer paths as the system names them ("GerarNfseResponseResult",
// the range query's "ConsultarNfseResult").
constexpr TOperacaoSoap kOperacoes202[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "{NameSpace}INFSEGeracao/RecepcionarLoteRps",
       "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta", C),
    Op(TMetodo::tmRecepcionarSincrono, "EnviarLoteRpsSincrono", "{NameSpace}INFSEGeracao/EnviarLoteRpsSincrono",
       "EnviarLoteRpsSincronoResult", "EnviarLoteRpsSincronoResposta", C),
    Op(TMetodo::tmGerar, "GerarNfse", "{NameSpace}INFSEGeracao/GerarNfse", "GerarNfseResponseResult",
       "GerarNfseResposta", C),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "{NameSpace}INFSEConsultas/ConsultarLoteRps",
       "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta", C),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "{NameSpace}INFSEConsultas/ConsultarNfsePorFaixa",
       "ConsultarNfseResult", "ConsultarNfseFaixaResposta", C),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "{NameSpace}INFSEConsultas/ConsultarNfsePorRps",
       "ConsultarNfsePorRpsResult", "ConsultarNfseRpsResposta", C),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "{NameSpace}INFSEConsultas/ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResult",
       "ConsultarNfseServicoPrestadoResposta", C),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "{NameSpace}INFSEConsultas/ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResult",
       "ConsultarNfseServicoTomadoResposta", C),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "{NameSpace}INFSEGeracao/CancelarNfse", "CancelarNfseResult",
       "CancelarNfseResposta", C),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "{NameSpace}INFSEGeracao/SubstituirNfse", "SubstituirNfseResult",
       "SubstituirNfseResposta", C),
};

constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseTextForaDeCDATA},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TLimpeza kLimpeza202[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseTextForaDeCDATA},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpacePronim,
    .NameSpaceHomologacao = kNameSpacePronim,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};
constexpr TDefinicaoClienteSoap kCliente202{
    .NameSpaceProducao = kNameSpacePronim,
    .NameSpaceHomologacao = kNameSpacePronim,
    .Operacoes = kOperacoes202,
    .Limpeza = kLimpeza202,
};

// ---- 1.00 ----
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(), kCabecalhoPronim),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ---- 2.02 ----
constexpr TDescricaoCampo<WS> kWebServices202[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "202"),
};
constexpr TVersaoNFSe kVersoes202[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPronim{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Pronim",
    .Leitor = "TNFSeR_Pronim",
};

extern const TDescricaoCampo<TConfigAssinar> kAssinarPronim202[3] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};

extern const TDefinicaoProvedor kDefinicaoPronim202{
    .WebServices = kWebServices202,
    .Assinar = kAssinarPronim202,
    .Versoes = kVersoes202,
    .Operacoes = &kCliente202,
    .Escritor = "TNFSeW_Pronim202",
    .Leitor = "TNFSeR_Pronim202",
};

std::string CabecalhoPronim(const std::string& AVersaoAtributo, const std::string& AVersaoDados) {
  return "<tem:cabecalho versao=\"" + AVersaoAtributo + "\"><tem:versaoDados>" + AVersaoDados +
         "</tem:versaoDados></tem:cabecalho>";
}

std::string SemNameSpacePadrao(std::string AXml, std::string_view ANameSpace) {
  const std::string declaracao = " xmlns=\"" + std::string(ANameSpace) + "\"";
  for (size_t p = AXml.find(declaracao); p != std::string::npos; p = AXml.find(declaracao, p)) AXml.erase(p, declaracao.size());
  return AXml;
}

void TVozuNFSeProviderPronim::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderPronimBase::ValidarSchema(AResposta, AMetodo);
  AResposta.SetXmlEnvio(SemNameSpacePadrao(AResposta.XmlEnvio(), kNameSpaceABRASFv1));
}

void TVozuNFSeProviderPronim202::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderPronim202Base::ValidarSchema(AResposta, AMetodo);
  AResposta.SetXmlEnvio(SemNameSpacePadrao(AResposta.XmlEnvio(), kNameSpaceABRASFv2));
}

void TVozuNFSeProviderPronim202::AjustarConfiguracao() {
  TVozuNFSeProviderPronim202Base::AjustarConfiguracao();
  const TConfigWebServices& ws = GetConfigWebServices();
  GetConfigMsgDados().Cabecalho = CabecalhoPronim(ws.VersaoAtributo, ws.VersaoDados);
}

}  // namespace vero::documents::nfse
