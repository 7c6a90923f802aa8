/*
 * Builds the XML requests of a DPS-based municipal service and reads its replies back into the
 * response object and the component's notes. A Preparar method checks the input, fills a parameter
 * object and hands it to its GerarMsgDados partner, which stores the text with SetXmlEnvio; the
 * tables below then choose the SOAP or REST operation by TMetodo. Replies enter through
 * TratarRetorno, which picks the reader for the service. Path and Method are provider state that
 * outlives one request, so what an earlier call left there matters to the next. Emission and the
 * query by DPS read notes in the national shape (NFSe, infNFSe), while the batch, list and
 * substitution readers expect the ABRASF shape (Nfse, InfNfse).
 */
#include "documents/nfse/providers/Coplan/CoplanAPIPropriaProvider.h"

#include <algorithm>
#include <functional>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::Atributo;
using leitura::DataHoraISO;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

// The four formats are set by enum ordinal, so "0" is right only while XML stays the first member
// of those enums; reordering them would change the format without any compile error here.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
};
// The ElementoDoc texts are more than labels: the emission, the batch query and the substitution
// copy them into TagEnvio and write them as the root of the message. The by-DPS query and the
// cancellation write their root as a literal, so changing a row alone does not rename those.
// LoteComPrestador is what makes the batch wrap the issuer in a Prestador element.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoInf>(), "LoteRps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "EnviarLoteRpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoInf>(), "LoteDps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoDoc>(), "EnviarLoteDpsSincronoEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoDoc>(), "GerarNfseEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "ConsultarLoteDpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoDoc>(), "ConsultarNfseDpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "InfPedidoCancelamento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "Pedido"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::SubstituirNFSe, &D::ElementoInf>(), "SubstituicaoNfse"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::SubstituirNFSe, &D::ElementoDoc>(), "SubstituirNfseEnvio"),
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
// Only the cancellation's flag is set here. The flags that decide whether each DPS is signed (Rps,
// RpsGerarNFSe, RpsSubstituirNFSe) are read by the emission and the substitution but keep whatever
// value they get outside this table.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The Coplan face's shape with the DPS names: the emissions on "nfse_web.",
// the queries on "nfse_ws."; the cancellation and the substitution go in a
// "nfse_ws." element with an "ANFSE_WEB." action.
#define VERO_COPLAN_API_OP(m, web, acao, servico, pedido, resposta)                                                  \
  TOperacaoSoap {                                                                                                    \
    .Metodo = m, .Operacao = web "." servico, .Prefixo = "trib", .NameSpace = TLocalNameSpace::Nenhum,               \
    .ArgCabecalho = "trib1:nfseCabecMsg", .ArgMensagem = "trib1:nfseDadosMsg", .Forma = TFormaMensagem::CDATA,       \
    .Acao = TFormaAcao::Texto, .TextoAcao = "Tributarioaction/" acao "." servico, .Resposta1 = "outputXML",          \
    .Resposta2 = resposta, .Antes = "<trib:" pedido ">", .Depois = "</trib:" pedido ">"                              \
  }
// Each row expands from one service name. The first gives the operation
// "nfse_web.RECEPCIONARLOTEDPS", the action "Tributarioaction/ANFSE_WEB.RECEPCIONARLOTEDPS" and
// the wrapper element "trib:Recepcionarlotedpsrequest" around the header and message arguments.
// The wrapper's spelling differs in case from the service name, so it is passed on its own and
// cannot be derived. tmConsultarNFSe has no row, which matches the X001 that PrepararConsultaNFSe
// gives for the query types it does not know.
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_COPLAN_API_OP(TMetodo::tmRecepcionar, "nfse_web", "ANFSE_WEB", "RECEPCIONARLOTEDPS",
                       "Recepcionarlotedpsrequest", "EnviarLoteDpsResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmRecepcionarSincrono, "nfse_web", "ANFSE_WEB", "RECEPCIONARLOTEDPSSINCRONO",
                       "Recepcionarlotedpssincronorequest", "EnviarLoteDpsSincronoResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmGerar, "nfse_web", "ANFSE_WEB", "GERARNFSE", "Gerarnfserequest", "GerarNfseResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmConsultarLote, "nfse_ws", "ANFSE_WS", "CONSULTARLOTEDPS", "Consultarlotedpsrequest",
                       "ConsultarLoteDpsResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmConsultarNFSePorRps, "nfse_ws", "ANFSE_WS", "CONSULTARNFSEPORDPS",
                       "Consultarnfsepordpsrequest", "ConsultarNfseRpsResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmConsultarNFSePorFaixa, "nfse_ws", "ANFSE_WS", "CONSULTARNFSEFAIXA",
                       "Consultarnfseporfaixarequest", "ConsultarNfseProFaixaResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmConsultarNFSeServicoPrestado, "nfse_ws", "ANFSE_WS", "CONSULTARNFSESERVICOPRESTADO",
                       "Consultarnfseservicoprestadorequest", "ConsultarNfseServicoPrestadoResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmConsultarNFSeServicoTomado, "nfse_ws", "ANFSE_WS", "CONSULTARNFSESERVICOTOMADO",
                       "Consultarnfseservicotomadorequest", "ConsultarNfseServicoTomadoResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmCancelarNFSe, "nfse_ws", "ANFSE_WEB", "CANCELARNFSE", "Cancelarnfserequest",
                       "CancelarNfseResposta"),
    VERO_COPLAN_API_OP(TMetodo::tmSubstituirNFSe, "nfse_ws", "ANFSE_WEB", "SUBSTITUIRNFSE", "Substituirnfserequest",
                       "SubstituirNfseResposta"),
};
#undef VERO_COPLAN_API_OP

// The national requests the provider keeps: their path and method as the
// national steps set them, no body with GET, the reply whole.
#define VERO_COPLAN_REST(m) \
  TOperacaoRest { .Metodo = m, .Path = "{Path}", .MimeType = "application/json", .Corpo = TCorpoRest::Nenhum }
// These methods have no row in kOperacoes, and that absence is what makes CriarServiceClient keep
// the Path the national steps prepared. Adding one of them to the SOAP table would clear its path.
constexpr TOperacaoRest kOperacoesRest[] = {
    VERO_COPLAN_REST(TMetodo::tmConsultarNFSePorChave), VERO_COPLAN_REST(TMetodo::tmConsultarEvento),
    VERO_COPLAN_REST(TMetodo::tmConsultarDFe),          VERO_COPLAN_REST(TMetodo::tmConsultarParam),
    VERO_COPLAN_REST(TMetodo::tmObterDANFSE),
};
#undef VERO_COPLAN_REST

// The prefixes used in kOperacoes are bound here: "trib" for the wrapper element and "trib1" for
// the header and message arguments. Renaming a prefix in one table and not in the other leaves the
// envelope with an unbound prefix, which an XML parser rejects.
constexpr std::string_view kDeclaracoes[] = {"xmlns:trib=\"Tributario\"", "xmlns:trib1=\"{NameSpace}\""};

// A PDF is kept as it came; every other reply loses its declarations,
// CDATA markers, line breaks and the system's namespace text.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::PararSeTiver, {}, {}, "%PDF-"},
    {TPassoLimpeza::RemoverTodasDeclaracoesXML},
    {TPassoLimpeza::RemoverCDATA},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::Substituir, "GX_KB_Tributario_Tributario", ""},
};
// Ties the operation tables to the two namespaces, one for production and one for homologation.
// The same object serves the provider definition and the lookup in CriarServiceClient, so both
// agree on which methods are SOAP.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceCoplanProducao,
    .NameSpaceHomologacao = kNameSpaceCoplanAPIHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    .Declaracoes = kDeclaracoes,
};

// The replies are ABRASF-shaped XML; the query by key is the national JSON.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Protocolo|ListaNfse|ListaMensagemRetorno|MensagemRetorno"},
    {TServicoNFSe::ConsultaLoteRps, "Situacao|SituacaoLoteRps|ListaNfse|ListaMensagemRetorno"},
    {TServicoNFSe::ConsultaNFSeporRps, "CompNfse|ListaMensagemRetorno|MensagemRetorno"},
    {TServicoNFSe::ConsultaNFSe, "ListaNfse|CompNfse|ListaMensagemRetorno|nfseXmlGZipB64"},
    {TServicoNFSe::CancelaNFSe, "RetCancelamento|RetornoCancelamento|ListaMensagemRetorno"},
    {TServicoNFSe::SubstituiNFSe, "RetSubstituicao|ListaMensagemRetorno"},
};

// Works on its own copy, so the caller's text keeps its breaks. Nothing is put in their place: a
// text with a CR and LF between "a" and "b" comes out as "ab".
std::string SemQuebras(std::string t) {
  std::erase(t, '\r');
  std::erase(t, '\n');
  return t;
}
// The first element of that local name in a text, with its own tags.
std::string ElementoDoTexto(const std::string& texto, std::string_view nome) {
  return fnd::SeparaDados(texto, nome, true);
}

}  // namespace

// A const object at namespace scope is local to its file unless it is declared extern, so the
// keyword is what lets other files refer to this definition.
extern const TDefinicaoProvedor kDefinicaoCoplanAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Retornos = kRetornos,
};

// ======== client, adjustments ========

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderCoplanAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  // Path may still hold the address part of an earlier REST query. It is cleared for methods found
  // in the SOAP table, so that an old path does not reach a SOAP client. A REST method is not
  // found there and keeps the path its Preparar step has just set.
  if (OperacaoSoap(kCliente, AMetodo) != nullptr) Path.clear();
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

// Hands the message on exactly as the GerarMsgDados methods wrote it; whatever the inherited
// method would do to the text does not happen for this provider.
std::string TVozuNFSeProviderCoplanAPIPropria::AjustarMsgDados(TMetodo, const std::string& AMsg) { return AMsg; }

// Swaps the opening tag, with all its attributes, for a bare one: a DPS tag carrying xmlns and a
// version becomes plain "<DPS>", or "<x:DPS>" when PrefixoTipos is "x". The cut is at the first
// '>', so the XML declaration has to be gone before the call, or only the declaration would be
// cut. The closing tag is left alone and must already carry the same prefix. A text without '>' is
// kept whole behind the new tag.
std::string TVozuNFSeProviderCoplanAPIPropria::PrepararRpsParaLote(const std::string& AXml) {
  const std::string& t = GetConfigMsgDados().PrefixoTipos;
  const size_t fim = AXml.find('>');
  return "<" + (t.empty() ? std::string() : t + ":") + "DPS>" + (fim == std::string::npos ? AXml : AXml.substr(fim + 1));
}

// The outer element takes Prefixo and the inner ones Prefixo2. Both are joined straight to the
// name, so they must bring their own colon, unlike PrefixoTipos, to which the code adds one. With
// empty prefixes and the name "Tomador" the result is a Tomador element holding CpfCnpj and then
// what GetInscMunic returns.
std::string TVozuNFSeProviderCoplanAPIPropria::BlocoParte(const TNFSeParamsResponse& p, std::string_view ANome,
                                                          const std::string& ACNPJ, const std::string& AIM) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  return "<" + P + std::string(ANome) + "><" + T + "CpfCnpj>" + GetCpfCnpj(ACNPJ, T) + "</" + T + "CpfCnpj>" +
         GetInscMunic(AIM, T) + "</" + P + std::string(ANome) + ">";
}

// The element name is a parameter because the issuer plays two roles: "Prestador" in most queries
// and "Consulente" when it asks for services it has taken.
std::string TVozuNFSeProviderCoplanAPIPropria::BlocoPrestador(const TNFSeParamsResponse& p, std::string_view ANome) {
  return BlocoParte(p, ANome, CNPJEmitente(), InscMunEmitente());
}

// ======== emission ========

std::string TVozuNFSeProviderCoplanAPIPropria::ListaDps(TNFSeWebserviceResponse& r, bool AAssinar, int AQuantidade) {
  // A negative AQuantidade means every note, and any other value is capped at the number loaded:
  // with three notes, -1 gives three, 1 gives one and 5 gives three. A signing failure returns an
  // empty text, which looks the same as an empty list, so callers must check r.Erros() and not the
  // returned text.
  const TConfigMsgDados& md = GetConfigMsgDados();
  TNotasFiscais& notas = Componente().NotasFiscais();
  const int n = AQuantidade < 0 ? notas.Count() : std::min(AQuantidade, notas.Count());
  std::string lista;
  for (int i = 0; i < n; ++i) {
    TNotaFiscal& nota = notas.Items(i);
    // The unsigned XML is stored in the note before signing is tried, so a note whose signature
    // fails still holds its own text and not one from an earlier run.
    std::string xml = DpsDaNota(nota, true);
    nota.XmlRps = xml;
    if (AAssinar) {
      // The element to sign must be named as it stands in the XML, prefix included, so
      // PrefixoTipos gets its colon here. AssinarDps works on xml in place, which is why the
      // note's text is assigned again afterwards.
      if (!AssinarDps(r, xml, md.PrefixoTipos.empty() ? "DPS" : md.PrefixoTipos + ":DPS", md.XmlRps.ElementoInf))
        return {};
      nota.XmlRps = xml;
    }
    // The saved file is named after the digits of the note's ID, and it gets the full XML with
    // namespaces. The batch receives a reduced copy from the next line; nota.XmlRps itself is not
    // cut.
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    lista += PrepararRpsParaLote(fnd::RemoverDeclaracaoXML(nota.XmlRps));
  }
  // Line breaks leave only the joined list, so the text kept in each note may still have them.
  return SemQuebras(lista);
}

void TVozuNFSeProviderCoplanAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  // The checks run one after the other without returning, so the caller sees all the problems at
  // once. With no notes, MinRps at 1 and a batch mode, both X002 and X005 are reported.
  if (r.Lote.empty()) AdicionarErro(r, "X111", "Número do Lote não informado.");
  if (notas.Count() == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de RPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " RPS)" +
                      " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  // The minimum belongs to batches; a single emission would otherwise fail whenever the service
  // asks for more than one DPS per batch.
  if (notas.Count() < r.MinRps && r.ModoEnvio != TmodoEnvio::meUnitario)
    AdicionarErro(r, "X005",
                  "Conjunto de RPS transmitidos (mínimo de " + std::to_string(r.MinRps) + " RPS)" +
                      ". Quantidade atual: " + std::to_string(notas.Count()));
  if (r.Erros().Count() != 0) return;

  const TConfigMsgDados& md = GetConfigMsgDados();
  // Any mode that is neither synchronous nor single, the test mode included, falls through to the
  // asynchronous batch element.
  const TDocElement& E = r.ModoEnvio == TmodoEnvio::meLoteSincrono ? md.LoteRpsSincrono
                         : r.ModoEnvio == TmodoEnvio::meUnitario   ? md.GerarNFSe
                                                                   : md.LoteRps;
  TNFSeParamsResponse p = ParametrosDps(E, md.LoteRps, false);
  p.TagEnvio = E.ElementoDoc;
  const TConfigAssinar& a = GetConfigAssinar();
  const bool lote = r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono ||
                    r.ModoEnvio == TmodoEnvio::meTeste;
  // Batches and single emissions have separate signing switches. With a.Rps on and a.RpsGerarNFSe
  // off, a batch has each DPS signed but a single emission goes without. A mode outside both
  // groups is not signed here.
  const bool assinar = (a.Rps && lote) || (a.RpsGerarNFSe && r.ModoEnvio == TmodoEnvio::meUnitario);
  p.Xml = ListaDps(r, assinar, -1);
  // Needed because ListaDps answers a failed signature with an empty text; without this stop a
  // batch with no DPS in it would be built.
  if (r.Erros().Count() != 0) return;
  p.IdAttr = DefinirIDLote(r.Lote);
  const TConfigWebServices& ws = GetConfigWebServices();
  // Attributes are stored with their leading space because they are joined directly to the tag
  // name. An attribute name of "versao" and a data version of "1.00" give ' versao="1.00"'. With
  // no attribute name configured, Versao stays as ParametrosDps left it.
  if (!ws.NomeAtributoVersao.empty()) p.Versao = " " + ws.NomeAtributoVersao + "=\"" + ws.VersaoDados + "\"";
  GerarMsgDadosEmitir(r, p);
  // Method is shared by all requests of the provider, and the query by key sets it to "GET", so it
  // is set again here and not assumed.
  Method = "POST";
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosEmitir(TNFSeEmiteResponse& r, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string& R = p.TagEnvio;
  // This test must accept the same modes as the lote flag in PrepararEmitir. If a batch mode were
  // missing here, its DPS would be signed under the batch rule but sent without batch number,
  // issuer or quantity.
  if (r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono ||
      r.ModoEnvio == TmodoEnvio::meTeste) {
    std::string prestador = "<" + T + "CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" +
                            GetInscMunic(InscMunEmitente(), T);
    // With LoteComPrestador on, as kMsgDados sets it, the issuer's identification goes inside a
    // Prestador element; otherwise CpfCnpj and the registration stand directly in the batch.
    if (GetConfigMsgDados().LoteComPrestador) prestador = "<" + T + "Prestador>" + prestador + "</" + T + "Prestador>";
    // QuantidadeDps is the component's note count, not a count of what p.Xml holds. The two agree
    // because PrepararEmitir asks ListaDps for all notes; a partial list would need its own count.
    // The batch number is escaped since it is free text, while p.Xml is finished markup and must
    // not be.
    r.SetXmlEnvio("<" + P + R + p.NameSpace + " xmlns:ns2=\"" + std::string(kNameSpaceAssinaturaXml) + "\">" + "<" + P +
                  "LoteDps" + p.NameSpace2 + p.IdAttr + p.Versao + ">" + "<" + T + "NumeroLote>" +
                  fnd::EscaparTextoXml(r.Lote) + "</" + T + "NumeroLote>" + prestador + "<" + T + "QuantidadeDps>" +
                  std::to_string(Componente().NotasFiscais().Count()) + "</" + T + "QuantidadeDps>" + "<" + T +
                  "ListaDps>" + p.Xml + "</" + T + "ListaDps>" + "</" + P + "LoteDps>" + "</" + P + R + ">");
    return;
  }
  // A single emission has no batch layer: the DPS stands directly under the root, so IdAttr and
  // Versao are not used on this path.
  r.SetXmlEnvio("<" + P + R + p.NameSpace + ">" + p.Xml + "</" + P + R + ">");
}

// ======== queries ========

void TVozuNFSeProviderCoplanAPIPropria::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  // Only the protocol is required. The batch number joins the message when
  // ConsultaLoteComNumeroLote is on and is not checked, so a caller using that setting has to fill
  // it.
  if (r.Protocolo.empty()) {
    AdicionarErro(r, "X101", "Número do Protocolo não informado.");
    return;
  }
  const TDocElement& E = GetConfigMsgDados().ConsultarLote;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  p.TagEnvio = E.ElementoDoc;
  GerarMsgDadosConsultaLoteRps(r, p);
  Method = "POST";
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r,
                                                                     TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  std::string lote;
  if (GetConfigMsgDados().ConsultaLoteComNumeroLote)
    lote = "<" + P + "NumeroLote>" + fnd::EscaparTextoXml(r.Lote) + "</" + P + "NumeroLote>";
  r.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + BlocoPrestador(p, "Prestador") + "<" + P + "Protocolo>" +
                fnd::EscaparTextoXml(r.Protocolo) + "</" + P + "Protocolo>" + lote + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderCoplanAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  if (r.NumRPS.empty()) {
    AdicionarErro(r, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  const TDocElement& E = GetConfigMsgDados().ConsultarNFSeRps;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  p.TagEnvio = "ConsultarNfseDpsEnvio";
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  // Punctuation has to go before the length is tested below: a CPF written with dots and dash has
  // 14 characters and would be taken for a CNPJ.
  const std::string cnpj = fnd::OnlyNumber(emitente.CNPJ);
  // Rebuilds the national DPS identifier, 45 characters when the values fit: "DPS", municipality
  // (7), kind of registration (1 for CPF, 2 for CNPJ), registration (14), series (5) and number
  // (15). Municipality 1234567, CPF 12345678901, series 1 and number 42 give "DPS", "1234567",
  // "1", "00012345678901", "00001" and "000000000000042" in a row. It has to equal the ID the DPS
  // was issued with, or the service finds nothing.
  p.Extra1 = "DPS" + fnd::Poem_Zeros(vero::rtl::Trim(emitente.DadosEmitente.CodigoMunicipio), 7) +
             (cnpj.size() == 11 ? "1" : "2") + fnd::PadLeft(cnpj, 14, '0') + fnd::Poem_Zeros(r.Serie, 5) +
             fnd::Poem_Zeros(r.NumRPS, 15);
  GerarMsgDadosConsultaNFSeporRps(r, p);
  Method = "POST";
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r,
                                                                        TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  // Unlike the batch query, the identifier comes before the issuer. Extra1 must already hold the
  // full DPS identifier, since this method adds no padding.
  r.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "IdentificacaoDPS>" +
                fnd::EscaparTextoXml(p.Extra1) + "</" + P + "IdentificacaoDPS>" + BlocoPrestador(p, "Prestador") +
                "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderCoplanAPIPropria::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r) {
  const TtpConsulta tipo = r.InfConsultaNFSe().tpConsulta;
  // The first switch fixes the method, which selects the SOAP or REST row, and the second builds
  // the message. They group the query types alike and must be changed together, or a message would
  // go to another operation. Number, range and period share the range query.
  switch (tipo) {
    case TtpConsulta::tcPorNumero:
    case TtpConsulta::tcPorFaixa:
    case TtpConsulta::tcPorPeriodo: r.Metodo = TMetodo::tmConsultarNFSePorFaixa; break;
    case TtpConsulta::tcServicoPrestado: r.Metodo = TMetodo::tmConsultarNFSeServicoPrestado; break;
    case TtpConsulta::tcServicoTomado: r.Metodo = TMetodo::tmConsultarNFSeServicoTomado; break;
    case TtpConsulta::tcPorChave: r.Metodo = TMetodo::tmConsultarNFSePorChave; break;
    default: r.Metodo = TMetodo::tmConsultarNFSe; break;
  }
  switch (tipo) {
    case TtpConsulta::tcPorNumero:
    case TtpConsulta::tcPorFaixa:
    case TtpConsulta::tcPorPeriodo: PrepararConsultaNFSeporFaixa(r); break;
    case TtpConsulta::tcServicoPrestado: PrepararConsultaNFSeServicoPrestado(r); break;
    case TtpConsulta::tcServicoTomado: PrepararConsultaNFSeServicoTomado(r); break;
    // The call is qualified with the base class, so the national preparation runs for the key. It
    // is the one query here that goes out as REST, hence "GET" below.
    case TtpConsulta::tcPorChave: TVozuNFSeProviderCoplanAPIPropriaBase::PrepararConsultaNFSeporChave(r); break;
    default: AdicionarErro(r, "X001", "Serviço não implementado pelo Provedor."); return;
  }
  Method = tipo == TtpConsulta::tcPorChave ? "GET" : "POST";
}

void TVozuNFSeProviderCoplanAPIPropria::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r) {
  // The final number is written only when it differs from the first or when FaixaComNumeroFinal
  // asks for it. Numbers 10 to 15 give both elements; 10 to 10 give only NumeroNfseInicial by
  // default. Both are reduced to digits before they are compared, so a difference in punctuation
  // does not count.
  const TDocElement& E = GetConfigMsgDados().ConsultarNFSePorFaixa;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  r.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  const TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string ini = fnd::OnlyNumber(inf.NumeroIniNFSe), fin = fnd::OnlyNumber(inf.NumeroFinNFSe);
  std::string final;
  if (fin != ini || GetConfigGeral().FaixaComNumeroFinal)
    final = "<" + T + "NumeroNfseFinal>" + fin + "</" + T + "NumeroNfseFinal>";
  p.Xml = "<" + P + "Faixa>" + "<" + T + "NumeroNfseInicial>" + ini + "</" + T + "NumeroNfseInicial>" + final + "</" +
          P + "Faixa>";
  GerarMsgDadosConsultaNFSeporFaixa(r, p);
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r,
                                                                          TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  // p.Xml is the part that varies between queries, set between the issuer and the page number. The
  // services-rendered query goes through here too, so a change to this layout affects both.
  r.SetXmlEnvio("<" + P + "ConsultarNfseEnvio" + p.NameSpace + ">" + BlocoPrestador(p, "Prestador") + p.Xml + "<" + P +
                "Pagina>" + std::to_string(r.InfConsultaNFSe().Pagina) + "</" + P + "Pagina>" + "</" + P +
                "ConsultarNfseEnvio>");
}

namespace {

// The number, the period and the parties of the services queries.
std::string FiltrosServicos(const TInfConsultaNFSe& inf, const std::string& P, const std::string& prestador,
                            const std::function<std::string(std::string_view, const std::string&, const std::string&)>& parte) {
  // The pieces are appended in a fixed order: number, period, provider, taker, intermediary. A
  // filter with no value is left out entirely and never written as an empty element, so with
  // nothing filled in and no provider the result is an empty text.
  std::string x;
  const std::string numero = fnd::OnlyNumber(inf.NumeroIniNFSe);
  if (!numero.empty()) x += "<" + P + "NumeroNfse>" + numero + "</" + P + "NumeroNfse>";
  // Both dates are needed. A period with only one of them set is dropped, and the query then runs
  // without a date filter.
  if (inf.DataInicial > 0 && inf.DataFinal > 0) {
    const std::string K = inf.tpPeriodo == TtpPeriodo::tpCompetencia ? "PeriodoCompetencia" : "PeriodoEmissao";
    x += "<" + P + K + ">" + "<" + P + "DataInicial>" + vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial) + "</" +
         P + "DataInicial>" + "<" + P + "DataFinal>" + vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal) + "</" + P +
         "DataFinal>" + "</" + P + K + ">";
  }
  x += prestador;
  if (!inf.CNPJTomador.empty()) x += parte("Tomador", inf.CNPJTomador, inf.IMTomador);
  if (!inf.CNPJInter.empty()) x += parte("Intermediario", inf.CNPJInter, inf.IMInter);
  return x;
}

}  // namespace

void TVozuNFSeProviderCoplanAPIPropria::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r) {
  const TDocElement& E = GetConfigMsgDados().ConsultarNFSeServicoPrestado;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  r.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
  // The provider argument is empty on purpose: the layout method adds the issuer's own Prestador
  // block, and passing it here too would write it twice. The lambda refers to p, which is fine
  // because FiltrosServicos calls it only before returning.
  p.Xml = FiltrosServicos(r.InfConsultaNFSe(), p.Prefixo, "",
                          [&](std::string_view n, const std::string& c, const std::string& i) { return BlocoParte(p, n, c, i); });
  GerarMsgDadosConsultaNFSeServicoPrestado(r, p);
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r,
                                                                                 TNFSeParamsResponse& p) {
  GerarMsgDadosConsultaNFSeporFaixa(r, p);
}

void TVozuNFSeProviderCoplanAPIPropria::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r) {
  const TDocElement& E = GetConfigMsgDados().ConsultarNFSeServicoTomado;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  r.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
  const TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  const auto parte = [&](std::string_view n, const std::string& c, const std::string& i) { return BlocoParte(p, n, c, i); };
  // Here the issuer is the one asking and is written as Consulente by the layout method, so
  // Prestador becomes an optional filter naming the other party. It is left out when no
  // CNPJPrestador is given.
  p.Xml = FiltrosServicos(inf, p.Prefixo,
                          inf.CNPJPrestador.empty() ? std::string() : parte("Prestador", inf.CNPJPrestador, inf.IMPrestador),
                          parte);
  GerarMsgDadosConsultaNFSeServicoTomado(r, p);
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r,
                                                                               TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  r.SetXmlEnvio("<" + P + "ConsultarNfseEnvio" + p.NameSpace + ">" + BlocoPrestador(p, "Consulente") + p.Xml + "<" + P +
                "Pagina>" + std::to_string(r.InfConsultaNFSe().Pagina) + "</" + P + "Pagina>" + "</" + P +
                "ConsultarNfseEnvio>");
}

// ======== cancellation and substitution ========

void TVozuNFSeProviderCoplanAPIPropria::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& r) {
  const TInfCancelamento& inf = r.InfCancelamento();
  // The checks stop at the first gap, unlike the emission's: with both number and code empty only
  // X108 is reported.
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(r, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.CodCancelamento.empty()) {
    AdicionarErro(r, "X109", "Código de Cancelamento não informado.");
    return;
  }
  const TDocElement& E = GetConfigMsgDados().CancelarNFSe;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  // Declares the cancellation's namespace on InfPedidoCancelamento itself, as the default one when
  // Prefixo is empty and otherwise under that prefix: "x" gives an attribute starting ' xmlns:x='.
  // The configured Prefixo has no colon, so p.Prefixo cannot be used here. Without a namespace in
  // the row, NameSpace2 keeps what ParametrosDps gave.
  if (!E.NameSpace.empty())
    p.NameSpace2 = GetConfigMsgDados().Prefixo.empty()
                       ? " xmlns=\"" + E.NameSpace + "\""
                       : " xmlns:" + GetConfigMsgDados().Prefixo + "=\"" + E.NameSpace + "\"";
  p.IdAttr = DefinirIDCancelamento(fnd::OnlyNumber(CNPJEmitente()), fnd::OnlyNumber(InscMunEmitente()), inf.NumeroNFSe);
  GerarMsgDadosCancelaNFSe(r, p);
  Method = "POST";
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& r, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const TInfCancelamento& inf = r.InfCancelamento();
  // These names are read elsewhere. Pedido and InfPedidoCancelamento match the cancellation row of
  // kMsgDados, whose signing is switched on in kAssinar, and TratarRetornoCancelaNFSe later
  // searches this very text for "CancelarNfseEnvio" and "Pedido". Rename them in all those places
  // or not at all.
  r.SetXmlEnvio("<" + P + "CancelarNfseEnvio" + p.NameSpace + ">" + "<" + T + "Pedido>" + "<" + T +
                "InfPedidoCancelamento" + p.IdAttr + p.NameSpace2 + ">" + "<" + T + "IdentificacaoNfse>" + "<" + T +
                "Numero>" + fnd::EscaparTextoXml(inf.NumeroNFSe) + "</" + T + "Numero>" + "<" + T + "CpfCnpj>" +
                GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" + GetInscMunic(InscMunEmitente(), T) + "<" + T +
                "CodigoMunicipio>" + std::to_string(inf.CodMunicipio) + "</" + T + "CodigoMunicipio>" + "</" + T +
                "IdentificacaoNfse>" + "<" + T + "CodigoCancelamento>" + fnd::EscaparTextoXml(inf.CodCancelamento) +
                "</" + T + "CodigoCancelamento>" + "</" + T + "InfPedidoCancelamento>" + "</" + T + "Pedido>" + "</" +
                P + "CancelarNfseEnvio>");
}

void TVozuNFSeProviderCoplanAPIPropria::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& r) {
  // PedCanc is a finished cancellation request supplied by the caller; it is placed in the message
  // as it is, without escaping, so it must be well-formed XML. Exactly one note has to be loaded,
  // the one that replaces the cancelled one.
  if (r.PedCanc.empty()) {
    AdicionarErro(r, "X107", "Pedido de Cancelamento não informado.");
    return;
  }
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > 1)
    AdicionarErro(r, "X003",
                  "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: " +
                      std::to_string(notas.Count()));
  if (r.Erros().Count() != 0) return;
  const TDocElement& E = GetConfigMsgDados().SubstituirNFSe;
  TNFSeParamsResponse p = ParametrosDps(E, E, false);
  p.TagEnvio = E.ElementoDoc;
  // The quantity of 1 matches the single note demanded above. As in the emission, a signing
  // failure shows only in r.Erros().
  p.Xml = ListaDps(r, GetConfigAssinar().RpsSubstituirNFSe, 1);
  if (r.Erros().Count() != 0) return;
  const std::string& id = GetConfigGeral().NomeAtributoId;
  if (!id.empty())
    p.IdAttr = " " + id + "=\"Sub_" + fnd::OnlyNumber(notas.Items(0).NFSe().IdentificacaoRps.Numero) + "\"";
  GerarMsgDadosSubstituiNFSe(r, p);
}

void TVozuNFSeProviderCoplanAPIPropria::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& r,
                                                                   TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  // The cancellation request stands before the new DPS inside SubstituicaoNfse.
  r.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "SubstituicaoNfse" + p.IdAttr + ">" + r.PedCanc +
                p.Xml + "</" + P + "SubstituicaoNfse>" + "</" + P + p.TagEnvio + ">");
}

// ======== replies ========

void TVozuNFSeProviderCoplanAPIPropria::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& r) {
  // A reply that cannot be read is the run's error, not a crash of it.
  try {
    // The casts are unchecked, so AServico must match the real type of r; a wrong pair is
    // undefined behaviour. Each handled case returns, which means the base reader after the try
    // block runs only for services not listed here, and exceptions from it are not turned into
    // X999. Fields read before an exception stay filled in r.
    switch (AServico) {
      case TServicoNFSe::Emitir: return TratarRetornoEmitir(static_cast<TNFSeEmiteResponse&>(r));
      case TServicoNFSe::ConsultaLoteRps:
        return TratarRetornoConsultaLoteRps(static_cast<TNFSeConsultaLoteRpsResponse&>(r));
      case TServicoNFSe::ConsultaNFSeporRps:
        return TratarRetornoConsultaNFSeporRps(static_cast<TNFSeConsultaNFSeporRpsResponse&>(r));
      case TServicoNFSe::ConsultaNFSe: return TratarRetornoConsultaNFSe(static_cast<TNFSeConsultaNFSeResponse&>(r));
      case TServicoNFSe::CancelaNFSe: return TratarRetornoCancelaNFSe(static_cast<TNFSeCancelaNFSeResponse&>(r));
      case TServicoNFSe::SubstituiNFSe:
        return TratarRetornoSubstituiNFSe(static_cast<TNFSeSubstituiNFSeResponse&>(r));
      default: break;
    }
  } catch (const std::exception& e) {
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
    return;
  }
  TVozuNFSeProviderCoplanAPIPropriaBase::TratarRetorno(AServico, r);
}

void TVozuNFSeProviderCoplanAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                               const std::string& ALista, const std::string& AMensagem) {
  // Messages can sit in three places, and all of them are read on each call. The named list comes
  // first, with a lone MensagemRetorno under the same node as its substitute; then come the
  // batch's own list and the alerts. Callers may pass a nested element as the root, as the
  // cancellation and substitution readers do to catch messages inside the result.
  if (ARaiz == nullptr) return;
  TVozuXmlNode* a = Filho(ARaiz, ALista);
  padraonacional_interno::LerMensagensL000(a != nullptr ? a : Filho(ARaiz, "MensagemRetorno"), r, AMensagem);
  padraonacional_interno::LerMensagensL000(Filho(ARaiz, "ListaMensagemRetornoLote"), r, AMensagem);
  padraonacional_interno::LerAlertas(Filho(ARaiz, "ListaMensagemAlertaRetorno"), r, AMensagem);
}

void TVozuNFSeProviderCoplanAPIPropria::LerCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& r) {
  // Without an NfseCancelamento element r is left untouched. With one, the date alone decides: a
  // confirmation dated above zero sets SucessoCanc and "Nota Cancelada", while a missing
  // confirmation gives date 0, false and an empty description. The confirmation is accepted under
  // either of two names.
  TVozuXmlNode* n = Filho(AComp, "NfseCancelamento");
  if (n == nullptr) return;
  TVozuXmlNode* k = Filho(n, "Confirmacao");
  if (k == nullptr) k = Filho(n, "ConfirmacaoCancelamento");
  // A note without its own confirmation never takes an earlier note's date.
  r.DataCanc = k != nullptr ? DataHoraISO(k, "DataHora") : 0;
  r.SucessoCanc = r.DataCanc > 0;
  r.DescSituacao = r.DataCanc > 0 && r.SucessoCanc ? "Nota Cancelada" : "";
}

void TVozuNFSeProviderCoplanAPIPropria::LerSubstituicao(TVozuXmlNode* AComp, TNFSeWebserviceResponse& r) {
  // Callers run this after LerCancelamento, so for a note that is both cancelled and replaced the
  // description ends as "Nota Substituida". Reversing the two calls would let the cancellation
  // text win.
  TVozuXmlNode* s = Filho(AComp, "NfseSubstituicao");
  if (s == nullptr) return;
  if (TVozuXmlNode* sub = Filho(s, "SubstituicaoNfse")) r.NumNotaSubstituidora = Texto(sub, "NfseSubstituidora");
  if (!r.NumNotaSubstituidora.empty()) r.DescSituacao = "Nota Substituida";
}

bool TVozuNFSeProviderCoplanAPIPropria::LerNfse(TVozuXmlNode* ANfse, TVozuXmlNode* AComp, TNFSeWebserviceResponse& r) {
  // The structure is checked before anything is added to Resumos, so a false return leaves no
  // half-filled summary behind. The declaration may be wrapped in DeclaracaoPrestacaoServico or in
  // Rps.
  TVozuXmlNode* inf = Filho(ANfse, "InfNfse");
  if (inf == nullptr) return false;
  TVozuXmlNode* d = Filho(inf, "DeclaracaoPrestacaoServico");
  if (d == nullptr) d = Filho(inf, "Rps");
  TVozuXmlNode* f = Filho(d, "InfDeclaracaoPrestacaoServico");
  if (f == nullptr) return false;
  TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
  resumo.NumeroNota = Texto(inf, "Numero");
  resumo.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  resumo.Data = DataHoraISO(inf, "DataEmissao");
  TVozuXmlNode* id = Filho(Filho(f, "Rps"), "IdentificacaoRps");
  resumo.NumeroRps = Texto(id, "Numero");
  resumo.SerieRps = Texto(id, "Serie");
  // The fields of r hold one note, so in a list the last one read remains there; Resumos keeps an
  // entry for each.
  r.NumeroNota = resumo.NumeroNota;
  r.CodigoVerificacao = resumo.CodigoVerificacao;
  r.NumeroRps = resumo.NumeroRps;
  r.SerieRps = resumo.SerieRps;
  TNotasFiscais& notas = Componente().NotasFiscais();
  // A note issued without an RPS has an empty or zero number, which StrToIntDef turns into 0, and
  // it is looked up by its own number. "123" is looked up as an RPS.
  TNotaFiscal* nota = vero::rtl::StrToIntDef(resumo.NumeroRps, 0) < 1 ? notas.FindByNFSe(resumo.NumeroNota)
                                                                      : notas.FindByRps(resumo.NumeroRps);
  // The whole CompNfse is loaded, not just the Nfse inside it, so cancellation and substitution
  // data next to the note stay in its XML. Use the returned reference from here on; nota is only
  // the result of the search.
  TNotaFiscal& carregada = CarregarXmlNfse(nota, *AComp);
  SalvarXmlNfse(carregada, resumo.NumeroNota);
  resumo.NomeArq = carregada.NomeArq;
  resumo.Link = carregada.NFSe().Link;
  r.Link = resumo.Link;
  return true;
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  // Messages are read before anything else, so a refusal is recorded even when the reply has no
  // date, protocol or note.
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  r.Data = DataHoraISO(raiz, "DataRecebimento");
  r.Protocolo = Texto(raiz, "Protocolo");
  // Asynchronous replies carry just the receipt; their notes arrive later through the batch query
  // using this protocol.
  if (r.ModoEnvio != TmodoEnvio::meLoteSincrono && r.ModoEnvio != TmodoEnvio::meUnitario) return;
  for (TVozuXmlNode* comp : NotasDaLista(raiz, r)) {
    TVozuXmlNode* n = Filho(comp, "NFSe");
    // An incomplete entry ends the whole reading, not just its turn in the loop. Notes handled
    // before it keep their summaries and files.
    if (n == nullptr) return;
    TVozuXmlNode* inf = Filho(n, "infNFSe");
    if (inf == nullptr) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    const std::string xml = n->OuterXml();
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.NumeroNota = Texto(inf, "nNFSe");
    // Only the digits of the Id are kept as the verification code: "NFS123" gives "123".
    resumo.CodigoVerificacao = fnd::OnlyNumber(Atributo(inf, "Id"));
    resumo.NumeroRps = Texto(Filho(Filho(inf, "DPS"), "infDPS"), "nDPS");
    r.NumeroNota = resumo.NumeroNota;
    // Replaces the reception date read above with the note's own processing time, so for
    // synchronous and single emissions r.Data describes the last note.
    r.Data = DataHoraISO(inf, "dhProc");
    // The stored reply becomes the note's XML in place of the full answer; with several notes the
    // last one stays. The loop is not disturbed, since it walks nodes held by doc and not this
    // text.
    r.SetXmlRetorno(xml);
    TNotaFiscal& nota = CarregarXmlNfse(padraonacional_interno::NotaPorRps(Componente().NotasFiscais(), resumo.NumeroRps),
                                        xml, ProtegerMarcacaoEscapada(xml));
    SalvarXmlNfse(nota, padraonacional_interno::NomeArquivoNFSe(inf, nota));
    resumo.NomeArq = nota.NomeArq;
  }
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetornoLote(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  r.Situacao = Texto(raiz, "Situacao");
  // The situation may come under either of two names; the second is tried only when the first is
  // missing or empty.
  if (r.Situacao.empty()) r.Situacao = Texto(raiz, "SituacaoLoteRps");
  for (TVozuXmlNode* comp : NotasDaLista(raiz, r)) {
    // Cancellation comes before substitution because both write DescSituacao and the later one
    // prevails. Both run before the note itself is checked.
    LerCancelamento(comp, r);
    LerSubstituicao(comp, r);
    TVozuXmlNode* n = Filho(comp, "Nfse");
    if (n == nullptr || !LerNfse(n, comp, r)) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    // A note that was read settles the matter: the situation becomes "4" whatever the reply said,
    // even if it said nothing. A reply without notes keeps its own value.
    r.Situacao = "4";
  }
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* comp = Filho(raiz, "CompNfse");
  TVozuXmlNode* n = Filho(comp, "NFSe");
  TVozuXmlNode* inf = Filho(n, "infNFSe");
  // The note stands directly under the root here, with no list around it. Messages were read
  // beforehand, so a refused query reports its own reasons as well as X203.
  if (comp == nullptr || inf == nullptr) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  r.CodigoVerificacao = fnd::OnlyNumber(Atributo(inf, "Id"));
  r.NumeroNota = Texto(inf, "nNFSe");
  r.Data = DataHoraISO(inf, "dhProc");
  // The DPS number inside the note is what finds the loaded note to update, so it must be read
  // before NotaPorRps is called below.
  r.NumeroRps = Texto(Filho(Filho(inf, "DPS"), "infDPS"), "nDPS");
  const std::string xml = n->OuterXml();
  TNotaFiscal& nota =
      CarregarXmlNfse(padraonacional_interno::NotaPorRps(Componente().NotasFiscais(), r.NumeroRps), xml,
                      ProtegerMarcacaoEscapada(xml));
  SalvarXmlNfse(nota, padraonacional_interno::NomeArquivoNFSe(inf, nota));
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r) {
  // Branches on the same tpConsulta that chose the request, so it must not change between sending
  // and reading. The key query is answered in the national format and goes back to the base
  // reader.
  switch (r.InfConsultaNFSe().tpConsulta) {
    case TtpConsulta::tcPorNumero:
    case TtpConsulta::tcPorFaixa:
    case TtpConsulta::tcPorPeriodo: return TratarRetornoConsultaNFSeporFaixa(r);
    case TtpConsulta::tcServicoPrestado: return TratarRetornoConsultaNFSeServicoPrestado(r);
    case TtpConsulta::tcServicoTomado: return TratarRetornoConsultaNFSeServicoTomado(r);
    case TtpConsulta::tcPorChave: return TVozuNFSeProviderCoplanAPIPropriaBase::TratarRetornoConsultaNFSeporChave(r);
    default: AdicionarErro(r, "X001", "Serviço não implementado pelo Provedor.");
  }
}

void TVozuNFSeProviderCoplanAPIPropria::LerListaConsulta(TNFSeConsultaNFSeResponse& r, bool AListaOpcional) {
  // LerConsultaEmLista drives the reading through two callbacks: one reads the note and reports
  // whether it could, the other reads its cancellation and then its substitution. Both capture r
  // by reference, so they are meant to be used only during this call.
  LerConsultaEmLista(
      r, AListaOpcional, "Nfse", [&](TVozuXmlNode* n, TVozuXmlNode* comp) { return LerNfse(n, comp, r); },
      [&](TVozuXmlNode* comp) {
        LerCancelamento(comp, r);
        LerSubstituicao(comp, r);
      });
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r) {
  LerListaConsulta(r, false);
}
void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r) {
  LerListaConsulta(r, false);
}
void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r) {
  // The one query that passes true, marking the note list as optional in the reply.
  LerListaConsulta(r, true);
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* t = Filho(raiz, "RetCancelamento");
  if (t == nullptr) t = Filho(raiz, "RetornoCancelamento");
  if (t == nullptr) {
    AdicionarErro(r, "X209", "Retorno do Cancelamento não encontrado.");
    return;
  }
  // A second pass over the inner element. It comes before the search for NfseCancelamento so that
  // the service's own reasons are recorded ahead of X210.
  ProcessarMensagemErros(t, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* n = Filho(t, "NfseCancelamento");
  if (n == nullptr) {
    AdicionarErro(r, "X210", "Nfse do Cancelamento não encontrada.");
    return;
  }
  TVozuXmlNode* k = Filho(n, "Confirmacao");
  if (k == nullptr) k = Filho(n, "ConfirmacaoCancelamento");
  // Without a confirmation element the date and the request are looked for directly in
  // NfseCancelamento, so both layouts share the code below.
  TVozuXmlNode* base = k != nullptr ? k : n;
  TRetCancelamento& ret = r.RetCancelamento();
  ret.DataHora = DataHoraISO(base, "DataHora");
  const std::string idAttr = GetConfigAssinar().AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : std::string("ID");
  // Shared ending for the three ways out of this method, so a confirmed cancellation is recorded
  // even when the reply echoes little of the request. It relies on ret.DataHora being set already,
  // and on the request's ID having been read where there is one, since the file name starts with
  // it.
  const auto concluir = [&] {
    if (ret.DataHora > 0) {
      ret.Sucesso = "Sim";
      ret.Situacao = "Cancelado";
      const std::string& envio = r.XmlEnvio();
      std::string atributos;
      const size_t nome = envio.find("CancelarNfseEnvio");
      if (nome != std::string::npos) {
        const size_t fim = envio.find('>');
        // Copies the root's attributes out of the sent text; 17 is the length of
        // "CancelarNfseEnvio". In '<CancelarNfseEnvio xmlns="u">' the name starts at 1 and '>' is
        // at 28, so 10 characters from 18 are taken and trimmed to 'xmlns="u"'. A root without
        // attributes has '>' at 18, which fails the test and leaves the text empty.
        if (fim != std::string::npos && fim > nome + 17) atributos = vero::rtl::Trim(envio.substr(nome + 17, fim - nome - 17));
      }
      // The saved document joins both sides: the Pedido as it was sent and the DataHora as it came
      // back. That ties this step to the element names written by GerarMsgDadosCancelaNFSe.
      const std::string documento = "<Cancelamento " + atributos + ">" + ElementoDoTexto(envio, "Pedido") +
                                    ElementoDoTexto(r.XmlRetorno(), "DataHora") + "</Cancelamento>";
      const std::string nomeArq = ret.Pedido().InfID.ID + "-procCancNFSe";
      SalvarXmlGeral(nomeArq, documento);
      const auto& arquivos = Componente().Configuracoes().Arquivos();
      // The path is put together here from the settings, not returned by SalvarXmlGeral, so a
      // change of folder or extension there must be repeated here. It stays empty when saving is
      // off or NomeDeArquivoSeguro refuses the name.
      r.ArquivoSalvo = arquivos.Salvar() && NomeDeArquivoSeguro(nomeArq)
                           ? vero::rtl::IncludeTrailingPathDelimiter(arquivos.PathSalvar()) + nomeArq +
                                 std::string(ExtensaoFormatoArquivo(GetConfigGeral().FormatoEvento))
                           : std::string();
    } else {
      // No date means no confirmed cancellation, so both texts are emptied and no document is
      // saved.
      ret.Sucesso.clear();
      ret.Situacao.clear();
    }
  };
  // The echoed request may be called Pedido or PedidoCancelamento, or be missing altogether, in
  // which case InfPedidoCancelamento is sought directly under base.
  TVozuXmlNode* q = Filho(base, "Pedido");
  if (q == nullptr) q = Filho(base, "PedidoCancelamento");
  TVozuXmlNode* p = Filho(q != nullptr ? q : base, "InfPedidoCancelamento");
  if (p == nullptr) return concluir();
  ret.Pedido().InfID.ID = Atributo(p, idAttr);
  ret.Pedido().CodCancel = Texto(p, "CodigoCancelamento");
  TVozuXmlNode* j = Filho(p, "IdentificacaoNfse");
  if (j == nullptr) return concluir();
  TIdentificacaoNfse& idn = ret.Pedido().IdentificacaoNfse;
  idn.NumeroNFSe = Texto(j, "Numero");
  // Inside CpfCnpj the CNPJ is tried first and the CPF only when that is empty, so the CNPJ field
  // may end up holding a CPF. Replies without the wrapper are read from a plain Cnpj element.
  if (TVozuXmlNode* cc = Filho(j, "CpfCnpj")) {
    idn.CNPJ = Texto(cc, "Cnpj");
    if (idn.CNPJ.empty()) idn.CNPJ = Texto(cc, "Cpf");
  } else {
    idn.CNPJ = Texto(j, "Cnpj");
  }
  idn.InscricaoMunicipal = Texto(j, "InscricaoMunicipal");
  idn.CodigoMunicipio = Texto(j, "CodigoMunicipio");
  concluir();
}

std::string TVozuNFSeProviderCoplanAPIPropria::LerNotaSubstituicao(TVozuXmlNode* E, TNFSeWebserviceResponse& r) {
  // Used for both the replaced and the replacing note. A missing CompNfse adds X203; a note
  // without a number returns an empty text with no error, so an empty result does not by itself
  // mean that an error was recorded.
  TVozuXmlNode* comp = Filho(E, "CompNfse");
  if (comp == nullptr) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return {};
  }
  const std::string numero = Texto(Filho(Filho(comp, "Nfse"), "InfNfse"), "Numero");
  if (numero.empty()) return {};
  TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(numero), *comp);
  SalvarXmlNfse(nota, numero);
  return numero;
}

void TVozuNFSeProviderCoplanAPIPropria::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* t = Filho(raiz, "RetSubstituicao");
  if (t == nullptr) {
    AdicionarErro(r, "X205", "Retorno da Substituição não encontrado.");
    return;
  }
  // Messages inside RetSubstituicao are collected before the notes are sought, as in the
  // cancellation.
  ProcessarMensagemErros(t, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* s = Filho(t, "NfseSubstituida");
  if (s == nullptr) {
    AdicionarErro(r, "X206", "Nfse Substituida não encontrada.");
    return;
  }
  // The replaced note is loaded and saved before the replacing one is looked for, so it is kept
  // even if the second half of the reply is missing.
  r.NumNotaSubstituida = LerNotaSubstituicao(s, r);
  TVozuXmlNode* c = Filho(s, "CompNfse");
  if (c == nullptr) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* nf = Filho(c, "Nfse");
  if (nf == nullptr) return;
  TVozuXmlNode* inf = Filho(nf, "InfNfse");
  // The verification code and date kept in r are those of the replaced note; of the replacing one
  // only the number reaches r.
  r.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  r.Data = DataHoraISO(inf, "DataEmissao");
  TVozuXmlNode* u = Filho(t, "NfseSubstituidora");
  if (u == nullptr) {
    AdicionarErro(r, "X207", "Nfse Substituidora não encontrada.");
    return;
  }
  r.NumNotaSubstituidora = LerNotaSubstituicao(u, r);
}

}  // namespace vero::documents::nfse
