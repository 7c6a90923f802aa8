// The batch answer reader over the answers of testdata/xsd-reinf/retornos
// (each judged by xmllint under the official return schemas here, and its
// signatures by xmlsec1), compared with what libxml2's XPath finds in the
// same text, and over small texts for the failure paths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/reinf/vknReinfLeitor.h"
#include "documents/reinf/vknReinfRetEventos.h"
#include "documents/tests/reinf/ReinfRetornoTeste.h"
#include "documents/tests/reinf/ReinfTeste.h"

namespace vero::documents::reinf {
namespace {

using namespace teste;
using retEventos::TEvtTotal;
using retEventos::TRetEnvioLote;

// LerXml reads what Leitor holds, so SetArquivo has to come first. Nothing is cleared in between:
// reading twice into the same object adds to its lists.
bool Ler(TRetEnvioLote& r, const std::string& texto) {
  r.Leitor.SetArquivo(texto);
  return r.LerXml();
}

// ---------------------------------------------------------------- the fixtures

TEST(ReinfRetornos, CadaRespostaPassaNoSeuSchemaEAsAssinaturasConferem) {
  // Checks the fixtures rather than the reader. The tests below take their expected values from
  // these files, so the files themselves have to be valid answers.
  struct TCaso {
    const char* arquivo;
    const char* esquema;
    const char* elementoAssinado;  // empty: the answer carries no signature of its own
  };
  const TCaso casos[] = {
      {"retornoLoteEventos-v1_05_01.xml", "retornoLoteEventos-v1_05_01.xsd", "retornoLoteEventos"},
      {"retornoLoteEventosAssincrono-v1_00_00.xml", "retornoLoteEventosAssincrono-v1_00_00.xsd", ""},
      {"retornoRecibosChaveEvento-v1_05_01.xml", "retornoRecibosChaveEvento-v1_05_01.xsd", ""},
      {"retornoTotalizadorContribuinte-v1_05_01.xml", "retorno5011TotalizadorContribuinte-v1_05_01.xsd",
       "evtTotalContrib"},
      {"r5001-v1_05_01.xml", "retorno5001TotalizadorEvento-v1_05_01.xsd", "evtTotal"},
      {"r9001-v2_01_02.xml", "evtTotal-v2_01_02.xsd", "evtTotal"},
      {"r9005-v2_01_02.xml", "evtRet-v2_01_02.xsd", "evtRet"},
      {"r9011-v2_01_02.xml", "evtTotalContrib-v2_01_02.xsd", "evtTotalContrib"},
      {"r9015-v2_01_02.xml", "evtRetCons-v2_01_02.xsd", "evtRetCons"},
  };
  for (const TCaso& c : casos) {
    const std::string texto = Retorno(c.arquivo);
    // Xmllint gives an empty text when the file passes; otherwise the text it gives shows up in
    // the failure. VerificarAssinatura is used the same way.
    EXPECT_EQ(Xmllint(c.esquema, texto), "") << c.arquivo;
    // Looks at the first character, so an empty name skips the signature check. A null pointer is
    // not allowed in this table.
    if (*c.elementoAssinado) {
      EXPECT_EQ(VerificarAssinatura(texto, c.elementoAssinado), "") << c.arquivo;
    }
  }
}

// ---------------------------------------------------------------- evtTotal

// Every field of an evtTotal against the same event file read by XPath.
void EvtTotalIgualAoArquivo(const TEvtTotal& e, const std::string& arquivo) {
  // The expected values come from the event's own file and not from the batch answer, so they do
  // not depend on how the reader cuts the event out of the batch.
  const TXPath x(Retorno(arquivo));
  const std::string t = "evtTotal/";
  EXPECT_EQ(e.Id, x.Campo(t + "@id"));
  EXPECT_EQ(e.ideEvento.perApur, x.Campo(t + "ideEvento/perApur"));
  EXPECT_EQ(TpInscReinfToStr(e.ideContri.tpInsc), x.Campo(t + "ideContri/tpInsc"));
  EXPECT_EQ(e.ideContri.nrInsc, x.Campo(t + "ideContri/nrInsc"));
  const std::string st = t + "ideRecRetorno/ideStatus/";
  EXPECT_EQ(e.ideStatus.cdRetorno, x.Campo(st + "cdRetorno"));
  EXPECT_EQ(e.ideStatus.descRetorno, x.Campo(st + "descRetorno"));
  // The count is asserted before the loop indexes the list. A failed ASSERT leaves this function
  // only, and the calling test continues.
  ASSERT_EQ(e.ideStatus.regOcorrs.Count(), x.Conta(st + "regOcorrs"));
  for (int i = 0; i < e.ideStatus.regOcorrs.Count(); ++i) {
    const auto& o = *e.ideStatus.regOcorrs.GetItem(i);
    const std::string p = st + "regOcorrs[" + std::to_string(i + 1) + "]/";
    // tpOcorr is a number in the model, so it is written back as text for the comparison.
    EXPECT_EQ(std::to_string(o.tpOcorr), x.Campo(p + "tpOcorr"));
    EXPECT_EQ(o.localErroAviso, x.Campo(p + "localErroAviso"));
    EXPECT_EQ(o.codResp, x.Campo(p + "codResp"));
    EXPECT_EQ(o.dscResp, x.Campo(p + "dscResp"));
  }
  const std::string rec = t + "infoRecEv/";
  EXPECT_EQ(e.infoRecEv.nrProtEntr, x.Campo(rec + "nrProtEntr"));
  EXPECT_EQ(e.infoRecEv.nrRecArqBase, x.Campo(rec + "nrRecArqBase"));
  // Nineteen characters reach the seconds, as in 2024-06-10T14:30:00. The fraction and the offset
  // are left out on both sides.
  EXPECT_EQ(AteSegundos(e.infoRecEv.dhProcess), x.Campo(rec + "dhProcess").substr(0, 19));
  EXPECT_EQ(AteSegundos(e.infoRecEv.dhRecepcao), x.Campo(rec + "dhRecepcao").substr(0, 19));
  EXPECT_EQ(e.infoRecEv.tpEv, x.Campo(rec + "tpEv"));
  EXPECT_EQ(e.infoRecEv.idEv, x.Campo(rec + "idEv"));
  EXPECT_EQ(e.infoRecEv.hash, x.Campo(rec + "hash"));
  // The batch protocol has no place in evtTotal, so the member must stay empty while nrProtEntr is
  // filled.
  EXPECT_EQ(e.infoRecEv.nrProtLote, "");

  const auto& tot = e.infoTotal;
  const std::string es = t + "infoTotal/ideEstab/";
  EXPECT_EQ(tot.nrRecArqBase, x.Campo(t + "infoTotal/nrRecArqBase"));
  // RTom is a single object in this model, unlike the list of the consolidated-totals readers;
  // only its infoCRTom is a list.
  EXPECT_EQ(tot.RTom.cnpjPrestador, x.Campo(es + "RTom/cnpjPrestador"));
  EXPECT_DOUBLE_EQ(tot.RTom.vlrTotalBaseRet, x.Valor(es + "RTom/vlrTotalBaseRet"));
  ASSERT_EQ(tot.RTom.infoCRTom.Count(), x.Conta(es + "RTom/infoCRTom"));
  for (int i = 0; i < tot.RTom.infoCRTom.Count(); ++i) {
    const auto& cr = *tot.RTom.infoCRTom.GetItem(i);
    const std::string p = es + "RTom/infoCRTom[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(cr.CRTom, x.Campo(p + "CRTom"));
    // The 1.05.01 layout writes VlrCRTom, the 2.01 layouts vlrCRTom; the
    // reader takes either.
    EXPECT_DOUBLE_EQ(cr.vlrCRTom, x.Valor(p + "VlrCRTom") + x.Valor(p + "vlrCRTom"));
    // The sum depends on an absent path counting as 0, so that only the spelling present in the
    // file contributes.
    EXPECT_DOUBLE_EQ(cr.vlrCRTomSusp, x.Valor(p + "VlrCRTomSusp") + x.Valor(p + "vlrCRTomSusp"));
  }
  // An enum cannot be empty: when the file has no RPrest, tpInscTomador still holds some value and
  // would turn into a code. The model's side is then replaced with empty text, which is what the
  // XPath gives for the missing tag.
  EXPECT_EQ(x.Campo(es + "RPrest").empty() ? "" : TpInscReinfToStr(tot.RPrest.tpInscTomador),
            x.Campo(es + "RPrest/tpInscTomador"));
  EXPECT_EQ(tot.RPrest.nrInscTomador, x.Campo(es + "RPrest/nrInscTomador"));
  // Each line pairs a tag with a pointer to the member that must hold its amount, and the loop
  // below reads both through it. A further amount of RPrest needs only a new line here.
  const struct {
    const char* tag;
    double retEventos::TRPrest::*valor;
  } valoresPrest[] = {{"vlrTotalBaseRet", &retEventos::TRPrest::vlrTotalBaseRet},
                      {"vlrTotalRetPrinc", &retEventos::TRPrest::vlrTotalRetPrinc},
                      {"vlrTotalRetAdic", &retEventos::TRPrest::vlrTotalRetAdic},
                      {"vlrTotalNRetPrinc", &retEventos::TRPrest::vlrTotalNRetPrinc},
                      {"vlrTotalNRetAdic", &retEventos::TRPrest::vlrTotalNRetAdic}};
  for (const auto& v : valoresPrest)
    EXPECT_DOUBLE_EQ(tot.RPrest.*v.valor, x.Valor(es + "RPrest/" + v.tag)) << v.tag;
  // The four lists from here on follow one pattern: equal counts first, then item i against
  // position i+1 of the XPath. An event without the group has 0 on both sides and skips the loop.
  ASSERT_EQ(tot.RRecRepAD.Count(), x.Conta(es + "RRecRepAD"));
  for (int i = 0; i < tot.RRecRepAD.Count(); ++i) {
    const auto& r = *tot.RRecRepAD.GetItem(i);
    const std::string p = es + "RRecRepAD[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(r.cnpjAssocDesp, x.Campo(p + "cnpjAssocDesp"));
    EXPECT_DOUBLE_EQ(r.vlrTotalRep, x.Valor(p + "vlrTotalRep"));
    EXPECT_EQ(r.CRRecRepAD, x.Campo(p + "CRRecRepAD"));
    EXPECT_DOUBLE_EQ(r.vlrCRRecRepAD, x.Valor(p + "vlrCRRecRepAD"));
    EXPECT_DOUBLE_EQ(r.vlrCRRecRepADSusp, x.Valor(p + "vlrCRRecRepADSusp"));
  }
  ASSERT_EQ(tot.RComl.Count(), x.Conta(es + "RComl"));
  for (int i = 0; i < tot.RComl.Count(); ++i) {
    const auto& r = *tot.RComl.GetItem(i);
    const std::string p = es + "RComl[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(r.CRComl, x.Campo(p + "CRComl"));
    EXPECT_DOUBLE_EQ(r.vlrCRComl, x.Valor(p + "vlrCRComl"));
    EXPECT_DOUBLE_EQ(r.vlrCRComlSusp, x.Valor(p + "vlrCRComlSusp"));
  }
  ASSERT_EQ(tot.RAquis.Count(), x.Conta(es + "RAquis"));
  for (int i = 0; i < tot.RAquis.Count(); ++i) {
    const auto& r = *tot.RAquis.GetItem(i);
    const std::string p = es + "RAquis[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(r.CRAquis, x.Campo(p + "CRAquis"));
    EXPECT_DOUBLE_EQ(r.vlrCRAquis, x.Valor(p + "vlrCRAquis"));
    EXPECT_DOUBLE_EQ(r.vlrCRAquisSusp, x.Valor(p + "vlrCRAquisSusp"));
  }
  ASSERT_EQ(tot.RCPRB.Count(), x.Conta(es + "RCPRB"));
  for (int i = 0; i < tot.RCPRB.Count(); ++i) {
    const auto& r = *tot.RCPRB.GetItem(i);
    const std::string p = es + "RCPRB[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(r.CRCPRB, x.Campo(p + "CRCPRB"));
    EXPECT_DOUBLE_EQ(r.vlrCRCPRB, x.Valor(p + "vlrCRCPRB"));
    EXPECT_DOUBLE_EQ(r.vlrCRCPRBSusp, x.Valor(p + "vlrCRCPRBSusp"));
  }
  // RRecEspetDesp is a single object. Where the file lacks it, the code is empty and the amounts
  // are 0 on both sides, so no check for its presence is needed.
  const std::string ed = es + "RRecEspetDesp/";
  EXPECT_EQ(tot.RRecEspetDesp.CRRecEspetDesp, x.Campo(ed + "CRRecEspetDesp"));
  EXPECT_DOUBLE_EQ(tot.RRecEspetDesp.vlrReceitaTotal, x.Valor(ed + "vlrReceitaTotal"));
  EXPECT_DOUBLE_EQ(tot.RRecEspetDesp.vlrCRRecEspetDesp, x.Valor(ed + "vlrCRRecEspetDesp"));
  EXPECT_DOUBLE_EQ(tot.RRecEspetDesp.vlrCRRecEspetDespSusp, x.Valor(ed + "vlrCRRecEspetDespSusp"));
}

// ---------------------------------------------------------------- the three shapes

TEST(ReinfRetEnvioLote, RespostaSoapLeLoteOcorrenciasEEventosTotalERet) {
  const std::string texto = Retorno("retornoLoteEventos-v1_05_01.xml");
  const TXPath x(texto);
  TRetEnvioLote r;
  ASSERT_TRUE(Ler(r, texto));

  EXPECT_EQ(r.Id, x.Campo("retornoLoteEventos/@id"));
  EXPECT_EQ(r.ideTransmissor.IdTransmissor, x.Campo("retornoLoteEventos/ideTransmissor/IdTransmissor"));
  // cdStatus is an integer in the model and is compared as text.
  EXPECT_EQ(std::to_string(r.status.cdStatus), x.Campo("retornoLoteEventos/status/cdStatus"));
  EXPECT_EQ(r.status.descRetorno, "Lote processado com ocorrências");
  const std::string oc = "retornoLoteEventos/status/dadosRegistroOcorrenciaLote/ocorrencias";
  ASSERT_EQ(r.status.ocorrencias.Count(), 3);
  // The XPath count is fixed as well, so a wrong path in this test fails here.
  ASSERT_EQ(x.Conta(oc), 3);
  for (int i = 0; i < 3; ++i) {
    const auto& o = *r.status.ocorrencias.GetItem(i);
    const std::string p = oc + "[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(std::to_string(o.tipo), x.Campo(p + "tipo"));
    // The member localizacao is filled from the tag localizacaoErroAviso in this answer.
    EXPECT_EQ(o.localizacao, x.Campo(p + "localizacaoErroAviso"));
    EXPECT_EQ(o.descricao, x.Campo(p + "descricao"));
  }
  // codigo is an integer: only its digits count.
  EXPECT_EQ(r.status.ocorrencias.GetItem(0)->codigo, 30);
  EXPECT_EQ(r.status.ocorrencias.GetItem(1)->codigo, 105);

  ASSERT_EQ(r.evento.Count(), 2);
  // The first event of this answer is an evtTotal and the second an evtRet, in the order of the
  // file.
  const auto& total = *r.evento.GetItem(0);
  const auto& ret = *r.evento.GetItem(1);
  // The 1.05.01 answer names the attribute "id"; "Id" is looked for, with its case.
  EXPECT_EQ(total.Id, "");
  EXPECT_EQ(ret.Id, "");
  // An XML declaration may stand only at the start of a document, so the event inside the batch
  // has none and it is taken off the file before comparing. Apart from that the item's text must
  // equal the file character for character, with no retornoEvento around it.
  EXPECT_EQ(total.XML, SemDeclaracao(Retorno("r5001-v1_05_01.xml")));
  EXPECT_EQ(ret.XML, SemDeclaracao(Retorno("r9005-v2_01_02.xml")));
  EvtTotalIgualAoArquivo(total.evtTotal, "r5001-v1_05_01.xml");
  // Each item has both an evtTotal and an evtRet member, and only the one that matches its content
  // is filled. An empty Id marks the other as not read.
  EXPECT_EQ(total.evtRet.Id, "");
  EXPECT_EQ(ret.evtTotal.Id, "");
  // The expected Id comes from an XPath over the item's own text, which also shows that this text
  // can be parsed on its own.
  EXPECT_EQ(ret.evtRet.Id, TXPath(ret.XML).Campo("evtRet/@id"));
  EXPECT_EQ(ret.evtRet.infoTotal.ideEstab.totApurMen.Count(), 2);
  // The item's text is the event as signed: it verifies on its own.
  EXPECT_EQ(JulgarEvento(total.XML, "evtTotal"), "");

  // What the other shapes carry stays empty.
  EXPECT_EQ(r.ideContribuinte.nrInsc, "");
  EXPECT_EQ(r.dadosRecepcaoLote.protocoloEnvio, "");
  // Zero is the value of a date-time that was not read.
  EXPECT_EQ(r.dadosRecepcaoLote.dhRecepcao, 0);
}

TEST(ReinfRetEnvioLote, RespostaRestLeContribuinteRecepcaoProcessamentoEEventos) {
  const std::string texto = Retorno("retornoLoteEventosAssincrono-v1_00_00.xml");
  const TXPath x(texto);
  TRetEnvioLote r;
  ASSERT_TRUE(Ler(r, texto));

  const std::string raiz = "retornoLoteEventosAssincrono/";
  EXPECT_EQ(TpInscReinfToStr(r.ideContribuinte.tpInsc), x.Campo(raiz + "ideContribuinte/tpInsc"));
  EXPECT_EQ(r.ideContribuinte.nrInsc, x.Campo(raiz + "ideContribuinte/nrInsc"));
  // This answer names its tags cdResposta and descResposta, but they fill the same cdStatus and
  // descRetorno as the SOAP one, so callers need not know which shape came.
  EXPECT_EQ(std::to_string(r.status.cdStatus), x.Campo(raiz + "status/cdResposta"));
  EXPECT_EQ(r.status.descRetorno, x.Campo(raiz + "status/descResposta"));
  // The occurrences lie one level deeper here than in the SOAP answer, in ocorrencia tags inside a
  // single ocorrencias.
  ASSERT_EQ(r.status.ocorrencias.Count(), x.Conta(raiz + "status/ocorrencias/ocorrencia"));
  ASSERT_EQ(r.status.ocorrencias.Count(), 2);
  const auto& o1 = *r.status.ocorrencias.GetItem(0);
  EXPECT_EQ(o1.codigo, 17);  // "MS0017": only the digits
  // XML does not allow a bare opening angle bracket in text, so the expected value shows that the
  // reader gives the description back unescaped.
  EXPECT_EQ(o1.descricao, "Evento duplicado <R-2010>");
  EXPECT_EQ(o1.tipo, 2);
  EXPECT_EQ(o1.localizacao, "/Reinf/evtServTom");
  // An occurrence without a location is accepted and leaves the member empty.
  EXPECT_EQ(r.status.ocorrencias.GetItem(1)->localizacao, "");
  // The fraction and the offset are dropped: the wall clock stays.
  EXPECT_EQ(AteSegundos(r.dadosRecepcaoLote.dhRecepcao), "2024-06-10T14:30:00");
  EXPECT_EQ(r.dadosRecepcaoLote.versaoAplicativoRecepcao, x.Campo(raiz + "dadosRecepcaoLote/versaoAplicativoRecepcao"));
  EXPECT_EQ(r.dadosRecepcaoLote.protocoloEnvio, x.Campo(raiz + "dadosRecepcaoLote/protocoloEnvio"));
  EXPECT_EQ(r.dadosProcessamentoLote.versaoAplicativoProcessamentoLote,
            x.Campo(raiz + "dadosProcessamentoLote/versaoAplicativoProcessamentoLote"));
  // The batch Id and the transmitter belong to the SOAP shape and stay empty here.
  EXPECT_EQ(r.Id, "");
  EXPECT_EQ(r.ideTransmissor.IdTransmissor, "");

  struct TEsperado {
    const char* arquivo;
    bool total, ret;
    const char* fecho;  // what the services look for to pick the consult reader
  };
  // In the order of the events in the file. The last two are neither evtTotal nor evtRet: the
  // reader leaves both members empty and keeps just the text, from which a caller can tell the
  // event by its closing tag. The final bracket matters, since "</evtTotal" alone would also be
  // found in "</evtTotalContrib>".
  const TEsperado esperados[] = {{"r9001-v2_01_02.xml", true, false, "</evtTotal>"},
                                 {"r9005-v2_01_02.xml", false, true, "</evtRet>"},
                                 {"r9011-v2_01_02.xml", false, false, "</evtTotalContrib>"},
                                 {"r9015-v2_01_02.xml", false, false, "</evtRetCons>"}};
  ASSERT_EQ(r.evento.Count(), 4);
  ASSERT_EQ(x.Conta(raiz + "retornoEventos/evento"), 4);
  for (int i = 0; i < 4; ++i) {
    const auto& e = esperados[i];
    const auto& item = *r.evento.GetItem(i);
    // This answer writes the attribute as "Id", the case the reader looks for, so the item's Id is
    // filled here while it stays empty for the SOAP answer.
    EXPECT_EQ(item.Id, x.Campo(raiz + "retornoEventos/evento[" + std::to_string(i + 1) + "]/@Id")) << i;
    // In this shape the retornoEvento tags are part of the item's text. Code that needs the bare
    // event has to take them off first.
    EXPECT_EQ(item.XML, "<retornoEvento>" + SemDeclaracao(Retorno(e.arquivo)) + "</retornoEvento>") << e.arquivo;
    EXPECT_NE(item.XML.find(e.fecho), std::string::npos) << e.arquivo;
    // A filled Id is the sign that the member was read, so both flags are checked for every event.
    EXPECT_EQ(!item.evtTotal.Id.empty(), e.total) << e.arquivo;
    EXPECT_EQ(!item.evtRet.Id.empty(), e.ret) << e.arquivo;
  }
  EvtTotalIgualAoArquivo(r.evento.GetItem(0)->evtTotal, "r9001-v2_01_02.xml");
}

TEST(ReinfRetEnvioLote, RaizReinfDosRecibosLeIdeStatusEEventos) {
  const std::string texto = Retorno("retornoRecibosChaveEvento-v1_05_01.xml");
  const TXPath x(texto);
  TRetEnvioLote r;
  ASSERT_TRUE(Ler(r, texto));
  // Here the status comes from ideStatus at the root, and its cdRetorno goes into the same
  // cdStatus as in the other shapes.
  EXPECT_EQ(std::to_string(r.status.cdStatus), x.Campo("ideStatus/cdRetorno"));
  EXPECT_EQ(r.status.descRetorno, x.Campo("ideStatus/descRetorno"));
  ASSERT_EQ(r.evento.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto& item = *r.evento.GetItem(i);
    EXPECT_EQ(item.Id, "");  // written "id"
    const std::string recibo = x.Campo("retornoEventos/evento[" + std::to_string(i + 1) + "]/nrRecibo");
    // The receipt number ties each item to its position in the file. The receipt fields are not
    // taken apart by this reader, so a caller finds them in the item's text.
    EXPECT_NE(item.XML.find("<nrRecibo>" + recibo + "</nrRecibo>"), std::string::npos) << item.XML;
    // The text is what lies inside the evento tag, without the tag itself.
    EXPECT_EQ(item.XML.find("<evento"), std::string::npos) << item.XML;
    EXPECT_EQ(item.evtTotal.Id, "");
    EXPECT_EQ(item.evtRet.Id, "");
  }
  // What the SOAP and REST shapes carry beyond the status and the events stays empty.
  EXPECT_EQ(r.Id, "");
  EXPECT_EQ(r.ideTransmissor.IdTransmissor, "");
  EXPECT_EQ(r.ideContribuinte.nrInsc, "");
  EXPECT_EQ(r.dadosProcessamentoLote.versaoAplicativoProcessamentoLote, "");
}

// ---------------------------------------------------------------- edges and failures

const std::string kNsRest = "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/retornoLoteEventosAssincrono/v1_00_00\">";

// Builds a REST answer around the given pieces. The status is passed as raw text so that a test
// can break it, and ideContribuinte comes before it with fixed values so that a test can see what
// was read before a failure.
std::string Rest(const std::string& status, const std::string& eventos = "") {
  return kNsRest + "<retornoLoteEventosAssincrono><ideContribuinte><tpInsc>2</tpInsc><nrInsc>90483926086</nrInsc>" +
         "</ideContribuinte>" + status + "<retornoEventos>" + eventos +
         "</retornoEventos></retornoLoteEventosAssincrono></Reinf>";
}

// Writes the attribute as "Id" and puts the body inside retornoEvento and Reinf, as REST answers
// do. The body may hold more than one event.
std::string Evento(const std::string& id, const std::string& corpo) {
  return "<evento Id=\"" + id + "\"><retornoEvento><Reinf>" + corpo + "</Reinf></retornoEvento></evento>";
}

// A test about events needs a status like this one, because a REST answer without a numeric
// cdResposta ends the reading with false.
const std::string kStatusOk = "<status><cdResposta>2</cdResposta><descResposta>ok</descResposta></status>";

TEST(ReinfRetEnvioLote, TextosSemARaizDaoVerdadeiroEModeloVazio) {
  // The last text opens retornoLoteEventos and gives it an id but never closes it. Without the end
  // tag the group is not found, so even the id is not read.
  for (const std::string& texto : {std::string(), std::string("isto não é XML"), std::string("<Reinf><outro/></Reinf>"),
                                  std::string("<retornoLoteEventos id=\"X\">sem fim")}) {
    TRetEnvioLote r;
    // True means only that no value failed to convert. A caller that must know whether an answer
    // came has to look at the model.
    EXPECT_TRUE(Ler(r, texto)) << texto;
    EXPECT_EQ(r.Id, "") << texto;
    EXPECT_EQ(r.status.cdStatus, 0) << texto;
    EXPECT_EQ(r.evento.Count(), 0) << texto;
  }
}

TEST(ReinfRetEnvioLote, CodigosDeStatusLidosComoTextoFalhamSemNumero) {
  struct TCaso {
    std::string texto;
    bool resultado;
    int32_t cdStatus;
  };
  // Left open after ideStatus, so that each case can supply its own content and the closing tags.
  const std::string recibos =
      "<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/retornoRecibosChaveEvento/v1_05_01\"><ideStatus>";
  // The same absence has two results. Where the code is read as text and then converted, a missing
  // one is an error; where it is read as an integer field, it is just 0. A cdStatus of 0 therefore
  // has to be judged together with the returned value.
  const TCaso casos[] = {
      // REST: cdResposta missing, empty or not a number ends the reading.
      {Rest("<status><descResposta>x</descResposta></status>"), false, 0},
      {Rest("<status><cdResposta></cdResposta><descResposta>x</descResposta></status>"), false, 0},
      {Rest("<status><cdResposta>abc</cdResposta><descResposta>x</descResposta></status>"), false, 0},
      {Rest("<status><cdResposta>99</cdResposta><descResposta>x</descResposta></status>"), true, 99},
      // A Reinf root's cdRetorno likewise.
      {recibos + "<descRetorno>x</descRetorno></ideStatus></Reinf>", false, 0},
      {recibos + "<cdRetorno>3</cdRetorno><descRetorno>x</descRetorno></ideStatus></Reinf>", true, 3},
      // SOAP: cdStatus is an integer field, so a missing one reads as 0.
      {"<Reinf><retornoLoteEventos id=\"L\"><status><descRetorno>x</descRetorno></status></retornoLoteEventos></Reinf>",
       true, 0},
  };
  for (const TCaso& c : casos) {
    TRetEnvioLote r;
    EXPECT_EQ(Ler(r, c.texto), c.resultado) << c.texto;
    EXPECT_EQ(r.status.cdStatus, c.cdStatus) << c.texto;
  }
  // What was read before the failure stays.
  TRetEnvioLote r;
  // The contributor precedes the status in the text, so its fields are already filled when the
  // missing cdResposta ends the reading.
  ASSERT_FALSE(Ler(r, Rest("<status><descResposta>x</descResposta></status>")));
  EXPECT_EQ(r.ideContribuinte.tpInsc, TtpInscReinf::c2);
  EXPECT_EQ(r.ideContribuinte.nrInsc, "90483926086");
}

TEST(ReinfRetEnvioLote, ErroNumEventoParaALeituraEGuardaOsAnteriores) {
  const std::string bom = "<evtTotal id=\"A\"><infoRecEv><dhProcess>2024-06-10T14:30:00</dhProcess></infoRecEv></evtTotal>";
  // perApur is placed before the bad date so that the test can see the event filled up to the
  // point of failure.
  const std::string ruim =
      "<evtTotal id=\"B\"><ideEvento><perApur>2024-05</perApur></ideEvento>"
      "<infoRecEv><dhProcess>data ruim</dhProcess></infoRecEv></evtTotal>";
  TRetEnvioLote r;
  // E3 is good, but it comes after the failing event and must not be read.
  EXPECT_FALSE(Ler(r, Rest(kStatusOk, Evento("E1", bom) + Evento("E2", ruim) + Evento("E3", bom))));
  // Two and not one: the failing event is already in the list when its content fails. After a
  // false result the last item may be incomplete.
  ASSERT_EQ(r.evento.Count(), 2);
  EXPECT_EQ(AteSegundos(r.evento.GetItem(0)->evtTotal.infoRecEv.dhProcess), "2024-06-10T14:30:00");
  // The failing one half filled.
  EXPECT_EQ(r.evento.GetItem(1)->evtTotal.Id, "B");
  EXPECT_EQ(r.evento.GetItem(1)->evtTotal.ideEvento.perApur, "2024-05");
}

TEST(ReinfRetEnvioLote, RespostaCortadaLeOsEventosInteiros) {
  const std::string texto = Retorno("retornoLoteEventosAssincrono-v1_00_00.xml");
  // Cut inside the third event.
  const auto terceiro = texto.find("<evento Id=\"ID1061572500000002024061014300000004\"");
  // Were the tag not found, npos + 300 would wrap round to 299 and the cut would fall in the wrong
  // place without notice.
  ASSERT_NE(terceiro, std::string::npos);
  TRetEnvioLote r;
  // A cut answer is not reported as an error; the result is true although no event was read.
  EXPECT_TRUE(Ler(r, texto.substr(0, terceiro + 300)));
  EXPECT_EQ(r.evento.Count(), 0);  // retornoEventos has no end: the list is not there
  TRetEnvioLote r2;
  // Cut right before the third event and closed by hand, so the list has its end tag and the two
  // whole events are read.
  EXPECT_TRUE(Ler(r2, texto.substr(0, terceiro) + "</retornoEventos></retornoLoteEventosAssincrono></Reinf>"));
  EXPECT_EQ(r2.evento.Count(), 2);
  // The status comes before the events in this answer and is complete, so both of its occurrences
  // are there.
  EXPECT_EQ(r2.status.ocorrencias.Count(), 2);
}

TEST(ReinfRetEnvioLote, CasosDoEventoTotal) {
  // Builds one RTom, so that a text can carry two that differ in both fields.
  auto tom = [&](const std::string& cnpj, const std::string& valor) {
    return "<RTom><cnpjPrestador>" + cnpj + "</cnpjPrestador><vlrTotalBaseRet>" + valor + "</vlrTotalBaseRet></RTom>";
  };
  // ret and total in one event: read as evtRet only.
  {
    TRetEnvioLote r;
    // Both events are in the same item, and finding evtRet keeps evtTotal from being read at all.
    ASSERT_TRUE(Ler(r, Rest(kStatusOk, Evento("E", "<evtRet id=\"R\"></evtRet><evtTotal id=\"T\"></evtTotal>"))));
    EXPECT_EQ(r.evento.GetItem(0)->evtRet.Id, "R");
    EXPECT_EQ(r.evento.GetItem(0)->evtTotal.Id, "");
  }
  // RTom twice: the first only; point or comma; tpInsc 9 or empty: the first type.
  for (const std::string tp : {"9", ""}) {
    TRetEnvioLote r;
    // If the second RTom were read over the first, the result would be 222 and 9.99 instead of 111
    // and 1500.25. The first amount uses a point as decimal mark and still converts.
    ASSERT_TRUE(Ler(r, Rest(kStatusOk, Evento("E", "<evtTotal id=\"T\"><ideContri><tpInsc>" + tp +
                                                      "</tpInsc></ideContri><infoTotal>" + tom("111", "1500.25") +
                                                      tom("222", "9,99") + "</infoTotal></evtTotal>"))));
    const TEvtTotal& e = r.evento.GetItem(0)->evtTotal;
    // An unknown or empty type falls back to c1 without failing the read, so c1 does not prove
    // that the answer carried a "1".
    EXPECT_EQ(e.ideContri.tpInsc, TtpInscReinf::c1) << tp;
    EXPECT_EQ(e.infoTotal.RTom.cnpjPrestador, "111");
    EXPECT_DOUBLE_EQ(e.infoTotal.RTom.vlrTotalBaseRet, 1500.25);
  }
  // The amounts and code of the older layouts are read too.
  TRetEnvioLote r;
  ASSERT_TRUE(Ler(r, Rest(kStatusOk, Evento("E", "<evtTotal id=\"T\"><infoTotal>"
                                                  "<RComl><vlrCPApur>1,50</vlrCPApur><vlrSenarSusp>2,5</vlrSenarSusp></RComl>"
                                                  "<RCPRB><codRec>2985</codRec><vlrCPApurTotal>10,00</vlrCPApurTotal></RCPRB>"
                                                  "</infoTotal></evtTotal>"))));
  // The reference points into r, so it is good only while r lives and is not read into again.
  const auto& tot = r.evento.GetItem(0)->evtTotal.infoTotal;
  // A decimal comma is accepted as well: "1,50" gives 1.5 and, just below, "2,5" gives 2.5.
  EXPECT_DOUBLE_EQ(tot.RComl.GetItem(0)->vlrCPApur, 1.5);
  EXPECT_DOUBLE_EQ(tot.RComl.GetItem(0)->vlrSenarSusp, 2.5);
  // codRec is an integer in the model, unlike CRCPRB, which is text.
  EXPECT_EQ(tot.RCPRB.GetItem(0)->codRec, 2985);
  EXPECT_DOUBLE_EQ(tot.RCPRB.GetItem(0)->vlrCPApurTotal, 10.0);
}

TEST(ReinfRetEnvioLote, ListasSaoAcrescidasNuncaLimpas) {
  TRetEnvioLote r;
  // Reading the same answer twice makes the growth easy to count: each reading brings four events
  // and two occurrences.
  ASSERT_TRUE(Ler(r, Retorno("retornoLoteEventosAssincrono-v1_00_00.xml")));
  ASSERT_TRUE(Ler(r, Retorno("retornoLoteEventosAssincrono-v1_00_00.xml")));
  // Four and four events, two and two occurrences. A caller that polls for an answer with one
  // object would see the earlier items again, so each answer needs a new reader.
  EXPECT_EQ(r.evento.Count(), 8);
  EXPECT_EQ(r.status.ocorrencias.Count(), 4);
}

}  // namespace
}  // namespace vero::documents::reinf

namespace vero::documents::reinf {
namespace {

// The one-pass walk gives, position by position, what TLeitor.LerGrupo
// gives, and stops where it gives nothing.
TEST(ReinfLeitura, ParaCadaGrupoDaOQueOLeitorDaEmCadaPosicao) {
  // No expected result is written beside these texts: whatever TLeitor gives is taken as right,
  // odd as it may be for a stray or nested tag. The texts cover tags that only begin like evento,
  // attributes in either kind of quote, a missing end and an end before any start.
  const std::string textos[] = {
      "",
      "<evento Id=\"1\">a</evento><evento>b</evento><evento Id='3'>c</evento>",
      "<x><evento>a</evento>lixo</evento><evento>b</evento></x>",  // a stray end tag
      "<evento>a</evento><evento:x>b</evento:x>",
      "<evento>sem fim",
      "<eventos>a</eventos><evento>b</evento>",
      "</evento><evento>a</evento>",
      "<evento>a<evento>b</evento>c</evento>",  // nested
  };
  for (const std::string& texto : textos) {
    std::vector<std::string> esperado;
    TLeitor L;
    L.SetArquivo("<r>" + texto + "</r>");
    // The level 2 calls below rely on this one, so it has to come first. Its own result is not
    // used.
    L.LerGrupo(1, "r");
    // The position starts at 1 and has no upper limit; the loop ends only when LerGrupo gives an
    // empty text.
    for (int n = 1;; ++n) {
      const std::string g = L.LerGrupo(2, "evento", "", n);
      // An empty text ends the list whatever comes after it, and the walk has to stop at the same
      // place for the two lists to be equal.
      if (g.empty()) break;
      esperado.push_back(g);
    }
    std::vector<std::string> obtido;
    // The walk gets the whole text in one call and hands over each group through the callback,
    // where the loop above asks TLeitor again for every position.
    leitura::ParaCadaGrupo("<r>" + texto + "</r>", "evento", [&](const std::string& g) { obtido.push_back(g); });
    // Comparing the vectors checks the number of groups, their order and their content together.
    EXPECT_EQ(obtido, esperado) << texto;
  }
}

}  // namespace
}  // namespace vero::documents::reinf
