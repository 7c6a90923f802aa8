/*
 * Locks, prints, endorses and releases cheques through framed commands on a serial port. Each
 * operation builds its command text and hands it to EnviaComando, which frames it, waits for the
 * ACK and strips the frame off the answer. VerificarErro then throws unless the status is zero, so
 * a sequence such as ImprimirCheque stops at the step that failed. TravarCheque also cuts its
 * answer into the fLido fields, and fOcupado is true while a command is under way.
 */
#include "devices/cheque/ReviRIVPerto.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

constexpr char STX = '\x02';
constexpr char ETX = '\x03';
constexpr uint8_t ACK = 0x06;
constexpr uint8_t NAK = 0x15;

struct TErroPerto {
  int Codigo;
  const char* Mensagem;
};

// A code missing from this table still raises an error in VerificarErro, but with the status
// number alone and no text after it.
constexpr TErroPerto cErros[] = {
    {1, "Mensagem com dados inválidos."},
    {2, "Tamanho de mensagem inválido."},
    {5, "Leitura dos caracteres magnéticos inválida."},
    {6, "Problemas no acionamento do motor 1."},
    {8, "Problemas no acionamento do motor 2."},
    {9, "Banco diferente do solicitado."},
    {11, "Sensor 1 obstruído."},
    {12, "Sensor 2 obstruído."},
    {13, "Sensor 4 obstruído."},
    {14, "Erro no posicionamento da cabeça de impressão (relativo a S4)."},
    {16, "Dígito verificador do cheque não confere."},
    {17, "Ausência de caracteres magnéticos ou cheque na posição errada."},
    {18, "Tempo esgotado."},
    {19, "Documento mal inserido."},
    {20, "Cheque preso durante o alinhamento (S1 e S2 desobstruídos)."},
    {21, "Cheque preso durante o alinhamento (S1 obstruído e S2 desobstruído)."},
    {22, "Cheque preso durante o alinhamento (S1 desobstruído e S2 obstruído)."},
    {23, "Cheque preso durante o alinhamento (S1 e S2 obstruídos)."},
    {24, "\tCheque preso durante o preenchimento (S1 e S2 desobstruídos)."},
    {25, "Cheque preso durante o preenchimento (S1 obstruído e S2 desobstruído)."},
    {26, "Cheque preso durante o preenchimento (S1 desobstruído e S2 obstruído)."},
    {27, "heque preso durante o preenchimento (S1 e S2 obstruídos)."},
    {28, "Caractere inexistente."},
    {30, "Não há cheques na memória."},
    {31, "Lista negra interna cheia"},
    {42, "Cheque ausente."},
    {50, "Erro de transmissão."},
    {51, "Erro de transmissão: Impressora offline, desconectada ou ocupada."},
    {60, "Cheque na lista negra."},
    {73, "Cheque não encontrado na lista negra."},
    {74, "Comando cancelado."},
    {84, "Arquivo de layout´s cheio"},
    {85, "Layout inexistente na memória."},
    {91, "Leitura de cartão inválida."},
    {97, "Cheque na posição errada."},
    {255, "Comando inexistente."},
};

// Changes only the ASCII letters a to z; bytes of accented letters pass through as they are.
std::string Maiusculas(std::string ATexto) {
  for (char& c : ATexto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ATexto;
}

// Positions count from 1 and both ends are included: 4 to 6 becomes substr(3, 3). A text that ends
// before ADe gives an empty string, and one that ends inside the range gives what is there.
std::string Caracteres(const std::string& ATexto, size_t ADe, size_t AAte) {
  return ATexto.size() >= ADe ? ATexto.substr(ADe - 1, AAte - ADe + 1) : std::string();
}

}  // namespace

TReviRIVPerto::TReviRIVPerto(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "Perto";
  fpDevice.SetHandShake(TVozuHandShake::hsDTR_DSR);
}

// The check byte is the XOR of the whole frame, STX and ETX included. For "=" that is 02 ^ 3D ^ 03
// = 3C, so the bytes sent are 02 3D 03 3C. An empty command gives an empty frame.
std::string TReviRIVPerto::PreparaCmd(const std::string& ACmd) {
  if (ACmd.empty()) return {};
  std::string f = STX + ACmd + ETX;
  uint8_t bcc = 0;
  for (char c : f) bcc ^= static_cast<uint8_t>(c);
  return f + static_cast<char>(bcc);
}

// Packs the value into one character: 0 to 9 become digits, and from 10 on adding 55 lands on the
// letters, so 10 gives 65, "A", and 35 gives "Z".
std::string TReviRIVPerto::PreenchimentoChequeToStr(TPreenchimentoCheque AValue) {
  return std::string(1, static_cast<char>(AValue <= 9 ? '0' + AValue : AValue + 55));
}

// Commands that move the cheque get at least 30 seconds, even when the device is set to a shorter
// time-out.
int32_t TReviRIVPerto::TimeOutLongo() const {
  const int32_t t = fpDevice.TimeOut();
  return t > 30 ? t : 30;
}

// Runs one full exchange and returns the answer's text, beginning with its status digits. It
// throws when the printer is not ready, refuses the command or stays silent, but it does not judge
// the status: callers pass the result to VerificarErro.
std::string TReviRIVPerto::EnviaComando(const std::string& ACmd, int32_t SecTimeOut) {
  using Relogio = std::chrono::steady_clock;
  const int32_t t = SecTimeOut * 1000;
  fpDevice.Serial().DeadlockTimeout = t;
  if (!fpDevice.EmLinha(3)) throw vero::rtl::Exception("A impressora de Cheques " + fModeloStr + " não está pronta.");

  fOcupado = true;
  // Clears fOcupado on every way out, including the exceptions thrown below.
  struct TLivre {
    bool& f;
    ~TLivre() { f = false; }
  } livre{fOcupado};

  const std::string frame = PreparaCmd(ACmd);
  fComandoEnviado = frame;
  // Stray bytes make the frame go again, but never past the command's time-out.
  const auto limiteAck = Relogio::now() + std::chrono::milliseconds(t);
  for (;;) {
    try {
      fpDevice.Limpar();
      fpDevice.EnviaString(frame);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } catch (const std::exception& e) {
      throw vero::rtl::Exception("Erro ao enviar comandos para a PertoCheck\r\n" + std::string(e.what()));
    }
    uint8_t b;
    try {
      b = fpDevice.LeByte(t);
    } catch (const std::exception& e) {
      throw vero::rtl::Exception("PertoCheck não responde\r\n" + std::string(e.what()));
    }
    // A NAK ends the exchange at once; only a byte that is neither ACK nor NAK leads to another
    // send.
    if (b == NAK) throw vero::rtl::Exception("PertoCheck não reconheceu o comando");
    if (b == ACK) break;
    if (Relogio::now() > limiteAck) throw vero::rtl::Exception("PertoCheck não responde\r\n" + std::string("Tempo esgotado"));
  }

  fRespostaComando.clear();
  // The answer gets a fresh deadline, counted from the ACK, so time spent on the handshake is not
  // taken from it.
  const auto limite = Relogio::now() + std::chrono::milliseconds(t);
  for (;;) {
    try {
      fRespostaComando += fpDevice.LeString(t);
    } catch (const std::exception&) {
      // An empty read only waits for the deadline.
    }
    // The answer may arrive in pieces. It is complete when the last byte but one is ETX, since one
    // check byte follows it. This test comes before the deadline test, so a complete answer that
    // arrives late still counts.
    if (fRespostaComando.size() >= 2 && fRespostaComando[fRespostaComando.size() - 2] == ETX) break;
    if (Relogio::now() > limite) throw vero::rtl::Exception("Impressora PertoCheck não está respondendo");
  }
  // Drops two bytes at the front and the ETX and check byte at the end. An answer of four bytes or
  // fewer leaves an empty text, which VerificarErro treats as an error.
  return fRespostaComando.size() > 4 ? fRespostaComando.substr(2, fRespostaComando.size() - 4) : std::string();
}

void TReviRIVPerto::VerificarErro(const std::string& AResposta) {
  const std::string inicio = AResposta.substr(0, 3);
  int codigo = 0;
  bool numerico = !inicio.empty() && vero::rtl::TryStrToInt(inicio, codigo);
  // Demands plain digits, so that a signed form such as "-0" cannot pass as status zero.
  for (char c : inicio)
    if (c < '0' || c > '9') numerico = false;
  // A status that is not a number is no success.
  if (numerico && codigo == 0) return;
  // A numeric code is shown with three digits, 5 as "005"; other text is shown as it came.
  const std::string status = numerico ? vero::foundation::PadLeft(std::to_string(codigo), 3, '0') : inicio;
  std::string mensagem;
  for (const auto& e : cErros)
    if (numerico && e.Codigo == codigo) mensagem = e.Mensagem;
  throw vero::rtl::Exception("PertoCheck retorno erro: " + status + "\n " + mensagem);
}

// Sends the date to the printer as soon as it is set, so the device must be ready, and a refusal
// is thrown from this setter after the base class has taken the value.
void TReviRIVPerto::SetBomPara(vero::rtl::TDateTime AValue) {
  TReviRIVClass::SetBomPara(AValue);
  const std::string sep(1, vero::rtl::DefaultFormatSettings().DateSeparator);
  VerificarErro(EnviaComando(std::string("+BOM PARA: ") + FormatarData(AValue, "dd/mm/yy", sep), 2));
}

void TReviRIVPerto::Ativar() {
  if (!fpDevice.EhPortaSerial())
    throw vero::rtl::Exception("Impressora de Cheques " + fModeloStr + " requer\nPorta Serial (COMn)");
  fOcupado = false;
  fpDevice.SetHandShake(TVozuHandShake::hsDTR_DSR);
  TReviRIVClass::Ativar();
}

// The fields are emptied first, so a failed reading does not leave the data of an earlier cheque
// behind.
void TReviRIVPerto::TravarCheque() {
  fLidoBanco.clear();
  fLidoAgencia.clear();
  fLidoConta.clear();
  fLidoNumeroCheque.clear();
  fLidoFinal.clear();
  const std::string r = EnviaComando("=", TimeOutLongo());
  VerificarErro(r);
  // Characters 1 to 3 are the status, so the cheque data begins at 4. A short answer leaves the
  // later fields short or empty.
  fLidoBanco = Caracteres(r, 4, 6);
  fLidoAgencia = Caracteres(r, 7, 10);
  fLidoConta = Caracteres(r, 11, 20);
  fLidoNumeroCheque = Caracteres(r, 21, 26);
  fLidoFinal = Caracteres(r, 27, 29);
  fCMC7 = r;
}

void TReviRIVPerto::DestravarCheque() { VerificarErro(EnviaComando(">", TimeOutLongo())); }

void TReviRIVPerto::ImprimirCheque() {
  // Nothing is sent for printing unless the cheque was locked and read without error.
  TravarCheque();
  if (!vero::rtl::Trim(fFavorecido).empty()) VerificarErro(EnviaComando("%" + Maiusculas(fFavorecido), 2));
  if (!vero::rtl::Trim(fCidade).empty()) VerificarErro(EnviaComando("#" + Maiusculas(fCidade), 2));
  VerificarErro(EnviaComando("!" + vero::rtl::FormatDateTime("ddmmyyyy", fData), 2));
  // The fill command comes last, after the payee, city and date have been accepted, and gets the
  // long time-out. Its text is the fill character, the amount and the bank, with no separators.
  VerificarErro(EnviaComando(";" + PreenchimentoChequeToStr(PreenchimentoCheque) + ValorCentavos(12) + fBanco,
                             TimeOutLongo()));
}

void TReviRIVPerto::ImprimirVerso(const vero::rtl::TStringList& AStringList) {
  if (AStringList.Count() == 0) return;
  std::string l1, l2;
  // More than two lines are run together with " / " and cut again at 60 and 120 characters;
  // anything beyond is dropped. Three lines of 30 make 99 characters, split into 60 and 39.
  if (AStringList.Count() > 2) {
    std::string texto;
    for (int i = 0; i < AStringList.Count(); ++i) texto += AStringList[i] + " / ";
    l1 = texto.substr(0, 60);
    l2 = texto.size() > 60 ? texto.substr(60, 60) : std::string();
  } else {
    l1 = AStringList[0];
    if (AStringList.Count() > 1) l2 = AStringList[1];
  }
  l1 = vero::foundation::PadRight(Maiusculas(CodificarPaginaDeCodigo(l1)), 60);
  l2 = vero::foundation::PadRight(Maiusculas(CodificarPaginaDeCodigo(l2)), 60);
  VerificarErro(EnviaComando("\"" + l1 + "\xFF" + l2 + "\xFF", TimeOutLongo()));
}

}  // namespace vero::devices
