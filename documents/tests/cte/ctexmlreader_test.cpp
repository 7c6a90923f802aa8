// The CT-e XML reader on small documents of our own: the frame (wrapper,
// kind, protocol, supplement, signature), the failures, and the groups'
// reading rules where they differ from plain copying.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeXmlReader.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::cte {
namespace {

using VozuDFeConversao::TCSTIcms;

// The identification every document starts from; Trocar changes a tag.
const std::string kIde =
    "<cUF>35</cUF><cCT>00001234</cCT><CFOP>5353</CFOP><natOp>FRETE</natOp><mod>57</mod><serie>1</serie>"
    "<nCT>77</nCT><dhEmi>2024-05-10T10:20:30-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV>"
    "<tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.0</verProc><cMunEnv>3550308</cMunEnv>"
    "<xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ>"
    "<cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni><cMunFim>3304557</cMunFim>"
    "<xMunFim>RIO DE JANEIRO</xMunFim><UFFim>RJ</UFFim><retira>1</retira><toma3><toma>0</toma></toma3>";

// The text with the first <tag>...</tag> given another content, or taken
// out when the content is "-".
std::string Trocar(std::string xml, const std::string& tag, const std::string& valor) {
  const size_t ini = xml.find("<" + tag + ">");
  const std::string fim = "</" + tag + ">";
  const size_t f = xml.find(fim, ini);
  if (ini == std::string::npos || f == std::string::npos) {
    ADD_FAILURE() << "sem " << tag;
    return xml;
  }
  if (valor == "-") return xml.erase(ini, f + fim.size() - ini);
  const size_t conteudo = ini + tag.size() + 2;
  return xml.replace(conteudo, f - conteudo, valor);
}

std::string InfCte(const std::string& ide, const std::string& corpo, const std::string& versao = "4.00") {
  return "<infCte Id=\"CTe35240512345678000190570010000000771000012343\" versao=\"" + versao + "\"><ide>" + ide +
         "</ide>" + corpo + "</infCte>";
}
std::string Doc(const std::string& ide, const std::string& corpo, const std::string& raiz = "CTe",
                const std::string& versao = "4.00") {
  return "<" + raiz + " xmlns=\"http://www.portalfiscal.inf.br/cte\">" + InfCte(ide, corpo, versao) + "</" + raiz +
         ">";
}
const std::string kProt =
    "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-1</verAplic>"
    "<chCTe>35240512345678000190570010000000771000012343</chCTe><dhRecbto>2024-05-10T10:21:00-03:00</dhRecbto>"
    "<nProt>135240000000001</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo>"
    "</infProt></protCTe>";

// The parties that tell which list was read: "rem" is in the CT-e's and
// the GTV-e's lists, "toma" in the CT-e OS's and the simplified CT-e's.
const std::string kPartes =
    "<rem><CNPJ>11111111000111</CNPJ><xNome>REMETENTE</xNome></rem>"
    "<toma><CNPJ>22222222000122</CNPJ><xNome>TOMADOR</xNome></toma>";

void Ler(TCTe& cte, const std::string& xml) {
  TCTeXmlReader r(&cte);
  r.SetArquivo(xml);
  ASSERT_TRUE(r.LerXml());
}
std::string Falha(TCTe& cte, const std::string& xml) {
  TCTeXmlReader r(&cte);
  r.SetArquivo(xml);
  try {
    r.LerXml();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return std::string("std: ") + e.what();
  }
  return "(leu)";
}

// ---- frame ----

TEST(CTeXmlReaderTest, EmbrulhoETipoDoDocumento) {
  const std::string ide = kIde;
  struct Caso {
    const char* nome;
    std::string xml;
    bool normal;  // rem read, toma not
    bool protocolo;
  } casos[] = {
      {"cteProc", "<cteProc versao=\"4.00\">" + Doc(ide, kPartes) + kProt + "</cteProc>", true, true},
      {"CTe bare", Doc(ide, kPartes), true, false},
      {"cteProc sem protCTe", "<cteProc>" + Doc(ide, kPartes) + "</cteProc>", true, false},
      // The kind comes from ide, whatever the root.
      {"mod 67 sob CTe", Doc(Trocar(ide, "mod", "67"), kPartes), false, false},
      {"tpCTe 5 sob cteProc", "<cteProc>" + Doc(Trocar(ide, "tpCTe", "5"), kPartes) + kProt + "</cteProc>", false,
       true},
      {"tpCTe 4 (GTV-e)", "<GTVeProc>" + Doc(Trocar(ide, "tpCTe", "4"), kPartes, "GTVe") + kProt + "</GTVeProc>",
       true, true},
      {"raiz qualquer", Doc(ide, kPartes, "Outro"), true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    cte.procCTe.nProt = "antes";
    Ler(cte, c.xml);
    EXPECT_EQ(cte.rem.xNome, c.normal ? "REMETENTE" : "");
    EXPECT_EQ(cte.toma.xNome, c.normal ? "" : "TOMADOR");
    EXPECT_EQ(cte.procCTe.nProt, c.protocolo ? "135240000000001" : "antes");
    EXPECT_EQ(cte.infCte.Id, "CTe35240512345678000190570010000000771000012343");
  }
}

TEST(CTeXmlReaderTest, Protocolo) {
  TCTe cte;
  Ler(cte, "<cteProc>" + Doc(kIde, "") + kProt + "</cteProc>");
  const TProcCTe& p = cte.procCTe;
  EXPECT_EQ(p.tpAmb, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(p.verAplic, "SP-1");
  EXPECT_EQ(p.chCTe, "35240512345678000190570010000000771000012343");
  EXPECT_DOUBLE_EQ(p.dhRecbto, vero::rtl::EncodeDateTime(2024, 5, 10, 10, 21, 0, 0));
  EXPECT_EQ(p.digVal, "abc=");
  EXPECT_EQ(p.cStat, 100);
  EXPECT_EQ(p.xMotivo, "Autorizado");
}

TEST(CTeXmlReaderTest, Falhas) {
  struct Caso {
    const char* nome;
    std::string xml;
    std::string mensagem;  // empty: any message
  } casos[] = {
      {"vazio", "", "Arquivo Xml do CTe não carregado."},
      {"não analisável", "<CTe><infCte", ""},
      {"sem infCte", "<CTe><ide/></CTe>", "Arquivo Xml incorreto."},
      {"cteProc com CTeOS", "<cteProc>" + Doc(kIde, "", "CTeOS") + kProt + "</cteProc>", "Arquivo Xml incorreto."},
      {"cteProc com prefixo", "<p:cteProc xmlns:p=\"urn:x\">" + Doc(kIde, "") + "</p:cteProc>",
       "Arquivo Xml incorreto."},
      {"sem Id", "<CTe><infCte versao=\"4.00\"><ide>" + kIde + "</ide></infCte></CTe>", "Não encontrei o atributo: Id."},
      {"sem versao", "<CTe><infCte Id=\"CTe1\"><ide>" + kIde + "</ide></infCte></CTe>",
       "Não encontrei o atributo: versão."},
      {"versao não numérica", Doc(kIde, "", "CTe", "4.x0"), ""},
      {"tpImp ausente", Doc(Trocar(kIde, "tpImp", "-"), ""), "Valor string inválido para TVozuTipoImpressao: "},
      {"procEmi vazio", Doc(Trocar(kIde, "procEmi", ""), ""), "Valor string inválido para TVozuProcessoEmissao: "},
      {"CFOP não inteiro", Doc(Trocar(kIde, "CFOP", "53a3"), ""), ""},
      {"infNF mod 55",
       Doc(kIde, "<infCTeNorm><infDoc><infNF><mod>55</mod></infNF></infDoc></infCTeNorm>"),
       "Valor string inválido para TvkteModeloNF: 55"},
      {"classDuto 9", Doc(kIde, "<infCTeNorm><infModal><duto><classDuto>9</classDuto></duto></infModal></infCTeNorm>"),
       "Valor string inválido para TclassDuto: 9"},
      {"cUnid 07",
       Doc(kIde, "<infCTeNorm><infCarga><infQ><cUnid>07</cUnid></infQ></infCarga></infCTeNorm>"),
       "Valor string inválido para TUnidMed: 07"},
      {"cUnid não inteiro",
       Doc(kIde, "<infCTeNorm><infCarga><infQ><cUnid>KG</cUnid></infQ></infCarga></infCTeNorm>"), ""},
      {"pgto sem nPag", Doc(kIde, "<pgtoVinc><pgto><tpMeioPgto>01</tpMeioPgto></pgto></pgtoVinc>"), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    const std::string m = Falha(cte, c.xml);
    EXPECT_NE(m, "(leu)");
    if (!c.mensagem.empty()) {
      EXPECT_EQ(m, c.mensagem);
    }
  }
  TCTeXmlReader semDestino(nullptr);
  semDestino.SetArquivo(Doc(kIde, ""));
  try {
    semDestino.LerXml();
    ADD_FAILURE() << "leu sem destino";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Destino não informado, informe a classe [TCTe] de destino.");
  }
}

TEST(CTeXmlReaderTest, CteProcComGTVeLeALista) {
  TCTe cte;
  Ler(cte, "<cteProc>" + Doc(Trocar(kIde, "tpCTe", "4"), "<detGTV><qCarga>1.5</qCarga></detGTV>" + kPartes) + kProt +
               "</cteProc>");
  EXPECT_DOUBLE_EQ(cte.detGTV.qCarga, 1.5);
  EXPECT_EQ(cte.rem.xNome, "REMETENTE");
  TCTe normal;
  Ler(normal, Doc(kIde, "<detGTV><qCarga>1.5</qCarga></detGTV>"));
  EXPECT_DOUBLE_EQ(normal.detGTV.qCarga, 0);
}

// The GTV-e's identification has no emission process.
TEST(CTeXmlReaderTest, GTVeSemProcEmi) {
  TCTe cte;
  cte.ide.procEmi = VozuDFeConversao::TVozuProcessoEmissao::peAvulsaFisco;
  Ler(cte, Doc(Trocar(Trocar(Trocar(kIde, "mod", "64"), "tpCTe", "4"), "procEmi", "-"),
               "<detGTV><qCarga>2.5000</qCarga></detGTV>", "GTVe"));
  EXPECT_EQ(cte.ide.procEmi, VozuDFeConversao::TVozuProcessoEmissao::peAvulsaFisco);
  EXPECT_DOUBLE_EQ(cte.detGTV.qCarga, 2.5);
}

TEST(CTeXmlReaderTest, OQueFoiLidoAntesDaFalhaFica) {
  TCTe cte;
  EXPECT_EQ(Falha(cte, Doc(kIde, "<compl><xObs>OBS</xObs></compl>"
                                 "<infCTeNorm><infDoc><infNF><mod>55</mod></infNF></infDoc></infCTeNorm>")),
            "Valor string inválido para TvkteModeloNF: 55");
  EXPECT_EQ(cte.ide.nCT, 77);
  EXPECT_EQ(cte.compl_.xObs, "OBS");
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Count(), 1);
}

TEST(CTeXmlReaderTest, SuplementoSemMarcasCDATA) {
  struct Caso {
    const char* supl;
    const char* esperado;
  } casos[] = {
      {"<qrCodCTe>&lt;![CDATA[https://q?chCTe=1]]&gt;</qrCodCTe>", "https://q?chCTe=1"},
      {"<qrCodCTe><![CDATA[https://q?a=1&b=2]]></qrCodCTe>", "https://q?a=1&b=2"},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, "<CTe>" + InfCte(kIde, "") + "<infCTeSupl>" + c.supl + "</infCTeSupl></CTe>");
    EXPECT_EQ(cte.infCTeSupl.qrCodCTe, c.esperado);
  }
  TCTe cte;
  cte.infCTeSupl.qrCodCTe = "antes";
  Ler(cte, Doc(kIde, ""));
  EXPECT_EQ(cte.infCTeSupl.qrCodCTe, "antes");
}

TEST(CTeXmlReaderTest, Assinatura) {
  const std::string ds = "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"";
  TCTe cte;
  cte.Signature.X509Certificate = "certificado";
  cte.Signature.URI = "antes";
  Ler(cte, "<CTe>" + InfCte(kIde, "") + "<Signature " + ds +
               "><SignedInfo><Reference><DigestValue>dig</DigestValue></Reference></SignedInfo>"
               "<SignatureValue>valor</SignatureValue></Signature></CTe>");
  EXPECT_EQ(cte.Signature.URI, "");
  EXPECT_EQ(cte.Signature.DigestValue, "dig");
  EXPECT_EQ(cte.Signature.SignatureValue, "valor");
  EXPECT_EQ(cte.Signature.X509Certificate, "certificado");
  Ler(cte, "<CTe>" + InfCte(kIde, "") + "<Signature " + ds +
               "><SignedInfo><Reference URI=\"#CTe1\"/></SignedInfo><KeyInfo><X509Data>"
               "<X509Certificate>MIIB</X509Certificate></X509Data></KeyInfo></Signature></CTe>");
  EXPECT_EQ(cte.Signature.URI, "#CTe1");
  EXPECT_EQ(cte.Signature.SignatureValue, "");
  EXPECT_EQ(cte.Signature.X509Certificate, "MIIB");
}

TEST(CTeXmlReaderTest, LidoDuasVezesSoSeisListasDobram) {
  const std::string corpo =
      "<compl><fluxo><pass><xPass>P1</xPass></pass></fluxo><ObsCont xCampo=\"a\"><xTexto>t</xTexto></ObsCont>"
      "<ObsFisco xCampo=\"b\"><xTexto>u</xTexto></ObsFisco></compl>"
      "<pgtoVinc><pgto nPag=\"1\"><tpMeioPgto>01</tpMeioPgto></pgto></pgtoVinc>"
      "<infCTeNorm><infCarga><vCarga>1.00</vCarga><infQ><cUnid>01</cUnid><tpMed>PESO</tpMed><qCarga>2.5</qCarga>"
      "</infQ></infCarga><seg><respSeg>4</respSeg></seg><infGTVe><chCTe>1</chCTe></infGTVe>"
      "<infGTVe><chCTe>2</chCTe></infGTVe></infCTeNorm><autXML><CPF>12345678909</CPF></autXML>";
  TCTe cte;
  Ler(cte, Doc(kIde, corpo));
  Ler(cte, Doc(kIde, corpo));
  EXPECT_EQ(cte.compl_.fluxo.pass.Count(), 2);
  EXPECT_EQ(cte.compl_.ObsCont.Count(), 2);
  EXPECT_EQ(cte.compl_.ObsFisco.Count(), 2);
  EXPECT_EQ(cte.pgtoVinc.pgto.Count(), 2);
  EXPECT_EQ(cte.infCTeNorm.seg.Count(), 2);
  EXPECT_EQ(cte.infCTeNorm.infGTVe.Count(), 4);
  EXPECT_EQ(cte.infCTeNorm.infCarga.infQ.Count(), 1);
  EXPECT_EQ(cte.autXML.Count(), 1);
  EXPECT_EQ(cte.autXML[0]->CNPJCPF, "12345678909");
  EXPECT_EQ(cte.compl_.ObsCont[0]->xCampo, "a");
  EXPECT_EQ(cte.infCTeNorm.infCarga.infQ[0]->cUnid, TUnidMed::uKG);
}

TEST(CTeXmlReaderTest, ComplementadosPelaVersao) {
  const std::string dois = "<infCteComp><chCTe>CHAVE1</chCTe></infCteComp><infCteComp><chCTe>CHAVE2</chCTe></infCteComp>";
  TCTe v4;
  Ler(v4, Doc(Trocar(kIde, "tpCTe", "1"), dois));
  ASSERT_EQ(v4.infCteCompLista.Count(), 2);
  EXPECT_EQ(v4.infCteCompLista[1]->chCTe, "CHAVE2");
  EXPECT_EQ(v4.infCteComp.chCTe, "");
  TCTe v3;
  Ler(v3, Doc(Trocar(kIde, "tpCTe", "1"), dois, "CTe", "3.00"));
  EXPECT_EQ(v3.infCteCompLista.Count(), 0);
  EXPECT_EQ(v3.infCteComp.chCTe, "CHAVE1");
}

// ---- identification, parties, values and taxes ----

TEST(CTeXmlReaderTest, Identificacao) {
  TCTe cte;
  Ler(cte, Doc(kIde + "<dhSaidaOrig>2024-05-11T08:00:00-03:00</dhSaidaOrig>", ""));
  const TIde& i = cte.ide;
  EXPECT_EQ(i.cUF, 35);
  EXPECT_EQ(i.cCT, 1234);
  EXPECT_EQ(i.CFOP, 5353);
  EXPECT_EQ(i.mod, 57);
  EXPECT_EQ(i.nCT, 77);
  EXPECT_DOUBLE_EQ(i.dhEmi, vero::rtl::EncodeDateTime(2024, 5, 10, 10, 20, 30, 0));
  EXPECT_DOUBLE_EQ(i.dhSaidaOrig, vero::rtl::EncodeDateTime(2024, 5, 11, 8, 0, 0, 0));
  EXPECT_EQ(i.tpAmb, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(i.retira, TvkteRetira::rtNao);
  EXPECT_EQ(i.toma3.toma, TvkteTomador::tmRemetente);
  EXPECT_EQ(i.cMunFim, 3304557);
  EXPECT_EQ(i.UFFim, "RJ");
}

TEST(CTeXmlReaderTest, IndGlobalizadoSoComUm) {
  struct Caso {
    const char* tag;
    TIndicador esperado;
  } casos[] = {{"<indGlobalizado> 1 </indGlobalizado>", TIndicador::tiSim},
               {"<indGlobalizado>0</indGlobalizado>", TIndicador::tiNao},
               {"<indGlobalizado>S</indGlobalizado>", TIndicador::tiNao},
               {"", TIndicador::tiNao}};
  for (const Caso& c : casos) {
    TCTe cte;
    cte.ide.indGlobalizado = TIndicador::tiSim;
    Ler(cte, Doc(kIde + c.tag, ""));
    EXPECT_EQ(cte.ide.indGlobalizado, c.esperado) << c.tag;
  }
}

TEST(CTeXmlReaderTest, RetiraEIndIETomaAusentesFicam) {
  TCTe cte;
  cte.ide.retira = TvkteRetira::rtNao;
  cte.ide.indIEToma = TindIEDest::inNaoContribuinte;
  Ler(cte, Doc(Trocar(kIde, "retira", "-"), ""));
  EXPECT_EQ(cte.ide.retira, TvkteRetira::rtNao);
  EXPECT_EQ(cte.ide.indIEToma, TindIEDest::inNaoContribuinte);
  Ler(cte, Doc(Trocar(kIde, "retira", "0") + "<indIEToma>2</indIEToma>", ""));
  EXPECT_EQ(cte.ide.retira, TvkteRetira::rtSim);
  EXPECT_EQ(cte.ide.indIEToma, TindIEDest::inIsento);
}

TEST(CTeXmlReaderTest, Tomadores) {
  const std::string semToma3 = Trocar(kIde, "toma3", "-");
  struct Caso {
    const char* nome;
    std::string ide;
    TvkteTomador toma3;
  } casos[] = {
      {"toma03", semToma3 + "<toma03><toma>3</toma></toma03>", TvkteTomador::tmDestinatario},
      {"toma3", semToma3 + "<toma3><toma>3</toma></toma3>", TvkteTomador::tmDestinatario},
      {"toma4 só", semToma3 + "<toma4><toma>4</toma><CPF>12345678909</CPF><IE>ISENTO</IE><xNome>OUTRO</xNome>"
                              "<enderToma><xLgr>RUA</xLgr><cMun>3550308</cMun><cPais>1058</cPais></enderToma></toma4>",
       TvkteTomador::tmOutros},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    Ler(cte, Doc(c.ide, ""));
    EXPECT_EQ(cte.ide.toma3.toma, c.toma3);
  }
  TCTe cte;
  Ler(cte, Doc(casos[2].ide, ""));
  EXPECT_EQ(cte.ide.toma4.toma, TvkteTomador::tmOutros);
  EXPECT_EQ(cte.ide.toma4.CNPJCPF, "12345678909");
  EXPECT_EQ(cte.ide.toma4.IE, "ISENTO");
  EXPECT_EQ(cte.ide.toma4.enderToma.cMun, 3550308);
  EXPECT_EQ(cte.ide.toma4.enderToma.cPais, 1058);
}

TEST(CTeXmlReaderTest, CompraGovernamental) {
  TCTe cte;
  Ler(cte, Doc(kIde + "<gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>12.5</pRedutor><tpOperGov>1</tpOperGov>"
                      "<refDFeAnt>A</refDFeAnt><refDFeAnt>B</refDFeAnt><refDFeAnt>C</refDFeAnt></gCompraGov>",
               ""));
  const TgCompraGovReduzido& g = cte.ide.gCompraGov;
  EXPECT_DOUBLE_EQ(g.pRedutor, 12.5);
  ASSERT_EQ(g.refDFe.Count(), 3);
  EXPECT_EQ(g.refDFe[2]->refDFeAnt, "C");
}

TEST(CTeXmlReaderTest, Entrega) {
  TCTe cte;
  Ler(cte, Doc(kIde, "<compl><Entrega><comData><tpPer>4</tpPer><dProg>2024-06-01</dProg></comData>"
                     "<noInter><tpHor>3</tpHor><hIni>08:30:00</hIni><hFim>17:15:45</hFim></noInter></Entrega></compl>"));
  const TEntrega& e = cte.compl_.Entrega;
  EXPECT_EQ(e.TipoData, TvkteTipoDataPeriodo::tdNaData);
  EXPECT_EQ(e.TipoHora, TvkteTipoHorarioIntervalo::thNoIntervalo);
  EXPECT_DOUBLE_EQ(e.comData.dProg, vero::rtl::EncodeDate(2024, 6, 1));
  EXPECT_DOUBLE_EQ(e.noInter.hIni, vero::rtl::EncodeTime(8, 30, 0, 0));
  EXPECT_DOUBLE_EQ(e.noInter.hFim, vero::rtl::EncodeTime(17, 15, 45, 0));
  TCTe so;
  Ler(so, Doc(kIde, "<compl><Entrega><semHora><tpHor>0</tpHor></semHora></Entrega></compl>"));
  EXPECT_EQ(so.compl_.Entrega.TipoData, TvkteTipoDataPeriodo::tdNaoInformado);
  EXPECT_EQ(so.compl_.Entrega.TipoHora, TvkteTipoHorarioIntervalo::thSemHorario);
}

TEST(CTeXmlReaderTest, CNPJOuCPFDoDestinatario) {
  struct Caso {
    const char* dest;
    const char* esperado;
  } casos[] = {{"<dest><CPF>12345678909</CPF></dest>", "12345678909"},
               {"<dest><CNPJ>11222333000181</CNPJ><CPF>12345678909</CPF></dest>", "11222333000181"}};
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, Doc(kIde, c.dest));
    EXPECT_EQ(cte.dest.CNPJCPF, c.esperado);
  }
}

TEST(CTeXmlReaderTest, SituacaoDoICMS) {
  struct Caso {
    const char* grupos;
    TCSTIcms esperado;
  } casos[] = {
      {"<ICMS45><CST>41</CST></ICMS45>", TCSTIcms::cst41},
      {"<ICMS45><CST>00</CST></ICMS45>", TCSTIcms::cst90},  // stays as it was
      {"<ICMS00><CST>00</CST><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS></ICMS00>", TCSTIcms::cst00},
      {"<ICMS00><CST>00</CST></ICMS00><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>", TCSTIcms::cstICMSSN},
  };
  for (const Caso& c : casos) {
    TCTe cte;
    cte.imp.ICMS.CST = TCSTIcms::cst90;
    Ler(cte, Doc(kIde, std::string("<imp><ICMS>") + c.grupos + "</ICMS></imp>"));
    EXPECT_EQ(cte.imp.ICMS.CST, c.esperado) << c.grupos;
  }
  TCTe cte;
  Ler(cte, Doc(kIde, std::string("<imp><ICMS>") + casos[2].grupos + "</ICMS><vTotTrib>3.25</vTotTrib></imp>"));
  EXPECT_DOUBLE_EQ(cte.imp.ICMS.ICMS00.vBC.ToDouble(), 100.0);
  EXPECT_DOUBLE_EQ(cte.imp.vTotTrib.ToDouble(), 3.25);
  TCTe sn;
  Ler(sn, Doc(kIde, std::string("<imp><ICMS>") + casos[3].grupos + "</ICMS></imp>"));
  EXPECT_EQ(sn.imp.ICMS.ICMSSN.CST, TCSTIcms::cst90);
  EXPECT_EQ(sn.imp.ICMS.ICMSSN.indSN, 1);
  EXPECT_NE(Falha(sn, Doc(kIde, "<imp><ICMS><ICMSSN><CST>77</CST></ICMSSN></ICMS></imp>")), "(leu)");
}

TEST(CTeXmlReaderTest, PagamentoVinculado) {
  TCTe cte;
  Ler(cte, Doc(kIde, "<pgtoVinc><pgto nPag=\"2\"><tpMeioPgto>03</tpMeioPgto><CNPJReceb>11222333000181</CNPJReceb>"
                     "</pgto></pgtoVinc>"));
  ASSERT_EQ(cte.pgtoVinc.pgto.Count(), 1);
  EXPECT_EQ(cte.pgtoVinc.pgto[0]->nPag, 2);
  EXPECT_EQ(cte.pgtoVinc.pgto[0]->idTransacao, "");
  EXPECT_EQ(cte.pgtoVinc.pgto[0]->tpMeioPgto, "03");
}

TEST(CTeXmlReaderTest, TotalDoSimplificado) {
  struct Caso {
    const char* tpCTe;
    double vTotDFe;
  } casos[] = {{"5", 9.0}, {"6", 7.0}};
  for (const Caso& c : casos) {
    TCTe cte;
    Ler(cte, Doc(Trocar(kIde, "tpCTe", c.tpCTe),
                 "<imp><vTotDFe>7.00</vTotDFe></imp><total><vTPrest>5.00</vTPrest><vTRec>4.00</vTRec>"
                 "<vTotDFe>9.00</vTotDFe></total>"));
    EXPECT_DOUBLE_EQ(cte.imp.vTotDFe, c.vTotDFe) << c.tpCTe;
    EXPECT_DOUBLE_EQ(cte.total.vTPrest.ToDouble(), 5.0);
  }
}

// ---- transport contents and modals ----

TEST(CTeXmlReaderTest, RodoviarioLotacaoEVeiculo) {
  struct Caso {
    const char* rodo;
    TvkteLotacao lota;
    const char* cInt;
  } casos[] = {// The body and wheel types raise on an unknown or missing code.
               {"<lota>1</lota><veic><cInt>0012</cInt><placa>ABC1234</placa><tpRod>01</tpRod><tpCar>02</tpCar></veic>", TvkteLotacao::ltSim, "12"},
               {"<veic><placa>ABC1234</placa><tpRod>01</tpRod><tpCar>02</tpCar></veic>", TvkteLotacao::ltNao, "0"}};
  for (const Caso& c : casos) {
    TCTe cte;
    cte.infCTeNorm.rodo.lota = TvkteLotacao::ltSim;
    Ler(cte, Doc(kIde, std::string("<infCTeNorm><infModal><rodo><RNTRC>12345678</RNTRC>") + c.rodo +
                           "</rodo></infModal></infCTeNorm>"));
    EXPECT_EQ(cte.infCTeNorm.rodo.lota, c.lota);
    ASSERT_EQ(cte.infCTeNorm.rodo.veic.Count(), 1);
    EXPECT_EQ(cte.infCTeNorm.rodo.veic[0]->cInt, c.cInt);
    EXPECT_EQ(cte.infCTeNorm.rodo.RNTRC, "12345678");
  }
}

TEST(CTeXmlReaderTest, ChaveDaNFePorChaveOuChNFe) {
  TCTe cte;
  Ler(cte, Doc(Trocar(kIde, "tpCTe", "5"),
               "<det><cMunIni>1</cMunIni><infNFe><chNFe>K1</chNFe></infNFe></det>"));
  ASSERT_EQ(cte.det.Count(), 1);
  ASSERT_EQ(cte.det[0]->infNFe.Count(), 1);
  EXPECT_EQ(cte.det[0]->infNFe[0]->chave, "K1");
  TCTe normal;
  Ler(normal, Doc(kIde, "<infCTeNorm><infDoc><infNFe><chave>K2</chave><PIN>1234</PIN><infUnidTransp>"
                        "<tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC</idUnidTransp><lacUnidTransp><nLacre>L1"
                        "</nLacre></lacUnidTransp><infUnidCarga><tpUnidCarga>1</tpUnidCarga><idUnidCarga>C1"
                        "</idUnidCarga></infUnidCarga><qtdRat>1.5</qtdRat></infUnidTransp></infNFe></infDoc>"
                        "</infCTeNorm>"));
  const TInfNFeCollectionItem& nfe = *normal.infCTeNorm.infDoc.infNFe[0];
  EXPECT_EQ(nfe.chave, "K2");
  ASSERT_EQ(nfe.infUnidTransp.Count(), 1);
  EXPECT_EQ(nfe.infUnidTransp[0]->idUnidTransp, "ABC");
  EXPECT_EQ(nfe.infUnidTransp[0]->lacUnidTransp[0]->nLacre, "L1");
  EXPECT_EQ(nfe.infUnidTransp[0]->infUnidCarga[0]->idUnidCarga, "C1");
  EXPECT_DOUBLE_EQ(nfe.infUnidTransp[0]->qtdRat, 1.5);
}

TEST(CTeXmlReaderTest, CobrancaDoSimplificadoNoCTe) {
  const std::string cobr = "<cobr><fat><nFat>F1</nFat></fat><dup><nDup>D1</nDup></dup></cobr>";
  TCTe simp;
  Ler(simp, Doc(Trocar(kIde, "tpCTe", "5"), cobr));
  EXPECT_EQ(simp.cobr.fat.nFat, "F1");
  EXPECT_EQ(simp.infCTeNorm.cobr.fat.nFat, "");
  TCTe normal;
  Ler(normal, Doc(kIde, "<infCTeNorm>" + cobr + "</infCTeNorm>"));
  EXPECT_EQ(normal.infCTeNorm.cobr.fat.nFat, "F1");
  EXPECT_EQ(normal.infCTeNorm.cobr.dup[0]->nDup, "D1");
  EXPECT_EQ(normal.cobr.fat.nFat, "");
}

TEST(CTeXmlReaderTest, ModalDoSimplificadoComDoisGrupos) {
  TCTe cte;
  Ler(cte, Doc(Trocar(kIde, "tpCTe", "5"),
               "<infModal><rodo><RNTRC>12345678</RNTRC></rodo><aereo><nMinu>123</nMinu></aereo></infModal>"));
  EXPECT_EQ(cte.infModal.rodo.RNTRC, "12345678");
  EXPECT_EQ(cte.infModal.aereo.nMinu, 123);
}

TEST(CTeXmlReaderTest, ManuseioEmOrdem) {
  TCTe cte;
  Ler(cte, Doc(kIde, "<infCTeNorm><infModal><aereo><natCarga><xDime>1X2X3</xDime><cInfManu>03</cInfManu>"
                     "<cInfManu>99</cInfManu><cInfManu>ZZ</cInfManu><cIMP>ABC</cIMP></natCarga></aereo></infModal>"
                     "</infCTeNorm>"));
  const TNatCarga& n = cte.infCTeNorm.aereo.natCarga;
  ASSERT_EQ(n.cInfManu.Count(), 3);
  EXPECT_EQ(n.cInfManu[0]->cInfManu, TpInfManu::imDUD);
  EXPECT_EQ(n.cInfManu[1]->cInfManu, TpInfManu::imOUTRO);
  EXPECT_EQ(n.cInfManu[2]->cInfManu, TpInfManu::imCEEAV);
  EXPECT_EQ(n.cIMP, "ABC");
}

TEST(CTeXmlReaderTest, DutoSemClassificacao) {
  TCTe cte;
  cte.infCTeNorm.duto.classDuto = TclassDuto::tcdOleoduto;
  Ler(cte, Doc(kIde, "<infCTeNorm><infModal><duto><vTar>1.123456</vTar><dIni>2024-01-02</dIni></duto></infModal>"
                     "</infCTeNorm>"));
  EXPECT_EQ(cte.infCTeNorm.duto.classDuto, TclassDuto::tcdNenhum);
  EXPECT_DOUBLE_EQ(cte.infCTeNorm.duto.dIni, vero::rtl::EncodeDate(2024, 1, 2));
}

}  // namespace
}  // namespace vero::documents::cte
