/*
 * Builds the Equiplano messages and reads its replies, merging each returned note with the RPS it
 * came from. Configuracao loads CodigoCidade, which the provider block of the messages needs. Most
 * requests join Prestador with their own fields and pass through Mensagem, which adds the root;
 * the batch writes its root itself. Replies go through LerRaiz, which collects the errors and sets
 * Sucesso before the fields are read. Notes are rebuilt by MontarXmlNfse, then loaded and saved.
 */
#include "documents/nfse/providers/Equiplano/EquiplanoProvider.h"

#include <array>
#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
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
using leitura::DataHora;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using D = TDocElement;
using conv::TMetodo;

// The services switched on here are those with an operation in kOperacoes and a schema in
// kSchemas: batch, situation, batch query, query by RPS, query by number and cancellation.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
};
// ElementoDoc names the root of each message and ElementoInf the element inside it. The batch
// root, "enviarLoteRpsEnvio", lacks the "es" that begins the other root names, and
// GerarMsgDadosEmitir writes it the same way.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Prefixo>(), "es"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(), "1"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoInf>(), "lote"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "enviarLoteRpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::ElementoInf>(), "prestador"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::ElementoDoc>(), "esConsultarSituacaoLoteRpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoInf>(), "prestador"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "esConsultarLoteRpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoInf>(), "rps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoDoc>(), "esConsultarNfsePorRpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoInf>(), "prestador"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoDoc>(), "esConsultarNfseEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "prestador"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "esCancelarNfseEnvio"),
};
// Every other message is "***": not offered.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "esRecepcionarLoteRpsEnvio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSituacao>(), "esConsultarSituacaoLoteRpsEnvio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "esConsultarLoteRpsEnvio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "esConsultarNfsePorRpsEnvio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "esConsultarNfseEnvio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "esCancelarNfseEnvio_v01.xsd"),
};

// The system's batch situations start at "not processed".
using SL = TSituacaoLoteRps;
// Three arrays in step: code "2" at index 1 is slProcessadoErro, described as "Lote Processado com
// Erro". An entry added or moved in one has to be added or moved in the other two.
constexpr std::array<std::string_view, 4> kCodigosSituacao{"1", "2", "3", "4"};
constexpr std::array<int, 4> kValoresSituacao{static_cast<int>(SL::slNaoProcessado), static_cast<int>(SL::slProcessadoErro),
                                              static_cast<int>(SL::slProcessadoAviso),
                                              static_cast<int>(SL::slProcessadoSucesso)};
// The descriptions are the third column of the table, in the order of the codes.
constexpr std::array<std::string_view, 4> kDescricoesSituacao{"Lote Não Processado", "Lote Processado com Erro",
                                                              "Lote Processado com Aviso",
                                                              "Lote Processado com Sucesso"};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::SituacaoLoteRps, {kCodigosSituacao, kValoresSituacao, kDescricoesSituacao}}};

// "ser:" + operation around the layout version and the message escaped
// whole ("&" too, so a text's "&amp;" reaches the service as "&amp;"); the
// answer escaped in "return".
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resposta) {
  // Operation, action and answer element are given separately because they do not follow from one
  // another in every case: esRecepcionarLoteRps is answered by "esEnviarLoteRpsResposta". The
  // action is sent as the literal text in acao.
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ser", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "ser:nrVersaoXml", .ArgMensagem = "ser:xml", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = "return", .Resposta2 = resposta};
}
// In each row the action is "urn:" followed by the operation, so a renamed operation changes in
// two places.
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "esRecepcionarLoteRps", "urn:esRecepcionarLoteRps", "esEnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "esConsultarSituacaoLoteRps", "urn:esConsultarSituacaoLoteRps",
       "esConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "esConsultarLoteRps", "urn:esConsultarLoteRps", "esConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "esConsultarNfsePorRps", "urn:esConsultarNfsePorRps",
       "esConsultarNfsePorRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "esConsultarNfse", "urn:esConsultarNfse", "esConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "esCancelarNfse", "urn:esCancelarNfse", "esCancelarNfseResposta"),
};
// The escaped answer becomes markup; its bare "&" escaped again so that it
// parses.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
// Production and homologation use the same namespace, so nothing in this definition tells the two
// environments apart.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicosEquiplano,
    .NameSpaceHomologacao = kNameSpaceServicosEquiplano,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

// The same answer elements that kOperacoes gives as its last argument, here by service. A name
// that changes must change in both tables.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "esEnviarLoteRpsResposta"},
    {TServicoNFSe::ConsultaSituacao, "esConsultarSituacaoLoteRpsResposta"},
    {TServicoNFSe::ConsultaLoteRps, "esConsultarLoteRpsResposta"},
    {TServicoNFSe::ConsultaNFSeporRps, "esConsultarNfsePorRpsResposta"},
    {TServicoNFSe::ConsultaNFSe, "esConsultarNfseResposta"},
    {TServicoNFSe::CancelaNFSe, "esCancelarNfseResposta"},
};

// The RPS of a note as the merge takes it: the one it sent, else the NFS-e
// it holds.
std::string RpsDaNota(const TNotaFiscal& nota) { return nota.XmlRps.empty() ? nota.GetXmlNfse() : nota.XmlRps; }

// The "nfse" items of the reply's "listaNfse": none without the list,
// none after "X203" when it is empty.
std::vector<TVozuXmlNode*> ItensDaLista(const TVozuXmlNode* raiz, TNFSeWebserviceResponse& r) {
  // Callers see an empty result in both cases. Only a list that is present but has no items leaves
  // X203 in the response; a missing list adds nothing.
  const TVozuXmlNode* lista = Filho(raiz, "listaNfse");
  if (lista == nullptr) return {};
  // The pointers lead into the caller's document and hold only while it lives.
  std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal("nfse");
  if (itens.empty()) TVozuNFSeXProvider::AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
  return itens;
}

}  // namespace

// Ties the tables to the base class through the template argument in the header. Versoes is not
// set, so it keeps the default of TDefinicaoProvedor.
extern const TDefinicaoProvedor kDefinicaoEquiplano{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    // The batch is signed whole, not each RPS.
    .Assinar = pv::kAssinaLoteConsultasCancelamento,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceMensagensEquiplano,
    .Schema = "***",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Equiplano",
    .Leitor = "TNFSeR_Equiplano",
    .Tabelas = kTabelas,
    .Retornos = kRetornos,
};

// The base runs first and the city code is read after it from the configured parameters. Prestador
// and GerarMsgDadosEmitir send it as idEntidade, so both depend on this method having run.
void TVozuNFSeProviderEquiplano::Configuracao() {
  TVozuNFSeProviderEquiplanoBase::Configuracao();
  CodigoCidade = GetConfigGeral().Params.ValorParametro("CodigoCidade");
}

// Takes the content of the rps element and wraps it again in a plain tag. Whatever stood around
// the element, such as an XML declaration, and any attribute on its tag stay out of the batch.
std::string TVozuNFSeProviderEquiplano::PrepararRpsParaLote(const std::string& AXml) {
  return "<rps>" + fnd::SeparaDados(AXml, "rps") + "</rps>";
}

// Builds one document from two: the content of the returned nfse, then the content of the RPS,
// both inside a single nfse under compNfse. ARps and ANfse may be larger documents, since only the
// content of the named element is taken from each.
std::string TVozuNFSeProviderEquiplano::MontarXmlNfse(const std::string& ARps, const std::string& ANfse) const {
  const std::string rps = fnd::SeparaDados(ARps, "rps");
  std::string nfse = fnd::SeparaDados(ANfse, "nfse");
  // The note's own RPS fields give way to the whole RPS after them.
  if (const size_t p = nfse.find("<nrEmissorRps"); p != std::string::npos) nfse.erase(p);
  // With no length, erase cuts to the end of the text and not just one element. This second cut
  // matters when nrRps stands before nrEmissorRps, or when nrEmissorRps is absent. A note with
  // nrNfse, nrEmissorRps and nrRps in that order keeps only nrNfse before the RPS is added.
  if (const size_t p = nfse.find("<nrRps"); p != std::string::npos) nfse.erase(p);
  return "<compNfse xmlns=\"" + NameSpaceURI() + "\"><nfse>" + nfse + rps + "</nfse></compNfse>";
}

// Provider block of the queries and the cancellation. The batch has a block of its own, with
// nrCnpj in place of cnpj, another order and the Simples Nacional option, so the two cannot be
// exchanged.
std::string TVozuNFSeProviderEquiplano::Prestador() const {
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  return "<prestador>" + Elemento("nrInscricaoMunicipal", fnd::OnlyNumber(emitente.InscMun)) +
         Elemento("cnpj", fnd::OnlyNumber(emitente.CNPJ)) + Elemento("idEntidade", CodigoCidade) + "</prestador>";
}

// Adds the "es:" prefix and declares it on the same element: "esConsultarNfseEnvio" becomes the
// root "es:esConsultarNfseEnvio". AConteudo goes in as it stands, so it must already be finished
// XML.
std::string TVozuNFSeProviderEquiplano::Mensagem(std::string_view ARaiz, const std::string& AConteudo) const {
  const std::string raiz = "es:" + std::string(ARaiz);
  return "<" + raiz + " xmlns:es=\"" + NameSpaceURI() + "\">" + AConteudo + "</" + raiz + ">";
}

// Replaces the base's reading because this system names its fields cdMensagem and dsMensagem. Each
// matching item becomes one error of the response.
void TVozuNFSeProviderEquiplano::ProcessarMensagemErros(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta,
                                                        const std::string& ALista, const std::string& AMensagem) {
  if (ANo == nullptr) return;
  const TVozuXmlNode* lista = Filho(ANo, ALista);
  // Without the list element the items are looked for directly under the node given.
  if (lista == nullptr) lista = ANo;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "cdMensagem");
    e.Descricao = Texto(item, "dsMensagem");
  }
}

// Common start of every reply handler: load, collect the errors, set Sucesso. The document belongs
// to the caller because the returned root points into it; a local document here would be gone on
// return. A null result tells the caller to stop.
TVozuXmlNode* TVozuNFSeProviderEquiplano::LerRaiz(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  if (TVozuXmlNode* m = Filho(raiz, "mensagemRetorno")) ProcessarMensagemErros(m, AResposta, "listaErros", "erro");
  // Set from all errors of the response, not only those just read, and before the caller takes any
  // field. A handler that adds an error later does not change it by doing so.
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  return raiz;
}

// Serves the replies that carry a single note. Only the last note of the component is considered;
// when its RPS number differs, or there are no notes, nothing is loaded or saved.
void TVozuNFSeProviderEquiplano::CarregarUltimaNota(const std::string& ANumeroRps, const std::string& ANfse) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) return;
  TNotaFiscal& nota = notas.Items(notas.Count() - 1);
  // Compared as text, so "07" and "7" are different numbers.
  if (nota.NFSe().IdentificacaoRps.Numero != ANumeroRps) return;
  CarregarXmlNfse(&nota, MontarXmlNfse(RpsDaNota(nota), ANfse));
  // Saved after the load because the number passed on is read from the note, which by then holds
  // the returned data.
  SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
}

// ======== emission ========

void TVozuNFSeProviderEquiplano::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  // The batch number is required and checked before anything is built, so XmlEnvio stays as it was
  // when it is missing.
  if (AResposta.Lote.empty()) {
    AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  TNotasFiscais& notas = Componente().NotasFiscais();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  // The batch has one Simples Nacional option for all its notes, taken from the first. Notes with
  // different options therefore do not belong in one batch. Without notes the value is an empty
  // text.
  const std::string optante =
      notas.Count() > 0 ? SimNaoToStr(notas.Items(0).NFSe().OptanteSimplesNacional) : std::string();
  // The root is written here and not through Mensagem, with the namespace prepared in AParams.
  // qtRps counts the notes of the component, while the RPS themselves come ready in AParams.Xml;
  // the two must describe the same notes.
  AResposta.SetXmlEnvio(
      "<es:enviarLoteRpsEnvio" + AParams.NameSpace + "><lote>" + Elemento("nrLote", AResposta.Lote) +
      Elemento("qtRps", std::to_string(notas.Count())) + "<nrVersaoXml>1</nrVersaoXml><prestador>" +
      Elemento("nrCnpj", fnd::OnlyNumber(emitente.CNPJ)) +
      Elemento("nrInscricaoMunicipal", fnd::OnlyNumber(emitente.InscMun)) +
      Elemento("isOptanteSimplesNacional", optante) + Elemento("idEntidade", CodigoCidade) + "</prestador><listaRps>" +
      AParams.Xml + "</listaRps></lote></es:enviarLoteRpsEnvio>");
}

void TVozuNFSeProviderEquiplano::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  // Every reply handler of this provider has this frame: a standard exception from reading,
  // merging or saving becomes X999 and does not reach the caller. What was filled before it stays
  // in the response.
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    // Without a protocolo element, as in a reply that brings only errors, Data and Protocolo keep
    // their values.
    if (const TVozuXmlNode* p = Filho(raiz, "protocolo")) {
      AResposta.Data = DataHora(p, "dtRecebimento");
      AResposta.Protocolo = Texto(p, "nrProtocolo");
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== batch situation and batch query ========

namespace {

// The batch's key: its protocol when there is one, else its number; ""
// with neither (both errors added).
std::string ChaveDoLote(TNFSeWebserviceResponse& r) {
  if (r.Protocolo.empty() && r.Lote.empty()) {
    TNFSeEventoCollectionItem& a = *r.Erros().New();
    a.Codigo = "X101";
    a.Descricao = "Número do Protocolo não informado.";
    TNFSeEventoCollectionItem& b = *r.Erros().New();
    b.Codigo = "X111";
    b.Descricao = "Número do Lote não informado.";
    return {};
  }
  // The protocol wins when both are set: with protocol "123" and batch "5" only nrProtocolo 123 is
  // sent.
  return r.Protocolo.empty() ? Elemento("nrLoteRps", r.Lote) : Elemento("nrProtocolo", r.Protocolo);
}

}  // namespace

void TVozuNFSeProviderEquiplano::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  const std::string chave = ChaveDoLote(AResposta);
  // An empty key means that ChaveDoLote has already added X101 and X111, so no further error is
  // needed and XmlEnvio is left alone.
  if (chave.empty()) return;
  AResposta.SetXmlEnvio(Mensagem("esConsultarSituacaoLoteRpsEnvio", Prestador() + chave));
}

void TVozuNFSeProviderEquiplano::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    // Replaces the batch number of the request with the one in the reply.
    AResposta.Lote = Texto(raiz, "nrLoteRps");
    AResposta.Situacao = Texto(raiz, "stLote");
    bool ok = false;
    // The code goes to its enum value and from there to a text: "4" stands for slProcessadoSucesso
    // in kTabelas, described as "Lote Processado com Sucesso". Situacao itself keeps the code as
    // received.
    AResposta.DescSituacao = SituacaoLoteRpsDescricao(StrToSituacaoLoteRps(ok, AResposta.Situacao));
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderEquiplano::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  // Same key rule as the situation query: protocol first, else the batch number, and no message
  // without either.
  const std::string chave = ChaveDoLote(AResposta);
  if (chave.empty()) return;
  AResposta.SetXmlEnvio(Mensagem("esConsultarLoteRpsEnvio", Prestador() + chave));
}

// The reply has two shapes. A direct nfse child is a single note, whose data go into the response
// itself; a listaNfse brings several, each with its own entry in Resumos. The first shape returns
// early, so the list is read only when there is no direct nfse.
void TVozuNFSeProviderEquiplano::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    TNotasFiscais& notas = Componente().NotasFiscais();
    // One RPS in the batch: its note alone, matched against the last note.
    if (const TVozuXmlNode* nfse = Filho(raiz, "nfse")) {
      AResposta.NumeroNota = Texto(nfse, "nrNfse");
      AResposta.CodigoVerificacao = Texto(nfse, "cdAutenticacao");
      AResposta.Data = DataHora(nfse, "dtEmissaoNfs");
      AResposta.NumeroRps = Texto(nfse, "nrRps");
      // The whole reply is passed; MontarXmlNfse takes the nfse element out of it.
      CarregarUltimaNota(AResposta.NumeroRps, AResposta.XmlRetorno());
      return;
    }
    const std::vector<TVozuXmlNode*> itens = ItensDaLista(raiz, AResposta);
    // Either there was no list or X203 has been added by ItensDaLista.
    if (itens.empty()) return;
    // Every item is summarised and matched, also after the first note it
    // loads.
    for (const TVozuXmlNode* item : itens) {
      // The summary is written even when no note of the component matches the item.
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroNota = Texto(item, "nrNfse");
      r.CodigoVerificacao = Texto(item, "cdAutenticacao");
      r.NumeroRps = Texto(item, "nrRps");
      r.Data = DataHora(item, "dtEmissaoNfs");
      for (int i = 0; i < notas.Count(); ++i) {
        TNotaFiscal& nota = notas.Items(i);
        // The first note with the same RPS number is taken and the search ends there, so a second
        // note with that number is not touched.
        if (nota.NFSe().IdentificacaoRps.Numero != r.NumeroRps) continue;
        // OuterXml keeps the nfse tag around the item, which MontarXmlNfse needs to find the
        // content.
        CarregarXmlNfse(&nota, MontarXmlNfse(RpsDaNota(nota), item->OuterXml()));
        SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
        break;
      }
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== NFS-e by RPS and by number ========

void TVozuNFSeProviderEquiplano::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  // The RPS number is the only field the caller must supply for this query.
  if (AResposta.NumRPS.empty()) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  // Neither series nor type: the issuer number is always 1.
  AResposta.SetXmlEnvio(Mensagem("esConsultarNfsePorRpsEnvio", "<rps>" + Elemento("nrRps", AResposta.NumRPS) +
                                                                   "<nrEmissorRps>1</nrEmissorRps></rps>" +
                                                                   Prestador()));
}

void TVozuNFSeProviderEquiplano::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    const TVozuXmlNode* nfse = Filho(raiz, "nfse");
    // A reply without a note adds no error here; those it reported were already collected by
    // LerRaiz.
    if (nfse == nullptr) return;
    AResposta.NumeroNota = Texto(nfse, "nrNfse");
    AResposta.CodigoVerificacao = Texto(nfse, "cdAutenticacao");
    AResposta.Data = DataHora(nfse, "dtEmissaoNfs");
    AResposta.NumeroRps = Texto(nfse, "nrRps");
    // Present only for a cancelled note; otherwise the cancellation data of the response stay as
    // they were.
    if (const TVozuXmlNode* c = Filho(nfse, "cancelamento")) {
      AResposta.Cancelamento().DataHora = DataHora(c, "dtCancelamento");
      AResposta.Cancelamento().Motivo = Texto(c, "dsCancelamento");
    }
    // The response fields are filled before this call, so they are kept also when the last note
    // does not match.
    CarregarUltimaNota(AResposta.NumeroRps, AResposta.XmlRetorno());
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderEquiplano::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  // The query is for one note: only the initial number of the range is checked and sent, and a
  // final number has no effect.
  if (inf.NumeroIniNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  // The number query travels as tmConsultarNFSe, the method under which kOperacoes lists
  // esConsultarNfse.
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio(Mensagem("esConsultarNfseEnvio", Prestador() + Elemento("nrNfse", inf.NumeroIniNFSe)));
}

// Here every list item wraps another nfse that holds the fields, whereas in the batch reply the
// fields stand directly in the item. The notes are loaded from the item as it is, without merging
// the RPS through MontarXmlNfse.
void TVozuNFSeProviderEquiplano::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    const std::vector<TVozuXmlNode*> itens = ItensDaLista(raiz, AResposta);
    if (itens.empty()) return;
    TNotasFiscais& notas = Componente().NotasFiscais();
    for (const TVozuXmlNode* item : itens) {
      // An item without its note or the note's RPS number is skipped.
      const TVozuXmlNode* nfse = Filho(item, "nfse");
      const TVozuXmlNode* rps = Filho(nfse, "nrRps");
      if (rps == nullptr) continue;
      // The match is by RPS number with outer blanks removed. Saving works on the note that
      // CarregarXmlNfse returns, not on the result of FindByRps.
      TNotaFiscal& nota = CarregarXmlNfse(notas.FindByRps(vero::rtl::Trim(rps->Content())), *item);
      SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== cancellation ========

void TVozuNFSeProviderEquiplano::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  // The number is checked before the reason, and the first one missing ends the method: with both
  // empty only X108 is added.
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  // The note is named by its number alone; neither a cancellation code nor a verification code is
  // sent.
  AResposta.SetXmlEnvio(Mensagem("esCancelarNfseEnvio", Prestador() + Elemento("nrNfse", inf.NumeroNFSe) +
                                                            Elemento("dsMotivoCancelamento", inf.MotCancelamento)));
}

void TVozuNFSeProviderEquiplano::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    // Situacao takes the text of the sucesso element as received. It is separate from the Sucesso
    // flag, which LerRaiz sets from the error count.
    AResposta.RetCancelamento().Situacao = Texto(raiz, "sucesso");
    AResposta.RetCancelamento().DataHora = DataHora(raiz, "dtCancelamento");
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
