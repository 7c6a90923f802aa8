/*
 * Gives the event model its behaviour: the fixed description of an event type, the standard
 * conditions text of the correction letter, the authority code taken from the note key, and copies
 * of the detail group and of the answer. The lookups work from the event's current fields at each
 * call and store nothing, so the key, the authority and the type may be set in any order before
 * them. The two copy functions assign plain fields one by one and send the owned lists through
 * CopiarLista, which rebuilds them item by item. Those field lists are kept by hand, so a new
 * member in the header needs its own line here or the copy silently loses it.
 */
#include "documents/nfe/eventos/EventoNFeClasses.h"

#include <utility>

#include "documents/core/vknConversao.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

using E = TVozuTipoEvento;

// The fixed descriptions written as descEvento; a type not here has none.
constexpr std::pair<E, std::string_view> kDescricoes[] = {
    {E::teCCe, "Carta de Correcao"},
    {E::teCancelamento, "Cancelamento"},
    {E::teManifDestConfirmacao, "Confirmacao da Operacao"},
    {E::teManifDestCiencia, "Ciencia da Operacao"},
    {E::teManifDestDesconhecimento, "Desconhecimento da Operacao"},
    {E::teManifDestOperNaoRealizada, "Operacao nao Realizada"},
    {E::teEncerramento, "Encerramento"},
    {E::teEPEC, "EPEC"},
    {E::teInclusaoCondutor, "Inclusao Condutor"},
    {E::teMultiModal, "Registro Multimodal"},
    {E::teRegistroPassagem, "Registro de Passagem"},
    {E::teRegistroPassagemBRId, "Registro de Passagem BRId"},
    {E::teEPECNFe, "EPEC"},
    {E::teRegistroCTe, "CT-e Autorizado para NF-e"},
    {E::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {E::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {E::teCTeCancelado, "CT-e Cancelado"},
    {E::teMDFeCancelado, "MDF-e Cancelado"},
    {E::teVistoriaSuframa, "Vistoria SUFRAMA"},
    {E::tePedProrrog1, "Pedido de Prorrogacao"},
    {E::tePedProrrog2, "Pedido de Prorrogacao"},
    {E::teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao"},
    {E::teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao"},
    {E::teEventoFiscoPP1, "Evento Fisco"},
    {E::teEventoFiscoPP2, "Evento Fisco"},
    {E::teEventoFiscoCPP1, "Evento Fisco"},
    {E::teEventoFiscoCPP2, "Evento Fisco"},
    {E::teRegistroPassagemNFe, "Registro de Passagem NF-e"},
    {E::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {E::teCTeAutorizado, "CT-e Autorizado"},
    {E::teMDFeAutorizado, "MDF-e Autorizado"},
    {E::teMDFeAutorizado2, "MDF-e Autorizado"},
    {E::teMDFeCancelado2, "MDF-e Cancelado"},
    {E::teCancSubst, "Cancelamento por substituicao"},
    {E::teComprEntrega, "Comprovante de Entrega do CT-e"},
    {E::teComprEntregaNFe, "Comprovante de Entrega da NF-e"},
    {E::teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e"},
    {E::teAtorInteressadoNFe, "Ator interessado na NF-e"},
    {E::teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e"},
    {E::teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e"},
    {E::teConcFinanceira, "ECONF"},
    {E::teCancConcFinanceira, "Cancelamento Conciliação Financeira"},
    {E::teCancGenerico, "Cancelamento de Evento"},
    {E::tePagIntegLibCredPresAdq,
     "Informação de efetivo pagamento integral para liberar crédito presumido do adquirente"},
    {E::teImporALCZFM, "Importação em ALC/ZFM não convertida em isenção"},
    {E::tePerecPerdaRouboFurtoTranspContratFornec,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo fornecedor"},
    {E::teFornecNaoRealizPagAntec, "Fornecimento não realizado com pagamento antecipado"},
    {E::teSolicApropCredPres, "Solicitação de Apropriação de crédito presumido"},
    {E::teDestItemConsPessoal, "Destinação de item para consumo pessoal"},
    {E::tePerecPerdaRouboFurtoTranspContratAqu,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo adquirente"},
    {E::teAceiteDebitoApuracaoNotaCredito, "Aceite de débito na apuração por emissão de nota de crédito"},
    {E::teImobilizacaoItem, "Imobilização de Item"},
    {E::teSolicApropCredCombustivel, "Solicitação de Apropriação de Crédito de Combustível"},
    {E::teSolicApropCredBensServicos,
     "Solicitação de Apropriação de Crédito para bens e serviços que dependem de atividade do adquirente"},
    {E::teManifPedTransfCredIBSSucessao,
     "Manifestação sobre Pedido de Transferência de Crédito de IBS em Operação de Sucessão"},
    {E::teManifPedTransfCredCBSSucessao,
     "Manifestação sobre Pedido de Transferência de Crédito de CBS em Operação de Sucessão"},
    {E::teAtualizacaoDataPrevisaoEntrega, "Atualização da Data de Previsão de Entrega"},
};

// The adjacent literals join into one unbroken text, so the space that ends each piece is part of
// it; dropping one would run two words together.
constexpr std::string_view kCondicoesCCe =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
    "aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
    "cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

// Makes the destination an independent duplicate: each item is newly created there and then
// assigned by value, so the two lists share no item pointers. T needs a default constructor for
// New and a copy assignment. The two arguments must be different lists, because the destination is
// emptied before the source is read.
template <typename T>
void CopiarLista(const TListaEvento<T>& AOrigem, TListaEvento<T>& ADestino) {
  // Without this the copy would append: copying two items into a list that holds three must end
  // with two, not five. Pointers the caller kept to the old destination items must not be used
  // after this.
  ADestino.Clear();
  for (int i = 0; i < AOrigem.Count(); ++i) *ADestino.New() = *AOrigem.Items(i);
}

}  // namespace

// Stores the given text as it stands, or kCondicoesCCe when it is empty. The test is on emptiness
// alone, so a single blank counts as a text and is kept.
void TDetEvento::SetxCondUso(const std::string& AValue) {
  fxCondUso = AValue;
  if (fxCondUso.empty()) fxCondUso = kCondicoesCCe;
}

// Derives the authority on each call and leaves cOrgao untouched, so a later change of key shows
// in the next result.
int32_t TInfEvento::GetcOrgao() const {
  // Zero means not set; a nonzero value wins over the key, even when the key starts with another
  // State's digits.
  if (cOrgao != 0) return cOrgao;
  // With cOrgao 0 and a key starting "35" the result is 35. An empty key is fine: substr at
  // position 0 gives an empty text, which is not a number, so the default 0 comes back.
  return vero::rtl::StrToIntDef(chNFe.substr(0, 2), 0);
}

// Searches the table by tpEvento alone and ignores detEvento.descEvento, which may hold a
// different text. Some types share a text, such as teEPEC and teEPECNFe with "EPEC", so a
// description can't be turned back into one type.
std::string TInfEvento::DescricaoEvento() const {
  for (const auto& [tipo, texto] : kDescricoes)
    if (tipo == tpEvento) return std::string(texto);
  // Reached for a type outside the table, teNaoMapeado among them; the caller gets an empty text,
  // not an error.
  return {};
}

// Works apart from the description table, so a code here doesn't imply that DescricaoEvento has a
// text for the same type.
std::string TInfEvento::TipoEvento() const { return vknConversao::TpEventoToStr(tpEvento); }

// Overwrites the whole destination, including fields that are empty or zero in the source, so
// nothing of its earlier content survives. Source and destination must be different objects, since
// CopiarLista clears each destination list first.
void CopiarDetEvento(const TDetEvento& o, TDetEvento& d) {
  d.descEvento = o.descEvento;
  d.xCorrecao = o.xCorrecao;
  // The text is private, so it goes through the setter, and the setter's default applies here too:
  // a source whose text is empty leaves the destination with the standard conditions, whatever the
  // event type. This is the one field where the copy can differ from the source.
  d.SetxCondUso(o.xCondUso());
  d.nProt = o.nProt;
  d.xJust = o.xJust;
  d.cOrgaoAutor = o.cOrgaoAutor;
  d.tpAutor = o.tpAutor;
  d.verAplic = o.verAplic;
  d.dhEmi = o.dhEmi;
  d.tpNF = o.tpNF;
  d.IE = o.IE;
  // The recipient holds only strings, so plain assignment already makes a full copy.
  d.dest = o.dest;
  d.vNF = o.vNF;
  d.vICMS = o.vICMS;
  d.vST = o.vST;
  // Lists own their items through pointers, so they are rebuilt with CopiarLista and not assigned;
  // the same holds for each list below.
  CopiarLista(o.itemPedido, d.itemPedido);
  d.idPedidoCancelado = o.idPedidoCancelado;
  d.chNFeRef = o.chNFeRef;
  d.dhEntrega = o.dhEntrega;
  d.nDoc = o.nDoc;
  d.xNome = o.xNome;
  d.latGPS = o.latGPS;
  d.longGPS = o.longGPS;
  d.hashComprovante = o.hashComprovante;
  d.dhHashComprovante = o.dhHashComprovante;
  d.nProtEvento = o.nProtEvento;
  CopiarLista(o.autXML, d.autXML);
  d.tpAutorizacao = o.tpAutorizacao;
  d.dhTentativaEntrega = o.dhTentativaEntrega;
  d.nTentativa = o.nTentativa;
  d.tpMotivo = o.tpMotivo;
  d.xJustMotivo = o.xJustMotivo;
  d.hashTentativaEntrega = o.hashTentativaEntrega;
  d.dhHashTentativaEntrega = o.dhHashTentativaEntrega;
  d.UF = o.UF;
  CopiarLista(o.detPag, d.detPag);
  d.tpEventoAut = o.tpEventoAut;
  CopiarLista(o.gCredPres, d.gCredPres);
  CopiarLista(o.gConsumo, d.gConsumo);
  CopiarLista(o.gPerecimento, d.gPerecimento);
  CopiarLista(o.gImobilizacao, d.gImobilizacao);
  CopiarLista(o.gConsumoComb, d.gConsumoComb);
  CopiarLista(o.gCredito, d.gCredito);
  d.indAceitacao = o.indAceitacao;
  CopiarLista(o.gConsumoZFM, d.gConsumoZFM);
  CopiarLista(o.gPerecimentoForn, d.gPerecimentoForn);
  CopiarLista(o.gItemNaoFornecido, d.gItemNaoFornecido);
  d.dPrevEntrega = o.dPrevEntrega;
}

// Copies the authority's answer by the same rules as CopiarDetEvento: the destination is wholly
// replaced and must not be the source itself.
void CopiarRetInfEvento(const TRetInfEvento& o, TRetInfEvento& d) {
  d.Id = o.Id;
  d.NomeArquivo = o.NomeArquivo;
  d.tpAmb = o.tpAmb;
  d.verAplic = o.verAplic;
  d.cOrgao = o.cOrgao;
  d.cStat = o.cStat;
  d.xMotivo = o.xMotivo;
  d.chNFe = o.chNFe;
  d.tpEvento = o.tpEvento;
  d.xEvento = o.xEvento;
  d.nSeqEvento = o.nSeqEvento;
  d.CNPJDest = o.CNPJDest;
  d.emailDest = o.emailDest;
  d.cOrgaoAutor = o.cOrgaoAutor;
  d.dhRegEvento = o.dhRegEvento;
  d.nProt = o.nProt;
  // The pending keys are the answer's only owned list, hence the only member here that needs
  // rebuilding.
  CopiarLista(o.chNFePend, d.chNFePend);
  d.XML = o.XML;
}

}  // namespace vero::documents::nfe
