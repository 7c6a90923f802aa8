// Business-rule check, later steps: item rules, the totals against the
// item sums with their tolerances, and the payments.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/tests/nfe/NotaRegrasValida.h"

namespace vero::documents::nfe {
namespace {

using namespace regras_teste;

TDetCollectionItem& I(TNFe& n) { return *n.det[0]; }
TICMSTot& T(TNFe& n) { return n.total.ICMSTot; }

class NFeValidarRegrasItens : public ::testing::TestWithParam<TCasoRegra> {};

TEST_P(NFeValidarRegrasItens, RejeitaComOsTextosInteiros) { ConferirCaso(GetParam()); }

const char* const k531 = "531-Rejeição: Total da BC ICMS difere do somatório dos itens";
const char* const k532 = "532-Rejeição: Total do ICMS difere do somatório dos itens";
const char* const k564 = "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens";
const char* const k610 = "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.";
const char* const k725 = "725-Rejeição: NFC-e com CFOP inválido [nItem: 1]";
const char* const k766 = "766-Rejeição: NFC-e Item com CST indevido [nItem: 1]";
const char* const k611 = "611-Rejeição: GTIN (cEAN) inválido [nItem: 1]";
const char* const k882 = "882-Rejeição: GTIN (cEAN) com prefixo inválido [nItem: 1]";
const char* const k612 = "612-Rejeição: GTIN da unidade tributável (cEANTrib) inválido [nItem: 1]";
const char* const k884 = "884-Rejeição: GTIN da unidade tributável (cEANTrib) com prefixo inválido [nItem: 1]";
const char* const k871 = "871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento";
const char* const kGTINSemPrefixo = "1500000000004";
const char* const kGTINDigitoErrado = "7891000315508";

// A second item like the first, numbered 2, with the totals following it.
TDetCollectionItem& SegundoItem(TNFe& n) {
  auto* d = n.det.New();
  const TProd& p = I(n).prod;
  d->prod.nItem = 2;
  d->prod.cEAN = p.cEAN;
  d->prod.cEANTrib = p.cEANTrib;
  d->prod.NCM = p.NCM;
  d->prod.CFOP = p.CFOP;
  d->prod.uTrib = p.uTrib;
  d->prod.vProd = p.vProd;
  d->imposto.ICMS = I(n).imposto.ICMS;
  d->imposto.PIS = I(n).imposto.PIS;
  d->imposto.COFINS = I(n).imposto.COFINS;
  d->imposto.vTotTrib = I(n).imposto.vTotTrib;
  auto& t = T(n);
  t.vBC += d->imposto.ICMS.vBC;
  t.vICMS += d->imposto.ICMS.vICMS;
  t.vProd += d->prod.vProd;
  t.vPIS += d->imposto.PIS.vPIS;
  t.vCOFINS += d->imposto.COFINS.vCOFINS;
  t.vTotTrib += d->imposto.vTotTrib;
  t.vNF += d->prod.vProd;
  n.pag[0]->vPag += d->prod.vProd;
  return *d;
}

// ---- 777, table F and table G ----
INSTANTIATE_TEST_SUITE_P(
    Itens, NFeValidarRegrasItens,
    ::testing::Values(
        TCasoRegra{"r777", 55, ALT(I(n).prod.NCM = " 2203 "),
                   {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 1]"}},
        TCasoRegra{"r777_segundo_item", 55, ALT(SegundoItem(n).prod.NCM = "2203000"),
                   {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 2]"}},
        TCasoRegra{"r777_numero_do_item", 55, ALT(I(n).prod.nItem = 7; I(n).prod.NCM = ""),
                   {"777-Rejeição: Obrigatória a informação do NCM completo [nItem: 7]"}},
        TCasoRegra{"r383", 65, ALT(I(n).imposto.ICMS.CSOSN = TCSOSNIcms::csosn202),
                   {"383-Rejeição: NFC-e Item com CSOSN indevido [nItem: 1]"}},
        TCasoRegra{"r766", 65, ALT(I(n).imposto.ICMS.CST = TCSTIcms::cst10), {k766}},
        TCasoRegra{"r725", 65, ALT(I(n).prod.CFOP = "6102"), {k725}},
        TCasoRegra{"r725_vazio", 65, ALT(I(n).prod.CFOP = ""), {k725}},
        TCasoRegra{"r774", 65, ALT(I(n).prod.indTot = TvknIndicadorTotal::itNaoSomaTotalNFe),
                   {"774-Rejeição: NFC-e com indicador de item não participante do total [nItem: 1]", k531, k532,
                    k564, k610}},
        TCasoRegra{"r736", 65, ALT(I(n).prod.veicProd.chassi = "9BW"),
                   {"736-Rejeição: NFC-e com grupo de Veículos novos [nItem: 1]"}},
        TCasoRegra{"r738", 65, ALT(I(n).prod.arma.New()),
                   {"738-Rejeição: NFC-e com grupo de Armamentos [nItem: 1]"}},
        TCasoRegra{"r348", 65, ALT(I(n).prod.nRECOPI = "1"), {"348-Rejeição: NFC-e com grupo RECOPI [nItem: 1]"}},
        TCasoRegra{"r740", 65, ALT(I(n).imposto.ICMS.CST = TCSTIcms::cst51),
                   {k766, "740-Rejeição: NFC-e com CST 51-Diferimento [nItem: 1]"}},
        TCasoRegra{"r741", 65, ALT(I(n).imposto.ICMS.CST = TCSTIcms::cstPart90),
                   {"741-Rejeição: NFC-e com Partilha de ICMS entre UF [nItem: 1]"}},
        TCasoRegra{"r742", 65, ALT(I(n).imposto.IPI.cEnq = "999"),
                   {"742-Rejeição: NFC-e com grupo do IPI [nItem: 1]"}},
        TCasoRegra{"r742_negativo", 65, ALT(I(n).imposto.IPI.pIPI = C(-1)),
                   {"742-Rejeição: NFC-e com grupo do IPI [nItem: 1]"}},
        TCasoRegra{"r743", 65, ALT(I(n).imposto.II.vBC = C(10)), {"743-Rejeição: NFC-e com grupo do II [nItem: 1]"}},
        TCasoRegra{"r743_importacao", 65, ALT(I(n).prod.CFOP = "3102"),
                   {k725, "743-Rejeição: NFC-e com grupo do II [nItem: 1]"}},
        TCasoRegra{"r746", 65, ALT(I(n).imposto.PISST.qBCProd = C(1)),
                   {"746-Rejeição: NFC-e com grupo do PIS-ST [nItem: 1]"}},
        TCasoRegra{"r749", 65, ALT(I(n).imposto.COFINSST.vAliqProd = C(1)),
                   {"749-Rejeição: NFC-e com grupo da COFINS-ST [nItem: 1]"}},
        TCasoRegra{"r528", 55, ALT(I(n).imposto.ICMS.vICMS = C(17.98); T(n).vICMS = C(17.98)),
                   {"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: 1]"}},
        TCasoRegra{"r528_corte", 55,
                   // The rate 7.3333 % becomes 0.0733, times 33.33 is 2.443089, cut to 2.4430:
                   // 2.4531 is just over a cent away (an unrounded rate or a rounded
                   // product would let it pass).
                   ALT(auto& icms = I(n).imposto.ICMS; icms.CST = TCSTIcms::cst20; icms.vBC = C(33.33);
                       icms.pICMS = C(7.3333); icms.vICMS = C(2.4531); T(n).vBC = C(33.33); T(n).vICMS = C(2.4531)),
                   {"528-Rejeição: Valor do ICMS difere do produto BC e Alíquota [nItem: 1]"}},
        TCasoRegra{"r625", 55, ALT(I(n).imposto.ICMS.motDesICMS = TvknMotivoDesoneracaoIcms::mdiSuframa),
                   {"625-Rejeição: Inscrição SUFRAMA deve ser informada na venda com isenção para ZFM [nItem: 1]"}},
        TCasoRegra{"r530", 55, ALT(I(n).imposto.ISSQN.vISSQN = C(0.01)),
                   {"530-Rejeição: Operação com tributação de ISSQN sem informar a Inscrição Municipal [nItem: 1]"}},
        TCasoRegra{"r287", 55, ALT(n.emit.IM = "123"; I(n).imposto.ISSQN.cMunFG = 3550309),
                   {"287-Rejeição: Código Município do FG - ISSQN: dígito inválido [nItem: 1]"}}),
    NomeDoCaso);

// ---- table H ----
INSTANTIATE_TEST_SUITE_P(
    Produto, NFeValidarRegrasItens,
    ::testing::Values(
        TCasoRegra{"r611", 55, ALT(I(n).prod.cEAN = kGTINDigitoErrado), {k611, k882}},
        TCasoRegra{"r882", 55, ALT(I(n).prod.cEAN = kGTINSemPrefixo), {k882}},
        TCasoRegra{"r885", 55, ALT(I(n).prod.cEANTrib = "SEM GTIN"),
                   {"885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: 1]"}},
        TCasoRegra{"r612", 55, ALT(I(n).prod.cEANTrib = kGTINDigitoErrado), {k612, k884}},
        TCasoRegra{"r884", 55, ALT(I(n).prod.cEANTrib = kGTINSemPrefixo), {k884}},
        TCasoRegra{"r886", 55, ALT(I(n).prod.cEAN = "SEM GTIN"),
                   {"886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: 1]"}},
        TCasoRegra{"r889", 55, ALT(I(n).prod.cEAN = " "; I(n).prod.cEANTrib = ""),
                   {"889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: 1]"}},
        TCasoRegra{"r879", 55, ALT(I(n).prod.indEscala = TvknIndEscala::ieNaoRelevante),
                   {"879-Rejeição: Informado item Produzido em Escala NÃO Relevante e não informado CNPJ do "
                    "Fabricante [nItem: 1]"}},
        TCasoRegra{"r489", 55, ALT(I(n).prod.CNPJFab = "11222333000182"),
                   {"489-Rejeição: CNPJFab informado inválido (DV ou zeros) [nItem: 1]"}},
        TCasoRegra{"r854", 55, ALT(I(n).prod.comb.cProdANP = 210203001; I(n).prod.comb.pGLP = C(100)),
                   {"854-Rejeição: Unidade Tributável (tag:uTrib) incompatível com produto informado [nItem: 1]"}},
        TCasoRegra{"r877", 55, ALT(auto* r = I(n).prod.rastro.New(); r->dFab = n.ide.dEmi + kSegundo;
                                   r->dVal = n.ide.dEmi + 100),
                   {"877-Rejeição: Data de fabricação maior que a data de processamento [nItem: 1]"}},
        TCasoRegra{"r870", 55, ALT(I(n).prod.rastro.New()->dFab = n.ide.dEmi - 10;
                                   auto* r = I(n).prod.rastro.New(); r->dFab = n.ide.dEmi - 10;
                                   r->dVal = n.ide.dEmi - 11),
                   // The first lot has no expiry date either, so it fails too.
                   {"870-Rejeição: Data de validade incompatível com data de fabricação [nItem: 1]",
                    "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: 1]"}},
        TCasoRegra{"r873", 55, ALT(I(n).prod.med.New()->cProdANVISA = "1234567890123"),
                   {"873-Rejeição: Operação com medicamentos e não informado os campos de rastreabilidade "
                    "[nItem: 1]"}},
        TCasoRegra{"r461", 55, ALT(I(n).prod.comb.cProdANP = 320102001; I(n).prod.comb.pGNi = C(0.0001)),
                   {"461-Rejeição: Informado campos de percentual de GLP e/ou GLGNn e/ou GLGNi para produto "
                    "diferente de GLP [nItem: 1]"}},
        TCasoRegra{"r855", 55, ALT(auto& c = I(n).prod.comb; I(n).prod.uTrib = "kg"; c.cProdANP = 210203001;
                                   c.pGLP = C(60); c.pGNn = C(30); c.pGNi = C(9.9999)),
                   {"855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de "
                    "100 [nItem: 1]"}}),
    NomeDoCaso);

// ---- 772 and the totals of table I ----
INSTANTIATE_TEST_SUITE_P(
    Totais, NFeValidarRegrasItens,
    ::testing::Values(
        TCasoRegra{"r772", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.entrega.UF = "sp"),
                   {"772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"}},
        TCasoRegra{"r531", 55, ALT(T(n).vBC += C(0.0011)), {k531}},
        TCasoRegra{"r532", 55, ALT(T(n).vICMS += C(-0.01)), {k532}},
        TCasoRegra{"r795", 55, ALT(T(n).vICMSDeson = C(0.01)),
                   {"795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"}},
        TCasoRegra{"r533", 55, ALT(T(n).vBCST = C(0.01)),
                   {"533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"}},
        TCasoRegra{"r534", 55, ALT(I(n).imposto.ICMS.vICMSST = C(5); T(n).vNF = C(105); n.pag[0]->vPag = C(105)),
                   {"534-Rejeição: Total do ICMS-ST difere do somatório dos itens"}},
        TCasoRegra{"r564", 55, ALT(T(n).vProd = C(99.99)), {k564}},
        TCasoRegra{"r535", 55, ALT(I(n).prod.vFrete = C(5); T(n).vNF = C(105); n.pag[0]->vPag = C(105)),
                   {"535-Rejeição: Total do Frete difere do somatório dos itens"}},
        TCasoRegra{"r536", 55, ALT(T(n).vSeg = C(5); T(n).vNF = C(105); n.pag[0]->vPag = C(105)),
                   {"536-Rejeição: Total do Seguro difere do somatório dos itens", k610}},
        TCasoRegra{"r537", 55, ALT(T(n).vDesc = C(1)),
                   {"537-Rejeição: Total do Desconto difere do somatório dos itens"}},
        TCasoRegra{"r601", 55, ALT(T(n).vII = C(1)), {"601-Rejeição: Total do II difere do somatório dos itens"}},
        TCasoRegra{"r538", 55, ALT(T(n).vIPI = C(1)), {"538-Rejeição: Total do IPI difere do somatório dos itens"}},
        TCasoRegra{"r602", 55, ALT(T(n).vPIS = C(1.64)),
                   {"602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"}},
        TCasoRegra{"r603", 55, ALT(T(n).vCOFINS = C(7.61)),
                   {"603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"}},
        TCasoRegra{"r604", 55, ALT(T(n).vOutro = C(1)),
                   {"604-Rejeição: Total do vOutro difere do somatório dos itens"}},
        TCasoRegra{"r608", 55, ALT(n.total.ISSQNtot.vPIS = C(1)),
                   {"608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"}},
        TCasoRegra{"r609", 55, ALT(n.total.ISSQNtot.vCOFINS = C(1)),
                   {"609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN"}},
        TCasoRegra{"r861", 55, ALT(T(n).vFCP = C(1)), {"861-Rejeição: Total do FCP difere do somatório dos itens"}},
        TCasoRegra{"r862", 55, ALT(T(n).vFCPST = C(1)),
                   {"862-Rejeição: Total do FCP ST difere do somatório dos itens"}},
        TCasoRegra{"r859", 55, ALT(T(n).vFCPSTRet = C(1)),
                   {"859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório "
                    "dos itens"}},
        TCasoRegra{"r863", 55, ALT(T(n).vIPIDevol = C(1)),
                   {"863-Rejeição: Total do IPI devolvido difere do somatório dos itens"}},
        TCasoRegra{"r862_859_863_so_NFe", 65, ALT(T(n).vFCPST = C(1); T(n).vFCPSTRet = C(1); T(n).vIPIDevol = C(1)),
                   {}},
        TCasoRegra{"r610", 55, ALT(T(n).vNF = C(100.0091)), {k610}},
        TCasoRegra{"r685", 55, ALT(T(n).vTotTrib = C(29)),
                   {"685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"}}),
    NomeDoCaso);

// ---- payments ----
INSTANTIATE_TEST_SUITE_P(
    Pagamentos, NFeValidarRegrasItens,
    ::testing::Values(
        TCasoRegra{"r767", 65, ALT(n.infNFe.versao = 3.10; n.pag[0]->vPag = C(99.99)),
                   {"767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal"}},
        TCasoRegra{"r899", 65, ALT(n.pag[0]->tPag = TvknFormaPagamento::fpSemPagamento; n.pag.New()->tPag =
                                                                                        TvknFormaPagamento::fpSemPagamento),
                   {"899-Rejeição: Informado incorretamente o campo meio de pagamento"}},
        TCasoRegra{"r865", 65, ALT(n.pag[0]->vPag = C(90)),
                   {"865-Rejeição: Total dos pagamentos menor que o total da nota"}},
        TCasoRegra{"r865_so_NFCe", 55, ALT(n.pag[0]->vPag = C(90)), {}},
        TCasoRegra{"r866", 55, ALT(n.pag[0]->vPag = C(110)),
                   {"866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total "
                    "da nota"}},
        TCasoRegra{"r869", 65, ALT(n.pag[0]->vPag = C(110); n.pag.vTroco = C(5)),
                   {"869-Rejeição: Valor do troco incorreto"}},
        TCasoRegra{"r869_troco_certo", 65, ALT(n.pag[0]->vPag = C(110); n.pag.vTroco = C(10)), {}},
        TCasoRegra{"r871", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnDevolucao; n.ide.NFref.New()->refNFe = "1";
                                   n.pag.New()->tPag = TvknFormaPagamento::fpCartaoCredito;
                                   n.pag.New()->tPag = TvknFormaPagamento::fpSemPagamento),
                   {k871, k871}},
        TCasoRegra{"ajuste_sem_regras_de_pagamento", 55,
                   ALT(n.ide.finNFe = TvknFinalidadeNFe::fnAjuste; n.pag[0]->vPag = C(3)), {}},
        TCasoRegra{"NFe_310_sem_regras_de_pagamento", 55, ALT(n.infNFe.versao = 3.10; n.pag.Clear()), {}}),
    NomeDoCaso);

// Notes that must pass: each edge that a rule has to let through.
TEST(NFeValidarRegrasItens, CasosQuePassam) {
  struct Caso {
    const char* nome;
    int modelo;
    TAlteracao alterar;
  };
  const Caso casos[] = {
      {"NFC-e com CST 40 passa 766", 65, ALT(I(n).imposto.ICMS.CST = TCSTIcms::cst40)},
      {"CFOP 5.102 passa 725", 65, ALT(I(n).prod.CFOP = "5.102")},
      {"ICMS a um centavo do esperado passa 528", 55,
       ALT(I(n).imposto.ICMS.vICMS = C(17.99); T(n).vICMS = C(17.99))},
      {"ICMS de alíquota arredondada a um centavo do esperado passa 528", 55,
       ALT(auto& icms = I(n).imposto.ICMS; icms.CST = TCSTIcms::cst70; icms.vBC = C(33.33); icms.pICMS = C(7.3333);
           icms.vICMS = C(2.4335); T(n).vBC = C(33.33); T(n).vICMS = C(2.4335))},
      {"SEM GTIN em minúsculas e GTIN tributável vazio", 55,
       ALT(I(n).prod.cEAN = "sem gtin"; I(n).prod.cEANTrib = "")},
      {"GLP em kg com 60 + 30 + 10", 55,
       ALT(auto& c = I(n).prod.comb; I(n).prod.uTrib = "kg"; c.cProdANP = 210203001; c.pGLP = C(60);
           c.pGNn = C(30); c.pGNi = C(10))},
      {"medicamento com lote", 55,
       ALT(I(n).prod.med.New()->cProdANVISA = "1"; auto* r = I(n).prod.rastro.New(); r->dFab = n.ide.dEmi - 10;
           r->dVal = n.ide.dEmi + 300)},
      {"medicamento sem lote em CFOP de remessa", 55,
       ALT(I(n).prod.med.New()->cProdANVISA = "1"; I(n).prod.CFOP = "5922")},
      {"medicamento sem lote na entrada", 55,
       ALT(I(n).prod.med.New()->cProdANVISA = "1"; n.ide.tpNF = TTipoNFe::tnEntrada)},
      {"layout 3.10 não aplica as regras do produto", 55,
       ALT(n.infNFe.versao = 3.10; n.pag.Clear(); I(n).prod.cEAN = kGTINDigitoErrado; I(n).prod.cEANTrib = "")},
      {"combustível consumido em outra UF suspende 772", 55,
       ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.entrega.UF = "SP";
           I(n).prod.comb.UFCons = "rj")},
      {"destinatário igual ao emitente passa 772", 55,
       ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.entrega.UF = "SP"; n.dest.CNPJCPF = kCNPJEmitente)},
      {"total a 0,001 da soma passa 531", 55, ALT(T(n).vBC += C(0.001))},
      {"vNF a 0,009 do esperado passa 610", 55, ALT(T(n).vNF = C(99.991); n.pag[0]->vPag = C(99.991))},
      {"vNF com o ICMS desonerado somado passa 610", 55,
       ALT(I(n).imposto.ICMS.vICMSDeson = C(5); T(n).vICMSDeson = C(5))},
      {"vNF sem o ICMS desonerado passa 610", 55,
       ALT(I(n).imposto.ICMS.vICMSDeson = C(5); T(n).vICMSDeson = C(5); T(n).vNF = C(95); n.pag[0]->vPag = C(95))},
      {"CFOP de importação dispensa 610", 55,
       ALT(I(n).prod.CFOP = "3102"; T(n).vNF = C(500); n.pag[0]->vPag = C(500))},
      {"faturamento direto de veículo não soma o ICMS-ST", 55,
       ALT(I(n).prod.veicProd.tpOp = TvknTipoOperacao::toFaturamentoDireto; I(n).imposto.ICMS.vICMSST = C(10);
           T(n).vST = C(10))},
      {"PIS-ST que compõe o total", 55,
       ALT(auto& st = I(n).imposto.PISST; st.vPIS = C(2); st.indSomaPISST = TvknIndSomaPISST::ispPISSTCompoe;
           T(n).vNF = C(102); n.pag[0]->vPag = C(102))},
      {"item fora do total soma só frete e tributos", 55,
       ALT(I(n).prod.indTot = TvknIndicadorTotal::itNaoSomaTotalNFe; I(n).prod.vFrete = C(5);
           auto& t = T(n); t.vBC = C(0); t.vICMS = C(0); t.vProd = C(0); t.vFrete = C(5); t.vNF = C(5);
           n.pag[0]->vPag = C(5))},
      {"item de serviço soma PIS e COFINS no ISSQN e não soma vProd", 55,
       ALT(I(n).prod.NCM = "00"; auto& t = T(n); t.vProd = C(0); t.vPIS = C(0); t.vCOFINS = C(0);
           n.total.ISSQNtot.vPIS = C(1.65); n.total.ISSQNtot.vCOFINS = C(7.60); n.total.ISSQNtot.vServ = C(100))},
      {"pagamentos acima do total com troco certo", 55, ALT(n.pag[0]->vPag = C(110); n.pag.vTroco = C(10))},
  };
  for (const auto& c : casos) {
    const TResultado r = Validar(c.modelo, c.alterar);
    EXPECT_TRUE(r.ok) << c.nome << "\n" << r.erros;
  }
}

TEST(NFeValidarRegrasItens, ServicoEmNotaDeAjusteSomaVProd) {
  const TResultado r = Validar(55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnAjuste; I(n).prod.NCM = "00";
                                       T(n).vProd = C(0); T(n).vPIS = C(0); T(n).vCOFINS = C(0);
                                       n.total.ISSQNtot.vPIS = C(1.65); n.total.ISSQNtot.vCOFINS = C(7.60)));
  EXPECT_EQ(r.erros, ErrosEsperados(1234, {k564}));
}

TEST(NFeValidarRegrasItens, SemVeiculoDeFaturamentoDiretoOICMSSTEntraNoTotal) {
  const TResultado r = Validar(55, ALT(I(n).imposto.ICMS.vICMSST = C(10); T(n).vST = C(10)));
  EXPECT_EQ(r.erros, ErrosEsperados(1234, {k610}));
}

TEST(NFeValidarRegrasItens, TracesDoProdutoSoComGTINInformado) {
  const TResultado com = Validar(55, nullptr);
  const TResultado r = Validar(55, ALT(I(n).prod.cEAN = "SEM GTIN"; I(n).prod.cEANTrib = "Sem Gtin";
                                       I(n).prod.rastro.New()->dVal = n.ide.dEmi + 1;
                                       I(n).prod.rastro.New()->dVal = n.ide.dEmi + 1));
  EXPECT_TRUE(r.ok) << r.erros;
  const auto tc = Traces(com.log);
  const auto t = Traces(r.log);
  auto conta = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
  for (const char* s : {"Validar: 611-GTIN (cEAN) inválido [nItem: 1]",
                        "Validar: 886-GTIN da unidade tributável informado, mas não informado o GTIN [nItem: 1]"}) {
    EXPECT_EQ(std::count(tc.begin(), tc.end(), s), 1) << s;
    EXPECT_EQ(conta(s), 0) << s;
  }
  EXPECT_EQ(conta("Validação: 889-Obrigatória a informação do GTIN para o produto [nItem: 1]"), 1);
  EXPECT_EQ(conta("Validar: 877-Data de Fabricação dFab (id:I83) maior que a data de processamento [nItem: 1]"), 2);
  EXPECT_EQ(conta("Validar: 871-Informações de Pagamento"), 0);
}

}  // namespace
}  // namespace vero::documents::nfe
