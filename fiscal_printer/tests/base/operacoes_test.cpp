// The base operations: refusals naming operation and model, the operations
// built out of others (through the component where they must be), and the
// readings parsed from printed text.

#include <gtest/gtest.h>

#include <functional>

#include "EcfFakes.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer {
namespace {

using testing::TDonoFalso;
using testing::TDonoVirtualFalso;
using vero::rtl::EncodeDate;
using vero::rtl::TDateTime;
using vero::rtl::TStringList;

// Spells out the whole refusal text, including the blanks before the line breaks, so that a change
// of wording in the driver makes the comparisons fail.
std::string NaoImplementado(const std::string& AOperacao, const std::string& AModelo) {
  return "Procedure: " + AOperacao + " \r\n não implementada para a Impressora: " + AModelo +
         "\r\n\r\nAjude no desenvolvimento do VozuECF. \r\nAcesse nosso Forum em: "
         "https://www.verorevaruz.com.br/forum";
}

// Records the document slots and moves its state as a printer would.
class TDriverGravador : public TVozuECFClass {
 public:
  using TVozuECFClass::TVozuECFClass;
  // Filled in call order by the overrides below, some with their arguments. An operation that is
  // made to fail is recorded too.
  std::vector<std::string> slots;
  std::vector<TVozuECFEstado> estados;  // what GetEstado answers, one per call; the last repeats
  // Compared with the start of the slot text, so "FechaCupom" also matches "FechaCupom(obs)".
  // While it is empty nothing fails.
  std::string falhaEm;                  // the slot that raises
  // What the two serial readings hand back. Left empty, they play a printer that returned no text.
  TStringList leituraX, memoriaFiscal;
  double totalNaoFiscal = 0;

  // Without a script the printer is free. The front entry is removed only while another follows
  // it: {estVenda, estLivre} answers sale once and free from then on, whereas a single entry plays
  // a printer that never leaves its state.
  TVozuECFEstado GetEstado() override {
    if (estados.empty()) return TVozuECFEstado::estLivre;
    const TVozuECFEstado e = estados.front();
    if (estados.size() > 1) estados.erase(estados.begin());
    return e;
  }
  // Runs the base version first and then adds two receipts for the tests to look up by
  // description. Their totals, 12.5 and 0.25, are what the non-fiscal total is summed from.
  void CarregaComprovantesNaoFiscais() override {
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = "05";
    c->Descricao = "SANGRIA";
    c->Total = 12.5;
    auto* c2 = ComprovantesNaoFiscais().New();
    c2->Indice = "06";
    c2->Descricao = "SUPRIMENTO";
    c2->Total = 0.25;
  }
  // Offers a single payment form. Withdrawals and supplies search for its description and pass on
  // its index, "01".
  void CarregaFormasPagamento() override {
    TVozuECFClass::CarregaFormasPagamento();
    auto* f = FormasPagamento().New();
    f->Indice = "01";
    f->Descricao = "Dinheiro";
  }
  void LerTotaisComprovanteNaoFiscal() override { Slot("LerTotaisComprovanteNaoFiscal"); }
  void AbreNaoFiscal(const std::string&, const std::string&, const std::string&) override { Slot("AbreNaoFiscal"); }
  void RegistraItemNaoFiscal(const std::string&, double, const std::string&) override {
    Slot("RegistraItemNaoFiscal");
  }
  void SubtotalizaCupom(double, const std::string&) override { Slot("SubtotalizaCupom"); }
  void EfetuaPagamento(const std::string&, double, const std::string&, bool, int32_t) override {
    Slot("EfetuaPagamento");
  }
  void FechaCupom(const std::string& o, int32_t) override { Slot("FechaCupom(" + o + ")"); }
  void CancelaCupom(int32_t coo) override { Slot("CancelaCupom(" + std::to_string(coo) + ")"); }
  void FechaRelatorio() override { Slot("FechaRelatorio"); }
  void LeituraX() override { Slot("LeituraX"); }
  void ReducaoZ(TDateTime) override { Slot("ReducaoZ"); }
  void AbreCupomVinculado(const std::string&, const std::string&, const std::string&, double) override {
    Slot("AbreCupomVinculado");
  }
  void LinhaCupomVinculado(const std::string& l) override { Slot("LinhaCupomVinculado(" + l + ")"); }
  // Records the wait message in force at this moment, because printing a whole report replaces it
  // for the opening and puts it back later. Checking it after the report could not show the
  // replacement.
  void AbreRelatorioGerencial(int32_t) override { Slot("AbreRelatorioGerencial:" + MsgAguarde); }
  void LinhaRelatorioGerencial(const std::string& l, int32_t b) override {
    Slot("LinhaRelatorioGerencial(" + l + "," + std::to_string(b) + ")");
  }
  void LeituraXSerial(TStringList& l) override { l = leituraX; }
  // Notes the range and the simplified flag as "s" or "c", so that a test can tell which
  // reductions were requested.
  void LeituraMemoriaFiscalSerial(int32_t i, int32_t f, TStringList& l, bool s) override {
    Slot("LMFS(" + std::to_string(i) + "," + std::to_string(f) + "," + (s ? "s" : "c") + ")");
    l = memoriaFiscal;
  }
  // The leading zeros matter: the reading of the basic software date has to turn this text into
  // the number 42.
  std::string GetNumCRZ() override { return "0042"; }
  std::string GetNumSerie() override { return "SERIE9"; }
  // Notes both ends of the period, the file name, the document set and the finalisation, which
  // together show how a range of days was split into files.
  void ArquivoMFD_DLL(TDateTime di, TDateTime df, const std::string& arq, TVozuECFTipoDocumentoSet docs,
                      TVozuECFFinalizaArqMFD fin) override {
    Slot("ArquivoMFD_DLL(" + vero::rtl::FormatDateTime("dd/mm", di) + "-" + vero::rtl::FormatDateTime("dd/mm", df) +
         "," + arq + "," + std::to_string(docs) + "," + FinalizaArqMFDToStr(fin) + ")");
  }

 private:
  // Records first and throws afterwards, so a failed attempt is still visible in the list.
  // Searching backwards from position 0 can match only at the start, which makes it a prefix test.
  void Slot(const std::string& s) {
    slots.push_back(s);
    if (!falhaEm.empty() && s.rfind(falhaEm, 0) == 0) throw EVozuECFSemResposta("falhou " + s);
  }
};

// Supplies an owner and a recording driver that refer to each other. Operations that go through
// the component land in the owner's call list, and what reaches the driver lands in its slots, so
// a test can tell the two routes apart.
class OperacoesTest : public ::testing::Test {
 protected:
  OperacoesTest() : d(&dono) {
    dono.driver = &d;
    d.ModeloStr = "Gravador";
    // Keeps the operations that print several copies from waiting between them.
    d.PausaRelatorio = 0;
  }
  TDonoFalso dono;
  TDriverGravador d;
};

TEST(CriacaoTest, OnlyTheTwoComponentsMayCreateADriver) {
  // An ordinary component is refused as owner, and so is a null one below.
  vero::rtl::TComponent outro;
  try {
    TVozuECFClass d(&outro);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.Message(), "Essa Classe deve ser instanciada por TVozuECF");
  }
  EXPECT_THROW(TVozuECFClass(nullptr), EVozuECFErro);

  TDonoFalso dono;
  // Set on the device before the driver exists, and read back through the driver as 4. The driver
  // without a device, further down, reports 0.
  dono.dispositivo->SetTimeOut(4);
  TVozuECFClass d(&dono);
  EXPECT_EQ(d.Device(), dono.dispositivo.get());
  EXPECT_EQ(ECFDoDriver(&d), &dono);
  EXPECT_EQ(d.TimeOut(), 4);
  EXPECT_EQ(d.Estado(), TVozuECFEstado::estNaoInicializada);
  EXPECT_EQ(d.ModeloStr, "Não Definido");
  EXPECT_EQ(d.MsgAguarde, "Aguardando a resposta da Impressora: %d segundos");
  EXPECT_EQ(d.MsgRelatorio, "Imprimindo %s  %dª Via ");
  EXPECT_EQ(d.MsgPausaRelatorio, "Destaque a %dª via, <ENTER> proxima, %d seg.");
  EXPECT_EQ(d.Colunas, 48);
  EXPECT_EQ(d.LinhasEntreCupons, 7);
  EXPECT_EQ(d.DecimaisPreco(), 3);
  EXPECT_FALSE(d.GetChequePronto());

  // The software printer's driver: no device; its component is the one
  // linked to its own.
  TDonoVirtualFalso virtualDono;
  TVozuECFClass v(&virtualDono);
  EXPECT_EQ(v.Device(), nullptr);
  EXPECT_EQ(v.TimeOut(), 0);
  // With no device there is no line to test, and the driver counts as online.
  EXPECT_TRUE(v.EmLinha(1));
  EXPECT_EQ(ECFDoDriver(&v), nullptr);
  // The link is looked up on each call: the same driver gives null before this assignment and the
  // linked component after it.
  virtualDono.ligado = &dono;
  EXPECT_EQ(ECFDoDriver(&v), &dono);
  // No device: a command goes straight to the protocol.
  try {
    v.EnviaComando("x");
    FAIL();
  } catch (const EVozuECFCMDInvalido& e) {
    // The refusal names EnviaComando_ECF and not the EnviaComando that was called, which shows
    // that the command got as far as the protocol step.
    EXPECT_EQ(e.Message(), NaoImplementado("EnviaComando_ECF", "Não Definido"));
  }
}

TEST_F(OperacoesTest, NotImplementedNamesOperationAndModel) {
  // Uses the plain base class, since the recording driver overrides several of these operations
  // and would not refuse them.
  TVozuECFClass base(&dono);
  base.ModeloStr = "Base";
  TStringList l;
  // The names are those printed in the message, not always those of the methods: some carry
  // accents, GetDadosUltimaReducaoZ appears without its Get, and one overload of MudaHorarioVerao
  // is told from the other by its parameter list.
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"AbreCupom", [&] { base.AbreCupom(); }},
      {"VendeItem", [&] { base.VendeItem("1", "x", "T01", 1, 1); }},
      {"DadosUltimaReducaoZ", [&] { base.GetDadosUltimaReducaoZ(); }},
      {"ProgramaRelatóriosGerenciais",
       [&] {
         std::string s = "X";
         base.ProgramaRelatoriosGerenciais(s);
       }},
      {"ReimpressãoVinculado", [&] { base.ReimpressaoVinculado(); }},
      {"MudaHorarioVerao", [&] { base.MudaHorarioVerao(); }},
      {"MudaHorarioVerao(EHorarioVerao: Boolean)", [&] { base.MudaHorarioVerao(true); }},
      {"LeituraXSerial", [&] { base.LeituraXSerial(l); }},
      {"EstornaCCD", [&] { base.EstornaCCD(); }},
      {"RetornaInfoECF", [&] { base.RetornaInfoECF("1"); }},
      {"ArquivoMFD_DLL",
       [&] { base.ArquivoMFD_DLL(1, 2, "f", 0, TVozuECFFinalizaArqMFD::finMF, 0); }},
      {"LerTotaisAliquota", [&] { base.LerTotaisAliquota(); }},
  };
  for (const auto& [nome, chamada] : casos) {
    try {
      chamada();
      ADD_FAILURE() << nome;
    } catch (const EVozuECFCMDInvalido& e) {
      EXPECT_EQ(e.Message(), NaoImplementado(nome, "Base")) << nome;
    }
  }
  // These refusals use the same exception class but a sentence of their own around the model name.
  // The blank at the end of the cheque messages belongs to the text.
  const std::pair<const char*, std::function<void()>> proprias[] = {
      {"A Impressora Base não manipula Gavetas", [&] { base.AbreGaveta(); }},
      {"Rotina de Impressão de Cheques não implementada para Impressora Base ",
       [&] { base.ImprimeCheque("001", 1, "x", "y", 0); }},
      {"Rotina de Leitura de CMC7 de Cheques não implementada para Impressora Base ", [&] { base.LeituraCMC7(); }},
      {"A Impressora Base não permite ajustar o Impacto das Agulhas", [&] { base.AjustaImpactoAgulhas(); }},
  };
  for (const auto& [mensagem, chamada] : proprias) {
    try {
      chamada();
      ADD_FAILURE() << mensagem;
    } catch (const EVozuECFCMDInvalido& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
  }
}

TEST_F(OperacoesTest, NonFiscalOperationsMapOntoTheFiscalOnes) {
  // The recording driver does not override the non-fiscal versions, so the base versions run and
  // end in the coupon operations. A new driver therefore gets these four by implementing the
  // coupon side.
  d.SubtotalizaNaoFiscal(1, "m");
  d.EfetuaPagamentoNaoFiscal("01", 2);
  d.FechaNaoFiscal("obs");
  d.CancelaNaoFiscal();
  EXPECT_EQ(d.slots, (std::vector<std::string>{"SubtotalizaCupom", "EfetuaPagamento", "FechaCupom(obs)",
                                               "CancelaCupom(0)"}));
}

TEST_F(OperacoesTest, NaoFiscalCompletoGoesThroughTheComponent) {
  // Each step goes out through the component, which is why the owner's list is checked. The
  // payment repeats the item's value, 10, and the subtotal is called with 0, so the receipt is
  // paid in full before it is closed.
  d.NaoFiscalCompleto("05", 10, "01", "obs", 2);
  EXPECT_EQ(dono.chamadas, (std::vector<std::string>{"AbreNaoFiscal(,,)", "RegistraItemNaoFiscal(05,10,)",
                                                     "SubtotalizaNaoFiscal(0,)",
                                                     "EfetuaPagamentoNaoFiscal(01,10,,0)", "FechaNaoFiscal(obs,2)"}));
}

TEST_F(OperacoesTest, NaoFiscalCompletoCancelsAfterAFailureAndKeepsTheFirstError) {
  // By the time the payment fails the receipt is open and has an item, so it has to be cancelled.
  // The caller still gets the payment error, not the outcome of the cancellation.
  d.falhaEm = "EfetuaPagamento";
  try {
    d.NaoFiscalCompleto("05", 10, "01");
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(e.Message(), "falhou EfetuaPagamento");
  }
  EXPECT_EQ(dono.chamadas.back(), "CancelaNaoFiscal");
  // A cancellation that fails too (CancelaCupom is what it calls) does not
  // hide the first error.
  dono.chamadas.clear();
  d.slots.clear();
  class TCancelaFalha : public TDriverGravador {
   public:
    using TDriverGravador::TDriverGravador;
    void CancelaCupom(int32_t) override { throw EVozuECFErro("cancelamento falhou"); }
  } c(&dono);
  // The steps go through the owner to the driver it points at, so the owner must be switched to
  // this one or the failures set here would never happen.
  dono.driver = &c;
  c.falhaEm = "FechaCupom";
  try {
    c.NaoFiscalCompleto("05", 10, "01");
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(e.Message(), "falhou FechaCupom()");
  }
  EXPECT_EQ(dono.chamadas.back(), "CancelaNaoFiscal");
  // The local driver is destroyed before the fixture's owner, which must not be left pointing at
  // it.
  dono.driver = &d;
}

TEST_F(OperacoesTest, SangriaFindsReceiptAndPaymentByDescription) {
  // Letter case is ignored in the search: "suprimento" finds SUPRIMENTO and "DINHEIRO" finds
  // Dinheiro. Both lists are loaded first, and the indexes found, 06 and 01, are what the receipt
  // is made with.
  d.Suprimento(3, "o", "suprimento", "DINHEIRO", 0);
  EXPECT_EQ(dono.chamadas, (std::vector<std::string>{"CarregaComprovantesNaoFiscais", "CarregaFormasPagamento",
                                                     "AbreNaoFiscal(,,)", "RegistraItemNaoFiscal(06,3,)",
                                                     "SubtotalizaNaoFiscal(0,)", "EfetuaPagamentoNaoFiscal(01,3,,0)",
                                                     "FechaNaoFiscal(o,0)"}));
  try {
    d.Sangria(1, "", "TROCO", "Dinheiro", 0);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.Message(), "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"TROCO\" ");
  }
  try {
    // The blank after "Dinheiro " does not spoil the match, so this call succeeds and the error
    // checked below comes from the next one.
    d.Sangria(1, "", "SANGRIA", "Dinheiro ", 0);
    d.Sangria(1, "", "SANGRIA", "Cheque", 0);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.Message(), "Não existe nenhuma Forma de Pagamento cadastrada como: \"Cheque\" ");
  }
}

TEST_F(OperacoesTest, WholeVoucherCopiesFeedsCutsAndCloses) {
  TStringList linhas;
  linhas.Add("L1");
  linhas.Add("L2");
  struct Caso {
    int vias;
    std::vector<std::string> chamadas;
  };
  const std::string texto = linhas.Text();
  // Feed and cut stand between two copies, not after the last: one copy has none, and two copies
  // have one of each. Zero copies print nothing, but the report is still closed.
  const Caso casos[] = {
      {0, {"FechaRelatorio"}},
      {1, {"LinhaCupomVinculado(" + texto + ")", "FechaRelatorio"}},
      {2,
       {"LinhaCupomVinculado(" + texto + ")", "PulaLinhas(0)", "CortaPapel(0)", "LinhaCupomVinculado(" + texto + ")",
        "FechaRelatorio"}},
  };
  for (const auto& c : casos) {
    dono.chamadas.clear();
    std::vector<std::string> mensagens;
    // Replaced on each turn, because the handler writes to the list that belongs to this turn.
    d.OnMsgAguarde = [&](const std::string& m) { mensagens.push_back(m); };
    d.CupomVinculado(linhas, c.vias);
    EXPECT_EQ(dono.chamadas, c.chamadas) << c.vias;
    // An assertion that stops the test, since front() and back() need at least one element.
    ASSERT_FALSE(mensagens.empty());
    EXPECT_EQ(mensagens.back(), "Fechando Cupom Vinculado");
    if (c.vias >= 1) {
      EXPECT_EQ(mensagens.front(), "Imprimindo Cupom Vinculado  1ª Via ");
    }
  }
  // The base's line feeds and cut go to the report line slot.
  EXPECT_NE(std::find(d.slots.begin(), d.slots.end(), "LinhaRelatorioGerencial(\n\n\n\n\n\n\n,0)"), d.slots.end());
  // Asking for zero lines does not mean no feed: the seven breaks looked for above equal the
  // default of LinhasEntreCupons. The three breaks here are a separate line sent to the same slot.
  EXPECT_NE(std::find(d.slots.begin(), d.slots.end(), "LinhaRelatorioGerencial(\n\n\n,0)"), d.slots.end());
}

TEST_F(OperacoesTest, WholeReportOpensWithItsOwnMessageAndRestoresSettings) {
  TStringList linhas;
  linhas.Add("R");
  d.falhaEm = "FechaRelatorio";  // a report left open: its closing error is ignored first
  // Closing is tried before the report opens and again at its end. The same failure is ignored the
  // first time and reaches the caller the second time.
  EXPECT_THROW(d.ImprimeRelatorioGerencial(linhas, 1, 3), EVozuECFErro);
  d.falhaEm.clear();
  d.slots.clear();
  d.ImprimeRelatorioGerencial(linhas, 1, 3);
  EXPECT_EQ(d.slots, (std::vector<std::string>{"FechaRelatorio",
                                               "AbreRelatorioGerencial:Abrindo Relatório Gerencial, aguarde %d seg",
                                               "LinhaRelatorioGerencial(" + linhas.Text() + ",0)", "FechaRelatorio"}));
  // Checked after one failed run and one good run, so the message and both switches have to come
  // back on either way out.
  EXPECT_EQ(d.MsgAguarde, "Aguardando a resposta da Impressora: %d segundos");
  EXPECT_TRUE(d.ReTentar);
  EXPECT_TRUE(d.UsaFormMsg);
}

TEST_F(OperacoesTest, VoucherRunsWithoutRetriesUnderOneWindow) {
  TStringList linhas;
  linhas.Add("V");
  // Both start as true, so the test would also fail if the spy were never called.
  bool retentarDurante = true, usaFormDurante = true;
  class TEspiao : public TDriverGravador {
   public:
    using TDriverGravador::TDriverGravador;
    // Called while the voucher line is being printed, the moment at which the switches are off.
    // Read after the whole call, they would show only their restored values.
    std::function<void()> espiar;
    void LinhaCupomVinculado(const std::string& l) override {
      espiar();
      TDriverGravador::LinhaCupomVinculado(l);
    }
  } e(&dono);
  dono.driver = &e;
  e.espiar = [&] {
    retentarDurante = e.ReTentar;
    usaFormDurante = e.UsaFormMsg;
  };
  e.ImprimeCupomVinculado("000123", "01", "", 10, linhas, 1);
  EXPECT_EQ(dono.chamadas.front(), "AbreCupomVinculado(000123,01,,10)");
  EXPECT_FALSE(retentarDurante);
  EXPECT_FALSE(usaFormDurante);
  EXPECT_TRUE(e.ReTentar);
  EXPECT_TRUE(e.UsaFormMsg);
  // As the spying driver is local, the owner is given back the fixture's driver before that one is
  // destroyed.
  dono.driver = &d;
}

TEST_F(OperacoesTest, CorrigeEstadoErroByState) {
  using E = TVozuECFEstado;
  struct Caso {
    std::vector<E> estados;
    bool permiteZ;
    std::vector<std::string> slots;
  };
  // Each state has its own way out: a sale or non-fiscal receipt is cancelled, an open report is
  // closed, and a required reading or reduction is printed. A printer that is already free
  // receives no command. The second state in each script lets the correction succeed at once.
  const Caso casos[] = {
      {{E::estVenda, E::estLivre}, true, {"CancelaCupom(0)"}},
      {{E::estRelatorio, E::estLivre}, true, {"FechaRelatorio"}},
      {{E::estRequerX, E::estLivre}, true, {"LeituraX"}},
      {{E::estRequerZ, E::estLivre}, true, {"ReducaoZ"}},
      {{E::estNaoFiscal, E::estLivre}, true, {"CancelaCupom(0)"}},
      {{E::estLivre}, true, {}},
  };
  for (const auto& c : casos) {
    d.slots.clear();
    d.estados = c.estados;
    d.CorrigeEstadoErro(c.permiteZ);
    EXPECT_EQ(d.slots, c.slots);
  }
  // A failing reduction is retried after cancelling, its error ignored.
  d.slots.clear();
  d.estados = {E::estRequerZ, E::estLivre};
  // Both reductions throw, as the failure stays set. The call still ends without an error, because
  // the scripted state is free by the time it is asked again: the state decides, not the result of
  // the attempts.
  d.falhaEm = "ReducaoZ";
  d.CorrigeEstadoErro(true);
  EXPECT_EQ(d.slots, (std::vector<std::string>{"ReducaoZ", "CancelaCupom(0)", "ReducaoZ"}));
  d.falhaEm.clear();

  try {
    // A blocked printer is reported with its own message, not with the general one that names the
    // state.
    d.estados = {E::estBloqueada};
    d.CorrigeEstadoErro(true);
    FAIL();
  } catch (const EVozuECFCMDInvalido& e) {
    EXPECT_EQ(e.Message(), "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00");
  }
}

TEST_F(OperacoesTest, CorrigeEstadoErroSaysSoWhenThePrinterStaysStuck) {
  // A single state repeats, so no correction seems to have any effect and the attempts run out.
  d.estados = {TVozuECFEstado::estVenda};
  try {
    d.CorrigeEstadoErro(false);
    FAIL();
  } catch (const EVozuECFCMDInvalido& e) {
    EXPECT_EQ(e.Message(), "Estado da impressora Gravador  é \r\n estVenda (não é Livre) ");
  }
  // One cancellation, then the three extra attempts.
  EXPECT_EQ(d.slots, (std::vector<std::string>{"CancelaCupom(0)", "FechaCupom()", "CancelaCupom(0)", "FechaRelatorio"}));
}

TEST_F(OperacoesTest, TestaPodeAbrirCupomMessages) {
  using E = TVozuECFEstado;
  // The first five states have a message of their own. Payment and non-fiscal receipt share the
  // general one, which includes the name of the state.
  const std::pair<E, const char*> casos[] = {
      {E::estNaoInicializada, "Impressora nao foi Inicializada (Ativo = false)"},
      {E::estVenda, "Cupom Fiscal aberto"},
      {E::estBloqueada, "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00"},
      {E::estRequerZ, "Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender"},
      {E::estRequerX, "A impressora Gravador requer Leitura X todo inicio de dia.\n Imprima uma Leitura X para poder vender"},
      {E::estPagamento, "Estado da impressora Gravador  é \r\n estPagamento (não é Livre) "},
      {E::estNaoFiscal, "Estado da impressora Gravador  é \r\n estNaoFiscal (não é Livre) "},
  };
  for (const auto& [estado, mensagem] : casos) {
    d.estados = {estado};
    try {
      d.TestaPodeAbrirCupom();
      ADD_FAILURE() << mensagem;
    } catch (const EVozuECFCMDInvalido& e) {
      EXPECT_EQ(e.Message(), mensagem);
    }
  }
  // A free printer is the case that returns, with true. The states above are refused by an
  // exception, so a caller does not get false for them.
  d.estados = {E::estLivre};
  EXPECT_TRUE(d.TestaPodeAbrirCupom());
}

TEST_F(OperacoesTest, Cat52OneFilePerDayEvenWhenTheRangeIsBackwards) {
  d.RFDID = "BE";
  // The range crosses the end of a month and gives three files, each with the same day as start
  // and end. The file name joins RFDID, serial number and date: BE_SERIE9_20260330.txt. The folder
  // comes without a final slash here and with one in the next call, and both paths end up with a
  // single slash.
  d.PafMf_GerarCat52(EncodeDate(2026, 3, 30), EncodeDate(2026, 4, 1), "/tmp/cat");
  const std::string todos = std::to_string(DocSet(TVozuECFTipoDocumento::docTodos));
  EXPECT_EQ(d.slots, (std::vector<std::string>{"ArquivoMFD_DLL(30/03-30/03,/tmp/cat/BE_SERIE9_20260330.txt," + todos + ",finNFPTDM)",
                                               "ArquivoMFD_DLL(31/03-31/03,/tmp/cat/BE_SERIE9_20260331.txt," + todos + ",finNFPTDM)",
                                               "ArquivoMFD_DLL(01/04-01/04,/tmp/cat/BE_SERIE9_20260401.txt," + todos + ",finNFPTDM)"}));
  d.slots.clear();
  // With the start after the end there is still one file, for the start day. The last argument
  // takes the place of the serial number, which is not SERIE9 in this name.
  d.PafMf_GerarCat52(EncodeDate(2026, 4, 2), EncodeDate(2026, 4, 1), "/tmp/cat/", "X1");
  EXPECT_EQ(d.slots, (std::vector<std::string>{"ArquivoMFD_DLL(02/04-02/04,/tmp/cat/BE_X1_20260402.txt," + todos + ",finNFPTDM)"}));
}

TEST_F(OperacoesTest, ReadingsParsedFromPrintedText) {
  d.leituraX.Add("REDUÇÕES RESTANTES:          0999 (antiga)");
  // Two lines carry the label, and this later one gives the answer despite its lower case. The
  // thousands point is dropped, so 1.234 is returned as 1234.
  d.leituraX.Add("reduções restantes:              1.234");
  d.leituraX.Add("TOTAL");
  EXPECT_EQ(d.GetNumReducoesZRestantes(), "1234");
  d.leituraX.Clear();
  // Without the label the answer is an empty text, not an error.
  EXPECT_EQ(d.GetNumReducoesZRestantes(), "");

  d.memoriaFiscal.Add("LEITURA DA MEMORIA FISCAL");
  // The versions are read below this heading. The blank line right after it is skipped, and the
  // one after the entries ends them, so the last entry of the block, 15/03/2021 09:30:15, is taken
  // and the 2025 line is not.
  d.memoriaFiscal.Add("SOFTWARE BASICO:");
  d.memoriaFiscal.Add("");
  d.memoriaFiscal.Add("01.00.01  01/02/2020 08:00:00");
  d.memoriaFiscal.Add("01.00.02  15/03/2021 09:30:15");
  d.memoriaFiscal.Add("");
  d.memoriaFiscal.Add("02.00.00  01/01/2025 00:00:00");
  EXPECT_DOUBLE_EQ(d.GetDataHoraSB(), vero::rtl::EncodeDateTime(2021, 3, 15, 9, 30, 15, 0));
  // The number of the latest reduction, 0042, serves as both ends of the range, so a single
  // reduction is requested.
  EXPECT_EQ(d.slots.back(), "LMFS(42,42,c)");
  d.memoriaFiscal.Clear();
  // With no text to read, the date comes back as 0.
  EXPECT_EQ(d.GetDataHoraSB(), 0);
}

TEST_F(OperacoesTest, TotalNaoFiscalSumsOrPropagatesTheFailedRead) {
  EXPECT_DOUBLE_EQ(d.GetTotalNaoFiscal(), 12.75);
  // A failed reading must reach the caller. Otherwise a total made from values that were not
  // refreshed would look like a good one.
  d.falhaEm = "LerTotaisComprovanteNaoFiscal";
  EXPECT_THROW(d.GetTotalNaoFiscal(), EVozuECFSemResposta);
}

TEST_F(OperacoesTest, PreparaTEFClosesAndReloadsThroughTheComponent) {
  // Closing the report fails here, yet the preparation goes on and reloads the three lists.
  d.falhaEm = "FechaRelatorio";
  d.PreparaTEF();
  EXPECT_EQ(dono.chamadas, (std::vector<std::string>{"FechaRelatorio", "CarregaAliquotas", "CarregaFormasPagamento",
                                                     "CarregaComprovantesNaoFiscais"}));
}

TEST_F(OperacoesTest, ImprimirLinhaALinhaPadsEachLine) {
  class TLinhas : public TVozuECFClass {
   public:
    using TVozuECFClass::TVozuECFClass;
    std::vector<std::string> enviados;
    // Intercepts the text at the protocol step, so the list holds just what would be sent to the
    // printer.
    std::string EnviaComando_ECF(const std::string& c) override {
      enviados.push_back(c);
      return "";
    }
  } l(&dono);
  l.Termica = true;
  l.Colunas = 5;
  dono.dispositivo->SetPorta("NULL");
  // With five columns, nine characters take two lines: "abcde", then "fg h" filled with one blank.
  // The ">" is put before each line and does not count towards the width. An empty text still
  // sends one line, of five blanks.
  l.ImprimirLinhaALinha("abcdefg h", ">");
  l.ImprimirLinhaALinha("", ">");
  EXPECT_EQ(l.enviados, (std::vector<std::string>{">abcde", ">fg h ", ">     "}));
}

}  // namespace
}  // namespace vero::fiscal_printer
