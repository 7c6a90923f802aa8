/*
 * Adapts the invoice provider base classes to two generations of the ISSNet service, 1.00 and
 * 2.04. Constant tables hold the settings, SOAP operations and reply cleaning, and are gathered in
 * kDefinicaoISSNet and kDefinicaoISSNet204; the methods replace the steps whose XML differs from
 * the base. Request text travels in the response object's XmlEnvio, which one step writes and a
 * later one may rewrite. In 1.00 ValidarSchema reshapes that text, so it must run after the
 * message is generated. In 2.04 the messages are built whole, and the link query is also checked
 * and its reply read here.
 */
#include "documents/nfse/providers/ISSNet/ISSNetProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/LeituraNos.h"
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
using conv::TMetodo;

// ======== 1.00 ========

#define VERO_VSD_ISSNET(arquivo) VERO_HOST_ISSNET "/webserviceabrasf/vsd/" arquivo
constexpr TDescricaoCampo<G> kGeral[] = {
    // No Id attribute on the batch nor on the cancellation.
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
};
// The "tc" prefix is also spelled out in the tags EnvolverCpfCnpj searches for; change it here
// alone and that method finds nothing and returns the XML unwrapped. The seven service file names
// recur in kSchemas, there without the host and folder, so a renamed file must be changed in both
// tables.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::PrefixoTipos>(), "tc"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::NameSpace>(), VERO_VSD_ISSNET("tipos_complexos.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_enviar_lote_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_situacao_lote_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_lote_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_nfse_rps_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_nfse_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_cancelar_nfse_envio.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLinkNFSe, &D::NameSpace>(),
                  VERO_VSD_ISSNET("servico_consultar_url_visualizacao_nfse_serie_envio.xsd")),
};
// Signs the batch and the cancellation; the queries have no entry here and keep the default.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
// Bare file names, unlike the full addresses used as namespaces in kMsgDados.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "servico_enviar_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSituacao>(), "servico_consultar_situacao_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "servico_consultar_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "servico_consultar_nfse_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "servico_consultar_nfse_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "servico_cancelar_nfse_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLinkNFSe>(), "servico_consultar_url_visualizacao_nfse_serie_envio.xsd"),
};

// The whole message, with the UTF-8 declaration, escaped in "xml" of an
// operation element in the service's default namespace.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resultado,
                           std::string_view resposta) {
  // Designated initialisers must follow the order in which TOperacaoSoap declares its members, so
  // a new one goes in its declared place and not simply at the end.
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgMensagem = "xml",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = resultado,
          .Resposta2 = resposta, .InserirAntesDe = "<", .Insercao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"};
}
// The argument must be a string literal, because the address is formed by joining adjacent
// literals at compile time: "CancelarNfse" gives the host followed by
// "/webservice/nfd/CancelarNfse".
#define VERO_ACAO_ISSNET(nome) VERO_HOST_ISSNET "/webservice/nfd/" nome
// The third name is the operation plus "Result", but the fourth follows no such pattern:
// RecepcionarLoteRps is answered by EnviarLoteRpsResposta, and ConsultaSituacaoLoteRPS by
// ConsultarSituacaoLoteRpsResposta. Take both from the service and do not derive one from the
// other.
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", VERO_ACAO_ISSNET("RecepcionarLoteRps"),
       "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", VERO_ACAO_ISSNET("ConsultarLoteRps"), "ConsultarLoteRpsResult",
       "ConsultarLoteRpsResposta"),
    // Case and wording as the service has them.
    Op(TMetodo::tmConsultarSituacao, "ConsultaSituacaoLoteRPS", VERO_ACAO_ISSNET("ConsultaSituacaoLoteRPS"),
       "ConsultaSituacaoLoteRPSResult", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNFSePorRPS", VERO_ACAO_ISSNET("ConsultarNFSePorRPS"),
       "ConsultarNFSePorRPSResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", VERO_ACAO_ISSNET("ConsultarNfse"), "ConsultarNfseResult",
       "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", VERO_ACAO_ISSNET("CancelarNfse"), "CancelarNfseResult",
       "CancelarNfseResposta"),
};
// Production and homologation share one namespace. The SOAP actions above repeat it as text
// through VERO_ACAO_ISSNET, so a change here has to be made in that macro too.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = VERO_HOST_ISSNET "/webservice/nfd",
    .NameSpaceHomologacao = VERO_HOST_ISSNET "/webservice/nfd",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaCompactaSemPrefixos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ======== 2.04 ========

using WS = TConfigWebServices;
using S = TVozuNFSeXServicosDispobilizados;
// The link query switched on here relies on the tmConsultarLinkNFSe entry in kOperacoes204 and on
// the link steps at the end of the file.
constexpr TDescricaoCampo<G> kGeral204[] = {
    // A backslash, "s", a backslash and "n".
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLinkNfse>(), "1"),
};
// The data version and the version attribute hold different values and are not meant to be kept
// equal; the standard header asked for in kDefinicaoISSNet204 needs both.
constexpr TDescricaoCampo<WS> kWebServices204[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
};
constexpr TDescricaoCampo<MD> kMsgDados204[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
// The batch query is the one query of kOperacoes204 without an entry here, so its signing stays at
// the default.
constexpr TDescricaoCampo<AS> kAssinar204[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLinkNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
    // The signatures refer to the "Id" its writer gives the declaration and
    // the batch: under "ID" they found none and signed the whole RPS, which
    // no longer holds once the RPS is inside its batch.
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "1"),
};

// Header and message as XML in the "nfse:" operation element; the action
// the service namespace, "/" and the operation.
constexpr TOperacaoSoap Op204(TMetodo m, std::string_view operacao, std::string_view resposta) {
  // The message goes inline and not escaped as in Op, so there is no result element holding text
  // to open and a single reply name is enough. The action is not passed either, since it is
  // derived from the namespace and the operation.
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Inline,
          .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = resposta};
}
// Reply names cannot be derived from the operation: ConsultarNfsePorFaixa answers
// ConsultarNfseFaixaResposta. Where 1.00 has one note query, this version has separate operations
// for range, rendered and taken services, and it has no batch status query.
constexpr TOperacaoSoap kOperacoes204[] = {
    Op204(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op204(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op204(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op204(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op204(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    Op204(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op204(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResposta"),
    Op204(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op204(TMetodo::tmConsultarLinkNFSe, "ConsultarUrlNfse", "ConsultarUrlNfseResposta"),
    Op204(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    // Its answer is not named "...Resposta".
    Op204(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult"),
};
// The order matters. ParseText turns "A &amp; B" into "A & B", and the replacement then restores
// "A &amp; B" so that the XML can be parsed. Replacing first would turn "&lt;" into "&amp;lt;",
// and the decoding would then leave "&lt;" where a tag should open.
constexpr TLimpeza kLimpeza204[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    // A decoded ampersand of a text is escaped again before the reply is
    // read.
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};
// The actions are derived from this namespace, so unlike in 1.00 there is no second copy of it in
// the operation table.
constexpr TDefinicaoClienteSoap kCliente204{
    .NameSpaceProducao = kNameSpaceServicoISSNet204,
    .NameSpaceHomologacao = kNameSpaceServicoISSNet204,
    .Operacoes = kOperacoes204,
    .Limpeza = kLimpeza204,
};

constexpr TVersaoNFSe kVersoes204[] = {TVersaoNFSe::ve204};

}  // namespace

// The writer and reader are chosen by name as text, so the compiler does not catch a misspelling.
// The tables are referred to from here and have static storage, which keeps them valid for the
// whole run.
extern const TDefinicaoProvedor kDefinicaoISSNet{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Schema = "***",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSNet",
    .Leitor = "TNFSeR_ISSNet",
};

// Members left out, such as Schemas and Schema, keep the defaults of TDefinicaoProvedor; nothing
// is inherited from the 1.00 definition.
extern const TDefinicaoProvedor kDefinicaoISSNet204{
    .Geral = kGeral204,
    .WebServices = kWebServices204,
    .MsgDados = kMsgDados204,
    .Assinar = kAssinar204,
    .Versoes = kVersoes204,
    .Operacoes = &kCliente204,
    .Escritor = "TNFSeW_ISSNet204",
    .Leitor = "TNFSeR_ISSNet204",
    // The header once both versions are set.
    .CabecalhoPadrao = true,
};

// Wraps what stands between the first <tc:Cnpj> and the first <tc:InscricaoMunicipal>:
// "<tc:Cnpj>1</tc:Cnpj><tc:InscricaoMunicipal>" becomes
// "<tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>". Later occurrences are
// left alone. Call it once per message, as a second pass would wrap again.
std::string TVozuNFSeProviderISSNet::EnvolverCpfCnpj(const std::string& AXml) {
  const size_t i = AXml.find("<tc:Cnpj>");
  const size_t j = AXml.find("<tc:InscricaoMunicipal>");
  // With either tag missing, or the registration placed before the CNPJ, there is no span to wrap
  // and the XML goes back unchanged.
  if (i == std::string::npos || j == std::string::npos || j < i) return AXml;
  return AXml.substr(0, i) + "<tc:CpfCnpj>" + AXml.substr(i, j - i) + "</tc:CpfCnpj>" + AXml.substr(j);
}

// Last reshaping of the 1.00 messages. A cancellation gets its outer element here and returns
// without the base validation; every other message is adjusted and then handed to the base.
void TVozuNFSeProviderISSNet::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  std::string xml = AResposta.XmlEnvio();
  if (AMetodo == TMetodo::tmCancelarNFSe) {
    // GerarMsgDadosCancelaNFSe put these namespaces on <Pedido>; they are taken off there and
    // declared once on the outer element. The search needs the exact same text, so both places
    // must use NamespacesCancelamento. The npos test matters because erase throws on a position
    // past the end.
    if (const size_t p = xml.find(NamespacesCancelamento); p != std::string::npos)
      xml.erase(p, NamespacesCancelamento.size());
    AResposta.SetXmlEnvio("<p1:CancelarNfseEnvio" + NamespacesCancelamento + ">" + xml + "</p1:CancelarNfseEnvio>");
    return;
  }
  // Must precede the base call, which works on the text stored in the response.
  AResposta.SetXmlEnvio(EnvolverCpfCnpj(xml));
  TVozuNFSeProviderISSNetBase::ValidarSchema(AResposta, AMetodo);
}

void TVozuNFSeProviderISSNet::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& p) {
  namespace f = vero::foundation;
  // Overwrites the caller's namespace, as p is a reference. ValidarSchema later looks for exactly
  // this text.
  p.NameSpace = NamespacesCancelamento;
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo2;
  // Does not escape its value, so each caller passes text already escaped or reduced to digits.
  // With P as "tc:", elemento("Numero", "12") gives <tc:Numero>12</tc:Numero>.
  const auto elemento = [&](std::string_view nome, const std::string& valor) {
    return "<" + P + std::string(nome) + ">" + valor + "</" + P + std::string(nome) + ">";
  };
  // <Pedido> itself carries no prefix, while the elements written inside it take P. The CNPJ is
  // reduced to digits, so "12.345.678/0001-95" goes out as 12345678000195.
  AResposta.SetXmlEnvio("<Pedido" + p.NameSpace + ">" + "<" + P + "InfPedidoCancelamento" + p.IdAttr + ">" + "<" + P +
                        "IdentificacaoNfse>" + elemento("Numero", f::EscaparTextoXml(inf.NumeroNFSe)) +
                        elemento("Cnpj", f::OnlyNumber(CNPJEmitente())) + GetInscMunic(InscMunEmitente(), P) +
                        elemento("CodigoMunicipio", f::EscaparTextoXml(GetConfigGeral().CodIBGE)) + "</" + P +
                        "IdentificacaoNfse>" + elemento("CodigoCancelamento", f::EscaparTextoXml(inf.CodCancelamento)) +
                        p.Extra1 + "</" + P + "InfPedidoCancelamento>" + "</Pedido>");
}

// ======== 2.04 steps ========

namespace {
namespace f = vero::foundation;
// Escapes its text: Elem("Serie", "A&B") gives <Serie>A&amp;B</Serie>. Nested elements must
// therefore be joined by hand, since their tags would be escaped too. An empty text still yields
// the element.
std::string Elem(std::string_view nome, const std::string& texto) {
  return "<" + std::string(nome) + ">" + f::EscaparTextoXml(texto) + "</" + std::string(nome) + ">";
}
}  // namespace

std::string TVozuNFSeProviderISSNet204::NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) {
  using N = TnfseNaturezaOperacao;
  // Only the codes worded differently here have a case; others, such as no3, get the base
  // description.
  switch (t) {
    case N::no1: return "1 - Exigível";
    case N::no2: return "2 - Não Incidência";
    case N::no4: return "4 - Exportação";
    case N::no5: return "5 - Imunidade";
    case N::no6: return "6 - Exigibilidade Suspensa por Decisão Judicial";
    case N::no7: return "7 - Exigibilidade Suspensa por Processo Administrativo";
    default: return TVozuNFSeProviderISSNet204Base::NaturezaOperacaoDescricao(t);
  }
}

std::string TVozuNFSeProviderISSNet204::Prestador(std::string_view AElemento) {
  const std::string e(AElemento);
  // The results of GetCpfCnpj and GetInscMunic are inserted as they come and not through Elem,
  // which would escape any tags in them.
  return "<" + e + "><CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), "") + "</CpfCnpj>" + GetInscMunic(InscMunEmitente(), "") +
         "</" + e + ">";
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                             TNFSeParamsResponse& p) {
  std::string xml = "<" + p.TagEnvio + p.NameSpace + ">" + Prestador() + Elem("Protocolo", AResposta.Protocolo);
  // The batch number is sent only when the configuration asks for it; the protocol always goes.
  if (GetConfigMsgDados().ConsultaLoteComNumeroLote) xml += Elem("NumeroLote", AResposta.Lote);
  AResposta.SetXmlEnvio(xml + "</" + p.TagEnvio + ">");
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                                TNFSeParamsResponse& p) {
  // The RPS identification comes before the provider here, the reverse of the batch and link
  // queries. The values are not checked at this point, so an empty one becomes an empty element.
  AResposta.SetXmlEnvio("<" + p.TagEnvio + p.NameSpace + "><Pedido><IdentificacaoRps>" +
                        Elem("Numero", AResposta.NumRPS) + Elem("Serie", AResposta.Serie) +
                        Elem("Tipo", AResposta.Tipo) + "</IdentificacaoRps>" + Prestador() + "</Pedido></" +
                        p.TagEnvio + ">");
}

void TVozuNFSeProviderISSNet204::EmPedido(TNFSeWebserviceResponse& AResposta, TNFSeParamsResponse& p,
                                          std::string_view ARaiz) {
  // The family's message, without prefixes: its content goes in "Pedido".
  const std::string& xml = AResposta.XmlEnvio();
  // The first ">" ends the root's start tag and the last "</" begins its end tag, so
  // "<A><Pagina>1</Pagina></A>" yields "<Pagina>1</Pagina>". No XML declaration may come before
  // the root, or its ">" would be taken instead. Without both marks the content is empty.
  const size_t abre = xml.find('>');
  const size_t fecha = xml.rfind("</");
  const std::string dentro = abre == std::string::npos || fecha == std::string::npos || fecha < abre
                                 ? std::string()
                                 : xml.substr(abre + 1, fecha - abre - 1);
  const std::string raiz(ARaiz);
  // The old root is dropped with its attributes, so the namespace is written again from p. The
  // content was copied beforehand, which keeps it intact while the stored text is replaced.
  AResposta.SetXmlEnvio("<" + raiz + p.NameSpace + "><Pedido>" + dentro + "</Pedido></" + raiz + ">");
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta,
                                                                  TNFSeParamsResponse& p) {
  // The base has to write its message first, because EmPedido rewraps whatever XmlEnvio holds. The
  // rendered and taken queries below work the same way, each with its own root name.
  TVozuNFSeProviderISSNet204Base::GerarMsgDadosConsultaNFSeporFaixa(AResposta, p);
  EmPedido(AResposta, p, "ConsultarNfseFaixaEnvio");
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                                         TNFSeParamsResponse& p) {
  TVozuNFSeProviderISSNet204Base::GerarMsgDadosConsultaNFSeServicoPrestado(AResposta, p);
  EmPedido(AResposta, p, "ConsultarNfseServicoPrestadoEnvio");
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                                                       TNFSeParamsResponse& p) {
  TVozuNFSeProviderISSNet204Base::GerarMsgDadosConsultaNFSeServicoTomado(AResposta, p);
  EmPedido(AResposta, p, "ConsultarNfseServicoTomadoEnvio");
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                         TNFSeParamsResponse& p) {
  // The configured city is sent only when AmbienteCodigo is 1; any other value sends the fixed
  // code, whatever the settings hold.
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  // Homologation answers for its own test city only.
  const std::string municipio = Componente().Configuracoes().WebServices().AmbienteCodigo() == 1
                                    ? std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio())
                                    : std::string("5002704");
  // The extra fragments are not placed in numeric order: Extra1 follows the note number, Extra3
  // the city code and Extra2 the cancellation code. The Id attribute and NameSpace2 belong to
  // InfPedidoCancelamento, not to the root.
  AResposta.SetXmlEnvio("<CancelarNfseEnvio" + p.NameSpace + "><Pedido>" + "<InfPedidoCancelamento" + p.IdAttr +
                        p.NameSpace2 + ">" + "<IdentificacaoNfse>" + Elem("Numero", inf.NumeroNFSe) + p.Extra1 +
                        "<CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), "") + "</CpfCnpj>" +
                        GetInscMunic(InscMunEmitente(), "") + Elem("CodigoMunicipio", municipio) + p.Extra3 +
                        "</IdentificacaoNfse>" + Elem("CodigoCancelamento", inf.CodCancelamento) + p.Extra2 +
                        "</InfPedidoCancelamento></Pedido></CancelarNfseEnvio>");
}

// Stops at the first failed check, leaving one error and no message built. Once the checks pass,
// it fills the parameters and calls the generator itself.
void TVozuNFSeProviderISSNet204::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const TInfConsultaLinkNFSe& inf = AResposta.InfConsultaLinkNFSe();
  if (CNPJEmitente().empty()) return AdicionarErro(AResposta, "X130", "Emitente.CNPJ não informado.");
  if (InscMunEmitente().empty()) return AdicionarErro(AResposta, "X129", "Emitente.InscMun não informada.");
  // Without a note number, one of RPS number, competence or issue date is enough, zero meaning not
  // given. An RPS number also needs series and type: number 7 without a series stops with X103,
  // while an issue date alone passes.
  if (inf.NumeroNFSe.empty()) {
    if (inf.NumeroRps == 0 && inf.Competencia == 0 && inf.DtEmissao == 0)
      return AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    if (inf.NumeroRps != 0 && inf.SerieRps.empty())
      return AdicionarErro(AResposta, "X103", "Série do Rps não informada.");
    if (inf.NumeroRps != 0 && inf.TipoRps.empty())
      return AdicionarErro(AResposta, "X104", "Tipo do Rps não informado.");
  }
  if (inf.Pagina == 0) return AdicionarErro(AResposta, "X132", "Página de retorno da consulta não informada.");
  TNFSeParamsResponse p;
  const TConfigMsgDados& md = GetConfigMsgDados();
  const TDocElement& el = md.ConsultarLinkNFSe;
  // The leading blank lets the declaration follow the tag name directly. For namespace "u", an
  // empty prefix gives xmlns="u", while prefix "ns" gives xmlns:ns="u" and sets Prefixo to "ns:".
  if (!el.NameSpace.empty()) {
    if (md.Prefixo.empty()) {
      p.NameSpace = " xmlns=\"" + el.NameSpace + "\"";
    } else {
      p.NameSpace = " xmlns:" + md.Prefixo + "=\"" + el.NameSpace + "\"";
      p.Prefixo = md.Prefixo + ":";
    }
  }
  p.TagEnvio = el.ElementoDoc;
  GerarMsgDadosConsultaLinkNFSe(AResposta, p);
}

void TVozuNFSeProviderISSNet204::GerarMsgDadosConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta,
                                                              TNFSeParamsResponse& p) {
  using vero::rtl::FormatDateTime;
  const TInfConsultaLinkNFSe& inf = AResposta.InfConsultaLinkNFSe();
  std::string criterio;
  // Exactly one criterion is sent, the first one given in the order note number, RPS, issue date,
  // competence. With both an RPS number and an issue date, the date is ignored.
  if (!inf.NumeroNFSe.empty()) {
    criterio = Elem("NumeroNfse", inf.NumeroNFSe);
  } else if (inf.NumeroRps != 0) {
    criterio = "<IdentificacaoRps>" + Elem("Numero", std::to_string(inf.NumeroRps)) + Elem("Serie", inf.SerieRps) +
               Elem("Tipo", inf.TipoRps) + "</IdentificacaoRps>";
  } else if (inf.DtEmissao != 0) {
    // A single issue date is sent as a period of one day, with the same start and end.
    const std::string dia = FormatDateTime("yyyy-mm-dd", inf.DtEmissao);
    criterio = "<PeriodoEmissao>" + Elem("DataInicial", dia) + Elem("DataFinal", dia) + "</PeriodoEmissao>";
  } else if (inf.Competencia != 0) {
    // The competence stands for its whole month: 10 February 2024 gives 2024-02-01 to 2024-02-29,
    // or to 2024-02-20 when that is today.
    int ano = 0, mes = 0, dia = 0;
    vero::rtl::DecodeDate(inf.Competencia, ano, mes, dia);
    const vero::rtl::TDateTime inicio = vero::rtl::EncodeDate(ano, mes, 1);
    // The month's last moment, or today when that is earlier.
    vero::rtl::TDateTime fim = vero::rtl::EncodeDateTime(ano, mes, vero::rtl::DaysInAMonth(ano, mes), 23, 59, 59, 999);
    const vero::rtl::TDateTime hoje = Agora();
    // Only the date is written out, so the time of day serves just this comparison.
    if (hoje < fim) fim = hoje;
    criterio = "<PeriodoCompetencia>" + Elem("DataInicial", FormatDateTime("yyyy-mm-dd", inicio)) +
               Elem("DataFinal", FormatDateTime("yyyy-mm-dd", fim)) + "</PeriodoCompetencia>";
  }
  AResposta.SetXmlEnvio("<ConsultarUrlNfseEnvio" + p.NameSpace + "><Pedido>" + Prestador() + criterio +
                        Elem("Pagina", std::to_string(inf.Pagina)) + "</Pedido></ConsultarUrlNfseEnvio>");
}

void TVozuNFSeProviderISSNet204::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  using leitura::Filho;
  using leitura::Texto;
  TVozuXmlDocument doc;
  // The nodes used below belong to doc, which must stay alive until the last text has been read.
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* lista = Filho(raiz, "ListaLinks");
  // Success means that the list is present. Without it the reply is read for error messages
  // instead.
  AResposta.Sucesso = lista != nullptr;
  if (lista == nullptr) {
    ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    return;
  }
  const std::vector<TVozuXmlNode*> links = lista->ChildNodes().FindAllLocal("Links");
  // A list that is present but holds no links is reported as X203.
  if (links.empty()) return AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (TVozuXmlNode* item : links) {
    TVozuXmlNode* nfse = Filho(item, "IdentificacaoNfse");
    if (nfse == nullptr) return;
    // An item without its RPS leaves its number and series empty.
    TVozuXmlNode* rps = Filho(item, "IdentificacaoRps");
    // The new item belongs to the response's collection, and r only refers to it.
    TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
    r.NumeroNota = Texto(nfse, "Numero");
    r.NumeroRps = Texto(rps, "Numero");
    r.SerieRps = Texto(rps, "Serie");
    r.Link = Texto(item, "UrlVisualizacaoNfse");
    r.UrlVerificaAutenticidade = Texto(item, "UrlVerificaAutenticidade");
    // An item without a link stays in the summaries but does not reach the response's own fields,
    // so those describe the last item that has one. With links for notes 10 and 12 but none for
    // 11, there are three summaries and the response shows note 12.
    if (r.Link.empty()) continue;
    AResposta.NumeroNota = r.NumeroNota;
    AResposta.NumeroRps = r.NumeroRps;
    AResposta.SerieRps = r.SerieRps;
    AResposta.Link = r.Link;
  }
}

}  // namespace vero::documents::nfse
