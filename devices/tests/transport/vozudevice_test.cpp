/*
 * Checks how TVozuDevice turns a port string into a device type, and what activation, reads,
 * writes, settings text, copying and tracing do with the result. Printer names are judged by fake
 * spoolers injected through DeviceRaw().SetSpooler, so no print system is needed; one of them
 * counts the questions it gets, to show when a port is resolved. Activation is only tried on ports
 * that need no hardware: null, a fake printer, or ports that must be refused. Error messages and
 * trace lines are compared word for word, so changing a text in the device breaks these tests.
 */
#include "devices/transport/VozuDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "devices/transport/Spooler.h"
#include "devices/transport/VozuDeviceRaw.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using vero::testsupport::TToolSandbox;

// A spooler that knows one printer, so that the grammar's spooler rule is
// judged without a scheduler.
class TSpoolerUmaImpressora : public ISpooler {
 public:
  bool Disponivel() override { return true; }
  // The match is case-sensitive: the port table expects "Balcao" to be a printer and "balcao" to
  // be nothing.
  std::vector<std::string> Impressoras() override { return {"Balcao"}; }
  int ImpressoraPadrao() override { return 0; }
  // Returning the full length reports the whole job as accepted.
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string& d) override { return d.size(); }
};

class DeviceTest : public ::testing::Test {
 protected:
  // Runs before each test on a new device, so the fake is in place before any port is set or
  // deduced.
  void SetUp() override { dev.DeviceRaw().SetSpooler(std::make_shared<TSpoolerUmaImpressora>()); }
  TVozuDevice dev;
};

struct TCasoPorta {
  const char* porta;
  TVozuDeviceType tipo;
};

constexpr TCasoPorta cPortas[] = {
    {"*", TVozuDeviceType::dtRawPrinter},
    {"", TVozuDeviceType::dtNenhum},
    {"NULL", TVozuDeviceType::dtNenhum},
    {"null:qualquer", TVozuDeviceType::dtNenhum},
    {"tcp:192.168.0.10:9100", TVozuDeviceType::dtTCP},
    {"rAw:Balcao", TVozuDeviceType::dtRawPrinter},
    {"BTH:00:11:22:33:44:55", TVozuDeviceType::dtBlueTooth},
    {"c:\\temp\\saida.TxT", TVozuDeviceType::dtFile},
    {"file:/tmp/x", TVozuDeviceType::dtFile},
    {"LPT1", TVozuDeviceType::dtParallel},
    {"com3", TVozuDeviceType::dtSerial},
    {"\\\\.\\COM12", TVozuDeviceType::dtSerial},
    {"DLL", TVozuDeviceType::dtHook},
    {"USB:Epson", TVozuDeviceType::dtUSB},
    {"\\\\?\\usb#vid_04b8&pid_0e03", TVozuDeviceType::dtUSB},
    {"\\\\?\\USB#VID_04B8", TVozuDeviceType::dtUSB},
    {"Balcao", TVozuDeviceType::dtRawPrinter},
    {"balcao", TVozuDeviceType::dtNenhum},
    {"\\\\servidor\\fila", TVozuDeviceType::dtFile},
    {"Impressora", TVozuDeviceType::dtNenhum},
    {"/dev/ttyUSB0", TVozuDeviceType::dtSerial},
    {"/dev/ttyS0", TVozuDeviceType::dtSerial},
    {"/dev/pts/3", TVozuDeviceType::dtSerial},
    {"/dev/rfcomm0", TVozuDeviceType::dtSerial},
    {"/dev/lp0", TVozuDeviceType::dtParallel},
    {"/dev/usb/lp1", TVozuDeviceType::dtParallel},
    {"/var/spool/saida.prn", TVozuDeviceType::dtFile},
};

TEST_F(DeviceTest, PortGrammarTable) {
  for (const auto& c : cPortas) EXPECT_EQ(dev.DeduzirTipoPorta(c.porta), c.tipo) << c.porta;
}

TEST_F(DeviceTest, SetPortaUpperCasesComAndLptAndTrims) {
  dev.SetPorta("  com3 ");
  EXPECT_EQ(dev.Porta(), "COM3");
  EXPECT_EQ(dev.DeviceType(), TVozuDeviceType::dtSerial);
  dev.SetPorta("lpt2");
  EXPECT_EQ(dev.Porta(), "LPT2");
  EXPECT_EQ(dev.DeviceType(), TVozuDeviceType::dtParallel);
  // Only COM and LPT names change case; a TCP port keeps its spelling, as a printer name must for
  // the spooler to find it.
  dev.SetPorta("tcp:host:1");
  EXPECT_EQ(dev.Porta(), "tcp:host:1");
}

TEST_F(DeviceTest, SetDeviceTypeMustAgreeWithThePort) {
  dev.SetPorta("COM1");
  dev.SetDeviceType(TVozuDeviceType::dtFile);  // serial and file go together
  EXPECT_EQ(dev.DeviceType(), TVozuDeviceType::dtFile);
  try {
    dev.SetDeviceType(TVozuDeviceType::dtTCP);
    // FAIL returns from the test without throwing, so the catch below cannot hide a missing
    // exception.
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Tipo de dispositivo informado não condiz com o valor da Porta");
  }
  // A refused type leaves the earlier one in place.
  EXPECT_EQ(dev.DeviceType(), TVozuDeviceType::dtFile);
  dev.SetDeviceType(TVozuDeviceType::dtParallel);  // never compared
  EXPECT_EQ(dev.DeviceType(), TVozuDeviceType::dtParallel);
}

// Deduction gives dtNenhum for all three ports used here, so the type alone does not decide:
// "NULL" activates as a sink that drops writes and reads nothing, while an empty or unknown name
// is refused.
TEST_F(DeviceTest, AtivarRefusesUnknownPortsAndActivatesNull) {
  for (const char* porta : {"", "Impressora"}) {
    dev.SetPorta(porta);
    try {
      dev.Ativar();
      FAIL() << porta;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Porta não definida");
    }
    EXPECT_FALSE(dev.Ativo());
  }
  dev.SetPorta("NULL");
  dev.Ativar();
  EXPECT_TRUE(dev.Ativo());
  dev.EnviaString("nada");
  EXPECT_EQ(dev.LeString(10), "");
  try {
    dev.SetPorta("COM1");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Não é possível mudar a Porta com o Dispositivo Ativo");
  }
  // The refusal has to come before the port is stored, or an active device would carry the name of
  // a port it never opened.
  EXPECT_EQ(dev.Porta(), "NULL");
  dev.Desativar();
  EXPECT_FALSE(dev.Ativo());
}

// The grammar does recognise BTH: as dtBlueTooth; the refusal comes at activation, and the device
// must stay inactive afterwards.
TEST_F(DeviceTest, BluetoothPortFailsInsteadOfSwallowingWrites) {
  dev.SetPorta("BTH:00:11:22:33:44:55");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(),
              "Porta Bluetooth não suportada: BTH:00:11:22:33:44:55. Use a porta serial do dispositivo pareado "
              "(/dev/rfcomm0…)");
  }
  EXPECT_FALSE(dev.Ativo());
}

// Seconds and milliseconds are two views of one value. Zero seconds is raised to one; 2500 ms
// reads as 2 because the division truncates; 300 ms is kept exactly, though the view in seconds
// shows 1 instead of 0.
TEST_F(DeviceTest, TimeOuts) {
  dev.SetTimeOut(0);
  EXPECT_EQ(dev.TimeOutMilissegundos(), 1000);
  dev.SetTimeOutMilissegundos(2500);
  EXPECT_EQ(dev.TimeOut(), 2);
  dev.SetTimeOutMilissegundos(300);
  EXPECT_EQ(dev.TimeOutMilissegundos(), 300);
  EXPECT_EQ(dev.TimeOut(), 1);
}

TEST_F(DeviceTest, LeStringWithoutArgumentsUsesTheDeviceTimeOut) {
  dev.SetPorta("DLL");
  // Starts at -1 so that a hook that never ran cannot pass for a time-out.
  int32_t visto = -1;
  dev.SetHookLeString([&](int32_t, int32_t t, std::string& r) {
    visto = t;
    r = "x";
  });
  dev.SetTimeOutMilissegundos(1234);
  EXPECT_EQ(dev.LeString(0, 0, ""), "x");
  EXPECT_EQ(visto, 1234);
}

TEST_F(DeviceTest, SettingsTextWithAndWithoutDefaults) {
  EXPECT_EQ(dev.DeviceToString(true), "");
  EXPECT_EQ(dev.DeviceToString(false),
            "BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0");
  dev.SetBaud(115200);
  dev.SetStop(TVozuSerialStop::s1eMeio);
  dev.SetHandShake(TVozuHandShake::hsXON_XOFF);
  dev.SendBytesCount = 32;
  // GetParamsString leaves out values still at their default, hence no DATA or PARITY. The half
  // stop bit is written with a comma, and XON/XOFF also brings out the SOFTFLOW flag.
  EXPECT_EQ(dev.GetParamsString(), "BAUD=115200 STOP=1,5 HANDSHAKE=XON/XOFF SOFTFLOW SENDBYTESCOUNT=32");
}

// Each call starts again from the defaults instead of merging: DATA was 7, the text does not
// mention it, and it returns to 8. Keys match in any case, spaces around '=' are allowed, and a
// bare HARDFLOW selects RTS/CTS.
TEST_F(DeviceTest, SetParamsStringReadsKeysAnywhere) {
  dev.SetData(7);
  dev.SetParamsString("baud = 19200 parity=e hardflow");
  EXPECT_EQ(dev.Baud(), 19200);
  EXPECT_EQ(dev.Parity(), TVozuSerialParity::pEven);
  EXPECT_TRUE(dev.HardFlow());
  EXPECT_FALSE(dev.SoftFlow());
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsRTS_CTS);
  EXPECT_EQ(dev.Data(), 8);  // reset to the default
  EXPECT_EQ(dev.Stop(), TVozuSerialStop::s1);

  // A number that cannot be read falls back to the default, so BAUD=abc gives 9600. An explicit
  // HANDSHAKE beats both flow flags, which then read as false.
  dev.SetParamsString("BAUD=abc DATA=7 STOP=2 HARDFLOW SOFTFLOW HANDSHAKE=DTR/DSR SENDBYTESINTERVAL=5");
  EXPECT_EQ(dev.Baud(), 9600);
  EXPECT_EQ(dev.Data(), 7);
  EXPECT_EQ(dev.Stop(), TVozuSerialStop::s2);
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsDTR_DSR);
  EXPECT_FALSE(dev.HardFlow());
  EXPECT_FALSE(dev.SoftFlow());
  EXPECT_EQ(dev.SendBytesInterval, 5);
  // Round trip through the text.
  TVozuDevice outro;
  outro.SetParamsString(dev.GetParamsString());
  EXPECT_EQ(outro.GetParamsString(), dev.GetParamsString());
}

TEST_F(DeviceTest, AssignCopiesSettingsButNotThePort) {
  TVozuDevice origem;
  origem.SetPorta("COM2");
  origem.SetBaud(4800);
  origem.SetParity(TVozuSerialParity::pOdd);
  origem.SetHardFlow(true);
  origem.SendBytesCount = 7;
  origem.ProcessMessages = false;
  std::string recebido;
  origem.SetHookEnviaString([&](const std::string& s) { recebido = s; });
  dev.Assign(&origem);
  EXPECT_EQ(dev.Baud(), 4800);
  EXPECT_EQ(dev.Parity(), TVozuSerialParity::pOdd);
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsRTS_CTS);
  EXPECT_EQ(dev.SendBytesCount, 7);
  EXPECT_FALSE(dev.ProcessMessages);
  EXPECT_EQ(dev.Porta(), "");
  // Since Assign left the port empty, DLL must be set here to route the write to the hook, which
  // was copied from origem.
  dev.SetPorta("DLL");
  dev.EnviaString("abc");
  EXPECT_EQ(recebido, "abc");
  // A component of an unrelated class cannot be a source and raises the conversion error.
  vero::rtl::TComponent outro;
  EXPECT_THROW(dev.Assign(&outro), vero::rtl::EConvertError);
}

TEST_F(DeviceTest, NomeDocumentoDefaultsToTheClassName) {
  EXPECT_EQ(dev.GetNomeDocumento(), "TVozuDevice");
  dev.SetNomeDocumento("  Cupom 12 ");
  EXPECT_EQ(dev.GetNomeDocumento(), "Cupom 12");
}

TEST_F(DeviceTest, TraceLinesNameControlBytesAndCarryTheErrors) {
  TToolSandbox box("vero-device");
  dev.SetArqLOG(box.Path("trace.log"));
  dev.SetPorta("NULL");
  dev.Ativar();
  // Five bytes: ESC, '@', 'o', 'i' and LF. The trace must show the two control bytes by name.
  dev.EnviaString(std::string("\x1b@oi\n", 5));
  dev.Desativar();
  dev.SetPorta("nada");
  EXPECT_THROW(dev.Ativar(), vero::rtl::Exception);
  std::string log = box.Read("trace.log");
  dev.SetArqLOG("");
  std::vector<std::string> linhas;
  // Strips the date and time, which change on every run, and keeps the text in group 1; the CR
  // before the line end is optional.
  std::regex prefixo(R"(^-- \d\d/\d\d \d\d:\d\d:\d\d:\d\d\d (.*)\r?$)");
  size_t ini = 0;
  while (ini < log.size()) {
    size_t fim = log.find('\n', ini);
    std::string l = log.substr(ini, fim - ini);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, prefixo)) << l;
    linhas.push_back(m[1]);
    ini = fim + 1;
  }
  // Looks for a whole line anywhere in the trace; the order of lines is not checked here.
  auto tem = [&](const std::string& s) { return std::find(linhas.begin(), linhas.end(), s) != linhas.end(); };
  EXPECT_TRUE(tem("SetPorta(NULL)"));
  EXPECT_TRUE(tem("DeduzirTipoPorta(NULL)"));
  EXPECT_TRUE(tem("Ativar - Porta Nenhum: NULL"));
  EXPECT_TRUE(tem("   TVozuDeviceClass.Conectar(NULL, 3000)"));
  EXPECT_TRUE(tem("EnviaString[ESC]@oi[LF])"));
  EXPECT_TRUE(tem("Desativar"));
  EXPECT_TRUE(tem("Exception: Porta não definida"));
}

// Counts the questions, to show when the device asks the spooler.
class TSpoolerContado : public TSpoolerUmaImpressora {
 public:
  // Counts Disponivel and Impressoras, the two calls that look for printers; sending a job is
  // recorded in jobs instead.
  int perguntas = 0;
  std::vector<std::string> jobs;
  bool Disponivel() override {
    ++perguntas;
    return true;
  }
  std::vector<std::string> Impressoras() override {
    ++perguntas;
    return TSpoolerUmaImpressora::Impressoras();
  }
  size_t ImprimirRaw(const std::string& i, const std::string&, const std::string& d) override {
    jobs.push_back(i + ":" + d);
    return d.size();
  }
};

// Asking the spooler loads the print stack: a name only the spooler can
// place is asked about when the device is first used, by any of the ways
// a component uses it, and the answer is the one the grammar gives.
TEST(DevicePortaPendente, APrinterNameIsAskedOfTheSpoolerAtFirstUse) {
  struct TUso {
    const char* nome;
    std::function<void(TVozuDevice&)> usar;
  };
  const TUso usos[] = {
      {"DeviceType", [](TVozuDevice& d) { (void)d.DeviceType(); }},
      {"EhPortaSerial", [](TVozuDevice& d) { (void)d.EhPortaSerial(); }},
      {"EhArquivo", [](TVozuDevice& d) { (void)d.EhArquivo(); }},
      {"DeviceAtual", [](TVozuDevice& d) { (void)d.DeviceAtual().ClassName(); }},
      {"SetDeviceType", [](TVozuDevice& d) { EXPECT_ANY_THROW(d.SetDeviceType(TVozuDeviceType::dtSerial)); }},
      {"Ativar", [](TVozuDevice& d) { d.Ativar(); }},
      {"EnviaString", [](TVozuDevice& d) { d.EnviaString("x"); }},
      {"EmLinha", [](TVozuDevice& d) { (void)d.EmLinha(1); }},
      {"BytesParaLer", [](TVozuDevice& d) { (void)d.BytesParaLer(); }},
  };
  const TCasoPorta portas[] = {
      {"Procurar", TVozuDeviceType::dtNenhum},
      {"Sem Leitor", TVozuDeviceType::dtNenhum},
      {"Balcao", TVozuDeviceType::dtRawPrinter},
  };
  for (const TCasoPorta& p : portas) {
    // Three ports by nine uses make 27 cases, each with its own spooler and device; a shared
    // device would already be resolved when the second use came.
    for (const TUso& u : usos) {
      SCOPED_TRACE(std::string(p.porta) + " / " + u.nome);
      auto spooler = std::make_shared<TSpoolerContado>();
      TVozuDevice dev;
      dev.DeviceRaw().SetSpooler(spooler);
      dev.SetPorta(p.porta);
      dev.SetTimeOut(5);
      dev.SetMaxBandwidth(100);
      // Setting the port, the time-out and the bandwidth does not count as use, so nothing has
      // been asked yet.
      EXPECT_EQ(spooler->perguntas, 0);
      // Refusals (no port, a raw device not yet open) are the grammar's.
      try {
        u.usar(dev);
      } catch (const vero::rtl::Exception&) {
      }
      EXPECT_GT(spooler->perguntas, 0);
      EXPECT_EQ(dev.DeviceType(), p.tipo);
      // DeduzirTipoPorta may question the spooler itself, so it comes after the count has been
      // checked.
      EXPECT_EQ(dev.DeviceType(), dev.DeduzirTipoPorta(p.porta));
      // The 100 set while the type was still open does not survive: once the port resolves, to a
      // printer or to nothing, the limit reads 0.
      EXPECT_EQ(dev.MaxBandwidth(), 0);
    }
  }
  // Used, the printer's device prints; the other refuses as always.
  auto spooler = std::make_shared<TSpoolerContado>();
  TVozuDevice dev;
  dev.DeviceRaw().SetSpooler(spooler);
  dev.SetPorta("Balcao");
  dev.Ativar();
  dev.EnviaString("cupom");
  EXPECT_EQ(spooler->jobs, std::vector<std::string>{"Balcao:cupom"});
  dev.Desativar();
  dev.SetPorta("Procurar");
  try {
    dev.Ativar();
    FAIL() << "ativou sem porta";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Porta não definida");
  }
  // Ports the grammar places never reach the spooler.
  for (const char* porta : {"/dev/ttyS0", "TCP:127.0.0.1:9100", "NULL", "COM2", "saida.txt"}) {
    auto outro = std::make_shared<TSpoolerContado>();
    TVozuDevice d;
    d.DeviceRaw().SetSpooler(outro);
    d.SetPorta(porta);
    (void)d.DeviceType();
    EXPECT_EQ(outro->perguntas, 0) << porta;
  }
}

// The trace reads as it always did: with it on, the deduction is written
// when the port is set; set while it was off, none is written later.
TEST(DevicePortaPendente, TraceLinesOfTheDeductionAreWrittenWhenThePortIsSet) {
  TToolSandbox box("vero-device-pendente");
  auto linhas = [&](const std::string& arquivo) {
    std::vector<std::string> v;
    std::regex prefixo(R"(^-- \d\d/\d\d \d\d:\d\d:\d\d:\d\d\d (.*)\r?$)");
    const std::string log = box.Read(arquivo);
    size_t ini = 0;
    while (ini < log.size()) {
      size_t fim = log.find('\n', ini);
      std::string l = log.substr(ini, fim - ini);
      std::smatch m;
      if (std::regex_match(l, m, prefixo)) v.push_back(m[1]);
      // A last line without LF ends the loop; npos + 1 would wrap to 0 and start the log again.
      ini = fim == std::string::npos ? log.size() : fim + 1;
    }
    return v;
  };
  {
    auto spooler = std::make_shared<TSpoolerContado>();
    TVozuDevice dev;
    dev.DeviceRaw().SetSpooler(spooler);
    dev.SetArqLOG(box.Path("ligado.log"));
    dev.SetPorta("Balcao");
    EXPECT_GT(spooler->perguntas, 0);
    dev.SetArqLOG("");
    // The deduction shows twice, once for the port and once under SetDeviceType. The vectors are
    // compared whole, so an extra, missing or reordered line fails.
    const std::vector<std::string> esperado = {"SetPorta(Balcao)", "DeduzirTipoPorta(Balcao)", "  dtRawPrinter",
                                               "SetDeviceType(dtRawPrinter)", "DeduzirTipoPorta(Balcao)",
                                               "  dtRawPrinter"};
    EXPECT_EQ(linhas("ligado.log"), esperado);
  }
  {
    auto spooler = std::make_shared<TSpoolerContado>();
    TVozuDevice dev;
    dev.DeviceRaw().SetSpooler(spooler);
    dev.SetPorta("Balcao");
    dev.SetArqLOG(box.Path("depois.log"));
    dev.Ativar();
    dev.SetArqLOG("");
    // The port was set with the trace off, so although it is resolved during Ativar, no
    // DeduzirTipoPorta line may appear; only the activation and the connection are traced.
    const std::vector<std::string> esperado = {"Ativar - Porta RawPrinter: Balcao", "   TVozuDeviceRaw.Conectar(Balcao, 3000)",
                                               "GetPrinterIndex", "  0"};
    EXPECT_EQ(linhas("depois.log"), esperado);
  }
}

}  // namespace
}  // namespace vero::devices
