#include "documents/nfse/providers/Giss/GissProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using conv::TMetodo;

#define VERO_NS_GISS(caminho) "http://www.giss.com.br/" caminho

constexpr std::string_view kTipos = VERO_NS_GISS("tipos-v2_04.xsd");
constexpr std::string_view kGerar = VERO_NS_GISS("gerar-nfse-envio-v2_04.xsd");
constexpr std::string_view kSubstituir = VERO_NS_GISS("substituir-nfse-envio-v2_04.xsd");
constexpr std::string_view kCabecalho = VERO_NS_GISS("cabecalho-v2_04.xsd");

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
#define VERO_NS_MSG(elemento, caminho) \
  pv::Valor<MD>(TI::Texto, Aninhado<&MD::elemento, &TDocElement::NameSpace>(), VERO_NS_GISS(caminho))
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
    VERO_NS_MSG(XmlRps, "tipos-v2_04.xsd"),
    VERO_NS_MSG(LoteRps, "enviar-lote-rps-envio-v2_04.xsd"),
    VERO_NS_MSG(LoteRpsSincrono, "enviar-lote-rps-sincrono-envio-v2_04.xsd"),
    VERO_NS_MSG(ConsultarLote, "consultar-lote-rps-envio-v2_04.xsd"),
    VERO_NS_MSG(ConsultarNFSeRps, "consultar-nfse-rps-envio-v2_04.xsd"),
    VERO_NS_MSG(ConsultarNFSePorFaixa, "consultar-nfse-faixa-envio-v2_04.xsd"),
    VERO_NS_MSG(ConsultarNFSeServicoPrestado, "consultar-nfse-servico-prestado-envio-v2_04.xsd"),
    VERO_NS_MSG(ConsultarNFSeServicoTomado, "consultar-nfse-servico-tomado-envio-v2_04.xsd"),
    VERO_NS_MSG(CancelarNFSe, "cancelar-nfse-envio-v2_04.xsd"),
    VERO_NS_MSG(GerarNFSe, "gerar-nfse-envio-v2_04.xsd"),
    VERO_NS_MSG(SubstituirNFSe, "substituir-nfse-envio-v2_04.xsd"),
};
#undef VERO_NS_MSG
constexpr TDescricaoCampo<AS> kAssinarProprio[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};
constexpr auto kAssinar = pv::Juntar<AS>(kAssinarProprio, pv::kAssinaConsultas);
#define VERO_ESQUEMA(membro, arquivo) pv::Valor<SC>(TI::Texto, Membro<&SC::membro>(), arquivo)
constexpr TDescricaoCampo<SC> kSchemas[] = {
    VERO_ESQUEMA(Recepcionar, "enviar-lote-rps-envio-v2_04.xsd"),
    VERO_ESQUEMA(RecepcionarSincrono, "enviar-lote-rps-sincrono-envio-v2_04.xsd"),
    VERO_ESQUEMA(ConsultarLote, "consultar-lote-rps-envio-v2_04.xsd"),
    VERO_ESQUEMA(ConsultarNFSeRps, "consultar-nfse-rps-envio-v2_04.xsd"),
    VERO_ESQUEMA(ConsultarNFSePorFaixa, "consultar-nfse-faixa-envio-v2_04.xsd"),
    VERO_ESQUEMA(ConsultarNFSeServicoPrestado, "consultar-nfse-servico-prestado-envio-v2_04.xsd"),
    VERO_ESQUEMA(ConsultarNFSeServicoTomado, "consultar-nfse-servico-tomado-envio-v2_04.xsd"),
    VERO_ESQUEMA(CancelarNFSe, "cancelar-nfse-envio-v2_04.xsd"),
    VERO_ESQUEMA(GerarNFSe, "gerar-nfse-envio-v2_04.xsd"),
    VERO_ESQUEMA(SubstituirNFSe, "substituir-nfse-envio-v2_04.xsd"),
};
#undef VERO_ESQUEMA
#undef VERO_NS_GISS

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpezaTextoPrimeiroSemPrefixos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve204};

std::string TrocarTodos(const std::string& ATexto, std::string_view ADe, std::string_view APara) {
  return vero::rtl::StringReplace(ATexto, ADe, APara, vero::rtl::rfReplaceAll);
}

// " xmlns=\"<types namespace>\"" on every "InfDeclaracaoPrestacaoServico ".
std::string DeclararTiposNaDeclaracao(const std::string& AXml) {
  return TrocarTodos(AXml, "InfDeclaracaoPrestacaoServico ",
                     "InfDeclaracaoPrestacaoServico xmlns=\"" + std::string(kTipos) + "\" ");
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGiss204{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Giss204",
    .Leitor = "TNFSeR_Giss204",
};

void TVozuNFSeProviderGiss204::AjustarConfiguracao() {
  TVozuNFSeProviderGiss204Base::AjustarConfiguracao();
  GetConfigMsgDados().Cabecalho = GerarCabecalho(kCabecalho);
}

void TVozuNFSeProviderGiss204::Prefixos(const std::string& AMensagem, const std::string& ATipos) {
  GetConfigMsgDados().Prefixo = AMensagem;
  GetConfigMsgDados().PrefixoTipos = ATipos;
}

// ---- emission ----

void TVozuNFSeProviderGiss204::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  Prefixos("", "");
  fUnitario = AResposta.ModoEnvio == TmodoEnvio::meUnitario;
  TVozuNFSeProviderGiss204Base::PrepararEmitir(AResposta);
  fUnitario = false;
}

std::string TVozuNFSeProviderGiss204::TratarRpsGerado(const std::string& AXml) {
  if (!fUnitario) return AXml;
  std::string xml = TrocarTodos(AXml, "<ns4:Rps xmlns", "<ns3:Rps xmlns:ns3=\"" + std::string(kGerar) + "\" xmlns");
  return TrocarTodos(xml, "</ns4:InfDeclaracaoPrestacaoServico></ns4:Rps>",
                     "</ns4:InfDeclaracaoPrestacaoServico></ns3:Rps>");
}

std::string TVozuNFSeProviderGiss204::PrepararRpsParaLote(const std::string& AXml) {
  return fUnitario ? TratarRpsUnitario(AXml) : TVozuNFSeProviderGiss204Base::PrepararRpsParaLote(AXml);
}

std::string TVozuNFSeProviderGiss204::TratarRpsUnitario(const std::string& AXml) {
  const size_t fim = AXml.find('>');
  if (fim == std::string::npos) return AXml;
  const std::string& prefixo = GetConfigMsgDados().Prefixo;
  return "<" + (prefixo.empty() ? std::string() : prefixo + ":") + "Rps>" + AXml.substr(fim + 1);
}

void TVozuNFSeProviderGiss204::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const TmodoEnvio modo = AResposta.ModoEnvio;
  const bool lote = modo == TmodoEnvio::meLoteAssincrono || modo == TmodoEnvio::meLoteSincrono || modo == TmodoEnvio::meTeste;
  if (!lote) {
    p.Xml = DeclararTiposNaDeclaracao(p.Xml);
    TVozuNFSeProviderGiss204Base::GerarMsgDadosEmitir(AResposta, p);
    return;
  }
  TVozuNFSeProviderGiss204Base::GerarMsgDadosEmitir(AResposta, p);
  // The batch's own elements, ahead of its RPS list, each declare the
  // types namespace.
  std::string xml = AResposta.XmlEnvio();
  const size_t lista = xml.find("<ListaRps>");
  if (lista == std::string::npos) return;
  const std::string ns = " xmlns=\"" + std::string(kTipos) + "\"";
  std::string cabeca = xml.substr(0, lista + 10);
  for (std::string_view tag : {"<Prestador>", "<NumeroLote>", "<QuantidadeRps>", "<ListaRps>"}) {
    const size_t pos = cabeca.find(tag);
    if (pos != std::string::npos) cabeca.insert(pos + tag.size() - 1, ns);
  }
  xml = cabeca + xml.substr(lista + 10);
  AResposta.SetXmlEnvio(xml);
}

// ---- the messages with ns3 and ns4 ----

void TVozuNFSeProviderGiss204::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararConsultaLoteRps(AResposta);
}
void TVozuNFSeProviderGiss204::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararConsultaNFSeporRps(AResposta);
}
void TVozuNFSeProviderGiss204::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararConsultaNFSeporFaixa(AResposta);
}
void TVozuNFSeProviderGiss204::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararConsultaNFSeServicoPrestado(AResposta);
}
void TVozuNFSeProviderGiss204::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararConsultaNFSeServicoTomado(AResposta);
}
void TVozuNFSeProviderGiss204::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararCancelaNFSe(AResposta);
}
void TVozuNFSeProviderGiss204::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  Prefixos("ns3", "ns4");
  TVozuNFSeProviderGiss204Base::PrepararSubstituiNFSe(AResposta);
}

void TVozuNFSeProviderGiss204::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta,
                                                                 TNFSeParamsResponse& p) {
  p.Xml = TrocarTodos(p.Xml, "ns4", "ns3");
  TVozuNFSeProviderGiss204Base::GerarMsgDadosConsultaNFSeporFaixa(AResposta, p);
}

// The family's request with "Pedido" in the message prefix, the Id alone on
// "InfPedidoCancelamento" and the configured city's code.
void TVozuNFSeProviderGiss204::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const auto elemento = [](const std::string& prefixo, std::string_view nome, const std::string& valor) {
    return "<" + prefixo + std::string(nome) + ">" + vero::foundation::EscaparTextoXml(valor) + "</" + prefixo +
           std::string(nome) + ">";
  };
  const std::string municipio = std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio());
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "Pedido>" + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + ">" + "<" + T + "IdentificacaoNfse>" +
                        elemento(T, "Numero", inf.NumeroNFSe) + p.Extra1 + "<" + T + "CpfCnpj>" +
                        GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" + GetInscMunic(InscMunEmitente(), T) +
                        elemento(T, "CodigoMunicipio", municipio) + p.Extra3 + "</" + T + "IdentificacaoNfse>" +
                        elemento(T, "CodigoCancelamento", inf.CodCancelamento) + p.Extra2 + "</" + T +
                        "InfPedidoCancelamento>" + "</" + P + "Pedido>" + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderGiss204::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta,
                                                          TNFSeParamsResponse& p) {
  const size_t rps = p.Xml.find("Rps");
  if (rps != std::string::npos) p.Xml.insert(rps + 3, " xmlns=\"" + std::string(kSubstituir) + "\"");
  p.Xml = DeclararTiposNaDeclaracao(p.Xml);
  TVozuNFSeProviderGiss204Base::GerarMsgDadosSubstituiNFSe(AResposta, p);
}

}  // namespace vero::documents::nfse
