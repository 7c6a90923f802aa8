// The groups that close infNFe and the authorisation protocol of the NF-e
// writer: their content, when each is left out, the alerts of their lists
// and fields, and the published layouts as judge.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/GrupoNoEsquema.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Xml;
using testes::Alertas;

using vero::rtl::EncodeDateTime;
using testes::kLeiaute310;
using testes::kLeiaute400;
using testes::ValidarGrupoNoEsquema;

namespace nfeConv = vknConversaoNFe;

// The alert text ends just before the limit, so LimitesDasListas can append the number: with a
// limit of 10 the line closes with "Máximo 10".
constexpr std::string_view kMaximo = "Número de ocorrências maior que o máximo permitido - Máximo ";
// SP, May 2024, CNPJ 11222333000181, model 55, series 1, number 1234,
// normal emission, code 12345678.
constexpr std::string_view kChave = "35240511222333000181550010000012341123456789";

// Fills the fields whose values are spelled out in kChave: 35 for the state, 2405 for the date,
// then CNPJ, 55, 001, 000001234, 1 and 12345678. A change here has to be carried into kChave,
// because Gerar hands that key to the writer as it stands. The groups under test stay untouched,
// so a test adds just what it needs after this call.
void Nota(TNFe& nfe, double versao) {
  nfe.infNFe.versao = versao;
  nfe.ide.cUF = 35;
  nfe.ide.cNF = 12345678;
  nfe.ide.mod = 55;
  nfe.ide.serie = 1;
  nfe.ide.nNF = 1234;
  nfe.ide.dEmi = EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  nfe.ide.tpEmis = TVozuTipoEmissao::teNormal;
  nfe.emit.CNPJCPF = "11222333000181";
}

// What one generation produced: the text of the group and the alerts raised meanwhile. Both are
// kept because a faulty field is usually still written, and a test has to see the element as well
// as its alert.
struct Resultado {
  std::string xml;
  std::string alertas;
};

using TGerador = std::function<std::string(TNFeXmlWriter&)>;

// The writer is set as GerarXml would leave it for the note.
Resultado Gerar(TNFe& nfe, const TGerador& gerar, int IdCSRT = 0, const std::string& CSRT = "",
                std::string_view chave = kChave) {
  // A new writer per call keeps the alerts of one case out of the next one.
  TNFeXmlWriter w(nfe);
  // The expected alerts in this document are spelled in this format, for example "ZB02|xNEmp|Nota
  // de Empenho|..." followed by the message and a line break. Changing the order or the separator
  // breaks them all.
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  w.ChaveNFe = std::string(chave);
  w.IdCSRT = IdCSRT;
  w.CSRT = CSRT;
  // The generator runs here, before Alertas reads the writer, so the alerts collected are those of
  // this one group.
  Resultado r{gerar(w), ""};
  r.alertas += Alertas(w);
  return r;
}


// Counts occurrences, overlapping ones included, since the search resumes one character after the
// last hit: "aa" is found twice in "aaa". An empty parte would match at each position and give the
// length plus one.
size_t Contar(const std::string& texto, const std::string& parte) {
  size_t n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// ---- when each group is left out ----

struct CasoAusente {
  // A note that gives a group too little to be written. versao goes into Nota first and preencher
  // runs afterwards, so a case can override what Nota set. nome serves only to identify the case
  // when an expectation fails.
  const char* nome;
  double versao;
  std::function<void(TNFe&)> preencher;
  TGerador gerar;
};

// Leaving a group out must be silent: the helper text for a missing node and an empty alert list
// are both required. A group that came out empty, or an alert about a required field inside an
// absent group, would fail here.
TEST(FechamentoTest, GruposAusentes) {
  const auto intermed = [](TNFeXmlWriter& w) { return Xml(w.GerarInfIntermed()); };
  const auto infAdic = [](TNFeXmlWriter& w) { return Xml(w.GerarInfAdic()); };
  const auto exporta = [](TNFeXmlWriter& w) { return Xml(w.GerarExporta()); };
  const auto compra = [](TNFeXmlWriter& w) { return Xml(w.GerarCompra()); };
  const auto cana = [](TNFeXmlWriter& w) { return Xml(w.GerarCana()); };
  const auto respTec = [](TNFeXmlWriter& w) { return Xml(w.GerarInfRespTec()); };
  // The rows go beyond plain emptiness. Blanks and tabs count as empty, fields of another layout
  // version do not bring the group in, totals in cana do not count without safra, ref or a list,
  // and a contact name does not replace the CNPJ of infRespTec. For exporta in 4.00, xLocDespacho
  // alone is not enough either.
  const std::vector<CasoAusente> casos = {
      {"infIntermed vazio", 4, [](TNFe&) {}, intermed},
      {"infIntermed em branco", 4, [](TNFe& n) { n.infIntermed = {"  ", " \t"}; }, intermed},
      {"infIntermed antes de 4.00", 3.1, [](TNFe& n) { n.infIntermed = {"11222333000181", "LOJA"}; }, intermed},
      {"infAdic vazio", 4, [](TNFe&) {}, infAdic},
      {"infAdic em branco", 4, [](TNFe& n) { n.infAdic.infAdFisco = " "; n.infAdic.infCpl = "  "; }, infAdic},
      {"exporta vazio", 4, [](TNFe&) {}, exporta},
      {"exporta 4.00 com os campos antigos", 4,
       [](TNFe& n) { n.exporta.UFEmbarq = "SP"; n.exporta.xLocEmbarq = "SANTOS"; n.exporta.xLocDespacho = "X"; },
       exporta},
      {"exporta 2.00 com os campos novos", 2,
       [](TNFe& n) { n.exporta.UFSaidaPais = "SP"; n.exporta.xLocExporta = "SANTOS"; }, exporta},
      {"compra em branco", 4, [](TNFe& n) { n.compra = {" ", "", "  "}; }, compra},
      {"cana vazio", 4, [](TNFe& n) { n.cana.qTotMes = 5; n.cana.vFor = Currency::FromInt(5); }, cana},
      {"cana em branco", 4, [](TNFe& n) { n.cana.safra = "  "; n.cana.ref = " "; }, cana},
      {"infRespTec sem CNPJ", 4, [](TNFe& n) { n.infRespTec.xContato = "FULANO"; }, respTec},
  };
  for (const CasoAusente& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    c.preencher(nfe);
    // IdCSRT and CSRT are supplied even here, so the infRespTec row shows that the missing CNPJ
    // alone suppresses the group, whatever the writer holds for the hash.
    const Resultado r = Gerar(nfe, c.gerar, 1, "SEGREDO");
    EXPECT_EQ(r.xml, "(ausente)") << c.nome;
    EXPECT_EQ(r.alertas, "") << c.nome;
  }
}

// ---- intermediary ----

TEST(FechamentoTest, InfIntermed) {
  struct Caso {
    const char* CNPJ;
    const char* idCadIntTran;
    const char* xml;
    const char* alertas;
  };
  // One filled field is enough to write the group. The other is then required: it comes out as an
  // empty element and raises "Nenhum valor informado", unlike the case with both blank, where
  // nothing is written or reported.
  const Caso casos[] = {
      {"11222333000181", "LOJA-01", "<infIntermed><CNPJ>11222333000181</CNPJ><idCadIntTran>LOJA-01</idCadIntTran>"
                                    "</infIntermed>",
       ""},
      {"", "LOJA-01", "<infIntermed><CNPJ/><idCadIntTran>LOJA-01</idCadIntTran></infIntermed>",
       "YB02|CNPJ|CNPJ do Intermediador da Transação|Nenhum valor informado\n"},
      {"11222333000181", "", "<infIntermed><CNPJ>11222333000181</CNPJ><idCadIntTran/></infIntermed>",
       "YB03|idCadIntTran|Nome do usuário ou identificação do perfil do vendedor no site do intermediador|"
       "Nenhum valor informado\n"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe, 4);
    nfe.infIntermed = {c.CNPJ, c.idCadIntTran};
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarInfIntermed()); });
    EXPECT_EQ(r.xml, c.xml);
    EXPECT_EQ(r.alertas, c.alertas) << c.xml;
  }
}

// ---- additional information ----

TEST(FechamentoTest, InfAdicCompleto) {
  TNFe nfe;
  Nota(nfe, 4);
  TInfAdic& a = nfe.infAdic;
  a.infAdFisco = "FISCO";
  a.infCpl = "PEDIDO 77";
  *a.obsCont.New() = {"Vendedor", "JOAO"};
  *a.obsFisco.New() = {"Regime", "DIFERENCIADO"};
  // The first process leaves tpAto at its default and the second sets it. The expected text has no
  // tpAto element for PROC-1 and has 15 for PROC-2, so the default must mean "not informed" and
  // not turn into a code.
  TprocRefCollectionItem* semAto = a.procRef.New();
  semAto->nProc = "PROC-1";
  semAto->indProc = nfeConv::TvknIndicadorProcesso::ipJusticaFederal;
  TprocRefCollectionItem* comAto = a.procRef.New();
  comAto->nProc = "PROC-2";
  comAto->indProc = nfeConv::TvknIndicadorProcesso::ipOutros;
  comAto->tpAto = nfeConv::TtpAto::taConvenioICMS;
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarInfAdic()); });
  EXPECT_EQ(r.xml,
            "<infAdic><infAdFisco>FISCO</infAdFisco><infCpl>PEDIDO 77</infCpl>"
            "<obsCont xCampo=\"Vendedor\"><xTexto>JOAO</xTexto></obsCont>"
            "<obsFisco xCampo=\"Regime\"><xTexto>DIFERENCIADO</xTexto></obsFisco>"
            "<procRef><nProc>PROC-1</nProc><indProc>1</indProc></procRef>"
            "<procRef><nProc>PROC-2</nProc><indProc>9</indProc><tpAto>15</tpAto></procRef></infAdic>");
  EXPECT_EQ(r.alertas, "");
}

// A list alone brings infAdic in, with both free texts empty and left out. indProc was not set,
// yet its default is written as 0, in contrast to tpAto, which is omitted when unset.
TEST(FechamentoTest, InfAdicSoComUmaListaEhEscrito) {
  TNFe nfe;
  Nota(nfe, 4);
  nfe.infAdic.procRef.New()->nProc = "P";
  EXPECT_EQ(Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarInfAdic()); }).xml,
            "<infAdic><procRef><nProc>P</nProc><indProc>0</indProc></procRef></infAdic>");
}

// xCampo is an attribute, so its checks differ a little from those of elements: the length alert
// does not quote the offending value in brackets. Whatever the alert, the attribute and the xTexto
// element are still written.
TEST(FechamentoTest, XCampoDasObservacoes) {
  struct Caso {
    bool fisco;
    const char* xCampo;
    const char* alertas;
  };
  // The limit is twenty characters, measured after trimming and counted as characters, not bytes.
  // The 21 letters from A to U exceed it, while three spaces trim to nothing and are reported as
  // no value.
  const Caso casos[] = {
      {false, "", "ZO5|xCampo|Identificação do Campo|Nenhum valor informado\n"},
      {false, "   ", "ZO5|xCampo|Identificação do Campo|Nenhum valor informado\n"},
      {true, "", "ZO8|xCampo|Identificação do Campo|Nenhum valor informado\n"},
      {false, "ABCDEFGHIJKLMNOPQRSTU", "ZO5|xCampo|Identificação do Campo|Tamanho maior que o máximo permitido\n"},
      {true, "ABCDEFGHIJKLMNOPQRSTU", "ZO8|xCampo|Identificação do Campo|Tamanho maior que o máximo permitido\n"},
      // Twenty characters once trimmed; the attribute keeps the spaces.
      {false, " ABCDEFGHIJKLMNOPQRST ", ""},
      // Twenty characters in forty bytes.
      {true, "ÇÃOÉÍÓÚÂÊÔÀÜÇÃOÉÍÓÚÂ", ""},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe, 4);
    if (c.fisco)
      *nfe.infAdic.obsFisco.New() = {c.xCampo, "TEXTO"};
    else
      *nfe.infAdic.obsCont.New() = {c.xCampo, "TEXTO"};
    // Filled from inside the generator, because Gerar returns just the text of the nodes and the
    // raw attribute content is wanted here, with its outer spaces.
    std::string atributo;
    const Resultado r = Gerar(nfe, [&](TNFeXmlWriter& w) {
      auto nos = c.fisco ? w.GerarObsFisco() : w.GerarObsCont();
      const TVozuXmlAttribute* a = nos.at(0)->Attributes().Find("xCampo");
      // The marker separates a missing attribute from an empty one: for an empty xCampo the
      // attribute must exist with empty content, and the marker would fail the comparison below.
      atributo = a ? a->Content() : "(sem atributo)";
      return Xml(nos);
    });
    EXPECT_EQ(atributo, c.xCampo);
    EXPECT_NE(r.xml.find("<xTexto>TEXTO</xTexto>"), std::string::npos) << r.xml;
    EXPECT_EQ(r.alertas, c.alertas) << c.xCampo;
  }
}

// Each list at and past its limit: the alert, once, and every entry still
// written. The first entry has an empty required field so the order of the
// limit alert against the entries' alerts shows.
struct CasoLimite {
  const char* grupo;
  int limite;
  std::function<void(TNFe&, int)> preencher;
  TGerador gerar;
  // The start of the limit alert, up to the last separator. The test adds kMaximo, the limit and a
  // line break to complete it.
  const char* alertaLimite;
  const char* alertaPrimeiro;
  // True when the limit alert precedes the alerts of the entries. Of the lists below, procRef is
  // the one that reports its limit after its entries.
  bool limiteAntes;
};

TEST(FechamentoTest, LimitesDasListas) {
  const std::vector<CasoLimite> casos = {
      {"obsCont", 10,
       [](TNFe& n, int q) {
         for (int i = 0; i < q; ++i) *n.infAdic.obsCont.New() = {"C", i == 0 ? "" : "T"};
       },
       [](TNFeXmlWriter& w) { return Xml(w.GerarObsCont()); },
       "Z04|obsCont|Observações de interesse do Contribuite|", "Z06|xTexto|Conteúdo do Campo|Nenhum valor informado",
       true},
      {"obsFisco", 10,
       [](TNFe& n, int q) {
         for (int i = 0; i < q; ++i) *n.infAdic.obsFisco.New() = {"C", i == 0 ? "" : "T"};
       },
       [](TNFeXmlWriter& w) { return Xml(w.GerarObsFisco()); }, "Z07|obsFisco|Observações de interesse do Fisco|",
       "Z09|xTexto|Conteúdo do Campo|Nenhum valor informado", true},
      {"procRef", 100,
       [](TNFe& n, int q) {
         for (int i = 0; i < q; ++i) n.infAdic.procRef.New()->nProc = i == 0 ? "" : "P";
       },
       [](TNFeXmlWriter& w) { return Xml(w.GerarProcRef()); }, "Z10|procRef|Observações de interesse do Fisco|",
       "Z11|nProc|Identificador do processo ou ato concessório|Nenhum valor informado", false},
      {"forDia", 31,
       [](TNFe& n, int q) {
         for (int i = 0; i < q; ++i) {
           TForDiaCollectionItem* d = n.cana.forDia.New();
           // In the run past the limit the last day is 32. The expected alerts hold nothing about
           // it, so the day number itself is not reported by the writer.
           d->dia = i + 1;
           // A day has no text field to leave empty, so the first entry uses a quantity of twelve
           // whole digits, one more than fits, to raise its alert. The other entries carry 1 and
           // stay silent.
           d->qtde = Currency::FromInt(i == 0 ? 123456789012LL : 1);
         }
       },
       [](TNFeXmlWriter& w) { return Xml(w.GerarForDia()); }, "ZC04|forDia|Grupo de Fornecimento diário de cana|",
       "ZC06|qtde|Quantidade|Tamanho maior que o máximo permitido [123456789012]", true},
      {"deduc", 10,
       [](TNFe& n, int q) {
         for (int i = 0; i < q; ++i) *n.cana.deduc.New() = {i == 0 ? "" : "TAXA", Currency::FromInt(1)};
       },
       [](TNFeXmlWriter& w) { return Xml(w.GerarDeduc()); }, "ZC10|deduc|Grupo de Deduções – Taxas e Contribuições|",
       "ZC11|xDed|Descrição da Dedução|Nenhum valor informado", true},
  };
  for (const CasoLimite& c : casos) {
    // Exactly at the limit only the first entry's alert may appear; one entry more must add the
    // limit alert. For procRef that means 100 and then 101 entries.
    for (int quantidade : {c.limite, c.limite + 1}) {
      TNFe nfe;
      Nota(nfe, 4);
      c.preencher(nfe, quantidade);
      const Resultado r = Gerar(nfe, c.gerar);
      // Counts opening tags, as the closing ones start with "</". The ">" is left off because
      // obsCont, obsFisco and forDia carry an attribute after the name. The count must equal the
      // quantity even past the limit, so nothing is cut from the list.
      EXPECT_EQ(Contar(r.xml, "<" + std::string(c.grupo)), static_cast<size_t>(quantidade)) << c.grupo;
      const std::string limite = c.alertaLimite + std::string(kMaximo) + std::to_string(c.limite) + "\n";
      const std::string primeiro = std::string(c.alertaPrimeiro) + "\n";
      std::string esperado = primeiro;
      // Comparing the whole alert text, and not searching inside it, also proves that the limit is
      // reported once and that the remaining entries raise nothing.
      if (quantidade > c.limite) esperado = c.limiteAntes ? limite + primeiro : primeiro + limite;
      EXPECT_EQ(r.alertas, esperado) << c.grupo << " " << quantidade;
    }
  }
}

// ---- export and purchase ----

TEST(FechamentoTest, ExportaPorVersao) {
  struct Caso {
    double versao;
    TExporta exporta;
    const char* xml;
    const char* alertas;
  };
  // The initialisers fill UFEmbarq, xLocEmbarq, UFSaidaPais, xLocExporta and xLocDespacho, in that
  // order. Version 2 writes the first pair and ignores the rest, xLocDespacho included; 3.10 and
  // 4.00 write the others. Rows with both pairs filled prove that the version picks the pair. An
  // unknown state is written as given with one alert, and an empty one raises two: no value, then
  // invalid content.
  const Caso casos[] = {
      {4, {"", "", "SP", "PORTO DE SANTOS", "RECINTO 1"},
       "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>PORTO DE SANTOS</xLocExporta>"
       "<xLocDespacho>RECINTO 1</xLocDespacho></exporta>",
       ""},
      {3.1, {"RJ", "ANTIGO", "SP", "PORTO DE SANTOS", ""},
       "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta>PORTO DE SANTOS</xLocExporta></exporta>", ""},
      {2, {"SP", "PORTO DE SANTOS", "RJ", "NOVO", "RECINTO 1"},
       "<exporta><UFEmbarq>SP</UFEmbarq><xLocEmbarq>PORTO DE SANTOS</xLocEmbarq></exporta>", ""},
      {4, {"", "", "XX", "PORTO", ""},
       "<exporta><UFSaidaPais>XX</UFSaidaPais><xLocExporta>PORTO</xLocExporta></exporta>",
       "ZA02|UFSaidaPais|Sigla da UF onde ocorrerá o embarque dos produtos|Conteúdo inválido\n"},
      {2, {"ZZ", "PORTO", "", "", ""}, "<exporta><UFEmbarq>ZZ</UFEmbarq><xLocEmbarq>PORTO</xLocEmbarq></exporta>",
       "ZA02|UFEmbarq|Sigla da UF onde ocorrerá o embarque dos produtos|Conteúdo inválido\n"},
      {4, {"", "", "", "PORTO", ""}, "<exporta><UFSaidaPais/><xLocExporta>PORTO</xLocExporta></exporta>",
       "ZA02|UFSaidaPais|Sigla da UF onde ocorrerá o embarque dos produtos|Nenhum valor informado\n"
       "ZA02|UFSaidaPais|Sigla da UF onde ocorrerá o embarque dos produtos|Conteúdo inválido\n"},
      {4, {"", "", "SP", "", ""}, "<exporta><UFSaidaPais>SP</UFSaidaPais><xLocExporta/></exporta>",
       "ZA03|xLocExporta|Local onde ocorrerá o embarque dos produtos|Nenhum valor informado\n"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    nfe.exporta = c.exporta;
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarExporta()); });
    EXPECT_EQ(r.xml, c.xml) << c.versao;
    EXPECT_EQ(r.alertas, c.alertas) << c.xml;
  }
}

TEST(FechamentoTest, Compra) {
  struct Caso {
    TCompra compra;
    const char* xml;
  };
  // The three fields are independent and optional: one of them brings the group in, and the empty
  // ones are left out without an alert.
  const Caso casos[] = {
      {{"2024NE000123", "PED-9", "CT-1"},
       "<compra><xNEmp>2024NE000123</xNEmp><xPed>PED-9</xPed><xCont>CT-1</xCont></compra>"},
      {{"", "PED-9", ""}, "<compra><xPed>PED-9</xPed></compra>"},
      {{"", "", "CT-1"}, "<compra><xCont>CT-1</xCont></compra>"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe, 4);
    nfe.compra = c.compra;
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarCompra()); });
    EXPECT_EQ(r.xml, c.xml);
    EXPECT_EQ(r.alertas, "");
  }
  // Twenty-three characters are too long for xNEmp. Only the alert is compared here; for an
  // element it quotes the rejected value in brackets.
  TNFe longa;
  Nota(longa, 4);
  longa.compra.xNEmp = std::string(23, 'N');
  EXPECT_EQ(Gerar(longa, [](TNFeXmlWriter& w) { return Xml(w.GerarCompra()); }).alertas,
            "ZB02|xNEmp|Nota de Empenho|Tamanho maior que o máximo permitido [" + std::string(23, 'N') + "]\n");
}

// ---- sugar cane ----

TEST(FechamentoTest, CanaSoComSafraEscreveTotaisZerados) {
  // safra alone brings the group in. From then on the totals are written even at zero, quantities
  // with ten decimals and amounts with two, whereas an empty ref and the empty lists leave no
  // trace.
  TNFe nfe;
  Nota(nfe, 4);
  nfe.cana.safra = "2023/2024";
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarCana()); });
  EXPECT_EQ(r.xml,
            "<cana><safra>2023/2024</safra><qTotMes>0.0000000000</qTotMes><qTotAnt>0.0000000000</qTotAnt>"
            "<qTotGer>0.0000000000</qTotGer><vFor>0.00</vFor><vTotDed>0.00</vTotDed><vLiqFor>0.00</vLiqFor></cana>");
  EXPECT_EQ(r.alertas, "");
}

TEST(FechamentoTest, CanaComDiasEDeducoes) {
  TNFe nfe;
  Nota(nfe, 4);
  Tcana& c = nfe.cana;
  c.safra = "2024";
  c.ref = "05/2024";
  for (int dia : {1, 15, 31}) {
    TForDiaCollectionItem* d = c.forDia.New();
    d->dia = dia;
    // Gives 10.5, 157.5 and 325.5, which add up to the 493.5 set as qTotMes.
    d->qtde = Currency::FromDouble(dia * 10.5);
  }
  // The totals are given by hand and agree with one another: 493.5 plus 1000.1234567891 is
  // 1493.6234567891. The ten decimals show that no digit of a quantity is lost on the way to the
  // text.
  c.qTotMes = 493.5;
  c.qTotAnt = 1000.1234567891;
  c.qTotGer = 1493.6234567891;
  *c.deduc.New() = {"TAXA DE TRANSPORTE", Currency::FromDouble(12.34)};
  *c.deduc.New() = {"CONTRIBUICAO", Currency::FromDouble(0.66)};
  // Gross value, deductions and net value agree as well: 12.34 plus 0.66 is 13, and 5000 less 13
  // is 4987.
  c.vFor = Currency::FromDouble(5000);
  c.vTotDed = Currency::FromDouble(13);
  c.vLiqFor = Currency::FromDouble(4987);
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarCana()); });
  EXPECT_EQ(r.xml,
            "<cana><safra>2024</safra><ref>05/2024</ref>"
            "<forDia dia=\"1\"><qtde>10.5000000000</qtde></forDia>"
            "<forDia dia=\"15\"><qtde>157.5000000000</qtde></forDia>"
            "<forDia dia=\"31\"><qtde>325.5000000000</qtde></forDia>"
            "<qTotMes>493.5000000000</qTotMes><qTotAnt>1000.1234567891</qTotAnt><qTotGer>1493.6234567891</qTotGer>"
            "<deduc><xDed>TAXA DE TRANSPORTE</xDed><vDed>12.34</vDed></deduc>"
            "<deduc><xDed>CONTRIBUICAO</xDed><vDed>0.66</vDed></deduc>"
            "<vFor>5000.00</vFor><vTotDed>13.00</vTotDed><vLiqFor>4987.00</vLiqFor></cana>");
  EXPECT_EQ(r.alertas, "");
}

TEST(FechamentoTest, CanaSafraCurtaEQuantidadeLonga) {
  TNFe nfe;
  Nota(nfe, 4);
  // Two characters are below the minimum for safra, while the four of "2024" pass in the test
  // above. Its alert comes before the one for qtde, following the order of the elements.
  nfe.cana.safra = "24";
  TForDiaCollectionItem* d = nfe.cana.forDia.New();
  d->dia = 2;
  // Eleven whole digits and ten decimals are the most a quantity holds.
  d->qtde = Currency::FromInt(123456789012LL);
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarCana()); });
  EXPECT_EQ(r.alertas,
            "ZC02|safra|Identificação da safra|Tamanho menor que o mínimo permitido [24]\n"
            "ZC06|qtde|Quantidade|Tamanho maior que o máximo permitido [123456789012]\n");
}

// ---- technical responsible ----

void PreencherRespTec(TNFe& nfe) {
  // The last two members stay at 0 and empty on purpose: the code and its number reach the writer
  // through IdCSRT and CSRT, which Gerar sets.
  nfe.infRespTec = {"11222333000181", "FULANO DE TAL", "suporte@empresa.com.br", "11999998888", 0, ""};
}

// Stops after fone without closing the group, so a test can append either the closing tag or the
// idCSRT and hashCSRT elements.
constexpr std::string_view kRespTecSemHash =
    "<infRespTec><CNPJ>11222333000181</CNPJ><xContato>FULANO DE TAL</xContato>"
    "<email>suporte@empresa.com.br</email><fone>11999998888</fone>";

TEST(FechamentoTest, InfRespTecSemCSRTParaDepoisDoFone) {
  struct Caso {
    int IdCSRT;
    const char* CSRT;
  };
  // The hash needs both a number and a code. With just one of them, idCSRT and hashCSRT are both
  // left out, and no alert tells of it.
  for (const Caso& c : {Caso{1, ""}, Caso{0, "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"}}) {
    TNFe nfe;
    Nota(nfe, 4);
    PreencherRespTec(nfe);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarInfRespTec()); }, c.IdCSRT, c.CSRT);
    EXPECT_EQ(r.xml, std::string(kRespTecSemHash) + "</infRespTec>") << c.IdCSRT;
    EXPECT_EQ(r.alertas, "");
  }
}

TEST(FechamentoTest, InfRespTecCamposObrigatorios) {
  TNFe nfe;
  Nota(nfe, 4);
  // The CNPJ ends in 82 where the valid one ends in 81, so its check digit fails. "a@b" is below
  // the minimum length for an e-mail and fone is empty. The one-letter contact raises no alert,
  // and the faulty values are still written.
  nfe.infRespTec = {"11222333000182", "F", "a@b", "", 0, ""};
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarInfRespTec()); });
  EXPECT_EQ(r.xml,
            "<infRespTec><CNPJ>11222333000182</CNPJ><xContato>F</xContato><email>a@b</email><fone/></infRespTec>");
  EXPECT_EQ(r.alertas,
            "#82|CNPJ|CNPJ(MF)|Conteúdo inválido\n"
            "#084|email|Endereço de E-mail|Tamanho menor que o mínimo permitido [a@b]\n"
            "#085|fone|Telefone|Nenhum valor informado\n");
}

// The hash is judged by openssl: SHA-1 of the code followed by the key, in
// Base64.
std::string HashPeloOpenSSL(const vero::testsupport::TToolSandbox& caixa, const std::string& csrt,
                            std::string_view chave) {
  // The code and the key are joined with no separator and no line break at the end, since one
  // extra byte would change the digest. The file name is relative, so the command depends on
  // running in the sandbox where the file was written.
  caixa.Write("csrt-chave.txt", csrt + std::string(chave));
  // "-binary" feeds the raw digest to the encoder instead of its hexadecimal text, and "-A" keeps
  // the Base64 on one line, so the output can be compared as it comes.
  const auto r = caixa.Run("openssl dgst -sha1 -binary csrt-chave.txt | openssl base64 -A");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

TEST(FechamentoTest, InfRespTecComHashCSRT) {
  vero::testsupport::TToolSandbox caixa("nfe-fechamento");
  const std::string csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  // Differs from kChave in the note number, 1235 instead of 1234, and in the final check digit.
  constexpr std::string_view outraChave = "35240511222333000181550010000012351123456780";
  struct Caso {
    int IdCSRT;
    std::string_view chave;
    const char* idCSRT;
  };
  std::vector<std::string> hashes;
  // The first two cases change only the number and the third only the key, which is what the
  // comparisons after the loop build on. The number is written with two digits, so 1 becomes 01
  // and 12 stays 12.
  for (const Caso& c : {Caso{1, kChave, "01"}, Caso{12, kChave, "12"}, Caso{1, outraChave, "01"}}) {
    TNFe nfe;
    Nota(nfe, 4);
    PreencherRespTec(nfe);
    const Resultado r =
        Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarInfRespTec()); }, c.IdCSRT, csrt, c.chave);
    const std::string hash = HashPeloOpenSSL(caixa, csrt, c.chave);
    // A SHA-1 digest has 20 bytes, which take 28 Base64 characters with padding. An empty output
    // or an error message from the tool stops the test here instead of being compared with the
    // writer's hash.
    ASSERT_EQ(hash.size(), 28u) << hash;
    EXPECT_EQ(r.xml, std::string(kRespTecSemHash) + "<idCSRT>" + c.idCSRT + "</idCSRT><hashCSRT>" + hash +
                         "</hashCSRT></infRespTec>");
    // The code must enter the hash only; it may not show up in the document itself.
    EXPECT_EQ(r.xml.find(csrt), std::string::npos);
    EXPECT_EQ(r.alertas, "");
    hashes.push_back(hash);
  }
  // The number does not take part in the hash, but the key does. These are the openssl values,
  // already matched with the writer's inside the loop.
  EXPECT_EQ(hashes[0], hashes[1]);
  EXPECT_NE(hashes[0], hashes[2]);
}

// ---- the document writer's call points ----

class ComFusoDosEstados : public ::testing::Test {
 private:
  // As a fixture member it is built before the body of each test and destroyed after it. The tests
  // that expect offsets run on this fixture: state 35 gives -03:00 and state 13 gives -04:00.
  testes::FusoDoEstado fuso_;
};

// Gives the six closing groups just enough to be written in 4.00. It fills infIntermed and
// infRespTec whatever the version, so a 3.10 note shows that the writer drops them by version and
// not for want of data.
void PreencherFechamento(TNFe& nfe) {
  nfe.infIntermed = {"11222333000181", "LOJA-01"};
  nfe.infAdic.infCpl = "PEDIDO 77";
  nfe.exporta.UFSaidaPais = "SP";
  nfe.exporta.xLocExporta = "SANTOS";
  nfe.compra.xPed = "PED-9";
  nfe.cana.safra = "2024";
  PreencherRespTec(nfe);
}

void PreencherProtocolo(TNFe& nfe) {
  TProcNFe& p = nfe.procNFe;
  p.tpAmb = TVozuTipoAmbiente::taHomologacao;
  p.verAplic = "SP_NFE_PL009_V4";
  p.chNFe = std::string(kChave);
  // Carries no offset of its own; the writer adds one or not depending on the version and the
  // state of the note.
  p.dhRecbto = EncodeDateTime(2024, 5, 10, 14, 31, 2, 0);
  p.nProt = "135240000012345";
  p.digVal = "LhmrYr6sQ7UTtRCNN8n+vxL4Blg=";
  p.cStat = 100;
  p.xMotivo = "Autorizado o uso da NF-e";
  // cMsg and xMsg are filled so that their absence can be noticed: the expected protNFe ends at
  // xMotivo.
  p.cMsg = 7;
  p.xMsg = "MENSAGEM";
}

// Names of the direct children in document order, without going deeper, so that order and
// membership can be compared in one step.
std::vector<std::string> Filhos(const TVozuXmlNode* no) {
  std::vector<std::string> nomes;
  for (int i = 0; i < no->ChildNodes().Count(); ++i) nomes.push_back(no->ChildNodes()[i]->Name());
  return nomes;
}

TEST_F(ComFusoDosEstados, GerarXmlPoeOsGruposNoFimDeInfNFe) {
  for (double versao : {4.0, 3.1}) {
    TNFe nfe;
    Nota(nfe, versao);
    PreencherFechamento(nfe);
    TNFeXmlWriter w(nfe);
    // The code is set for both versions, but it shows an effect only in 4.00, where infRespTec is
    // written.
    w.IdCSRT = 1;
    w.CSRT = "SEGREDO-DO-RESPONSAVEL";
    w.GerarXml();
    const TVozuXmlNode* raiz = w.Document().Root();
    EXPECT_EQ(raiz->Name(), "NFe");
    std::vector<std::string> nomes = Filhos(raiz->ChildNodes().Find("infNFe"));
    // Takes the last six names in 4.00 and the last four in 3.10. infNFe must have at least that
    // many children, or the range would start before the beginning of the vector.
    std::vector<std::string> fim(nomes.end() - (versao >= 4 ? 6 : 4), nomes.end());
    if (versao >= 4) {
      EXPECT_EQ(fim, (std::vector<std::string>{"infIntermed", "infAdic", "exporta", "compra", "cana", "infRespTec"}));
    } else {
      EXPECT_EQ(fim, (std::vector<std::string>{"infAdic", "exporta", "compra", "cana"}));
    }
    const std::string xml = raiz->OuterXml();
    EXPECT_EQ(xml.find("SEGREDO-DO-RESPONSAVEL"), std::string::npos);
    // The note has no protocol, so the root stays NFe and protNFe must not appear. The next test
    // fills the protocol and gets nfeProc as root.
    EXPECT_EQ(xml.find("protNFe"), std::string::npos);
    if (versao >= 4) {
      vero::testsupport::TToolSandbox caixa("nfe-fechamento");
      // Unlike Gerar, this test sets no key. The hash is checked against the ChaveNFe that the
      // writer holds after GerarXml, which ties the hash to the key of this very document.
      EXPECT_NE(xml.find("<hashCSRT>" + HashPeloOpenSSL(caixa, w.CSRT, w.ChaveNFe) + "</hashCSRT>"),
                std::string::npos);
    }
  }
}

TEST_F(ComFusoDosEstados, GerarXmlPoeProtNFeDepoisDaNFe) {
  TNFe nfe;
  Nota(nfe, 4);
  PreencherProtocolo(nfe);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const TVozuXmlNode* raiz = w.Document().Root();
  // Asserted, not merely expected, because the lookup of protNFe below is dereferenced at once and
  // needs the nfeProc root to succeed.
  ASSERT_EQ(raiz->Name(), "nfeProc");
  EXPECT_EQ(Filhos(raiz), (std::vector<std::string>{"NFe", "protNFe"}));
  EXPECT_EQ(raiz->ChildNodes().Find("protNFe")->OuterXml(),
            "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
            "<chNFe>35240511222333000181550010000012341123456789</chNFe><dhRecbto>2024-05-10T14:31:02-03:00</dhRecbto>"
            "<nProt>135240000012345</nProt><digVal>LhmrYr6sQ7UTtRCNN8n+vxL4Blg=</digVal><cStat>100</cStat>"
            "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>");
}

TEST_F(ComFusoDosEstados, ProtNFePorVersao) {
  struct Caso {
    double versao;
    int cUF;
    const char* versaoAtributo;
    const char* dhRecbto;
  };
  // The offset appears from 3.10 on; 3.00 and 2.00 write the bare local time. The two 4.00 rows
  // differ only in the state, which moves the offset from -03:00 to -04:00 while the clock time
  // stays 14:31:02. The version attribute has two decimals, so 3.1 becomes "3.10".
  const Caso casos[] = {
      {4, 35, "4.00", "2024-05-10T14:31:02-03:00"},
      {4, 13, "4.00", "2024-05-10T14:31:02-04:00"},
      {3.1, 35, "3.10", "2024-05-10T14:31:02-03:00"},
      {3, 35, "3.00", "2024-05-10T14:31:02"},
      {2, 13, "2.00", "2024-05-10T14:31:02"},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    // Must come after Nota, which puts 35 here.
    nfe.ide.cUF = c.cUF;
    PreencherProtocolo(nfe);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarProtNFe()); });
    EXPECT_NE(r.xml.find(std::string("<protNFe versao=\"") + c.versaoAtributo + "\">"), std::string::npos) << r.xml;
    EXPECT_NE(r.xml.find(std::string("<dhRecbto>") + c.dhRecbto + "</dhRecbto>"), std::string::npos) << r.xml;
  }
}

TEST_F(ComFusoDosEstados, ProtNFeCopiaOsCamposSemConferir) {
  TNFe nfe;
  Nota(nfe, 4);
  // The outer spaces have to survive in nProt, which shows that this group copies its text without
  // trimming.
  nfe.procNFe.nProt = "  1  ";
  nfe.procNFe.tpAmb = TVozuTipoAmbiente::taProducao;
  nfe.procNFe.xMotivo = "Rejeição: ação";
  nfe.procNFe.dhRecbto = EncodeDateTime(2024, 1, 2, 3, 4, 5, 0);
  // verAplic, chNFe and digVal were left empty and come out as empty elements with no alert. chNFe
  // stays empty although Gerar gives the writer a key, so it is taken from the protocol and not
  // from ChaveNFe.
  const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarProtNFe()); });
  EXPECT_EQ(r.xml,
            "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic/><chNFe/>"
            "<dhRecbto>2024-01-02T03:04:05-03:00</dhRecbto><nProt>  1  </nProt><digVal/><cStat>0</cStat>"
            "<xMotivo>Rejeição: ação</xMotivo></infProt></protNFe>");
  EXPECT_EQ(r.alertas, "");
}

// ---- the published layouts as judge ----

struct CasoEsquema {
  // Name of the group, used to find its declaration in the layout.
  const char* caminho;
  TGerador gerar;
  // Marks the groups that are tried against the 4.00 layout only, because the writer leaves them
  // out of a 3.10 note.
  bool so400;
};

TEST_F(ComFusoDosEstados, GruposConformeOsLeiautes) {
  vero::testsupport::TToolSandbox caixa("nfe-fechamento");
  const std::vector<CasoEsquema> casos = {
      {"infIntermed", [](TNFeXmlWriter& w) { return Xml(w.GerarInfIntermed()); }, true},
      {"infAdic", [](TNFeXmlWriter& w) { return Xml(w.GerarInfAdic()); }, false},
      {"exporta", [](TNFeXmlWriter& w) { return Xml(w.GerarExporta()); }, false},
      {"compra", [](TNFeXmlWriter& w) { return Xml(w.GerarCompra()); }, false},
      {"cana", [](TNFeXmlWriter& w) { return Xml(w.GerarCana()); }, false},
      {"infRespTec", [](TNFeXmlWriter& w) { return Xml(w.GerarInfRespTec()); }, true},
  };
  for (const char* leiaute : {kLeiaute400, kLeiaute310}) {
    // Going through std::string compares the text and not the pointers.
    const bool v400 = std::string(leiaute) == kLeiaute400;
    // Built anew for each layout, as the lists grow with New and the version decides which fields
    // may be filled.
    TNFe nfe;
    Nota(nfe, v400 ? 4 : 3.1);
    PreencherFechamento(nfe);
    TInfAdic& a = nfe.infAdic;
    a.infAdFisco = "DIFERIMENTO PARCIAL";
    for (int i = 0; i < 2; ++i) {
      *a.obsCont.New() = {"Vendedor", "JOAO"};
      *a.obsFisco.New() = {"Regime", "DIFERENCIADO"};
    }
    TprocRefCollectionItem* p = a.procRef.New();
    p->nProc = "PROC-1";
    p->indProc = nfeConv::TvknIndicadorProcesso::ipOutros;
    // The act type came with 4.00.
    if (v400) p->tpAto = nfeConv::TtpAto::taTermoAcordo;
    // indProc and tpAto keep their defaults here, so the layout also judges a process written
    // without an act type.
    a.procRef.New()->nProc = "PROC-2";
    nfe.exporta.xLocDespacho = "RECINTO 1";
    nfe.compra = {"2024NE000123", "PED-9", "CT-1"};
    Tcana& c = nfe.cana;
    c.safra = "2023/2024";
    c.ref = "05/2024";
    for (int dia : {1, 31}) {
      TForDiaCollectionItem* d = c.forDia.New();
      d->dia = dia;
      d->qtde = Currency::FromDouble(10.5);
    }
    // The figures agree again: two days of 10.5 make 21, which with 1000.1234567891 gives
    // 1021.1234567891, and 100 less 1.5 leaves 98.5.
    c.qTotMes = 21;
    c.qTotAnt = 1000.1234567891;
    c.qTotGer = 1021.1234567891;
    *c.deduc.New() = {"TAXA", Currency::FromDouble(1.5)};
    c.vFor = Currency::FromInt(100);
    c.vTotDed = Currency::FromDouble(1.5);
    c.vLiqFor = Currency::FromDouble(98.5);
    for (const CasoEsquema& caso : casos) {
      if (caso.so400 && !v400) continue;
      // A number and a code are passed so that infRespTec goes to the schema with idCSRT and
      // hashCSRT. The other groups get them too.
      const Resultado r = Gerar(nfe, caso.gerar, 7, "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
      // Stops before the validator is handed the marker text, whose failure would say nothing
      // about the layout.
      ASSERT_NE(r.xml, "(ausente)") << caso.caminho;
      EXPECT_EQ(r.alertas, "") << caso.caminho;
      const auto v = ValidarGrupoNoEsquema(caixa, leiaute, caso.caminho, r.xml);
      EXPECT_EQ(v.exitCode, 0) << leiaute << " " << caso.caminho << "\n" << r.xml << "\n" << v.output;
    }
  }
}

// protNFe is declared by the processed-document schema of each package.
TEST_F(ComFusoDosEstados, ProtNFeConformeOsLeiautes) {
  vero::testsupport::TToolSandbox caixa("nfe-fechamento");
  struct Caso {
    const char* leiaute;
    double versao;
  };
  // The version of the note has to match the schema beside it, since it decides both the versao
  // attribute and the form of dhRecbto.
  for (const Caso& c : {Caso{"nfephp-org+sped-nfe/schemes/PL_010_V1.30/procNFe_v4.00.xsd", 4},
                        Caso{"nfephp-org+sped-nfe/schemes/PL_009_V4/procNFe_v3.10.xsd", 3.1}}) {
    TNFe nfe;
    Nota(nfe, c.versao);
    PreencherProtocolo(nfe);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return Xml(w.GerarProtNFe()); });
    // The writer's fragment goes to the schema as it is, without the NFe that precedes it in
    // nfeProc. On failure the message shows the schema, the fragment and the validator's own
    // output.
    const auto v = ValidarGrupoNoEsquema(caixa, c.leiaute, "protNFe", r.xml);
    EXPECT_EQ(v.exitCode, 0) << c.leiaute << "\n" << r.xml << "\n" << v.output;
  }
}

}  // namespace
}  // namespace vero::documents::nfe
