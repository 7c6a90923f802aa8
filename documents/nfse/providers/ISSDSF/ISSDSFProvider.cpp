/*
 * Builds the request messages of a city NFS-e service and turns its replies into errors, alerts,
 * note summaries and loaded notes. Constant tables at the top supply settings, SOAP operations and
 * expected reply elements to the provider base class through two definition objects. Each
 * preparing method checks its input, assembles a header and body as text, wraps them with
 * Requisicao and stores the result in the response object. The matching reading method parses the
 * reply, gathers messages through ProcessarMensagemErros, sets the success flag, then fills
 * fields. Both sides share that response object and the component's list of notes.
 */
#include "documents/nfse/providers/ISSDSF/ISSDSFProvider.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/ISSDSF/ISSDSFCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using D = TDocElement;
using conv::TMetodo;

// Each row ties a member of the general settings to its value written as text, with the type that
// says how to read it. Switches are rows of type Inteiro holding "1", and ModoEnvio is set through
// its ordinal, so its number depends on the order of that enumeration.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "<br >"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSeqRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::TestarEnvio>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "1.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
};
// The ElementoDoc names must stay equal to the root names the Preparar methods hand to Requisicao,
// "ReqConsultaNotas" for instance, because table and message text are written separately. The two
// prefixes are read back in DeclaracaoNameSpace and Requisicao, so a change here alters the root
// element of each request.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Prefixo>(), "ns1"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::PrefixoTipos>(), "tipos"),
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::ConsultaLoteComNumeroLote>(), "1"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::NameSpace>(), kNameSpaceTiposISSDSF),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoInf>(), "Lote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "ReqEnvioLoteRPS"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoInf>(), "Lote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoDoc>(), "ReqEnvioLoteRPS"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoInf>(), ""),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "ReqConsultaLote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoInf>(), "Lote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoDoc>(), "ReqConsultaNFSeRPS"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoInf>(), "Lote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoDoc>(), "ReqConsultaNotas"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "Lote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "ReqCancelamentoNFSe"),
};
// These rows concern signatures over whole messages, apart from the one CalcularAssinaturaRps
// places in each RPS. The batch query and the sequential RPS query have no row here.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
// Every other message is "***": not offered.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "ReqEnvioLoteRPS.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::RecepcionarSincrono>(), "ReqEnvioLoteRPS.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::Teste>(), "ReqEnvioLoteRPS.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "ReqConsultaLote.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "ReqConsultaNFSeRPS.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "ReqConsultaNotas.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "ReqCancelamentoNFSe.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSeqRps>(), "ConsultaSeqRps.xsd"),
};

// The message whole in one CDATA section of "mensagemXml", the "lot"
// namespace on the envelope, no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view r1, std::string_view r2 = {}) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "lot", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "mensagemXml", .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Nenhuma,
          .Resposta1 = r1, .Resposta2 = r2};
}
// One row per remote method, giving the operation name and the element its answer comes in. The
// three sending rows also name "RetornoEnvioLoteRPS", the element kRetornos expects for Emitir, so
// TratarRetornoEmitir can read the answers of all three.
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "enviar", "enviarReturn", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmRecepcionarSincrono, "enviarSincrono", "enviarSincronoReturn", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmTeste, "testeEnviar", "testeEnviarReturn", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmConsultarLote, "consultarLote", "consultarLoteReturn"),
    Op(TMetodo::tmConsultarNFSePorRps, "consultarNFSeRps", "consultarNFSeRpsReturn"),
    Op(TMetodo::tmConsultarSeqRps, "consultarSequencialRps", "consultarSequencialRpsReturn"),
    Op(TMetodo::tmConsultarNFSe, "consultarNota", "consultarNotaReturn"),
    Op(TMetodo::tmCancelarNFSe, "cancelar", "cancelarReturn"),
};
// The escaped answer becomes plain XML without prefixes; its bare "&"
// escaped again so that it parses.
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaCompactaEscapadaAparada,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

// A reply without its element is no answer of the service.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "RetornoEnvioLoteRPS"},
    {TServicoNFSe::ConsultaLoteRps, "RetornoConsultaLote"},
    {TServicoNFSe::ConsultaNFSeporRps, "RetornoConsultaNFSeRPS"},
    {TServicoNFSe::ConsultaNFSe, "RetornoConsultaNotas"},
    {TServicoNFSe::CancelaNFSe, "RetornoCancelamentoNFSe"},
    {TServicoNFSe::ConsultarSeqRps, "RetornoConsultaSeqRps"},
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// Adds one entry to the response's error list. In the Preparar methods such an entry takes the
// place of the request: they return without calling SetXmlEnvio.
void Erro(TNFSeWebserviceResponse& r, std::string_view codigo, std::string_view texto) {
  TNFSeEventoCollectionItem& e = *r.Erros().New();
  e.Codigo = std::string(codigo);
  e.Descricao = std::string(texto);
}

// The time of day is dropped, so the period limits sent to the service are whole days, such as
// 2024-03-05.
std::string DataISO(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }

// Two decimals with a point, a whole amount without its ".00".
std::string Total(double valor) {
  std::string t = fnd::FloatToString(valor, '.', fnd::FloatMask(2, false));
  // With two decimals ".00" can only be the tail, so 1500.00 becomes "1500" while 1500.50 stays
  // "1500.50".
  if (const size_t p = t.find(".00"); p != std::string::npos) t.erase(p, 3);
  return t;
}

// An amount of the signature text: its cents, fifteen digits.
std::string Centavos(double valor) {
  // Formatting to two decimals first fixes the number of cents digits; stripping the separator
  // then scales the amount by a hundred. 1234.5 becomes "1234.50", then "123450", then
  // "000000000123450". Without the fixed decimals 1234.5 would read as 12345 cents.
  return fnd::Poem_Zeros(fnd::OnlyNumber(vero::rtl::FormatFloat("#0.00", valor)), 15);
}

// A child compared by its qualified name.
TVozuXmlNode* FilhoQualificado(const TVozuXmlNode* no, std::string_view nome) {
  // Null is accepted so that a reply without its expected element passes through NotasDaLista as
  // an empty result.
  if (no == nullptr) return nullptr;
  // The lookup by local name also finds prefixed elements; comparing the full name then drops
  // them, so "ns1:Notas" does not count as "Notas".
  for (TVozuXmlNode* f : no->ChildNodes().FindAllLocal(nome))
    if (f->Name() == nome) return f;
  return nullptr;
}

// The "Nota" items of the answer's list of that name: none without the
// list, X203 when it holds none.
std::vector<TVozuXmlNode*> NotasDaLista(const TVozuXmlNode* no, std::string_view ALista,
                                        TNFSeWebserviceResponse& AResposta) {
  // A missing list and an empty one differ on purpose of the caller's message: the first is
  // silent, as when the reply holds just errors, and the second reports that no note came back.
  const TVozuXmlNode* lista = FilhoQualificado(no, ALista);
  if (lista == nullptr) return {};
  std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal("Nota");
  if (itens.empty()) Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  return itens;
}

}  // namespace

// Joins the fields without separators, so a reader finds each one by its position alone and the
// order and widths must not change. The widths are 11, 5, 12, 8, 2, 1, 1, 15, 15, 10 and 14, which
// add up to 94 when each value fills its own.
std::string TextoAssinaturaRpsISSDSF(const TNFSe& n, const std::string& ATributacao) {
  const TValores& v = n.Servico.Valores;
  // Numeric fields are filled with zeros and text fields padded on the right: registration 123456
  // gives "00000123456", while a series "A1" is followed by three fill characters.
  std::string t = fnd::Poem_Zeros(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, 11);
  t += fnd::PadRight(n.IdentificacaoRps.Serie, 5);
  t += fnd::Poem_Zeros(n.IdentificacaoRps.Numero, 12);
  t += vero::rtl::FormatDateTime("yyyymmdd", n.DataEmissao);
  t += fnd::PadRight(ATributacao, 2);
  t += n.SituacaoNfse == TStatusNFSe::snNormal ? "N" : n.SituacaoNfse == TStatusNFSe::snSubstituido ? "C" : "";
  t += v.IssRetido == TnfseIssRetido::stRetencao ? "S" : v.IssRetido == TnfseIssRetido::stNormal ? "N" : "";
  // The amounts come from the note's own totals in Servico.Valores, not from the sum of its items
  // that PrepararEmitir puts in the batch header.
  t += Centavos(v.ValorServicos);
  t += Centavos(v.ValorDeducoes);
  // Punctuation goes before the padding, otherwise it would use up positions: "6201-5/01" becomes
  // "6201501" and then "0006201501".
  t += fnd::Poem_Zeros(fnd::OnlyNumber(n.Servico.CodigoCnae), 10);
  // A CPF has 11 digits and a CNPJ 14, so a CPF gets three leading zeros and both take the same
  // width.
  t += fnd::Poem_Zeros(fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF), 14);
  return t;
}

// Gathers the tables above for the base class template. It refers to kCliente by address, which
// works because that table lives as long as the program. "***" is the schema of the messages
// kSchemas does not name.
extern const TDefinicaoProvedor kDefinicaoMensagensDSF{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceLoteISSDSF,
    .Schema = "***",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Retornos = kRetornos,
};

// Adds just the writer, the reader and the code tables. The settings, operations and expected
// replies come from kDefinicaoMensagensDSF, through the class this definition is layered on.
extern const TDefinicaoProvedor kDefinicaoISSDSF{
    .Escritor = "TNFSeW_ISSDSF",
    .Leitor = "TNFSeR_ISSDSF",
    .Tabelas = issdsf::kTabelas,
};

// Turns the service's taxation into its code text here and leaves the layout to the shared
// function, so that another system can pass a code chosen in a different way.
std::string TVozuNFSeProviderISSDSF::TextoAssinaturaRps(const TNFSe& ANFSe) {
  return TextoAssinaturaRpsISSDSF(ANFSe, TributacaoToStr(ANFSe.Servico.Tributacao));
}

bool TVozuNFSeProviderISSDSF::TransacaoDoLote(const TNotasFiscais& ANotas) {
  // The count is tested first because an empty batch has no item 0; it then yields false. In a
  // mixed batch the first note decides for the others.
  return ANotas.Count() > 0 && ANotas.Items(0).NFSe().Transacao == TnfseSimNao::snSim;
}

// The signature covers the field values as they are now, so whatever the text uses must be final
// before this call; a later change to the number, date or amounts would leave Assinatura
// describing the old values. A previous signature is overwritten, which lets the same note be
// prepared again.
void TVozuNFSeProviderMensagensDSF::CalcularAssinaturaRps(TNFSe& ANFSe) {
  const std::string texto = TextoAssinaturaRps(ANFSe);
  ANFSe.Assinatura = Componente().SSL().CalcularHash(texto, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
}

void TVozuNFSeProviderMensagensDSF::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  // The sequential RPS query is picked out here because its two methods are introduced by this
  // class and not overridden from the base. The cast relies on the caller pairing this service
  // value with a TNFSeConsultarSeqRpsResponse.
  if (AServico == TServicoNFSe::ConsultarSeqRps)
    return PrepararConsultarSeqRps(static_cast<TNFSeConsultarSeqRpsResponse&>(AResposta));
  TVozuNFSeProviderMensagensDSFBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderMensagensDSF::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  // Same pairing of service and response type as in Preparar; the two branches have to stay
  // together, or a query would be sent whose answer goes down the base class's path.
  if (AServico == TServicoNFSe::ConsultarSeqRps)
    return TratarRetornoConsultarSeqRps(static_cast<TNFSeConsultarSeqRpsResponse&>(AResposta));
  TVozuNFSeProviderMensagensDSFBase::TratarRetorno(AServico, AResposta);
}

// Returns attribute text with a leading space, ready to follow the element name. An empty prefix
// turns the declaration into the default namespace, and an empty namespace is left undeclared.
std::string TVozuNFSeProviderMensagensDSF::DeclaracaoNameSpace(std::string_view AEsquema) {
  const TConfigMsgDados& md = GetConfigMsgDados();
  std::string ns;
  if (!md.LoteRps.NameSpace.empty())
    ns = md.Prefixo.empty() ? " xmlns=\"" + md.LoteRps.NameSpace + "\""
                            : " xmlns:" + md.Prefixo + "=\"" + md.LoteRps.NameSpace + "\"";
  // Skipping a types namespace equal to the batch one avoids a redundant declaration and, when
  // neither has a prefix, a second xmlns attribute on the same element, which is not well-formed
  // XML.
  if (!md.XmlRps.NameSpace.empty() && md.XmlRps.NameSpace != md.LoteRps.NameSpace)
    ns += md.PrefixoTipos.empty() ? " xmlns=\"" + md.XmlRps.NameSpace + "\""
                                  : " xmlns:" + md.PrefixoTipos + "=\"" + md.XmlRps.NameSpace + "\"";
  // The value of xsi:schemaLocation is a pair, namespace then location, parted by a space. The
  // location is the common schema address followed by the file name in AEsquema.
  return ns + " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
         md.LoteRps.NameSpace + " " + std::string(kEnderecoEsquemasISSDSF) + std::string(AEsquema) + "\"";
}

std::string TVozuNFSeProviderMensagensDSF::Requisicao(std::string_view ANome, std::string_view AEsquema,
                                                const std::string& AConteudo) {
  const TConfigMsgDados& md = GetConfigMsgDados();
  // The prefix is used under the same condition that DeclaracaoNameSpace declares it, since a
  // prefix without a declaration would make the message invalid. Any change to one condition needs
  // the same change in the other.
  const std::string prefixo = md.LoteRps.NameSpace.empty() || md.Prefixo.empty() ? "" : md.Prefixo + ":";
  const std::string nome = prefixo + std::string(ANome);
  // Just the root takes the prefix. With "ns1" and "ReqConsultaLote" the result opens with
  // "<ns1:ReqConsultaLote" and closes with "</ns1:ReqConsultaLote>". AConteudo is inserted as it
  // is, so it must already be XML.
  return "<" + nome + DeclaracaoNameSpace(AEsquema) + ">" + AConteudo + "</" + nome + ">";
}

std::string TVozuNFSeProviderMensagensDSF::CodigoCidade() const {
  // The settings hold the city's IBGE code, while the messages carry its TOM code, so the
  // conversion sits here for all the requests.
  return VozuNFSeXConversao::CodIBGEToCodTOM(Componente().Configuracoes().Geral().CodigoMunicipio());
}

TVozuXmlNode* TVozuNFSeProviderMensagensDSF::NoDaResposta(TVozuXmlNode* ARaiz, std::string_view ANome) {
  if (ARaiz == nullptr) return nullptr;
  // The local name is compared, so a prefix on the root does not matter. Testing the root first
  // handles a reply whose expected element is the document itself; otherwise one level below is
  // searched.
  if (ARaiz->LocalName() == ANome) return ARaiz;
  return Filho(ARaiz, ANome);
}

std::string TVozuNFSeProviderMensagensDSF::LerNumeroNFe(const TVozuXmlNode* ANo) {
  return Texto(Filho(ANo, "ChaveNFe"), "NumeroNFe");
}

std::string TVozuNFSeProviderMensagensDSF::LerNumeroRps(const TVozuXmlNode* ANo) {
  return Texto(Filho(ANo, "ChaveRPS"), "NumeroRPS");
}

// Accepts a null node and then does nothing, which lets callers pass the result of NoDaResposta
// unchecked. It looks at one level only, so callers run it again on "Cabecalho" to pick up
// messages placed there.
void TVozuNFSeProviderMensagensDSF::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  const auto ler = [this](const TVozuXmlNode* item, std::string& codigo, std::string& descricao) {
    codigo = Texto(item, "Codigo");
    descricao = Texto(item, "Descricao");
    // An item without a description takes its own text, so "<Erro>Falha</Erro>" is reported as
    // "Falha". When the hook returns true and there is no code either, both stay empty and the
    // loops below skip the item.
    if (descricao.empty() && !(codigo.empty() && IgnoraMensagemSoDeTexto())) descricao = item->Content();
  };
  const TVozuXmlNode* lista = Filho(ARaiz, ALista);
  // Without the wrapping list the messages are looked for directly under the node, which covers
  // replies that leave the list out.
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    std::string codigo, descricao;
    ler(item, codigo, descricao);
    if (codigo.empty() && descricao.empty()) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = codigo;
    e.Descricao = descricao;
    const TVozuXmlNode* rps = Filho(item, "ChaveRPS");
    // A message about RPS 15 gets "RPS 15" here, which tells the user which note of the batch it
    // concerns.
    e.Correcao = rps == nullptr ? std::string() : "RPS " + Texto(rps, "NumeroRPS");
  }
  const TVozuXmlNode* alertas = Filho(ARaiz, "Alertas");
  // Alerts follow the same fallback but have fixed element names, whatever list and item names the
  // caller gave for the errors.
  if (alertas == nullptr) alertas = ARaiz;
  for (const TVozuXmlNode* item : alertas->ChildNodes().FindAllLocal("Alerta")) {
    std::string codigo, descricao;
    ler(item, codigo, descricao);
    if (codigo.empty() && descricao.empty()) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Alertas().New();
    e.Codigo = codigo;
    e.Descricao = descricao;
  }
}

// ======== emission ========

void TVozuNFSeProviderMensagensDSF::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  // The synchronous, asynchronous and test sends have no branch here: they share one message. The
  // checks add their errors first and the method leaves once after them, before any note is signed
  // or saved.
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > AResposta.MaxRps)
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  if (AResposta.Erros().Count() > 0) return;

  std::string lista;
  vero::rtl::TDateTime inicio = 0, fim = 0;
  // Asked once for the whole batch, since the header holds a single transaction flag.
  const bool transacao = TransacaoDoLote(notas);
  double servicos = 0, deducoes = 0;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    TNFSe& n = nota.NFSe();
    // The signature must be in the note before its XML is generated, because the RPS carries it.
    CalcularAssinaturaRps(n);
    std::string xml;
    // One note that cannot be generated stops the batch: no request is stored. Notes handled
    // before it keep their XmlRps and their saved files.
    if (!GerarRpsAssinado(n, AResposta, xml)) return;
    nota.XmlRps = xml;
    // Number and series are reduced to digits and joined, so number 15 of series "A1" is saved
    // under "151".
    SalvarXmlRps(nota, fnd::OnlyNumber(n.IdentificacaoRps.Numero) + fnd::OnlyNumber(n.IdentificacaoRps.Serie));
    if (i == 0) {
      // The first note seeds both limits. Starting from the zero date instead would make it the
      // minimum of nearly any batch. Notes of 3, 1 and 7 March end with 1 and 7 March.
      inicio = fim = n.DataEmissao;
    } else {
      inicio = std::min(inicio, n.DataEmissao);
      fim = std::max(fim, n.DataEmissao);
    }
    // The header totals are built from the items of all the notes: two notes with items of 100 and
    // 50, and of 25.5, give 175.5, sent as "175.50".
    for (int j = 0; j < n.Servico.ItemServico.Count(); ++j) {
      servicos += n.Servico.ItemServico.Items(j)->ValorTotal;
      deducoes += n.Servico.ItemServico.Items(j)->ValorDeducoes;
    }
    // An XML declaration is allowed just at the start of a document, so each note loses its own
    // before being placed inside the batch.
    lista += fnd::RemoverDeclaracaoXML(xml);
  }
  lista = fnd::ChangeLineBreak(lista, "");

  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  const std::string cabecalho =
      "<Cabecalho>" + Elemento("CodCidade", CodigoCidade()) +
      Elemento("CPFCNPJRemetente", fnd::OnlyNumber(emitente.CNPJ)) +
      Elemento("RazaoSocialRemetente", fnd::TiraAcentos(vero::rtl::Trim(emitente.RazSocial))) + "<transacao>" +
      (transacao ? "true" : "false") + "</transacao>" + Elemento("dtInicio", DataISO(inicio)) +
      Elemento("dtFim", DataISO(fim)) + Elemento("QtdRPS", std::to_string(notas.Count())) +
      Elemento("ValorTotalServicos", Total(servicos)) + Elemento("ValorTotalDeducoes", Total(deducoes)) +
      "<Versao>1</Versao><MetodoEnvio>WS</MetodoEnvio></Cabecalho>";
  // The leading space parts the attribute from "<Lote". With an attribute named "Id" and batch 15
  // this gives Id="Lote_15". The batch number is escaped because it lands inside a quoted
  // attribute value.
  const std::string id =
      " " + GetConfigGeral().NomeAtributoId + "=\"Lote_" + fnd::EscaparTextoXml(AResposta.Lote) + "\"";
  AResposta.SetXmlEnvio(Requisicao("ReqEnvioLoteRPS", "ReqEnvioLoteRPS.xsd", cabecalho + "<Lote" + id + ">" + lista + "</Lote>"));
}

void TVozuNFSeProviderMensagensDSF::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "Erros", "Erro");
    if (TVozuXmlNode* cab = Filho(raiz, "Cabecalho")) {
      // The service's batch number is kept as the protocol, the field from which
      // PrepararConsultaLoteRps fills "NumeroLote" when the batch is queried later.
      AResposta.Protocolo = Texto(cab, "NumeroLote");
      ProcessarMensagemErros(cab, AResposta, "Erros", "Erro");
    }
    // Alerts count against success just as errors do. The test has to follow both message passes,
    // or those of the header would be missed.
    AResposta.Sucesso = AResposta.Erros().Count() == 0 && AResposta.Alertas().Count() == 0;
    // The response has room for one RPS and one note number, so a single pair of keys is read even
    // if the batch produced several.
    if (const TVozuXmlNode* chave = Filho(Filho(raiz, "ChavesNFSeRPS"), "ChaveNFSeRPS")) {
      if (const TVozuXmlNode* rps = Filho(chave, "ChaveRPS")) {
        AResposta.SerieRps = Texto(rps, "SerieRPS");
        AResposta.NumeroRps = Texto(rps, "NumeroRPS");
      }
      if (const TVozuXmlNode* nfe = Filho(chave, "ChaveNFe")) {
        AResposta.NumeroNota = Texto(nfe, "NumeroNFe");
        AResposta.CodigoVerificacao = Texto(nfe, "CodigoVerificacao");
      }
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== batch query ========

void TVozuNFSeProviderMensagensDSF::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    Erro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  // "NumeroLote" carries Protocolo, the number the service gave the batch, and not the sender's
  // own Lote.
  AResposta.SetXmlEnvio(Requisicao(
      "ReqConsultaLote", "ReqConsultaLote.xsd",
      "<Cabecalho>" + Elemento("CodCidade", CodigoCidade()) +
          Elemento("CPFCNPJRemetente", fnd::OnlyNumber(CNPJEmitente())) + "<Versao>1</Versao>" +
          Elemento("NumeroLote", AResposta.Protocolo) + "</Cabecalho>"));
}

void TVozuNFSeProviderMensagensDSF::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* no = NoDaResposta(raiz, "RetornoConsultaLote");
    if (no == nullptr) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    ProcessarMensagemErros(no, AResposta, "Erros", "Erro");
    if (TVozuXmlNode* cab = Filho(no, "Cabecalho")) {
      ProcessarMensagemErros(cab, AResposta, "Erros", "Erro");
      AResposta.Protocolo = Texto(cab, "NumeroLote");
      AResposta.Data = DataHora(cab, "DataEnvioLote");
    }
    AResposta.Sucesso = AResposta.Erros().Count() == 0 && AResposta.Alertas().Count() == 0;
    const TVozuXmlNode* lista = Filho(no, "ListaNFSe");
    // A reply without the list ends quietly with the messages and header data already read; a list
    // that is present but empty is reported as X203.
    if (lista == nullptr) return;
    const std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal("ConsultaNFSe");
    if (itens.empty()) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (const TVozuXmlNode* item : itens) {
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroNota = Texto(item, "NumeroNFe");
      r.CodigoVerificacao = Texto(item, "CodigoVerificacao");
      r.NumeroRps = Texto(item, "NumeroRPS");
      r.SerieRps = Texto(item, "SerieRPS");
      // A link that still holds an escaped ampersand after parsing is made usable: "?a=1&amp;b=2"
      // becomes "?a=1&b=2".
      r.Link = vero::rtl::StringReplace(Texto(item, "URLNotaFiscal"), "&amp;", "&", vero::rtl::rfReplaceAll);
      // Each round overwrites the response's own fields, so after several notes they hold the last
      // one; Resumos keeps them all.
      AResposta.CodigoVerificacao = r.CodigoVerificacao;
      AResposta.NumeroNota = r.NumeroNota;
      AResposta.NumeroRps = r.NumeroRps;
      AResposta.SerieRps = r.SerieRps;
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== NFS-e by RPS and by period ========

void TVozuNFSeProviderMensagensDSF::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  // Number and series are both required, as the request identifies the RPS by the pair. The first
  // one missing ends the check, so a single error is reported.
  if (AResposta.NumeroRps.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (AResposta.SerieRps.empty()) {
    Erro(AResposta, "X103", "Série do Rps não informada.");
    return;
  }
  AResposta.SetXmlEnvio(Requisicao(
      "ReqConsultaNFSeRPS", "ReqConsultaNFSeRPS.xsd",
      "<Cabecalho>" + Elemento("CodCidade", CodigoCidade()) +
          Elemento("CPFCNPJRemetente", fnd::OnlyNumber(CNPJEmitente())) +
          "<transacao>false</transacao><Versao>1</Versao></Cabecalho><Lote><RPSConsulta><RPS>" +
          Elemento("InscricaoMunicipalPrestador", fnd::OnlyNumber(InscMunEmitente())) +
          Elemento("NumeroRPS", AResposta.NumeroRps) + Elemento("SeriePrestacao", AResposta.SerieRps) +
          "</RPS></RPSConsulta></Lote>"));
}

void TVozuNFSeProviderMensagensDSF::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* no = NoDaResposta(raiz, "RetornoConsultaNFSeRPS");
    // The element may be missing here. ProcessarMensagemErros and NotasDaLista both accept null,
    // so nothing is read, and the check against kRetornos deals with the absent element.
    ProcessarMensagemErros(no, AResposta, "Erros", "Erro");
    AResposta.Sucesso = AResposta.Erros().Count() == 0 && AResposta.Alertas().Count() == 0;
    TNotasFiscais& notas = Componente().NotasFiscais();
    for (const TVozuXmlNode* item : NotasDaLista(no, "NotasConsultadas", AResposta)) {
      std::string rps = LerNumeroRps(item);
      // The numbers are taken from the key elements when present and otherwise from direct
      // children of the note, so both shapes of the answer work.
      if (rps.empty()) rps = Texto(item, "NumeroRPS");
      std::string nfse = LerNumeroNFe(item);
      if (nfse.empty()) nfse = Texto(item, "NumeroNota");
      // The RPS number is tried first because a note just sent may not know its NFS-e number yet.
      // If both searches fail the pointer stays null, and the note to go on with is the one
      // CarregarXmlNfse returns.
      TNotaFiscal* nota = notas.FindByRps(rps);
      if (nota == nullptr) nota = notas.FindByNFSe(nfse);
      TNotaFiscal& carregada = CarregarXmlNfse(nota, *item);
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroNota = nfse;
      r.CodigoVerificacao = Texto(item, "CodigoVerificacao");
      r.NumeroRps = rps;
      r.SerieRps = Texto(item, "SerieRPS");
      // The stored file's name is put in the summary, which links each entry to the XML saved for
      // it.
      r.NomeArq = SalvarXmlNfse(carregada, fnd::OnlyNumber(nfse));
      AResposta.NumeroNota = r.NumeroNota;
      AResposta.CodigoVerificacao = r.CodigoVerificacao;
      AResposta.NumeroRps = r.NumeroRps;
      AResposta.SerieRps = r.SerieRps;
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderMensagensDSF::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  // A zero date stands for one not filled in. Both limits are required, as the request searches by
  // period and sends no note number.
  if (inf.DataInicial == 0) {
    Erro(AResposta, "X115", "Data Inicial não informada.");
    return;
  }
  if (inf.DataFinal == 0) {
    Erro(AResposta, "X116", "Data Final não informada.");
    return;
  }
  // Selects the "consultarNota" row of kOperacoes for this query.
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(Requisicao(
      "ReqConsultaNotas", "ReqConsultaNotas.xsd",
      "<Cabecalho>" + Elemento("CodCidade", CodigoCidade()) +
          Elemento("CPFCNPJRemetente", fnd::OnlyNumber(CNPJEmitente())) +
          Elemento("InscricaoMunicipalPrestador", fnd::OnlyNumber(InscMunEmitente())) +
          Elemento("dtInicio", DataISO(inf.DataInicial)) + Elemento("dtFim", DataISO(inf.DataFinal)) +
          "<Versao>1</Versao></Cabecalho>"));
}

void TVozuNFSeProviderMensagensDSF::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* no = NoDaResposta(raiz, "RetornoConsultaNotas");
    ProcessarMensagemErros(no, AResposta, "Erros", "Erro");
    AResposta.Sucesso = AResposta.Erros().Count() == 0 && AResposta.Alertas().Count() == 0;
    TNotasFiscais& notas = Componente().NotasFiscais();
    for (const TVozuXmlNode* item : NotasDaLista(no, "Notas", AResposta)) {
      const std::string nfse = LerNumeroNFe(item);
      // Matches a returned note to a loaded one by RPS and then by NFS-e number. Here both numbers
      // come from the key elements alone, with no second place to look.
      TNotaFiscal* nota = notas.FindByRps(LerNumeroRps(item));
      if (nota == nullptr) nota = notas.FindByNFSe(nfse);
      TNotaFiscal& carregada = CarregarXmlNfse(nota, *item);
      SalvarXmlNfse(carregada, fnd::OnlyNumber(nfse));
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== sequential RPS ========

void TVozuNFSeProviderMensagensDSF::PrepararConsultarSeqRps(TNFSeConsultarSeqRpsResponse& AResposta) {
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  if (emitente.InscMun.empty()) {
    Erro(AResposta, "X129", "Emitente.InscMun não informada.");
    return;
  }
  if (emitente.CNPJ.empty()) {
    Erro(AResposta, "X130", "Emitente.CNPJ não informado.");
    return;
  }
  // This message differs from the others: its root has no "Req" prefix and the city goes in
  // "CodCid", the name the answer uses as well.
  AResposta.SetXmlEnvio(Requisicao("ConsultaSeqRps", "ConsultaSeqRps.xsd",
                                   "<Cabecalho>" + Elemento("CodCid", CodigoCidade()) +
                                       Elemento("IMPrestador", emitente.InscMun) +
                                       Elemento("CPFCNPJRemetente", fnd::OnlyNumber(emitente.CNPJ)) +
                                       "<Versao>1</Versao></Cabecalho>"));
}

void TVozuNFSeProviderMensagensDSF::TratarRetornoConsultarSeqRps(TNFSeConsultarSeqRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* no = NoDaResposta(raiz, "RetornoConsultaSeqRps");
    // Without it nothing is read; the run's check of the answer's element
    // keeps it from counting as a success.
    if (no == nullptr) {
      AResposta.Sucesso = false;
      return;
    }
    ProcessarMensagemErros(no, AResposta, "Erros", "Erro");
    if (TVozuXmlNode* cab = Filho(no, "Cabecalho")) {
      ProcessarMensagemErros(cab, AResposta, "Erros", "Erro");
      AResposta.CodCid = Texto(cab, "CodCid");
      AResposta.CPFCNPJRemetente = Texto(cab, "CPFCNPJRemetente");
      AResposta.IMPrestador = Texto(cab, "IMPrestador");
      // A missing or non-numeric value yields 0 instead of an exception; "000123" yields 123.
      AResposta.NroUltimoRps = vero::rtl::StrToIntDef(fnd::OnlyNumber(Texto(cab, "NroUltimoRps")), 0);
    }
    AResposta.Sucesso = AResposta.Erros().Count() == 0 && AResposta.Alertas().Count() == 0;
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== cancellation ========

void TVozuNFSeProviderMensagensDSF::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  // The note number, the verification code and the reason are all required, and are checked in
  // that order with one error per call.
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.CodVerificacao.empty()) {
    Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  AResposta.SetXmlEnvio(Requisicao(
      "ReqCancelamentoNFSe", "ReqCancelamentoNFSe.xsd",
      "<Cabecalho>" + Elemento("CodCidade", CodigoCidade()) +
          Elemento("CPFCNPJRemetente", fnd::OnlyNumber(CNPJEmitente())) +
          "<transacao>false</transacao><Versao>1</Versao></Cabecalho><Lote><Nota>" +
          Elemento("InscricaoMunicipalPrestador", fnd::OnlyNumber(InscMunEmitente())) +
          Elemento("NumeroNota", inf.NumeroNFSe) + Elemento("CodigoVerificacao", inf.CodVerificacao) +
          Elemento("MotivoCancelamento", inf.MotCancelamento) + "</Nota></Lote>"));
}

void TVozuNFSeProviderMensagensDSF::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* no = NoDaResposta(raiz, "RetornoCancelamentoNFSe");
    // Without the expected element there is no verdict to read, so the cancellation is marked as
    // failed before any other field is touched.
    if (no == nullptr) {
      AResposta.Sucesso = false;
      return;
    }
    ProcessarMensagemErros(no, AResposta, "Erros", "Erro");
    TVozuXmlNode* cab = Filho(no, "Cabecalho");
    if (cab != nullptr) ProcessarMensagemErros(cab, AResposta, "Erros", "Erro");
    AResposta.Sucesso = AResposta.Erros().Count() == 0 && AResposta.Alertas().Count() == 0;
    // The answer's header says whether the cancellation went through.
    const std::string sucesso = vero::rtl::LowerCase(Texto(cab, "Sucesso"));
    // An explicit answer wins over the message count: "True" is lowered and counts as done even
    // next to an alert, and "false" is a refusal even without errors. Without the element the
    // general success flag decides.
    AResposta.SucessoCanc = sucesso.empty() ? AResposta.Sucesso : sucesso == "true";
    AResposta.RetCancelamento().Sucesso = AResposta.SucessoCanc ? "true" : "false";
    TNotasFiscais& notas = Componente().NotasFiscais();
    for (const TVozuXmlNode* item : NotasDaLista(no, "NotasCanceladas", AResposta)) {
      // Chooses the search by what the item holds: the NFS-e number if the element exists, else
      // the RPS number. The choice depends on the element being there, not on its having text.
      TNotaFiscal* nota = Filho(item, "NumeroNota") != nullptr ? notas.FindByNFSe(Texto(item, "NumeroNota"))
                                                               : notas.FindByRps(Texto(item, "NumeroRPS"));
      TNotaFiscal& carregada = CarregarXmlNfse(nota, *item);
      SalvarXmlNfse(carregada, fnd::OnlyNumber(Texto(item, "NumeroNota")));
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
