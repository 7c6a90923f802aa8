// ABRASF 1.00 provider writers with groups of their own: ISSIntel (national
// and NBS codes, PIS/COFINS at the end of Valores, the forced rate),
// ISSNatal (NBS code and IBS/CBS group with its summary in Servico),
// ISSSalvador (whole values, its Id, three codes, and its reader) and
// MetropolisWeb (its service group).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/LeiautesNFSe.h"

namespace vero::documents::nfse::testes {
namespace {

// The note is filled first and adjusted second, so ajuste can override any value of the fill. A
// caller that passes nota gets its own note filled and can look at it after the writing; otherwise
// a local note is used and dropped.
TEscrito Gerar(std::string_view classe, void (*ajuste)(TNFSe&) = nullptr, TNFSe* nota = nullptr) {
  TProvedorABRASF p;
  TNFSe local;
  TNFSe& n = nota ? *nota : local;
  PreencherABRASFv1(n);
  if (ajuste) ajuste(n);
  return Escrever(1, classe, p, n);
}

// A fragment that spans several tags also fixes their order and that nothing stands between them.
// A null ajuste writes the note just as filled.
struct Caso {
  const char* caso;
  void (*ajuste)(TNFSe&);
  std::vector<const char*> presentes;
  std::vector<const char*> ausentes;
};

// Each case starts from a newly filled note, so no case sees another's changes. EXPECT lets the
// remaining fragments be checked after a failure, and the trace names the case that failed.
void Conferir(std::string_view classe, std::span<const Caso> casos) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const TEscrito e = Gerar(classe, c.ajuste);
    for (const char* t : c.presentes) EXPECT_TRUE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
    for (const char* t : c.ausentes) EXPECT_FALSE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
  }
}

TEST(ISSIntel, ServiceCodesPisCofinsAndTheForcedRate) {
  // A zero rate is normally left out. The first three cases show that nature 4 alone, or being an
  // optante alone, makes the writer give 0.0000 instead.
  const Caso casos[] = {
      {"não optante, natureza 1, sem alíquota", [](TNFSe& n) { n.Servico.Valores.Aliquota = 0; }, {}, {"<Aliquota>"}},
      {"natureza 4 sem alíquota",
       [](TNFSe& n) {
         n.NaturezaOperacao = TnfseNaturezaOperacao::no4;
         n.Servico.Valores.Aliquota = 0;
       },
       {"<Aliquota>0.0000</Aliquota>"},
       {}},
      {"optante sem alíquota",
       [](TNFSe& n) {
         // The nature stays as filled here, so the forced zero comes from the optante flag.
         n.OptanteSimplesNacional = TnfseSimNao::snSim;
         n.Servico.Valores.Aliquota = 0;
       },
       {"<Aliquota>0.0000</Aliquota>"},
       {}},
      {"códigos nacional e NBS",
       [](TNFSe& n) {
         // The fragment expected below pins the place of both codes: after ItemListaServico and
         // before CodigoCnae.
         n.Servico.CodigoServicoNacional = "010701";
         n.Servico.CodigoNBS = "115022000";
       },
       {"<ItemListaServico>1.07</ItemListaServico><CodigoServicoNacional>010701</CodigoServicoNacional>"
        "<CodigoNbs>115022000</CodigoNbs><CodigoCnae>"},
       {}},
      {"PIS/COFINS zerados",
       nullptr,
       {"</ValorLiquidoNfse><TpRetPisCofins>0</TpRetPisCofins><PisCofinsCst></PisCofinsCst></Valores>",
        "</Valores><ItemListaServico>"},
       {"BcPisCofins", "AliquotaPis"}},
      {"PIS/COFINS preenchidos",
       [](TNFSe& n) {
         // Amounts go out with two decimals and rates with four: 1000 becomes 1000.00, 0.65
         // becomes 0.6500.
         TtribFed& f = n.Servico.Valores.tribFed;
         f.CST = TCST::cst01;
         f.vBCPisCofins = 1000;
         f.pAliqPis = 0.65;
         f.pAliqCofins = 3;
       },
       {"<PisCofinsCst>01</PisCofinsCst><BcPisCofins>1000.00</BcPisCofins><AliquotaPis>0.6500</AliquotaPis>"
        "<AliquotaCofins>3.0000</AliquotaCofins></Valores>"},
       {}},
  };
  Conferir("TNFSeW_ISSIntel", casos);
  // An empty CST is written empty with its alert.
  EXPECT_TRUE(Tem(Gerar("TNFSeW_ISSIntel").Alertas, "PisCofinsCst")) << Gerar("TNFSeW_ISSIntel").Alertas;
}

// Enough data for the IBS/CBS group to be written. No result field is set, so the summary that
// comes with it is all zeros and empty text.
void ComIBSCBS(TNFSe& n) {
  n.IBSCBS.dest.RazaoSocial = "Destinatario";
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
}

TEST(ISSNatal, NbsAlwaysAndTheIbsCbsGroupWithItsSummaryOnlyWithData) {
  // The first case sets only a result field, cLocalidadeIncid, and expects neither group nor
  // summary: a result alone does not open the group.
  const Caso casos[] = {
      {"sem NBS nem IBS/CBS",
       [](TNFSe& n) { n.infNFSe.IBSCBS.cLocalidadeIncid = 2408102; },
       {"<CodigoNbs></CodigoNbs></Servico>"},
       {"resumo", "<IBSCBS>"}},
      {"IBS/CBS sem resultado",
       &ComIBSCBS,
       {"</valores><resumo><cLocalidadeIncid>0000000</cLocalidadeIncid><xLocalidadeIncid></xLocalidadeIncid>"
        "<pRedutor>0.00</pRedutor><valores><vBC>0.00</vBC><uf><pIBSUF>0.00</pIBSUF>",
        "<totCIBS><vTotNF>0.00</vTotNF><gIBS><vIBSTot>0.00</vIBSTot><gIBSUFTot><vDifUF>0.00</vDifUF>",
        "</gIBSMunTot></gIBS><gCBS><vDifCBS>0.00</vDifCBS><vCBS>0.00</vCBS></gCBS></totCIBS></resumo></IBSCBS></"
        "Servico>"},
       {}},
      {"IBS/CBS com resultado",
       [](TNFSe& n) {
         // Needed before the result fields, which without this data would not be written at all.
         ComIBSCBS(n);
         // The dots are dropped on writing: 1.1502.20.00 becomes 115022000.
         n.Servico.CodigoNBS = "1.1502.20.00";
         n.infNFSe.IBSCBS.cLocalidadeIncid = 2408102;
         n.infNFSe.IBSCBS.xLocalidadeIncid = "Natal";
         n.infNFSe.IBSCBS.totCIBS.gCBS.vDifCBS = 1.25;
       },
       {"<CodigoNbs>115022000</CodigoNbs><IBSCBS>",
        "<cLocalidadeIncid>2408102</cLocalidadeIncid>"
        "<xLocalidadeIncid>Natal</xLocalidadeIncid>",
        "<vDifCBS>1.25</vDifCBS>"},
       {}},
  };
  Conferir("TNFSeW_ISSNatal", casos);
  // This note has no name for the place and no NBS code. Both elements are still written, empty,
  // and each must leave an alert that names it.
  const TEscrito e = Gerar("TNFSeW_ISSNatal", &ComIBSCBS);
  EXPECT_TRUE(Tem(e.Alertas, "xLocalidadeIncid")) << e.Alertas;
  EXPECT_TRUE(Tem(e.Alertas, "CodigoNbs")) << e.Alertas;
}

TEST(ISSSalvador, WholeValuesItsIdAndTheThreeCodes) {
  TNFSe n;
  const Caso casos[] = {
      {"valores inteiros e decimais",
       [](TNFSe& n) {
         // The Id is "rps" plus the number as text, so the leading zeros stay: rps000045.
         n.IdentificacaoRps.Numero = "000045";
         // A whole amount loses its decimals, 300 and not 300.00, while 12.5 below keeps two
         // places as 12.50.
         n.Servico.Valores.ValorServicos = 300;
         n.Servico.Valores.ValorIss = 12.5;
       },
       {"<InfRps id=\"rps000045\">", "<ValorServicos>300</ValorServicos>", "<ValorIss>12.50</ValorIss>"},
       {"300.00", "NBS", "cClassTrib", "INDOP"}},
      {"códigos",
       [](TNFSe& n) {
         n.Servico.CodigoNBS = "115022000";
         n.Servico.cClassTrib = "000001";
         n.Servico.INDOP = "020101";
       },
       {"</CodigoMunicipio><NBS>115022000</NBS><cClassTrib>000001</cClassTrib><INDOP>020101</INDOP></Servico>"},
       {}},
  };
  Conferir("TNFSeW_ISSSalvador", casos);
  // The RPS passes the provider's schema; the three codes, which it
  // predates, are its only difference.
  const std::string xsd = EsquemasMunicipais() + "SALVADOR_BA/nfse_salvador.xsd";
  EXPECT_EQ(Esquema(LoteV1(Gerar("TNFSeW_ISSSalvador").Xml), xsd), "");
  // casos[1] is the case with the codes; reordering the table changes what is checked here. Only
  // NBS is looked for, the first of the three in document order.
  const std::string erro = Esquema(LoteV1(Gerar("TNFSeW_ISSSalvador", casos[1].ajuste).Xml), xsd);
  EXPECT_TRUE(Tem(erro, "Element '{" + kNameSpaceABRASF + "}NBS': This element is not expected.")) << erro;
}

TEST(ISSSalvador, ReaderTakesTheCodesBesideServicoAndOurRpsInsideIt) {
  TProvedorABRASF p;
  // %1 stands beside Servico and %2 inside it, so the same document can carry the codes in either
  // place.
  const std::string nfse =
      "<CompNfse xmlns=\"" + kNameSpaceABRASF +
      "\"><Nfse><InfNfse><Numero>5</Numero>%1"
      "<Servico><Valores><ValorServicos>10</ValorServicos></Valores>%2</Servico></InfNfse></Nfse></CompNfse>";
  // Works on a copy, leaving the template whole for the next call. %1 is replaced first, so the
  // text for it must not itself contain %2.
  auto com = [&](const std::string& fora, const std::string& dentro) {
    std::string t = nfse;
    t.replace(t.find("%1"), 2, fora);
    t.replace(t.find("%2"), 2, dentro);
    return t;
  };
  TNFSe n;
  // In a CompNfse an NBS inside Servico is ignored. The same note is read into again below, so the
  // empty value checked here also shows that 222 comes from the second document.
  Ler(1, "TNFSeR_ISSSalvador", p, com("", "<NBS>111</NBS>"), n);
  EXPECT_EQ(n.Servico.CodigoNBS, "");
  Ler(1, "TNFSeR_ISSSalvador", p, com("<NBS>222</NBS><INDOP>030101</INDOP>", ""), n);
  EXPECT_EQ(n.Servico.CodigoNBS, "222");
  EXPECT_EQ(n.Servico.INDOP, "030101");
  // Our own RPS, written and read back, written the same.
  TNFSe original;
  const TEscrito e = Gerar(
      "TNFSeW_ISSSalvador",
      [](TNFSe& x) {
        x.Servico.CodigoNBS = "115022000";
        x.Servico.cClassTrib = "000001";
        x.Servico.INDOP = "020101";
      },
      &original);
  TNFSe lida;
  // Here the codes stand inside Servico, the place ignored above for a CompNfse; in an RPS the
  // reader must take them from there.
  Ler(1, "TNFSeR_ISSSalvador", p, e.Xml, lida);
  EXPECT_EQ(lida.Servico.CodigoNBS, "115022000");
  EXPECT_EQ(lida.Servico.cClassTrib, "000001");
  EXPECT_EQ(lida.Servico.INDOP, "020101");
  // An empty list means that the note as read writes the same XML, which also catches losses in
  // fields not compared one by one.
  EXPECT_EQ(Diferencas(e.Xml, Escrever(1, "TNFSeW_ISSSalvador", p, lida).Xml), std::vector<std::string>{});
}

TEST(MetropolisWeb, ServiceGroupCarriesTheReformCodesBeforeTheDescription) {
  // IndOp and CclassTrib are written even when empty, whereas CodigoNbs appears only with a value.
  const Caso casos[] = {
      {"sem IBS/CBS",
       nullptr,
       {"<CodigoTributacaoMunicipio>0107</CodigoTributacaoMunicipio><IndOp></IndOp><CclassTrib></CclassTrib>"
        "<Discriminacao>Suporte tecnico</Discriminacao><CodigoMunicipio>3550308</CodigoMunicipio></Servico>"},
       {"InformacoesComplementares", "CodigoNbs"}},
      {"com códigos",
       [](TNFSe& n) {
         // The NBS code comes from Servico but the other two from the IBSCBS group, unlike
         // ISSSalvador, which takes all three from Servico.
         n.Servico.CodigoNBS = "115022000";
         n.IBSCBS.cIndOp = "020101";
         n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
       },
       {"<CodigoNbs>115022000</CodigoNbs><IndOp>020101</IndOp><CclassTrib>000001</CclassTrib><Discriminacao>"},
       {}},
  };
  Conferir("TNFSeW_MetropolisWeb", casos);
  // The two elements written empty for a plain note each leave an alert.
  const std::string alertas = Gerar("TNFSeW_MetropolisWeb").Alertas;
  EXPECT_TRUE(Tem(alertas, "IndOp")) << alertas;
  EXPECT_TRUE(Tem(alertas, "CclassTrib")) << alertas;
}

TEST(ABRASF1Variantes, BadInputGetsTheReadersErrors) {
  TProvedorABRASF p;
  for (const char* classe : {"TNFSeR_ISSSalvador", "TNFSeR_MetropolisWeb"}) {
    SCOPED_TRACE(classe);
    // Empty input has a fixed message. For unclosed tags and for text without a root element it is
    // enough that some error comes back.
    EXPECT_EQ(ErroAoLer(1, classe, p, ""), "Arquivo xml não carregado.");
    EXPECT_NE(ErroAoLer(1, classe, p, "<Rps><InfRps>"), "");
    EXPECT_NE(ErroAoLer(1, classe, p, "sem raiz"), "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
