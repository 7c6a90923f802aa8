// The GNRE INI text read into one guide: every section's keys with their
// defaults, absent sections left alone, the numbered and plain extra-field
// sections, and the fallback of an absent identifier or name.

#include <gtest/gtest.h>

#include <string>

#include "documents/gnre/GNREGuias.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::gnre {
namespace {

// One load fills all four sections, and each key is then read back from its own field. Key names
// are matched as each section spells them: IE and RazaoSocial under Emitente, ie and razaosocial
// under Destinatario.
TEST(GNREIni, SecoesCompletas) {
  TGNRE g;
  LerGNREIni(g,
             "[Emitente]\r\ntipo=1\r\nIE=123456789\r\nid=11222333000181\r\nRazaoSocial=Loja Exemplo\r\n"
             "Endereco=Rua A, 10\r\nCidade=04902\r\nUF=PE\r\nCep=50000000\r\nTelefone=8133330000\r\n"
             "[Complemento]\r\nIdentificadorGuia=AB-123/4\r\ntipoDocOrigem=10\r\nDocOrigem=000123\r\n"
             "detalhamentoReceita=11\r\nproduto=89\r\n"
             "[Referencia]\r\ntipoGNRe=2\r\nconvenio=ICMS 12/2024\r\nreceita=100099\r\nufFavorecida=SP\r\n"
             "dataVencimento=15/07/2024\r\ndataPagamento=10/07/2024\r\nreferenciaAno=2024\r\n"
             "referenciaMes=06\r\nreferenciaParcela=3\r\nreferenciaPeriodo=0\r\nValorTotal=1.234,56\r\n"
             "ValorPrincipal=1000.5\r\nValorFECP=20,12346\r\nTotalFECP=21\r\nMultaFECP=0,5\r\nJurosFECP=0,25\r\n"
             "AtualMonetFECP=0,1\r\nMultaICMS=5\r\nJurosICMS=2,5\r\nAtualMonetICMS=1\r\n"
             "[Destinatario]\r\ntipo=2\r\nie=ISENTO\r\nid=12345678909\r\nrazaosocial=Cliente\r\ncidade=50308\r\n");
  EXPECT_EQ(g.Emitente.tipo, 1);
  EXPECT_EQ(g.Emitente.IE, "123456789");
  EXPECT_EQ(g.Emitente.id, "11222333000181");
  EXPECT_EQ(g.Emitente.RazaoSocial, "Loja Exemplo");
  EXPECT_EQ(g.Emitente.Endereco, "Rua A, 10");
  // City codes stay text: as a number, 04902 would lose its leading zero. DocOrigem keeps 000123
  // for the same reason.
  EXPECT_EQ(g.Emitente.Cidade, "04902");
  EXPECT_EQ(g.Emitente.UF, "PE");
  EXPECT_EQ(g.Emitente.Cep, "50000000");
  EXPECT_EQ(g.Emitente.Telefone, "8133330000");
  EXPECT_EQ(g.IdentificadorGuia, "AB-123/4");
  EXPECT_EQ(g.tipoDocOrigem, 10);
  EXPECT_EQ(g.DocOrigem, "000123");
  EXPECT_EQ(g.detalhamentoReceita, 11);
  EXPECT_EQ(g.produto, 89);
  EXPECT_EQ(g.tipoGNRe, TTipoGuiaGNRE::tgMultiplasReceitas);
  EXPECT_EQ(g.convenio, "ICMS 12/2024");
  EXPECT_EQ(g.receita, 100099);
  EXPECT_EQ(g.ufFavorecida, "SP");
  // Dates are read day first, whatever the machine's locale. 10/07/2024 below guards this, because
  // a month-first reading would also be a valid date, 7 October.
  EXPECT_EQ(g.dataVencimento, vero::rtl::EncodeDate(2024, 7, 15));
  EXPECT_EQ(g.dataPagamento, vero::rtl::EncodeDate(2024, 7, 10));
  EXPECT_EQ(g.referencia.ano, 2024);
  EXPECT_EQ(g.referencia.mes, "06");
  // The value 3 differs from the default parcela of 1, so it shows that the key was really read.
  EXPECT_EQ(g.referencia.parcela, 3);
  EXPECT_EQ(g.referencia.periodo, 0);
  // Amounts: "." or "," as separator, kept to four decimals.
  EXPECT_EQ(g.ValorTotal.ToDouble(), 1234.56);
  // A lone point is the decimal separator here, while in 1.234,56 above the point only groups
  // thousands and the comma separates the decimals.
  EXPECT_EQ(g.ValorPrincipal.ToDouble(), 1000.5);
  // The input has five decimals, 20,12346. Rounding gives 20.1235, where cutting off would give
  // 20.1234.
  EXPECT_EQ(g.ValorFECP.ToDouble(), 20.1235);
  EXPECT_EQ(g.TotalFECP.ToDouble(), 21);
  EXPECT_EQ(g.MultaFECP.ToDouble(), 0.5);
  EXPECT_EQ(g.JurosFECP.ToDouble(), 0.25);
  EXPECT_EQ(g.AtualMonetFECP.ToDouble(), 0.1);
  EXPECT_EQ(g.MultaICMS.ToDouble(), 5);
  EXPECT_EQ(g.JurosICMS.ToDouble(), 2.5);
  EXPECT_EQ(g.AtualMonetICMS.ToDouble(), 1);
  EXPECT_EQ(g.Destinatario.tipo, 2);
  EXPECT_EQ(g.Destinatario.ie, "ISENTO");
  EXPECT_EQ(g.Destinatario.id, "12345678909");
  EXPECT_EQ(g.Destinatario.razaosocial, "Cliente");
  EXPECT_EQ(g.Destinatario.cidade, "50308");
  EXPECT_EQ(g.camposExtras.Count(), 0);
}

// Two fields are filled beforehand in sections the text lacks, to tell a section that is skipped
// from one that is read and reset to defaults.
TEST(GNREIni, PadroesESecoesAusentes) {
  TGNRE g;
  g.Destinatario.razaosocial = "antes";
  g.Emitente.UF = "SE";
  LerGNREIni(g, "[Complemento]\r\nproduto=x\r\n[Referencia]\r\ntipoGNRe=7\r\nreceita=100099\r\n");
  // Absent sections keep their fields.
  EXPECT_EQ(g.Destinatario.razaosocial, "antes");
  EXPECT_EQ(g.Emitente.UF, "SE");
  // A present section gives its absent keys their defaults.
  EXPECT_EQ(g.DocOrigem, "");
  // produto=x is present but is no number, and it gives 0 instead of an exception.
  EXPECT_EQ(g.produto, 0);
  // tipoGNRe=7 matches no known type and falls back to the simple guide.
  EXPECT_EQ(g.tipoGNRe, TTipoGuiaGNRE::tgSimples);
  // An absent parcela becomes 1, unlike the other numbers, which become 0.
  EXPECT_EQ(g.referencia.parcela, 1);
  EXPECT_EQ(g.referencia.ano, 0);
  EXPECT_EQ(g.dataVencimento, 0);
  EXPECT_EQ(g.ValorTotal.ToDouble(), 0);
}

TEST(GNREIni, IdentificadorENomeAusentes) {
  // The fallback depends on the key being absent, not empty. In the third case id= is present
  // without a value, so the identifier stays empty although cnpjcpf holds 111.
  const struct {
    const char* secoes;
    const char* id;
    const char* nome;
  } casos[] = {
      {"[Emitente]\r\nUF=PE\r\n[Destinatario]\r\ncidade=1\r\n", "", ""},
      {"[Emitente]\r\ncnpjcpf=111\r\nnome=N\r\n[Destinatario]\r\ncnpjcpf=111\r\nnome=N\r\n", "111", "N"},
      {"[Emitente]\r\nid=\r\ncnpjcpf=111\r\nRazaoSocial=R\r\nnome=N\r\n"
       "[Destinatario]\r\nid=\r\ncnpjcpf=111\r\nrazaosocial=R\r\nnome=N\r\n",
       "", "R"},
  };
  for (const auto& c : casos) {
    TGNRE g;
    LerGNREIni(g, c.secoes);
    EXPECT_EQ(g.Emitente.id, c.id) << c.secoes;
    EXPECT_EQ(g.Emitente.RazaoSocial, c.nome) << c.secoes;
    EXPECT_EQ(g.Destinatario.id, c.id) << c.secoes;
    EXPECT_EQ(g.Destinatario.razaosocial, c.nome) << c.secoes;
  }
}

TEST(GNREIni, CamposExtras) {
  // Numbered sections are read from 1 up to the first gap, so CampoExtra2 alone gives no field. A
  // codigo of FIM ends the numbered run without adding an item, and the plain CampoExtra section
  // is then still read.
  const struct {
    const char* secoes;
    int quantos;
    int primeiro;
    const char* valor;
  } casos[] = {
      {"[CampoExtra1]\r\ncodigo=17\r\ntipo=N\r\nvalor=10.00\r\n[CampoExtra2]\r\ncodigo=x\r\ntipo=T\r\nvalor=B\r\n", 2,
       17, "10.00"},
      {"[CampoExtra1]\r\ncodigo=FIM\r\n[CampoExtra]\r\ncodigo=52\r\ntipo=T\r\nvalor=chave\r\n", 1, 52, "chave"},
      {"[CampoExtra2]\r\ncodigo=17\r\ntipo=N\r\nvalor=1\r\n", 0, 0, ""},
  };
  for (const auto& c : casos) {
    TGNRE g;
    // This leftover item must vanish on loading: the list is replaced, not extended, even when the
    // text has no extra field.
    g.camposExtras.New()->CampoExtra.codigo = 99;
    LerGNREIni(g, c.secoes);
    // ASSERT leaves the test on a wrong count, before index 0 is read from a list that may be
    // empty.
    ASSERT_EQ(g.camposExtras.Count(), c.quantos) << c.secoes;
    if (c.quantos == 0) continue;
    EXPECT_EQ(g.camposExtras[0]->CampoExtra.codigo, c.primeiro);
    EXPECT_EQ(g.camposExtras[0]->CampoExtra.valor, c.valor);
  }
  TGNRE g;
  // A codigo that is no number still adds its item, with code 0 and its tipo and valor intact.
  // Only FIM stops the run.
  LerGNREIni(g, "[CampoExtra1]\r\ncodigo=17\r\n[CampoExtra2]\r\ncodigo=x\r\ntipo=T\r\nvalor=B\r\n");
  ASSERT_EQ(g.camposExtras.Count(), 2);
  EXPECT_EQ(g.camposExtras[1]->CampoExtra.codigo, 0);
  EXPECT_EQ(g.camposExtras[1]->CampoExtra.tipo, "T");
  EXPECT_EQ(g.camposExtras[1]->CampoExtra.valor, "B");
}

TEST(GNREIni, TextoQueNaoEhIni) {
  TGNRE g;
  try {
    LerGNREIni(g, "/nao/existe/guia.ini");
    // Reached only if nothing was thrown. Without it the test would pass when a missing file is
    // silently accepted.
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo: /nao/existe/guia.ini não encontrado.");
  }
}

}  // namespace
}  // namespace vero::documents::gnre
