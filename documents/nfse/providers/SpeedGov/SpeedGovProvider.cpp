/*
 * Builds the ABRASF 1.00 messages by joining strings, on top of constant tables for namespaces,
 * signing, schemas and SOAP operations. The GerarMsgDados methods receive parameters holding the
 * prefixes and the message namespace, add the empty namespace for the children and store the XML
 * with SetXmlEnvio. The note query prepares its own parameters: PrepararConsultaNFSe collects the
 * criteria in p.Xml and then calls its message builder. Request values such as protocol and series
 * pass through Esc, and the issuer's CNPJ is reduced to its digits.
 */
#include "documents/nfse/providers/SpeedGov/SpeedGovProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovCodigos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using D = TDocElement;
using PT = TVozuNFSeXParticularidades;
using conv::TMetodo;

// A macro, so that the result is still a string literal and can be joined to its neighbours at
// compile time, as the Cabecalho row does in the middle of its XML. The argument must itself be a
// literal.
#define VERO_NS_SPEEDGOV(arquivo) "http://ws.speedgov.com.br/" arquivo

// Bound to the prefix "tipos" on the root of the protocol queries and the note query.
constexpr std::string_view kNameSpaceTipos = VERO_NS_SPEEDGOV("tipos_v1.xsd");

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::AtendeReformaTributaria>(), "1"),
};
// The file name that ends each service's namespace is also the schema named for it in kSchemas, so
// a new schema version has to be entered in both tables.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::NameSpace>(), VERO_NS_SPEEDGOV("enviar_lote_rps_envio_v1.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::NameSpace>(),
                  VERO_NS_SPEEDGOV("consultar_situacao_lote_rps_envio_v1.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::NameSpace>(),
                  VERO_NS_SPEEDGOV("consultar_lote_rps_envio_v1.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::NameSpace>(),
                  VERO_NS_SPEEDGOV("consultar_nfse_rps_envio_v1.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::NameSpace>(),
                  VERO_NS_SPEEDGOV("consultar_nfse_envio_v1.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(),
                  VERO_NS_SPEEDGOV("cancelar_nfse_envio_v1.xsd")),
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<cabecalho xmlns=\"" VERO_NS_SPEEDGOV("cabecalho_v1.xsd") "\" versao=\"1\">"
                  "<versaoDados xmlns=\"\">1</versaoDados></cabecalho>"),
    // Without effect: the emission's message step sets the batch's own.
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::NameSpaceRpsNoLote>(), "1"),
};
// The single Rps is left unsigned while the batch that holds it is signed. The queries have no row
// here.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "0"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "enviar_lote_rps_envio_v1.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSituacao>(), "consultar_situacao_lote_rps_envio_v1.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "consultar_lote_rps_envio_v1.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "consultar_nfse_rps_envio_v1.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "consultar_nfse_envio_v1.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "cancelar_nfse_envio_v1.xsd"),
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "1"),
};

// Header and message each a CDATA section; the operation's prefix is
// declared on the envelope with the ABRASF 1.00 namespace.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "header", .ArgMensagem = "parameters", .Forma = TFormaMensagem::CDATA,
          .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr auto kOperacoes = OperacoesABRASFv1<Op>("RecepcionarLoteRpsResposta");
// Production and homologation share one namespace, so the environment makes no difference to the
// envelope's declaration.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceABRASFv1,
    .NameSpaceHomologacao = kNameSpaceABRASFv1,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadraoSemPrefixos,
};

// Needed for any free text joined into a message: a series "A&B" would otherwise leave a bare
// ampersand, and the XML could not be parsed.
std::string Esc(const std::string& s) { return vero::foundation::EscaparTextoXml(s); }

// The leading space lets it follow a tag name directly. Unprefixed descendants inherit the empty
// namespace, so it is written once on each direct child of the root and not again further down.
const std::string kSemNameSpace = " xmlns=\"\"";

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSpeedGov{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Schema = "***",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SpeedGov",
    .Leitor = "TNFSeR_SpeedGov",
    .Tabelas = speedgov::kTabelas,
};

void TVozuNFSeProviderSpeedGov::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  // Set before the inherited builder runs, since that builder takes its namespaces from p.
  p.NameSpace2 = kSemNameSpace;
  TVozuNFSeProviderSpeedGovBase::GerarMsgDadosEmitir(AResposta, p);
}

// Serves the situation and batch queries, which differ only in the root's name. It also changes p:
// the "tipos" declaration is appended to NameSpace, so a second call with the same p would declare
// the prefix twice, which XML does not allow.
std::string TVozuNFSeProviderSpeedGov::ConsultaPorProtocolo(const std::string& ARaiz, const std::string& AProtocolo,
                                                            TNFSeParamsResponse& p) {
  // References into p, not copies; they hold their values because only NameSpace and NameSpace2
  // are changed below.
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  p.NameSpace += " xmlns:tipos=\"" + std::string(kNameSpaceTipos) + "\"";
  p.NameSpace2 = kSemNameSpace;
  // P goes before the message's own elements and T before the elements of the types schema. With P
  // empty and T as "tipos:", the root and Prestador stay bare while the number becomes
  // "tipos:Cnpj".
  return "<" + P + ARaiz + p.NameSpace + ">" + "<" + P + "Prestador" + p.NameSpace2 + ">" + "<" + T + "Cnpj>" +
         vero::foundation::OnlyNumber(CNPJEmitente()) + "</" + T + "Cnpj>" + GetInscMunic(InscMunEmitente(), T) +
         "</" + P + "Prestador>" + "<" + P + "Protocolo" + p.NameSpace2 + ">" + Esc(AProtocolo) + "</" + P +
         "Protocolo>" + "</" + P + ARaiz + ">";
}

void TVozuNFSeProviderSpeedGov::GerarMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta,
                                                              TNFSeParamsResponse& p) {
  // The root's name is fixed here and not taken from p.TagEnvio, as it is in the query by RPS. The
  // protocol is not checked: an empty one gives an empty element.
  AResposta.SetXmlEnvio(ConsultaPorProtocolo("ConsultarSituacaoLoteRpsEnvio", AResposta.Protocolo, p));
}

void TVozuNFSeProviderSpeedGov::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                             TNFSeParamsResponse& p) {
  AResposta.SetXmlEnvio(ConsultaPorProtocolo("ConsultarLoteRpsEnvio", AResposta.Protocolo, p));
}

// Adds no declaration for "tipos", so a prefix held in T must already be declared in p.NameSpace.
void TVozuNFSeProviderSpeedGov::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                                TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  p.NameSpace2 = kSemNameSpace;
  // IdentificacaoRps and Prestador are siblings under the root, so each needs the empty namespace
  // itself; the first one's declaration does not reach the second.
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "IdentificacaoRps" + p.NameSpace2 + ">" +
                        "<" + T + "Numero>" + Esc(AResposta.NumRPS) + "</" + T + "Numero>" + "<" + T + "Serie>" +
                        Esc(AResposta.Serie) + "</" + T + "Serie>" + "<" + T + "Tipo>" + Esc(AResposta.Tipo) + "</" +
                        T + "Tipo>" + "</" + P + "IdentificacaoRps>" + "<" + P + "Prestador" + p.NameSpace2 + ">" +
                        "<" + T + "Cnpj>" + vero::foundation::OnlyNumber(CNPJEmitente()) + "</" + T + "Cnpj>" +
                        GetInscMunic(InscMunEmitente(), T) + "</" + P + "Prestador>" + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderSpeedGov::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  // Chosen before the kind is refused below, so that an unsupported query still reports which
  // operation was asked for.
  switch (inf.tpConsulta) {
    case TtpConsulta::tcPorFaixa: AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa; break;
    case TtpConsulta::tcServicoPrestado: AResposta.Metodo = TMetodo::tmConsultarNFSeServicoPrestado; break;
    case TtpConsulta::tcServicoTomado: AResposta.Metodo = TMetodo::tmConsultarNFSeServicoTomado; break;
    case TtpConsulta::tcPorChave: AResposta.Metodo = TMetodo::tmConsultarNFSePorChave; break;
    default: AResposta.Metodo = TMetodo::tmConsultarNFSe; break;
  }
  if (inf.tpConsulta != TtpConsulta::tcPorNumero && inf.tpConsulta != TtpConsulta::tcPorPeriodo) {
    AdicionarErro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  // This method fills its own parameters, and all of them have to be in place before the builder
  // is called at the end.
  TNFSeParamsResponse p;
  const TDocElement& el = GetConfigMsgDados().ConsultarNFSe;
  DeclararNameSpace(el, p);
  // Has to follow DeclararNameSpace, which receives the same p: the tags of this message are
  // written without prefixes.
  p.Prefixo.clear();
  p.Prefixo2.clear();
  p.NameSpace += " xmlns:tipos=\"" + std::string(kNameSpaceTipos) + "\"";
  p.NameSpace2 = kSemNameSpace;
  // The criteria depend on which fields are filled, not on tpConsulta, and they add up: a query by
  // number that also has both dates carries the period too. With none filled, the message holds
  // only the Prestador.
  std::string criterios;
  // "12-A" is searched as 12; a text without digits drops the criterion instead of sending an
  // empty element.
  const std::string numero = vero::foundation::OnlyNumber(inf.NumeroIniNFSe);
  if (!numero.empty()) criterios += "<NumeroNfse" + p.NameSpace2 + ">" + numero + "</NumeroNfse>";
  // A period needs both ends. If either date is zero, no PeriodoEmissao is written and the other
  // date is left out as well.
  if (inf.DataInicial > 0 && inf.DataFinal > 0)
    criterios += "<PeriodoEmissao" + p.NameSpace2 + ">" + "<DataInicial>" +
                 vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial) + "</DataInicial>" + "<DataFinal>" +
                 vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal) + "</DataFinal>" + "</PeriodoEmissao>";
  if (!inf.CNPJTomador.empty())
    criterios += "<Tomador" + p.NameSpace2 + ">" + "<CpfCnpj>" + GetCpfCnpj(inf.CNPJTomador, "") + "</CpfCnpj>" +
                 GetInscMunic(inf.IMTomador, "") + "</Tomador>";
  // The CNPJ decides whether the block exists: a name or municipal registration given without it
  // is not sent.
  if (!inf.CNPJInter.empty()) {
    criterios += "<IntermediarioServico" + p.NameSpace2 + ">";
    // The system takes the name's digits only.
    if (!inf.RazaoInter.empty())
      criterios += "<RazaoSocial>" + vero::foundation::OnlyNumber(inf.RazaoInter) + "</RazaoSocial>";
    criterios += "<CpfCnpj>" + GetCpfCnpj(inf.CNPJInter, "") + "</CpfCnpj>" + GetInscMunic(inf.IMInter, "") +
                 "</IntermediarioServico>";
  }
  p.TagEnvio = el.ElementoDoc;
  // Carries the finished criteria to GerarMsgDadosConsultaNFSe, which puts them after the
  // Prestador.
  p.Xml = criterios;
  GerarMsgDadosConsultaNFSe(AResposta, p);
}

// Relies on TagEnvio, NameSpace, NameSpace2 and Xml as PrepararConsultaNFSe leaves them, and does
// not look at the prefixes. p.Xml is inserted unescaped because it is already markup; its values
// have to be made fit for XML when the criteria are built.
void TVozuNFSeProviderSpeedGov::GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta,
                                                          TNFSeParamsResponse& p) {
  AResposta.SetXmlEnvio("<" + p.TagEnvio + p.NameSpace + ">" + "<Prestador" + p.NameSpace2 + ">" + "<Cnpj>" +
                        vero::foundation::OnlyNumber(CNPJEmitente()) + "</Cnpj>" + GetInscMunic(InscMunEmitente(), "") +
                        "</Prestador>" + p.Xml + "</" + p.TagEnvio + ">");
}

void TVozuNFSeProviderSpeedGov::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                         TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  // Needed on Pedido alone, the root's only child; the unprefixed elements inside it inherit the
  // empty namespace.
  p.NameSpace2 = kSemNameSpace;
  // The municipality code comes from the general configuration, not from the cancellation data.
  // p.IdAttr and p.Extra1 are inserted as they stand, so the first must be empty or a complete
  // attribute with its leading space, and the second empty or well-formed XML.
  AResposta.SetXmlEnvio(
      "<" + P + "CancelarNfseEnvio" + p.NameSpace + ">" + "<" + P + "Pedido" + p.NameSpace2 + ">" + "<" + T +
      "InfPedidoCancelamento" + p.IdAttr + ">" + "<" + T + "IdentificacaoNfse>" + "<" + T + "Numero>" +
      Esc(inf.NumeroNFSe) + "</" + T + "Numero>" + "<" + T + "Cnpj>" + vero::foundation::OnlyNumber(CNPJEmitente()) +
      "</" + T + "Cnpj>" + GetInscMunic(InscMunEmitente(), T) + "<" + T + "CodigoMunicipio>" +
      Esc(GetConfigGeral().CodIBGE) + "</" + T + "CodigoMunicipio>" + "</" + T + "IdentificacaoNfse>" + "<" + T +
      "CodigoCancelamento>" + Esc(inf.CodCancelamento) + "</" + T + "CodigoCancelamento>" + p.Extra1 + "</" + T +
      "InfPedidoCancelamento>" + "</" + P + "Pedido>" + "</" + P + "CancelarNfseEnvio>");
}

}  // namespace vero::documents::nfse
