// The totals group of the NF-e writer: ICMS, services, withheld taxes and
// the grand total, by layout version.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/GrupoNoEsquema.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/nfe/EscritaTeste.h"

namespace vero::documents::nfe {
namespace {

using testes::Alertas;

using testes::kLeiaute310;
using testes::kLeiaute400;
using testes::ValidarGrupoNoEsquema;
using vero::rtl::EncodeDate;

// Sets the layout version, which decides the fields each group writes, plus a few identification
// fields. The totals stay at their defaults, so each test fills just the values it is about.
void Nota(TNFe& nfe, double versao) {
  nfe.infNFe.versao = versao;
  nfe.ide.cUF = 35;
  nfe.ide.mod = 55;
  nfe.emit.CNPJCPF = "11222333000181";
}

// The output of one generator call, kept as plain text so that a failed comparison prints both
// sides in full.
struct Resultado {
  std::string xml;
  std::string alertas;
};

// Runs one group generator on a fresh writer, so alerts from an earlier case cannot leak into this
// one. The generator returns an owned node, and a null node becomes "(ausente)", which no real XML
// can equal. Alerts are read after the generator has run, because running it is what produces
// them.
template <typename Gerador>
Resultado Gerar(TNFe& nfe, Gerador gerar) {
  TNFeXmlWriter w(nfe);
  // The four parts joined by bars give the alert texts the tests compare, such as
  // "W22a|dCompet|Data da Prestação do Serviço|Nenhum valor informado".
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%";
  const std::unique_ptr<TVozuXmlNode> no = gerar(w);
  Resultado r{no ? no->OuterXml() : "(ausente)", ""};
  r.alertas += Alertas(w);
  return r;
}

// Lists the child tags in document order, separated by single spaces, to check presence and order
// without the values. A null node gives "(ausente)", while a node with no children gives an empty
// string.
std::string Filhos(const TVozuXmlNode* no) {
  if (no == nullptr) return "(ausente)";
  std::string r;
  // The parentheses matter: without them the + would bind to the " " branch alone, the first name
  // would be dropped and r would stay empty for the whole loop.
  for (const TVozuXmlNode* f : no->ChildNodes()) r += (r.empty() ? "" : " ") + f->Name();
  return r;
}

Currency Valor(double v) { return Currency::FromDouble(v); }

// Every ICMS total zero: which fields each layout writes.
TEST(GerarICMSTotTest, CamposPorVersao) {
  // Layout 3.10 adds vICMSDeson to the 3.00 list, and 4.00 adds vFCP, vFCPST, vFCPSTRet and
  // vIPIDevol. These fields are written as 0.00 even when empty. Optional ones such as vTotTrib
  // are missing from all three texts because they are zero here.
  const struct {
    double versao;
    const char* esperado;
  } casos[] = {
      {3.00,
       "<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>0.00</vProd>"
       "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
       "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>0.00</vNF></ICMSTot>"},
      {3.10,
       "<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vBCST>0.00</vBCST>"
       "<vST>0.00</vST><vProd>0.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc>"
       "<vII>0.00</vII><vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>"
       "<vNF>0.00</vNF></ICMSTot>"},
      {4.00,
       "<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP>"
       "<vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>0.00</vProd>"
       "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
       "<vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro>"
       "<vNF>0.00</vNF></ICMSTot>"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarICMSTot(); });
    EXPECT_EQ(r.xml, c.esperado) << c.versao;
    EXPECT_EQ(r.alertas, "");
  }
}

// Every field filled: the optional ones appear in their places only from
// their layout on; amounts and quantities keep two decimals.
TEST(GerarICMSTotTest, TodosOsCamposPreenchidos) {
  // With values present, vTotTrib closes the group in all three layouts. The three UFDest and
  // UFRemet fields start at 3.10, and the six Mono fields at 4.00, between vFCPSTRet and vProd. A
  // filled field that the layout does not have is left out of the XML.
  const struct {
    double versao;
    const char* filhos;
  } casos[] = {
      {3.00, "vBC vICMS vBCST vST vProd vFrete vSeg vDesc vII vIPI vPIS vCOFINS vOutro vNF vTotTrib"},
      {3.10,
       "vBC vICMS vICMSDeson vFCPUFDest vICMSUFDest vICMSUFRemet vBCST vST vProd vFrete vSeg vDesc vII vIPI vPIS "
       "vCOFINS vOutro vNF vTotTrib"},
      {4.00,
       "vBC vICMS vICMSDeson vFCPUFDest vICMSUFDest vICMSUFRemet vFCP vBCST vST vFCPST vFCPSTRet qBCMono vICMSMono "
       "qBCMonoReten vICMSMonoReten qBCMonoRet vICMSMonoRet vProd vFrete vSeg vDesc vII vIPI vIPIDevol vPIS "
       "vCOFINS vOutro vNF vTotTrib"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    TICMSTot& t = nfe.total.ICMSTot;
    // Sets all 29 fields to 1 through pointers; the order of this list has no effect on the
    // output. A new optional field must be added here too, or it stays zero and its tag does not
    // appear.
    for (Currency* v : {&t.vBC, &t.vICMS, &t.vICMSDeson, &t.vFCPUFDest, &t.vICMSUFDest, &t.vICMSUFRemet, &t.vFCP,
                        &t.vBCST, &t.vST, &t.vFCPST, &t.vFCPSTRet, &t.vProd, &t.vFrete, &t.vSeg, &t.vDesc, &t.vII,
                        &t.vIPI, &t.vIPIDevol, &t.vPIS, &t.vCOFINS, &t.vOutro, &t.vNF, &t.vTotTrib, &t.vICMSMono,
                        &t.vICMSMonoReten, &t.vICMSMonoRet, &t.qBCMono, &t.qBCMonoReten, &t.qBCMonoRet})
      *v = Valor(1);
    // These two go after the loop, which would otherwise overwrite them with 1. Both have more
    // than two decimals, and both are expected as 1234.57, so the quantity is rounded like the
    // amounts.
    t.qBCMono = Valor(1234.5678);
    t.vNF = Valor(1234.567);
    TNFeXmlWriter w(nfe);
    const std::unique_ptr<TVozuXmlNode> no = w.GerarICMSTot();
    EXPECT_EQ(Filhos(no.get()), c.filhos) << c.versao;
    EXPECT_EQ(no->ChildNodes().Find("vNF")->OuterXml(), "<vNF>1234.57</vNF>");
    // qBCMono is written from 4.00 on, so looking it up in the older layouts would find no node to
    // read.
    if (c.versao >= 4) {
      EXPECT_EQ(no->ChildNodes().Find("qBCMono")->OuterXml(), "<qBCMono>1234.57</qBCMono>");
    }
  }
}

// The group depends on its service and tax values: vServ, vISS or vCOFINS alone is enough to
// create it. The date, the deduction, the withheld ISS and the regime do not create it by
// themselves.
TEST(GerarISSQNtotTest, SoComValoresDeServico) {
  struct Caso {
    const char* nome;
    double versao;
    // A plain function pointer is enough because the lambdas in the table capture nothing; each
    // one fills the group of a new note.
    void (*preencher)(TISSQNtot&);
    const char* esperado;
    const char* alertas;
  };
  const Caso casos[] = {
      {"sem valores, com data", 4,
       [](TISSQNtot& s) {
         s.dCompet = EncodeDate(2026, 3, 15);
         s.vDeducao = Valor(5);
         s.vISSRet = Valor(1);
         s.cRegTrib = TRegTribISSQN::RTISSMEI;
       },
       "(ausente)", ""},
      {"serviço sem data", 4,
       [](TISSQNtot& s) {
         // Once the group exists, layout 4.00 requires dCompet. The missing date gives an empty
         // tag and an alert, while RTISSNenhum leaves cRegTrib out silently.
         s.vServ = Valor(100);
         s.cRegTrib = TRegTribISSQN::RTISSNenhum;
       },
       "<ISSQNtot><vServ>100.00</vServ><dCompet/></ISSQNtot>",
       "W22a|dCompet|Data da Prestação do Serviço|Nenhum valor informado\n"},
      {"completo", 4,
       [](TISSQNtot& s) {
         s.vServ = Valor(100);
         s.vBC = Valor(90);
         s.vISS = Valor(4.5);
         s.vPIS = Valor(0.65);
         s.vCOFINS = Valor(3);
         s.dCompet = EncodeDate(2026, 3, 15);
         s.vDeducao = Valor(10);
         s.vOutro = Valor(1);
         s.vDescIncond = Valor(2);
         s.vDescCond = Valor(3);
         s.vISSRet = Valor(4);
         s.cRegTrib = TRegTribISSQN::RTISSMEI;
       },
       "<ISSQNtot><vServ>100.00</vServ><vBC>90.00</vBC><vISS>4.50</vISS><vPIS>0.65</vPIS><vCOFINS>3.00</vCOFINS>"
       "<dCompet>2026-03-15</dCompet><vDeducao>10.00</vDeducao><vOutro>1.00</vOutro><vDescIncond>2.00</vDescIncond>"
       "<vDescCond>3.00</vDescCond><vISSRet>4.00</vISSRet><cRegTrib>5</cRegTrib></ISSQNtot>",
       ""},
      {"só o ISS, primeiro regime", 4,
       [](TISSQNtot& s) {
         // A zero vServ is omitted instead of being written as 0.00, so the group starts at vISS
         // here.
         s.vISS = Valor(1);
         s.dCompet = EncodeDate(2026, 1, 2);
         s.cRegTrib = TRegTribISSQN::RTISSMicroempresaMunicipal;
       },
       "<ISSQNtot><vISS>1.00</vISS><dCompet>2026-01-02</dCompet><cRegTrib>1</cRegTrib></ISSQNtot>", ""},
      {"layout 3.00", 3,
       [](TISSQNtot& s) {
         // Layout 3.00 keeps the tax value but drops vDeducao and cRegTrib, and the missing
         // dCompet raises no alert.
         s.vCOFINS = Valor(1);
         s.vDeducao = Valor(10);
         s.cRegTrib = TRegTribISSQN::RTISSCooperativa;
       },
       "<ISSQNtot><vCOFINS>1.00</vCOFINS></ISSQNtot>", ""},
  };
  for (const Caso& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    c.preencher(nfe.total.ISSQNtot);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarISSQNtot(); });
    EXPECT_EQ(r.xml, c.esperado) << c.nome;
    EXPECT_EQ(r.alertas, c.alertas) << c.nome;
  }
}

TEST(GerarISSQNtotTest, CodigosDoRegime) {
  // Pins the number written for each regime. A null codigo means that the tag must be absent.
  const struct {
    TRegTribISSQN regime;
    const char* codigo;
  } casos[] = {
      {TRegTribISSQN::RTISSMicroempresaMunicipal, "1"}, {TRegTribISSQN::RTISSEstimativa, "2"},
      {TRegTribISSQN::RTISSSociedadeProfissionais, "3"}, {TRegTribISSQN::RTISSCooperativa, "4"},
      {TRegTribISSQN::RTISSMEI, "5"},                    {TRegTribISSQN::RTISSMEEPP, "6"},
      {TRegTribISSQN::RTISSNenhum, nullptr},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe, 4);
    // A service value is needed for the group to exist at all, since the test reads its children
    // without checking for null.
    nfe.total.ISSQNtot.vServ = Valor(1);
    nfe.total.ISSQNtot.dCompet = EncodeDate(2026, 1, 2);
    nfe.total.ISSQNtot.cRegTrib = c.regime;
    TNFeXmlWriter w(nfe);
    const std::unique_ptr<TVozuXmlNode> iss = w.GerarISSQNtot();
    const TVozuXmlNode* regime = iss->ChildNodes().Find("cRegTrib");
    // Absence needs its own branch, because a null codigo cannot be compared with a string.
    if (c.codigo == nullptr)
      EXPECT_EQ(regime, nullptr);
    else
      EXPECT_EQ(regime ? regime->Content() : "(ausente)", c.codigo);
  }
}

TEST(GerarRetTribTest, SoComAlgumValorRetido) {
  // Members and tag names are parallel arrays: entry i of one must match entry i of the other.
  Currency TretTrib::*const campos[] = {&TretTrib::vRetPIS,  &TretTrib::vRetCOFINS, &TretTrib::vRetCSLL,
                                        &TretTrib::vBCIRRF,  &TretTrib::vIRRF,      &TretTrib::vBCRetPrev,
                                        &TretTrib::vRetPrev};
  const char* tags[] = {"vRetPIS", "vRetCOFINS", "vRetCSLL", "vBCIRRF", "vIRRF", "vBCRetPrev", "vRetPrev"};
  {
    TNFe nfe;
    Nota(nfe, 4);
    EXPECT_EQ(Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarRetTrib(); }).xml, "(ausente)");
  }
  for (size_t i = 0; i < std::size(campos); ++i) {
    TNFe nfe;
    Nota(nfe, 4);
    // One field at a time shows that each is enough to create the group and that the six zero ones
    // are omitted. The value 0.016 also shows the rounding to two decimals, giving 0.02.
    nfe.total.retTrib.*campos[i] = Valor(0.016);
    const Resultado r = Gerar(nfe, [](TNFeXmlWriter& w) { return w.GerarRetTrib(); });
    EXPECT_EQ(r.xml, std::string("<retTrib><") + tags[i] + ">0.02</" + tags[i] + "></retTrib>");
    EXPECT_EQ(r.alertas, "");
  }
}

TEST(GerarTotalTest, OrdemDosGruposEGrandeTotal) {
  // ICMSTot appears in every row, even with nothing filled. The other groups follow in a fixed
  // order when they have values, and a zero vNFTot writes no tag.
  const struct {
    const char* nome;
    bool servico, retido, seletivo, ibscbs;
    double vNFTot;
    const char* filhos;
  } casos[] = {
      {"vazio", false, false, false, false, 0, "ICMSTot"},
      {"grande total", false, false, false, false, 150.5, "ICMSTot vNFTot"},
      {"todos", true, true, true, true, 1, "ICMSTot ISSQNtot retTrib ISTot IBSCBSTot vNFTot"},
      {"reforma sem IBSCBS nos itens", false, false, true, false, 0, "ICMSTot ISTot"},
  };
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe, 4);
    TTotal& t = nfe.total;
    if (c.servico) t.ISSQNtot.vServ = Valor(1);
    if (c.retido) t.retTrib.vIRRF = Valor(1);
    if (c.seletivo) t.ISTot.vIS = 1;
    // Filled in every case, so that GerouIBSCBS alone decides whether IBSCBSTot appears. In the
    // last row the value is there but the flag is off, and the group is left out.
    t.IBSCBSTot.vBCIBSCBS = 10;
    t.vNFTot = c.vNFTot;
    TNFeXmlWriter w(nfe);
    // Set by hand because GerarTotal is called here without any items being written first.
    w.GerouIBSCBS = c.ibscbs;
    const std::unique_ptr<TVozuXmlNode> no = w.GerarTotal();
    EXPECT_EQ(Filhos(no.get()), c.filhos) << c.nome;
    if (c.vNFTot == 150.5) {
      EXPECT_EQ(no->ChildNodes().Find("vNFTot")->OuterXml(), "<vNFTot>150.50</vNFTot>");
    }
  }
}

// The whole totals group, as GerarXml places it after the items.
TEST(GerarTotalTest, NoDocumentoDepoisDosItens) {
  TNFe nfe;
  Nota(nfe, 4);
  // One item is needed so that det comes directly before total.
  nfe.det.New()->prod.nItem = 1;
  nfe.total.ICMSTot.vNF = Valor(10);
  TNFeXmlWriter w(nfe);
  w.GerarXml();
  const TVozuXmlNode* inf = w.Document().Root()->ChildNodes().Find("infNFe");
  ASSERT_NE(inf, nullptr);
  const std::string filhos = Filhos(inf);
  // The leading space makes the match start at a whole tag name and requires another group before
  // det.
  EXPECT_NE(filhos.find(" det total"), std::string::npos) << filhos;
  EXPECT_EQ(inf->ChildNodes().Find("total")->ChildNodes().Find("ICMSTot")->ChildNodes().Find("vNF")->Content(),
            "10.00");
}

TEST(TotalNoEsquemaTest, TotalValidoNosLeiautes) {
  const struct {
    const char* nome;
    const char* leiaute;
    double versao;
  } casos[] = {{"4.00", kLeiaute400, 4.00}, {"3.10", kLeiaute310, 3.10}};
  // One sandbox serves both layouts, so it is created outside the loop.
  vero::testsupport::TToolSandbox caixa("nfe-total");
  for (const auto& c : casos) {
    TNFe nfe;
    Nota(nfe, c.versao);
    TTotal& t = nfe.total;
    t.ICMSTot.vBC = Valor(100);
    t.ICMSTot.vICMS = Valor(18);
    t.ICMSTot.vFCPUFDest = Valor(1);
    t.ICMSTot.vICMSUFDest = Valor(2);
    t.ICMSTot.vICMSUFRemet = Valor(3);
    // The Mono values are filled for 3.10 as well; that layout leaves them out, so the same data
    // must validate in both.
    t.ICMSTot.qBCMono = Valor(10);
    t.ICMSTot.vICMSMono = Valor(12);
    t.ICMSTot.qBCMonoReten = Valor(5);
    t.ICMSTot.vICMSMonoReten = Valor(6);
    t.ICMSTot.qBCMonoRet = Valor(2);
    t.ICMSTot.vICMSMonoRet = Valor(3);
    t.ICMSTot.vProd = Valor(100);
    t.ICMSTot.vNF = Valor(100);
    t.ICMSTot.vTotTrib = Valor(30);
    // Filled by position, so moving a field in TISSQNtot would shift these values without any name
    // to show it. The same holds for retTrib below.
    t.ISSQNtot = {Valor(50), Valor(50), Valor(2.5), Valor(1), Valor(3),   EncodeDate(2026, 3, 15),
                  Valor(1),  Valor(1),  Valor(1),   Valor(1), Valor(0.5), TRegTribISSQN::RTISSMEEPP};
    t.retTrib = {Valor(1), Valor(2), Valor(3), Valor(4), Valor(5), Valor(6), Valor(7)};
    TNFeXmlWriter w(nfe);
    if (c.versao >= 4) {
      t.ISTot.vIS = 5;
      t.IBSCBSTot.vBCIBSCBS = 100;
      t.IBSCBSTot.gIBS.vIBS = 0.1;
      t.IBSCBSTot.gCBS.vCBS = 0.9;
      // Matches the amounts above: 100 of vNF, 5 of vIS, 0.1 of vIBS and 0.9 of vCBS make 106.
      t.vNFTot = 106;
      w.GerouIBSCBS = true;
    }
    w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%MSG%";
    const std::unique_ptr<TVozuXmlNode> no = w.GerarTotal();
    // The message after << is evaluated only when the check fails, so element 0 is not read from
    // an empty list.
    EXPECT_EQ(w.ListaDeAlertas().Count(), 0) << c.nome << ": " << w.ListaDeAlertas()[0];
    const std::string xml = no->OuterXml();
    // Exit code 0 means the layout accepted the group; otherwise the tool's output and the XML go
    // into the message.
    const auto r = ValidarGrupoNoEsquema(caixa, c.leiaute, "total", xml);
    EXPECT_EQ(r.exitCode, 0) << c.nome << ": " << r.output << xml;
  }
}

}  // namespace
}  // namespace vero::documents::nfe
