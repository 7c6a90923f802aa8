#include "documents/nfse/providers/VersaTecnologia/VersaTecnologiaProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;
using RR = TnfseResponsavelRetencao;

constexpr TDescricaoCampo<G> kGeral200[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices201[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "201"),
};
constexpr TDescricaoCampo<WS> kWebServices202[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "202"),
};
constexpr TDescricaoCampo<WS> kWebServices204[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "204"),
};
constexpr TDescricaoCampo<MD> kMsgDados204[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar204[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "0"),
};

// The standard ABRASF 2 request wrapper in "ns1", declared on the envelope
// with the namespace of the city's base address; the action pattern of the
// version.
template <const std::string_view& Acao>
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "ns1",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo, .TextoAcao = Acao,
          .Resposta1 = "outputXML", .Resposta2 = resposta};
}
#define VERO_VERSA_BASE "http://{ParamAmbiente.URL}"
constexpr std::string_view kAcao200 = VERO_VERSA_BASE "/servicos#{Operacao}";
constexpr std::string_view kAcao201 = VERO_VERSA_BASE "/webservice/servicos#{Operacao}";
constexpr std::string_view kAcao202 = VERO_VERSA_BASE "/webservices/2.02/servicos#{Operacao}";
constexpr std::string_view kAcao204 = VERO_VERSA_BASE "/webservices/2.04/nfse.wsdl/{Operacao}";
constexpr auto kOperacoes200 = OperacoesABRASFv2<Op<kAcao200>>();
constexpr auto kOperacoes201 = OperacoesABRASFv2<Op<kAcao201>>();
constexpr auto kOperacoes202 = OperacoesABRASFv2<Op<kAcao202>>();
constexpr auto kOperacoes204 = OperacoesABRASFv2<Op<kAcao204>>();
#define VERO_VERSA_CLIENTE(versao, caminho)                                                                     \
  constexpr TDefinicaoClienteSoap kCliente##versao{.NameSpaceProducao = VERO_VERSA_BASE caminho "/nfse.wsdl",  \
                                                   .NameSpaceHomologacao = VERO_VERSA_BASE caminho "/nfse.wsdl", \
                                                   .Operacoes = kOperacoes##versao,                           \
                                                   .Limpeza = kLimpezaPadrao,                                       \
                                                   .FonteNameSpace = TFonteNameSpace::ModeloTexto};
VERO_VERSA_CLIENTE(200, "")
VERO_VERSA_CLIENTE(201, "/webservice")
VERO_VERSA_CLIENTE(202, "/webservices/2.02")
VERO_VERSA_CLIENTE(204, "/webservices/2.04")
#undef VERO_VERSA_CLIENTE
#undef VERO_VERSA_BASE

// The withholding party: taker "1", provider "2", none empty; the
// intermediary has no code.
constexpr std::array<std::string_view, 3> kCodigosRetencao{"1", "2", ""};
constexpr std::array<int, 3> kValoresRetencao{static_cast<int>(RR::rtTomador), static_cast<int>(RR::rtPrestador),
                                              static_cast<int>(RR::rtNenhum)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::ResponsavelRetencao, {kCodigosRetencao, kValoresRetencao}}};

constexpr TVersaoNFSe kVersoes200[] = {TVersaoNFSe::ve200};
constexpr TVersaoNFSe kVersoes201[] = {TVersaoNFSe::ve201};
constexpr TVersaoNFSe kVersoes202[] = {TVersaoNFSe::ve202};
constexpr TVersaoNFSe kVersoes204[] = {TVersaoNFSe::ve204};

// The opening "<" + root + " " of an operation's message; "" for another.
std::string_view RaizDaOperacao(TMetodo m) {
  switch (m) {
    case TMetodo::tmRecepcionar: return "EnviarLoteRpsEnvio";
    case TMetodo::tmConsultarLote: return "ConsultarLoteRpsEnvio";
    case TMetodo::tmConsultarNFSePorRps: return "ConsultarNfseRpsEnvio";
    case TMetodo::tmConsultarNFSePorFaixa: return "ConsultarNfseFaixaEnvio";
    case TMetodo::tmConsultarNFSeServicoPrestado: return "ConsultarNfseServicoPrestadoEnvio";
    case TMetodo::tmConsultarNFSeServicoTomado: return "ConsultarNfseServicoTomadoEnvio";
    case TMetodo::tmCancelarNFSe: return "CancelarNfseEnvio";
    case TMetodo::tmGerar: return "GerarNfseEnvio";
    case TMetodo::tmRecepcionarSincrono: return "EnviarLoteRpsSincronoEnvio";
    case TMetodo::tmSubstituirNFSe: return "SubstituirNfseEnvio";
    default: return {};
  }
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoVersaTecnologia200{
    .Geral = kGeral200,
    .Assinar = pv::kAssinaAteGerar,
    .Versoes = kVersoes200,
    .Operacoes = &kCliente200,
    .Escritor = "TNFSeW_VersaTecnologia200",
    .Leitor = "TNFSeR_ABRASFv2",
    .Tabelas = kTabelas,
};
extern const TDefinicaoProvedor kDefinicaoVersaTecnologia201{
    .WebServices = kWebServices201,
    .Schema = "nfse_v201.xsd",
    .Versoes = kVersoes201,
    .Operacoes = &kCliente201,
    .Escritor = "TNFSeW_VersaTecnologia201",
    .Leitor = "TNFSeR_ABRASFv2",
};
extern const TDefinicaoProvedor kDefinicaoVersaTecnologia202{
    .WebServices = kWebServices202,
    .Schema = "nfse_v202.xsd",
    .Versoes = kVersoes202,
    .Operacoes = &kCliente202,
    .Escritor = "TNFSeW_VersaTecnologia202",
    .Leitor = "TNFSeR_ABRASFv2",
};
extern const TDefinicaoProvedor kDefinicaoVersaTecnologia204{
    .WebServices = kWebServices204,
    .MsgDados = kMsgDados204,
    .Assinar = kAssinar204,
    .Versoes = kVersoes204,
    .Operacoes = &kCliente204,
    .Escritor = "TNFSeW_VersaTecnologia204",
    .Leitor = "TNFSeR_ABRASFv2",
};

// ======== 2.00, and what the others share ========

std::string TVozuNFSeProviderVersaTecnologia200::NameSpaceDoAmbiente() {
  const TConfigWebServices& ws = GetConfigWebServices();
  return Componente().Configuracoes().WebServices().AmbienteCodigo() == 1 ? ws.Producao.NameSpace
                                                                           : ws.Homologacao.NameSpace;
}

void TVozuNFSeProviderVersaTecnologia200::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderVersaTecnologia200Base::ValidarSchema(AResposta, AMetodo);
  const std::string_view raiz = RaizDaOperacao(AMetodo);
  if (raiz.empty()) return;
  const std::string antiga = "xmlns=\"" + GetConfigWebServices().Producao.XMLNameSpace + "\"";
  std::string nova = "xmlns=\"" + NameSpaceDoAmbiente() + "\"";
  if (GetConfigWebServices().VersaoDados == "2.01")
    if (const size_t p = nova.find("/webservice"); p != std::string::npos) nova.erase(p, 11);
  const std::string r(raiz);
  const std::string conteudo =
      vero::foundation::RetornarConteudoEntre(AResposta.XmlEnvio(), "<" + r + " " + antiga + ">", "</" + r + ">");
  AResposta.SetXmlEnvio("<" + r + " " + nova + ">" + conteudo + "</" + r + ">");
}

std::string TVozuNFSeProviderVersaTecnologia200::ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) {
  switch (t) {
    case RR::rtTomador: return "1 - Tomador";
    case RR::rtPrestador: return "2 - Prestador";
    default: return "";
  }
}

void TVozuNFSeProviderVersaTecnologia200::GerarMsgDadosCancelaComMunicipio(TNFSeCancelaNFSeResponse& AResposta,
                                                                           TNFSeParamsResponse& p) {
  namespace f = vero::foundation;
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const auto elemento = [&T](const std::string& nome, const std::string& valor) {
    return "<" + T + nome + ">" + f::EscaparTextoXml(valor) + "</" + T + nome + ">";
  };
  AResposta.SetXmlEnvio(
      "<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + T + "Pedido>" + "<" + T + "InfPedidoCancelamento" + p.IdAttr +
      ">" + "<" + T + "IdentificacaoNfse>" + elemento("Numero", inf.NumeroNFSe) + p.Extra1 + "<" + T + "CpfCnpj>" +
      GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" + GetInscMunic(InscMunEmitente(), T) +
      elemento("CodigoMunicipio", std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio())) + p.Extra3 +
      "</" + T + "IdentificacaoNfse>" + elemento("CodigoCancelamento", inf.CodCancelamento) + p.Extra2 + "</" + T +
      "InfPedidoCancelamento>" + "</" + T + "Pedido>" + "</" + P + p.TagEnvio + ">");
}

// ======== 2.01 and 2.02 ========

namespace {

// The messages in the city's production XML namespace, the header in the
// environment's namespace.
template <typename TProvedor>
void NameSpacesDaCidade(TProvedor& AProvedor, const std::string& ANameSpaceCabecalho) {
  AProvedor.SetXmlNameSpace(AProvedor.GetConfigWebServices().Producao.XMLNameSpace);
  AProvedor.GetConfigMsgDados().Cabecalho = AProvedor.GerarCabecalho(ANameSpaceCabecalho);
}

std::string PastaDaCidade(const std::string& APasta, const std::string& ACodIBGE) {
  return APasta + ACodIBGE + "/";
}

}  // namespace

void TVozuNFSeProviderVersaTecnologia201::Configuracao() {
  TVozuNFSeProviderVersaTecnologia201Base::Configuracao();
  NameSpacesDaCidade(*this, NameSpaceDoAmbiente());
}

std::string TVozuNFSeProviderVersaTecnologia201::GetSchemaPath() {
  return PastaDaCidade(TVozuNFSeProviderVersaTecnologia201Base::GetSchemaPath(), GetConfigGeral().CodIBGE);
}

void TVozuNFSeProviderVersaTecnologia201::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                                   TNFSeParamsResponse& AParams) {
  GerarMsgDadosCancelaComMunicipio(AResposta, AParams);
}

void TVozuNFSeProviderVersaTecnologia202::Configuracao() {
  TVozuNFSeProviderVersaTecnologia202Base::Configuracao();
  NameSpacesDaCidade(*this, NameSpaceDoAmbiente());
}

std::string TVozuNFSeProviderVersaTecnologia202::GetSchemaPath() {
  return PastaDaCidade(TVozuNFSeProviderVersaTecnologia202Base::GetSchemaPath(), GetConfigGeral().CodIBGE);
}

// ======== 2.04 ========

void TVozuNFSeProviderVersaTecnologia204::Configuracao() {
  TVozuNFSeProviderVersaTecnologia204Base::Configuracao();
  if (GetConfigGeral().Params.TemParametro("GerarGrupoIBSCBS")) {
    SetXmlNameSpace(kNameSpaceABRASFv2);
    GetConfigMsgDados().Cabecalho = GerarCabecalho(kNameSpaceABRASFv2);
    SetSchema("nfse.xsd");
  } else {
    NameSpacesDaCidade(*this, NameSpaceDoAmbiente());
    SetSchema("nfse_v204.xsd");
  }
}

std::string TVozuNFSeProviderVersaTecnologia204::GetSchemaPath() {
  const std::string pasta = TVozuNFSeProviderVersaTecnologia204Base::GetSchemaPath();
  if (GetConfigGeral().Params.TemParametro("GerarGrupoIBSCBS")) return pasta;
  return PastaDaCidade(pasta, GetConfigGeral().CodIBGE);
}

void TVozuNFSeProviderVersaTecnologia204::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                                   TNFSeParamsResponse& AParams) {
  GerarMsgDadosCancelaComMunicipio(AResposta, AParams);
}

}  // namespace vero::documents::nfse
