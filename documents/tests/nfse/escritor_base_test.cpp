// The NFS-e writer base: settings from the city's parameters, service
// totals with the item list written into the description, item codes,
// rates, Id texts, CNPJ/CPF elements, municipality names and the
// service-item table. Expected texts are written from the layout's rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/BasesNFSeTeste.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse {
// The built-in service table's text (made by the build).
extern const char* const cTextoTabServicos;
}  // namespace vero::documents::nfse

namespace vero::documents::nfse::testes {
namespace {

using FILS = TFormatoItemListaServico;

// Params as the services INI gives them: "name:value|name:".
std::unique_ptr<TEscritorTeste> Novo(TProvedorFalso& p, std::string_view params = "") {
  // The parameters go in before Criar because the writer's configuration runs during creation, and
  // the tests read its results straight from the returned object. The writer still consults the
  // provider afterwards, as the last test shows by switching TabServicosExt, so p must outlive it.
  p.Geral.Params.SetParams(params);
  return TNFSeWClass::Criar<TEscritorTeste>(p);
}

// Returns a reference into the note's own item list, so a test can go on filling fields the helper
// leaves at their defaults. ValorTotal is stored as given and not derived from quantity and unit
// price: the tabulated test has an item with quantity 1, unit price 0 and total 3.
TItemServicoCollectionItem& Item(TNFSe& n, const std::string& descricao, double total) {
  TItemServicoCollectionItem& i = *n.Servico.ItemServico.New();
  i.Descricao = descricao;
  i.ValorTotal = total;
  return i;
}

TEST(EscritorBaseNFSe, CriarRodaAConfiguracaoDaClasseDerivadaUmaVez) {
  TProvedorFalso p;
  auto w = Novo(p);
  EXPECT_TRUE(w->ConfiguracaoDerivadaRodou);
  EXPECT_FALSE(w->GerarNSRps);  // the derived step came after the base's
  EXPECT_EQ(w->TagIBSCBS, "IBSCBS");
  EXPECT_FALSE(w->Opcoes().GerarTodasSecoes);
  EXPECT_FALSE(w->Opcoes().Documentar);
  // Creation does not load the service table. The table test relies on this when it expects an
  // empty description before CarregarTabServicos.
  EXPECT_FALSE(w->TabServicosCarregada());
  EXPECT_EQ(w->Opcoes().DecimalChar, '.');
}

// The message carries the derived class's name although the refusal is the base's, so a writer
// without its own GerarXml can be identified from the error.
TEST(EscritorBaseNFSe, GerarXmlDaBaseRecusaComONomeDaClasse) {
  TProvedorFalso p;
  auto w = Novo(p);
  try {
    w->GerarXml();
    // FAIL returns from the test when nothing was thrown. An exception of another type passes the
    // catch below and is reported by the framework as a failure.
    FAIL() << "sem exceção";
  } catch (const EVozuNFSeException& e) {
    EXPECT_STREQ(e.what(), "TEscritorTeste.GerarXml, não implementado");
  }
}

// A parameter counts by being present, even with nothing after its colon. When two item-format
// names are given, their position does not decide: FormatarItemServicoNaoSeAplica wins while
// listed first, and FormatarItemServicoSemZeroEsquerda wins while listed last. The rate parameters
// are independent of the item format and of each other, as the last row combines both.
TEST(EscritorBaseNFSe, ConfiguracaoLeOsParametrosDaCidade) {
  struct Caso {
    const char* params;
    FILS formato;
    TFormatoCampo aliquota;
    bool dividir;
  } casos[] = {
      {"", FILS::filsComFormatacao, TFormatoCampo::fcDecimal4, false},
      {"NaoFormatarItemServico:", FILS::filsSemFormatacao, TFormatoCampo::fcDecimal4, false},
      {"NaoFormatarItemServicoSemZeroEsquerda:", FILS::filsSemFormatacaoSemZeroEsquerda, TFormatoCampo::fcDecimal4,
       false},
      {"FormatarItemServicoSemZeroEsquerda:", FILS::filsComFormatacaoSemZeroEsquerda, TFormatoCampo::fcDecimal4,
       false},
      {"FormatarItemServicoNaoSeAplica:|NaoFormatarItemServico:", FILS::filsNaoSeAplica, TFormatoCampo::fcDecimal4,
       false},
      {"NaoFormatarItemServico:|FormatarItemServicoSemZeroEsquerda:", FILS::filsComFormatacaoSemZeroEsquerda,
       TFormatoCampo::fcDecimal4, false},
      {"Aliquota2Casas:", FILS::filsComFormatacao, TFormatoCampo::fcDecimal2, false},
      {"Dividir100:|Aliquota2Casas:", FILS::filsComFormatacao, TFormatoCampo::fcDecimal2, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.params);
    TProvedorFalso p;
    auto w = Novo(p, c.params);
    EXPECT_EQ(w->FormatoItemListaServico, c.formato);
    EXPECT_EQ(w->FormatoAliquota, c.aliquota);
    EXPECT_EQ(w->DividirAliquota100, c.dividir);
  }
}

// Two separate steps make the text: NormatizarAliquota settles the scale and the field format
// settles the decimals. With no parameters 0.05 becomes 5 and is written 5.0000. With Dividir100
// it stays a fraction, 0.0500, and a rate given as 5 is divided to 0.05.
TEST(EscritorBaseNFSe, AliquotaEscritaConformeOsParametros) {
  struct Caso {
    const char* params;
    double aliquota;
    const char* esperado;
  } casos[] = {
      {"", 0.05, "<Aliquota>5.0000</Aliquota>"},
      {"Aliquota2Casas:", 0.05, "<Aliquota>5.00</Aliquota>"},
      {"Dividir100:", 0.05, "<Aliquota>0.0500</Aliquota>"},
      {"Dividir100:|Aliquota2Casas:", 5, "<Aliquota>0.05</Aliquota>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.params);
    TProvedorFalso p;
    auto w = Novo(p, c.params);
    auto no = w->AddCampo(w->FormatoAliquota, "", "Aliquota", 1, 8, 1,
                          w->NormatizarAliquota(c.aliquota, w->DividirAliquota100));
    // The element is dereferenced next, so a null one has to end the test here.
    ASSERT_TRUE(no);
    EXPECT_EQ(no->OuterXml(), c.esperado);
  }
}

// The input may be a fraction or a percentage, and 1 is the boundary: it already counts as a
// percentage. So 0.05 is raised to 5 while 1 stays 1, and with division on, 0.05 is left alone
// while 1 becomes 0.01. Treating 1 as a fraction would turn one percent into a hundred.
TEST(EscritorBaseNFSe, NormatizarAliquota) {
  TProvedorFalso p;
  auto w = Novo(p);
  EXPECT_DOUBLE_EQ(w->NormatizarAliquota(0.05, false), 5);
  EXPECT_DOUBLE_EQ(w->NormatizarAliquota(5, false), 5);
  EXPECT_DOUBLE_EQ(w->NormatizarAliquota(0.05, true), 0.05);
  EXPECT_DOUBLE_EQ(w->NormatizarAliquota(1, false), 1);
  EXPECT_DOUBLE_EQ(w->NormatizarAliquota(1, true), 0.01);
}

// The code is reduced to its digits and padded on the left before it is formatted, which is why
// "1401" and "14.01" agree, "7" becomes 00.07 and an empty code becomes 00.00. A five-digit code
// such as "1.01.01" is padded to six and keeps three pairs. The forms without the left zero drop a
// single zero, so 00.07 gives 0.07 and not .07. filsNaoSeAplica returns the text untouched,
// letters and spaces included.
TEST(EscritorBaseNFSe, FormatarItemServicoNasCincoFormas) {
  struct Caso {
    const char* codigo;
    FILS formato;
    const char* esperado;
  } casos[] = {
      {"1401", FILS::filsComFormatacao, "14.01"},
      {"7", FILS::filsComFormatacao, "00.07"},
      {"010101", FILS::filsComFormatacao, "01.01.01"},
      {"", FILS::filsComFormatacao, "00.00"},
      {"14.01", FILS::filsComFormatacao, "14.01"},
      {"01.07", FILS::filsSemFormatacao, "0107"},
      {"1.01.01", FILS::filsSemFormatacao, "010101"},
      {"01.07", FILS::filsComFormatacaoSemZeroEsquerda, "1.07"},
      {"14.01", FILS::filsComFormatacaoSemZeroEsquerda, "14.01"},
      {"00.07", FILS::filsComFormatacaoSemZeroEsquerda, "0.07"},
      {"01.07", FILS::filsSemFormatacaoSemZeroEsquerda, "107"},
      {"010101", FILS::filsSemFormatacaoSemZeroEsquerda, "10101"},
      {"14.01 x", FILS::filsNaoSeAplica, "14.01 x"},
  };
  TProvedorFalso p;
  auto w = Novo(p);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(w->FormatarItemServico(c.codigo, c.formato), c.esperado);
  }
}

// With no items the method must leave the note alone, even with JSON chosen, because the caller's
// free text and total are then the only source of those values.
TEST(EscritorBaseNFSe, TotalizarSemItensNaoMudaNada) {
  TProvedorFalso p;
  auto w = Novo(p);
  TNFSe n;
  n.Servico.Discriminacao = "texto livre";
  n.Servico.Valores.ValorServicos = 7;
  w->NFSe = &n;
  w->FormatoDiscriminacao = TFormatoDiscriminacao::fdJson;
  w->TotalizarItensServico();
  EXPECT_EQ(n.Servico.Discriminacao, "texto livre");
  EXPECT_EQ(n.Servico.Valores.ValorServicos, 7);
}

// Item sums fill only totals that are still zero. The first note's items add up to 30, but its
// ValorServicos was set to 50 and stays so, while its ISS and PIS start at zero and receive the
// sums. The second note has no preset total and gets 30.
TEST(EscritorBaseNFSe, TotalizarSomaSoOQueEstaZerado) {
  TProvedorFalso p;
  auto w = Novo(p);
  TNFSe n;
  w->NFSe = &n;
  TItemServicoCollectionItem& a = Item(n, "A", 10);
  a.ValorISS = 0.1;
  a.ValorPIS = 1.25;
  TItemServicoCollectionItem& b = Item(n, "B", 20);
  b.ValorISS = 0.2;
  b.ValorPIS = 2.5;
  n.Servico.Valores.ValorServicos = 50;
  w->TotalizarItensServico();
  EXPECT_EQ(n.Servico.Valores.ValorServicos, 50);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 0.1 + 0.2);  // no rounding to cents
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorPis, 3.75);

  TNFSe m;
  // The writer works on whatever note NFSe points to, so one writer can serve several notes by
  // moving the pointer. Its settings stay as they were.
  w->NFSe = &m;
  Item(m, "A", 10);
  Item(m, "B", 20);
  w->TotalizarItensServico();
  EXPECT_EQ(m.Servico.Valores.ValorServicos, 30);
}

// Fields that cannot be summed come from the items, and the last one wins: the rate is 5 and not
// 2, the service code 14.01 and not 01.01. Unlike the totals, a text already on the note gives
// way, as "antes" does here. The item's numeric municipality code becomes text on the way.
TEST(EscritorBaseNFSe, TotalizarCopiaDoUltimoItem) {
  TProvedorFalso p;
  auto w = Novo(p);
  TNFSe n;
  w->NFSe = &n;
  n.Servico.CodigoCnae = "antes";
  TItemServicoCollectionItem& a = Item(n, "A", 10);
  a.ItemListaServico = "01.01";
  a.Aliquota = 2;
  TItemServicoCollectionItem& b = Item(n, "B", 20);
  b.ItemListaServico = "14.01";
  b.cMunPrestacao = 3550308;
  b.idCnae = "6201500";
  b.xNBS = "nbs";
  b.Aliquota = 5;
  b.AliqRetPIS = 0.65;
  b.RetidoIRRF = TnfseSimNao::snSim;
  b.ExigibilidadeISS = TnfseExigibilidadeISS::exiImunidade;
  w->TotalizarItensServico();
  EXPECT_EQ(n.Servico.ItemListaServico, "14.01");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.Servico.CodigoCnae, "6201500");
  EXPECT_EQ(n.infNFSe.xNBS, "nbs");
  EXPECT_EQ(n.Servico.Valores.Aliquota, 5);
  EXPECT_EQ(n.Servico.Valores.AliquotaPis, 0.65);
  EXPECT_EQ(n.Servico.Valores.RetidoIr, TnfseSimNao::snSim);
  EXPECT_EQ(n.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiImunidade);
}

// The provider's line break goes before each item instead of between items, hence the leading ";"
// in the result. fdNenhum gives the same text as fdConsolidado.
TEST(EscritorBaseNFSe, DescricaoConsolidadaComAQuebraDoProvedor) {
  for (auto formato : {TFormatoDiscriminacao::fdConsolidado, TFormatoDiscriminacao::fdNenhum}) {
    TProvedorFalso p;
    p.Geral.QuebradeLinha = ";";
    auto w = Novo(p);
    TNFSe n;
    w->NFSe = &n;
    w->FormatoDiscriminacao = formato;
    Item(n, "A", 1);
    Item(n, "B", 2);
    w->TotalizarItensServico();
    EXPECT_EQ(n.Servico.Discriminacao, ";A;B");
  }
}

// Each field is written even when empty or zero, as the second item shows with [ItemServico=] and
// its zeros. Numbers carry no padding decimals: 2.5 stays 2.5 and 5 stays 5. The discount appears
// in this form but has no key in the JSON text expected further down.
TEST(EscritorBaseNFSe, DescricaoEmChavesTabulada) {
  TProvedorFalso p;
  auto w = Novo(p);
  TNFSe n;
  w->NFSe = &n;
  w->FormatoDiscriminacao = TFormatoDiscriminacao::fdTabulado;
  TItemServicoCollectionItem& a = Item(n, "A", 12.5);
  a.ItemListaServico = "14.01";
  a.Quantidade = 2.5;
  a.ValorUnitario = 5;
  a.BaseCalculo = 12.5;
  a.Aliquota = 2;
  a.DescontoIncondicionado = 0.1;
  Item(n, "B", 3).Quantidade = 1;
  w->TotalizarItensServico();
  EXPECT_EQ(n.Servico.Discriminacao,
            "{[[Descricao=A][ItemServico=14.01][Quantidade=2.5][ValorUnitario=5][ValorServico=12.5]"
            "[ValorBaseCalculo=12.5][Aliquota=2][DescontoIncondicionado=0.1]]"
            "[[Descricao=B][ItemServico=][Quantidade=1][ValorUnitario=0][ValorServico=3]"
            "[ValorBaseCalculo=0][Aliquota=0][DescontoIncondicionado=0]]}");

  // The bracket form takes the writer's decimal character; JSON never does.
  TNFSe m;
  w->NFSe = &m;
  // The comma stays set for the JSON note below as well, and that is what proves JSON keeps its
  // point: the same 2.5 gives "2,5" here and 2.5 there.
  w->Opcoes().DecimalChar = ',';
  Item(m, "C", 0).Quantidade = 2.5;
  w->TotalizarItensServico();
  EXPECT_NE(m.Servico.Discriminacao.find("[Quantidade=2,5]"), std::string::npos) << m.Servico.Discriminacao;
  TNFSe j;
  w->NFSe = &j;
  w->FormatoDiscriminacao = TFormatoDiscriminacao::fdJson;
  Item(j, "C", 0).Quantidade = 2.5;
  w->TotalizarItensServico();
  EXPECT_NE(j.Servico.Discriminacao.find("\"Quantidade\":2.5,"), std::string::npos) << j.Servico.Discriminacao;
}

// Quotes, backslashes and line breaks in a description must be escaped for the array to stay valid
// JSON, while the UTF-8 letters go through unchanged. Empty and zero fields keep their keys.
TEST(EscritorBaseNFSe, DescricaoEmJSON) {
  TProvedorFalso p;
  auto w = Novo(p);
  TNFSe n;
  w->NFSe = &n;
  w->FormatoDiscriminacao = TFormatoDiscriminacao::fdJson;
  TItemServicoCollectionItem& a = Item(n, "Aço \"inox\" \\ 1\n2", 10);
  a.ItemListaServico = "07.02";
  a.Quantidade = 2;
  a.ValorUnitario = 5;
  w->TotalizarItensServico();
  EXPECT_EQ(n.Servico.Discriminacao,
            "[{\"Descricao\":\"Aço \\\"inox\\\" \\\\ 1\\n2\",\"ItemServico\":\"07.02\",\"Quantidade\":2,"
            "\"ValorUnitario\":5,\"ValorServico\":10,\"ValorBaseCalculo\":0,\"Aliquota\":0}]");

  Item(n, "B", 1);
  // Totalizing the same note again rebuilds the description instead of adding to the earlier text.
  // Two items must therefore give exactly one separator.
  w->TotalizarItensServico();
  const std::string& d = n.Servico.Discriminacao;
  // Equal positions rule out a second separator, but they would also be equal if there were none,
  // so the next check is needed to prove that one exists.
  EXPECT_EQ(d.find("},{"), d.rfind("},{"));
  EXPECT_NE(d.find("},{\"Descricao\":\"B\""), std::string::npos) << d;
  EXPECT_EQ(d.front(), '[');
  EXPECT_EQ(d.back(), ']');
}

// The number is reduced to its digits, so "12/3" gives 123, while the series is appended as it is,
// space included. Both methods write the same InfID.ID, so the later call replaces the earlier Id.
TEST(EscritorBaseNFSe, IdsDoRpsEDaDeclaracao) {
  TProvedorFalso p;
  auto w = Novo(p);
  TNFSe n;
  w->NFSe = &n;
  n.IdentificacaoRps.Numero = "12/3";
  w->DefinirIDRps();
  EXPECT_EQ(n.InfID.ID, "Rps_123");
  n.IdentificacaoRps.Serie = "A 1";
  w->DefinirIDRps();
  EXPECT_EQ(n.InfID.ID, "Rps_123A 1");
  w->DefinirIDDeclaracao();
  EXPECT_EQ(n.InfID.ID, "Dec_123A 1");
}

// The digit count left after the punctuation is dropped chooses the element: eleven digits make a
// Cpf and fourteen a Cnpj. GerarCPFCNPJ wraps the result in CpfCnpj, whereas GerarCNPJ writes the
// bare element.
TEST(EscritorBaseNFSe, ElementosCNPJeCPF) {
  TProvedorFalso p;
  auto w = Novo(p);
  EXPECT_EQ(w->GerarCPFCNPJ("123.456.789-09")->OuterXml(), "<CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj>");
  EXPECT_EQ(w->GerarCPFCNPJ("11.222.333/0001-81")->OuterXml(), "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>");
  EXPECT_EQ(w->GerarCNPJ("11.222.333/0001-81")->OuterXml(), "<Cnpj>11222333000181</Cnpj>");
  EXPECT_TRUE(w->ListaDeAlertas().Count() == 0) << w->ListaDeAlertas().Text();

  // Twelve digits are a CNPJ, and too short for one: an alert, not an error.
  EXPECT_EQ(w->GerarCPFCNPJ("123456789012")->OuterXml(), "<CpfCnpj><Cnpj>123456789012</Cnpj></CpfCnpj>");
  ASSERT_EQ(w->ListaDeAlertas().Count(), 1);
  EXPECT_NE(w->ListaDeAlertas()[0].find("ID:#34/Cnpj(CNPJ(MF)) - Tamanho menor que o mínimo permitido"),
            std::string::npos)
      << w->ListaDeAlertas()[0];

  EXPECT_EQ(w->GerarCNPJ("")->OuterXml(), "<Cnpj/>");
  // Alerts accumulate on the writer across calls, so the empty CNPJ adds a second one behind the
  // alert for the short number.
  ASSERT_EQ(w->ListaDeAlertas().Count(), 2);
  EXPECT_NE(w->ListaDeAlertas()[1].find("Nenhum valor informado"), std::string::npos);
}

TEST(EscritorBaseNFSe, NomeDoMunicipioPeloINIDeServicos) {
  TProvedorFalso p;
  auto w = Novo(p);
  // The old text shows that uf is cleared even when no name is found. The same matters for
  // Curitiba below, whose section has no UF key: without clearing, it would keep the SP of the
  // previous lookup.
  std::string uf = "x";
  EXPECT_EQ(w->ObterNomeMunicipio(3550308, uf), "");  // no INI yet
  EXPECT_EQ(uf, "");
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText("[3550308]\nNome=São Paulo\nUF=SP\n[4106902]\nNome=Curitiba\n");
  w->IniParams = &ini;
  EXPECT_EQ(w->ObterNomeMunicipio(3550308, uf), "São Paulo");
  EXPECT_EQ(uf, "SP");
  EXPECT_EQ(w->ObterNomeMunicipio(4106902, uf), "Curitiba");
  EXPECT_EQ(uf, "");
  EXPECT_EQ(w->ObterNomeMunicipio(1, uf), "");
}

TEST(EscritorBaseNFSe, TabelaDeServicosDoArquivoDoRecursoOuVazia) {
  // The built-in table comes back afterwards: the tests after this one
  // read it, and registering the component's resources keeps a table
  // already there.
  struct TRestaurar {
    // The registered resource is shared by the whole test program. A destructor restores it even
    // when a failed assertion or an exception leaves the test early.
    ~TRestaurar() { RegistrarRecurso("TabServicos", vero::foundation::VozuStrToAnsi(cTextoTabServicos)); }
  } restaurar;
  vero::testsupport::TToolSandbox dir("nfse-tab");
  TProvedorFalso p;
  // The spaces around the path show that it is trimmed before the file is opened.
  p.Geral.IniTabServicos = " " + dir.Path("Tab.ini") + " ";
  {
    // Neither file nor resource: empty texts.
    if (!RecursoExiste("TabServicos")) {
      auto w = Novo(p);
      w->CarregarTabServicos(true);
      EXPECT_TRUE(w->TabServicosCarregada());
      EXPECT_EQ(w->ObterDescricaoServico("14.01"), "");
    }
  }
  // Tab.ini has not been written yet, so the configured path leads nowhere and the resource is
  // used.
  RegistrarRecurso("TabServicos", "[1401]\nDescricao=Do recurso\n");
  {
    // Each case takes a new writer, because a writer that has loaded its table keeps it.
    auto w = Novo(p);
    w->CarregarTabServicos(true);
    EXPECT_EQ(w->ObterDescricaoServico("14.01"), "Do recurso");
  }
  // An empty file counts as no file, and the resource still answers.
  dir.Write("Tab.ini", "");
  {
    auto w = Novo(p);
    w->CarregarTabServicos(true);
    EXPECT_EQ(w->ObterDescricaoServico("1401"), "Do recurso");
  }
  // A file with content takes precedence over the resource registered above. Sections are named by
  // digits alone, so looking up "37.01.01" finds [370101].
  dir.Write("Tab.ini", "[1401]\nDescricao=Lubrificação\n[370101]\nDescricao=Artistas\n");
  auto w = Novo(p);
  EXPECT_EQ(w->ObterDescricaoServico("14.01"), "");  // not loaded yet
  w->CarregarTabServicos(true);
  EXPECT_EQ(w->ObterDescricaoServico("14.01"), "Lubrificação");
  EXPECT_EQ(w->ObterDescricaoServico("37.01.01"), "Artistas");
  EXPECT_EQ(w->ObterDescricaoServico("99.99"), "");

  // Loaded once: a changed file is not read again.
  dir.Write("Tab.ini", "[1401]\nDescricao=Outra\n");
  w->CarregarTabServicos(true);
  // Neither value of the argument forces a second read.
  w->CarregarTabServicos(false);
  EXPECT_EQ(w->ObterDescricaoServico("14.01"), "Lubrificação");

  // A table saved in Windows-1252 still gives UTF-8; ours is UTF-8 already
  // and is not converted twice.
  dir.Write("Tab1252.ini", "[1401]\nDescricao=Lubrifica\xe7\xe3o\n");
  // The new path needs a new writer, since w already holds its table.
  p.Geral.IniTabServicos = dir.Path("Tab1252.ini");
  auto w1252 = Novo(p);
  w1252->CarregarTabServicos(true);
  EXPECT_EQ(w1252->ObterDescricaoServico("14.01"), "Lubrificação");

  // An external table is the text file beside the program, not this one.
  if (!vero::rtl::FileExists(vero::foundation::ApplicationPath() + "TabServicos.txt")) {
    // The option is consulted at each lookup, so even this writer, with its table loaded, stops
    // answering from it.
    p.Geral.TabServicosExt = true;
    EXPECT_EQ(w->ObterDescricaoServico("14.01"), "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
