// The identification, payment and process groups: each written from a
// small model and compared with the layout's element order, sizes and
// occurrences; the list bounds as alerts; some groups judged by xmllint
// against the layout's own types.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/esocial/eSocialGrupos.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial {
namespace {

using VozuDFeConversao::TVozuTipoAmbiente;

// Pairs a generator with the group writer that fills it, and lets a test choose layout version,
// employer type and environment, since the identification groups depend on them. Successive Gerar
// calls on one object append to the same text, which some tests use to compare several groups at
// once. Others build a new object for each case to start from empty XML and no alerts.
struct TGeracao {
  // Declared first on purpose: grupos is constructed with this object, and members are initialised
  // in the order they are declared.
  TGerador gerador;
  TGruposeSocial grupos;
  explicit TGeracao(TVersaoeSocial v = TVersaoeSocial::veS01_03_00,
                    TEmpregador tipo = TEmpregador::tePessoaJuridica,
                    TVozuTipoAmbiente amb = TVozuTipoAmbiente::taHomologacao)
      : grupos(gerador, v, tipo, amb) {
    // Alerts read as tag, description and message between bars. A field without a description
    // leaves two bars side by side, as in "verProc||Nenhum valor informado".
    gerador.Opcoes().FormatoAlerta = "%TAG%|%DESCRICAO%|%MSG%";
  }
  const std::string& xml() const { return gerador.ArquivoFormatoXML(); }
  std::vector<std::string> alertas() const {
    std::vector<std::string> r;
    for (int i = 0; i < gerador.ListaDeAlertas().Count(); ++i) r.push_back(gerador.ListaDeAlertas()[i]);
    return r;
  }
};

std::string Esquema() { return std::string(VERO_TESTDATA_DIR) + "/esocial-grupos/grupos.xsd"; }

// Runs xmllint on the fragment in a sandbox folder and expects exit code 0. The fragment must have
// exactly one root element, so a text of several sibling groups cannot be passed. On failure the
// tool's error text and the XML are printed.
void NoEsquema(const std::string& xml) {
  vero::testsupport::TToolSandbox pasta("esocial-grupos");
  pasta.Write("grupo.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + Esquema() + "' grupo.xml");
  EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-err.txt") << xml;
}

TEST(GruposeSocialIdentificacao, IdeEventoTomaOAmbienteDoComponente) {
  struct Caso {
    TVozuTipoAmbiente amb;
    bool grupo;
    const char* esperado;
  };
  // The environment given to the constructor decides tpAmb: taHomologacao gives 2 and taProducao
  // gives 1. With the flag false the same three elements are written without the ideEvento around
  // them.
  const Caso casos[] = {
      {TVozuTipoAmbiente::taHomologacao, true,
       "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"},
      {TVozuTipoAmbiente::taProducao, true,
       "<ideEvento><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"},
      {TVozuTipoAmbiente::taProducao, false, "<tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc>"},
  };
  for (const Caso& c : casos) {
    TGeracao g(TVersaoeSocial::veS01_03_00, TEmpregador::tePessoaJuridica, c.amb);
    TIdeEvento ide;
    // Only verProc is set on the model. procEmi comes out as its default, 1.
    ide.verProc = "Vero 1.0";
    g.grupos.GerarIdeEvento(ide, c.grupo);
    EXPECT_EQ(g.xml(), c.esperado);
  }
}

TEST(GruposeSocialIdentificacao, IdeEvento2ReciboSemIndicadorEGuia) {
  TGeracao g;
  TIdeEvento2 ide;
  ide.indRetif = tpIndRetificacao::ireRetificacao;
  ide.nrRecibo = "1.2.0000000000000000001";
  ide.indGuia = "1";
  // The model asks for a rectification, yet with these flags indRetif is not written, while the
  // receipt and the guide are. The receipt therefore does not depend on the indicator being shown.
  g.grupos.GerarIdeEvento2(ide, true, false, true);
  EXPECT_EQ(g.xml(),
            "<ideEvento><nrRecibo>1.2.0000000000000000001</nrRecibo><indGuia>1</indGuia>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc/></ideEvento>");
  // verProc was left empty: the element is still written, as <verProc/>, and the missing value is
  // reported as the only alert.
  EXPECT_EQ(g.alertas(), std::vector<std::string>{"verProc||Nenhum valor informado"});
}

TEST(GruposeSocialIdentificacao, IdeEvento3E4NaOrdemDoLeiaute) {
  TGeracao g;
  TIdeEvento3 ide3;
  ide3.indApuracao = tpIndApuracao::iapuAnual;
  // Four characters are below the minimum length for perApur. The value is written all the same
  // and the alert quotes it in brackets, so a caller has to look at the alerts to notice it.
  ide3.perApur = "2024";
  ide3.indGuia = "1";
  ide3.verProc = "1";
  g.grupos.GerarIdeEvento3(ide3, true, true, true);
  EXPECT_EQ(g.xml(),
            "<ideEvento><indRetif>1</indRetif><indApuracao>2</indApuracao><perApur>2024</perApur>"
            "<indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>");
  EXPECT_EQ(g.alertas(), std::vector<std::string>{"perApur||Tamanho menor que o mínimo permitido [2024]"});

  TGeracao g4;
  TIdeEvento4 ide4;
  ide4.perApur = "2024-03";
  ide4.verProc = "1";
  // perApur is filled, but with these flags neither it nor indApuracao reaches the text; only the
  // three common elements remain.
  g4.grupos.GerarIdeEvento4(ide4, false, true);
  EXPECT_EQ(g4.xml(), "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>");
}

TEST(GruposeSocialIdentificacao, IdeEmpregadorRaizOuNumeroInteiro) {
  struct Caso {
    TEmpregador tipo;
    tpTpInsc tpInsc;
    const char* nr;
    const char* esperado;
    size_t alertas;
  };
  // The employer type decides how much of a CNPJ is written. A legal entity and the Union give the
  // first 8 digits, so 12345678000199 becomes 12345678, while a federal executive body keeps all
  // 14. A CPF is written whole.
  const Caso casos[] = {
      {TEmpregador::tePessoaJuridica, tpTpInsc::tiCNPJ, "12345678000199",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>", 0},
      {TEmpregador::teUniao, tpTpInsc::tiCNPJ, "12345678000199",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>", 0},
      {TEmpregador::teOrgaoPublicoExecutivoFederal, tpTpInsc::tiCNPJ, "12345678000199",
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc></ideEmpregador>", 0},
      // A CPF is shorter than the field's 14: written, with an alert.
      {TEmpregador::tePessoaFisica, tpTpInsc::tiCPF, "12345678909",
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>", 1},
  };
  for (const Caso& c : casos) {
    TGeracao g(TVersaoeSocial::veS01_03_00, c.tipo);
    TIdeEmpregador ide;
    ide.tpInsc = c.tpInsc;
    ide.nrInsc = c.nr;
    g.grupos.GerarIdeEmpregador(ide);
    EXPECT_EQ(g.xml(), c.esperado);
    EXPECT_EQ(g.alertas().size(), c.alertas);
    // The CPF case is validated too: its alert does not mean that the schema refuses the group.
    NoEsquema(g.xml());
  }
}

TEST(GruposeSocialIdentificacao, PeriodoEOperacao) {
  TGeracao g;
  TIdePeriodo p;
  p.iniValid = "2024-01";
  // The caller names the element, so one writer serves several period groups. The end of validity
  // is not set and leaves no element behind.
  g.grupos.GerarIdePeriodo(p, "novaValidade");
  EXPECT_EQ(g.xml(), "<novaValidade><iniValid>2024-01</iniValid></novaValidade>");
  NoEsquema(g.xml());

  // The last row uses a number that matches none of the three modes listed above it. It must be
  // treated as an inclusion.
  const std::pair<tpModoLancamento, const char*> modos[] = {
      {tpModoLancamento::mlInclusao, "<inclusao></inclusao>"},
      {tpModoLancamento::mlAlteracao, "<alteracao></alteracao>"},
      {tpModoLancamento::mlExclusao, "<exclusao></exclusao>"},
      {static_cast<tpModoLancamento>(7), "<inclusao></inclusao>"},
  };
  for (const auto& [modo, esperado] : modos) {
    TGeracao o;
    o.grupos.GerarAberturaOperacao(modo);
    // Opening and closing each choose their tag from the mode, so callers must pass the same value
    // to both. Their fallback must also agree, or an unlisted mode would give a closing tag that
    // does not match.
    o.grupos.GerarFechamentoOperacao(modo);
    EXPECT_EQ(o.xml(), esperado);
  }
}

TEST(GruposeSocialIdentificacao, VinculoMatriculaConformeACategoria) {
  TIdeVinculo v;
  v.cpfTrab = "12345678909";
  v.matricula = "M1";
  // The category steers the registration number: with 701, GerarIdeVinculo leaves out matricula
  // even though M1 is filled, and writes codCateg.
  v.codCateg = 701;
  {
    TGeracao g;
    g.grupos.GerarIdeVinculo(v, true, false);
    EXPECT_EQ(g.xml(), "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>701</codCateg></ideVinculo>");
  }
  {
    TGeracao g;
    // This variant writes matricula in spite of category 701, and with these flags there is no
    // codCateg.
    g.grupos.GerarIdeVinculoNaoObrig(v, true, true);
    EXPECT_EQ(g.xml(), "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M1</matricula></ideVinculo>");
  }
  {
    TGeracao g;
    // Changes the model shared by the blocks above, so this case has to stay after those that rely
    // on 701. With 101 the registration number is written.
    v.codCateg = 101;
    g.grupos.GerarIdeVinculo(v, false, false);
    EXPECT_EQ(g.xml(), "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M1</matricula></ideVinculo>");
    NoEsquema(g.xml());
  }
}

TEST(GruposeSocialIdentificacao, FolhaSoComPeriodo) {
  TIdeFolhaPagto f;
  TGeracao vazio;
  // Both writers must stay silent while perApur is empty. They share one generator, so a single
  // comparison with the empty text covers the two calls.
  vazio.grupos.GerarIdeFolhaPagto(f);
  vazio.grupos.GerarIdeFolhaPagtoPerApur(f);
  EXPECT_EQ(vazio.xml(), "");
  f.perApur = "2024-05";
  TGeracao g;
  g.grupos.GerarIdeFolhaPagto(f);
  // The second form writes the period without indApuracao. Its text follows the first group in the
  // same generator.
  g.grupos.GerarIdeFolhaPagtoPerApur(f);
  EXPECT_EQ(g.xml(),
            "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-05</perApur></ideFolhaPagto>"
            "<ideFolhaPagto><perApur>2024-05</perApur></ideFolhaPagto>");
}

TEST(GruposeSocialProcessos, AliqGilRat) {
  // Left at its defaults, it stands for an employer with a CNPJ; the other inscription is switched
  // to a CPF below.
  TInscricao cnpj;
  TInscricao cpf;
  cpf.tpInsc = tpTpInsc::tiCPF;
  {
    TGeracao g;
    TAliqGilRat a;
    // An untouched rate object for a CNPJ employer and a CNPJ establishment writes nothing, not
    // even an empty group.
    g.grupos.GerarAliqGilRat(cnpj, tpTpInsc::tiCNPJ, a, "aliqGilrat");
    EXPECT_EQ(g.xml(), "");
  }
  {
    // A RAT process object without a number: no aliqRat, but its group.
    TGeracao g;
    TAliqGilRat a;
    a.fap = 1.5;
    // Calling the accessor is enough to create the process object, and its presence alone makes
    // the writer emit procAdmJudRat. Code that only wants to look at the process should not call
    // it lightly.
    a.procAdmJudRat();
    g.grupos.GerarAliqGilRat(cnpj, tpTpInsc::tiCNPJ, a, "aliqGilrat");
    // fap is written with four decimals, so 1.5 becomes 1.5000. The empty process number still
    // gives an element.
    EXPECT_EQ(g.xml(),
              "<aliqGilrat><fap>1.5000</fap><procAdmJudRat><tpProc>1</tpProc><nrProc/></procAdmJudRat></aliqGilrat>");
  }
  {
    TGeracao g;
    TAliqGilRat a;
    a.aliqRat = tpAliqRat::arat3;
    a.procAdmJudRat().nrProc = "0001";
    // Repeated calls reach the same object: the number set one line earlier and this type end up
    // in one group.
    a.procAdmJudRat().tpProc = tpTpProc::tpJudicial;
    a.procAdmJudFap().nrProc = "0002";
    // Here a CPF employer has an establishment of type 4. The rate and both processes are written,
    // RAT before FAP, while fap itself was never set and is left out.
    g.grupos.GerarAliqGilRat(cpf, tpTpInsc::tiCNO, a, "aliqGilrat");
    EXPECT_EQ(g.xml(),
              "<aliqGilrat><aliqRat>3</aliqRat><procAdmJudRat><tpProc>2</tpProc><nrProc>0001</nrProc></procAdmJudRat>"
              "<procAdmJudFap><tpProc>1</tpProc><nrProc>0002</nrProc></procAdmJudFap></aliqGilrat>");
  }
  {
    // An establishment of type 4 alone opens the group; fap 0 is left out.
    TGeracao g;
    TAliqGilRat a;
    g.grupos.GerarAliqGilRat(cnpj, tpTpInsc::tiCNO, a, "aliqGilrat");
    EXPECT_EQ(g.xml(), "<aliqGilrat></aliqGilrat>");
  }
}

TEST(GruposeSocialProcessos, SuspensaoEProcessosJudiciais) {
  TGeracao g;
  TProcesso p;
  p.nrProc = "12345";
  // The element name is an argument, so other suspension groups can share this writer. Only the
  // process number is filled, and only it is written.
  g.grupos.GerarProcessoSuspensao("infoSuspensao", p);
  EXPECT_EQ(g.xml(), "<infoSuspensao><nrProc>12345</nrProc></infoSuspensao>");

  TProcJudTrabCollection l;
  TProcJudTrabCollectionItem& i = l.New();
  i.tpTrib = tpTpTrib::ttContribSociais;
  i.nrProcJud = "00000000000000000001";
  i.codSusp = "12";
  TGeracao a;
  a.grupos.GerarProcJudTrab(l, true);
  EXPECT_EQ(a.xml(),
            "<procJudTrab><tpTrib>2</tpTrib><nrProcJud>00000000000000000001</nrProcJud><codSusp>12</codSusp></procJudTrab>");
  NoEsquema(a.xml());
  TGeracao b;
  // The flag controls tpTrib alone: the same item loses that element, and the number and
  // suspension code stay.
  b.grupos.GerarProcJudTrab(l, false);
  EXPECT_EQ(b.xml(), "<procJudTrab><nrProcJud>00000000000000000001</nrProcJud><codSusp>12</codSusp></procJudTrab>");
}

TEST(GruposeSocialListas, LimitesComoAlertasSemCortar) {
  struct Caso {
    const char* nome;
    int itens;
    const char* alerta;
  };
  // Each list holds exactly one item more than its limit, such as 100 for 99 or 32 for 31, so a
  // limit moved up by one would make the alert vanish and the case fail.
  const Caso casos[] = {
      {"procJudTrab", 100, "procJudTrab|Lista de Processos Judiciais|Número de ocorrências maior que o máximo permitido - Máximo 99"},
      {"remunOutrEmpr", 11,
       "remunOutrEmpr|Lista de Informações de Remuneração|Número de ocorrências maior que o máximo permitido - Máximo 10"},
      {"ideEstabLot", 25,
       "ideEstabLot|Lista de Identificação de Estabecimentos/Lotação|Número de ocorrências maior que o máximo permitido - "
       "Máximo 24"},
      {"itensRemun", 201, "itensRemun|Lista de itensRemun|Número de ocorrências maior que o máximo permitido - Máximo 200"},
      {"ideAdv", 100, "ideAdv|Identificação dos advogados|Número de ocorrências maior que o máximo permitido - Máximo 99"},
      {"infoInterm", 32,
       "infoInterm|Informações relativas ao trabalho intermitente|Número de ocorrências maior que o máximo permitido - "
       "Máximo 31"},
  };
  for (const Caso& c : casos) {
    TGeracao g;
    const std::string nome = c.nome;
    // -1 means that as many elements as items are expected. A branch whose writer skips items sets
    // the real number instead.
    int escritos = -1;
    if (nome == "procJudTrab") {
      TProcJudTrabCollection l;
      for (int k = 0; k < c.itens; ++k) l.New() = {tpTpTrib::ttIRRF, "1", "1"};
      g.grupos.GerarProcJudTrab(l);
    } else if (nome == "remunOutrEmpr") {
      // Items without an amount are skipped, yet counted.
      TInfoMV mv;
      for (int k = 0; k < c.itens; ++k) mv.remunOutrEmpr.New().vlrRemunOE = k < 2 ? 10 : 0;
      g.grupos.GerarInfoMV(mv);
      // Only the first two of the 11 items carry an amount, so two elements are expected, while
      // the alert still measures 11 against 10.
      escritos = 2;
    } else if (nome == "ideEstabLot") {
      TideEstabLotCollection l;
      for (int k = 0; k < c.itens; ++k) l.New();
      g.grupos.GerarIdeEstabLot(l);
    } else if (nome == "itensRemun") {
      TRubricaCollection l;
      for (int k = 0; k < c.itens; ++k) l.New().vrRubr = 1;
      g.grupos.GerarItensRemun(l, "itensRemun");
    } else if (nome == "ideAdv") {
      TInfoRRA rra;
      for (int k = 0; k < c.itens; ++k) rra.ideAdv().New();
      g.grupos.GerarInfoRRA(rra);
    } else {
      TinfoIntermCollection l;
      for (int k = 0; k < c.itens; ++k) l.New().dia = 1;
      g.grupos.GerarInfoInterm(l);
    }
    size_t abertos = 0;
    // Searching for the name with both brackets counts opening tags only, and leaves out closing
    // tags and longer names that begin alike. Moving on by p + 1 keeps the loop from finding the
    // same tag again.
    for (size_t p = g.xml().find("<" + nome + ">"); p != std::string::npos; p = g.xml().find("<" + nome + ">", p + 1))
      ++abertos;
    EXPECT_EQ(abertos, static_cast<size_t>(escritos < 0 ? c.itens : escritos)) << nome;
    const std::vector<std::string> alertas = g.alertas();
    // The items are barely filled and may raise alerts of their own, so the list is not compared
    // whole. The limit alert has to be there exactly once, not once for each extra item.
    EXPECT_EQ(std::count(alertas.begin(), alertas.end(), std::string(c.alerta)), 1) << nome;
  }
}

TEST(GruposeSocialFolha, EstabelecimentoComItensEPartes) {
  TideEstabLotCollection l;
  TideEstabLotItem& e = l.New();
  // The codes in the text come from the enumerations: tiCNO gives 4, tpdeConsignado gives 1 and
  // geAposentadoria25 gives 4. Quantities and amounts take two decimals, so 1234.5 becomes
  // 1234.50.
  e.tpInsc = tpTpInsc::tiCNO;
  e.nrInsc = "123456789012";
  e.codLotacao = "L1";
  TRubricaCollectionItem& r = e.detVerbas.New();
  r.codRubr = "R1";
  r.ideTabRubr = "T1";
  r.qtdRubr = 2;
  r.vrRubr = 1234.5;
  r.indApurIR = tpIndApurIR::iaiSituacaoEspecial;
  r.descFolha.tpDesc = TtpDesc::tpdeConsignado;
  r.descFolha.instFinanc = "001";
  r.descFolha.nrDoc = "99";
  e.infoAgNocivo().grauExp = tpGrauExp::geAposentadoria25;
  e.infoSimples();  // asked for but not informed: left out
  TGeracao g;
  g.grupos.GerarIdeEstabLot(l);
  EXPECT_EQ(g.xml(),
            "<ideEstabLot><tpInsc>4</tpInsc><nrInsc>123456789012</nrInsc><codLotacao>L1</codLotacao>"
            "<detVerbas><codRubr>R1</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>2.00</qtdRubr><vrRubr>1234.50</vrRubr>"
            "<indApurIR>1</indApurIR><descFolha><tpDesc>1</tpDesc><instFinanc>001</instFinanc><nrDoc>99</nrDoc></descFolha>"
            "</detVerbas><infoAgNocivo><grauExp>4</grauExp></infoAgNocivo></ideEstabLot>");
  // The message is built only when the check fails, that is when there is an alert, so front() is
  // not reached on an empty list.
  EXPECT_TRUE(g.alertas().empty()) << g.alertas().front();
}

TEST(GruposeSocialFolha, InfoIntermHorasSoDesdeAVersao13) {
  TinfoIntermCollection l;
  TinfoIntermCollectionItem& i = l.New();
  i.dia = 5;
  i.hrsTrab = "0800";
  TGeracao novo(TVersaoeSocial::veS01_03_00);
  novo.grupos.GerarInfoInterm(l);
  EXPECT_EQ(novo.xml(), "<infoInterm><dia>5</dia><hrsTrab>0800</hrsTrab></infoInterm>");
  NoEsquema(novo.xml());
  // One layout version earlier hrsTrab is dropped although it is filled, and the item itself is
  // still written with its day.
  TGeracao antigo(TVersaoeSocial::veS01_02_00);
  antigo.grupos.GerarInfoInterm(l);
  EXPECT_EQ(antigo.xml(), "<infoInterm><dia>5</dia></infoInterm>");
  TGeracao vazio;
  // An empty list leaves no trace: no empty infoInterm is written.
  vazio.grupos.GerarInfoInterm(TinfoIntermCollection{});
  EXPECT_EQ(vazio.xml(), "");
}

TEST(GruposeSocialOutros, EmitenteConformeOEvento) {
  TEmitente e;
  e.nmEmit = "Dra. Ana";
  e.ideOC = tpIdeOC::idCRM;
  e.nrOC = "1234";
  e.ufOC = "SP";
  // The event decides how the council number appears: S2210 writes nrOC, S2230 writes nrOc with a
  // small c, and S2220 leaves it out. XML names are case-sensitive, so the two spellings must not
  // be merged.
  const std::pair<TTipoEvento, const char*> casos[] = {
      {TTipoEvento::teS2210, "<emitente><nmEmit>Dra. Ana</nmEmit><ideOC>1</ideOC><nrOC>1234</nrOC><ufOC>SP</ufOC></emitente>"},
      {TTipoEvento::teS2230, "<emitente><nmEmit>Dra. Ana</nmEmit><ideOC>1</ideOC><nrOc>1234</nrOc><ufOC>SP</ufOC></emitente>"},
      {TTipoEvento::teS2220, "<emitente><nmEmit>Dra. Ana</nmEmit><ideOC>1</ideOC><ufOC>SP</ufOC></emitente>"},
  };
  for (const auto& [tipo, esperado] : casos) {
    TGeracao g;
    g.grupos.GerarEmitente(e, tipo);
    EXPECT_EQ(g.xml(), esperado);
  }
}

TEST(GruposeSocialOutros, NotasComAtributosEscapados) {
  TNfsColecao l;
  TNfsItem& n = l.New();
  // Carries an ampersand and a quote, and the next field angle brackets, because these values are
  // written as attributes, where such characters would break the markup unless escaped.
  n.serie = "A&\"1";
  n.nrDocto = "<42>";
  n.dtEmisNF = vero::rtl::EncodeDate(2024, 3, 5);
  n.vlrBruto = 1500.5;
  // Amounts are rounded to two decimals, so 1.234 becomes 1.23. Amounts that were not set are
  // still written, as 0.00.
  n.vrCPDescPR = 1.234;
  TNfsItem& m = l.New();
  m.serie = "1";
  m.nrDocto = "7";
  m.dtEmisNF = vero::rtl::EncodeDate(2024, 12, 31);
  TGeracao g;
  g.grupos.GerarNfs(l);
  EXPECT_EQ(g.xml(),
            "<nfs serie=\"A&amp;&quot;1\" nrDocto=\"&lt;42&gt;\" dtEmisNF=\"2024-03-05\" vlrBruto=\"1500.50\" "
            "vrCPDescPR=\"1.23\" vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\"></nfs>"
            "<nfs serie=\"1\" nrDocto=\"7\" dtEmisNF=\"2024-12-31\" vlrBruto=\"0.00\" vrCPDescPR=\"0.00\" "
            "vrRatDescPR=\"0.00\" vrSenarDesc=\"0.00\"></nfs>");
  vero::testsupport::TToolSandbox pasta("esocial-nfs");
  // The two nfs elements are siblings, and an XML document allows only one root, so they are
  // wrapped in <r> before parsing.
  pasta.Write("nfs.xml", "<r>" + g.xml() + "</r>");
  // Reads the attribute back through a real parser, which shows that the escaped text returns to
  // the original value. xmllint ends its output with a line break, so that is trimmed before
  // comparing.
  const auto r = pasta.Run("xmllint --xpath 'string(//nfs[1]/@serie)' nfs.xml");
  std::string serie = r.output;
  while (!serie.empty() && serie.back() == '\n') serie.pop_back();
  EXPECT_EQ(serie, "A&\"1");
}

TEST(GruposeSocialOutros, RespInfPerAntEQuarentena) {
  // Uses veS01_00_00 because the quarantine group is still written there. The three kinds of group
  // below gather in this one generator and are compared together, in call order.
  TGeracao g(TVersaoeSocial::veS01_00_00);
  TIdeRespInf r;
  r.nmResp = "Ana";
  r.cpfResp = "12345678909";
  r.telefone = "11999999999";
  g.grupos.GerarIdeRespInf(r);
  TperAnt p;
  p.perRefAjuste = "2024-01";
  // Shorter than the minimum for a receipt: it is written unchanged and gives the only alert of
  // this test.
  p.nrRec1210Orig = "1.1.000000000000000001";
  g.grupos.GerarPerAnt(p);
  TQuarentena q;
  // Without an end date the group is left out, so the text must hold one quarentena, from the
  // second call, and not two.
  g.grupos.GerarQuarentena(q);
  q.dtFimQuar = vero::rtl::EncodeDate(2024, 6, 30);
  g.grupos.GerarQuarentena(q);
  EXPECT_EQ(g.xml(),
            "<ideRespInf><nmResp>Ana</nmResp><cpfResp>12345678909</cpfResp><telefone>11999999999</telefone></ideRespInf>"
            "<perAnt><perRefAjuste>2024-01</perRefAjuste><nrRec1210Orig>1.1.000000000000000001</nrRec1210Orig></perAnt>"
            "<quarentena><dtFimQuar>2024-06-30</dtFimQuar></quarentena>");
  EXPECT_EQ(g.alertas(), std::vector<std::string>{
                             "nrRec1210Orig||Tamanho menor que o mínimo permitido [1.1.000000000000000001]"});
  TGeracao depois(TVersaoeSocial::veS01_01_00);
  // The same filled model gives nothing from this layout version, so here the version and not the
  // date removes the group.
  depois.grupos.GerarQuarentena(q);
  EXPECT_EQ(depois.xml(), "");
}

TEST(GruposeSocialOutros, InfoRRAComCustasEAdvogado) {
  TInfoRRA rra;
  rra.tpProcRRA = tpTpProcRRA::tprraJudicial;
  rra.descRRA = "Acordo";
  rra.qtdMesesRRA = 12;
  // The accessor creates the costs group on first use. Only the court costs are filled, so
  // despProcJud holds that one element.
  rra.despProcJud().vlrDespCustas = 10;
  TIdeAdvCollectionItem& a = rra.ideAdv().New();
  a.nrInsc = "12345678000199";
  a.vlrAdv = 50;
  TGeracao g;
  g.grupos.GerarInfoRRA(rra);
  // The number of months takes one decimal, 12.0, unlike the amounts with two. The lawyer's tpInsc
  // was not set and comes out as 1.
  EXPECT_EQ(g.xml(),
            "<infoRRA><tpProcRRA>2</tpProcRRA><descRRA>Acordo</descRRA><qtdMesesRRA>12.0</qtdMesesRRA>"
            "<despProcJud><vlrDespCustas>10.00</vlrDespCustas></despProcJud>"
            "<ideAdv><tpInsc>1</tpInsc><nrInsc>12345678000199</nrInsc><vlrAdv>50.00</vlrAdv></ideAdv></infoRRA>");
}

}  // namespace
}  // namespace vero::documents::esocial
