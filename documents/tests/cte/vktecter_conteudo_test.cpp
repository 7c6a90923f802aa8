// The older CT-e reader: the normal-CT-e contents, the modals, billing and
// substitution, the simplified CT-e's groups, and four published 3.00
// documents read whole.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "documents/tests/cte/CTeRDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::cte {
namespace {

using teste::Documento;
using teste::Ler;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// Wraps the given groups in infCTeNorm as raw text. Nothing is escaped or checked, so the caller
// must pass well-formed XML.
std::string Norm(const std::string& corpo) { return "<infCTeNorm>" + corpo + "</infCTeNorm>"; }

TEST(CTeRConteudo, ServicoReferenciasECarga) {
  TCTe cte;
  Ler(cte, Documento(Norm("<refCTeCanc>R</refCTeCanc><infServico><xDescServ>SERV</xDescServ><infQ><qCarga>2.5000"
                          "</qCarga></infQ></infServico><infDocRef><nDoc> 0012 </nDoc><serie>1</serie>"
                          "<subserie>2</subserie><dEmi>2020-05-06</dEmi><vDoc>9.90</vDoc></infDocRef>"
                          "<infDocRef><chBPe>B</chBPe></infDocRef>"
                          "<infCarga><vCarga>204166.06</vCarga><proPred>PRODUTO</proPred><xOutCat>OUT</xOutCat>"
                          "<infQ><cUnid>01</cUnid><tpMed>PESO</tpMed><qCarga>19939.6300</qCarga></infQ>"
                          "<infQ><cUnid>03</cUnid><tpMed>VOL</tpMed><qCarga>1341</qCarga></infQ>"
                          "<vCargaAverb>100.00</vCargaAverb></infCarga>")));
  const TInfCTeNorm& n = cte.infCTeNorm;
  EXPECT_EQ(n.refCTeCanc, "R");
  EXPECT_EQ(n.infServico.xDescServ, "SERV");
  // infQ occurs under both infServico and infCarga. The 2.5 must come from the service's own
  // group, and the cargo list further down must hold just its two entries, not three.
  EXPECT_DOUBLE_EQ(n.infServico.qCarga.ToDouble(), 2.5);
  ASSERT_EQ(n.infDocRef.Count(), 2);
  // The document number is kept as text: the blanks around " 0012 " are trimmed, but the leading
  // zeros stay.
  EXPECT_EQ(n.infDocRef.Items(0)->nDoc, "0012");
  EXPECT_EQ(n.infDocRef.Items(0)->subserie, "2");
  EXPECT_DOUBLE_EQ(n.infDocRef.Items(0)->dEmi, EncodeDate(2020, 5, 6));
  EXPECT_EQ(n.infDocRef.Items(1)->chBPe, "B");
  EXPECT_DOUBLE_EQ(n.infCarga.vCarga.ToDouble(), 204166.06);
  EXPECT_EQ(n.infCarga.xOutCat, "OUT");
  // vCargaAverb comes after the repeated infQ groups and its name begins with vCarga, so this also
  // shows that the two values are told apart: 204166.06 and 100.00.
  EXPECT_DOUBLE_EQ(n.infCarga.vCargaAverb.ToDouble(), 100.0);
  ASSERT_EQ(n.infCarga.infQ.Count(), 2);
  EXPECT_EQ(n.infCarga.infQ.Items(0)->cUnid, TUnidMed::uKG);
  EXPECT_EQ(n.infCarga.infQ.Items(1)->cUnid, TUnidMed::uUNIDADE);
  EXPECT_DOUBLE_EQ(n.infCarga.infQ.Items(0)->qCarga.ToDouble(), 19939.63);
}

TEST(CTeRConteudo, QuantidadeRateadaDaUnidadeDeTransporte) {
  struct Caso {
    const char* nome;
    const char* unidade;
    double esperado;
  };
  // qtdRat exists in the transport unit and in its cargo units, and the two must not be mixed.
  // With cargo values 1 and 2 followed by the unit's own 3, the result is 3; with the cargo values
  // alone it is 0, not a borrowed 1 or 2. A decimal comma is accepted ("5,5" gives 5.5), and text
  // that is not a number gives 0 without making the read fail.
  const Caso casos[] = {
      {"sem_carga", "<tpUnidTransp>1</tpUnidTransp><qtdRat>5,5</qtdRat>", 5.5},
      {"depois_da_carga",
       "<infUnidCarga><qtdRat>1</qtdRat></infUnidCarga><infUnidCarga><qtdRat>2</qtdRat></infUnidCarga>"
       "<qtdRat>3</qtdRat>",
       3},
      {"so_da_carga", "<infUnidCarga><qtdRat>1</qtdRat></infUnidCarga><infUnidCarga><qtdRat>2</qtdRat>"
                      "</infUnidCarga>",
       0},
      {"nao_numero", "<qtdRat>x</qtdRat>", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCTe cte;
    Ler(cte, Documento(Norm(std::string("<infDoc><infNFe><chave>K</chave><infUnidTransp>") + c.unidade +
                            "</infUnidTransp></infNFe></infDoc>")));
    // A failed ASSERT leaves the whole test, not just this pass of the loop, so the remaining
    // cases would not run. It is still needed, since Items(0) is dereferenced next.
    ASSERT_EQ(cte.infCTeNorm.infDoc.infNFe.Count(), 1);
    ASSERT_EQ(cte.infCTeNorm.infDoc.infNFe.Items(0)->infUnidTransp.Count(), 1);
    EXPECT_DOUBLE_EQ(cte.infCTeNorm.infDoc.infNFe.Items(0)->infUnidTransp.Items(0)->qtdRat, c.esperado);
  }
}

TEST(CTeRConteudo, UnidadesDeCargaDoDocumentoOuDaUnidadeDeTransporte) {
  // The same two cargo units are placed first straight under the document and then inside a
  // transport unit, so the only thing that changes between the halves is the owner.
  const std::string cargas = "<infUnidCarga><tpUnidCarga>3</tpUnidCarga><idUnidCarga>C1</idUnidCarga>"
                             "<lacUnidCarga><nLacre>L1</nLacre></lacUnidCarga><qtdRat>1.5</qtdRat></infUnidCarga>"
                             "<infUnidCarga><idUnidCarga>C2</idUnidCarga></infUnidCarga>";
  {
    TCTe cte;
    Ler(cte, Documento(Norm("<infDoc><infNF><nDoc>1</nDoc>" + cargas + "</infNF></infDoc>")));
    const auto* nf = cte.infCTeNorm.infDoc.infNF.Items(0);
    // Cargo units directly under the document must not create a transport unit to hold them.
    EXPECT_EQ(nf->infUnidTransp.Count(), 0);
    ASSERT_EQ(nf->infUnidCarga.Count(), 2);
    EXPECT_EQ(nf->infUnidCarga.Items(0)->tpUnidCarga, TUnidCarga::ucPallet);
    EXPECT_DOUBLE_EQ(nf->infUnidCarga.Items(0)->qtdRat, 1.5);
    ASSERT_EQ(nf->infUnidCarga.Items(0)->lacUnidCarga.Count(), 1);
    EXPECT_EQ(nf->infUnidCarga.Items(0)->lacUnidCarga.Items(0)->nLacre, "L1");
    EXPECT_EQ(nf->infUnidCarga.Items(1)->idUnidCarga, "C2");
  }
  TCTe cte;
  Ler(cte, Documento(Norm("<infDoc><infNF><nDoc>1</nDoc><infUnidTransp><tpUnidTransp>3</tpUnidTransp>"
                          "<idUnidTransp>T1</idUnidTransp><lacUnidTransp><nLacre>LT</nLacre></lacUnidTransp>" +
                          cargas + "</infUnidTransp></infNF></infDoc>")));
  const auto* nf = cte.infCTeNorm.infDoc.infNF.Items(0);
  // Once the cargo units are nested in a transport unit they belong to it alone. A search through
  // every level below infNF would copy them into this list as well and give 2 instead of 0.
  EXPECT_EQ(nf->infUnidCarga.Count(), 0);
  ASSERT_EQ(nf->infUnidTransp.Count(), 1);
  const auto* t = nf->infUnidTransp.Items(0);
  // Code 3 means a ship for a transport unit but a pallet for a cargo unit, as the first half
  // checks, so the two code tables cannot be shared.
  EXPECT_EQ(t->tpUnidTransp, TUnidTransp::utNavio);
  EXPECT_EQ(t->idUnidTransp, "T1");
  ASSERT_EQ(t->lacUnidTransp.Count(), 1);
  EXPECT_EQ(t->lacUnidTransp.Items(0)->nLacre, "LT");
  ASSERT_EQ(t->infUnidCarga.Count(), 2);
  EXPECT_EQ(t->infUnidCarga.Items(1)->idUnidCarga, "C2");
}

TEST(CTeRConteudo, DocumentosTransportados) {
  TCTe cte;
  Ler(cte, Documento(Norm("<infDoc><infNF><nRoma>R</nRoma><nPed>P</nPed><mod>04</mod><serie>1</serie>"
                          "<nDoc>00123</nDoc><dEmi>2012-01-05</dEmi><vBC>1.00</vBC><vNF>10.00</vNF>"
                          "<nCFOP>5101</nCFOP><nPeso>1.234</nPeso><PIN>9</PIN><dPrev>2012-01-09</dPrev></infNF>"
                          "<infNFe><chNFe>NFE44</chNFe><PIN>1</PIN></infNFe><infOutros><tpDoc>99</tpDoc>"
                          "<descOutros>D</descOutros><nDoc>5</nDoc><vDocFisc>3.00</vDocFisc></infOutros></infDoc>")));
  const TInfDoc& d = cte.infCTeNorm.infDoc;
  ASSERT_EQ(d.infNF.Count(), 1);
  EXPECT_EQ(d.infNF.Items(0)->nRoma, "R");
  EXPECT_EQ(d.infNF.Items(0)->mod, TvkteModeloNF::moNFProdutor);
  // The number stays text with its leading zeros, whereas nCFOP below is converted to an integer.
  EXPECT_EQ(d.infNF.Items(0)->nDoc, "00123");
  EXPECT_DOUBLE_EQ(d.infNF.Items(0)->dEmi, EncodeDate(2012, 1, 5));
  EXPECT_DOUBLE_EQ(d.infNF.Items(0)->vNF.ToDouble(), 10.0);
  EXPECT_EQ(d.infNF.Items(0)->nCFOP, 5101);
  EXPECT_DOUBLE_EQ(d.infNF.Items(0)->nPeso.ToDouble(), 1.234);
  EXPECT_DOUBLE_EQ(d.infNF.Items(0)->dPrev, EncodeDate(2012, 1, 9));
  ASSERT_EQ(d.infNFe.Count(), 1);
  // The key arrives in the tag chNFe here but is stored in the field chave.
  EXPECT_EQ(d.infNFe.Items(0)->chave, "NFE44");
  ASSERT_EQ(d.infOutros.Count(), 1);
  EXPECT_EQ(d.infOutros.Items(0)->tpDoc, TvkteTipoDocumento::tdOutros);
  EXPECT_EQ(d.infOutros.Items(0)->descOutros, "D");
  EXPECT_DOUBLE_EQ(d.infOutros.Items(0)->vDocFisc.ToDouble(), 3.0);
}

TEST(CTeRConteudo, DocumentosAnterioresPorVersao) {
  // The electronic document carries both chCTe and chave, which lets one fragment show which of
  // the two tags each version reads.
  const std::string docAnt =
      "<docAnt><emiDocAnt><CNPJ>11</CNPJ><IE>I</IE><UF>SP</UF><xNome>ANT</xNome><idDocAnt><idDocAntPap>"
      "<tpDoc>07</tpDoc><serie>1</serie><subser>2</subser><nDoc>3</nDoc><dEmi>2019-01-01</dEmi></idDocAntPap>"
      "<idDocAntEle><chCTe>CH</chCTe><chave>CV</chave></idDocAntEle></idDocAnt></emiDocAnt></docAnt>";
  for (const char* versao : {"3.00", "2.00"}) {
    SCOPED_TRACE(versao);
    TCTe cte;
    Ler(cte, Documento(Norm(docAnt), versao, "<mod>57</mod>"));
    const auto& emi = cte.infCTeNorm.docAnt.emiDocAnt;
    ASSERT_EQ(emi.Count(), 1);
    EXPECT_EQ(emi.Items(0)->CNPJCPF, "11");
    EXPECT_EQ(emi.Items(0)->xNome, "ANT");
    ASSERT_EQ(emi.Items(0)->idDocAnt.Count(), 1);
    const auto* id = emi.Items(0)->idDocAnt.Items(0);
    ASSERT_EQ(id->idDocAntPap.Count(), 1);
    EXPECT_EQ(id->idDocAntPap.Items(0)->subser, "2");
    EXPECT_DOUBLE_EQ(id->idDocAntPap.Items(0)->dEmi, EncodeDate(2019, 1, 1));
    ASSERT_EQ(id->idDocAntEle.Count(), 1);
    // Version 3.00 takes chCTe and leaves chave empty; 2.00 does the opposite. Checking the empty
    // field too catches a reader that fills both from whatever it finds.
    const bool tres = std::string(versao) == "3.00";
    EXPECT_EQ(id->idDocAntEle.Items(0)->chCTe, tres ? "CH" : "");
    EXPECT_EQ(id->idDocAntEle.Items(0)->chave, tres ? "" : "CV");
  }
}

TEST(CTeRConteudo, AereoComDoisPerigososEnchemAsDuasListas) {
  TCTe cte;
  Ler(cte, Documento(Norm("<infModal><aereo><nMinu>123</nMinu><nOCA>OCA</nOCA><dPrevAereo>2020-01-02</dPrevAereo>"
                          "<tarifa><CL>G</CL><cTar>T</cTar><vTar>5.00</vTar></tarifa><natCarga><xDime>1X2</xDime>"
                          "<cInfManu>01</cInfManu><cInfManu>99</cInfManu></natCarga>"
                          "<peri><nONU>1234</nONU><qTotEmb>1</qTotEmb><infTotAP><qTotProd>10</qTotProd>"
                          "<uniAP>2</uniAP></infTotAP></peri><peri><nONU>5678</nONU></peri></aereo></infModal>")));
  const TAereo& a = cte.infCTeNorm.aereo;
  EXPECT_EQ(a.nMinu, 123);
  EXPECT_EQ(a.nOCA, "OCA");
  EXPECT_DOUBLE_EQ(a.dPrevAereo, EncodeDate(2020, 1, 2));
  EXPECT_EQ(a.tarifa.CL, "G");
  EXPECT_DOUBLE_EQ(a.tarifa.vTar.ToDouble(), 5.0);
  EXPECT_EQ(a.natCarga.xDime, "1X2");
  // cInfManu repeats as a plain tag with no group around it, and each occurrence must become its
  // own list entry, in document order.
  ASSERT_EQ(a.natCarga.cInfManu.Count(), 2);
  EXPECT_EQ(a.natCarga.cInfManu.Items(0)->cInfManu, TpInfManu::imCEEAV);
  EXPECT_EQ(a.natCarga.cInfManu.Items(1)->cInfManu, TpInfManu::imOUTRO);
  ASSERT_EQ(a.peri.Count(), 2);
  // The dangerous goods of the air modal are stored twice, once in the modal and once directly in
  // infCTeNorm. Code that changes one list after reading does not necessarily change the other.
  ASSERT_EQ(cte.infCTeNorm.peri.Count(), 2);
  // qTotProd and uniAP sit one level deeper, inside infTotAP, but are stored flat in the peri
  // entry. The quantity is text, not a number.
  EXPECT_EQ(a.peri.Items(0)->qTotProd, "10");
  EXPECT_EQ(a.peri.Items(0)->uniAP, TpUniMed::umKGG);
  EXPECT_EQ(cte.infCTeNorm.peri.Items(1)->nONU, "5678");
}

TEST(CTeRConteudo, CodigoDeManuseioPorVersao) {
  struct Caso {
    const char* versao;
    const char* codigo;
    TpInfManu esperado;
  };
  // Two-digit codes are used for 3.00 and 4.00 and one-digit codes for 2.00, yet 3.00 also accepts
  // a bare "1". "99" has the same form in each of them, and "2" under 2.00 checks that the table
  // is followed past its first entry.
  const Caso casos[] = {
      {"3.00", "01", TpInfManu::imCEEAV}, {"4.00", "99", TpInfManu::imOUTRO}, {"3.00", "1", TpInfManu::imCEEAV},
      {"2.00", "1", TpInfManu::imCEEAV},  {"2.00", "99", TpInfManu::imOUTRO}, {"2.00", "2", TpInfManu::imAPCDEA},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.codigo);
    TCTe cte;
    // Here aereo stands directly under infCTeNorm, without the infModal wrapper used in the test
    // above, and must still be found.
    Ler(cte, Documento(Norm(std::string("<aereo><natCarga><cInfManu>") + c.codigo + "</cInfManu></natCarga></aereo>"),
                       c.versao, "<mod>57</mod>"));
    ASSERT_EQ(cte.infCTeNorm.aereo.natCarga.cInfManu.Count(), 1);
    EXPECT_EQ(cte.infCTeNorm.aereo.natCarga.cInfManu.Items(0)->cInfManu, c.esperado);
  }
}

TEST(CTeRConteudo, RodoviarioEAereoJuntosPreenchemOsDois) {
  TCTe cte;
  Ler(cte, Documento(Norm("<infModal><rodo><RNTRC>04150238</RNTRC><dPrev>2012-01-10</dPrev><lota>1</lota>"
                          "<CIOT>C</CIOT><occ><serie>A</serie><nOcc>7</nOcc><emiOcc><CNPJ>1</CNPJ><UF>PR</UF>"
                          "</emiOcc></occ><valePed><CNPJForn>F</CNPJForn><vValePed>2.00</vValePed></valePed>"
                          "<veic><placa>AAA1111</placa><tara>1000</tara><tpProp>T</tpProp><tpVeic>1</tpVeic>"
                          "<tpRod>03</tpRod><tpCar>02</tpCar><UF>SC</UF><prop><CPF>9</CPF><RNTRC>R2</RNTRC>"
                          "<tpProp>1</tpProp></prop></veic><lacRodo><nLacre>L</nLacre></lacRodo><moto>"
                          "<xNome>JOAO</xNome><CPF>8</CPF></moto></rodo><aereo><nMinu>5</nMinu></aereo></infModal>")));
  const TRodo& r = cte.infCTeNorm.rodo;
  EXPECT_EQ(r.RNTRC, "04150238");
  EXPECT_DOUBLE_EQ(r.dPrev, EncodeDate(2012, 1, 10));
  EXPECT_EQ(r.lota, TvkteLotacao::ltSim);
  EXPECT_EQ(r.CIOT, "C");
  ASSERT_EQ(r.occ.Count(), 1);
  EXPECT_EQ(r.occ.Items(0)->nOcc, 7);
  // Three groups carry their own UF or RNTRC in this document: the issuer of the occ entry has PR,
  // the vehicle SC, the carrier 04150238 and the vehicle's owner R2. Each value must come from its
  // own level.
  EXPECT_EQ(r.occ.Items(0)->emiOcc.UF, "PR");
  ASSERT_EQ(r.valePed.Count(), 1);
  EXPECT_DOUBLE_EQ(r.valePed.Items(0)->vValePed.ToDouble(), 2.0);
  ASSERT_EQ(r.veic.Count(), 1);
  EXPECT_EQ(r.veic.Items(0)->tara, 1000);
  // tpProp appears twice, as "T" in the vehicle and as "1" in its prop group. The vehicle's own
  // tag comes first and decides this field.
  EXPECT_EQ(r.veic.Items(0)->tpProp, TvkteTipoPropriedade::tpTerceiro);
  EXPECT_EQ(r.veic.Items(0)->tpRod, TTipoRodado::trCavaloMecanico);
  EXPECT_EQ(r.veic.Items(0)->tpCar, TTipoCarroceria::tcFechada);
  // The owner is identified by a CPF here; CNPJ and CPF share the single field CNPJCPF.
  EXPECT_EQ(r.veic.Items(0)->prop.CNPJCPF, "9");
  EXPECT_EQ(r.veic.Items(0)->prop.RNTRC, "R2");
  ASSERT_EQ(r.lacRodo.Count(), 1);
  ASSERT_EQ(r.moto.Count(), 1);
  EXPECT_EQ(r.moto.Items(0)->CPF, "8");
  // Finding the road modal must not stop the search for the others: both groups sit in the same
  // infModal and both are filled.
  EXPECT_EQ(cte.infCTeNorm.aereo.nMinu, 5);
  EXPECT_TRUE(cte.infCTeNorm.rodoOS.TAF.empty());  // "rodo" is not "rodoOS"
}

TEST(CTeRConteudo, RodoviarioDoCTeOS) {
  TCTe cte;
  Ler(cte, Documento(Norm("<rodoOS><TAF>TAF1</TAF><veic><placa>BBB2222</placa><UF>SP</UF><prop><CNPJ>5</CNPJ>"
                          "<TAF>TAF2</TAF><xNome>P</xNome><UF>RJ</UF><tpProp>2</tpProp></prop></veic>"
                          "<infFretamento><tpFretamento>1</tpFretamento><dhViagem>2020-03-04T05:06:07-03:00"
                          "</dhViagem></infFretamento></rodoOS>"),
                     "3.00", "<mod>67</mod>"));
  const TRodoOS& r = cte.infCTeNorm.rodoOS;
  // TAF and UF occur in the modal or vehicle and again in the owner, so the pairs TAF1/TAF2 and
  // SP/RJ show that the outer fields are not overwritten by the inner ones.
  EXPECT_EQ(r.TAF, "TAF1");
  EXPECT_EQ(r.veic.placa, "BBB2222");
  EXPECT_EQ(r.veic.UF, "SP");
  EXPECT_EQ(r.veic.prop.CNPJCPF, "5");
  EXPECT_EQ(r.veic.prop.TAF, "TAF2");
  EXPECT_EQ(r.veic.prop.UF, "RJ");
  // The time is kept as written, 05:06:07; the "-03:00" offset is not applied. The date and the
  // time are added because a TDateTime holds whole days plus a fraction of a day.
  EXPECT_DOUBLE_EQ(r.infFretamento.dhViagem, EncodeDate(2020, 3, 4) + EncodeTime(5, 6, 7, 0));
  // The reverse of the name check in the previous test: a rodoOS group must not be taken for rodo.
  EXPECT_TRUE(cte.infCTeNorm.rodo.RNTRC.empty());
}

TEST(CTeRConteudo, AquaviarioLeOInfDocDoConteinerTambemComoDoCTe) {
  TCTe cte;
  // There is no infDoc directly under infCTeNorm in this document. Whatever ends up in the
  // document-level lists can therefore come only from the container.
  Ler(cte, Documento(Norm("<aquav><vPrest>1.00</vPrest><vAFRMM>2.00</vAFRMM><nBooking>B</nBooking>"
                          "<xNavio>N</xNavio><balsa><xBalsa>B1</xBalsa></balsa><balsa><xBalsa>B2</xBalsa></balsa>"
                          "<nViag>V</nViag><direc>N</direc><tpNav>1</tpNav><irin>IR</irin><detCont><nCont>C1</nCont>"
                          "<lacre><nLacre>L1</nLacre></lacre><infDoc><infNF><serie>3</serie><nDoc>44</nDoc>"
                          "<unidRat>1.50</unidRat></infNF><infNFe><chave>K</chave><unidRat>2</unidRat></infNFe>"
                          "</infDoc></detCont></aquav>")));
  const TAquav& a = cte.infCTeNorm.aquav;
  EXPECT_DOUBLE_EQ(a.vAFRMM.ToDouble(), 2.0);
  EXPECT_EQ(a.xNavio, "N");
  ASSERT_EQ(a.balsa.Count(), 2);
  EXPECT_EQ(a.balsa.Items(1)->xBalsa, "B2");
  EXPECT_EQ(a.direc, TvkteDirecao::drNorte);
  EXPECT_EQ(a.tpNav, TTipoNavegacao::tnCabotagem);
  ASSERT_EQ(a.detCont.Count(), 1);
  const auto* c = a.detCont.Items(0);
  EXPECT_EQ(c->nCont, "C1");
  ASSERT_EQ(c->lacre.Count(), 1);
  ASSERT_EQ(c->infDoc.infNF.Count(), 1);
  EXPECT_EQ(c->infDoc.infNF.Items(0)->serie, "3");  // "Serie" matches "serie"
  EXPECT_DOUBLE_EQ(c->infDoc.infNF.Items(0)->unidRat, 1.5);
  ASSERT_EQ(c->infDoc.infNFe.Count(), 1);
  EXPECT_EQ(c->infDoc.infNFe.Items(0)->chave, "K");
  // The first infDoc anywhere in infCTeNorm is the container's.
  ASSERT_EQ(cte.infCTeNorm.infDoc.infNF.Count(), 1);
  EXPECT_EQ(cte.infCTeNorm.infDoc.infNF.Items(0)->nDoc, "44");
  // The invoices by key are duplicated in the same way as infNF, so both infDoc structures end up
  // with one entry of each kind.
  ASSERT_EQ(cte.infCTeNorm.infDoc.infNFe.Count(), 1);
}

TEST(CTeRConteudo, FerroviarioPorVersao) {
  // vFrete and ferroEnv are each present twice: inside trafMut with 7.00 and railway A, and
  // directly under ferrov with 9.00 and railway B. The values differ so that each version shows
  // where it looked.
  const std::string ferrov =
      "<ferrov><tpTraf>1</tpTraf><trafMut><respFat>2</respFat><ferrEmi>1</ferrEmi><vFrete>7.00</vFrete>"
      "<chCTeFerroOrigem>CH</chCTeFerroOrigem><ferroEnv><CNPJ>A</CNPJ><enderFerro><cMun>10</cMun></enderFerro>"
      "</ferroEnv></trafMut><fluxo>F</fluxo><vFrete>9.00</vFrete><ferroEnv><CNPJ>B</CNPJ><enderFerro><cMun>20</cMun>"
      "</enderFerro></ferroEnv><detVag><nVag>3</nVag><cap>1.50</cap><tpVag>T</tpVag></detVag></ferrov>";
  {
    TCTe cte;
    Ler(cte, Documento(Norm(ferrov), "3.00", "<mod>57</mod>"));
    const TFerrov& f = cte.infCTeNorm.ferrov;
    EXPECT_EQ(f.tpTraf, TvkteTipoTrafego::ttMutuo);
    EXPECT_EQ(f.fluxo, "F");
    EXPECT_EQ(f.trafMut.ferrEmi, TvkteTrafegoMutuo::tmOrigem);
    EXPECT_DOUBLE_EQ(f.trafMut.vFrete.ToDouble(), 7.0);
    EXPECT_EQ(f.trafMut.chCTeFerroOrigem, "CH");
    // For 3.00 the railways come from trafMut only, so B, which stands outside it, is not added to
    // the list.
    ASSERT_EQ(f.ferroEnv.Count(), 1);
    EXPECT_EQ(f.ferroEnv.Items(0)->CNPJ, "A");
    EXPECT_EQ(f.ferroEnv.Items(0)->enderFerro.cMun, 10);
    // Under 3.00 the wagons and the outer freight are left at their defaults although both tags
    // are in the XML. The 9.00 must not appear anywhere.
    EXPECT_EQ(f.detVag.Count(), 0);
    EXPECT_DOUBLE_EQ(f.vFrete.ToDouble(), 0.0);
  }
  TCTe cte;
  Ler(cte, Documento(Norm(ferrov), "2.00", "<mod>57</mod>"));
  const TFerrov& f = cte.infCTeNorm.ferrov;
  // 2.00: vFrete and the railways are the first found anywhere in ferrov.
  EXPECT_DOUBLE_EQ(f.vFrete.ToDouble(), 7.0);
  // The 7.00 moves to the outer field for 2.00, and the freight of trafMut stays at zero even
  // though the tag stands inside that group.
  EXPECT_DOUBLE_EQ(f.trafMut.vFrete.ToDouble(), 0.0);
  // Both railways are collected, A from trafMut and then B from ferrov itself, so index 1 is the
  // one with cMun 20.
  ASSERT_EQ(f.ferroEnv.Count(), 2);
  EXPECT_EQ(f.ferroEnv.Items(1)->enderFerro.cMun, 20);
  ASSERT_EQ(f.detVag.Count(), 1);
  EXPECT_EQ(f.detVag.Items(0)->nVag, 3);
  EXPECT_DOUBLE_EQ(f.detVag.Items(0)->cap.ToDouble(), 1.5);
}

TEST(CTeRConteudo, DutoEMultimodalComSeguro) {
  TCTe cte;
  Ler(cte, Documento(Norm("<duto><vTar>1.123456</vTar><dIni>2020-01-01</dIni><dFim>2020-02-01</dFim>"
                          "<classDuto>1</classDuto></duto><multimodal><COTM>1234-1234</COTM><indNegociavel>1"
                          "</indNegociavel><seg><infSeg><xSeg>SEGURADORA</xSeg><CNPJ>12345678901234</CNPJ>"
                          "</infSeg><nApol>9999999</nApol><nAver>XX</nAver></seg></multimodal>")));
  // The tag has six decimals, 1.123456. The tolerance lets the stored value be either exact or
  // rounded to four places: the distance to 1.1235 is 0.000044, below 1e-4.
  EXPECT_NEAR(cte.infCTeNorm.duto.vTar.ToDouble(), 1.1235, 1e-4);
  EXPECT_DOUBLE_EQ(cte.infCTeNorm.duto.dFim, EncodeDate(2020, 2, 1));
  EXPECT_EQ(cte.infCTeNorm.duto.classDuto, TclassDuto::tcdNenhum);  // not read
  const TMultimodal& m = cte.infCTeNorm.multimodal;
  EXPECT_EQ(m.COTM, "1234-1234");
  EXPECT_EQ(m.indNegociavel, TvknindNegociavel::inNegociavel);
  // The insurer's name and CNPJ stand one level deeper, in infSeg, but are stored flat in the
  // multimodal group next to nApol and nAver.
  EXPECT_EQ(m.xSeg, "SEGURADORA");
  EXPECT_EQ(m.CNPJ, "12345678901234");
  EXPECT_EQ(m.nAver, "XX");
  // The seg group inside multimodal is also found as an entry of the general insurance list, so
  // the same policy can be read in two places.
  ASSERT_EQ(cte.infCTeNorm.seg.Count(), 1);
  // The group has neither respSeg nor vCarga. The entry still gets a definite responsible party,
  // rsRemetente, and a zero amount.
  EXPECT_EQ(cte.infCTeNorm.seg.Items(0)->respSeg, TvkteRspSeg::rsRemetente);
  EXPECT_EQ(cte.infCTeNorm.seg.Items(0)->xSeg, "SEGURADORA");
  EXPECT_EQ(cte.infCTeNorm.seg.Items(0)->nApol, "9999999");
  EXPECT_DOUBLE_EQ(cte.infCTeNorm.seg.Items(0)->vCarga.ToDouble(), 0.0);
}

TEST(CTeRConteudo, VeiculosNovosCobrancaGTVeESubstituicao) {
  TCTe cte;
  Ler(cte, Documento(Norm("<veicNovos><chassi>CH</chassi><cCor>1</cCor><xCor>AZUL</xCor><cMod>M</cMod>"
                          "<vUnit>10.00</vUnit><vFrete>1.00</vFrete></veicNovos><cobr><fat><nFat>F1</nFat>"
                          "<vOrig>100.00</vOrig><vDesc>10.00</vDesc><vLiq>90.00</vLiq></fat><dup><nDup>D1</nDup>"
                          "<dVenc>2020-06-07</dVenc><vDup>45.00</vDup></dup><dup><nDup>D2</nDup></dup></cobr>"
                          "<infGTVe><chCTe>G</chCTe><Comp><tpComp>2</tpComp><vComp>3.00</vComp><xComp>X</xComp>"
                          "</Comp></infGTVe><infCteSub><chCte>S</chCte><refCteAnu>A</refCteAnu>"
                          "<indAlteraToma>1</indAlteraToma><tomaICMS><refNF><CNPJ>7</CNPJ><mod>01</mod>"
                          "<serie>2</serie><nro>33</nro><valor>4.00</valor><dEmi>2020-01-03</dEmi></refNF>"
                          "</tomaICMS></infCteSub><infGlobalizado><xObs>GLOB</xObs></infGlobalizado>"
                          "<infServVinc><infCTeMultimodal><chCTeMultimodal>M1</chCTeMultimodal></infCTeMultimodal>"
                          "<infCTeMultimodal><chCTeMultimodal>M2</chCTeMultimodal></infCTeMultimodal></infServVinc>")));
  const TInfCTeNorm& n = cte.infCTeNorm;
  ASSERT_EQ(n.veicNovos.Count(), 1);
  EXPECT_EQ(n.veicNovos.Items(0)->xCor, "AZUL");
  EXPECT_DOUBLE_EQ(n.veicNovos.Items(0)->vUnit.ToDouble(), 10.0);
  EXPECT_EQ(n.cobr.fat.nFat, "F1");
  EXPECT_DOUBLE_EQ(n.cobr.fat.vLiq.ToDouble(), 90.0);
  // The second dup has nothing but its number; a group with missing tags still counts as an entry.
  ASSERT_EQ(n.cobr.dup.Count(), 2);
  EXPECT_DOUBLE_EQ(n.cobr.dup.Items(0)->dVenc, EncodeDate(2020, 6, 7));
  EXPECT_EQ(n.cobr.dup.Items(1)->nDup, "D2");
  ASSERT_EQ(n.infGTVe.Count(), 1);
  ASSERT_EQ(n.infGTVe.Items(0)->Comp.Count(), 1);
  EXPECT_EQ(n.infGTVe.Items(0)->Comp.Items(0)->tpComp, TtpComp::tcEmbarque);
  // The component's name comes from xComp in this group, whereas the components of the simplified
  // CT-e below use xNome.
  EXPECT_EQ(n.infGTVe.Items(0)->Comp.Items(0)->xComp, "X");
  EXPECT_EQ(n.infCteSub.chCte, "S");
  EXPECT_EQ(n.infCteSub.refCteAnu, "A");
  EXPECT_EQ(n.infCteSub.indAlteraToma, TIndicador::tiSim);
  // The replaced invoice sits two levels down, in tomaICMS and then refNF. Its CNPJ goes to the
  // shared CNPJCPF field, and nro becomes an integer.
  EXPECT_EQ(n.infCteSub.tomaICMS.refNF.CNPJCPF, "7");
  EXPECT_EQ(n.infCteSub.tomaICMS.refNF.nro, 33);
  EXPECT_DOUBLE_EQ(n.infCteSub.tomaICMS.refNF.dEmi, EncodeDate(2020, 1, 3));
  EXPECT_EQ(n.infGlobalizado.xObs, "GLOB");
  // The vinculated documents repeat inside one infServVinc group, and each occurrence gives one
  // entry in order, so M2 is at index 1.
  ASSERT_EQ(n.infServVinc.infCTeMultimodal.Count(), 2);
  EXPECT_EQ(n.infServVinc.infCTeMultimodal.Items(1)->chCTeMultimodal, "M2");
}

TEST(CTeRConteudo, IndicadorDeAlteracaoDoTomador) {
  // A missing indAlteraToma must end as tiSim, the same as "1"; only an explicit "0" turns it off.
  const std::pair<const char*, TIndicador> casos[] = {
      {"", TIndicador::tiSim}, {"<indAlteraToma>1</indAlteraToma>", TIndicador::tiSim},
      {"<indAlteraToma>0</indAlteraToma>", TIndicador::tiNao}};
  for (const auto& [tag, esperado] : casos) {
    SCOPED_TRACE(tag);
    TCTe cte;
    // The field is set to tiSim before each read, so the "0" case passes only if the reader really
    // writes to it.
    cte.infCTeNorm.infCteSub.indAlteraToma = TIndicador::tiSim;
    Ler(cte, Documento(Norm(std::string("<infCteSub><chCte>S</chCte>") + tag + "</infCteSub>")));
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, esperado);
  }
}

TEST(CTeRConteudo, SubstituicaoDeTomadorNaoContribuinte) {
  TCTe cte;
  // The only refCteAnu in this document is inside tomaNaoICMS. It must reach that group and must
  // not be picked up as a value of infCteSub itself.
  Ler(cte, Documento(Norm("<infCteSub><chCte>S</chCte><tomaNaoICMS><refCteAnu>ANU</refCteAnu></tomaNaoICMS>"
                          "</infCteSub>"),
                     "2.00", "<mod>57</mod>"));
  EXPECT_EQ(cte.infCTeNorm.infCteSub.tomaNaoICMS.refCteAnu, "ANU");
  // The group's own refCteAnu is read from 3.00 on only.
  EXPECT_TRUE(cte.infCTeNorm.infCteSub.refCteAnu.empty());
}

TEST(CTeRConteudo, SimplificadoItensModalETotal) {
  TCTe cte;
  // An entry left over from earlier use is put in the list first. The count of 2 after reading
  // shows that det is emptied before it is filled; without that, "VELHO" would be entry 0 and the
  // count 3.
  cte.det.New()->xMunIni = "VELHO";
  // The simplified form, selected here by version 4.00 with tpCTe 5, has no infCTeNorm wrapper.
  // Cargo, modal, billing and substitution are direct children and are read into fields of TCTe
  // itself, not into infCTeNorm.
  Ler(cte, Documento("<infCarga><vCarga>50.00</vCarga><infQ><cUnid>02</cUnid><qCarga>1.5</qCarga></infQ></infCarga>"
                     "<det nItem=\"1\"><cMunIni>1</cMunIni><xMunIni>A</xMunIni><cMunFim>2</cMunFim><xMunFim>B"
                     "</xMunFim><vPrest>10.00</vPrest><vRec>9.00</vRec><Comp><xNome>F</xNome><vComp>10.00</vComp>"
                     "</Comp><infNFe><chNFe>N1</chNFe></infNFe><infDocAnt><chCTe>C</chCTe><tpPrest>2</tpPrest>"
                     "<infNFeTranspParcial><chNFe>P1</chNFe></infNFeTranspParcial></infDocAnt></det>"
                     "<det nItem=\"2\"><xMunIni>C</xMunIni></det>"
                     "<infModal versaoModal=\"4.00\"><rodo><RNTRC>R</RNTRC></rodo></infModal>"
                     "<cobr><fat><nFat>F</nFat></fat></cobr><infCteSub><chCte>S</chCte></infCteSub>"
                     "<imp><vTotTrib>1.00</vTotTrib></imp><total><vTPrest>20.00</vTPrest><vTRec>19.00</vTRec></total>",
                     "4.00", "<mod>57</mod><tpCTe>5</tpCTe>"));
  EXPECT_DOUBLE_EQ(cte.infCarga.vCarga.ToDouble(), 50.0);
  ASSERT_EQ(cte.infCarga.infQ.Count(), 1);
  EXPECT_EQ(cte.infCarga.infQ.Items(0)->cUnid, TUnidMed::uTON);
  ASSERT_EQ(cte.det.Count(), 2);
  const auto* d = cte.det.Items(0);
  EXPECT_EQ(d->cMunIni, 1);
  EXPECT_EQ(d->xMunFim, "B");
  EXPECT_DOUBLE_EQ(d->vRec.ToDouble(), 9.0);
  ASSERT_EQ(d->Comp.Count(), 1);
  ASSERT_EQ(d->infNFe.Count(), 1);
  // Two neighbouring groups treat the same tag differently: chNFe of infNFe is stored in chave,
  // while chNFe of infNFeTranspParcial below keeps its name.
  EXPECT_EQ(d->infNFe.Items(0)->chave, "N1");
  ASSERT_EQ(d->infDocAnt.Count(), 1);
  EXPECT_EQ(d->infDocAnt.Items(0)->tpPrest, TtpPrest::tpParcial);
  ASSERT_EQ(d->infDocAnt.Items(0)->infNFeTranspParcial.Count(), 1);
  EXPECT_EQ(d->infDocAnt.Items(0)->infNFeTranspParcial.Items(0)->chNFe, "P1");
  // The second det has a single tag; the values of the first must not carry over into it.
  EXPECT_EQ(cte.det.Items(1)->xMunIni, "C");
  EXPECT_EQ(cte.infModal.rodo.RNTRC, "R");
  EXPECT_EQ(cte.cobr.fat.nFat, "F");
  EXPECT_EQ(cte.infCteSub.chCte, "S");
  EXPECT_DOUBLE_EQ(cte.imp.vTotTrib.ToDouble(), 1.0);
  // vRec of the first item is 9.00 and vTRec of the total is 19.00. The total is read from its own
  // group and not summed from the items.
  EXPECT_DOUBLE_EQ(cte.total.vTRec.ToDouble(), 19.0);
}

// A simplified document with no det at all still clears the list, so a TCTe that is reused does
// not keep the items of the previous document.
TEST(CTeRConteudo, SimplificadoSemDetEsvaziaALista) {
  TCTe cte;
  cte.det.New();
  Ler(cte, Documento("<total><vTPrest>1.00</vTPrest></total>", "4.00", "<mod>57</mod><tpCTe>5</tpCTe>"));
  EXPECT_EQ(cte.det.Count(), 0);
}

// The opposite rule to det above: when the insurance group is missing, its list is left as it was.
// Anyone reading a second document into the same TCTe must expect old entries here.
TEST(CTeRConteudo, GrupoAusenteNaoEsvaziaALista) {
  TCTe cte;
  cte.infCTeNorm.seg.New()->xSeg = "FICA";
  Ler(cte, Documento(""));
  ASSERT_EQ(cte.infCTeNorm.seg.Count(), 1);
  EXPECT_EQ(cte.infCTeNorm.seg.Items(0)->xSeg, "FICA");
}

// ---- published 3.00 documents ----

std::string Amostra(const std::string& nome) {
  const std::string caminho =
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/cte/samples/v4_0/" + nome;
  // Binary mode passes the bytes on unchanged, with no line-end conversion before the reader sees
  // the text.
  std::ifstream f(caminho, std::ios::binary);
  // EXPECT is used because ASSERT returns without a value and so does not compile in a function
  // that returns a string. If the file cannot be opened the path is reported, and the test goes on
  // with an empty document.
  EXPECT_TRUE(f.good()) << caminho;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(CTeRAmostras, CTeOSDeHomologacao) {
  TCTe cte;
  // The reader is created here, not through Ler, because the version it detected is checked after
  // the read.
  TCTeR leitor(cte);
  leitor.Leitor().SetArquivo(Amostra("35170799999999999999670000000000261309301440-cte-of.xml"));
  ASSERT_TRUE(leitor.LerXml());
  EXPECT_EQ(leitor.VersaoDF(), TVersaoCTe::ve300);
  // The Id is "CTe" followed by the 44-digit access key. The key contains model 67, number
  // 000000026 and code 30930144, so the three ide values checked next can be compared with it.
  EXPECT_EQ(cte.infCte.Id, "CTe35170799999999999999670000000000261309301440");
  EXPECT_EQ(cte.ide.mod, 67);
  EXPECT_EQ(cte.ide.cCT, 30930144);
  EXPECT_EQ(cte.ide.CFOP, 5357);
  EXPECT_EQ(cte.ide.nCT, 26);
  // As with dhViagem above, the expected value is the clock time of the document, with no shift
  // for a time zone.
  EXPECT_DOUBLE_EQ(cte.ide.dhEmi, EncodeDate(2017, 7, 26) + EncodeTime(11, 47, 36, 0));
  EXPECT_EQ(cte.ide.verProc, "JB CTe 2017 3.0");
  EXPECT_EQ(cte.ide.tpServ, TvkteTipoServico::tsGTV);
  EXPECT_EQ(cte.ide.indIEToma, TindIEDest::inContribuinte);
  EXPECT_EQ(cte.ide.xMunFim, "APARECIDA DO NORTE");
  ASSERT_EQ(cte.ide.infPercurso.Count(), 1);
  EXPECT_EQ(cte.ide.infPercurso.Items(0)->UFPer, "MG");
  EXPECT_EQ(cte.compl_.xObs, ".....");
  EXPECT_EQ(cte.emit.enderEmit.nro, "720");
  EXPECT_EQ(cte.emit.enderEmit.fone, "9999999999");
  EXPECT_EQ(cte.toma.xNome, "XXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(cte.toma.enderToma.nro, "209");
  EXPECT_EQ(cte.toma.enderToma.xPais, "Brasil");
  EXPECT_EQ(cte.toma.email, "xxxxxx@xxxxxxx.com.br");
  EXPECT_DOUBLE_EQ(cte.vPrest.vTPrest.ToDouble(), 2500.0);
  ASSERT_EQ(cte.vPrest.Comp.Count(), 1);
  EXPECT_EQ(cte.vPrest.Comp.Items(0)->xNome, "FRET.INTERMUNIC");
  // CST tells which ICMS group is filled: with cst00 the rate and the amount are in ICMS00. The
  // figures agree with each other, since 18% of the 2500.00 service total is 450.00.
  EXPECT_EQ(cte.imp.ICMS.CST, TCSTIcms::cst00);
  EXPECT_DOUBLE_EQ(cte.imp.ICMS.ICMS00.pICMS.ToDouble(), 18.0);
  EXPECT_DOUBLE_EQ(cte.imp.ICMS.ICMS00.vICMS.ToDouble(), 450.0);
}

TEST(CTeRAmostras, CTeMultimodal) {
  TCTe cte;
  Ler(cte, Amostra("35190602427026001207570040000522031000522035-cte-multimodal.xml"));
  // The key in the document differs from the one in the file name; the Id has to come from the XML
  // content.
  EXPECT_EQ(cte.infCte.Id, "CTe35190611111111111111570040000222221000222222");
  EXPECT_EQ(cte.ide.natOp, "Transporte Multimodal");
  const TInfCTeNorm& n = cte.infCTeNorm;
  EXPECT_DOUBLE_EQ(n.infCarga.vCarga.ToDouble(), 204166.06);
  EXPECT_EQ(n.infCarga.proPred, "PRODUTO METALICO");
  ASSERT_EQ(n.infCarga.infQ.Count(), 3);
  EXPECT_EQ(n.infCarga.infQ.Items(0)->cUnid, TUnidMed::uKG);
  EXPECT_EQ(n.infCarga.infQ.Items(1)->cUnid, TUnidMed::uM3);
  EXPECT_EQ(n.infCarga.infQ.Items(2)->cUnid, TUnidMed::uUNIDADE);
  EXPECT_DOUBLE_EQ(n.infCarga.infQ.Items(0)->qCarga.ToDouble(), 19939.63);
  EXPECT_EQ(n.infCarga.infQ.Items(2)->tpMed, "VOLUME");
  // The sample has several NF-e, each with nested units. The different PINs of entries 0 and 1
  // show that values are read from the matching group and not each time from the first.
  ASSERT_EQ(n.infDoc.infNFe.Count(), 8);
  const auto* primeira = n.infDoc.infNFe.Items(0);
  EXPECT_EQ(primeira->PIN, "12345678");
  ASSERT_EQ(primeira->infUnidTransp.Count(), 1);
  EXPECT_EQ(primeira->infUnidTransp.Items(0)->idUnidTransp, "PPVG");
  EXPECT_EQ(primeira->infUnidTransp.Items(0)->tpUnidTransp, TUnidTransp::utNavio);
  ASSERT_EQ(primeira->infUnidTransp.Items(0)->infUnidCarga.Count(), 1);
  EXPECT_EQ(primeira->infUnidTransp.Items(0)->infUnidCarga.Items(0)->idUnidCarga, "MSKU1111111");
  EXPECT_EQ(primeira->infUnidTransp.Items(0)->infUnidCarga.Items(0)->lacUnidCarga.Items(0)->nLacre, "MLBR1111111");
  EXPECT_EQ(n.infDoc.infNFe.Items(1)->PIN, "12345679");
  EXPECT_EQ(n.multimodal.COTM, "1234-1234");
  EXPECT_EQ(n.multimodal.indNegociavel, TvknindNegociavel::inNaoNegociavel);
  EXPECT_EQ(n.multimodal.xSeg, "XXXXXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(n.multimodal.nApol, "9999999");
  // Insurance appears only once in the general list, although its data are also held by the
  // multimodal group checked above.
  ASSERT_EQ(n.seg.Count(), 1);
  EXPECT_EQ(n.seg.Items(0)->nAver, "XX");
}

TEST(CTeRAmostras, CTeRodoviarioDePedra) {
  TCTe cte;
  Ler(cte, Amostra("43120178408960000182570010000000041000000047-cte.xml"));
  // cCT is numeric: the code that appears as 00000004 in the access key of the file name compares
  // as 4.
  EXPECT_EQ(cte.ide.cCT, 4);
  EXPECT_EQ(cte.ide.retira, TvkteRetira::rtNao);
  EXPECT_EQ(cte.ide.toma3.toma, TvkteTomador::tmRemetente);
  EXPECT_EQ(cte.ide.tpServ, TvkteTipoServico::tsNormal);  // empty tag: the first code
  EXPECT_EQ(cte.compl_.xEmi, "MASTER");
  EXPECT_EQ(cte.emit.xFant, "PEDREIRA");
  EXPECT_EQ(cte.emit.enderEmit.xCpl, "CAIXA POSTAL 268");
  EXPECT_EQ(cte.rem.CNPJCPF, "78408960000182");
  EXPECT_EQ(cte.rem.email, "pedreira@kerberecia.com.br");
  EXPECT_EQ(cte.rem.enderReme.CEP, 89400000);
  EXPECT_EQ(cte.exped.xNome, "KERBER E CIA. LTDA.");
  const TInfCTeNorm& n = cte.infCTeNorm;
  EXPECT_DOUBLE_EQ(n.infCarga.vCarga.ToDouble(), 174.38);
  EXPECT_EQ(n.infCarga.xOutCat, "Pedra Brita a Granel");
  ASSERT_EQ(n.infCarga.infQ.Count(), 1);
  EXPECT_EQ(n.infCarga.infQ.Items(0)->cUnid, TUnidMed::uM3);
  EXPECT_DOUBLE_EQ(n.infCarga.infQ.Items(0)->qCarga.ToDouble(), 9.3);
  // The carrier registration is text, so its leading zero must survive; the postal code above is
  // an integer.
  EXPECT_EQ(n.rodo.RNTRC, "04150238");
}

TEST(CTeRAmostras, CTeComRemetentePessoaFisica) {
  TCTe cte;
  Ler(cte, Amostra("51160624686092000173570010000000031000000020-cte.XML"));
  EXPECT_EQ(cte.ide.cUF, 51);
  EXPECT_EQ(cte.ide.xMunIni, "ARIPUANA");
  EXPECT_EQ(cte.ide.tpServ, TvkteTipoServico::tsGTV);
  EXPECT_EQ(cte.emit.xNome, "P J TOSTA TRANSPORTES ME");
  // The sender is identified by an 11-digit CPF and the recipient below by a 14-digit CNPJ, both
  // through the same CNPJCPF field. It is text in both cases, which keeps the recipient's leading
  // zero.
  EXPECT_EQ(cte.rem.CNPJCPF, "72304553915");
  EXPECT_EQ(cte.rem.IE, "ISENTO");
  // The house number is text because it may hold a word such as "SN" instead of digits.
  EXPECT_EQ(cte.rem.enderReme.nro, "SN");
  EXPECT_EQ(cte.dest.CNPJCPF, "03851469000122");
  EXPECT_EQ(cte.dest.xNome, "FRICAL FRIGORIFICO LTDA EPP");
  EXPECT_EQ(cte.dest.enderDest.CEP, 78110000);
}

}  // namespace
}  // namespace vero::documents::cte
