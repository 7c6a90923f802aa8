// Edge values of the Bloco X files and requests: signs kept or dropped by
// element, counters beyond their width, items out of their adding order,
// enumerations outside their lists, the text treatment of requests, a kept
// declaration, and a signing that fails after one that worked.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/BlocoXArquivos.h"
#include "documents/blocox/BlocoXRequisicoes.h"
#include "documents/tests/blocox/BlocoXDeTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::blocox::testes {
namespace {

// Exact comparisons and start checks below expect this text byte for byte, with the root element
// right after it and no line break between them.
const std::string kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A plain text search, not an XML comparison: element order, spacing and the form of empty
// elements all have to match. An empty fragment is found in any text, so each expected piece must
// have content.
bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// Takes the base type so that reduction files and requests can share it. The alerts belong to the
// file's own generator, so read them after GerarXML and before that file is generated again.
std::string Alertas(TRivaVivudE_BaseFile& f) { return f.Gerador().ListaDeAlertas().Text(); }

using BordasBlocoX = ComponenteBlocoX;

// Only "VendaBrutaDiaria" and "GT" keep digits alone; the totalizer's value
// and the Z-reduction quantities keep their sign; counters and amounts too
// wide for their element are written whole.
TEST_F(BordasBlocoX, ReducaoZSignsAndWidths) {
  struct Caso {
    int32_t crz, coo, cro;
    double venda, gt, valor, quantidade;
    // Each fragment is looked for on its own. The first one also labels the trace, so a case needs
    // at least one.
    std::vector<std::string> trechos;
  };
  // Amounts without a decimal point are counted in cents: -12.34 becomes 1234, filled with zeros
  // to 18 digits, while 0.004 rounds to 0 and 0.006 to 1. The sale of 1000000000000.0 needs 15
  // digits where zero is written with 14, and no digit is cut. Quantities round to three decimals,
  // so 1.0006 gives 1.001.
  const Caso casos[] = {
      {0, 0, 0, 0, 0, 0, 0,
       {"<CRZ>0000</CRZ><COO>000000</COO><CRO>000</CRO><VendaBrutaDiaria>00000000000000</VendaBrutaDiaria>"
        "<GT>000000000000000000</GT>",
        "<Valor>0.00</Valor>", "<Quantidade>0.000</Quantidade>"}},
      {1, 1, 1, 1000000000000.0, -12.34, -5, -2,
       {"<VendaBrutaDiaria>100000000000000</VendaBrutaDiaria><GT>000000000000001234</GT>", "<Valor>-5.00</Valor>",
        "<Quantidade>-2.000</Quantidade>"}},
      {1, 1, 1, 0.004, 0.006, 0.125, 1.0006, {"<VendaBrutaDiaria>00000000000000</VendaBrutaDiaria>",
                                              "<GT>000000000000000001</GT>", "<Quantidade>1.001</Quantidade>"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.trechos[0]);
    TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
    // All cases use the same reduction object. Without this, totalizers of an earlier case would
    // stay in the text and their fragments could satisfy the search of a later one.
    z.TotalizadoresParciais.Clear();
    z.CRZ = c.crz;
    z.COO = c.coo;
    z.CRO = c.cro;
    z.VendaBrutaDiaria = c.venda;
    z.GT = c.gt;
    TRivaVivudE_Totalizador& t = z.TotalizadoresParciais.Add();
    t.Valor = c.valor;
    t.Produtos.Add().Quantidade = c.quantidade;
    z.GerarXML();
    for (const std::string& trecho : c.trechos) EXPECT_TRUE(Contem(z.XMLOriginal(), trecho)) << z.XMLOriginal();
  }
  // The loop ended on a small amount, so the 15-digit one is generated again. Being written whole
  // is not enough: it must also raise an alert that names its element.
  blocox.ReducaoZ().VendaBrutaDiaria = 1000000000000.0;
  blocox.ReducaoZ().GerarXML();
  EXPECT_TRUE(Contem(Alertas(blocox.ReducaoZ()), "VendaBrutaDiaria")) << Alertas(blocox.ReducaoZ());
}

// Products come before services whatever the order they were added in, and
// totalizers keep theirs.
TEST_F(BordasBlocoX, ProductsBeforeServicesAndTotalizersInOrder) {
  TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
  TRivaVivudE_Totalizador& t1 = z.TotalizadoresParciais.Add();
  t1.Nome = "T1";
  // The two kinds are added in turn, S1, P1, S2, P2, and expected as P1, P2, S1, S2. This shows
  // both the grouping by kind and that each group keeps its own adding order.
  t1.Servicos.Add().Descricao = "S1";
  t1.Produtos.Add().Descricao = "P1";
  t1.Servicos.Add().Descricao = "S2";
  t1.Produtos.Add().Descricao = "P2";
  // Added after the last use of t1, so the test does not depend on that reference outliving a
  // growth of the list. With no items, F1 must still write an open and a closed
  // "ProdutosServicos".
  z.TotalizadoresParciais.Add().Nome = "F1";
  struct Caso {
    TVersaoER versao;
    // What follows "Descricao" inside an item of each kind, all of it from fields left at their
    // defaults.
    std::string produto, servico;
  };
  // The version changes which elements exist: erv0204 writes one code with its type and a unit
  // price, erv0206 writes separate codes and the discount, surcharge, cancellation and net total.
  // In erv0206 a service has only "CodigoProprio". In both, a product's quantity has three
  // decimals and a service's has two.
  for (const Caso& c :
       {Caso{TVersaoER::erv0204,
             "<Codigo/><CodigoTipo>GTIN</CodigoTipo><Quantidade>0.000</Quantidade><Unidade/>"
             "<ValorUnitario>0.00</ValorUnitario>",
             "<Codigo/><CodigoTipo>GTIN</CodigoTipo><Quantidade>0.00</Quantidade><Unidade/>"
             "<ValorUnitario>0.00</ValorUnitario>"},
        Caso{TVersaoER::erv0206,
             "<CodigoGTIN/><CodigoCEST/><CodigoNCMSH/><CodigoProprio/><Quantidade>0.000</Quantidade><Unidade/>"
             "<ValorDesconto>0.00</ValorDesconto><ValorAcrescimo>0.00</ValorAcrescimo>"
             "<ValorCancelamento>0.00</ValorCancelamento><ValorTotalLiquido>0.00</ValorTotalLiquido>",
             "<CodigoProprio/><Quantidade>0.00</Quantidade><Unidade/><ValorDesconto>0.00</ValorDesconto>"
             "<ValorAcrescimo>0.00</ValorAcrescimo><ValorCancelamento>0.00</ValorCancelamento>"
             "<ValorTotalLiquido>0.00</ValorTotalLiquido>"}}) {
    SCOPED_TRACE(static_cast<int>(c.versao));
    // The items are filled in once, before the loop. The version is applied when the text is
    // generated, so it has to be set before each GerarXML.
    blocox.Configuracoes().SetVersaoER(c.versao);
    z.GerarXML();
    // One unbroken piece that runs to the end of "DadosReducaoZ", so an extra element between the
    // items or after the totalizers would make the search fail.
    const std::string esperado =
        "<TotalizadoresParciais><TotalizadorParcial><Nome>T1</Nome><Valor>0.00</Valor><ProdutosServicos>"
        "<Produto><Descricao>P1</Descricao>" + c.produto + "</Produto>"
        "<Produto><Descricao>P2</Descricao>" + c.produto + "</Produto>"
        "<Servico><Descricao>S1</Descricao>" + c.servico + "</Servico>"
        "<Servico><Descricao>S2</Descricao>" + c.servico + "</Servico>"
        "</ProdutosServicos></TotalizadorParcial>"
        "<TotalizadorParcial><Nome>F1</Nome><Valor>0.00</Valor><ProdutosServicos></ProdutosServicos>"
        "</TotalizadorParcial></TotalizadoresParciais></DadosReducaoZ>";
    EXPECT_TRUE(Contem(z.XMLOriginal(), esperado)) << z.XMLOriginal();
  }
}

// The stock sign is read from the value, not from its rounded text.
TEST_F(BordasBlocoX, EstoqueQuantityRoundedToZeroKeepsItsSituation) {
  struct Caso {
    double quantidade;
    const char* texto;
    const char* situacao;
  };
  // The quantity is written without its sign, and only the situation tells it: -0.0004 gives
  // "0.000" with "Negativo", -1234.5678 gives "1234.568" with "Negativo". Zero counts as
  // "Positivo".
  for (const Caso& c : {Caso{-0.0004, "0.000", "Negativo"}, Caso{0.0004, "0.000", "Positivo"},
                        Caso{-1234.5678, "1234.568", "Negativo"}, Caso{0, "0.000", "Positivo"}}) {
    SCOPED_TRACE(c.quantidade);
    TRivaVivudE_Estoque& e = blocox.Estoque();
    // Leaves one product in the text, so the quantity and situation found below can only be those
    // of this case.
    e.Produtos.Clear();
    e.Produtos.Add().Quantidade = c.quantidade;
    e.GerarXML();
    EXPECT_TRUE(Contem(e.XMLOriginal(), std::string("<Quantidade>") + c.texto + "</Quantidade>")) << e.XMLOriginal();
    EXPECT_TRUE(Contem(e.XMLOriginal(), std::string("<SituacaoEstoque>") + c.situacao + "</SituacaoEstoque>"));
  }
}

// A value outside its list is written as an empty element; an unknown tax
// situation with no rate is no taxed one, so the rate stays empty.
TEST_F(BordasBlocoX, EnumerationsOutsideTheirListsAreEmpty) {
  TRivaVivudE_Estoque& e = blocox.Estoque();
  TRivaVivudE_Produto& p = e.Produtos.Add();
  p.Codigo.Tipo = static_cast<TTipoCodigoBlocoX>(3);
  p.SituacaoTributaria = static_cast<TSituacaoTributariaBlocoX>(5);
  p.Ippt = static_cast<TIpptBlocoX>(2);
  e.GerarXML();
  EXPECT_TRUE(Contem(e.XMLOriginal(), "<CodigoTipo/>")) << e.XMLOriginal();
  // The neighbours are searched as one piece to fix their order and to show that the rate is an
  // empty element, not "0.00".
  EXPECT_TRUE(Contem(e.XMLOriginal(), "<SituacaoTributaria/><Aliquota/><IsArredondado>false</IsArredondado><Ippt/>"))
      << e.XMLOriginal();
}

// Compares the whole text, so it also shows what is left out: with no products added, nothing
// follows the reference date inside "DadosEstoque". Blank identification fields keep their
// elements.
TEST_F(BordasBlocoX, EmptyIdentificationInTheStockFile) {
  blocox.Estabelecimento().Ie = "";
  blocox.PafECF().NumeroCredenciamento = "";
  // One minute before midnight: the time must be dropped, not rounded up, so the date stays
  // 2024-01-02.
  blocox.Estoque().DataReferencia = vero::rtl::EncodeDate(2024, 1, 2) + vero::rtl::EncodeTime(23, 59, 0, 0);
  blocox.Estoque().GerarXML();
  EXPECT_EQ(blocox.Estoque().XMLOriginal(),
            kDeclaracao +
                "<Estoque Versao=\"1.0\"><Mensagem><Estabelecimento><Ie/></Estabelecimento><PafEcf>"
                "<NumeroCredenciamento/></PafEcf><DadosEstoque><DataReferencia>2024-01-02</DataReferencia>"
                "</DadosEstoque></Mensagem></Estoque>");
}

TEST_F(BordasBlocoX, RequestValuesTreatedAndTheirAlerts) {
  struct Caso {
    TTipoRequisicaoBlocoX tipo;
    std::string valor, motivo;
    std::string mensagem;  // the content of "Mensagem"
    const char* alerta;    // empty: none
  };
  using R = TTipoRequisicaoBlocoX;
  // In the first case outer spaces go, inner runs shrink to one ("  R  1 " becomes "R 1"), accents
  // are dropped and markup characters are escaped. Values that are too long are written whole and
  // only raise an alert, as with the ten-digit IE. Empty ones keep their element and raise
  // another.
  const Caso casos[] = {
      {R::CancelarArquivo, "  R  1 ", "Duplicação  &  erro <x>",
       "<Recibo>R 1</Recibo><Motivo>Duplicacao &amp; erro &lt;x&gt;</Motivo>", ""},
      {R::ConsultarProcessamentoArquivo, "", "", "<Recibo/>", "Recibo() - Nenhum valor informado."},
      {R::DownloadArquivo, std::string(37, '9'), "", "<Recibo>" + std::string(37, '9') + "</Recibo>",
       "Tamanho maior que o máximo permitido"},
      {R::ListarArquivos, "2512345670", "", "<IE>2512345670</IE>", "Tamanho maior que o máximo permitido"},
      {R::ConsultarPendenciasContribuinte, "", "", "<IE/>", "IE() - Nenhum valor informado."},
      {R::ConsultarPendenciasDesenvolvedorPafEcf, "112223330001810", "", "<CNPJ>112223330001810</CNPJ>",
       "Tamanho maior que o máximo permitido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    TRivaVivudE_Requisicao& r = blocox.Requisicao(c.tipo);
    // One call serves every request type: the value lands in "Recibo", "IE" or "CNPJ" according to
    // the type, and the reason shows only where the type writes a "Motivo".
    r.DefinirValores(c.valor, c.motivo);
    r.GerarXML(false);
    EXPECT_TRUE(Contem(r.XMLOriginal(), "<Mensagem>" + c.mensagem + "</Mensagem>")) << r.XMLOriginal();
    // An empty expectation means that no alert at all is accepted, which is stricter than not
    // finding a given text.
    if (*c.alerta)
      EXPECT_TRUE(Contem(Alertas(r), c.alerta)) << Alertas(r);
    else
      EXPECT_EQ(r.Gerador().ListaDeAlertas().Count(), 0) << Alertas(r);
  }
}

// With the declaration kept, the signed request starts with it and still
// verifies.
TEST_F(BordasBlocoX, ARequestKeepingItsDeclarationIsSignedWithIt) {
  TRivaVivudE_ConsultarHistoricoArquivo& h = blocox.ConsultarHistoricoArquivo();
  h.SetRemoverDeclaracao(false);
  h.Recibo = "R-1";
  h.GerarXML(true);
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" check.
  EXPECT_EQ(h.XMLAssinado().rfind(kDeclaracao + "<ConsultarHistoricoArquivo Versao=\"1.0\"><Mensagem>", 0), 0u)
      << h.XMLAssinado();
  const auto v = Verificar(h.XMLAssinado());
  EXPECT_EQ(v.exitCode, 0) << v.output;
}

// A signing that fails leaves no signed text of an earlier generation
// behind, and a file saved earlier stays as it was.
TEST_F(BordasBlocoX, AFailedSigningAfterAGoodOneLeavesNothingSignedAndTheFileAlone) {
  blocox.ConsultarProcessamentoArquivo().Recibo = "R-2";
  blocox.Estoque().Produtos.Add().Descricao = "Arroz";
  // The casts give the list a single pointer type. Both kinds of data file and a request go
  // through the same steps.
  for (TRivaVivudE_BaseFile* f :
       {static_cast<TRivaVivudE_BaseFile*>(&blocox.ReducaoZ()), static_cast<TRivaVivudE_BaseFile*>(&blocox.Estoque()),
        static_cast<TRivaVivudE_BaseFile*>(&blocox.ConsultarProcessamentoArquivo())}) {
    SCOPED_TRACE(f->XMLOriginal());
    // Restores the good certificate, since the previous round ended with a path that does not
    // exist.
    blocox.Configuracoes().Certificados().SetArquivoPFX(kCertificado);
    const std::string nome = caixa.Path("f.xml");
    f->SaveToFileName(nome, true);
    const std::string gravado = caixa.Read("f.xml");
    // Stops here if nothing was signed, because the later check for an empty text would then prove
    // nothing.
    ASSERT_FALSE(f->XMLAssinado().empty());

    // Only the path changes and the password stays, so the failure comes from the certificate file
    // that is not there.
    blocox.Configuracoes().Certificados().SetArquivoPFX(caixa.Path("nao-existe.pfx"));
    EXPECT_ANY_THROW(f->GerarXML(true));
    EXPECT_EQ(f->XMLAssinado(), "");
    // The unsigned text stays readable after the failure; only the signed one is emptied.
    EXPECT_EQ(f->XMLOriginal().rfind(kDeclaracao, 0), 0u) << f->XMLOriginal();
    EXPECT_ANY_THROW(f->SaveToFileName(nome, true));
    // The failed save must neither truncate nor replace the file, so its bytes are compared with
    // those read before.
    EXPECT_EQ(caixa.Read("f.xml"), gravado);
  }
}

}  // namespace
}  // namespace vero::documents::blocox::testes
