// The ticket reader at its borders: the processed wrappers and what they
// may lack, a second read into the same ticket, groups that are absent,
// codes outside their tables, and IBS/CBS values landing only in the
// group that carries them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/bpe/BPeXmlReader.h"

namespace vero::documents::bpe {
namespace {

const std::string kNs = "xmlns=\"http://www.portalfiscal.inf.br/bpe\"";
const std::string kProt =
    "<protBPe versao=\"1.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS1</verAplic>"
    "<chBPe>35250311222333000181630010000001231076543210</chBPe><dhRecbto>2025-03-10T09:31:05-03:00</dhRecbto>"
    "<nProt>135250000012345</nProt><digVal>ZGln</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo>"
    "</infProt></protBPe>";

std::string Bilhete(const std::string& raiz, const std::string& ide, const std::string& resto) {
  return "<" + raiz + " " + kNs + "><infBPe Id=\"BPe1\" versao=\"1.00\"><ide><tpAmb>2</tpAmb>" + ide + "</ide>" +
         resto + "</infBPe></" + raiz + ">";
}

bool Ler(TBPe& b, const std::string& xml) {
  TBPeXmlReader r(b);
  r.SetArquivo(xml);
  return r.LerXml();
}

struct CasoLeitura {
  const char* nome;
  std::string xml;
  std::function<void(TBPe&)> antes;
  std::function<void(const TBPe&)> confere;
};

TEST(BPeBordasLeitura, EmbrulhosEGruposAusentes) {
  const std::string ticket = Bilhete("BPe", "<nBP>7</nBP>", "");
  const CasoLeitura casos[] = {
      {"BPeProc: protocolo e bilhete", "<BPeProc " + kNs + " versao=\"1.00\">" + ticket + kProt + "</BPeProc>", nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.ide.nBP, 7);
         EXPECT_EQ(b.procBPe.nProt, "135250000012345");
         EXPECT_EQ(b.procBPe.cStat, 100);
         EXPECT_EQ(b.procBPe.chDFe, "35250311222333000181630010000001231076543210");
       }},
      {"bpeProc em minusculas", "<bpeProc " + kNs + " versao=\"1.00\">" + kProt + ticket + "</bpeProc>", nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.ide.nBP, 7);
         EXPECT_EQ(b.procBPe.nProt, "135250000012345");
       }},
      {"embrulho sem protBPe: protocolo como estava",
       "<BPeProc " + kNs + " versao=\"1.00\">" + ticket + "</BPeProc>",
       [](TBPe& b) { b.procBPe.nProt = "ANTERIOR"; },
       [](const TBPe& b) {
         EXPECT_EQ(b.ide.nBP, 7);
         EXPECT_EQ(b.procBPe.nProt, "ANTERIOR");
       }},
      // Decided: the body of a processed TM ticket is read as well.
      {"embrulho com BPeTM: protocolo e corpo",
       "<BPeProc " + kNs + " versao=\"1.00\">" + Bilhete("BPeTM", "<nBP>8</nBP><tpBPe>4</tpBPe>", "") + kProt +
           "</BPeProc>",
       nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.procBPe.nProt, "135250000012345");
         EXPECT_EQ(b.ide.nBP, 8);
         EXPECT_EQ(b.ide.tpBPe, TTipoBPe::tbBPeTM);
       }},
      {"sem emit: regime normal do modelo", ticket, nullptr,
       [](const TBPe& b) { EXPECT_EQ(b.emit.CRT, TCRT::crtRegimeNormal); }},
      {"modal sem elemento e fora da tabela", Bilhete("BPe", "<modal>2</modal>", ""),
       [](TBPe& b) { b.ide.modal = TModalBPe::moFerroviario; },
       [](const TBPe& b) { EXPECT_EQ(b.ide.modal, TModalBPe::moRodoviario); }},
      {"comprador sem CNPJ nem CPF: estrangeiro",
       Bilhete("BPe", "", "<comp><xNome>X</xNome><idEstrangeiro>E1</idEstrangeiro></comp>"), nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.comp.idEstrangeiro, "E1");
         EXPECT_EQ(b.comp.CNPJCPF, "");
       }},
      {"TM sem idEqpCont: zero",
       Bilhete("BPeTM", "<tpBPe>4</tpBPe>", "<detBPeTM><UFIniViagem>SP</UFIniViagem></detBPeTM>"), nullptr,
       [](const TBPe& b) {
         ASSERT_EQ(b.detBPeTM.Count(), 1);
         EXPECT_EQ(b.detBPeTM.Items(0)->idEqpCont, 0);
         EXPECT_EQ(b.detBPeTM.Items(0)->UFIniViagem, "SP");
       }},
      {"raiz BPeTM com tpBPe normal: grupos do bilhete",
       Bilhete("BPeTM", "<tpBPe>0</tpBPe>",
               "<detBPeTM idEqpCont=\"3\"/><infPassagem><xLocOrig>A</xLocOrig></infPassagem>"),
       nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.detBPeTM.Count(), 0);
         EXPECT_EQ(b.infPassagem.xLocOrig, "A");
       }},
      {"imp sem IBSCBS: grupo como estava", Bilhete("BPe", "", "<imp><ICMS><ICMS00><CST>00</CST></ICMS00></ICMS></imp>"),
       [](TBPe& b) {
         b.imp.IBSCBS.CST = TCSTIBSCBS::cst410;
         b.imp.IBSCBS.gIBSCBS.vBC = 5;
       },
       [](const TBPe& b) {
         EXPECT_EQ(b.imp.IBSCBS.CST, TCSTIBSCBS::cst410);
         EXPECT_DOUBLE_EQ(b.imp.IBSCBS.gIBSCBS.vBC, 5);
       }},
      {"IBSCBS 000 sem doacao", Bilhete("BPe", "", "<imp><IBSCBS><CST>000</CST></IBSCBS></imp>"),
       [](TBPe& b) { b.imp.IBSCBS.indDoacao = TIndicadorEx::tieSim; },
       [](const TBPe& b) {
         EXPECT_EQ(b.imp.IBSCBS.CST, TCSTIBSCBS::cst000);
         EXPECT_EQ(b.imp.IBSCBS.indDoacao, TIndicadorEx::tieNenhum);
       }},
      {"diferimento so na UF, reducao so na CBS",
       Bilhete("BPe", "",
               "<imp><IBSCBS><CST>000</CST><gIBSCBS><vBC>100.00</vBC><gIBSUF><pIBSUF>0.1000</pIBSUF>"
               "<gDif><pDif>5.0000</pDif><vDif>1.23</vDif></gDif><vIBSUF>9.87</vIBSUF></gIBSUF>"
               "<gCBS><pCBS>0.9000</pCBS><gRed><pRedAliq>10.0000</pRedAliq><pAliqEfet>0.81</pAliqEfet></gRed>"
               "<vCBS>0.81</vCBS></gCBS></gIBSCBS></IBSCBS></imp>"),
       [](TBPe& b) {
         b.imp.IBSCBS.gIBSCBS.gIBSMun.gDif.pDif = 7;
         b.imp.IBSCBS.gIBSCBS.gCBS.gDif.vDif = 8;
         b.imp.IBSCBS.gIBSCBS.gIBSUF.gRed.pRedAliq = 9;
       },
       [](const TBPe& b) {
         const auto& g = b.imp.IBSCBS.gIBSCBS;
         EXPECT_DOUBLE_EQ(g.gIBSUF.pIBSUF, 0.1);
         EXPECT_DOUBLE_EQ(g.gIBSUF.gDif.pDif, 5.0);
         EXPECT_DOUBLE_EQ(g.gIBSUF.gDif.vDif, 1.23);
         EXPECT_DOUBLE_EQ(g.gIBSUF.vIBSUF, 9.87);
         EXPECT_DOUBLE_EQ(g.gIBSMun.gDif.pDif, 7);
         EXPECT_DOUBLE_EQ(g.gCBS.gDif.vDif, 8);
         EXPECT_DOUBLE_EQ(g.gCBS.gRed.pRedAliq, 10);
         EXPECT_DOUBLE_EQ(g.gCBS.gRed.pAliqEfet, 0.81);
         EXPECT_DOUBLE_EQ(g.gIBSUF.gRed.pRedAliq, 9);
       }},
      {"total de bilhete comum nao lido",
       Bilhete("BPe", "", "<total><qPass>3</qPass><IBSCBSTot><vBCIBSCBS>50.00</vBCIBSCBS></IBSCBSTot></total>"), nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.total.qPass, 0);
         EXPECT_DOUBLE_EQ(b.total.IBSCBSTot.vBCIBSCBS, 0);
       }},
      {"total do TM com IBSCBSTot",
       Bilhete("BPeTM", "<tpBPe>4</tpBPe>",
               "<total><qPass>3</qPass><IBSCBSTot><vBCIBSCBS>50.00</vBCIBSCBS><gIBS><gIBSUF><vIBSUF>10.00</vIBSUF>"
               "</gIBSUF></gIBS><gCBS><vCBS>5.00</vCBS></gCBS></IBSCBSTot></total>"),
       nullptr,
       [](const TBPe& b) {
         EXPECT_EQ(b.total.qPass, 3);
         EXPECT_DOUBLE_EQ(b.total.IBSCBSTot.vBCIBSCBS, 50);
         EXPECT_DOUBLE_EQ(b.total.IBSCBSTot.gIBS.gIBSUF.vIBSUF, 10);
         EXPECT_DOUBLE_EQ(b.total.IBSCBSTot.gCBS.vCBS, 5);
       }},
  };
  for (const CasoLeitura& c : casos) {
    SCOPED_TRACE(c.nome);
    TBPe b;
    if (c.antes) c.antes(b);
    EXPECT_TRUE(Ler(b, c.xml));
    c.confere(b);
  }
}

// The reader never clears: reading the same text twice doubles every list.
TEST(BPeBordasLeitura, SegundaLeituraDobraAsListas) {
  const std::string normal = Bilhete(
      "BPe", "<gCompraGov><pRedutor>1.0000</pRedutor></gCompraGov>",
      "<infViagem><poltrona>1</poltrona></infViagem><infValorBPe><vBP>1.00</vBP><Comp><tpComp>01</tpComp>"
      "<vComp>1.00</vComp></Comp></infValorBPe><pag><tPag>01</tPag><vPag>1.00</vPag></pag>"
      "<pgtoVinc><pgto nPag=\"1\" idTransacao=\"T\"><tPag>01</tPag></pgto></pgtoVinc>"
      "<autXML><CPF>11144477735</CPF></autXML>");
  TBPe b;
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_TRUE(Ler(b, normal));
    EXPECT_EQ(b.infViagem.Count(), vez);
    EXPECT_EQ(b.infValorBPe.Comp.Count(), vez);
    EXPECT_EQ(b.pag.Count(), vez);
    EXPECT_EQ(b.pgtoVinc.pgto.Count(), vez);
    EXPECT_EQ(b.autXML.Count(), vez);
  }
  const std::string tm = Bilhete("BPeTM", "<tpBPe>4</tpBPe>",
                                 "<detBPeTM idEqpCont=\"1\"><det nViagem=\"1\"><Comp><xNome>T</xNome></Comp></det>"
                                 "</detBPeTM>");
  TBPe t;
  ASSERT_TRUE(Ler(t, tm));
  ASSERT_TRUE(Ler(t, tm));
  ASSERT_EQ(t.detBPeTM.Count(), 2);
  EXPECT_EQ(t.detBPeTM.Items(1)->det.Count(), 1);
  EXPECT_EQ(t.detBPeTM.Items(1)->det.Items(0)->Comp.Count(), 1);
}

// A failing read keeps what it had read before the failure.
TEST(BPeBordasLeitura, FalhaGuardaOQueJaFoiLido) {
  struct Caso {
    const char* nome;
    std::string xml;
    const char* mensagem;
    int nBP;  // what the ticket holds after the failure
  };
  const Caso casos[] = {
      {"tpEnteGov fora da tabela", Bilhete("BPe", "<nBP>9</nBP><gCompraGov><tpEnteGov>9</tpEnteGov></gCompraGov>", ""),
       "Valor string inválido para TtpEnteGov: 9", 9},
      {"tpOperGov fora da tabela", Bilhete("BPe", "<nBP>9</nBP><gCompraGov><tpOperGov>7</tpOperGov></gCompraGov>", ""),
       "Valor string inválido para TtpOperGov: 7", 9},
      {"versao vazia", "<BPe " + kNs + "><infBPe Id=\"BPe1\" versao=\"\"><ide><nBP>9</nBP></ide></infBPe></BPe>",
       "\"\" is an invalid float", 0},
      {"nViagem nao inteiro",
       Bilhete("BPeTM", "<nBP>9</nBP><tpBPe>4</tpBPe>", "<detBPeTM><det nViagem=\"1a\"/></detBPeTM>"),
       "\"1a\" is an invalid integer", 9},
      {"tpAmb do protocolo",
       "<BPeProc " + kNs + " versao=\"1.00\">" + Bilhete("BPe", "<nBP>9</nBP>", "") +
           "<protBPe><infProt><tpAmb>5</tpAmb></infProt></protBPe></BPeProc>",
       // the protocol comes first: nothing of the ticket yet
       "Valor string inválido para TVozuTipoAmbiente: 5", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TBPe b;
    try {
      Ler(b, c.xml);
      ADD_FAILURE() << "read through";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
    EXPECT_EQ(b.ide.nBP, c.nBP);
  }
}

}  // namespace
}  // namespace vero::documents::bpe
