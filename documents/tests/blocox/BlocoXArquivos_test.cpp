// The Z-reduction and stock files in the older and the newer form, written
// whole, their edge values, saving, and the signature judged by xmlsec1.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXArquivos.h"
#include "documents/tests/blocox/BlocoXDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::documents::blocox::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

const std::string kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// Both files carry this part directly after the Mensagem tag. Its values come from the base
// fixture and not from the fill methods below; the tampering test also relies on this Ie number.
const std::string kIdentificacao =
    "<Estabelecimento><Ie>251234567</Ie></Estabelecimento>"
    "<PafEcf><NumeroCredenciamento>ABC1234567890</NumeroCredenciamento></PafEcf>";

// Adds sample data for the two files to the base fixture, which supplies the component and the
// folder for saved files. The samples are deliberately uneven, with accents, a negative stock and
// codes left blank, so that the two forms give visibly different texts.
class ArquivosBlocoX : public ComponenteBlocoX {
 protected:
  // Fills one totalizer with one product and one service. Totalizer and items are appended, so a
  // second call in the same test would add another totalizer instead of replacing the first.
  void PreencherReducaoZ() {
    TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
    z.DataReferencia = EncodeDate(2024, 5, 31);
    z.DataHoraEmissao = EncodeDate(2024, 5, 31) + EncodeTime(18, 2, 9, 0);
    z.CRZ = 7;
    z.COO = 123;
    z.CRO = 1;
    z.VendaBrutaDiaria = 1234.5;
    z.GT = 98765.43;
    TRivaVivudE_Totalizador& t = z.TotalizadoresParciais.Add();
    t.Nome = "T01";
    t.Valor = 1000.5;
    TRivaVivudE_Produto& p = t.Produtos.Add();
    // The accent and the double space are there to be lost: both forms expect "Pao de queijo".
    p.Descricao = "Pão  de queijo";
    p.Codigo.Tipo = TTipoCodigoBlocoX::tcProprio;
    p.Codigo.CodigoProprio = "001";
    // The older form writes only the own code 001 with its type; the newer one gives GTIN, CEST
    // and NCM each an element.
    p.Codigo.CodigoGTIN = "7891234567895";
    p.Codigo.CodigoCEST = "1700700";
    p.Codigo.CodigoNCMSH = "19052090";
    p.Quantidade = 2.5;
    p.Unidade = "KG";
    p.ValorDesconto = 0.1;
    // The older form puts this amount under ValorUnitario, the newer one under ValorTotalLiquido.
    p.ValorTotalLiquido = 24.9;
    // Read only by the stock file.
    p.ValorUnitario = 99;
    TRivaVivudE_Servico& s = t.Servicos.Add();
    s.Descricao = "Entrega";
    s.Codigo.Tipo = TTipoCodigoBlocoX::tcProprio;
    s.Codigo.CodigoProprio = "S01";
    // Expected in neither form: a service is written with its own code only.
    s.Codigo.CodigoGTIN = "7891234567895";
    s.Quantidade = 1;
    s.Unidade = "UN";
    s.ValorAcrescimo = 0.5;
    s.ValorTotalLiquido = 5;
  }

  void PreencherEstoque() {
    TRivaVivudE_Estoque& e = blocox.Estoque();
    e.DataReferencia = EncodeDate(2024, 6, 30);
    TRivaVivudE_Produto& a = e.Produtos.Add();
    a.Descricao = "Arroz";
    a.Codigo.Tipo = TTipoCodigoBlocoX::tcEAN;
    a.Codigo.CodigoProprio = "A1";
    a.Codigo.CodigoGTIN = "7890000000017";
    a.Codigo.CodigoNCMSH = "10063021";
    // Written as 5.000 without the sign; the sign survives as SituacaoEstoque Negativo.
    a.Quantidade = -5;
    a.Unidade = "UN";
    a.ValorUnitario = 12.5;
    // An exempt product with rate 0 gets an empty Aliquota element, which also raises the alert
    // that later tests look for.
    a.SituacaoTributaria = TSituacaoTributariaBlocoX::stIsento;
    a.Ippt = TIpptBlocoX::ipProprio;
    a.QuantidadeTotalAquisicao = 50;
    a.ValorTotalAquisicao = 10;
    a.ValorTotalICMSDebitoFornecedor = 1.5;
    TRivaVivudE_Produto& f = e.Produtos.Add();
    f.Descricao = "Feijão";
    // The type says GTIN but only the own code is filled. The older form then writes F2 beside the
    // type GTIN, and the newer one leaves CodigoGTIN empty.
    f.Codigo.Tipo = TTipoCodigoBlocoX::tcGTIN;
    f.Codigo.CodigoProprio = "F2";
    f.Quantidade = 3;
    f.Unidade = "KG";
    f.ValorUnitario = 8;
    f.SituacaoTributaria = TSituacaoTributariaBlocoX::stTributado;
    f.IsArredondado = true;
    f.Ippt = TIpptBlocoX::ipTerceiros;
  }

  // Joins the alerts of the stock file's generator, each ended by a line break, so that a test can
  // search them or compare two generations as one text.
  std::string Alertas() {
    std::string r;
    for (int i = 0; i < blocox.Estoque().Gerador().ListaDeAlertas().Count(); ++i)
      r += blocox.Estoque().Gerador().ListaDeAlertas()[i] + "\n";
    return r;
  }
};

TEST_F(ArquivosBlocoX, ReducaoZInBothForms) {
  PreencherReducaoZ();
  // Counters are padded with zeros to 4, 6 and 3 digits. Amounts are written in cents without a
  // point: 1234.5 becomes 123450 in 14 digits, and 98765.43 becomes 9876543 in 18.
  const std::string dadosAntigos =
      "<DataReferencia>2024-05-31</DataReferencia><CRZ>0007</CRZ><COO>000123</COO><CRO>001</CRO>"
      "<VendaBrutaDiaria>00000000123450</VendaBrutaDiaria><GT>000000000009876543</GT>";
  // The newer form differs here only by the emission date and time.
  const std::string dadosNovos =
      "<DataReferencia>2024-05-31</DataReferencia><DataHoraEmissao>2024-05-31T18:02:09</DataHoraEmissao>"
      "<CRZ>0007</CRZ><COO>000123</COO><CRO>001</CRO>"
      "<VendaBrutaDiaria>00000000123450</VendaBrutaDiaria><GT>000000000009876543</GT>";
  // Product quantities take three decimals and service quantities two, in both forms.
  const std::string itensAntigos =
      "<Produto><Descricao>Pao de queijo</Descricao><Codigo>001</Codigo><CodigoTipo>Proprio</CodigoTipo>"
      "<Quantidade>2.500</Quantidade><Unidade>KG</Unidade><ValorUnitario>24.90</ValorUnitario></Produto>"
      "<Servico><Descricao>Entrega</Descricao><Codigo>S01</Codigo><CodigoTipo>Proprio</CodigoTipo>"
      "<Quantidade>1.00</Quantidade><Unidade>UN</Unidade><ValorUnitario>5.00</ValorUnitario></Servico>";
  // The newer form drops CodigoTipo and ValorUnitario. It writes discount, surcharge and
  // cancellation even when they are zero, so the product's untouched ValorAcrescimo appears as
  // 0.00.
  const std::string itensNovos =
      "<Produto><Descricao>Pao de queijo</Descricao><CodigoGTIN>7891234567895</CodigoGTIN>"
      "<CodigoCEST>1700700</CodigoCEST><CodigoNCMSH>19052090</CodigoNCMSH><CodigoProprio>001</CodigoProprio>"
      "<Quantidade>2.500</Quantidade><Unidade>KG</Unidade><ValorDesconto>0.10</ValorDesconto>"
      "<ValorAcrescimo>0.00</ValorAcrescimo><ValorCancelamento>0.00</ValorCancelamento>"
      "<ValorTotalLiquido>24.90</ValorTotalLiquido></Produto>"
      "<Servico><Descricao>Entrega</Descricao><CodigoProprio>S01</CodigoProprio><Quantidade>1.00</Quantidade>"
      "<Unidade>UN</Unidade><ValorDesconto>0.00</ValorDesconto><ValorAcrescimo>0.50</ValorAcrescimo>"
      "<ValorCancelamento>0.00</ValorCancelamento><ValorTotalLiquido>5.00</ValorTotalLiquido></Servico>";
  // The envelope around the data is the same in both forms, so one helper builds the whole
  // expected file from the two parts that differ.
  auto arquivo = [](const std::string& dados, const std::string& itens) {
    return kDeclaracao + "<ReducaoZ Versao=\"1.0\"><Mensagem>" + kIdentificacao +
           "<Ecf><NumeroFabricacao>BE091510100011260471</NumeroFabricacao><DadosReducaoZ>" + dados +
           "<TotalizadoresParciais><TotalizadorParcial><Nome>T01</Nome><Valor>1000.50</Valor><ProdutosServicos>" +
           itens + "</ProdutosServicos></TotalizadorParcial></TotalizadoresParciais></DadosReducaoZ></Ecf>"
           "</Mensagem></ReducaoZ>";
  };
  struct Caso {
    TVersaoER versao;
    std::string esperado;
  };
  // Versions 0205 and 0206 expect the same text, which places the change of form between 0204 and
  // 0205. The same object is generated three times, so each text must also replace the one before.
  for (const Caso& c : {Caso{TVersaoER::erv0204, arquivo(dadosAntigos, itensAntigos)},
                        Caso{TVersaoER::erv0205, arquivo(dadosNovos, itensNovos)},
                        Caso{TVersaoER::erv0206, arquivo(dadosNovos, itensNovos)}}) {
    SCOPED_TRACE(static_cast<int>(c.versao));
    blocox.Configuracoes().SetVersaoER(c.versao);
    blocox.ReducaoZ().GerarXML(false);
    EXPECT_EQ(blocox.ReducaoZ().XMLOriginal(), c.esperado);
    // An unsigned generation leaves the signed text empty.
    EXPECT_EQ(blocox.ReducaoZ().XMLAssinado(), "");
  }
}

TEST_F(ArquivosBlocoX, ReducaoZCountersAndAmounts) {
  struct Caso {
    int32_t crz, coo, cro;
    bool noveDigitos;
    double venda, gt;
    const char* trecho;
  };
  // The widths are minimums: CRZ 12345 keeps its five digits instead of being cut to four.
  // COOComNoveDigitos widens the COO from six digits to nine, so 123 becomes 000000123. The amount
  // 0.005 rounds up to one cent, hence the final 1.
  for (const Caso& c : {
           Caso{7, 123, 1, false, 1234.5, 0, "<CRZ>0007</CRZ><COO>000123</COO><CRO>001</CRO>"},
           Caso{7, 123, 1, true, 1234.5, 0, "<COO>000000123</COO>"},
           Caso{12345, 1234567, 1000, false, 0, 0, "<CRZ>12345</CRZ><COO>1234567</COO><CRO>1000</CRO>"},
           Caso{1, 1, 1, false, 1234.5, 0, "<VendaBrutaDiaria>00000000123450</VendaBrutaDiaria>"},
           // The sign is not a digit: it goes.
           Caso{1, 1, 1, false, -1234.5, 0, "<VendaBrutaDiaria>00000000123450</VendaBrutaDiaria>"},
           Caso{1, 1, 1, false, 0.005, 0, "<VendaBrutaDiaria>00000000000001</VendaBrutaDiaria>"},
           Caso{1, 1, 1, false, 0, 123456789.99, "<GT>000000012345678999</GT>"},
       }) {
    SCOPED_TRACE(c.trecho);
    TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
    // Each case sets all six fields, because the same record serves the whole loop and would
    // otherwise keep values of the previous case.
    z.CRZ = c.crz;
    z.COO = c.coo;
    z.CRO = c.cro;
    z.COOComNoveDigitos = c.noveDigitos;
    z.VendaBrutaDiaria = c.venda;
    z.GT = c.gt;
    z.GerarXML();
    EXPECT_NE(z.XMLOriginal().find(c.trecho), std::string::npos) << z.XMLOriginal();
  }
}

TEST_F(ArquivosBlocoX, ReducaoZWithoutTotalizersAndAnEmptyTotalizer) {
  TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
  // Blanks out two values that the base fixture filled.
  blocox.Estabelecimento().Ie = "";
  blocox.ECF().NumeroFabricacao = "";
  z.GerarXML();
  // With no totalizer the surrounding group is left out altogether.
  EXPECT_EQ(z.XMLOriginal().find("TotalizadoresParciais"), std::string::npos);
  // Empty records give empty elements.
  EXPECT_NE(z.XMLOriginal().find("<Estabelecimento><Ie/></Estabelecimento>"), std::string::npos);
  EXPECT_NE(z.XMLOriginal().find("<Ecf><NumeroFabricacao/><DadosReducaoZ>"), std::string::npos);
  z.TotalizadoresParciais.Add().Nome = "Can";
  z.GerarXML();
  // A totalizer without items still gets its ProdutosServicos group, written as an opening and a
  // closing tag, whereas an empty field such as Ie collapses into a single tag.
  EXPECT_NE(z.XMLOriginal().find("<TotalizadoresParciais><TotalizadorParcial><Nome>Can</Nome><Valor>0.00</Valor>"
                                 "<ProdutosServicos></ProdutosServicos></TotalizadorParcial>"
                                 "</TotalizadoresParciais>"),
            std::string::npos)
      << z.XMLOriginal();
}

TEST_F(ArquivosBlocoX, EstoqueInBothForms) {
  PreencherEstoque();
  // The older form identifies a product by its own code plus the type, whatever that type is: A1
  // stands beside EAN although a GTIN is filled. Unit prices take three decimals here. The exempt
  // product has an empty Aliquota, while the taxed one with the same rate 0 shows 0.00.
  const std::string antigo =
      kDeclaracao + "<Estoque Versao=\"1.0\"><Mensagem>" + kIdentificacao +
      "<DadosEstoque><DataReferencia>2024-06-30</DataReferencia><Produtos>"
      "<Produto><Descricao>Arroz</Descricao><Codigo>A1</Codigo><CodigoTipo>EAN</CodigoTipo>"
      "<Quantidade>5.000</Quantidade><Unidade>UN</Unidade><ValorUnitario>12.500</ValorUnitario>"
      "<SituacaoTributaria>Isento</SituacaoTributaria><Aliquota/><IsArredondado>false</IsArredondado>"
      "<Ippt>Proprio</Ippt><SituacaoEstoque>Negativo</SituacaoEstoque></Produto>"
      "<Produto><Descricao>Feijao</Descricao><Codigo>F2</Codigo><CodigoTipo>GTIN</CodigoTipo>"
      "<Quantidade>3.000</Quantidade><Unidade>KG</Unidade><ValorUnitario>8.000</ValorUnitario>"
      "<SituacaoTributaria>Tributado pelo ICMS</SituacaoTributaria><Aliquota>0.00</Aliquota>"
      "<IsArredondado>true</IsArredondado><Ippt>Terceiros</Ippt><SituacaoEstoque>Positivo</SituacaoEstoque>"
      "</Produto></Produtos></DadosEstoque></Mensagem></Estoque>";
  // The newer form writes each code in its own element and keeps the blank ones as empty elements,
  // as the second product shows. The acquisition totals are added, with QuantidadeTotalAquisicao
  // standing between the quantity and the unit.
  const std::string novo =
      kDeclaracao + "<Estoque Versao=\"1.0\"><Mensagem>" + kIdentificacao +
      "<DadosEstoque><DataReferencia>2024-06-30</DataReferencia><Produtos>"
      "<Produto><Descricao>Arroz</Descricao><CodigoGTIN>7890000000017</CodigoGTIN><CodigoCEST/>"
      "<CodigoNCMSH>10063021</CodigoNCMSH><CodigoProprio>A1</CodigoProprio><Quantidade>5.000</Quantidade>"
      "<QuantidadeTotalAquisicao>50.000</QuantidadeTotalAquisicao><Unidade>UN</Unidade>"
      "<ValorUnitario>12.500</ValorUnitario><ValorTotalAquisicao>10.00</ValorTotalAquisicao>"
      "<ValorTotalICMSDebitoFornecedor>1.50</ValorTotalICMSDebitoFornecedor>"
      "<ValorBaseCalculoICMSST>0.00</ValorBaseCalculoICMSST><ValorTotalICMSST>0.00</ValorTotalICMSST>"
      "<SituacaoTributaria>Isento</SituacaoTributaria><Aliquota/><IsArredondado>false</IsArredondado>"
      "<Ippt>Proprio</Ippt><SituacaoEstoque>Negativo</SituacaoEstoque></Produto>"
      "<Produto><Descricao>Feijao</Descricao><CodigoGTIN/><CodigoCEST/><CodigoNCMSH/>"
      "<CodigoProprio>F2</CodigoProprio><Quantidade>3.000</Quantidade>"
      "<QuantidadeTotalAquisicao>0.000</QuantidadeTotalAquisicao><Unidade>KG</Unidade>"
      "<ValorUnitario>8.000</ValorUnitario><ValorTotalAquisicao>0.00</ValorTotalAquisicao>"
      "<ValorTotalICMSDebitoFornecedor>0.00</ValorTotalICMSDebitoFornecedor>"
      "<ValorBaseCalculoICMSST>0.00</ValorBaseCalculoICMSST><ValorTotalICMSST>0.00</ValorTotalICMSST>"
      "<SituacaoTributaria>Tributado pelo ICMS</SituacaoTributaria><Aliquota>0.00</Aliquota>"
      "<IsArredondado>true</IsArredondado><Ippt>Terceiros</Ippt><SituacaoEstoque>Positivo</SituacaoEstoque>"
      "</Produto></Produtos></DadosEstoque></Mensagem></Estoque>";
  // The older form is the one a new configuration holds.
  blocox.Estoque().GerarXML();
  EXPECT_EQ(blocox.Estoque().XMLOriginal(), antigo);
  // The alert for the empty rate does not stop the file: the complete text was compared just
  // above.
  EXPECT_NE(Alertas().find("Aliquota() - Nenhum valor informado."), std::string::npos) << Alertas();
  for (TVersaoER v : {TVersaoER::erv0205, TVersaoER::erv0206}) {
    blocox.Configuracoes().SetVersaoER(v);
    blocox.Estoque().GerarXML();
    EXPECT_EQ(blocox.Estoque().XMLOriginal(), novo) << static_cast<int>(v);
  }
}

// Nothing of one file's generation reaches the next: the alert names the
// groups of its own file only, and indentation starts again at the margin.
TEST_F(ArquivosBlocoX, EachFileWrittenAfresh) {
  PreencherEstoque();
  // The path in an alert lists the groups open at that moment. The establishment and PafEcf groups
  // are already closed when a product is written, so they do not appear in it.
  const std::string alerta =
      "TAG:<?xml version=\"1.0\" encoding=\"UTF-8\"?><Estoque Versao=\"1.0\"><Mensagem><DadosEstoque><Produtos>"
      "<Produto> ID:/Aliquota() - Nenhum valor informado.\n";
  blocox.Estoque().GerarXML();
  const std::string primeiros = Alertas();
  // The leading line break ties the match to the start of an alert, so a path with leftover groups
  // in front would not pass. It also means that at least one other alert comes before this one.
  EXPECT_NE(primeiros.find("\n" + alerta), std::string::npos) << primeiros;
  // Comparing the whole list catches alerts that pile up: a list kept from the previous run would
  // be longer.
  for (int vez = 2; vez <= 3; ++vez) {
    blocox.Estoque().GerarXML();
    EXPECT_EQ(Alertas(), primeiros) << "generation " << vez;
  }
  blocox.Estoque().Gerador().Opcoes().IdentarXML = true;
  blocox.Estoque().GerarXML();
  const std::string primeiro = blocox.Estoque().XMLOriginal();
  // Shows that indentation is really on; without it the equality below would say nothing about the
  // margin.
  EXPECT_NE(primeiro.find("<Produtos>\r\n"), std::string::npos) << primeiro;
  blocox.Estoque().GerarXML();
  EXPECT_EQ(blocox.Estoque().XMLOriginal(), primeiro);
}

TEST_F(ArquivosBlocoX, EstoqueRateAndSign) {
  struct Caso {
    TSituacaoTributariaBlocoX situacao;
    double aliquota, quantidade;
    const char* trecho;
  };
  using ST = TSituacaoTributariaBlocoX;
  // The rate is left empty only when it is 0 and the situation is exempt, untaxed or tax
  // substitution; substitution with 17 writes 17.00, and ISSQN with 0 writes 0.00. A quantity of 0
  // counts as Positivo, while -0.25 is written as 0.250 and marked Negativo.
  for (const Caso& c : {
           Caso{ST::stIsento, 0, 1, "<Aliquota/>"},
           Caso{ST::stNaoTributado, 0, 1, "<Aliquota/>"},
           Caso{ST::stSubstituicaoTributaria, 0, 1, "<Aliquota/>"},
           Caso{ST::stSubstituicaoTributaria, 17, 1, "<Aliquota>17.00</Aliquota>"},
           Caso{ST::stTributadoISSQN, 0, 1, "<Aliquota>0.00</Aliquota>"},
           Caso{ST::stTributado, 12.5, 0, "<Aliquota>12.50</Aliquota>"},
           Caso{ST::stIsento, 0, 0, "<SituacaoEstoque>Positivo</SituacaoEstoque>"},
           Caso{ST::stIsento, 0, -0.25, "<Quantidade>0.250</Quantidade>"},
           Caso{ST::stIsento, 0, -0.25, "<SituacaoEstoque>Negativo</SituacaoEstoque>"},
       }) {
    SCOPED_TRACE(c.trecho);
    TRivaVivudE_Estoque& e = blocox.Estoque();
    // Products of earlier cases must go, or their elements could satisfy the search for this
    // case's fragment.
    e.Produtos.Clear();
    TRivaVivudE_Produto& p = e.Produtos.Add();
    p.SituacaoTributaria = c.situacao;
    p.Aliquota = c.aliquota;
    p.Quantidade = c.quantidade;
    e.GerarXML();
    EXPECT_NE(e.XMLOriginal().find(c.trecho), std::string::npos) << e.XMLOriginal();
  }
  // No product: no "Produtos" group.
  blocox.Estoque().Produtos.Clear();
  blocox.Estoque().GerarXML();
  // The two closing tags standing side by side prove that nothing was written between them.
  EXPECT_NE(blocox.Estoque().XMLOriginal().find("</DataReferencia></DadosEstoque>"), std::string::npos);
}

// Masks write a point whatever the process's decimal separator.
TEST_F(ArquivosBlocoX, AmountsTakeAPointUnderACommaLocale) {
  // This is a reference to the settings shared by the process, so the next line takes a copy to
  // restore from.
  vero::rtl::TFormatSettings& fs = vero::rtl::DefaultFormatSettings();
  const vero::rtl::TFormatSettings antes = fs;
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  PreencherEstoque();
  // Large enough to need thousand separators, so the check also shows that none are written.
  blocox.Estoque().Produtos[0].ValorUnitario = 1234567.5;
  blocox.Estoque().GerarXML();
  PreencherReducaoZ();
  blocox.ReducaoZ().GerarXML();
  // Restored before the checks and after both generations, so later tests do not inherit the
  // comma.
  fs = antes;
  EXPECT_NE(blocox.Estoque().XMLOriginal().find("<ValorUnitario>1234567.500</ValorUnitario>"), std::string::npos)
      << blocox.Estoque().XMLOriginal();
  EXPECT_NE(blocox.ReducaoZ().XMLOriginal().find("<Valor>1000.50</Valor>"), std::string::npos);
  EXPECT_NE(blocox.ReducaoZ().XMLOriginal().find("<Quantidade>2.500</Quantidade>"), std::string::npos);
}

TEST_F(ArquivosBlocoX, TextsLoseAccentsAndDoubleSpacesAndAreEscaped) {
  // Covers four changes at once: outer spaces are trimmed, inner runs shrink to one space,
  // accented letters become plain ones, and the ampersand and angle brackets are escaped.
  blocox.PafECF().NumeroCredenciamento = "  Ação &  Cia <1>  ";
  TRivaVivudE_Estoque& e = blocox.Estoque();
  e.Produtos.Add().Descricao = "Maçã  Fuji";
  e.GerarXML();
  EXPECT_NE(e.XMLOriginal().find("<NumeroCredenciamento>Acao &amp; Cia &lt;1&gt;</NumeroCredenciamento>"),
            std::string::npos)
      << e.XMLOriginal();
  EXPECT_NE(e.XMLOriginal().find("<Descricao>Maca Fuji</Descricao>"), std::string::npos) << e.XMLOriginal();
}

TEST_F(ArquivosBlocoX, SignedFilesVerifyAndTamperingIsCaught) {
  PreencherReducaoZ();
  PreencherEstoque();
  // One version of each form is enough, since 0205 and 0206 write alike.
  for (TVersaoER v : {TVersaoER::erv0204, TVersaoER::erv0206}) {
    blocox.Configuracoes().SetVersaoER(v);
    // The casts give both list entries the same base pointer type, and GerarXML is then called
    // through the base class.
    for (TRivaVivudE_BaseFile* arquivo :
         {static_cast<TRivaVivudE_BaseFile*>(&blocox.ReducaoZ()), static_cast<TRivaVivudE_BaseFile*>(&blocox.Estoque())}) {
      arquivo->GerarXML(true);
      const std::string& assinado = arquivo->XMLAssinado();
      // The report files keep their declaration.
      EXPECT_EQ(assinado.rfind(kDeclaracao, 0), 0u) << assinado;
      // The unsigned text is kept apart and does not receive the signature.
      EXPECT_EQ(arquivo->XMLOriginal().find("<Signature"), std::string::npos);
      const auto r = Verificar(assinado);
      EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << assinado;
      std::string mudado = assinado;
      // Changes one digit of the Ie and keeps the length, so the file stays well-formed and only
      // its signed content differs. If the number were absent, replace would throw instead of
      // letting the test pass unnoticed.
      mudado.replace(mudado.find("251234567"), 9, "251234568");
      EXPECT_NE(Verificar(mudado).exitCode, 0) << "a change inside Mensagem passes";
    }
  }
}

TEST_F(ArquivosBlocoX, SaveToFileNameWritesTheSignedOrTheUnsignedText) {
  PreencherReducaoZ();
  TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
  const std::string nome = caixa.Path("z.xml");
  // The old content is longer than the new file, so a save that failed to truncate would leave a
  // tail of x characters behind.
  caixa.Write("z.xml", std::string(5000, 'x'));
  // No GerarXML call comes first: saving generates the text itself, and the second argument
  // chooses whether it is signed.
  z.SaveToFileName(nome, false);
  EXPECT_EQ(caixa.Read("z.xml"), z.XMLOriginal() + "\r\n");
  z.SaveToFileName(nome, true);
  // Guards the next comparison, which an empty signed text and a file holding just a line break
  // would also satisfy.
  EXPECT_FALSE(z.XMLAssinado().empty());
  EXPECT_EQ(caixa.Read("z.xml"), z.XMLAssinado() + "\r\n");
  // The line break appended on saving lies outside the root element and does not disturb the
  // signature.
  EXPECT_EQ(Verificar(caixa.Read("z.xml")).exitCode, 0);
  // Folders are not made.
  EXPECT_ANY_THROW(blocox.Estoque().SaveToFileName(caixa.Path("falta/e.xml"), false));
}

TEST_F(ArquivosBlocoX, ASigningFailureKeepsTheUnsignedText) {
  // A wrong certificate password makes the signing step fail after the text has been built.
  blocox.Configuracoes().Certificados().SetSenha("errada");
  PreencherEstoque();
  TRivaVivudE_Estoque& e = blocox.Estoque();
  EXPECT_ANY_THROW(e.GerarXML(true));
  // The text is stored before signing begins, so it remains readable after the error, while the
  // signed text stays empty.
  EXPECT_NE(e.XMLOriginal().find("<DadosEstoque>"), std::string::npos);
  EXPECT_EQ(e.XMLAssinado(), "");
}

TEST_F(ArquivosBlocoX, TheBaseFileHasNoFileOfItsOwn) {
  // Used directly here, the base class has no content to write, so both operations raise the
  // component's own error with the method's name in the message.
  TRivaVivudE_BaseFile base(blocox);
  EXPECT_FALSE(base.RemoverDeclaracao());
  try {
    base.GerarXML(false);
    // Reached only when nothing was thrown. A try block is used instead of a throw macro because
    // the message is compared as well.
    ADD_FAILURE() << "no error";
  } catch (const ERivaVivudEException& e) {
    EXPECT_EQ(e.Message(), "Método não implementado \"GerarXML\"");
  }
  try {
    base.SaveToFileName(caixa.Path("b.xml"), false);
    ADD_FAILURE() << "no error";
  } catch (const ERivaVivudEException& e) {
    EXPECT_EQ(e.Message(), "Método não implementado \"SaveToFileName\"");
  }
}

// The texts go into the files as they are, so they carry no accents. Numbers outside an
// enumeration, such as 7 for the code type, give an empty text instead of an error.
TEST(EnumeracoesBlocoX, TextsOfTheLists) {
  EXPECT_EQ(TipoCodigoToStr(TTipoCodigoBlocoX::tcGTIN), "GTIN");
  EXPECT_EQ(TipoCodigoToStr(TTipoCodigoBlocoX::tcEAN), "EAN");
  EXPECT_EQ(TipoCodigoToStr(TTipoCodigoBlocoX::tcProprio), "Proprio");
  EXPECT_EQ(TipoCodigoToStr(static_cast<TTipoCodigoBlocoX>(7)), "");
  EXPECT_EQ(SituacaoTributariaToStr(TSituacaoTributariaBlocoX::stNaoTributado), "Nao tributado");
  EXPECT_EQ(SituacaoTributariaToStr(TSituacaoTributariaBlocoX::stSubstituicaoTributaria), "Substituicao tributaria");
  EXPECT_EQ(SituacaoTributariaToStr(TSituacaoTributariaBlocoX::stTributadoISSQN), "Tributado pelo ISSQN");
  EXPECT_EQ(SituacaoTributariaToStr(static_cast<TSituacaoTributariaBlocoX>(9)), "");
  EXPECT_EQ(IpptToStr(TIpptBlocoX::ipTerceiros), "Terceiros");
  EXPECT_EQ(IpptToStr(static_cast<TIpptBlocoX>(2)), "");
}

}  // namespace
}  // namespace vero::documents::blocox::testes
