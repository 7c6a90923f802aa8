/*
 * Ties the printer family's command names to the classes that run them and holds the text
 * conversions those commands share. The constructor hands the name table to the base class and
 * keeps the printer and the optional Bloco X component, which the method bodies then reach through
 * the object. Printer tables travel outwards: a list function loads or rereads the table, a
 * formatter lays out each record in columns, and the records are joined with "|". Parameters
 * travel inwards: client text is split into lines or turned into a checked enum value. Column
 * widths and the order of the name table are part of what callers depend on, so both need care
 * when changed.
 */
#include "monitor/ecf/VozuObjetoECF.h"

#include <string_view>

#include "fiscal_printer/base/VozuECFErro.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "monitor/ecf/MetodoECF.h"

namespace vero::monitor::ecf {

using namespace vero::fiscal_printer;
using vero::rtl::Exception;

namespace {

// The family's commands in the order of its list; the position of a name
// is its command.
constexpr TVozuMetodoDef kMetodos[] = {
    {"achar", CriarMetodo<TMetodoAchar>},
    {"ativar", CriarMetodo<TMetodoAtivar>},
    {"desativar", CriarMetodo<TMetodoDesativar>},
    {"ativo", CriarMetodo<TMetodoAtivo>},
    {"colunas", CriarMetodo<TMetodoColunas>},
    {"paramdescontoissqn", CriarMetodo<TMetodoParamDescontoIssqn>},
    {"enviainfo", CriarMetodo<TMetodoEnviaInfo>},
    {"retornainfoecf", CriarMetodo<TMetodoEnviaInfo>},
    {"comandoenviado", CriarMetodo<TMetodoComandoEnviado>},
    {"respostacomando", CriarMetodo<TMetodoRespostaComando>},
    {"modelostr", CriarMetodo<TMetodoModeloStr>},
    {"modelo", CriarMetodo<TMetodoModelo>},
    {"porta", CriarMetodo<TMetodoPorta>},
    {"timeout", CriarMetodo<TMetodoTimeOut>},
    {"settimeout", CriarMetodo<TMetodoSetTimeOut>},
    {"intervaloaposcomando", CriarMetodo<TMetodoIntervaloAposComando>},
    {"descricaogrande", CriarMetodo<TMetodoDescricaoGrande>},
    {"gavetasinalinvertido", CriarMetodo<TMetodoGavetaSinalInvertido>},
    {"ignorartagsformatacao", CriarMetodo<TMetodoIgnorarTagsFormatacao>},
    {"controleporta", CriarMetodo<TMetodoControlePorta>},
    {"operador", CriarMetodo<TMetodoOperador>},
    {"msgaguarde", CriarMetodo<TMetodoMsgAguarde>},
    {"msgtrabalhando", CriarMetodo<TMetodoMsgTrabalhando>},
    {"msgpoucopapel", CriarMetodo<TMetodoMsgPoucoPapel>},
    {"exibemensagem", CriarMetodo<TMetodoExibeMensagem>},
    {"bloqueiamouseteclado", CriarMetodo<TMetodoBloqueiaMouseTeclado>},
    {"linhasentrecupons", CriarMetodo<TMetodoLinhasEntreCupons>},
    {"paginadecodigo", CriarMetodo<TMetodoPaginaDeCodigo>},
    {"maxlinhasbuffer", CriarMetodo<TMetodoMaxLinhasBuffer>},
    {"setmaxlinhasbuffer", CriarMetodo<TMetodoSetMaxLinhasBuffer>},
    {"datahora", CriarMetodo<TMetodoDataHora>},
    {"numcupom", CriarMetodo<TMetodoNumCupom>},
    {"numcoo", CriarMetodo<TMetodoNumCupom>},
    {"numloja", CriarMetodo<TMetodoNumLoja>},
    {"numcro", CriarMetodo<TMetodoNumCRO>},
    {"numccf", CriarMetodo<TMetodoNumCCF>},
    {"numgrg", CriarMetodo<TMetodoNumGRG>},
    {"numgnf", CriarMetodo<TMetodoNumGNF>},
    {"numgnfc", CriarMetodo<TMetodoNumGNFC>},
    {"numcdc", CriarMetodo<TMetodoNumCDC>},
    {"numcfc", CriarMetodo<TMetodoNumCFC>},
    {"numccdc", CriarMetodo<TMetodoNumCCDC>},
    {"numcfd", CriarMetodo<TMetodoNumCFD>},
    {"numncn", CriarMetodo<TMetodoNumNCN>},
    {"numcrz", CriarMetodo<TMetodoNumCRZ>},
    {"numecf", CriarMetodo<TMetodoNumECF>},
    {"numserie", CriarMetodo<TMetodoNumSerie>},
    {"numseriemfd", CriarMetodo<TMetodoNumSerieMFD>},
    {"numversao", CriarMetodo<TMetodoNumVersao>},
    {"mfadicional", CriarMetodo<TMetodoMFAdicional>},
    {"rfdid", CriarMetodo<TMetodoRFDID>},
    {"datamovimento", CriarMetodo<TMetodoDataMovimento>},
    {"cnpj", CriarMetodo<TMetodoCNPJ>},
    {"ie", CriarMetodo<TMetodoIE>},
    {"im", CriarMetodo<TMetodoIM>},
    {"cliche", CriarMetodo<TMetodoCliche>},
    {"usuarioatual", CriarMetodo<TMetodoUsuarioAtual>},
    {"datahorasb", CriarMetodo<TMetodoDataHoraSB>},
    {"datahoraultimareducaoz", CriarMetodo<TMetodoDataHoraUltimaReducaoZ>},
    {"decimaisqtd", CriarMetodo<TMetodoDecimaisQtd>},
    {"decimaispreco", CriarMetodo<TMetodoDecimaisPreco>},
    {"submodeloecf", CriarMetodo<TMetodoSubModeloECF>},
    {"paf", CriarMetodo<TMetodoPAF>},
    {"numcooinicial", CriarMetodo<TMetodoNumCOOInicial>},
    {"vendabruta", CriarMetodo<TMetodoVendaBruta>},
    {"grandetotal", CriarMetodo<TMetodoGrandeTotal>},
    {"totaltroco", CriarMetodo<TMetodoTotalTroco>},
    {"totalcancelamentos", CriarMetodo<TMetodoTotalCancelamentos>},
    {"totaldescontos", CriarMetodo<TMetodoTotalDescontos>},
    {"totalacrescimos", CriarMetodo<TMetodoTotalAcrescimos>},
    {"totalsubstituicaotributaria", CriarMetodo<TMetodoTotalSubstituicaoTributaria>},
    {"totalnaotributado", CriarMetodo<TMetodoTotalNaoTributado>},
    {"totalisencao", CriarMetodo<TMetodoTotalIsencao>},
    {"totalcancelamentosissqn", CriarMetodo<TMetodoTotalCancelamentosISSQN>},
    {"totaldescontosissqn", CriarMetodo<TMetodoTotalDescontosISSQN>},
    {"totalacrescimosissqn", CriarMetodo<TMetodoTotalAcrescimosISSQN>},
    {"totalsubstituicaotributariaissqn", CriarMetodo<TMetodoTotalSubstituicaoTributariaISSQN>},
    {"totalnaotributadoissqn", CriarMetodo<TMetodoTotalNaoTributadoISSQN>},
    {"totalisencaoissqn", CriarMetodo<TMetodoTotalIsencaoISSQN>},
    {"totalnaofiscal", CriarMetodo<TMetodoTotalNaoFiscal>},
    {"totalcancelamentosopnf", CriarMetodo<TMetodoTotalCancelamentosOPNF>},
    {"totaldescontosopnf", CriarMetodo<TMetodoTotalDescontosOPNF>},
    {"totalacrescimosopnf", CriarMetodo<TMetodoTotalAcrescimosOPNF>},
    {"numultitem", CriarMetodo<TMetodoNumUltItem>},
    {"dadosreducaoz", CriarMetodo<TMetodoDadosReducaoZ>},
    {"dadosultimareducaoz", CriarMetodo<TMetodoDadosUltimaReducaoZ>},
    {"numreducoeszrestantes", CriarMetodo<TMetodoNumReducoesZRestantes>},
    {"aliquotas", CriarMetodo<TMetodoPegaAliquotas>},
    {"carregaaliquotas", CriarMetodo<TMetodoCarregaAliquotas>},
    {"lertotaisaliquota", CriarMetodo<TMetodoLerTotaisAliquota>},
    {"programaaliquota", CriarMetodo<TMetodoProgramaAliquota>},
    {"achaicmsaliquota", CriarMetodo<TMetodoAchaICMSAliquota>},
    {"formaspagamento", CriarMetodo<TMetodoFormasPagamento>},
    {"carregaformaspagamento", CriarMetodo<TMetodoCarregaFormasPagamento>},
    {"lertotaisformapagamento", CriarMetodo<TMetodoLerTotaisFormaPagamento>},
    {"programaformapagamento", CriarMetodo<TMetodoProgramaFormaPagamento>},
    {"achafpgdescricao", CriarMetodo<TMetodoAchaFpgDescricao>},
    {"comprovantesnaofiscais", CriarMetodo<TMetodoComprovantesNaoFiscais>},
    {"carregacomprovantesnaofiscais", CriarMetodo<TMetodoCarregaComprovantesNaoFiscais>},
    {"lertotaiscomprovantenaofiscal", CriarMetodo<TMetodoLerTotaisComprovanteNaoFiscal>},
    {"programacomprovantenaofiscal", CriarMetodo<TMetodoProgramaComprovanteNaoFiscal>},
    {"achacnfdescricao", CriarMetodo<TMetodoAchaCnfDescricao>},
    {"unidadesmedida", CriarMetodo<TMetodoUnidadesMedida>},
    {"carregaunidadesmedida", CriarMetodo<TMetodoCarregaUnidadesMedida>},
    {"programaunidademedida", CriarMetodo<TMetodoProgramaUnidadeMedida>},
    {"relatoriosgerenciais", CriarMetodo<TMetodoRelatoriosGerenciais>},
    {"carregarelatoriosgerenciais", CriarMetodo<TMetodoCarregaRelatoriosGerenciais>},
    {"lertotaisrelatoriosgerenciais", CriarMetodo<TMetodoLerTotaisRelatoriosGerenciais>},
    {"programarelatoriosgerenciais", CriarMetodo<TMetodoProgramaRelatoriosGerenciais>},
    {"achargdescricao", CriarMetodo<TMetodoAchaRgDescricao>},
    {"testapodeabrircupom", CriarMetodo<TMetodoTestaPodeAbrirCupom>},
    {"identificaoperador", CriarMetodo<TMetodoIdentificaOperador>},
    {"identificaconsumidor", CriarMetodo<TMetodoIdentificaConsumidor>},
    {"identificapaf", CriarMetodo<TMetodoIdentificaPaf>},
    {"abrecupom", CriarMetodo<TMetodoAbreCupom>},
    {"legendainmetroproximoitem", CriarMetodo<TMetodoLegendaInmetroProximoItem>},
    {"vendeitem", CriarMetodo<TMetodoVendeItem>},
    {"descontoacrescimoitemanterior", CriarMetodo<TMetodoDescontoAcrescimoItemAnterior>},
    {"subtotalizacupom", CriarMetodo<TMetodoSubTotalizaCupom>},
    {"efetuapagamento", CriarMetodo<TMetodoEfetuaPagamento>},
    {"estornapagamento", CriarMetodo<TMetodoEstornaPagamento>},
    {"fechacupom", CriarMetodo<TMetodoFechaCupom>},
    {"cancelacupom", CriarMetodo<TMetodoCancelaCupom>},
    {"cancelaitemvendido", CriarMetodo<TMetodoCancelaItemVendido>},
    {"cancelaitemvendidoparcial", CriarMetodo<TMetodoCancelaItemVendidoParcial>},
    {"canceladescontoacrescimoitem", CriarMetodo<TMetodoCancelaDescontoAcrescimoItem>},
    {"canceladescontoacrescimosubtotal", CriarMetodo<TMetodoCancelaDescontoAcrescimoSubtotal>},
    {"subtotal", CriarMetodo<TMetodoSubTotal>},
    {"totalpago", CriarMetodo<TMetodoTotalPago>},
    {"sangria", CriarMetodo<TMetodoSangria>},
    {"suprimento", CriarMetodo<TMetodoSuprimento>},
    {"cortapapel", CriarMetodo<TMetodoCortaPapel>},
    {"naofiscalcompleto", CriarMetodo<TMetodoNaoFiscalCompleto>},
    {"abrenaofiscal", CriarMetodo<TMetodoAbreNaoFiscal>},
    {"registraitemnaofiscal", CriarMetodo<TMetodoRegistraItemNaoFiscal>},
    {"cancelaitemnaofiscal", CriarMetodo<TMetodoCancelaItemNaoFiscal>},
    {"subtotalizanaofiscal", CriarMetodo<TMetodoSubTotalizaNaoFiscal>},
    {"efetuapagamentonaofiscal", CriarMetodo<TMetodoEfetuaPagamentoNaoFiscal>},
    {"fechanaofiscal", CriarMetodo<TMetodoFechaNaoFiscal>},
    {"cancelanaofiscal", CriarMetodo<TMetodoCancelaNaoFiscal>},
    {"leiturax", CriarMetodo<TMetodoLeituraX>},
    {"pafmf_lx_impressao", CriarMetodo<TMetodoLeituraX>},
    {"leituraxserial", CriarMetodo<TMetodoLeituraXSerial>},
    {"reducaoz", CriarMetodo<TMetodoReducaoZ>},
    {"tipoultimodocumento", CriarMetodo<TMetodoTipoUltimoDocumento>},
    {"poucopapel", CriarMetodo<TMetodoPoucoPapel>},
    {"horarioverao", CriarMetodo<TMetodoHorarioVerao>},
    {"arredonda", CriarMetodo<TMetodoArredonda>},
    {"arredondaporqtd", CriarMetodo<TMetodoArredondaPorQtd>},
    {"arredondaitemmfd", CriarMetodo<TMetodoArredondaItemMFD>},
    {"setarredondaitemmfd", CriarMetodo<TMetodoSetArredondaItemMFD>},
    {"mfd", CriarMetodo<TMetodoMFD>},
    {"termica", CriarMetodo<TMetodoTermica>},
    {"identificaconsumidorrodape", CriarMetodo<TMetodoIdentificaConsumidorRodape>},
    {"estado", CriarMetodo<TMetodoEstado>},
    {"abregaveta", CriarMetodo<TMetodoAbreGaveta>},
    {"gavetaaberta", CriarMetodo<TMetodoGavetaAberta>},
    {"imprimecheque", CriarMetodo<TMetodoImprimeCheque>},
    {"cancelaimpressaocheque", CriarMetodo<TMetodoCancelaImpressaoCheque>},
    {"chequepronto", CriarMetodo<TMetodoChequePronto>},
    {"leituracmc7", CriarMetodo<TMetodoLeituraCMC7>},
    {"mudahorarioverao", CriarMetodo<TMetodoMudaHorarioVerao>},
    {"mudaarredondamento", CriarMetodo<TMetodoMudaArredondamento>},
    {"preparatef", CriarMetodo<TMetodoPreparaTEF>},
    {"corrigeestadoerro", CriarMetodo<TMetodoCorrigeEstadoErro>},
    {"abrerelatoriogerencial", CriarMetodo<TMetodoAbreRelatorioGerencial>},
    {"relatoriogerencial", CriarMetodo<TMetodoRelatorioGerencial>},
    {"pulalinhas", CriarMetodo<TMetodoPulaLinhas>},
    {"linharelatoriogerencial", CriarMetodo<TMetodoLinhaRelatorioGerencial>},
    {"abrecupomvinculado", CriarMetodo<TMetodoAbreCupomVinculado>},
    {"linhacupomvinculado", CriarMetodo<TMetodoLinhaCupomVinculado>},
    {"cupomvinculado", CriarMetodo<TMetodoCupomVinculado>},
    {"estornaccd", CriarMetodo<TMetodoEstornaCCD>},
    {"segundaviavinculado", CriarMetodo<TMetodoSegundaViaVinculado>},
    {"reimpressaovinculado", CriarMetodo<TMetodoReimpressaoVinculado>},
    {"fecharelatorio", CriarMetodo<TMetodoFechaRelatorio>},
    {"leituramemoriafiscal", CriarMetodo<TMetodoLeituraMemoriaFiscal>},
    {"leituramemoriafiscalserial", CriarMetodo<TMetodoLeituraMemoriaFiscalSerial>},
    {"leituramfdserial", CriarMetodo<TMetodoLeituraMFDserial>},
    {"arquivomfd_dll", CriarMetodo<TMetodoArquivoMFD_dll>},
    {"espelhomfd_dll", CriarMetodo<TMetodoEspelhoMFD_dll>},
    {"pafmf_lmfc_impressao", CriarMetodo<TMetodoPafMf_Lmfc_Impressao>},
    {"pafmf_lmfc_espelho", CriarMetodo<TMetodoPafMf_Lmfc_Espelho>},
    {"pafmf_lmfc_cotepe1704", CriarMetodo<TMetodoPafMf_Lmfc_Cotepe1704>},
    {"pafmf_lmfs_impressao", CriarMetodo<TMetodoPafMf_Lmfs_Impressao>},
    {"pafmf_lmfs_espelho", CriarMetodo<TMetodoPafMf_Lmfs_Espelho>},
    {"pafmf_mfd_espelho", CriarMetodo<TMetodoPafMf_Mfd_Espelho>},
    {"pafmf_mfd_cotepe1704", CriarMetodo<TMetodoPafMf_Mfd_Cotepe1704>},
    {"pafmf_gerarcat52", CriarMetodo<TMetodoPafMf_GerarCat52>},
    {"assinarblocoxestoque", CriarMetodo<TMetodoAssinarBlocoXEstoque>},
    {"assinarblocoxreducaoz", CriarMetodo<TMetodoAssinarBlocoXReducaoZ>},
    {"assinarblocox", CriarMetodo<TMetodoAssinarBlocoX>},
    {"enviacomando", CriarMetodo<TMetodoEnviaComando>},
    {"assinaarquivo", CriarMetodo<TMetodoAssinaArquivo>},
    {"configbarras", CriarMetodo<TMetodoConfigBarras>},
    {"pafmf_arqmf_binario", CriarMetodo<TMetodoPafMF_ArqMF_Binario>},
    {"pafmf_arquivomf", CriarMetodo<TMetodoPafMF_ArqMF_Binario>},
    {"pafmf_arqmf", CriarMetodo<TMetodoPafMF_ArqMF_Binario>},
    {"pafmf_arqmfd_binario", CriarMetodo<TMetodoPafMF_ArqMFD_Binario>},
    {"pafmf_arquivomfd", CriarMetodo<TMetodoPafMF_ArqMFD_Binario>},
    {"pafmf_arqmfd", CriarMetodo<TMetodoPafMF_ArqMFD_Binario>},
    {"transmitirarquivo", CriarMetodo<TMetodoTransmitirArquivo>},
    {"consultarprocessamentoarq", CriarMetodo<TMetodoConsultarProcessamentoArquivo>},
    {"cancelararquivo", CriarMetodo<TMetodoCancelarArquivo>},
    {"consultarhistoricoarq", CriarMetodo<TMetodoConsultarHistoricoArq>},
    {"consultarpendenciascontrib", CriarMetodo<TMetodoConsultarPendenciasContrib>},
    {"consultarpendenciasdevpafecf", CriarMetodo<TMetodoConsultarPendenciasDevPafEcf>},
    {"downloadarquivo", CriarMetodo<TMetodoDownloadArquivo>},
    {"listararquivos", CriarMetodo<TMetodoListarArquivos>},
    {"reprocessararquivo", CriarMetodo<TMetodoReprocessarArquivo>},
};
// Guards the table against a row lost or added by accident; a deliberate change must update the
// number too. It counts names and not classes: "numcupom" and "numcoo" are two rows for one class.
// Since a position identifies a command, a row put in the middle renumbers those after it, and
// this check would not notice a swap.
static_assert(std::size(kMetodos) == 210);

// Right-aligned in N characters (not bytes: descriptions carry accents):
// blanks on the left, the first N characters of a longer text.
std::string Direita(const std::string& s, size_t n) {
  // corte starts at the full size, so a text that is never cut comes back whole from the substr
  // below.
  size_t caracteres = 0, corte = s.size();
  for (size_t i = 0; i < s.size(); ++i) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping them
    // counts "é", two bytes, as one character.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // continuation byte
    // Tested at the first byte of the character after the n-th, so the cut falls between
    // characters and never inside one.
    if (caracteres == n) {
      corte = i;
      break;
    }
    ++caracteres;
  }
  // Covers both the longer text and the exact fit. With n = 4, "ABCDE" gives "ABCD", and "ABCD"
  // runs through the loop uncut and returns as it is.
  if (caracteres >= n) return s.substr(0, corte);
  // Here caracteres is below n, so the unsigned subtraction cannot wrap. "01" with n = 4 gets two
  // blanks in front. An accented text ends up with more than n bytes, because the width is in
  // characters.
  return std::string(n - caracteres, ' ') + s;
}

// One place for the width of a counter, so that the report record and the report totals show it
// alike.
std::string Contador5(int32_t c) { return vero::foundation::IntToStrZero(c, 5); }

// The mask asks for at least one digit before the separator and two after it, without padding: 0
// takes four characters and 1234.5 takes seven. The amount is therefore the last field of its
// record, where a varying length moves no other column.
std::string Valor(double v) { return vero::rtl::FormatFloat("########0.00", v); }

// Works on lists that offer Count() and whose elements can be dereferenced; formatar gets the
// record itself. The order of the list is kept.
template <typename L, typename F>
std::string Juntar(const L& lista, F formatar) {
  std::string r;
  for (int i = 0; i < lista.Count(); ++i) {
    // The separator goes before every record but the first, so two records give "a|b" with nothing
    // at the end, and an empty list gives an empty text.
    if (i > 0) r += '|';
    r += formatar(*lista[i]);
  }
  return r;
}

}  // namespace

// Keeps the address of AECF, so the printer object must outlive this one. ABlocoX may be null:
// that is accepted here and reported when a command first needs the component.
TVozuObjetoECF::TVozuObjetoECF(TMonitorConfig* config, TVozuECF& AECF, EcfBlocoX* ABlocoX)
    : TVozuObjeto(config, kMetodos), fECF(&AECF), fBlocoX(ABlocoX) {}

// The way for commands to reach Bloco X. Because the check happens at use, an installation without
// the component can still run the printer commands, and the Bloco X ones fail with a readable
// message.
EcfBlocoX& TVozuObjetoECF::ComponenteBlocoX() const {
  // Must stay ahead of the dereference below, since the constructor accepts null.
  if (fBlocoX == nullptr) throw Exception("Componente Bloco X não disponível");
  return *fBlocoX;
}

// ---------------------------------------------------------------- records

std::string FormatarAliquota(const TVozuECFAliquota& A) {
  // Index in 4 characters, then the type, then the rate without padding. Index "01", type "T" and
  // rate 18 give two blanks and "01T18.00" where the decimal separator is a point.
  return Direita(A.Indice, 4) + A.Tipo() + vero::rtl::FormatFloat("##0.00", A.Aliquota);
}

// A fixed 35 characters: 4 for the index, 1 for the linked-receipt mark and 30 for the
// description. The mark is a blank when not allowed, so that the description still starts in the
// sixth column.
std::string FormatarFormaPagamento(const TVozuECFFormaPagamento& F) {
  return Direita(F.Indice, 4) + (F.PermiteVinculado ? "V" : " ") + Direita(F.Descricao, 30);
}

// The layout of a payment method followed by 4 characters for the payment method tied to the
// receipt, 39 in all. An empty FormaPagamento still fills its 4 with blanks.
std::string FormatarComprovanteNaoFiscal(const TVozuECFComprovanteNaoFiscal& C) {
  return Direita(C.Indice, 4) + (C.PermiteVinculado ? "V" : " ") + Direita(C.Descricao, 30) +
         Direita(C.FormaPagamento, 4);
}

// Index, description and counter, without the linked-receipt mark, so the description starts one
// column earlier than in the two records above.
std::string FormatarRelatorioGerencial(const TVozuECFRelatorioGerencial& R) {
  return Direita(R.Indice, 4) + Direita(R.Descricao, 30) + Contador5(R.Contador);
}

// ---------------------------------------------------------------- lists

std::string ListaAliquotas(TVozuECF& ECF) {
  // The printer is asked only while the table is empty; after that the loaded copy is answered. A
  // table that is still empty after loading is asked for again on the next call.
  if (ECF.Aliquotas().Count() == 0) ECF.CarregaAliquotas();
  return Juntar(ECF.Aliquotas(), FormatarAliquota);
}

std::string ListaTotaisAliquotas(TVozuECF& ECF) {
  // Read again on each call, unlike the plain list, because totals move with every sale.
  ECF.LerTotaisAliquota();
  // A shorter record than FormatarAliquota: index and amount, with neither type nor rate, so a
  // client has to match the two lists by index.
  return Juntar(ECF.Aliquotas(), [](const TVozuECFAliquota& A) { return Direita(A.Indice, 4) + Valor(A.Total); });
}

std::string ListaFormasPagamento(TVozuECF& ECF) {
  // Same load-once rule as for the rates.
  if (ECF.FormasPagamento().Count() == 0) ECF.CarregaFormasPagamento();
  return Juntar(ECF.FormasPagamento(), FormatarFormaPagamento);
}

std::string ListaTotaisFormasPagamento(TVozuECF& ECF) {
  // Must come before the join, which reads the Total of each record in the same table.
  ECF.LerTotaisFormaPagamento();
  return Juntar(ECF.FormasPagamento(),
                [](const TVozuECFFormaPagamento& F) { return Direita(F.Indice, 4) + Valor(F.Total); });
}

std::string ListaComprovantesNaoFiscais(TVozuECF& ECF) {
  // Loads once and then answers from memory.
  if (ECF.ComprovantesNaoFiscais().Count() == 0) ECF.CarregaComprovantesNaoFiscais();
  return Juntar(ECF.ComprovantesNaoFiscais(), FormatarComprovanteNaoFiscal);
}

std::string ListaTotaisComprovantesNaoFiscais(TVozuECF& ECF) {
  // Refreshes the amounts before they are formatted; without it the join would show whatever the
  // table held before.
  ECF.LerTotaisComprovanteNaoFiscal();
  return Juntar(ECF.ComprovantesNaoFiscais(),
                [](const TVozuECFComprovanteNaoFiscal& C) { return Direita(C.Indice, 4) + Valor(C.Total); });
}

std::string ListaRelatoriosGerenciais(TVozuECF& ECF) {
  // The counters in this list are those of the last load, as the table is not reread once filled.
  if (ECF.RelatoriosGerenciais().Count() == 0) ECF.CarregaRelatoriosGerenciais();
  return Juntar(ECF.RelatoriosGerenciais(), FormatarRelatorioGerencial);
}

std::string ListaTotaisRelatoriosGerenciais(TVozuECF& ECF) {
  // Rereads first, so these counters are current where the plain list's may be older.
  ECF.LerTotaisRelatoriosGerenciais();
  // The total of a report is how often it was issued, not money, hence Contador5 in place of
  // Valor.
  return Juntar(ECF.RelatoriosGerenciais(),
                [](const TVozuECFRelatorioGerencial& R) { return Direita(R.Indice, 4) + Contador5(R.Contador); });
}

std::string ListaUnidadesMedida(TVozuECF& ECF) {
  // Units have no totals variant; this load-once list is the one way they are shown here.
  if (ECF.UnidadesMedida().Count() == 0) ECF.CarregaUnidadesMedida();
  // Eight characters for each record: 4 for the index and 4 for the description, so a longer
  // description is cut to its first four characters.
  return Juntar(ECF.UnidadesMedida(),
                [](const TVozuECFUnidadeMedida& U) { return Direita(U.Indice, 4) + Direita(U.Descricao, 4); });
}

// ---------------------------------------------------------------- parameters

void TextoParaLinhas(const std::string& ATexto, vero::rtl::TStringList& Linhas) {
  // The caller's list is replaced and not extended.
  Linhas.Clear();
  std::string linha;
  for (size_t i = 0; i < ATexto.size(); ++i) {
    const char c = ATexto[i];
    // Only a CR directly before an LF is dropped. A lone CR is kept as an ordinary character of
    // its line.
    if (c == '\r' && i + 1 < ATexto.size() && ATexto[i + 1] == '\n') continue;  // CR LF ends at its LF
    // "|" ends a line just as LF does, so a client can send several lines in a single-line
    // command: "A|B" followed by CR LF and "C" gives the lines A, B and C.
    if (c == '\n' || c == '|') {
      // Added even when empty, which keeps blank lines in the middle: "A||B" gives A, an empty
      // line and B.
      Linhas.Add(linha);
      linha.clear();
    } else {
      linha += c;
    }
  }
  // The last line needs no terminator. A text that ends in one does not gain an extra empty line:
  // "A|" gives just A, and an empty text gives no lines.
  if (!linha.empty()) Linhas.Add(linha);
}

namespace {

// Decides between ordinal and name in TextoParaEnum. Signs and blanks are not digits, so "-1" or "
// 1" is looked up as a name.
bool SoDigitos(const std::string& s) {
  // Without this the loop would accept the empty text as a number.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Digits: the ordinal (ASemInteiro when the digits are no integer); any
// other text: the name. Anything outside the type is refused, since the
// component would take an undefined value.
template <typename E, typename DeTexto>
E TextoParaEnum(const std::string& ATexto, E ASemInteiro, int ACount, DeTexto deTexto, const char* ATipo) {
  // Digits are always taken as an ordinal and never tried as a name.
  if (SoDigitos(ATexto)) {
    int ordinal = 0;
    // Reached by digits too many for an int, such as "99999999999". They yield the fallback
    // without an error, while a number that fits but lies past the last value is refused below.
    if (!vero::rtl::TryStrToInt(ATexto, ordinal)) return ASemInteiro;
    // Checking the upper end is enough, because a text made of digits cannot be negative. With
    // ACount = 5, "4" is the last one accepted and "5" throws.
    if (ordinal >= ACount) throw Exception("Valor inválido para " + std::string(ATipo) + ": " + ATexto);
    return static_cast<E>(ordinal);
  }
  // Starts from the zero value so that v is defined before deTexto fills it; it is returned only
  // when deTexto reports success.
  E v{};
  if (!deTexto(ATexto, v)) throw Exception("Valor inválido para " + std::string(ATipo) + ": " + ATexto);
  return v;
}

}  // namespace

// The count is taken from docNenhum plus one, so docNenhum must stay the last value of the type;
// one added after it would be refused as an ordinal. Digits too large for an int also give
// docNenhum. ArquivoMFD_dll skips this call for an empty parameter and keeps docTodos.
TVozuECFTipoDocumento TextoParaTipoDocumento(const std::string& ATexto) {
  return TextoParaEnum(ATexto, TVozuECFTipoDocumento::docNenhum,
                       static_cast<int>(TVozuECFTipoDocumento::docNenhum) + 1,
                       StrToTipoDocumento, "TVozuECFTipoDocumento");
}

// Here finSPED has to remain the last value, since it sets the limit for ordinals. The fallback
// for digits too large for an int is finMFD, the same purpose ArquivoMFD_dll uses when the
// parameter is empty.
TVozuECFFinalizaArqMFD TextoParaFinalizaArqMFD(const std::string& ATexto) {
  return TextoParaEnum(ATexto, TVozuECFFinalizaArqMFD::finMFD, static_cast<int>(TVozuECFFinalizaArqMFD::finSPED) + 1,
                       StrToFinalizaArqMFD, "TVozuECFFinalizaArqMFD");
}

}  // namespace vero::monitor::ecf
