// The Schalter driver: construction, activation, the wire protocol with its
// code table, and the end-of-answer and end-of-printing tests.

#include "fiscal_printer/drivers/VozuECFSchalter.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "fiscal_printer/drivers/VozuECFSchalterInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace schalter;

namespace {

void Pausa(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct TCodigo {
  uint8_t Codigo;
  const char* Texto;
  bool ComNumero;  // the decimal code is appended
};

// The one-byte codes; the texts that carry the number end where it goes.
constexpr TCodigo kCodigos[] = {
    {2, "Impressora não responde.", false},
    {65, "Comando não permitido com a Impressora EM VENDA.", false},
    {68, "Cabeçalho de Venda já impresso", false},
    {69, "Cabeçalho de Venda ainda não foi impresso", false},
    {70, "Valor da venda do Item é inválido", false},
    {73, "Valor Total de Pagamentos\x82 inferior ao Total da Venda  Erro:(", true},
    {118, "Valor Total de Pagamentos\x82 inferior ao Total da Venda  Erro:(", true},
    {79, "Checksum errado. Comando inválido", false},
    {80, "A palavra \"TOTAL\" não pode ser enviada para a Impressora", false},
    {81, "Papel próximo do fim.", false},
    {86, "Nao houve nenhum pagamento. Impossível fechar o cupom.", false},
    {87, "Cupom já totalizado", false},
    {88, "Não é possível cancelar VENDA, pois ainda não foi iniciada.", false},
    {89, "Comando incompleto", false},
    {90, "Cupom ainda está aberto. Termine a venda primeiro, ou cancele-a.", false},
    {91, "Impossivel cancelar. Ultimo documento não é um Cupom Fiscal.", false},
    {92, "Aliquota nao programada  Erro:(", true},
    {94, "Aliquota nao programada  Erro:(", true},
    {112, "Aliquota nao programada  Erro:(", true},
    {99, "Impressora em Intervenção Técnica", false},
    {100, "Impressora em periodo de Venda. É necessário a impressão de uma REDUÇAO Z", false},
    {101, "Comando permitido somente sob Intervenção Técnica", false},
    {102, "Desconto Inválido, Item já possui desconto", false},
    {103, "Número de linhas comerciais excedido (8)", false},
    {107, "Comando inexistente", false},
    {108, "Não houve fechamento do dia Efetue uma Redução Z", false},
    {110, "Data/Hora Inválida (", true},
    {133, "Data/Hora Inválida (", true},
    {111, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a "
          "Redução Z. (Horario de verão) Erro: (", true},
    {116, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a "
          "Redução Z. (Horario de verão) Erro: (", true},
    {147, "Somente é permitida a alteração da hora para mais ou menos uma hora, uma vez por dia e após a "
          "Redução Z. (Horario de verão) Erro: (", true},
    {113, "Fechamento do dia anterior não foi realizado. Efetue uma REDUÇÃO Z para imprimir as Vendas de HOJE.",
     false},
    {114, "Dia já foi fechado (REDUÇÃO Z). Impossível vender hoje Impressora bloqueada até amanha", false},
    {115, "Dia já foi fechado REDUÇÃO Z já foi efetuada", false},
    {126, "Comando fora da sequencia", false},
    {132, "Houve uma queda de energia", false},
    {136, "Parâmetros de Venda de Produtos errados (", true},
    {141, "Parâmetros de Venda de Produtos errados (", true},
    {137, "Valor da Venda muito alto", false},
    {138, "Relógio fora de operação (", true},
    {148, "Relógio fora de operação (", true},
    {144, "Cupom Vinculado Pendente. Utilize a rotina CorrigeEstadoErro", false},
    {146, "Não há Cupom Vinculado pendente", false},
    {149, "Nenhuma forma de pagamento foi programada", false},
};

}  // namespace

// ---------------------------------------------------------------- helpers

std::string schalter::Campo(const std::string& AResposta, int32_t APos, int32_t ATam, const std::string& AModelo) {
  if (APos < 1 || static_cast<int64_t>(AResposta.size()) < static_cast<int64_t>(APos) + ATam - 1)
    throw EVozuECFSemResposta("Resposta incompleta da Impressora: " + AModelo + " (" +
                              IntToStr(static_cast<int64_t>(AResposta.size())) + " bytes)");
  return AResposta.substr(static_cast<size_t>(APos - 1), static_cast<size_t>(ATam));
}

double schalter::Valor(const std::string& ACampo) {
  std::string s;
  for (char c : ACampo)
    if (c != '.') s += c;
  // Blank is 0; what is left goes through the shared conversion, which reads
  // either separator and raises its conversion error on anything else.
  return vero::foundation::TextoParaFloatDef(Trim(s), 0);
}

int64_t schalter::Centavos(double AValor) {
  const double x = std::round(AValor * 100 * 1e6) / 1e6;  // drop floating-point noise first
  return static_cast<int64_t>(std::nearbyint(x));         // default mode: halves to even
}

// ---------------------------------------------------------------- creation

TVozuECFSchalter::TVozuECFSchalter(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) {
    Device()->SetParity(vero::devices::TVozuSerialParity::pEven);
    Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  }
  Colunas = 48;
  ModeloStr = "Schalter";
  RFDID = "SC";
}

TVozuECFSchalter::~TVozuECFSchalter() = default;

// ---------------------------------------------------------------- frame

std::string TVozuECFSchalter::PreparaCmd(const std::string& cmd) {
  if (cmd.empty()) return "";
  if (cmd[0] == 'n') return std::string(1, ESC) + cmd + "\r";
  std::string r = std::string(1, ESC) + "f" + cmd;
  uint32_t soma = 0;
  for (unsigned char b : r) soma += b;
  r += static_cast<char>((256 - soma % 256) % 256);
  return r;
}

std::string TVozuECFSchalter::MensagemCodigo(uint8_t ACodigo) const {
  if (ACodigo == 0 || ACodigo == 27) return "";
  for (const auto& c : kCodigos)
    if (c.Codigo == ACodigo) {
      if (!c.ComNumero) return c.Texto;
      // The clock's text goes on after the number.
      const char* resto = (ACodigo == 138 || ACodigo == 148) ? "). Será necessária uma Intervenção Técnica." : ")";
      return std::string(c.Texto) + IntToStr(ACodigo) + resto;
    }
  return "Erro na impressora " + ModeloStr + " (" + IntToStr(ACodigo) + ")";
}

// ---------------------------------------------------------------- one command

std::string TVozuECFSchalter::EnviaComando_ECF(const std::string& cmd) {
  struct VoltaBytesResp {
    int32_t& b;
    ~VoltaBytesResp() { b = 1; }
  } volta{fBytesResp};

  ComandoEnviado.clear();
  RespostaComando.clear();
  const std::string frame = PreparaCmd(cmd);
  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  while (ComandoEnviado.empty()) {
    dev.Serial().Purge();
    if (TransmiteComando(frame)) ComandoEnviado = frame;
  }
  Pausa(20);
  LeResposta();

  std::string r = RespostaComando;
  if (r.empty()) r = std::string(1, '\0');
  uint8_t codigo = 0;
  if (fBytesResp < 0)
    codigo = r.size() == 1 ? static_cast<uint8_t>(r[0]) : 0;
  else
    codigo = static_cast<uint8_t>(r[0]);

  std::string erro = MensagemCodigo(codigo);
  if (codigo == 27 && PreparaCmd(r.substr(2, r.size() >= 3 ? r.size() - 3 : 0)) != r)
    erro = "CheckSum do Retorno não é válido.";
  if (!erro.empty()) {
    erro = "Erro retornado pela Impressora: " + ModeloStr + "\n\n" + erro;
    if (codigo == 81) {
      DoOnErrorSemPapel();
    } else {
      throw EVozuECFSemResposta(erro);
    }
  } else {
    Pausa(IntervaloAposComando);
  }
  return r;
}

bool TVozuECFSchalter::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  if (fBytesResp < 0) {
    const size_t n = Retorno.size();
    bool fim = false;
    if (n > 0) {
      const size_t desde = n > 3 ? n - 3 : 0;
      fim = Retorno.find(EOT, desde) != std::string::npos && Device()->Serial().WaitingDataEx() == 0;
    }
    if (!fim) Pausa(100);
    return fim;
  }
  if (static_cast<int32_t>(Retorno.size()) >= fBytesResp) return true;
  if (fBytesResp != 1 && Retorno.size() == 1 && Retorno[0] != ESC) {
    AguardaImpressao = false;
    return true;
  }
  return false;
}

bool TVozuECFSchalter::VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) {
  if (!EmLinha(1)) {
    Pausa(100);
    return false;
  }
  struct VoltaBytesResp {
    int32_t& b;
    ~VoltaBytesResp() { b = 1; }
  } volta{fBytesResp};
  fBytesResp = 8;
  const std::string frame = PreparaCmd(std::string("\xDF  "));
  std::string r;
  try {
    Device()->Serial().Purge();
    Device()->EnviaString(frame);
  } catch (const std::exception&) {
    return false;
  }
  Pausa(100);
  for (int i = 0; i < 10 && !VerificaFimLeitura(r, TempoLimite); ++i) {
    try {
      r += Device()->Serial().RecvPacket(100);
    } catch (const std::exception&) {
    }
  }
  return VerificaFimLeitura(r, TempoLimite);
}

std::string TVozuECFSchalter::Comando(const std::string& cmd, int32_t ABytesResp, int32_t ATimeOut, bool AEspera) {
  fBytesResp = ABytesResp;
  if (AEspera) AguardaImpressao = true;
  return ATimeOut > 0 ? EnviaComando(cmd, ATimeOut) : EnviaComando(cmd);
}

// ---------------------------------------------------------------- activation

void TVozuECFSchalter::Ativar() {
  if (Ativo()) return;
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  TVozuECFClass::Ativar();
  fNumVersaoCache.clear();
  fNumECFCache.clear();
  fBytesResp = 1;
  fDadosUsuarioCache.clear();
  fDadosLeituraXCache.clear();
  try {
    if (Trim(GetNumSerie()).empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

std::string TVozuECFSchalter::GetNumSerie() {
  const std::string r = Comando(std::string("\xE4  "), 53);
  return Trim(Campo(r, 36, 10, ModeloStr));
}

std::string TVozuECFSchalter::GetNumVersao() {
  if (fNumVersaoCache.empty()) {
    try {
      const std::string r = Comando(std::string("\xE4  "), 53);
      if (r.rfind("\x1B" "f\xE4", 0) == 0) fNumVersaoCache = Campo(r, 31, 4, ModeloStr);
    } catch (const std::exception&) {
      fNumVersaoCache = "2.04";
    }
  }
  const char sep = DefaultFormatSettings().DecimalSeparator;
  for (char& c : fNumVersaoCache)
    if (c == ',' || c == '.') c = sep;
  return fNumVersaoCache;
}

double TVozuECFSchalter::VersaoNumero() {
  std::string v = Trim(GetNumVersao());
  for (char& c : v)
    if (c == ',') c = '.';
  TFormatSettings fs = DefaultFormatSettings();
  fs.DecimalSeparator = '.';
  return StrToFloatDef(v, 0, fs);
}

bool TVozuECFSchalter::FirmwareNovo() { return VersaoNumero() > 3.0 + 1e-9; }

std::unique_ptr<TVozuECFClass> CriarECFSchalter(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFSchalter>(AOwner);
}

}  // namespace vero::fiscal_printer
