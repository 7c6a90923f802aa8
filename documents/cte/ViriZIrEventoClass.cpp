/*
 * Supplies the texts and derived values of CT-e events: the description of an event type, the
 * fixed conditions of use of a correction letter and the code of the authority concerned.
 * Descriptions come from one table that DescricaoTipoEventoCTe searches and TInfEvento reads
 * through tpEvento, while the numeric type code is left to the shared conversion unit.
 */
#include "documents/cte/ViriZIrEventoClass.h"

#include "documents/core/vknConversao.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte {

// The pieces are joined with nothing between them, so each one but the last ends in a space;
// dropping one would run two words together. The text is kept without accents.
const char* const cCondUsoCCeCTe =
    "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
    "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a "
    "prestacao de servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que "
    "determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor "
    "da prestacao;II - a correcao de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do "
    "destinatario;III - a data de emissao ou de saida.";

namespace {

using E = TVozuTipoEvento;

// A new event type needs a row here, or its description comes out empty. Some types share a text,
// such as teEPEC and teEPECNFe, so a description cannot be turned back into a single type.
constexpr struct {
  E tipo;
  const char* descricao;
} kDescricoes[] = {
    {E::teCCe, "Carta de Correcao"},
    {E::teCancelamento, "Cancelamento"},
    {E::teManifDestConfirmacao, "Confirmacao da Operacao"},
    {E::teManifDestCiencia, "Ciencia da Operacao"},
    {E::teManifDestDesconhecimento, "Desconhecimento da Operacao"},
    {E::teManifDestOperNaoRealizada, "Operacao nao Realizada"},
    {E::teEncerramento, "Encerramento"},
    {E::teEPEC, "EPEC"},
    {E::teEPECNFe, "EPEC"},
    {E::teInclusaoCondutor, "Inclusao Condutor"},
    {E::teMultiModal, "Registro Multimodal"},
    {E::teRegistroPassagem, "Registro de Passagem"},
    {E::teRegistroPassagemBRId, "Registro de Passagem BRId"},
    {E::teRegistroCTe, "CT-e Autorizado para NF-e"},
    {E::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {E::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {E::teCTeCancelado, "CT-e Cancelado"},
    {E::teMDFeCancelado, "MDF-e Cancelado"},
    {E::teMDFeCancelado2, "MDF-e Cancelado"},
    {E::teVistoriaSuframa, "Vistoria SUFRAMA"},
    {E::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {E::teCTeAutorizado, "CT-e Autorizado"},
    {E::teMDFeAutorizado, "MDF-e Autorizado"},
    {E::teMDFeAutorizado2, "MDF-e Autorizado"},
    {E::tePrestDesacordo, "Prestacao do Servico em Desacordo"},
    {E::teGTV, "Informacoes da GTV"},
    {E::teAutCteComplementar, "Autorizado CTe Complemetnar"},
    {E::teCancCteComplementar, "Cancelado CTe Complementar"},
    {E::teCTeSubstituicao, "CTe de Substituicao"},
    {E::teCTeAnulacao, "CTe de Anulacao"},
    {E::teLiberacaoEPEC, "Liberacao de EPEC"},
    {E::teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento"},
    {E::teAutorizadoRedespacho, "Autorizado Redespacho"},
    {E::teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario"},
    {E::teAutorizadoSubcontratacao, "Autorizado Subcontratacao"},
    {E::teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal"},
    {E::teComprEntrega, "Comprovante de Entrega do CT-e"},
    {E::teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e"},
    {E::teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo"},
    {E::teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e"},
    {E::teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e"},
    {E::teVinculoPgto, "Vinculacao do Pagamento"},
    {E::teCancVinculoPgto, "Cancelamento da vinculacao do pagamento"},
};

}  // namespace

std::string DescricaoTipoEventoCTe(TVozuTipoEvento ATipo) {
  // The first matching row wins: teCCe gives Carta de Correcao. A type without a row falls through
  // to an empty string rather than an exception, so the caller has to allow for that.
  for (const auto& d : kDescricoes)
    if (d.tipo == ATipo) return d.descricao;
  return {};
}

TDetEvento::TDetEvento() = default;

// The argument is ignored on purpose of the signature alone: whatever text is passed in, the field
// receives the fixed conditions, so a value read from elsewhere cannot alter them.
void TDetEvento::SetxCondUso(const std::string&) { fxCondUso = cCondUsoCCeCTe; }

int32_t TInfEvento::GetcOrgao() const {
  // An explicit code takes precedence; 0 counts as not set.
  if (cOrgao != 0) return cOrgao;
  // The access key begins with the two-digit state code, so a key starting with 35 gives 35. An
  // empty key gives an empty substring without throwing, and that, like non-numeric text, ends as
  // 0.
  return vero::rtl::StrToIntDef(chCTe.substr(0, 2), 0);
}

std::string TInfEvento::TipoEvento() const { return vknConversao::TpEventoToStr(tpEvento); }

// Uses the table above, so the text depends on tpEvento alone and follows a later change of it.
std::string TInfEvento::DescricaoEvento() const { return DescricaoTipoEventoCTe(tpEvento); }

}  // namespace vero::documents::cte
