// The answer readers over the government's real answers, each field checked
// against what libxml2's XPath finds in the same file, and over answers built
// here and judged by xmllint against the answer schemas.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "documents/core/vkesConversaoeSocial.h"
#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/esocial/webservices/vkesRetConsultaIdentEvt.h"
#include "documents/esocial/webservices/vkesRetConsultaLote.h"
#include "documents/esocial/webservices/vkesRetDownloadEvt.h"
#include "documents/esocial/webservices/vkesRetEnvioLote.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents::esocial::retorno;
namespace conv = vero::documents::vkesConversaoeSocial;

// Answers are found by adding a path relative to this folder, so the trailing slash must stay.
const std::string kRespostas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/tst-labs+esocial/src/esocial-jt-service/src/test/resources/xml-esocial-gov/";
// Schema folder for the Xmllint helper below, which adds the path of the schema for each kind of
// answer. The readers themselves are never given it.
const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/tst-labs+esocial/src/esocial-comunicacao/src/main/resources/XSD/";

std::string Ler(const std::string& caminho) { return vero::testsupport::ReadWholeFile(caminho); }

// Cuts blanks and line breaks from both ends and gives an empty string when there is nothing else.
// For " ab " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
std::string Aparado(const std::string& s) {
  const auto i = s.find_first_not_of(" \t\r\n");
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(" \t\r\n") - i + 1);
}

// "a/b/c" as a path of local names from the document element.
std::string Caminho(const std::string& passos) {
  std::string x = "/*";
  size_t i = 0;
  // The bound is inclusive and the end is clipped to the string's size so that the last step,
  // which has no slash after it, is handled too. For "a/b" the steps start at 0 and 2, and i = 4
  // then ends the loop.
  while (i <= passos.size()) {
    const auto j = std::min(passos.find('/', i), passos.size());
    const std::string passo = passos.substr(i, j - i);
    const auto colchete = passo.find('[');
    x += "/*[local-name()='" + passo.substr(0, colchete) + "']" +
         (colchete == std::string::npos ? "" : passo.substr(colchete));
    i = j + 1;
  }
  return x;
}

// The second opinion in these tests: it parses the same text with libxml2 and answers path
// queries, so that the expected values do not come from the readers under test. Campo, Inteiro and
// Conta all turn a path of names into XPath through Caminho and end in Texto. The parsed document
// belongs to the object and is freed with it.
class TXPath {
 public:
  // "r.xml" only names the document, no such file is opened, and XML_PARSE_NONET forbids network
  // access. Text that is not well formed gives a null document, reported as an exception so that
  // later queries never see it.
  explicit TXPath(const std::string& texto)
      : doc_(xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "r.xml", nullptr, XML_PARSE_NONET),
             xmlFreeDoc) {
    if (!doc_) throw std::runtime_error("XML ilegível");
  }
  // Wrapping the expression in string() settles two cases: a path that finds nothing gives an
  // empty string, and one that finds several nodes gives the text of the first in document order.
  std::string Texto(const std::string& expr) const {
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                         xmlXPathFreeContext);
    // The result is declared after the context and so is freed before it. The temporary string
    // with the expression lives until the end of this full statement, long enough for the
    // evaluation.
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> r(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + expr + ")").c_str()), ctx.get()),
        xmlXPathFreeObject);
    // Null means that the expression itself could not be evaluated; a path that merely matches
    // nothing does not get here.
    if (!r) throw std::runtime_error("XPath inválido: " + expr);
    return reinterpret_cast<const char*>(r->stringval);
  }
  // Trims what XPath returns, since the text of an element keeps the blanks and line breaks around
  // it. A missing element gives an empty string, so it equals a text field the reader left empty.
  std::string Campo(const std::string& passos) const { return Aparado(Texto(Caminho(passos))); }
  // A missing or empty element counts as 0, the value the readers' number fields have when nothing
  // was read. Text that is not a number makes stoi throw and so fails the test.
  int Inteiro(const std::string& passos) const {
    const std::string t = Campo(passos);
    return t.empty() ? 0 : std::stoi(t);
  }
  // string() turns the count into plain digits, which stoi reads back; a path without matches
  // gives 0.
  int Conta(const std::string& passos) const { return std::stoi(Texto("count(" + Caminho(passos) + ")")); }

 private:
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

// The date-time as the answer wrote it up to the seconds: the reader keeps
// the wall clock and drops the fraction and the offset.
std::string AteSegundos(vero::rtl::TDateTime v) {
  // Zero stands for no date. Returning an empty text lets an absent date equal the empty XPath
  // result, whose substr(0, 19) is empty too.
  if (v == 0) return {};
  int a, m, d, h, n, s, ms;
  vero::rtl::DecodeDateTime(v, a, m, d, h, n, s, ms);
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", a, m, d, h, n, s);
  return b;
}

// The first ten characters are the date: "2024-08-01T00:00:00" gives "2024-08-01". For a date of
// zero the text is empty and stays so.
std::string Data(vero::rtl::TDateTime v) { return AteSegundos(v).substr(0, 10); }

// The text must be set on the reader before LerXml runs. The result is false when the reader does
// not find its own root element, and callers check it before looking at the fields.
template <typename R>
bool LerTexto(R& r, const std::string& texto) {
  r.Leitor().SetArquivo(texto);
  return r.LerXml();
}

// Returns an empty string for a valid text and xmllint's complaints otherwise, so that comparing
// the result with "" makes a failing test print the reasons.
std::string Xmllint(const std::string& esquema, const std::string& xml) {
  vero::testsupport::TToolSandbox caixa("esocial-ret");
  caixa.Write("r.xml", xml);
  const auto r = caixa.Run("xmllint --nonet --noout --schema '" + kEsquemas + esquema + "' r.xml 2>&1");
  return r.exitCode == 0 ? "" : r.output + caixa.Read("tool-err.txt");
}

// ---------------------------------------------------------------- real answers

TEST(RetornoLeitores, RespostaRealDoEnvioCampoACampo) {
  // The reader and the XPath side work from the same string, so a difference between them can only
  // come from how they read it.
  const std::string texto = Ler(kRespostas + "retorno-envio/sucesso.xml");
  const TXPath x(texto);
  TRetEnvioLote r;
  ASSERT_TRUE(LerTexto(r, texto));
  const std::string raiz = "retornoEnvioLoteEventos/";
  // The reader holds an enumeration here, so it is converted back to the code written in the XML
  // before comparing.
  EXPECT_EQ(conv::TpInscToStr(r.IdeEmpregador.TpInsc), x.Campo(raiz + "ideEmpregador/tpInsc"));
  EXPECT_EQ(r.IdeEmpregador.NrInsc, x.Campo(raiz + "ideEmpregador/nrInsc"));
  EXPECT_EQ(conv::TpInscToStr(r.IdeTransmissor.TpInsc), x.Campo(raiz + "ideTransmissor/tpInsc"));
  EXPECT_EQ(r.IdeTransmissor.NrInsc, x.Campo(raiz + "ideTransmissor/nrInsc"));
  EXPECT_EQ(r.Status.cdResposta, x.Inteiro(raiz + "status/cdResposta"));
  EXPECT_EQ(r.Status.descResposta, x.Campo(raiz + "status/descResposta"));
  EXPECT_EQ(r.Status.ocorrencias.Count(), 0);
  // "2017-11-28T16:22:17.8052247-02:00": seven-digit fraction and an offset.
  EXPECT_EQ(AteSegundos(r.dadosRecLote.dhRecepcao), x.Campo(raiz + "dadosRecepcaoLote/dhRecepcao").substr(0, 19));
  // A fixed value beside the XPath comparison: were both sides to come out empty they would still
  // agree, and this line would fail.
  EXPECT_EQ(AteSegundos(r.dadosRecLote.dhRecepcao), "2017-11-28T16:22:17");
  EXPECT_EQ(r.dadosRecLote.versaoAplicativoRecepcao, x.Campo(raiz + "dadosRecepcaoLote/versaoAplicativoRecepcao"));
  EXPECT_EQ(r.dadosRecLote.protocoloEnvio, "1.2.201711.0000000000000037150");
  EXPECT_EQ(r.dadosRecLote.protocoloEnvio, x.Campo(raiz + "dadosRecepcaoLote/protocoloEnvio"));
}

// Compares a list of occurrences with the elements at a path, for both the batch's status and each
// event's processing. The ASSERT needs a void function and leaves only this helper, so the calling
// test goes on after a wrong count.
template <typename TLista>
void OcorrenciasIguais(const TXPath& x, const std::string& caminho, const TLista& lista) {
  ASSERT_EQ(lista.Count(), x.Conta(caminho));
  for (int i = 0; i < lista.Count(); ++i) {
    // XPath positions start at 1 and the list at 0, so item 0 is compared with the element "[1]".
    const std::string o = caminho + "[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(lista.GetItem(i)->codigo, x.Inteiro(o + "codigo")) << o;
    EXPECT_EQ(lista.GetItem(i)->descricao, x.Campo(o + "descricao")) << o;
    EXPECT_EQ(lista.GetItem(i)->tipo, x.Inteiro(o + "tipo")) << o;
    EXPECT_EQ(lista.GetItem(i)->localizacao, x.Campo(o + "localizacao")) << o;
  }
}

// What a real answer file must give: the response code, the number of events, and the number of
// totalizers summed over all its events.
struct TCasoConsulta {
  const char* arquivo;
  int cdResposta;
  int eventos;
  int tots;
};

// Carries only the parameter; each file of the table becomes a test of its own, so one bad answer
// does not hide the others.
class RespostasReaisDaConsulta : public testing::TestWithParam<TCasoConsulta> {};

TEST_P(RespostasReaisDaConsulta, CampoACampo) {
  const TCasoConsulta& caso = GetParam();
  const std::string texto = Ler(kRespostas + "retorno-processamento/" + caso.arquivo);
  const TXPath x(texto);
  TRetConsultaLote r;
  ASSERT_TRUE(LerTexto(r, texto));
  const std::string raiz = "retornoProcessamentoLoteEventos/";
  // The code is checked against the table and then against the file. The table protects against
  // both readings missing the element, and the XPath line against a wrong table.
  EXPECT_EQ(r.Status.cdResposta, caso.cdResposta);
  EXPECT_EQ(r.Status.cdResposta, x.Inteiro(raiz + "status/cdResposta"));
  EXPECT_EQ(r.Status.descResposta, x.Campo(raiz + "status/descResposta"));
  EXPECT_EQ(r.Status.tempoEstimadoConclusao, x.Inteiro(raiz + "status/tempoEstimadoConclusao"));
  OcorrenciasIguais(x, raiz + "status/ocorrencias/ocorrencia", r.Status.ocorrencias);
  EXPECT_EQ(r.IdeEmpregador.NrInsc, x.Campo(raiz + "ideEmpregador/nrInsc"));
  EXPECT_EQ(r.IdeTransmissor.NrInsc, x.Campo(raiz + "ideTransmissor/nrInsc"));
  EXPECT_EQ(AteSegundos(r.dadosRecLote.dhRecepcao), x.Campo(raiz + "dadosRecepcaoLote/dhRecepcao").substr(0, 19));
  EXPECT_EQ(r.dadosRecLote.protocoloEnvio, x.Campo(raiz + "dadosRecepcaoLote/protocoloEnvio"));
  EXPECT_EQ(r.dadosProcLote.versaoAplicativoProcessamentoLote,
            x.Campo(raiz + "dadosProcessamentoLote/versaoAplicativoProcessamentoLote"));

  const std::string eventos = raiz + "retornoEventos/evento";
  // These two must stop the test and not merely record a failure, because the loop below addresses
  // events by position on both sides.
  ASSERT_EQ(r.RetEventos.Count(), caso.eventos);
  ASSERT_EQ(r.RetEventos.Count(), x.Conta(eventos));
  int tots = 0;
  for (int i = 0; i < r.RetEventos.Count(); ++i) {
    const TRetEventosCollectionItem& e = *r.RetEventos.GetItem(i);
    const std::string ev = eventos + "[" + std::to_string(i + 1) + "]";
    // The path runs through a complete eSocial document nested in the event, which is why
    // retornoEvento appears twice: first as the wrapper, then as the element inside that document.
    const std::string re = ev + "/retornoEvento/eSocial/retornoEvento/";
    // Caminho builds steps for elements only, so the attribute is added to its result by hand.
    EXPECT_EQ(e.Id, Aparado(x.Texto(Caminho(ev) + "/@Id")));
    EXPECT_FALSE(e.evtDupl);
    EXPECT_EQ(e.IdeEmpregador.NrInsc, x.Campo(re + "ideEmpregador/nrInsc"));
    // The reader must turn the code "2" into taHomologacao; the next line confirms that the file
    // really holds that code for this event.
    EXPECT_EQ(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao, e.Recepcao.tpAmb);
    EXPECT_EQ(x.Campo(re + "recepcao/tpAmb"), "2");
    EXPECT_EQ(AteSegundos(e.Recepcao.dhRecepcao), x.Campo(re + "recepcao/dhRecepcao").substr(0, 19));
    EXPECT_EQ(e.Recepcao.versaoAppRecepcao, x.Campo(re + "recepcao/versaoAppRecepcao"));
    EXPECT_EQ(e.Recepcao.protocoloEnvioLote, x.Campo(re + "recepcao/protocoloEnvioLote"));
    EXPECT_EQ(e.Processamento.cdResposta, x.Inteiro(re + "processamento/cdResposta"));
    EXPECT_EQ(e.Processamento.descResposta, x.Campo(re + "processamento/descResposta"));
    EXPECT_EQ(e.Processamento.versaoAppProcessamento, x.Campo(re + "processamento/versaoAppProcessamento"));
    EXPECT_EQ(AteSegundos(e.Processamento.dhProcessamento),
              x.Campo(re + "processamento/dhProcessamento").substr(0, 19));
    OcorrenciasIguais(x, re + "processamento/ocorrencias/ocorrencia", e.Processamento.ocorrencias);
    EXPECT_EQ(e.Recibo.nrRecibo, x.Campo(re + "recibo/nrRecibo"));
    EXPECT_EQ(e.Recibo.hash, x.Campo(re + "recibo/hash"));

    // Totalizers are counted per event here, while tots keeps running over all events and is
    // compared with the table at the end.
    ASSERT_EQ(e.tot.Count(), x.Conta(ev + "/tot"));
    for (int m = 0; m < e.tot.Count(); ++m, ++tots) {
      const TtotCollectionItem& t = *e.tot.GetItem(m);
      const std::string tt = ev + "/tot[" + std::to_string(m + 1) + "]";
      EXPECT_EQ(t.tipo, x.Texto(Caminho(tt) + "/@tipo"));
      // The totalizer's document exactly as the answer holds it.
      EXPECT_NE(texto.find(t.XML), std::string::npos);
      // Parsing the extracted text alone proves that it is a complete document: a cut taken too
      // early or without its namespace declarations would not parse or would show another root.
      // The id and the signature value are then compared with the same places in the full answer.
      const TXPath totalizador(t.XML);
      EXPECT_EQ(totalizador.Texto("local-name(/*)"), "eSocial");
      EXPECT_EQ(totalizador.Texto("string(/*/*[1]/@Id)"), x.Texto(Caminho(tt) + "/*/*[1]/@Id"));
      EXPECT_EQ(totalizador.Texto("string(//*[local-name()='SignatureValue'])"),
                x.Texto(Caminho(tt) + "//*[local-name()='SignatureValue']"));
      // The eight totalizers have readers holding the same text; other tipos none.
      static const std::set<std::string> kComLeitor = {"S5001", "S5002", "S5003", "S5011",
                                                       "S5012", "S5013", "S5501", "S5503"};
      // A tipo with a registered reader must give an Evento holding the same text. Another tipo is
      // still listed with its XML, but its Evento stays null, so callers have to check before
      // using it.
      if (kComLeitor.count(t.tipo) == 1) {
        ASSERT_NE(t.Evento, nullptr);
        EXPECT_EQ(t.Evento->GetXml(), t.XML);
      } else {
        EXPECT_EQ(t.Evento, nullptr);
      }
    }
  }
  EXPECT_EQ(tots, caso.tots);
}

// The answer still being processed (101) and the invalid one (501) carry no events. The file with
// S-5011 and S-5012 has one event with two totalizers, which tells a count per event apart from a
// count per answer.
INSTANTIATE_TEST_SUITE_P(
    Nove, RespostasReaisDaConsulta,
    testing::Values(TCasoConsulta{"aguardando-processamento.xml", 101, 0, 0},
                    TCasoConsulta{"com-erros-processamento.xml", 201, 1, 0},
                    TCasoConsulta{"resposta-invalida.xml", 501, 0, 0},
                    TCasoConsulta{"sem-erros-processamento.xml", 201, 1, 0},
                    TCasoConsulta{"s5001-1servidor.xml", 201, 1, 1},
                    TCasoConsulta{"s5001-2servidores.xml", 201, 2, 2},
                    TCasoConsulta{"s5002-1servidor.xml", 201, 1, 1},
                    TCasoConsulta{"s5011-e-s5012.xml", 201, 1, 2}));

// A real description that spans several lines, so only its beginning is compared. The tipo and
// codigo are fixed values here, without the XPath side.
TEST(RetornoLeitores, OcorrenciaRealComTextoEmVariasLinhas) {
  TRetConsultaLote r;
  ASSERT_TRUE(LerTexto(r, Ler(kRespostas + "retorno-processamento/com-erros-processamento.xml")));
  const auto& o = *r.RetEventos.GetItem(0)->Processamento.ocorrencias.GetItem(0);
  EXPECT_EQ(o.codigo, 537);
  EXPECT_EQ(o.tipo, 1);
  EXPECT_EQ(o.descricao.rfind("Já existe no sistema registro com mesmo código de", 0), 0u);
  // An occurrence without a location leaves the field empty; it is not an error.
  EXPECT_EQ(o.localizacao, "");
}

// ---------------------------------------------------------------- built answers

const std::string kNsLote = "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0";

// A retornoEvento of layout v1_3_0 with a contract, two schedules and three
// rubrics (the second without inIR).
const std::string kRetornoEventoComRecibo = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_3_0">
<retornoEvento Id="ID1123456780000002024082600000000001">
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<recepcao><tpAmb>1</tpAmb><dhRecepcao>2024-08-26T10:11:12.1234567-03:00</dhRecepcao><versaoAppRecepcao>R1</versaoAppRecepcao><protocoloEnvioLote>1.1.202408.0000000000000000001</protocoloEnvioLote></recepcao>
<processamento><cdResposta>202</cdResposta><descResposta>Sucesso com advertências.</descResposta><versaoAppProcessamento>P1</versaoAppProcessamento><dhProcessamento>2024-08-26T10:11:13.5</dhProcessamento>
<ocorrencias><ocorrencia><tipo>2</tipo><codigo>1001</codigo><descricao>Primeira advertência</descricao><localizacao>/eSocial/evtAdmissao</localizacao></ocorrencia><ocorrencia><tipo>2</tipo><codigo>1002</codigo><descricao>Segunda &amp; última</descricao></ocorrencia></ocorrencias></processamento>
<recibo><nrRecibo>1.1.0000000000000000042</nrRecibo><hash>aGFzaA==</hash>
<contrato>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<trabalhador><cpfTrab>11111111111</cpfTrab><nisTrab>22222222222</nisTrab><nmTrab>MARIA DA SILVA</nmTrab></trabalhador>
<infoDeficiencia><infoCota>S</infoCota></infoDeficiencia>
<vinculo><matricula>MAT-7</matricula></vinculo>
<infoCeletista><dtAdm>2024-08-01</dtAdm><tpRegJor>2</tpRegJor><dtBase>5</dtBase><cnpjSindCategProf>00000000000191</cnpjSindCategProf></infoCeletista>
<infoEstatutario><dtPosse>2024-07-15</dtPosse><dtExercicio>2024-07-20</dtExercicio></infoEstatutario>
<infoContrato><cargo><codCargo>C1</codCargo><nmCargo>ANALISTA</nmCargo><codCBO>252105</codCBO></cargo><funcao><codFuncao>F1</codFuncao><dscFuncao>CHEFIA</dscFuncao><codCBO>142105</codCBO></funcao><codCateg>101</codCateg></infoContrato>
<remuneracao><vrSalFx>3456.78</vrSalFx><undSalFixo>5</undSalFixo><dscSalVar>COMISSÃO</dscSalVar></remuneracao>
<duracao><tpContr>2</tpContr><dtTerm>2025-07-31</dtTerm></duracao>
<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><cnae>6201501</cnae></localTrabGeral>
<horContratual><qtdHrsSem>44</qtdHrsSem><tpJornada>2</tpJornada><dscTpJorn>ESCALA</dscTpJorn><tmpParc>0</tmpParc>
<horario><dia>1</dia><codHorContrat>H1</codHorContrat><hrEntr>0800</hrEntr><hrSaida>1700</hrSaida><durJornada>480</durJornada><perHorFlexivel>N</perHorFlexivel>
<horarioIntervalo><tpInterv>1</tpInterv><durInterv>60</durInterv><iniInterv>1200</iniInterv><termInterv>1300</termInterv></horarioIntervalo>
<horarioIntervalo><tpInterv>2</tpInterv><durInterv>15</durInterv><iniInterv>1500</iniInterv><termInterv>1515</termInterv></horarioIntervalo></horario>
<horario><dia>6</dia><codHorContrat>H2</codHorContrat><hrEntr>0800</hrEntr><hrSaida>1200</hrSaida><durJornada>240</durJornada><perHorFlexivel>S</perHorFlexivel></horario>
</horContratual>
</contrato>
<rubricas>
<rubrica nrR="1.1.0000000000000000001" idE="ID1123456780000002024082600000000001" inV="2024-08-01" prA="2024-08" idT="12345678" cdR="R001" ntR="1000" tpR="1" inCP="11" inIR="11" inFGTS="11" />
<rubrica inCP="00" cdR="R002" idT="12345678" tpR="2" inFGTS="00" nrR="1.1.0000000000000000002" ntR="9201" prA="2024-07" idE="ID1123456780000002024082600000000002" />
<rubrica nrR="1.1.0000000000000000003" idE="ID1123456780000002024082600000000003" prA="2024-08" idT="12345678" cdR="R003" ntR="1020" tpR="1" inCP="00" inIR="09" inFGTS="00" inCPRP="00" />
</rubricas>
</recibo>
</retornoEvento>
</eSocial>)";

// Kept without line breaks or blanks between tags, because the tests compare the text cut out of
// the answer with this string exactly.
const std::string kTotalizador = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_03_00"><evtBasesTrab Id="ID1123456780000002024082600000000009"><ideEvento><nrRecArqBase>1.1.0000000000000000042</nrRecArqBase></ideEvento></evtBasesTrab></eSocial>)";

// Wraps event text in an otherwise complete batch answer. An empty argument leaves retornoEventos
// present but without children, which RetornoEventosVazioNaoDaItens uses. The raw string begins by
// closing the quote of the xmlns attribute.
std::string LoteComEvento(const std::string& evento) {
  return "<eSocial xmlns=\"" + kNsLote + R"("><retornoProcessamentoLoteEventos>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<ideTransmissor><tpInsc>2</tpInsc><nrInsc>11111111111</nrInsc></ideTransmissor>
<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta><tempoEstimadoConclusao>30</tempoEstimadoConclusao></status>
<dadosRecepcaoLote><dhRecepcao>2024-08-26T10:11:12</dhRecepcao><versaoAplicativoRecepcao>R1</versaoAplicativoRecepcao><protocoloEnvio>1.1.202408.0000000000000000001</protocoloEnvio></dadosRecepcaoLote>
<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>P1</versaoAplicativoProcessamentoLote></dadosProcessamentoLote>
<retornoEventos>)" + evento + "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
}

TEST(RetornoLeitores, RespostaMontadaComContratoRubricasETotalizadores) {
  // The inner document is checked against its own schema before it is nested, and the whole answer
  // after that. A mistake in the sample then shows up as a schema error and is not blamed on the
  // reader.
  ASSERT_EQ(Xmllint("Eventos/RetornoEvento/RetornoEvento-v1_3_0.xsd", kRetornoEventoComRecibo), "");
  // Two totalizers share the tipo S5001 to show that each gets its own reader, and S9999 is a tipo
  // for which none is registered.
  const std::string texto = LoteComEvento(
      "<evento Id=\"ID1123456780000002024082600000000001\" evtDupl=\"true\"><retornoEvento>" +
      kRetornoEventoComRecibo + "</retornoEvento><tot tipo=\"S5001\">" + kTotalizador +
      "</tot><tot tipo=\"S5001\">" + kTotalizador + "</tot><tot tipo=\"S9999\">" + kTotalizador + "</tot></evento>");
  ASSERT_EQ(Xmllint("LoteEventos/RetornoProcessamento/RetornoProcessamentoLote-v1_3_0.xsd", texto), "");

  // A stand-in reader of one tipo: each tot gets its own, which holds the text.
  struct TLido : vero::documents::esocial::ITotalizadoreSocial {
    std::string xml;
    std::string GetXml() const override { return xml; }
    bool SetXml(const std::string& t) override {
      xml = t;
      return true;
    }
    conv::TTipoEvento GetTipoEvento() const override { return conv::TTipoEvento::teS5001; }
    vero::documents::esocial::IEventoeSocial& GetEvento() override { return *this; }
  };
  // The registered reader comes back afterwards for the other tests.
  const auto registrado = vero::documents::esocial::RegistroTotalizadores()["S5001"];
  // The registered function creates a new TLido at each call. Handing out one shared object would
  // make the two S5001 totalizers overwrite each other's text.
  vero::documents::esocial::RegistrarTotalizador("S5001", [] { return std::make_shared<TLido>(); });
  TRetConsultaLote r;
  const bool lido = LerTexto(r, texto);
  vero::documents::esocial::RegistrarTotalizador("S5001", registrado);
  ASSERT_TRUE(lido);

  EXPECT_EQ(r.Status.tempoEstimadoConclusao, 30);
  EXPECT_EQ(conv::TpInscToStr(r.IdeTransmissor.TpInsc), "2");
  ASSERT_EQ(r.RetEventos.Count(), 1);
  const TRetEventosCollectionItem& e = *r.RetEventos.GetItem(0);
  EXPECT_TRUE(e.evtDupl);
  EXPECT_EQ(e.Id, "ID1123456780000002024082600000000001");
  // Written as 10:11:12.1234567-03:00: the fraction and the offset are dropped and the hour is not
  // shifted.
  EXPECT_EQ(AteSegundos(e.Recepcao.dhRecepcao), "2024-08-26T10:11:12");
  EXPECT_EQ(e.Recepcao.tpAmb, vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  // The source has a fraction of .5 and no offset; the seconds stay at 13 and are not rounded up.
  EXPECT_EQ(AteSegundos(e.Processamento.dhProcessamento), "2024-08-26T10:11:13");
  ASSERT_EQ(e.Processamento.ocorrencias.Count(), 2);
  // The entity in the source, &amp;, must arrive decoded as a plain ampersand.
  EXPECT_EQ(e.Processamento.ocorrencias.GetItem(1)->descricao, "Segunda & última");
  EXPECT_EQ(e.Processamento.ocorrencias.GetItem(1)->localizacao, "");
  EXPECT_EQ(e.Processamento.ocorrencias.GetItem(0)->localizacao, "/eSocial/evtAdmissao");

  // The contract block fills nested records, and from here on coded values are compared as
  // enumerations. Fields such as infoCota and codCateg stay text and keep the answer's spelling.
  const TContrato& c = e.Recibo.contrato;
  EXPECT_EQ(c.trabalhador.nmTrab, "MARIA DA SILVA");
  EXPECT_EQ(c.trabalhador.nisTrab, "22222222222");
  EXPECT_EQ(c.infoDeficiencia.infoCota, "S");
  EXPECT_EQ(c.vinculo.matricula, "MAT-7");
  EXPECT_EQ(Data(c.infoCeletista.dtAdm), "2024-08-01");
  // The answer holds the code 2, which the reader converts to the named value; dtBase, although
  // its name suggests a date, is a plain number.
  EXPECT_EQ(c.infoCeletista.tpRegJor, conv::tpTpRegJor::rjAtividadeExterna);
  EXPECT_EQ(c.infoCeletista.dtBase, 5);
  EXPECT_EQ(Data(c.infoEstatutario.dtPosse), "2024-07-15");
  EXPECT_EQ(Data(c.infoEstatutario.dtExercicio), "2024-07-20");
  EXPECT_EQ(c.infoContrato.codCateg, "101");
  EXPECT_EQ(c.infoContrato.cargo.nmCargo, "ANALISTA");
  EXPECT_EQ(c.infoContrato.cargo.codCBO, "252105");
  EXPECT_EQ(c.infoContrato.funcao.codFuncao, "F1");
  EXPECT_EQ(c.infoContrato.funcao.nmFuncao, "");  // the answer calls it dscFuncao
  EXPECT_EQ(c.infoContrato.funcao.codCBO, "142105");
  // The answer writes 3456.78 with a decimal point, which must be read that way whatever the
  // separator used for display.
  EXPECT_DOUBLE_EQ(c.remuneracao.vrSalFx, 3456.78);
  EXPECT_EQ(c.remuneracao.undSalFixo, conv::tpUndSalFixo::usfPorMes);
  EXPECT_EQ(c.remuneracao.dscSalVar, "COMISSÃO");
  EXPECT_EQ(c.duracao.tpContr, conv::tpTpContr::tpc2);
  EXPECT_EQ(Data(c.duracao.dtTerm), "2025-07-31");
  EXPECT_EQ(c.localTrabGeral.nrInsc, "12345678000190");
  EXPECT_EQ(c.localTrabGeral.cnae, "6201501");
  EXPECT_EQ(c.horContratual.qtdHrsSem, 44);
  EXPECT_EQ(c.horContratual.tpJornada, conv::tpTpJornada::tj2);
  EXPECT_EQ(c.horContratual.tmpParc, conv::tpTmpParc::tmpNaoParcial);
  ASSERT_EQ(c.horContratual.horario.Count(), 2);
  const auto& h1 = *c.horContratual.horario.GetItem(0);
  // The code 1 is Monday and 6, in the second schedule, is Saturday.
  EXPECT_EQ(h1.dia, conv::tpTpDia::diSegunda);
  EXPECT_EQ(h1.durJornada, 480);
  // Both intervals belong to the first schedule. The zero checked for the second one shows that
  // nested items stay with their own parent and are not carried over.
  ASSERT_EQ(h1.horarioIntervalo.Count(), 2);
  EXPECT_EQ(h1.horarioIntervalo.GetItem(1)->durInterv, 15);
  EXPECT_EQ(h1.horarioIntervalo.GetItem(1)->termInterv, "1515");
  const auto& h2 = *c.horContratual.horario.GetItem(1);
  EXPECT_EQ(h2.dia, conv::tpTpDia::diSabado);
  EXPECT_EQ(h2.perHorFlexivel, "S");
  EXPECT_EQ(h2.horarioIntervalo.Count(), 0);

  // The second rubric has its attributes in another order and lacks inIR. Each value must
  // therefore be found by name, and a missing one must be empty, not the "11" of the rubric before
  // it.
  const auto& rub = e.Recibo.rubricas;
  ASSERT_EQ(rub.Count(), 3);
  EXPECT_EQ(rub.GetItem(0)->cdR, "R001");
  EXPECT_EQ(rub.GetItem(0)->inIR, "11");
  EXPECT_EQ(rub.GetItem(1)->nrR, "1.1.0000000000000000002");
  EXPECT_EQ(rub.GetItem(1)->idE, "ID1123456780000002024082600000000002");
  EXPECT_EQ(rub.GetItem(1)->ntR, "9201");
  EXPECT_EQ(rub.GetItem(1)->inIR, "");
  EXPECT_EQ(rub.GetItem(2)->inCP, "00");
  EXPECT_EQ(rub.GetItem(2)->inIR, "09");

  ASSERT_EQ(e.tot.Count(), 3);
  for (int m = 0; m < 2; ++m) {
    EXPECT_EQ(e.tot.GetItem(m)->tipo, "S5001");
    // Compared with the original constant, so the text must come out of the answer unchanged, from
    // the opening tag to the closing one.
    EXPECT_EQ(e.tot.GetItem(m)->XML, kTotalizador);
    ASSERT_NE(e.tot.GetItem(m)->Evento, nullptr);
    EXPECT_EQ(e.tot.GetItem(m)->Evento->GetXml(), kTotalizador);
  }
  // Different pointers: each totalizer owns a separate reader even when the tipo is the same.
  EXPECT_NE(e.tot.GetItem(0)->Evento, e.tot.GetItem(1)->Evento);
  EXPECT_EQ(e.tot.GetItem(2)->tipo, "S9999");
  EXPECT_EQ(e.tot.GetItem(2)->Evento, nullptr);
}

// An empty retornoEventos is a normal answer: the read succeeds with zero items, and the fields
// outside it are still filled.
TEST(RetornoLeitores, RetornoEventosVazioNaoDaItens) {
  const std::string texto = LoteComEvento("");
  TRetConsultaLote r;
  ASSERT_TRUE(LerTexto(r, texto));
  EXPECT_EQ(r.RetEventos.Count(), 0);
  EXPECT_EQ(r.dadosProcLote.versaoAplicativoProcessamentoLote, "P1");
}

TEST(RetornoLeitores, RespostaMontadaDoEnvioComErros) {
  // The children of ocorrencia come here as codigo, descricao, tipo, while the event answer above
  // starts with tipo. The reader has to go by name and not by position. The second occurrence has
  // no localizacao.
  const std::string texto = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0"><retornoEnvioLoteEventos>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideTransmissor>
<status><cdResposta>402</cdResposta><descResposta>Lote incorreto - Erro preenchimento.</descResposta>
<ocorrencias><ocorrencia><codigo>143</codigo><descricao>Primeira</descricao><tipo>1</tipo><localizacao>/eSocial/envioLoteEventos</localizacao></ocorrencia>
<ocorrencia><codigo>144</codigo><descricao>Segunda</descricao><tipo>2</tipo></ocorrencia></ocorrencias></status>
</retornoEnvioLoteEventos></eSocial>)";
  ASSERT_EQ(Xmllint("LoteEventos/RetornoEnvio/RetornoEnvioLoteEventos-v1_1_0.xsd", texto), "");
  TRetEnvioLote r;
  ASSERT_TRUE(LerTexto(r, texto));
  EXPECT_EQ(r.Status.cdResposta, 402);
  ASSERT_EQ(r.Status.ocorrencias.Count(), 2);
  EXPECT_EQ(r.Status.ocorrencias.GetItem(0)->codigo, 143);
  EXPECT_EQ(r.Status.ocorrencias.GetItem(0)->localizacao, "/eSocial/envioLoteEventos");
  EXPECT_EQ(r.Status.ocorrencias.GetItem(1)->tipo, 2);
  EXPECT_EQ(r.Status.ocorrencias.GetItem(1)->descricao, "Segunda");
  // This answer has no dadosRecepcaoLote, so the protocol stays empty and the reception date stays
  // zero; the read as a whole still succeeds.
  EXPECT_EQ(r.dadosRecLote.protocoloEnvio, "");
  EXPECT_EQ(r.dadosRecLote.dhRecepcao, 0);
}

// Fifty siblings inside a single group must all become items. Checking the first and the last
// shows that none is skipped at either end.
TEST(RetornoLeitores, IdentificadoresTodosDoMesmoGrupo) {
  std::string ids;
  for (int i = 1; i <= 50; ++i) {
    // The longest entry takes 103 characters (22 + 36 + 12 + 6 + 27) plus the terminator, so 160
    // is enough. Longer ids or tags would be cut by snprintf without an error.
    char b[160];
    std::snprintf(b, sizeof b, "<identificadorEvt><id>ID11234567800000020240826000000%05d</id><nrRec>1.1.%d</nrRec></identificadorEvt>", i, i);
    ids += b;
  }
  const std::string texto =
      R"(<eSocial xmlns="http://www.esocial.gov.br/schema/consulta/identificadores-eventos/retorno/v1_0_0"><retornoConsultaIdentificadoresEvts>
<status><cdResposta>200</cdResposta><descResposta>Consulta realizada com sucesso.</descResposta></status>
<retornoIdentificadoresEvts><qtdeTotEvtsConsulta>120</qtdeTotEvtsConsulta><dhUltimoEvtRetornado>2024-08-26T10:11:12.1234567</dhUltimoEvtRetornado>
<identificadoresEvts>)" + ids + "</identificadoresEvts></retornoIdentificadoresEvts></retornoConsultaIdentificadoresEvts></eSocial>";
  ASSERT_EQ(Xmllint("Eventos/ConsultaIdentificadoresEventos/RetornoConsultaIdentificadoresEventos-v1_0_0.xsd", texto), "");
  TRetConsultaIdentEvt r;
  ASSERT_TRUE(LerTexto(r, texto));
  EXPECT_EQ(r.Status.cdResposta, 200);
  EXPECT_EQ(r.Status.descResposta, "Consulta realizada com sucesso.");
  // The total is what the answer states, 120, and does not depend on the 50 identifiers actually
  // listed below.
  EXPECT_EQ(r.RetIdentEvts.qtdeTotEvtsConsulta, 120);
  // Read with the date type: the time of day is dropped.
  EXPECT_EQ(AteSegundos(r.RetIdentEvts.dhUltimoEvtRetornado), "2024-08-26T00:00:00");
  ASSERT_EQ(r.RetIdentEvts.Count(), 50);
  EXPECT_EQ(r.RetIdentEvts.GetItem(0)->Id, "ID1123456780000002024082600000000001");
  EXPECT_EQ(r.RetIdentEvts.GetItem(0)->nrRec, "1.1.1");
  EXPECT_EQ(r.RetIdentEvts.GetItem(49)->Id, "ID1123456780000002024082600000000050");
  EXPECT_EQ(r.RetIdentEvts.GetItem(49)->nrRec, "1.1.50");
}

// Covers the four shapes a downloaded file can take: event only, receipt only, both, and neither.
// The statuses 201, 202, 203 and 404 differ so that a mixed-up file would be noticed.
TEST(RetornoLeitores, DownloadEventoReciboAmbosENenhum) {
  const std::string evt =
      R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtAdmissao/v_S_01_03_00"><evtAdmissao Id="ID1"><ideEvento><indRetif>1</indRetif></ideEvento></evtAdmissao></eSocial>)";
  const std::string rec = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_3_0"><retornoEvento Id="ID2"><processamento><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta><ocorrencias><ocorrencia><tipo>2</tipo><codigo>7</codigo><descricao>Aviso</descricao><localizacao>x</localizacao></ocorrencia></ocorrencias></processamento><recibo><nrRecibo>1.1.9</nrRecibo></recibo></retornoEvento></eSocial>)";
  // The nested documents are joined directly to their evt and rec tags, with no blanks between,
  // since the reader's XML is later compared with them exactly.
  const std::string texto =
      R"(<eSocial xmlns="http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0"><download>
<status><cdResposta>200</cdResposta><descResposta>Solicitação processada.</descResposta></status>
<retornoSolicDownloadEvts><arquivos>
<arquivo><status><cdResposta>201</cdResposta><descResposta>Evento</descResposta></status><evt Id="ID1123456780000002024082600000000001">)" +
      evt + R"(</evt></arquivo>
<arquivo><status><cdResposta>202</cdResposta><descResposta>Recibo</descResposta></status><rec nrRec="1.1.9">)" + rec +
      R"(</rec></arquivo>
<arquivo><status><cdResposta>203</cdResposta><descResposta>Ambos</descResposta></status><evt Id="ID1123456780000002024082600000000003">)" +
      evt + R"(</evt><rec nrRec="1.1.10">)" + rec + R"(</rec></arquivo>
<arquivo><status><cdResposta>404</cdResposta><descResposta>Nenhum</descResposta></status></arquivo>
</arquivos></retornoSolicDownloadEvts></download></eSocial>)";
  ASSERT_EQ(Xmllint("Eventos/SolicitacaoDownloadEventos/RetornoSolicitacaoDownloadEventos-v1_0_0.xsd", texto), "");
  TRetDownloadEvt r;
  ASSERT_TRUE(LerTexto(r, texto));
  EXPECT_EQ(r.Status.cdResposta, 200);
  EXPECT_EQ(r.Status.descResposta, "Solicitação processada.");
  ASSERT_EQ(r.Arquivos.Count(), 4);
  const auto& a1 = *r.Arquivos.GetItem(0);
  EXPECT_EQ(a1.Status.cdResposta, 201);
  EXPECT_EQ(a1.Id, "ID1123456780000002024082600000000001");
  EXPECT_EQ(a1.nrRec, "");
  EXPECT_EQ(a1.XML, evt);  // whole, though "</evtAdmissao" begins like "</evt"
  const auto& a2 = *r.Arquivos.GetItem(1);
  EXPECT_EQ(a2.nrRec, "1.1.9");
  EXPECT_EQ(a2.XML, rec);  // whole, though "</recibo" begins like "</rec"
  // This 201 comes from inside the receipt. The status of the file entry itself is 202, so the two
  // levels cannot be confused without failing here.
  EXPECT_EQ(a2.Processamento.cdResposta, 201);
  EXPECT_EQ(a2.Processamento.descResposta, "Sucesso.");
  ASSERT_EQ(a2.Processamento.ocorrencias.Count(), 1);
  EXPECT_EQ(a2.Processamento.ocorrencias.GetItem(0)->tipo, 2);
  EXPECT_EQ(a2.Processamento.ocorrencias.GetItem(0)->codigo, 7);
  EXPECT_EQ(a2.Processamento.ocorrencias.GetItem(0)->localizacao, "x");
  const auto& a3 = *r.Arquivos.GetItem(2);
  // With both parts present, the id comes from the event's tag and nrRec from the receipt's, while
  // XML can hold only one of the two documents.
  EXPECT_EQ(a3.Id, "ID1123456780000002024082600000000003");
  EXPECT_EQ(a3.nrRec, "1.1.10");
  EXPECT_EQ(a3.XML, rec);  // the receipt replaces the event
  const auto& a4 = *r.Arquivos.GetItem(3);
  // An entry without a document still becomes an item, so that its status can be read; only its id
  // and XML are empty.
  EXPECT_EQ(a4.Status.cdResposta, 404);
  EXPECT_EQ(a4.XML, "");
  EXPECT_EQ(a4.Id, "");
}

// ---------------------------------------------------------------- rubrics and roots

TEST(RetornoLeitores, VarreduraDasRubricas) {
  // Calls LerRubricas directly on small texts, to reach forms that the complete answers above do
  // not have. An empty esperado means that the list must end up with no items.
  struct Caso {
    const char* texto;
    std::vector<std::vector<std::string>> esperado;  // nrR, cdR, inIR per rubric
  } casos[] = {
      {"<rubricas><rubrica nrR=\"1\" cdR=\"A\" inIR=\"11\"/><rubrica cdR=\"B\" nrR=\"2\"/></rubricas>",
       {{"1", "A", "11"}, {"2", "B", ""}}},
      // An element left open ends the scan; what came before stays.
      {"<rubricas><rubrica nrR=\"1\" cdR=\"A\"/><rubrica nrR=\"2\" cdR=\"B\"></rubrica></rubricas>",
       {{"1", "A", ""}}},
      {"<rubricas></rubricas>", {}},
      // inIRRF is not inIR.
      {"<rubricas><rubrica inIRRF=\"5\" cdR=\"C\" /></rubricas>", {{"", "C", ""}}},
  };
  for (const Caso& c : casos) {
    TRubricasNoReciboCollection lista;
    // A leftover item is planted before the call. LerRubricas must clear the list first, even when
    // the text holds no rubric, or the count below would be one too high.
    lista.New()->cdR = "antiga";
    LerRubricas(c.texto, lista);
    ASSERT_EQ(lista.Count(), static_cast<int>(c.esperado.size())) << c.texto;
    for (int i = 0; i < lista.Count(); ++i) {
      EXPECT_EQ(lista.GetItem(i)->nrR, c.esperado[i][0]) << c.texto;
      EXPECT_EQ(lista.GetItem(i)->cdR, c.esperado[i][1]) << c.texto;
      EXPECT_EQ(lista.GetItem(i)->inIR, c.esperado[i][2]) << c.texto;
    }
  }
}

// A reader accepts only a text with its own root element. For others LerXml returns false and the
// fields checked here keep their initial values, so the caller has to test the result and not the
// response code.
TEST(RetornoLeitores, SemElementoRaizNadaELido) {
  // Another answer's root, a SOAP fault and an empty text.
  const std::string textos[] = {
      Ler(kRespostas + "retorno-envio/sucesso.xml"),
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault><faultstring>x</faultstring></soap:Fault></soap:Body></soap:Envelope>",
      "",
  };
  for (const std::string& t : textos) {
    // New readers for each text, so that a value left by the previous one could not hide a
    // failure.
    TRetConsultaLote lote;
    EXPECT_FALSE(LerTexto(lote, t));
    EXPECT_EQ(lote.Status.cdResposta, 0);
    TRetConsultaIdentEvt ident;
    EXPECT_FALSE(LerTexto(ident, t));
    TRetDownloadEvt down;
    EXPECT_FALSE(LerTexto(down, t));
  }
  // The reverse of the first text above: a genuine processing answer given to the reader of the
  // sending answer, which must refuse it although both hold elements such as status and
  // ideEmpregador.
  TRetEnvioLote envio;
  EXPECT_FALSE(LerTexto(envio, Ler(kRespostas + "retorno-processamento/aguardando-processamento.xml")));
  EXPECT_EQ(envio.Status.cdResposta, 0);
  // The processing answers have an ideEmpregador path of their own, so an empty number shows that
  // nothing was picked up from under the wrong root.
  EXPECT_EQ(envio.IdeEmpregador.NrInsc, "");
}

}  // namespace
