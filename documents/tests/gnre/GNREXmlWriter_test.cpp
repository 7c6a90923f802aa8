// The guide writer in both layouts: whole guides judged by xmllint against
// the published guide schemas (layout 1 inside its batch, 2.00 through our
// wrapper of its data groups), the exact text of a full guide of each
// layout, the rules of single fields, the alerts, and every table's element
// names and order held against the schema files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/gnre/GNRECampos1.h"
#include "documents/gnre/GNRECampos2.h"
#include "documents/gnre/GNREXmlWriter.h"
#include "documents/tests/campos_esquema/TabelaNoEsquema.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

using vero::rtl::EncodeDate;

const std::string kDados = std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/";
constexpr const char* kCNPJ = "11222333000181";
constexpr const char* kCPF = "11144477735";
constexpr const char* kCPF2 = "52998224725";

// Every field of both layouts filled with values the schemas accept.
void Preencher(TGNRE& g) {
  g.ufFavorecida = "SP";
  g.receita = 100099;
  g.detalhamentoReceita = 123;
  g.produto = 12;
  g.Emitente.tipo = 1;
  g.Emitente.id = kCNPJ;
  g.Emitente.RazaoSocial = "Comercio de Teste Ltda";
  g.Emitente.IE = "110042490114";
  g.Emitente.Endereco = "Rua das Flores 10";
  g.Emitente.Cidade = "50308";
  g.Emitente.UF = "SP";
  g.Emitente.Cep = "01001000";
  g.Emitente.Telefone = "1133334444";
  g.tipoDocOrigem = 10;
  g.DocOrigem = "4512";
  g.ValorPrincipal = Currency::FromDouble(1234.5);
  g.ValorTotal = Currency::FromDouble(1300);
  g.dataVencimento = EncodeDate(2024, 3, 15);
  g.convenio = "Conv 77";
  g.Destinatario.tipo = 2;
  g.Destinatario.id = kCPF;
  g.Destinatario.ie = "0627541220";
  g.Destinatario.razaosocial = "Maria da Silva";
  g.Destinatario.cidade = "04400";
  g.dataPagamento = EncodeDate(2024, 3, 10);
  g.referencia.periodo = 0;
  g.referencia.mes = "05";
  g.referencia.ano = 2024;
  g.referencia.parcela = 2;
  TCampoExtra& e = g.camposExtras.New()->CampoExtra;
  e.codigo = 7;
  e.tipo = "T";
  e.valor = "Nota 4512";
  g.IdentificadorGuia = "9876";
  g.ValorFECP = Currency::FromDouble(20);
  g.TotalFECP = Currency::FromDouble(21);
  g.MultaICMS = Currency::FromDouble(3);
  g.MultaFECP = Currency::FromDouble(4);
  g.JurosICMS = Currency::FromDouble(5);
  g.JurosFECP = Currency::FromDouble(6);
  g.AtualMonetICMS = Currency::FromDouble(7);
  g.AtualMonetFECP = Currency::FromDouble(8);
  g.numeroControle = "12345678901234567890";
}

struct TSaida {
  bool ok;
  std::string xml;
  std::vector<std::string> alertas;
};

TSaida Gerar(TGNRE& g, TVersaoGNRE versao) {
  TGNREW w(g);
  w.VersaoDF = versao;
  TSaida s;
  s.ok = w.GerarXml();
  s.xml = w.Gerador().ArquivoFormatoXML();
  for (int i = 0; i < w.Gerador().ListaDeAlertas().Count(); ++i) s.alertas.push_back(w.Gerador().ListaDeAlertas()[i]);
  return s;
}

std::string Juntar(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& s : v) r += s + "\n";
  return r;
}

// xmllint's verdict on one guide: layout 1 inside a batch of its schema,
// 2.00 alone under our wrapper; both in the GNRE namespace the batch gives.
testsupport::TToolResult Julgar(const std::string& guia, TVersaoGNRE versao) {
  testsupport::TToolSandbox caixa("gnre-guia");
  std::string doc, esquema;
  if (versao == TVersaoGNRE::ve100) {
    doc = "<TLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><guias>" + guia + "</guias></TLote_GNRE>";
    esquema = kDados + "v1/lote_gnre_v1.00.xsd";
  } else {
    doc = guia;
    doc.insert(std::string("<TDadosGNRE").size(), " xmlns=\"http://www.gnre.pe.gov.br\"");
    esquema = kDados + "v2/guia_gnre_v2.00.xsd";
  }
  caixa.Write("guia.xml", doc);
  return caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' guia.xml 2>&1");
}

TEST(GNREXmlWriter, GuiasPassamNoEsquemaDoLeiaute) {
  struct Caso {
    const char* nome;
    void (*preparar)(TGNRE&);
  };
  const Caso casos[] = {
      {"completa", [](TGNRE& g) { Preencher(g); }},
      {"emitente CPF e destinatario CNPJ",
       [](TGNRE& g) {
         Preencher(g);
         g.Emitente.tipo = 2;
         g.Emitente.id = kCPF2;
         g.Destinatario.tipo = 1;
         g.Destinatario.id = kCNPJ;
       }},
      {"so o exigido",
       [](TGNRE& g) {
         g.ufFavorecida = "RJ";
         g.receita = 100102;
         g.dataVencimento = EncodeDate(2024, 12, 31);
         g.referencia.periodo = -1;
       }},
  };
  for (const Caso& c : casos)
    for (TVersaoGNRE versao : {TVersaoGNRE::ve100, TVersaoGNRE::ve200}) {
      SCOPED_TRACE(std::string(c.nome) + (versao == TVersaoGNRE::ve100 ? " layout 1" : " layout 2.00"));
      TGNRE g;
      c.preparar(g);
      const TSaida s = Gerar(g, versao);
      EXPECT_TRUE(s.ok) << Juntar(s.alertas);
      const auto r = Julgar(s.xml, versao);
      EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << s.xml;
    }
}

TEST(GNREXmlWriter, GuiaCompletaDoLeiaute1) {
  TGNRE g;
  Preencher(g);
  const TSaida s = Gerar(g, TVersaoGNRE::ve100);
  EXPECT_TRUE(s.ok) << Juntar(s.alertas);
  EXPECT_EQ(s.xml,
            "<TDadosGNRE>"
            "<c01_UfFavorecida>SP</c01_UfFavorecida>"
            "<c02_receita>100099</c02_receita>"
            "<c25_detalhamentoReceita>000123</c25_detalhamentoReceita>"
            "<c26_produto>12</c26_produto>"
            "<c27_tipoIdentificacaoEmitente>1</c27_tipoIdentificacaoEmitente>"
            "<c03_idContribuinteEmitente><CNPJ>11222333000181</CNPJ></c03_idContribuinteEmitente>"
            "<c28_tipoDocOrigem>10</c28_tipoDocOrigem>"
            "<c04_docOrigem>4512</c04_docOrigem>"
            "<c06_valorPrincipal>1234.50</c06_valorPrincipal>"
            "<c10_valorTotal>1300.00</c10_valorTotal>"
            "<c14_dataVencimento>2024-03-15</c14_dataVencimento>"
            "<c15_convenio>Conv 77</c15_convenio>"
            "<c16_razaoSocialEmitente>Comercio de Teste Ltda</c16_razaoSocialEmitente>"
            "<c17_inscricaoEstadualEmitente>110042490114</c17_inscricaoEstadualEmitente>"
            "<c18_enderecoEmitente>Rua das Flores 10</c18_enderecoEmitente>"
            "<c19_municipioEmitente>50308</c19_municipioEmitente>"
            "<c20_ufEnderecoEmitente>SP</c20_ufEnderecoEmitente>"
            "<c21_cepEmitente>01001000</c21_cepEmitente>"
            "<c22_telefoneEmitente>1133334444</c22_telefoneEmitente>"
            "<c34_tipoIdentificacaoDestinatario>2</c34_tipoIdentificacaoDestinatario>"
            "<c35_idContribuinteDestinatario><CPF>11144477735</CPF></c35_idContribuinteDestinatario>"
            "<c36_inscricaoEstadualDestinatario>0627541220</c36_inscricaoEstadualDestinatario>"
            "<c37_razaoSocialDestinatario>Maria da Silva</c37_razaoSocialDestinatario>"
            "<c38_municipioDestinatario>04400</c38_municipioDestinatario>"
            "<c33_dataPagamento>2024-03-10</c33_dataPagamento>"
            "<c05_referencia><periodo>0</periodo><mes>05</mes><ano>2024</ano><parcela>2</parcela></c05_referencia>"
            "<c39_camposExtras><campoExtra><codigo>7</codigo><tipo>T</tipo><valor>Nota 4512</valor></campoExtra>"
            "</c39_camposExtras>"
            "<c42_identificadorGuia>9876</c42_identificadorGuia>"
            "</TDadosGNRE>");
}

TEST(GNREXmlWriter, GuiaCompletaDoLeiaute200) {
  TGNRE g;
  Preencher(g);
  const TSaida s = Gerar(g, TVersaoGNRE::ve200);
  EXPECT_TRUE(s.ok) << Juntar(s.alertas);
  EXPECT_EQ(s.xml,
            "<TDadosGNRE versao=\"2.00\">"
            "<ufFavorecida>SP</ufFavorecida>"
            "<tipoGnre>0</tipoGnre>"
            "<contribuinteEmitente>"
            "<identificacao><CNPJ>11222333000181</CNPJ><IE>110042490114</IE></identificacao>"
            "<razaoSocial>Comercio de Teste Ltda</razaoSocial>"
            "<endereco>Rua das Flores 10</endereco>"
            "<municipio>50308</municipio>"
            "<uf>SP</uf>"
            "<cep>01001000</cep>"
            "<telefone>1133334444</telefone>"
            "</contribuinteEmitente>"
            "<itensGNRE><item>"
            "<receita>100099</receita>"
            "<detalhamentoReceita>000123</detalhamentoReceita>"
            "<documentoOrigem tipo=\"10\">4512</documentoOrigem>"
            "<produto>12</produto>"
            "<referencia><periodo>0</periodo><mes>05</mes><ano>2024</ano><parcela>2</parcela></referencia>"
            "<dataVencimento>2024-03-15</dataVencimento>"
            "<valor tipo=\"11\">1234.50</valor>"
            "<valor tipo=\"12\">20.00</valor>"
            "<valor tipo=\"21\">1300.00</valor>"
            "<valor tipo=\"22\">21.00</valor>"
            "<valor tipo=\"31\">3.00</valor>"
            "<valor tipo=\"32\">4.00</valor>"
            "<valor tipo=\"41\">5.00</valor>"
            "<valor tipo=\"42\">6.00</valor>"
            "<valor tipo=\"51\">7.00</valor>"
            "<valor tipo=\"52\">8.00</valor>"
            "<convenio>Conv 77</convenio>"
            "<contribuinteDestinatario>"
            "<identificacao><CPF>11144477735</CPF><IE>0627541220</IE></identificacao>"
            "<razaoSocial>Maria da Silva</razaoSocial>"
            "<municipio>04400</municipio>"
            "</contribuinteDestinatario>"
            "<camposExtras><campoExtra><codigo>7</codigo><valor>Nota 4512</valor></campoExtra></camposExtras>"
            "<numeroControle>12345678901234567890</numeroControle>"
            "</item></itensGNRE>"
            "<valorGNRE>1254.50</valorGNRE>"
            "<dataPagamento>2024-03-10</dataPagamento>"
            "<identificadorGuia>9876</identificadorGuia>"
            "</TDadosGNRE>");
}

// One rule each: what the text must hold, and what it must not.
TEST(GNREXmlWriter, RegrasDosCampos) {
  struct Caso {
    const char* nome;
    TVersaoGNRE versao;
    void (*preparar)(TGNRE&);
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
  };
  const auto l1 = TVersaoGNRE::ve100, l2 = TVersaoGNRE::ve200;
  const Caso casos[] = {
      {"DocOrigem de criacao", l1, [](TGNRE&) {}, {"<c04_docOrigem>0</c04_docOrigem>"}, {"c28_tipoDocOrigem"}},
      {"DocOrigem de criacao", l2, [](TGNRE&) {}, {"<documentoOrigem tipo=\"00\">0</documentoOrigem>"}, {}},
      {"periodo 0 escrito", l1, [](TGNRE&) {}, {"<c05_referencia><periodo>0</periodo></c05_referencia>"}, {}},
      {"periodo 0 escrito", l2, [](TGNRE&) {}, {"<referencia><periodo>0</periodo></referencia>"}, {}},
      {"periodo negativo sem o resto", l1, [](TGNRE& g) { g.referencia.periodo = -1; }, {}, {"c05_referencia"}},
      {"periodo negativo sem o resto", l2, [](TGNRE& g) { g.referencia.periodo = -1; }, {}, {"referencia"}},
      {"periodo negativo com o ano", l1,
       [](TGNRE& g) {
         g.referencia.periodo = -1;
         g.referencia.ano = 2023;
       },
       {"<c05_referencia><ano>2023</ano></c05_referencia>"}, {"periodo"}},
      {"tipo 0 e CPF", l1,
       [](TGNRE& g) {
         g.Emitente.id = kCPF;
         g.Destinatario.id = kCPF2;
       },
       {"<c03_idContribuinteEmitente><CPF>11144477735</CPF></c03_idContribuinteEmitente>",
        "<c35_idContribuinteDestinatario><CPF>52998224725</CPF></c35_idContribuinteDestinatario>"},
       {"c27_", "c34_", "CNPJ"}},
      {"tipo 2 e CPF", l2,
       [](TGNRE& g) {
         g.Emitente.tipo = 2;
         g.Emitente.id = kCPF;
       },
       {"<contribuinteEmitente><identificacao><CPF>11144477735</CPF></identificacao></contribuinteEmitente>"}, {}},
      {"tipo 1 e CNPJ do destinatario", l2,
       [](TGNRE& g) {
         g.Destinatario.tipo = 1;
         g.Destinatario.id = kCNPJ;
       },
       {"<contribuinteDestinatario><identificacao><CNPJ>11222333000181</CNPJ></identificacao>"
        "</contribuinteDestinatario>"},
       {"contribuinteEmitente"}},
      {"mes 5 com dois digitos", l1, [](TGNRE& g) { g.referencia.mes = "5"; }, {"<mes>05</mes>"}, {}},
      {"mes 5 como esta", l2, [](TGNRE& g) { g.referencia.mes = "5"; }, {"<mes>5</mes>"}, {}},
      {"total com principal", l2,
       [](TGNRE& g) {
         g.ValorPrincipal = Currency::FromDouble(100);
         g.ValorTotal = Currency::FromDouble(30);
         g.ValorFECP = Currency::FromDouble(2);
       },
       {"<valor tipo=\"11\">100.00</valor><valor tipo=\"12\">2.00</valor><valor tipo=\"21\">30.00</valor></item>",
        "<valorGNRE>102.00</valorGNRE>"},
       {}},
      {"total sem principal", l2,
       [](TGNRE& g) {
         g.ValorTotal = Currency::FromDouble(30);
         g.ValorFECP = Currency::FromDouble(2);
       },
       {"<valorGNRE>32.00</valorGNRE>"}, {"tipo=\"11\""}},
      {"multas e juros fora do total", l2,
       [](TGNRE& g) {
         g.MultaICMS = Currency::FromDouble(9);
         g.JurosFECP = Currency::FromDouble(1);
         g.TotalFECP = Currency::FromDouble(5);
       },
       {"<valor tipo=\"22\">5.00</valor><valor tipo=\"31\">9.00</valor><valor tipo=\"42\">1.00</valor>"},
       {"valorGNRE"}},
      {"valores negativos fora", l1,
       [](TGNRE& g) {
         g.ValorPrincipal = Currency::FromDouble(-1);
         g.detalhamentoReceita = -5;
       },
       {}, {"c06_valorPrincipal", "c25_detalhamentoReceita", "c10_valorTotal"}},
      {"valores negativos fora", l2, [](TGNRE& g) { g.ValorPrincipal = Currency::FromDouble(-1); }, {},
       {"valor", "valorGNRE"}},
      {"duas casas no valor", l1, [](TGNRE& g) { g.ValorTotal = Currency::FromDouble(1234.5); },
       {"<c10_valorTotal>1234.50</c10_valorTotal>"}, {}},
      {"arredonda a duas casas", l2, [](TGNRE& g) { g.ValorPrincipal = Currency::FromRaw(12345678); },
       {"<valor tipo=\"11\">1234.57</valor>", "<valorGNRE>1234.57</valorGNRE>"}, {}},
      {"sem vencimento", l2, [](TGNRE&) {}, {}, {"dataVencimento"}},
      {"sem vencimento", l1, [](TGNRE&) {}, {"<c14_dataVencimento/>"}, {}},
      {"sem campos extras", l1, [](TGNRE&) {}, {}, {"c39_camposExtras", "campoExtra"}},
      {"sem campos extras", l2, [](TGNRE&) {}, {}, {"camposExtras", "campoExtra"}},
      {"campos extras em ordem", l1,
       [](TGNRE& g) {
         for (int i = 1; i <= 2; ++i) {
           TCampoExtra& e = g.camposExtras.New()->CampoExtra;
           e.codigo = i;
           e.tipo = "N";
           e.valor = std::to_string(i * 10);
         }
       },
       {"<c39_camposExtras><campoExtra><codigo>1</codigo><tipo>N</tipo><valor>10</valor></campoExtra>"
        "<campoExtra><codigo>2</codigo><tipo>N</tipo><valor>20</valor></campoExtra></c39_camposExtras>"},
       {}},
      {"tipo de guia", l2, [](TGNRE& g) { g.tipoGNRe = TTipoGuiaGNRE::tgMultiplasReceitas; },
       {"<tipoGnre>2</tipoGnre>"}, {}},
      {"so o leiaute 2.00 tem", l1,
       [](TGNRE& g) {
         g.numeroControle = "1";
         g.ValorFECP = Currency::FromDouble(1);
       },
       {}, {"numeroControle", "tipoGnre", "valor tipo"}},
      {"texto escapado", l1, [](TGNRE& g) { g.convenio = "A&B <1>"; },
       {"<c15_convenio>A&amp;B &lt;1&gt;</c15_convenio>"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + (c.versao == l1 ? " (layout 1)" : " (layout 2.00)"));
    TGNRE g;
    c.preparar(g);
    const std::string xml = Gerar(g, c.versao).xml;
    for (const std::string& t : c.tem) EXPECT_NE(xml.find(t), std::string::npos) << t << "\n" << xml;
    for (const std::string& t : c.naoTem) EXPECT_EQ(xml.find(t), std::string::npos) << t << "\n" << xml;
  }
}

// The alerts of a guide that is otherwise right, in the generator's
// default format.
TEST(GNREXmlWriter, Alertas) {
  struct Caso {
    const char* nome;
    TVersaoGNRE versao;
    void (*preparar)(TGNRE&);
    std::vector<std::string> alertas;
  };
  const auto l1 = TVersaoGNRE::ve100, l2 = TVersaoGNRE::ve200;
  // What every case starts from: valid in both layouts.
  const auto base = [](TGNRE& g) {
    g.ufFavorecida = "SP";
    g.receita = 100099;
    g.dataVencimento = EncodeDate(2024, 3, 15);
  };
  const Caso casos[] = {
      {"sem UF", l1, [](TGNRE& g) { g.ufFavorecida.clear(); },
       {"TAG:<TDadosGNRE> ID:/c01_UfFavorecida(Sigla da UF Favorecida) - Nenhum valor informado."}},
      {"sem vencimento", l1, [](TGNRE& g) { g.dataVencimento = 0; },
       {"TAG:<TDadosGNRE> ID:/c14_dataVencimento() - Nenhum valor informado."}},
      {"sem vencimento", l2, [](TGNRE& g) { g.dataVencimento = 0; }, {}},
      {"receita curta", l1, [](TGNRE& g) { g.receita = 1234567; },
       {"TAG:<TDadosGNRE> ID:/c02_receita() - Tamanho maior que o máximo permitido [1234567]."}},
      {"CNPJ com tipo 0", l1, [](TGNRE& g) { g.Emitente.id = kCNPJ; },
       {"TAG:<TDadosGNRE><c03_idContribuinteEmitente> ID:/CPF(CPF Emitente) - Conteúdo inválido.",
        "TAG:<TDadosGNRE><c03_idContribuinteEmitente> ID:/CPF(CPF Emitente) - Tamanho maior que o máximo permitido "
        "[11222333000181]."}},
      {"CNPJ com digito errado", l1,
       [](TGNRE& g) {
         g.Destinatario.tipo = 1;
         g.Destinatario.id = "11222333000182";
       },
       {"TAG:<TDadosGNRE><c35_idContribuinteDestinatario> ID:/CNPJ(CNPJ(MF) Destinatário) - Conteúdo inválido."}},
      {"CPF curto", l2,
       [](TGNRE& g) {
         g.Emitente.tipo = 2;
         g.Emitente.id = "1114447773";
       },
       {"TAG:<TDadosGNRE versao=\"2.00\"><contribuinteEmitente><identificacao> ID:/CPF(CPF Emitente) - Conteúdo "
        "inválido.",
        "TAG:<TDadosGNRE versao=\"2.00\"><contribuinteEmitente><identificacao> ID:/CPF(CPF Emitente) - Tamanho "
        "menor que o mínimo permitido [1114447773]."}},
      {"id com as proprias tags", l1,
       [](TGNRE& g) {
         g.Emitente.tipo = 1;
         g.Emitente.id = "<CNPJ>11222333000181</CNPJ>";
       },
       {"TAG:<TDadosGNRE><c03_idContribuinteEmitente> ID:/CNPJ(CNPJ(MF) Emitente) - Tamanho maior que o máximo "
        "permitido [<CNPJ>11222333000181</CNPJ>]."}},
      {"mes 5", l2, [](TGNRE& g) { g.referencia.mes = "5"; },
       {"TAG:<TDadosGNRE versao=\"2.00\"><itensGNRE><item><referencia> ID:/mes() - Tamanho menor que o mínimo "
        "permitido [5]."}},
      {"IE curta e CEP longo", l1,
       [](TGNRE& g) {
         g.Emitente.IE = "1";
         g.Emitente.Cep = "010010000";
       },
       {"TAG:<TDadosGNRE> ID:/c17_inscricaoEstadualEmitente(Inscrição Estadual Emitente) - Tamanho menor que o "
        "mínimo permitido [1].",
        "TAG:<TDadosGNRE> ID:/c21_cepEmitente(CEP Emitente) - Tamanho maior que o máximo permitido [010010000]."}},
      {"razao do destinatario longa", l2,
       [](TGNRE& g) {
         g.Destinatario.id = kCPF;
         g.Destinatario.razaosocial = std::string(61, 'x');
       },
       {"TAG:<TDadosGNRE versao=\"2.00\"><itensGNRE><item><contribuinteDestinatario> ID:/razaoSocial(Razão social "
        "ou Nome Destinatário) - Tamanho maior que o máximo permitido [" +
        std::string(61, 'x') + "]."}},
      {"campo extra vazio", l2, [](TGNRE& g) { g.camposExtras.New(); },
       {"TAG:<TDadosGNRE versao=\"2.00\"><itensGNRE><item><camposExtras><campoExtra> ID:/valor() - Nenhum valor "
        "informado."}},
      {"numeroControle de 20", l2, [](TGNRE& g) { g.numeroControle = std::string(20, '1'); }, {}},
      {"numeroControle de 21", l2, [](TGNRE& g) { g.numeroControle = std::string(21, '1'); },
       {"TAG:<TDadosGNRE versao=\"2.00\"><itensGNRE><item> ID:/numeroControle() - Tamanho maior que o máximo "
        "permitido [" +
        std::string(21, '1') + "]."}},
      {"tipo de documento de tres digitos", l1, [](TGNRE& g) { g.tipoDocOrigem = 100; },
       {"TAG:<TDadosGNRE> ID:/c28_tipoDocOrigem() - Tamanho maior que o máximo permitido [100]."}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + (c.versao == l1 ? " (layout 1)" : " (layout 2.00)"));
    TGNRE g;
    base(g);
    c.preparar(g);
    const TSaida s = Gerar(g, c.versao);
    EXPECT_EQ(s.ok, c.alertas.empty());
    EXPECT_EQ(Juntar(s.alertas), Juntar(c.alertas)) << s.xml;
  }
}

// A month that is not a number fails layout 1, where it is written as one.
TEST(GNREXmlWriter, MesQueNaoEhNumeroFalhaNoLeiaute1) {
  TGNRE g;
  g.referencia.mes = "maio";
  TGNREW w(g);
  EXPECT_ANY_THROW(w.GerarXml());
  w.VersaoDF = TVersaoGNRE::ve200;
  w.GerarXml();
  EXPECT_NE(w.Gerador().ArquivoFormatoXML().find("<mes>maio</mes>"), std::string::npos);
}

// Each run starts from nothing: the same guide gives the same text and
// alerts, and a guide put right loses its alerts.
TEST(GNREXmlWriter, CadaExecucaoComecaDoZero) {
  for (TVersaoGNRE versao : {TVersaoGNRE::ve100, TVersaoGNRE::ve200}) {
    SCOPED_TRACE(versao == TVersaoGNRE::ve100 ? "layout 1" : "layout 2.00");
    TGNRE g;
    g.receita = 100099;
    g.referencia.mes = "123";
    TGNREW w(g);
    w.VersaoDF = versao;
    EXPECT_FALSE(w.GerarXml());
    const std::string texto = w.Gerador().ArquivoFormatoXML();
    const std::string alertas = w.Gerador().ListaDeAlertas().Text();
    EXPECT_FALSE(w.GerarXml());
    EXPECT_EQ(w.Gerador().ArquivoFormatoXML(), texto);
    EXPECT_EQ(w.Gerador().ListaDeAlertas().Text(), alertas);
    g.ufFavorecida = "SP";
    g.referencia.mes = "12";
    g.dataVencimento = EncodeDate(2025, 1, 31);
    EXPECT_TRUE(w.GerarXml()) << w.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(w.Gerador().ArquivoFormatoXML().find("<TDadosGNRE"), 0u);
  }
}

}  // namespace
}  // namespace vero::documents::gnre

namespace vero::documents::teste {
namespace {

using namespace vero::documents::gnre;
using namespace vero::documents::gnre::campos;

// A table's rows as the checker takes them; a row that stands for a group
// is compared by its name and place only.
template <typename G, size_t N>
std::vector<esq::TCampoVerificado> L(const TDescricaoCampo<G> (&tabela)[N]) {
  std::vector<esq::TCampoVerificado> r = Linhas(tabela, 0);
  for (size_t i = 0; i < N; ++i)
    if (EhGrupo(tabela[i])) r[i].Escrita = esq::TEscrita::Outro;
  return r;
}

TEST(GNRETabelasNoEsquema, NomesEOrdemDosElementos) {
  const char* v1 = "xsd-gnre/nfephp-org+sped-gnre/xsd/v1/lote_gnre_v1.00.xsd";
  const char* v2 = "xsd-gnre/nfephp-org+sped-gnre/xsd/v2/guia_gnre_v2.00.xsd";
  const std::string G1 = "TLote_GNRE/guias/TDadosGNRE";
  const std::string I2 = "TDadosGNRE/itensGNRE/item";
  const std::vector<TTabelaNoEsquema> tabelas = {
      {"kDadosGNRE1", L(kDadosGNRE1), v1, G1},
      {"kIdEmitente1", L(kIdEmitente1), v1, G1 + "/c03_idContribuinteEmitente"},
      {"kIdDestinatario1", L(kIdDestinatario1), v1, G1 + "/c35_idContribuinteDestinatario"},
      {"kReferencia1", L(kReferencia1), v1, G1 + "/c05_referencia"},
      {"kCampoExtra1", L(kCampoExtra1), v1, G1 + "/c39_camposExtras/campoExtra"},
      {"kDadosGNRE2", L(kDadosGNRE2), v2, "TDadosGNRE"},
      {"kContribuinteEmitente2", L(kContribuinteEmitente2), v2, "TDadosGNRE/contribuinteEmitente"},
      {"kIdentificacaoEmitente2", L(kIdentificacaoEmitente2), v2, "TDadosGNRE/contribuinteEmitente/identificacao"},
      {"kItem2", L(kItem2), v2, I2},
      {"kValoresItem2", L(kValoresItem2), v2, I2},
      {"kReferencia2", L(kReferencia2), v2, I2 + "/referencia"},
      {"kContribuinteDestinatario2", L(kContribuinteDestinatario2), v2, I2 + "/contribuinteDestinatario"},
      {"kIdentificacaoDestinatario2", L(kIdentificacaoDestinatario2), v2,
       I2 + "/contribuinteDestinatario/identificacao"},
      {"kCampoExtra2", L(kCampoExtra2), v2, I2 + "/camposExtras/campoExtra"},
  };
  const char* requerido = "the layout writes it even when empty, with the alert \"Nenhum valor informado\"";
  const char* quandoEscrito = "required once its own condition lets it into the group";
  const char* valor = "the layout bounds amounts at 15 digits; the schema's TDec_1502 allows 13 before the point";
  const char* municipio = "the layout takes a city code of up to 5 digits; the schema wants exactly 5";
  const char* identificacao = "a group row: the writer opens it whenever its parent group is written";
  const char* escolha = "the writer writes exactly one of CNPJ and CPF, by the tipo of the party";
  const std::vector<TDiferencaAceita> aceitas = {
      {"kDadosGNRE1", "c02_receita", "ocorrencia", requerido},
      {"kDadosGNRE1", "c14_dataVencimento", "ocorrencia", requerido},
      {"kDadosGNRE1", "c06_valorPrincipal", "tamanho", valor},
      {"kDadosGNRE1", "c10_valorTotal", "tamanho", valor},
      {"kDadosGNRE1", "c19_municipioEmitente", "tamanho", municipio},
      {"kDadosGNRE1", "c38_municipioDestinatario", "tamanho", municipio},
      {"kReferencia1", "periodo", "ocorrencia", quandoEscrito},
      {"kReferencia1", "mes", "ocorrencia", quandoEscrito},
      {"kReferencia1", "ano", "ocorrencia", quandoEscrito},
      {"kReferencia1", "parcela", "ocorrencia", quandoEscrito},
      {"kDadosGNRE2", "valorGNRE", "tamanho", valor},
      {"kContribuinteEmitente2", "identificacao", "ocorrencia", identificacao},
      {"kContribuinteEmitente2", "municipio", "tamanho", municipio},
      {"kIdentificacaoEmitente2", "CNPJ", "ocorrencia", escolha},
      {"kIdentificacaoEmitente2", "CPF", "ocorrencia", escolha},
      {"kItem2", "receita", "ocorrencia", requerido},
      {"kItem2", "documentoOrigem", "tamanho",
       "the layout bounds the document of origin at 18 characters; the 2.00 schema allows 44"},
      {"kValoresItem2", "valor", "tamanho", valor},
      {"kReferencia2", "periodo", "ocorrencia", quandoEscrito},
      {"kContribuinteDestinatario2", "identificacao", "ocorrencia", identificacao},
      {"kContribuinteDestinatario2", "municipio", "tamanho", municipio},
      {"kIdentificacaoDestinatario2", "CNPJ", "ocorrencia", escolha},
      {"kIdentificacaoDestinatario2", "CPF", "ocorrencia", escolha},
  };
  ConferirTabelas(tabelas, aceitas);
}

}  // namespace
}  // namespace vero::documents::teste
