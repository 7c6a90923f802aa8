/*
 * Compares the texts that the DANFE base class builds from a note, and the numbers behind them,
 * with whole expected strings. The fixture holds a note with one item, and each test fills in more
 * fields between calls, so an expectation depends on the assignments above it. Item texts are
 * asked for by note and item index and are later seen joined in the additional item information;
 * note texts are seen joined in the additional data. The tests at the end turn to the NFC-e class,
 * with its line-mode switches and its payment description.
 */
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::danfe {
namespace {

using vero::rtl::Currency;
using vero::rtl::EncodeDateTime;

Currency C(double v) { return Currency::FromDouble(v); }

// Details separated by " - " and, with no component linked, "|" as the
// marker of free texts: every text below reads on one line.
class DANFEClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.QuebraLinhaEmDetalhamentos = false;
    // New() appends to the note's collection, so this item is the index 0 passed in the calls
    // below; the pointer is a shortcut to it.
    item = nota.det.New();
    item->prod.xProd = "PRODUTO";
    // A product value of 100 lets a tax amount read directly as its percentage: 15 of tax gives
    // 15,00%.
    item->prod.vProd = C(100);
  }
  TVozuNFeDANFEClass d;
  TNFe nota;
  TDetCollectionItem* item = nullptr;
};

// The custom percentage is accepted while the mode is ptPersonalizado and not in the initial mode,
// so the mode has to be set before the value. Leaving the mode brings it back to 0.
TEST_F(DANFEClassTest, PercentualPersonalizadoSoComPersonalizado) {
  d.SetTributosPercentualPersonalizado(5);
  EXPECT_EQ(d.TributosPercentualPersonalizado(), 0);
  d.SetTributosPercentual(TvknPercentualTributos::ptPersonalizado);
  d.SetTributosPercentualPersonalizado(5);
  EXPECT_EQ(d.TributosPercentualPersonalizado(), 5);
  // In custom mode the stored 5 is returned as it stands. Worked out from the arguments, 30 would
  // give 30% of 100 or 15% of 200.
  EXPECT_EQ(d.CalcularPercentualTributos(30, 100, 200), 5);
  d.SetTributosPercentual(TvknPercentualTributos::ptValorNF);
  EXPECT_EQ(d.TributosPercentualPersonalizado(), 0);
}

// Covers the arithmetic helpers apart from any text: discount, tax percentage, and whether an
// item's discount and surcharge lines are wanted.
TEST_F(DANFEClassTest, Calculos) {
  EXPECT_EQ(d.CalcularDesconto(C(10), 50, 2), 10);  // a value while the percentage is off
  d.ImprimeDescPorPercentual = true;
  // The discount is measured against the product of the other two arguments: 50 * 2 = 100, so 10
  // is 10% and, below, 5 is 5%. A zero in any of the three arguments gives 0 instead of a division
  // by zero.
  EXPECT_EQ(d.CalcularDesconto(C(10), 50, 2), 10);
  EXPECT_EQ(d.CalcularDesconto(C(5), 50, 2), 5);
  EXPECT_EQ(d.CalcularDesconto(C(10), 50, 0), 0);
  EXPECT_EQ(d.CalcularDesconto(C(0), 50, 2), 0);
  EXPECT_EQ(d.CalcularDesconto(C(10), 0, 2), 0);

  // The initial mode divides by the second argument, 30 / 120 = 25%. With ptValorNF the third
  // takes its place, 30 / 200 = 15%. A zero divisor gives 0 in both modes.
  EXPECT_EQ(d.CalcularPercentualTributos(30, 120, 200), 25);
  EXPECT_EQ(d.CalcularPercentualTributos(30, 0, 200), 0);
  d.SetTributosPercentual(TvknPercentualTributos::ptValorNF);
  EXPECT_EQ(d.CalcularPercentualTributos(30, 120, 200), 15);
  EXPECT_EQ(d.CalcularPercentualTributos(30, 120, 0), 0);

  // idaiSempre is paired with 0 and idaiNunca with 5, the values that would give the opposite
  // answer if the value were looked at. idaiComValor needs both rows because it does depend on the
  // value.
  const struct {
    TvknImprimeDescAcrescItem modo;
    double valor;
    bool esperado;
  } casos[] = {{TvknImprimeDescAcrescItem::idaiSempre, 0, true},
               {TvknImprimeDescAcrescItem::idaiNunca, 5, false},
               {TvknImprimeDescAcrescItem::idaiComValor, 5, true},
               {TvknImprimeDescAcrescItem::idaiComValor, 0, false}};
  for (const auto& c : casos) {
    d.ImprimeDescAcrescItem = c.modo;
    // The streamed mode and value tell which row failed, since the rows share one assertion.
    EXPECT_EQ(d.ImprimirDescAcrescItem(c.valor), c.esperado) << static_cast<int>(c.modo) << " " << c.valor;
  }
}

// Vehicle details depend on the chassis: colour and engine number alone give no text. With a
// chassis, the set DetVeiculos picks the fields.
TEST_F(DANFEClassTest, Veiculo) {
  TveicProd& v = item->prod.veicProd;
  v.xCor = "PRATA";
  v.nMotor = "M1";
  EXPECT_EQ(d.ManterVeiculos(nota, 0), "");  // no chassis, nothing at all
  v.chassi = "9BWZZZ377VT004251";
  v.nSerie = "123";
  // Coded fields are printed with their meaning, here 02-GASOLINA, and further down 3-VENDA DIRETA
  // and N-NORMAL.
  v.tpComb = "02";
  v.anoMod = 2024;
  v.anoFab = 2023;
  // Capacity, VIN and operation type are filled but missing from the next expected text, because
  // the initial set does not include them. They appear once the set names them.
  v.lota = 5;
  v.VIN = "N";
  v.tpOp = TvknTipoOperacao::toVendaDireta;
  EXPECT_EQ(d.ManterVeiculos(nota, 0),
            " - CHASSI: 9BWZZZ377VT004251 - NOME DA COR: PRATA - NÚMERO DE SÉRIE: 123 - COMBUSTÍVEL: 02-GASOLINA"
            " - NÚMERO DO MOTOR: M1 - ANO DO MODELO: 2024 - ANO DE FABRICAÇÃO: 2023 - ");
  // the table's order, whatever order the set was written in
  d.DetVeiculos = {TDetVeiculo::dv_lota, TDetVeiculo::dv_VIN, TDetVeiculo::dv_tpOp};
  EXPECT_EQ(d.ManterVeiculos(nota, 0),
            " - TIPO DA OPERAÇÃO: 3-VENDA DIRETA - VIN (CHASSI): N-NORMAL - CAPACIDADE MÁXIMA DE LOTAÇÃO: 5 - ");
  // The note has one item, so index 1 is past the end and gives an empty text instead of an error.
  EXPECT_EQ(d.ManterVeiculos(nota, 1), "");
}

// The layout version decides which medicine fields are printed. Version 4.0 gives the ANVISA
// register and the price; 3.10 gives lot, quantity, both dates and the price. The fields of both
// are filled, so a wrong choice would show in the text.
TEST_F(DANFEClassTest, Medicamento) {
  EXPECT_EQ(d.ManterMedicamentos(nota, 0), "");
  auto* m = item->prod.med.New();
  m->cProdANVISA = "1234567890123";
  m->nLote = "L1";
  m->qLote = C(1.5);
  m->dFab = EncodeDateTime(2024, 1, 2, 0, 0, 0, 0);
  m->dVal = EncodeDateTime(2026, 3, 4, 0, 0, 0, 0);
  m->vPMC = C(12.5);
  nota.infNFe.versao = 4.0;
  EXPECT_EQ(d.ManterMedicamentos(nota, 0), " - Registro ANVISA 1234567890123 - PMC: R$12,50 - ");
  nota.infNFe.versao = 3.10;
  EXPECT_EQ(d.ManterMedicamentos(nota, 0), " - LOTE: L1 - QTD: 1,500 - FAB: 02/01/2024 - VAL: 04/03/2026 - PMC: R$12,50 - ");
  // A price of zero is left out even though the set below asks for it, so the quantity stands
  // alone.
  m->vPMC = C(0);
  d.DetMedicamentos = {TDetMedicamento::dm_qLote, TDetMedicamento::dm_vPMC};
  EXPECT_EQ(d.ManterMedicamentos(nota, 0), " - QTD: 1,500 - ");
}

// An item can carry several weapons, and their texts follow one another in the order of the
// collection.
TEST_F(DANFEClassTest, Arma) {
  EXPECT_EQ(d.ManterArma(nota, 0), "");
  auto* a = item->prod.arma.New();
  a->tpArma = TvknTipoArma::taUsoRestrito;
  a->nSerie = "A1";
  a->nCano = "C1";
  a->descr = "PISTOLA";
  auto* b = item->prod.arma.New();
  // The rest stays at its defaults. The type then prints as 0-USO PERMITIDO, and the barrel number
  // and description keep their labels with nothing after them.
  b->nSerie = "A2";
  EXPECT_EQ(d.ManterArma(nota, 0),
            " - TIPO DE ARMA: 1-USO RESTRITO - No. SÉRIE ARMA: A1 - No. SÉRIE CANO: C1 - DESCRIÇÃO ARMA: PISTOLA"
            " - TIPO DE ARMA: 0-USO PERMITIDO - No. SÉRIE ARMA: A2 - No. SÉRIE CANO:  - DESCRIÇÃO ARMA:  - ");
  // With one field chosen the label repeats once per weapon, which shows that the set is applied
  // to each weapon and not to the item as a whole.
  d.DetArmamentos = {TDetArmamento::da_nSerie};
  EXPECT_EQ(d.ManterArma(nota, 0), " - No. SÉRIE ARMA: A1 - No. SÉRIE ARMA: A2 - ");
}

// Fuel details need the ANP code. The chosen fields come first and the pump meter block after
// them, with its own condition.
TEST_F(DANFEClassTest, Combustivel) {
  TComb& c = item->prod.comb;
  c.UFCons = "SP";
  c.encerrante.nBico = 3;
  EXPECT_EQ(d.ManterCombustivel(nota, 0), "");  // no ANP code: not even the pump meter
  c.cProdANP = 210203001;
  c.encerrante.nTanque = 1;
  // Meter readings are printed with three decimals and a point for the thousands: 1000.5 becomes
  // 1.000,500.
  c.encerrante.vEncIni = C(1000.5);
  c.encerrante.vEncFin = C(1040.25);
  EXPECT_EQ(d.ManterCombustivel(nota, 0),
            " - CÓD. PRODUTO ANP: 210203001 - UF DE CONSUMO: SP - ENCERRANTE - BICO: 3 - TANQUE: 1"
            " - NO INÍCIO: 1.000,500 - NO FINAL: 1.040,250 - ");
  // A nozzle number of 0 drops the whole pump meter block, although the tank and both readings are
  // still set.
  c.encerrante.nBico = 0;
  c.CODIF = "C77";
  // The fields filled from here on had no line in the text above while they were empty or zero.
  // The temperature quantity, the CIDE base and the rate take four decimals; the CIDE value takes
  // two.
  c.qTemp = C(12.3456);
  c.CIDE.qBCProd = C(100);
  c.CIDE.vAliqProd = C(0.05);
  c.CIDE.vCIDE = C(5);
  EXPECT_EQ(d.ManterCombustivel(nota, 0),
            " - CÓD. PRODUTO ANP: 210203001 - AUTORIZAÇÃO/CODIF: C77 - QTD. FATURADA TEMP. AMBIENTE: 12,3456"
            " - UF DE CONSUMO: SP - BASE DE CÁLCULO CIDE: 100,0000 - ALÍQUOTA CIDE: 0,0500 - VALOR CIDE: 5,00 - ");
  // dc_CIDE governs no line; the pump meter ignores the set
  d.DetCombustiveis = {TDetCombustivel::dc_CIDE};
  c.encerrante.nBico = 2;
  // The pump number is optional within the block: at 0, as in the first text, its BOMBA part was
  // missing.
  c.encerrante.nBomba = 4;
  EXPECT_EQ(d.ManterCombustivel(nota, 0),
            " - ENCERRANTE - BICO: 2 - BOMBA: 4 - TANQUE: 1 - NO INÍCIO: 1.000,500 - NO FINAL: 1.040,250 - ");
}

// Batch tracing of an item: the initial set gives lot, quantity and both dates, while the
// aggregation code has to be asked for.
TEST_F(DANFEClassTest, Rastro) {
  EXPECT_EQ(d.ManterRastro(nota, 0), "");
  auto* r = item->prod.rastro.New();
  r->nLote = "R1";
  r->qLote = C(10);
  r->dFab = EncodeDateTime(2024, 2, 1, 0, 0, 0, 0);
  r->dVal = EncodeDateTime(2026, 2, 1, 0, 0, 0, 0);
  EXPECT_EQ(d.ManterRastro(nota, 0), " - LOTE: R1 - QTD: 10,000 - FAB: 01/02/2024 - VAL: 01/02/2026 - ");
  r->cAgreg = "AG1";
  // The lot is still printed before the aggregation code, although the set names them the other
  // way round.
  d.DetRastros = {TDetRastro::dr_cAgreg, TDetRastro::dr_nLote};
  EXPECT_EQ(d.ManterRastro(nota, 0), " - LOTE: R1 - C.AGREGAÇÃO: AG1 - ");
  // An empty set gives an empty text, without even a separator, although the batch is filled.
  d.DetRastros.clear();
  EXPECT_EQ(d.ManterRastro(nota, 0), "");
}

// The approximate tax of an item is followed by its percentage. The steps below change the base of
// that percentage while the tax stays at 15, until it is cleared at the end.
TEST_F(DANFEClassTest, ValorAproximadoDosTributos) {
  item->imposto.vTotTrib = C(15);
  EXPECT_EQ(d.ManterValorAproxTributos(nota, 0), "");  // shown only when asked
  d.ExibeTotalTributosItem = true;
  EXPECT_EQ(d.ManterValorAproxTributos(nota, 0), " - Val Aprox Tributos: 15,00 (15,00%)");
  // These amounts join the 100 of the product to make 150: 20 + 5 + 5 + 10 + 10 on top of it. The
  // initial mode ignores them and stays at 15%; ptValorNF uses them, 15 / 150 = 10%.
  item->prod.vFrete = C(20);
  item->prod.vSeg = C(5);
  item->prod.vOutro = C(5);
  item->imposto.IPI.vIPI = C(10);
  item->imposto.ICMS.vICMSST = C(10);
  EXPECT_EQ(d.ManterValorAproxTributos(nota, 0), " - Val Aprox Tributos: 15,00 (15,00%)");
  d.SetTributosPercentual(TvknPercentualTributos::ptValorNF);
  EXPECT_EQ(d.ManterValorAproxTributos(nota, 0), " - Val Aprox Tributos: 15,00 (10,00%)");
  d.SetTributosPercentual(TvknPercentualTributos::ptPersonalizado);
  // With no custom percentage given and no product value there is no percentage to show, so its
  // parentheses are dropped and the amount stands alone.
  item->prod.vProd = C(0);
  EXPECT_EQ(d.ManterValorAproxTributos(nota, 0), " - Val Aprox Tributos: 15,00");
  // Without a tax amount the text is empty, even with the option on.
  item->imposto.vTotTrib = C(0);
  EXPECT_EQ(d.ManterValorAproxTributos(nota, 0), "");
}

// The sets below are cut to one field per kind, so that each detail block adds one short,
// recognisable piece to the joined text.
TEST_F(DANFEClassTest, InfAdProdutoJuntaOsDetalhes) {
  // The marker inside the free text comes out as the separator, giving OBS - DO ITEM.
  item->infAdProd = "OBS|DO ITEM";
  item->prod.veicProd.chassi = "CH1";
  d.DetVeiculos = {TDetVeiculo::dv_chassi};
  item->prod.med.New()->cProdANVISA = "ANV";
  nota.infNFe.versao = 4.0;
  d.DetRastros = {TDetRastro::dr_nLote};
  item->prod.rastro.New()->nLote = "R1";
  d.DetArmamentos = {TDetArmamento::da_nSerie};
  item->prod.arma.New()->nSerie = "A1";
  d.DetCombustiveis = {TDetCombustivel::dc_UFCons};
  item->prod.comb.cProdANP = 1;
  item->prod.comb.UFCons = "RJ";
  d.ExibeTotalTributosItem = true;
  item->imposto.vTotTrib = C(1);
  const std::string detalhes =
      " - CHASSI: CH1 -  - Registro ANVISA ANV -  - LOTE: R1 -  - No. SÉRIE ARMA: A1 -  - UF DE CONSUMO: RJ - ";
  // The order is free text, approximate tax, then vehicle, medicine, batch, weapon and fuel. Each
  // block brings a separator at both ends, which is why two of them meet between neighbouring
  // blocks.
  EXPECT_EQ(d.ManterInfAdProduto(nota, 0), " - OBS - DO ITEM - Val Aprox Tributos: 1,00 (1,00%)" + detalhes);
  // the base reaches the override through the item description
  EXPECT_EQ(d.ManterXProd(nota, 0), "PRODUTO - OBS - DO ITEM - Val Aprox Tributos: 1,00 (1,00%)" + detalhes);
  // Switching the specific details off removes the five blocks but keeps the free text and the
  // tax.
  d.ImprimeDetalhamentoEspecifico = false;
  EXPECT_EQ(d.ManterInfAdProduto(nota, 0), " - OBS - DO ITEM - Val Aprox Tributos: 1,00 (1,00%)");
  // An index past the last item gives an empty text here too.
  EXPECT_EQ(d.ManterInfAdProduto(nota, 5), "");
}

// References of the same kind that follow one another share one label: the second NFe has only its
// parentheses, while the CTe starts a new label.
TEST_F(DANFEClassTest, DocumentosReferenciados) {
  // The key's 44 digits are printed as eleven groups of four. The model is in digits 21 and 22: 55
  // in these two keys, 57 in the CTe key.
  const std::string nfe1 = "35240512345678000195550010000001231000001234";
  const std::string nfe2 = "35240512345678000195550010000001241000001235";
  const std::string cte = "35240512345678000195570010000000011000000016";
  nota.ide.NFref.New()->refNFe = nfe1;
  nota.ide.NFref.New()->refNFe = nfe2;
  nota.ide.NFref.New()->refCTe = cte;
  EXPECT_EQ(d.ManterDocReferenciados(nota),
            "NFe Ref.:(3524 0512 3456 7800 0195 5500 1000 0001 2310 0000 1234), "
            "(3524 0512 3456 7800 0195 5500 1000 0001 2410 0000 1235), "
            "CTe Ref.:(3524 0512 3456 7800 0195 5700 1000 0000 0110 0000 0016) - ");
  d.ExibeDadosDocReferenciados = false;
  EXPECT_EQ(d.ManterDocReferenciados(nota), "");
}

// One row per kind of reference. The two rows that fill refNFe differ in the model digits of the
// key: 65 gives the NFCe label and 59 the CFe-SAT label.
TEST_F(DANFEClassTest, DocumentosReferenciadosDeCadaTipo) {
  const struct {
    const char* nome;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*preencher)(TNFrefCollectionItem&);
    const char* esperado;
  } casos[] = {
      {"NFCe", [](TNFrefCollectionItem& r) { r.refNFe = "35240512345678000195650010000001231000001234"; },
       "NFCe Ref.:(3524 0512 3456 7800 0195 6500 1000 0001 2310 0000 1234) - "},
      {"CFe", [](TNFrefCollectionItem& r) { r.refNFe = "35240512345678000195590010000001231000001234"; },
       "CFe-SAT Ref.:(3524 0512 3456 7800 0195 5900 1000 0001 2310 0000 1234) - "},
      {"ECF",
       [](TNFrefCollectionItem& r) {
         r.refECF.mod = vknConversaoNFe::TvknECFModRef::ECFModRef2D;
         r.refECF.nECF = "001";
         r.refECF.nCOO = "000123";
       },
       "ECF Ref.:(modelo: 2D ECF: 001 COO: 000123) - "},
      {"NF",
       [](TNFrefCollectionItem& r) {
         // The issuer's number is stored as bare digits and printed with its mask; the NFP row
         // does the same with eleven digits, masked as a CPF.
         r.refNF.CNPJ = "12345678000195";
         r.refNF.serie = 1;
         r.refNF.nNF = 55;
         r.refNF.mod = 1;
       },
       "NF Ref.:(série: 1 número: 55 emit: 12.345.678/0001-95 modelo: 1) - "},
      {"NFP",
       [](TNFrefCollectionItem& r) {
         // The State is stored as its numeric code and printed as letters: 35 comes out as SP.
         r.refNFP.cUF = 35;
         r.refNFP.CNPJCPF = "12345678909";
         r.refNFP.IE = "123";
         r.refNFP.mod = "04";
         r.refNFP.serie = 2;
         r.refNFP.nNF = 7;
       },
       "NFP Ref.:(série: 2 número: 7 modelo: 04 emit: 123.456.789-09 IE: 123 UF: SP) - "},
      // a reference with nothing set adds nothing
      {"Vazio", [](TNFrefCollectionItem&) {}, ""},
  };
  for (const auto& c : casos) {
    // A new note for each row, because references would otherwise pile up and the text would hold
    // the earlier ones too.
    TNFe n;
    c.preencher(*n.ide.NFref.New());
    EXPECT_EQ(d.ManterDocReferenciados(n), c.esperado) << c.nome;
  }
}

// Normal emission gives no text, DPEC has its own three-part text, and the other kinds listed
// share one sentence. The breaks are still the raw marker at this stage.
TEST_F(DANFEClassTest, Contingencia) {
  const struct {
    TVozuTipoEmissao emissao;
    const char* esperado;
  } casos[] = {
      {TVozuTipoEmissao::teNormal, ""},
      {TVozuTipoEmissao::teDPEC,
       "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL|"
       "DATA/HORA INÍCIO:  |MOTIVO CONTINGÊNCIA:  |"},
      {TVozuTipoEmissao::teFSDA, "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS|"},
      {TVozuTipoEmissao::teSVCAN, "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS|"},
      {TVozuTipoEmissao::teOffLine, "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS|"},
  };
  // Start date and reason are not set yet, so in the DPEC row each shows a blank in place of its
  // value, leaving two blanks before the marker.
  for (const auto& c : casos) {
    nota.ide.tpEmis = c.emissao;
    EXPECT_EQ(d.ManterContingencia(nota), c.esperado) << static_cast<int>(c.emissao);
  }
  // The same emission kind again, now with a start date and a reason to show where they go.
  nota.ide.tpEmis = TVozuTipoEmissao::teDPEC;
  nota.ide.dhCont = EncodeDateTime(2024, 5, 10, 8, 0, 0, 0);
  nota.ide.xJust = "SEM CONEXAO";
  EXPECT_EQ(d.ManterContingencia(nota),
            "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL|"
            "DATA/HORA INÍCIO: 10/05/2024 08:00:00|MOTIVO CONTINGÊNCIA: SEM CONEXAO|");
}

// Three note texts with conditions of their own. The protocol depends on the emission kind, the
// SUFRAMA line on an option and a filled number, and the payments on where they are to be shown.
TEST_F(DANFEClassTest, ProtocoloSuframaEPagamentos) {
  nota.procNFe.nProt = "135240000000001";
  nota.procNFe.dhRecbto = EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
  nota.procNFe.cStat = 100;
  EXPECT_EQ(d.ManterProtocolo(nota), "");  // normal emission
  nota.ide.tpEmis = TVozuTipoEmissao::teFSDA;
  EXPECT_EQ(d.ManterProtocolo(nota), "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135240000000001 10/05/2024 14:30:05|");
  // Number and date are still set, yet this emission kind together with status 110 gives no
  // protocol line.
  nota.ide.tpEmis = TVozuTipoEmissao::teContingencia;
  nota.procNFe.cStat = 110;
  EXPECT_EQ(d.ManterProtocolo(nota), "");

  EXPECT_EQ(d.ManterSuframa(nota), "");
  nota.dest.ISUF = "200100100";
  EXPECT_EQ(d.ManterSuframa(nota), "INSCRIÇÃO SUFRAMA: 200100100|");
  d.ExibeDadosInscricaoSuframa = false;
  EXPECT_EQ(d.ManterSuframa(nota), "");

  auto* p1 = nota.pag.New();
  p1->tPag = TvknFormaPagamento::fpDinheiro;
  p1->vPag = C(20);
  auto* p2 = nota.pag.New();
  p2->tPag = TvknFormaPagamento::fpCartaoCredito;
  p2->vPag = C(1234.5);
  EXPECT_EQ(d.ManterPagamentos(nota), "");  // eipNunca
  // Neither eipNunca, the initial value, nor eipQuadro puts the payments in this text;
  // eipAdicionais does.
  d.ExibeCampoDePagamento = TvknInformacoesDePagamento::eipQuadro;
  EXPECT_EQ(d.ManterPagamentos(nota), "");
  d.ExibeCampoDePagamento = TvknInformacoesDePagamento::eipAdicionais;
  EXPECT_EQ(d.ManterPagamentos(nota), "Pagamento(s): (Dinheiro R$20,00, Cartão de Crédito R$1.234,50) - ");
}

// Joins the note texts in a fixed order: protocol, SUFRAMA, references, tax authority text,
// contributor's observations, complementary text, contingency. The markers come out as CR LF.
TEST_F(DANFEClassTest, DadosAdicionais) {
  EXPECT_EQ(d.ManterDadosAdicionais(nota), "");
  // One emission kind serves both ends of the text: with status 100 it brings the protocol line at
  // the start, and it brings the contingency sentence at the end.
  nota.ide.tpEmis = TVozuTipoEmissao::teFSDA;
  nota.procNFe.cStat = 100;
  nota.procNFe.nProt = "135240000000001";
  nota.procNFe.dhRecbto = EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
  nota.dest.ISUF = "200100100";
  nota.infAdic.infAdFisco = "FISCO";
  // This text ends without a marker and none is added, so the contingency sentence follows LINHA2
  // on the same line.
  nota.infAdic.infCpl = "LINHA1|LINHA2";
  auto* o = nota.infAdic.obsCont.New();
  o->xCampo = "PEDIDO";
  o->xTexto = "77";
  nota.ide.NFref.New()->refCTe = "35240512345678000195570010000000011000000016";
  EXPECT_EQ(d.ManterDadosAdicionais(nota),
            "PROTOCOLO DE AUTORIZAÇÃO DE USO: 135240000000001 10/05/2024 14:30:05\r\n"
            "INSCRIÇÃO SUFRAMA: 200100100\r\n"
            "CTe Ref.:(3524 0512 3456 7800 0195 5700 1000 0000 0110 0000 0016) - "
            "FISCO\r\n"
            "PEDIDO: 77\r\n "
            "LINHA1\r\nLINHA2"
            "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS\r\n");
}

// The marker is the linked component's; a "|" of the text then stays.
TEST_F(DANFEClassTest, DadosAdicionaisComOMarcadorDoComponente) {
  TVozuNFe nfe;
  nfe.Configuracoes().WebServices().SetQuebradeLinha("#");
  d.SetVozuNFe(&nfe);
  nota.dest.ISUF = "200100100";
  nota.infAdic.infCpl = "A#B|C";
  nota.ide.tpEmis = TVozuTipoEmissao::teSVCRS;
  EXPECT_EQ(d.ManterDadosAdicionais(nota),
            "INSCRIÇÃO SUFRAMA: 200100100\r\nA\r\nB|C"
            "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS\r\n");
  // The component is local and is destroyed before the fixture's d, so the link is undone while
  // both exist. The cast gives the null argument its pointer type.
  d.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
}

// Switching one mode on switches the other off. Both may be off at once, which is the state
// between the two halves of the test.
TEST(TVozuNFeDANFCEClassTest, UmaOuDuasLinhas) {
  TVozuNFeDANFCEClass d;
  d.SetImprimeEmDuasLinhas(true);
  d.SetImprimeEmUmaLinha(true);
  EXPECT_TRUE(d.ImprimeEmUmaLinha());
  EXPECT_FALSE(d.ImprimeEmDuasLinhas());
  d.SetImprimeEmUmaLinha(false);  // off touches nothing else
  EXPECT_FALSE(d.ImprimeEmDuasLinhas());
  d.SetImprimeEmDuasLinhas(true);
  EXPECT_FALSE(d.ImprimeEmUmaLinha());
}

struct CasoPagto {
  // Becomes part of the test's name, so it has to be unique among the cases and made of letters,
  // digits or underscores.
  const char* nome;
  TDescricaoPagamentos partes;
  TvknBandeiraCartao bandeira;
  const char* cAut;
  const char* esperado;
};

class DescricaoPagamentoTest : public ::testing::TestWithParam<CasoPagto> {};

// Describes a single card payment; the cases vary the parts asked for, the card brand and the
// authorisation code.
TEST_P(DescricaoPagamentoTest, Partes) {
  const CasoPagto& c = GetParam();
  TVozuNFeDANFCEClass d;
  d.DescricaoPagamentos = c.partes;
  TpagCollectionItem p;
  p.tPag = TvknFormaPagamento::fpCartaoCredito;
  p.tBand = c.bandeira;
  p.cAut = c.cAut;
  EXPECT_EQ(d.ManterDescricaoPagamento(p), c.esperado);
}

using D = TDescricaoPagamento;
// Type and brand are each followed by a blank, so a missing brand leaves two at the end. The first
// case has a code but does not ask for it, and the last asks for it without having one; neither
// prints an authorisation.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescricaoPagamentoTest,
    ::testing::Values(
        CasoPagto{"Padrao", {D::icaTipo, D::icaBandeira}, TvknBandeiraCartao::bcVisa, "12", "Cartão de Crédito Visa "},
        CasoPagto{"SemBandeira", {D::icaTipo, D::icaBandeira}, TvknBandeiraCartao::bcNenhum, "", "Cartão de Crédito  "},
        CasoPagto{"Tudo", {D::icaTipo, D::icaBandeira, D::icaAutorizacao}, TvknBandeiraCartao::bcElo, "12",
                  "Cartão de Crédito Elo - Aut: 12"},
        CasoPagto{"SoAutorizacaoSemCodigo", {D::icaAutorizacao}, TvknBandeiraCartao::bcVisa, "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::documents::nfe::danfe
