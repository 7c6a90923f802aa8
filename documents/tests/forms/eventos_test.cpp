// The CT-e event and number-voiding forms: captions and values of each
// kind, with and without the CT-e, and the file names the exports leave.

#include <gtest/gtest.h>

#include <sstream>

#include "documents/tests/forms/DACTeDeTeste.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::TPdfJudge;
using TE = VozuDFeConversao::TVozuTipoEvento;

// These tests fill the fixture's CT-e component with events or a voiding reply, print the forms
// and check the PDF that comes out. A test first loads a CT-e when the form needs one, then fills
// the event list or the voiding data, and prints last, because the form reads what the component
// holds at that moment. The result is picked up from the file named by ArquivoPDF, from a stream,
// or from a job recorded by an in-memory spooler. TPdfJudge then turns the PDF back into text,
// page sizes, title and bar codes, and NaOrdem compares the text with the captions and values in
// reading order.
class TEventosCTe : public TDACTeTeste {
 protected:
  // Appends an event already answered with status 135, so a test sets just the details of its
  // kind. The reference points into the list: the room reserved covers eight events, and a ninth
  // could move them and leave earlier references dangling.
  TEventoCTeItem& Evento(TE ATipo, const std::string& AChave, int ASeq = 1) {
    // The references handed out stay valid while events are added.
    cte.ListaEventos.reserve(8);
    TEventoCTeItem& e = cte.ListaEventos.emplace_back();
    e.infEvento.tpEvento = ATipo;
    e.infEvento.chCTe = AChave;
    // The Id is "ID", the type code, the 44-digit key and the sequence in two digits. A correction
    // letter with sequence 1 gives "ID110110", the key and "01". The tests take the key back out
    // of this Id to work out the file name.
    e.infEvento.Id = "ID" + VozuDFeConversao::TipoEventoToStr(ATipo) + AChave + (ASeq < 10 ? "0" : "") +
                     std::to_string(ASeq);
    e.infEvento.nSeqEvento = ASeq;
    e.infEvento.dhEvento = rtl::EncodeDateTime(2024, 1, 20, 9, 0, 0, 0);
    // This is the reply to the event itself. Its protocol differs from the one in detEvento, which
    // belongs to the document the event acts on.
    e.RetInfEvento.cStat = 135;
    e.RetInfEvento.xMotivo = "Evento registrado e vinculado a CT-e";
    e.RetInfEvento.nProt = "135240000077777";
    e.RetInfEvento.dhRegEvento = rtl::EncodeDateTime(2024, 1, 20, 9, 1, 0, 0);
    return e;
  }
};

TEST_F(TEventosCTe, CorrectionLetterWithItsCTeListsTheCorrectionsAndConditions) {
  TCTe& c = Ini("rodoviario.ini");
  TEventoCTeItem& e = Evento(TE::teCCe, Chave(c));
  // Each entry is group, field, new value and item number. The form prints the number first, so
  // the expected text below reads "1", "ide", "natOp", "TRANSPORTE MUNICIPAL".
  e.infEvento.detEvento.infCorrecao = {{"ide", "natOp", "TRANSPORTE MUNICIPAL", 1},
                                       {"compl", "xObs", "ENTREGAR NA DOCA 3", 2},
                                       {"rem", "xNome", "REMETENTE CORRIGIDO", 3}};
  dacte.ImprimirEVENTOPDF();
  const std::string arquivo = pasta + ExtrairChaveAcesso(e.infEvento.Id) + "-procEventoCTe.pdf";
  // The assertion stops the test here if the name differs, since the steps below would otherwise
  // read a file that is not there.
  ASSERT_EQ(dacte.ArquivoPDF(), arquivo);
  TPdfJudge judge(Pdf(arquivo));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 1u);
  const std::string t = judge.Layout(1);
  // The title is expected twice, at the top and again after the parties. The payer shown is the
  // sender's name, and PRODUÇÃO is what an event shows when the test sets no environment.
  EXPECT_TRUE(NaOrdem(t, {"CARTA DE CORREÇÃO ELETRÔNICA", "Não possui valor fiscal, simples representação do evento",
                          "CONHECIMENTO DE TRANSPORTE ELETRÔNICO - CT-e", "000.000.123", FormatarChaveAcesso(Chave(c)),
                          "EMITENTE", c.emit.xNome, "TOMADOR DO SERVIÇO", c.rem.xNome, "CARTA DE CORREÇÃO ELETRÔNICA",
                          "35", "PRODUÇÃO", "110110", "Carta de Correcao", "135 - Evento registrado",
                          "135240000077777", "CONDIÇÕES DE USO", "III - a data de emissão ou de saída.", "CORREÇÃO",
                          "ITEM", "GRUPO", "CAMPO", "VALOR", "1", "ide", "natOp", "TRANSPORTE MUNICIPAL", "2", "compl",
                          "xObs", "ENTREGAR NA DOCA 3", "3", "rem", "xNome", "REMETENTE CORRIGIDO",
                          "DATA E HORA DA IMPRESSÃO"}));
  // The key is already checked as masked text above; this reads the bars themselves, which must
  // carry the plain 44 digits.
  EXPECT_NE(judge.Decode(1).find("CODE-128:" + Chave(c)), std::string::npos);
}

TEST_F(TEventosCTe, CancellationWithoutItsCTeShowsTheEventAlone) {
  // No CT-e is loaded in this test, so the key has no match and the form has just the event to
  // draw from.
  const std::string chave = "35240111222333000181570010000009991123456780";
  TEventoCTeItem& e = Evento(TE::teCancelamento, chave);
  // The test environment shows in two places: as the value of the environment box and as a
  // separate notice after the description.
  e.infEvento.tpAmb = TVozuTipoAmbiente::taHomologacao;
  // This is the protocol of the cancelled CT-e. The value differs from the event's own protocol
  // set by the helper, so printing the wrong one would fail the line below.
  e.infEvento.detEvento.nProt = "135240000000042";
  e.infEvento.detEvento.xJust = "Erro na emissao do documento";
  dacte.ImprimirEVENTOPDF();
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"CANCELAMENTO", "HOMOLOGAÇÃO - SEM VALOR FISCAL", "110111", "DESCRIÇÃO",
                          "Protocolo do CTe Cancelado: 135240000000042",
                          "Motivo do Cancelamento    : Erro na emissao do documento",
                          "Chave do CTe Cancelado    : " + chave, "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}));
  // The party and CT-e blocks need a loaded CT-e, and the corrections table belongs to the
  // correction letter. Either one appearing here would mean an empty block was printed.
  for (const char* s : {"EMITENTE", "TOMADOR DO SERVIÇO", "CONHECIMENTO DE TRANSPORTE ELETRÔNICO", "CORREÇÃO"})
    EXPECT_EQ(t.find(s), std::string::npos) << s;
}

// One kind of event with its title, the heading over its text and the lines under that heading, in
// printed order. The blanks that align the labels are part of the expected text.
struct TCasoEvento {
  TE Tipo;
  const char* Titulo;
  const char* Cabeca;
  std::vector<std::string> Linhas;
};

// Joining the fixture with the parameter interface gives each case a fresh component and the same
// Evento helper.
class TEventoPorTipo : public TEventosCTe, public ::testing::WithParamInterface<TCasoEvento> {};

// Each case gets the same full set of details, and the form has to pick the ones its kind shows.
// The check covers presence and order; it does not notice an extra line from another kind.
TEST_P(TEventoPorTipo, TitleHeadingAndDescriptionLines) {
  const TCasoEvento& k = GetParam();
  TEventoCTeItem& e = Evento(k.Tipo, "35240111222333000181570010000009991123456780");
  auto& d = e.infEvento.detEvento;
  d.nProt = "135000000000001";
  // The reason and the remark hold different texts because the kinds draw on different fields: the
  // EPEC prints this one, while the service disagreement prints xObs under JUSTIFICATIVA.
  d.xJust = "Sem comunicacao";
  d.xObs = "Servico nao contratado";
  d.vICMS = rtl::Currency::FromDouble(12.5);
  d.vTPrest = rtl::Currency::FromDouble(100);
  // Amounts come out with a decimal comma, two places and no thousands separator, so 2500.75 is
  // expected as "2500,75".
  d.vCarga = rtl::Currency::FromDouble(2500.75);
  d.UFIni = "SP";
  d.UFFim = "RJ";
  d.xRegistro = "REG-77";
  d.nDoc = "DOC-55";
  d.infGTV = {{"GTV-1", "ID-9"}};
  d.xNome = "RECEBEDOR FINAL";
  // Coordinates print with six decimals and a comma: -23.5 becomes "-23,500000".
  d.latitude = -23.5;
  d.longitude = -46.625;
  // It differs from nProt in the last digit alone. That tells the two cancellations apart: the one
  // of a delivery receipt prints this protocol, the one of a failed delivery prints nProt.
  d.nProtCE = "135000000000002";
  d.nTentativa = 2;
  // With the reason "other", the Motivo line carries the free text of xJustMotivo, "Portao
  // fechado".
  d.tpMotivo = vkteConversaoCTe::TtpMotivo::tmOutro;
  d.xJustMotivo = "Portao fechado";
  dacte.ImprimirEVENTOPDF();
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  // Title and heading go in front of the lines, so a line printed above its heading fails as well.
  std::vector<std::string> ordem = {k.Titulo, k.Cabeca};
  ordem.insert(ordem.end(), k.Linhas.begin(), k.Linhas.end());
  EXPECT_TRUE(NaOrdem(t, ordem));
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, TEventoPorTipo,
    ::testing::Values(
        TCasoEvento{TE::teEPEC, "EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC", "DESCRIÇÃO",
                    {"Motivo do EPEC     : Sem comunicacao", "Valor do ICMS      : 12,50", "Valor da Prestação : 100,00",
                     "Valor da Carga     : 2500,75", "UF de inicio/fim da prestação: SP / RJ"}},
        TCasoEvento{TE::teMultiModal, "REGISTROS DO MULTIMODAL", "DESCRIÇÃO", {"Registro : REG-77", "Documento: DOC-55"}},
        TCasoEvento{TE::tePrestDesacordo, "PRESTAÇÃO DE SERVIÇO EM DESACORDO", "JUSTIFICATIVA", {"Servico nao contratado"}},
        TCasoEvento{TE::teGTV, "INFORMAÇÕES DA GTV", "INFORMAÇÕES DO GTV", {"Documento    : GTV-1", "Identificador: ID-9"}},
        TCasoEvento{TE::teComprEntrega, "COMPROVANTE DE ENTREGA", "DESCRIÇÃO",
                    {"Documento: DOC-55", "Nome     : RECEBEDOR FINAL", "Latitude : -23,500000", "Longitude: -46,625000"}},
        TCasoEvento{TE::teCancComprEntrega, "CANCELAMENTO DO COMPROVANTE DE ENTREGA", "DESCRIÇÃO",
                    {"Protocolo do Evento de Cancelamento: 135000000000002"}},
        TCasoEvento{TE::teCancPrestDesacordo, "CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO", "DESCRIÇÃO",
                    {"Protocolo do Evento de Prestação Cancelado: 135000000000001"}},
        TCasoEvento{TE::teInsucessoEntregaCTe, "INSUCESSO NA ENTREGA", "DESCRIÇÃO",
                    {"Protocolo: 135000000000001", "Tentativa: 2", "Latitude : -23,500000", "Motivo   : Portao fechado"}},
        TCasoEvento{TE::teCancInsucessoEntregaCTe, "CANCELAMENTO DO INSUCESSO NA ENTREGA", "DESCRIÇÃO",
                    {"Protocolo do Evento de Cancelamento: 135000000000001"}}));

// Without a custom name each event gets its own file. The two events have different keys, and the
// expected names follow from the keys in their Ids.
TEST_F(TEventosCTe, TwoEventsGiveTwoFilesNamedInArquivoPDF) {
  TCTe& c = Ini("rodoviario.ini");
  // This reference is still used after the second event is added, which relies on the room
  // reserved in Evento.
  TEventoCTeItem& a = Evento(TE::teCCe, Chave(c), 1);
  // An event of a CT-e not loaded prints without CT-e data.
  TEventoCTeItem& b = Evento(TE::teCancelamento, "35240111222333000181570010000009991123456780", 1);
  dacte.ImprimirEVENTOPDF();
  const std::string na = pasta + ExtrairChaveAcesso(a.infEvento.Id) + "-procEventoCTe.pdf";
  const std::string nb = pasta + ExtrairChaveAcesso(b.infEvento.Id) + "-procEventoCTe.pdf";
  // The names are joined by CR LF in list order, with no break after the last one.
  EXPECT_EQ(dacte.ArquivoPDF(), na + "\r\n" + nb);
  EXPECT_NE(TPdfJudge(Pdf(na)).Layout(1).find(c.emit.xNome), std::string::npos);
  // The CT-e found for the first event must not carry over to the second, whose key matches
  // nothing loaded.
  EXPECT_EQ(TPdfJudge(Pdf(nb)).Layout(1).find(c.emit.xNome), std::string::npos);
}

TEST_F(TEventosCTe, VoidingShowsTheRangeStatusAndJustification) {
  TCTe& c = Ini("rodoviario.ini");
  cte.Inut.Id = "ID35241112223330001815700100000010000000120";
  cte.Inut.tpAmb = TVozuTipoAmbiente::taHomologacao;
  // The boxes checked below are filled from the reply: state 35, year 24, model 57, series 1 and
  // the range "100 a 120".
  auto& r = cte.Inut.RetInutCTe;
  r.cStat = 102;
  r.xMotivo = "Inutilizacao de numero homologado";
  r.cUF = 35;
  r.ano = 24;
  r.mod = 57;
  r.serie = 1;
  r.nCTIni = 100;
  r.nCTFin = 120;
  r.nProt = "135240000055555";
  // The form puts this moment right after the protocol, as "135240000055555 01/02/2024 08:00:00".
  r.dhRecbto = rtl::EncodeDateTime(2024, 2, 1, 8, 0, 0, 0);
  r.xJust = "Falha no sistema emissor de documentos";
  // System and user share the footer line as "SISTEMA X - operador", so both are set before
  // printing.
  dacte.SetSistema("SISTEMA X");
  dacte.SetUsuario("operador");
  dacte.ImprimirINUTILIZACAOPDF(&c);
  const std::string arquivo = pasta + ExtrairChaveAcesso(cte.Inut.Id) + "-procInutCTe.pdf";
  ASSERT_EQ(dacte.ArquivoPDF(), arquivo);
  TPdfJudge judge(Pdf(arquivo));
  ASSERT_TRUE(judge.Check());
  EXPECT_TRUE(NaOrdem(judge.Layout(1),
                      {"INUTILIZAÇÃO DE NUMERAÇÃO DA CT-E", "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.",
                       "INUTILIZAÇÃO DE NUMERAÇÃO", "ORGÃO", "AMBIENTE", "35", "HOMOLOGAÇÃO - SEM VALOR FISCAL", "ANO",
                       "MODELO", "SÉRIE", "NÚMERAÇÃO INUTILIZADA", "24", "57", "1", "100 a 120", "STATUS",
                       "Nº PROTOCOLO", "102 - Inutilizacao de numero homologado", "135240000055555 01/02/2024 08:00:00",
                       "JUSTIFICATIVA", "Falha no sistema emissor de documentos", "DATA E HORA DA IMPRESSÃO:",
                       "SISTEMA X - operador"}));
  // The document title takes its number from the CT-e passed in, 123, and not from the voided
  // range 100 to 120.
  EXPECT_EQ(judge.Info("Title"), "Inutilização - Conhecimento nº 000.000.123");
}

}  // namespace
}  // namespace vero::documents::forms::testes

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::TPdfJudge;
using TE = VozuDFeConversao::TVozuTipoEvento;

class TEventosStream : public TDACTeTeste {};

TEST_F(TEventosStream, GivenCTePicksItsEventElseTheFirstWithoutCTe) {
  TCTe& c = Ini("rodoviario.ini");
  // The list gets its final size before it is filled. These events have no Id, as a stream needs
  // no file name.
  cte.ListaEventos.resize(2);
  cte.ListaEventos[0].infEvento.tpEvento = TE::teCancelamento;
  cte.ListaEventos[0].infEvento.chCTe = "35240111222333000181570010000009991123456780";
  cte.ListaEventos[1].infEvento.tpEvento = TE::teCCe;
  cte.ListaEventos[1].infEvento.chCTe = Chave(c);
  std::ostringstream s;
  // The matching event stands second in the list, so a form that simply took the first one would
  // print the cancellation and fail here.
  dacte.ImprimirEVENTOPDF(&s, &c);
  TPdfJudge judge(s.str());
  ASSERT_TRUE(judge.Check());
  EXPECT_TRUE(NaOrdem(judge.Layout(1), {"CARTA DE CORREÇÃO ELETRÔNICA", c.emit.xNome}));
  EXPECT_EQ(judge.Info("Title"), "Evento - Nota fiscal nº 000.000.123");

  // No event has this key, whose document number is 555 where the first event has 999. The form
  // falls back on the first event and leaves out the party blocks, although a CT-e was passed.
  TCTe outro;
  outro.infCte.Id = "CTe35240111222333000181570010000005551123456780";
  std::ostringstream s2;
  dacte.ImprimirEVENTOPDF(&s2, &outro);
  const std::string t = TPdfJudge(s2.str()).Layout(1);
  EXPECT_NE(t.find("CANCELAMENTO"), std::string::npos);
  EXPECT_EQ(t.find("EMITENTE"), std::string::npos);
}

TEST_F(TEventosStream, CustomNameChainsEveryEventIntoOneFile) {
  cte.ListaEventos.resize(2);
  cte.ListaEventos[0].infEvento.tpEvento = TE::teCancelamento;
  cte.ListaEventos[0].infEvento.Id = "ID1101113524011122233300018157001000000999112345678001";
  cte.ListaEventos[1].infEvento.tpEvento = TE::teEPEC;
  cte.ListaEventos[1].infEvento.Id = "ID1101133524011122233300018157001000000999112345678001";
  // A custom name replaces the names by key: both events go into one "eventos.pdf", the extension
  // being added by the form, with one page each in list order.
  dacte.SetNomeDocumento("eventos");
  dacte.ImprimirEVENTOPDF();
  ASSERT_EQ(dacte.ArquivoPDF(), pasta + "eventos.pdf");
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_EQ(judge.MediaBoxes().size(), 2u);
  EXPECT_NE(judge.Layout(1).find("CANCELAMENTO"), std::string::npos);
  EXPECT_NE(judge.Layout(2).find("EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::forms::testes

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::TPdfJudge;
using TE = VozuDFeConversao::TVozuTipoEvento;

// Keeps jobs in memory in place of a real queue. Filas and Jobs grow together, so the same index
// in both describes one job.
struct TSpoolerDeTeste : devices::ISpooler {
  std::vector<std::string> Jobs;
  std::vector<std::string> Filas;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Impressora"}; }
  int ImpressoraPadrao() override { return 0; }
  // Raw jobs are not recorded, so a form sent this way would show up as a missing entry in Jobs.
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AFila, const std::string&, const std::string& ADados, const std::string&,
                        const TOpcoes&) override {
    Filas.push_back(AFila);
    Jobs.push_back(ADados);
    // The job number is the count so far, which starts at 1.
    return static_cast<int>(Jobs.size());
  }
};

class TImpressaoEventos : public TDACTeTeste {};

TEST_F(TImpressaoEventos, EachEventAndTheVoidingIsOneJobOnTheQueue) {
  // The test keeps its own shared pointer so that it can read the recorded jobs after the
  // component has used the spooler.
  auto spooler = std::make_shared<TSpoolerDeTeste>();
  dacte.Spooler = spooler;
  dacte.SetImpressora("Impressora");
  TCTe& c = Ini("rodoviario.ini");
  cte.ListaEventos.resize(2);
  cte.ListaEventos[0].infEvento.tpEvento = TE::teCCe;
  cte.ListaEventos[0].infEvento.chCTe = Chave(c);
  cte.ListaEventos[1].infEvento.tpEvento = TE::teCancelamento;
  cte.ListaEventos[1].infEvento.chCTe = Chave(c);
  // The reply is a rejection with no range, protocol or date filled in.
  cte.Inut.RetInutCTe.cStat = 241;
  cte.Inut.RetInutCTe.xMotivo = "Rejeicao: Um numero da faixa ja foi utilizado";
  dacte.ImprimirEVENTO();
  dacte.ImprimirINUTILIZACAO();
  // Two events and one voiding make three jobs, in the order of the two calls.
  ASSERT_EQ(spooler->Jobs.size(), 3u);
  for (const std::string& f : spooler->Filas) EXPECT_EQ(f, "Impressora");
  EXPECT_TRUE(NaOrdem(TPdfJudge(spooler->Jobs[0]).Layout(1), {"CARTA DE CORREÇÃO ELETRÔNICA", c.emit.xNome}));
  EXPECT_TRUE(NaOrdem(TPdfJudge(spooler->Jobs[1]).Layout(1), {"CANCELAMENTO", c.emit.xNome}));
  // A rejected voiding still prints, with its zeros.
  const std::string t = TPdfJudge(spooler->Jobs[2]).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"INUTILIZAÇÃO DE NUMERAÇÃO DA CT-E", "NÚMERAÇÃO INUTILIZADA",
                          "241 - Rejeicao: Um numero da faixa ja foi utilizado"}));
  // The receipt date was not set. Day zero of a Delphi-style date is 30 December 1899, so that
  // year in the text would mean an empty date was printed as a real one.
  EXPECT_EQ(t.find("1899"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::forms::testes
