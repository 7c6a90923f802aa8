// The Mecaf driver: construction, activation, the command cycle, and the
// read side (status, clock, registers, tables).

#include "fiscal_printer/drivers/VozuECFMecaf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using interno::Dormir;
using vero::foundation::BitLigado;
using vero::foundation::IntToStrZero;
using vero::foundation::PadRight;

namespace {

// Turns driver calls into framed Mecaf commands and cuts the answers apart by fixed 1-based
// positions. EnviaComando_ECF sends one frame, reads the answer and strips the framing, so its
// callers get text that begins with the sign and carries data from position 6 on. Registrador asks
// for one register, and Campo, Numero, Valor and Hex take fields out of what comes back. Ativar
// must run first: it empties the values cached from an earlier activation and reads the firmware
// version that decides the column count and the command forms. The table loaders read the printer
// completely before they rebuild the lists kept by the base class.
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ESC = 0x1B;

// The printer's error codes after "-".
constexpr std::pair<int32_t, const char*> kErros[] = {
    {1, "Cabeçalho contém caracteres inválidos"},
    {2, "Comando inexistente"},
    {3, "Valor não numérico em campo numérico"},
    {4, "Caracteres inválidos no Comando"},
    {5, "Campo deve iniciar com `@´, `&´ ou `%´"},
    {6, "Campo deve iniciar com `$´, `#´ ou `?´"},
    {7, "O intervalo é inconsistente"},
    {9, "A palavra TOTAL não é aceita"},
    {10, "A sintaxe do comando está errada"},
    {11, "Excedeu o nº máximo de linhas permitidas pelo comando"},
    {12, "O terminador enviado não está obedecendo o protocolo de comunicação"},
    {13, "O checksum enviado está incorreto"},
    {14, "A situação tributária deve iniciar com `T´, `F´,`I´ ou ´N´"},
    {16, "Data Inválida"},
    {17, "Hora Inválida"},
    {18, "Aliquota não programada ou fora do Intervalo"},
    {20, "Comando só aceito em Intervenção Fiscal"},
    {21, "Comando só aceito em Modo Normal"},
    {22, "Necessário abrir cupom"},
    {23, "Comando não aceito durante Cupom Fiscal"},
    {26, "O relógio já está em horário de verão"},
    {27, "O relógio não está em horário de verão"},
    {28, "Necessário realizar Redução Z"},
    {29, "Fechamento diário (Redução Z) já realizada"},
    {31, "Item inexistente ou já cancelado"},
    {32, "Cupom anterior não pode ser cancelado"},
    {33, "Detectado falta de papel"},
    {37, "Necessário realizar intervenção fiscal"},
    {38, "Memória fiscal não permite mais realizar vendas. Só é possível efetuar Leitura X ou da Mem.Fiscal."},
    {39, "OCORREU ALGUM PROBLEMA NA MEMORIA FISCAL. Será necessário realizar uma Intervenção Técnica Só é "
         "possível efetuar Leitura X ou da Mem.Fiscal."},
    {40, "Necessário programar a Data do Relógio"},
    {41, "Número máximo de itens por cupom ultrapassado"},
    {44, "Impressora em Estado de impressão de cheque"},
    {46, "Necessário inserir o cheque"},
    {47, "Necessário inserir nova bobina"},
    {48, "Necessário executar uma Leitura X"},
    {49, "Detectado algum problema na Impressora. Papel encravado, sobretensão, etc..."},
    {50, "Cupom já foi totalizado"},
    {53, "Ocorreu erro de gravação na memória fiscal"},
    {58, "Falta completar valor do pagamento"},
    {61, "Troco não realizado"},
    {63, "Impressora não está respondendo"},
};

// This one code goes to the out-of-paper handler in EnviaComando_ECF instead of being thrown as an
// exception.
constexpr int kCodigoSemPapel = 33;

// An empty answer counts as a failure too. Most "-" answers have already become exceptions, so
// this test mainly catches the out-of-paper answer, which is returned to the caller when its
// handler does not throw.
bool ComecaComMais(const std::string& r) { return !r.empty() && r[0] == '+'; }

}  // namespace

// ---------------------------------------------------------------- creation

TVozuECFMecaf::TVozuECFMecaf(TComponent* AOwner) : TVozuECFClass(AOwner) {
  // The device may be missing at construction, so the handshake is set here only if there is one,
  // and Ativar sets it again.
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  ModeloStr = "Mecaf";
  // This is the width for older firmware; Ativar widens it to 48 once the version is known.
  Colunas = 40;
}

TVozuECFMecaf::~TVozuECFMecaf() = default;

std::string TVozuECFMecaf::PreparaCmd(const std::string& cmd) {
  // The braces build a string of three characters from the list. Command "34M41" becomes STX ESC $
  // 3 4 M 4 1 ETX, nine bytes in all.
  return std::string{STX, ESC, '$'} + cmd + ETX;
}

std::string TVozuECFMecaf::MensagemErro(int32_t ACodigo) {
  // A linear search; codes are not contiguous (8 and 51, for example, have no entry), so the table
  // cannot be indexed by code.
  for (const auto& [codigo, texto] : kErros)
    if (codigo == ACodigo) return texto;
  return "";
}

bool TVozuECFMecaf::EhVersaoNova() const {
  // Matches anywhere in the cached version text. Before the version has been read the cache is
  // empty, and the answer is false, which selects the older command forms. "302" counts as new
  // here even though Ativar keeps it at 40 columns.
  for (const char* v : {"201", "301", "400", "302"})
    if (fNumVersaoCache.find(v) != std::string::npos) return true;
  return false;
}

std::string TVozuECFMecaf::LimpaStr(const std::string& ATexto) {
  std::string r = ATexto;
  // Each NUL is replaced one for one, so the length and the positions of the text stay the same.
  std::replace(r.begin(), r.end(), '\0', ' ');
  return r;
}

// ---------------------------------------------------------------- one command

std::string TVozuECFMecaf::EnviaComando_ECF(const std::string& cmd) {
  // The emptied ComandoEnviado is what keeps the send loop below running, and the emptied
  // RespostaComando keeps an earlier answer from being parsed as this one.
  ComandoEnviado.clear();
  RespostaComando.clear();
  const std::string frame = PreparaCmd(cmd);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  // Sending is repeated until TransmiteComando returns true; apart from that only an exception
  // leaves the loop.
  while (ComandoEnviado.empty()) {
    dev.Limpar();
    if (TransmiteComando(frame)) ComandoEnviado = frame;
  }
  Dormir(20);
  LeResposta();

  // Line noise before the STX is dropped with it: stripping only the first
  // byte would leave a "-" answer unseen and report the failure as success.
  const std::string& r = RespostaComando;
  // Worked case: STX "+000001" ETX is 9 bytes, so inicio is 1 and the 7 characters in between
  // remain. With two noise bytes in front the size is 11, inicio is 3 and the same 7 remain.
  // Without an STX the first byte is dropped in its place. The last byte, normally the ETX, is
  // always left out.
  const size_t stx = r.find(STX);
  const size_t inicio = stx == std::string::npos ? 1 : stx + 1;
  std::string resultado = r.size() >= inicio + 1 ? r.substr(inicio, r.size() - 1 - inicio) : std::string();
  // Positions 6-7 hold a code after "+" as well as after "-".
  int32_t codigo = 0;
  // Offset 5 is position 6. In "+000001" the two characters are "01", giving 1; a shorter answer
  // or text that is no number leaves the code at 0.
  if (resultado.size() >= 7) codigo = StrToIntDef(resultado.substr(5, 2), 0);

  std::string erro;
  if (!resultado.empty() && resultado[0] == '-') {
    erro = MensagemErro(codigo);
    // The number must stay in the text for unknown codes: CancelaCupom recognises code 51 by
    // finding "51" in the message. Giving 51 an entry in kErros without that number would stop its
    // retry from working.
    if (erro.empty()) erro = "Erro retornado pelo ECF: " + IntToStr(codigo);
  } else if (ComecaComMais(resultado) && codigo == 1) {
    // The command itself succeeded, so this only raises the low-paper notice and the answer is
    // returned as usual.
    DoOnMsgPoucoPapel();
  }

  if (!erro.empty()) {
    erro = "Erro retornado pela Impressora: " + ModeloStr + "\n\n" + erro;
    // When the out-of-paper handler returns, execution goes on and the "-" answer reaches the
    // caller. That is why the readers check for "+" before they use the data.
    if (codigo == kCodigoSemPapel)
      DoOnErrorSemPapel();
    else
      throw EVozuECFSemResposta(erro);
  } else {
    // The pause applies only to commands that were accepted; after an error there is none.
    Dormir(IntervaloAposComando);
  }
  return resultado;
}

bool TVozuECFMecaf::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& /*TempoLimite*/) {
  // The answer is complete when its last character so far is ETX. The time limit is neither read
  // nor extended here, and the empty test must come first because back() needs at least one
  // character.
  return !Retorno.empty() && Retorno.back() == ETX;
}

// ---------------------------------------------------------------- activation

void TVozuECFMecaf::Ativar() {
  // A second activation is a no-op, so the caches survive it.
  if (Ativo()) return;
  // Without a device this check is passed over and the base activation decides what happens.
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  TVozuECFClass::Ativar();
  // Cached values may belong to a printer connected earlier, so all of them are dropped before the
  // first read. The blank in fArredondaCache means "not read yet".
  fNumVersaoCache.clear();
  fNumECFCache.clear();
  fNumCROCache.clear();
  fCNPJCache.clear();
  fIECache.clear();
  fArredondaCache = ' ';
  try {
    // The version read doubles as the test that a printer is answering: GetNumVersao stays empty
    // when the answer does not begin with "+".
    if (GetNumVersao().empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
    if (EhVersaoNova()) Colunas = 48;
    // The order matters: version 302 also passes EhVersaoNova, so it is first set to 48 and then
    // put back to 40. Swapping the two lines would leave it at 48.
    if (fNumVersaoCache.find("302") != std::string::npos) Colunas = 40;
  } catch (...) {
    // Whatever went wrong after the base activation, the driver is deactivated again, and the bare
    // throw passes the original exception on unchanged.
    Desativar();
    throw;
  }
}

std::string TVozuECFMecaf::GetNumVersao() {
  // Only a successful read fills the cache, so after a refused one the next call asks the printer
  // again.
  if (fNumVersaoCache.empty()) {
    const std::string r = Registrador(47);
    if (ComecaComMais(r)) fNumVersaoCache = Campo(r, 6, 7);
  }
  return fNumVersaoCache;
}

// ---------------------------------------------------------------- answer fields

std::string TVozuECFMecaf::Campo(const std::string& AResposta, int APos, int ATamanho) {
  // The last position needed is APos + ATamanho - 1: the version field at 6 with length 7 requires
  // at least 12 characters.
  if (static_cast<int>(AResposta.size()) < APos + ATamanho - 1)
    throw EVozuECFErro("Resposta curta da impressora: \"" + AResposta + "\"");
  return AResposta.substr(static_cast<size_t>(APos - 1), static_cast<size_t>(ATamanho));
}

// What the answer holds of the field, as a number: 0 when it is short of it
// or no number.
int64_t TVozuECFMecaf::Numero(const std::string& AResposta, int APos, int ATamanho) {
  // Unlike Campo this tolerates a short answer. With 8 characters and a field of 4 at position 6,
  // substr clips the field and the number is made of the 3 characters that are there.
  if (APos < 1 || static_cast<size_t>(APos) > AResposta.size()) return 0;
  return static_cast<int64_t>(
      campos::NumeroDeDigitos(AResposta.substr(static_cast<size_t>(APos - 1), static_cast<size_t>(ATamanho))));
}

double TVozuECFMecaf::Valor(const std::string& AResposta, int APos, int ATamanho) {
  // "000000000012345" reads as 12345 and is returned as 123.45.
  return static_cast<double>(Numero(AResposta, APos, ATamanho)) / 100.0;
}

std::string TVozuECFMecaf::Registrador(int ARegistrador) {
  // The number is always sent with two digits: register 5 goes out as "34M05".
  return EnviaComando("34M" + IntToStrZero(ARegistrador, 2));
}

double TVozuECFMecaf::ValorRegistrador(int ARegistrador, int APos, int ATamanho) {
  const std::string r = Registrador(ARegistrador);
  return ComecaComMais(r) ? Valor(r, APos, ATamanho) : 0;
}

// Reads two hexadecimal characters as one byte: "4F" gives 79. AZeroSeInvalido covers both
// failures, a field beyond the end of the answer and characters that are not hexadecimal; when it
// is false either one raises.
int32_t TVozuECFMecaf::Hex(const std::string& AResposta, int APos, bool AZeroSeInvalido) {
  std::string t;
  try {
    t = Campo(AResposta, APos, 2);
  } catch (const EVozuECFErro&) {
    if (AZeroSeInvalido) return 0;
    throw;
  }
  int32_t v = 0;
  // The "$" prefix makes the runtime conversion read the text as hexadecimal.
  if (TryStrToInt("$" + t, v)) return v;
  if (AZeroSeInvalido) return 0;
  throw EConvertError("'" + t + "' is not a valid integer value");
}

TVozuECFMecaf::TStatus TVozuECFMecaf::LeStatus() {
  const std::string r = EnviaComando("32");
  TStatus s;
  // The bytes sit at positions 6, 10, 12 and 14; positions 8 and 9 are skipped. Conversion is
  // strict, so a damaged status raises instead of reading as zeros, which GetEstado could take for
  // a free printer.
  s.S1 = Hex(r, 6, false);
  s.S2 = Hex(r, 10, false);
  s.S3 = Hex(r, 12, false);
  s.S4 = Hex(r, 14, false);
  return s;
}

// Lenient on purpose of its callers: an unreadable register gives 0, which GetEstado and
// FechaRelatorio take as no report being open.
int32_t TVozuECFMecaf::ByteRelatorio() { return Hex(Registrador(84), 6, true); }

// ---------------------------------------------------------------- getters

namespace {
// Two digits of a date or time at APos (1-based); -1, which no date or time
// takes, when they are not there or not digits.
int Parte(const std::string& s, size_t APos) {
  if (APos < 1 || APos + 1 > s.size()) return -1;
  const char a = s[APos - 1], b = s[APos];
  return a >= '0' && a <= '9' && b >= '0' && b <= '9' ? (a - '0') * 10 + (b - '0') : -1;
}
}  // namespace

TDateTime TVozuECFMecaf::GetDataHora() {
  // Day, month, year, hour, minute and second are pairs at 6, 9, 12, 15, 18 and 21, as in
  // "31/12/24 23:59:58" starting at position 6. The characters between the pairs are not checked.
  const std::string r = EnviaComando("33");
  TDateTime data = 0, hora = 0;
  const int ano = Parte(r, 12);
  // The year needs its own test: a missing pair is -1, and 2000 - 1 would be the valid year 1999.
  // A -1 in the other parts is refused by the encoders.
  if (ano < 0 || !TryEncodeDate(2000 + ano, Parte(r, 9), Parte(r, 6), data) ||
      !TryEncodeTime(Parte(r, 15), Parte(r, 18), Parte(r, 21), 0, hora))
    throw EConvertError("'" + r.substr(std::min<size_t>(5, r.size()), 17) + "' is not a valid date and time");
  // The date is whole days and the time a fraction of a day, so the sum is the combined moment.
  return data + hora;
}

std::string TVozuECFMecaf::GetNumCupom() {
  const std::string r = Registrador(41);
  // Going through Numero means a blank or cut-off field yields a zero number instead of raising,
  // unlike the getters that use Campo.
  return ComecaComMais(r) ? IntToStrZero(Numero(r, 6, 6), 6) : "";
}

std::string TVozuECFMecaf::GetNumCCF() {
  const std::string r = Registrador(82);
  return ComecaComMais(r) ? Campo(r, 6, 6) : "";
}

std::string TVozuECFMecaf::GetNumCOOInicial() {
  const std::string r = Registrador(82);
  // Register 82 holds two six-character fields side by side: GetNumCCF takes 6 to 11 and this
  // takes 12 to 17.
  return ComecaComMais(r) ? Campo(r, 12, 6) : "";
}

std::string TVozuECFMecaf::GetNumCRO() {
  // Stays cached until the next Ativar; a refused read leaves the cache empty, so it is tried
  // again.
  if (Trim(fNumCROCache).empty()) {
    const std::string r = Registrador(43);
    if (ComecaComMais(r)) fNumCROCache = IntToStrZero(Numero(r, 6, 4), 4);
  }
  return fNumCROCache;
}

std::string TVozuECFMecaf::GetNumCRZ() {
  const std::string r = Registrador(42);
  return ComecaComMais(r) ? Campo(r, 6, 4) : "";
}

std::string TVozuECFMecaf::GetNumECF() {
  if (fNumECFCache.empty()) {
    const std::string r = Registrador(48);
    // The field has six digits but the result is formatted to four: "000012" becomes "0012".
    if (ComecaComMais(r)) fNumECFCache = IntToStrZero(Numero(r, 6, 6), 4);
  }
  return fNumECFCache;
}

std::string TVozuECFMecaf::GetNumSerie() {
  const std::string r = Registrador(49);
  return ComecaComMais(r) ? Campo(r, 6, 10) : "";
}

std::string TVozuECFMecaf::GetNumGNF() {
  const std::string r = EnviaComando("31");
  // The counter lies deep in the long answer of command 31. An answer that ends before position
  // 352 gives "0000", not an error.
  return ComecaComMais(r) ? IntToStrZero(Numero(r, 352, 4), 4) : "";
}

double TVozuECFMecaf::GetSubTotal() { return ValorRegistrador(96, 6, 15); }

double TVozuECFMecaf::GetTotalPago() {
  const std::string r = Registrador(97);
  if (!ComecaComMais(r)) return 0;
  // Register 97 holds a balance, not the amount paid, so the paid total is derived from the
  // subtotal. A trailing "-" means the balance is still short: subtotal 100.00 with 30.00 "-"
  // gives 70.00 paid. Otherwise it is added: 100.00 with 5.00 gives 105.00. The last character can
  // be read because the "+" test has proved the answer is not empty.
  const double saldo = Valor(r, 6, 15);
  const double sub = GetSubTotal();
  return campos::Arred(r.back() == '-' ? sub - saldo : sub + saldo, 2);
}

// This field and the next one are 19 digits wide; the other totals use 15.
double TVozuECFMecaf::GetGrandeTotal() { return ValorRegistrador(39, 6, 19); }
double TVozuECFMecaf::GetVendaBruta() { return ValorRegistrador(40, 6, 19); }
double TVozuECFMecaf::GetTotalIsencao() { return ValorRegistrador(32, 6, 15); }
double TVozuECFMecaf::GetTotalNaoTributado() { return ValorRegistrador(33, 6, 15); }
double TVozuECFMecaf::GetTotalSubstituicaoTributaria() { return ValorRegistrador(34, 6, 15); }
double TVozuECFMecaf::GetTotalDescontos() { return ValorRegistrador(36, 6, 15); }
double TVozuECFMecaf::GetTotalAcrescimos() { return ValorRegistrador(37, 6, 15); }
double TVozuECFMecaf::GetTotalCancelamentos() { return ValorRegistrador(38, 6, 15); }
// Register 87 holds three 15-digit amounts in a row, at 6, 21 and 36. Each of these three getters
// sends its own command for it.
double TVozuECFMecaf::GetTotalDescontosISSQN() { return ValorRegistrador(87, 6, 15); }
double TVozuECFMecaf::GetTotalAcrescimosISSQN() { return ValorRegistrador(87, 21, 15); }
double TVozuECFMecaf::GetTotalCancelamentosISSQN() { return ValorRegistrador(87, 36, 15); }

std::string TVozuECFMecaf::GetCNPJ() {
  if (Trim(fCNPJCache).empty()) {
    const std::string r = Registrador(88);
    // One answer fills both caches: 18 characters from position 6 and 15 from position 24, so it
    // must be at least 38 long. A blank number counts as unread and is asked for again.
    if (ComecaComMais(r)) {
      fCNPJCache = Campo(r, 6, 18);
      fIECache = Campo(r, 24, 15);
    }
  }
  return fCNPJCache;
}

std::string TVozuECFMecaf::GetIE() {
  // Called for its side effect: reading the CNPJ also fills fIECache.
  GetCNPJ();
  return fIECache;
}

TDateTime TVozuECFMecaf::GetDataMovimento() {
  const std::string r = Registrador(83);
  if (!ComecaComMais(r)) return 0;
  TDateTime d = 0;
  // Here the date has no separators: day at 6, month at 8, year at 10. As in GetDataHora, the year
  // is tested apart because -1 would otherwise turn into 1999.
  const int ano = Parte(r, 10);
  if (ano < 0 || !TryEncodeDate(2000 + ano, Parte(r, 8), Parte(r, 6), d))
    throw EConvertError("'" + r.substr(std::min<size_t>(5, r.size()), 6) + "' is not a valid date");
  return d;
}

TVozuECFEstado TVozuECFMecaf::GetEstado() {
  // An inactive driver answers without sending anything to the printer.
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  const TStatus s = LeStatus();
  std::string ultimaZ;
  // Register 83 is read only when this bit is set, as only the blocked state needs it. Removing
  // the slashes lets "05/03/24" compare equal to today's "050324".
  if (BitLigado(s.S1, 2)) {
    const std::string r = Registrador(83);
    // Up to eight characters from 6, as far as the answer goes.
    ultimaZ = r.size() > 5 ? r.substr(5, 8) : "";
    ultimaZ.erase(std::remove(ultimaZ.begin(), ultimaZ.end(), '/'), ultimaZ.end());
  }
  TVozuECFEstado e;
  // The first match wins, so the order is part of the meaning. A required Z outranks a required X,
  // and payment must be tested before sale because both have bit 0 of S1 set: S1 = 01 with S4 = 10
  // (hexadecimal) is payment, while S4 = 00 is sale. The report byte comes last, since it costs
  // another command.
  if (BitLigado(s.S1, 5))
    e = TVozuECFEstado::estRequerZ;
  else if (BitLigado(s.S3, 7))
    e = TVozuECFEstado::estRequerX;
  else if (BitLigado(s.S1, 2) && ultimaZ == FormatDateTime("ddmmyy", Date()))
    e = TVozuECFEstado::estBloqueada;
  else if (BitLigado(s.S1, 0) && (BitLigado(s.S4, 1) || BitLigado(s.S4, 4) || BitLigado(s.S4, 5)))
    e = TVozuECFEstado::estPagamento;
  else if (BitLigado(s.S1, 0))
    e = TVozuECFEstado::estVenda;
  else if ((ByteRelatorio() & 0x07) != 0)
    e = TVozuECFEstado::estRelatorio;
  else
    e = TVozuECFEstado::estLivre;
  SetEstado(e);
  return e;
}

// This and the next three getters each send command 32 again, so they report the printer's present
// condition and not a stored one.
bool TVozuECFMecaf::GetGavetaAberta() { return BitLigado(LeStatus().S2, 1); }
bool TVozuECFMecaf::GetPoucoPapel() { return BitLigado(LeStatus().S2, 6); }
bool TVozuECFMecaf::GetHorarioVerao() { return BitLigado(LeStatus().S1, 6); }
bool TVozuECFMecaf::GetChequePronto() { return BitLigado(LeStatus().S3, 2); }

bool TVozuECFMecaf::GetArredonda() {
  // Read once and kept as 'S' or 'N' until Ativar resets it to a blank. An unreadable report byte
  // is 0 and is therefore kept as 'N'.
  if (fArredondaCache == ' ') fArredondaCache = BitLigado(ByteRelatorio(), 6) ? 'S' : 'N';
  return fArredondaCache == 'S';
}

// ---------------------------------------------------------------- tables

void TVozuECFMecaf::CarregaAliquotas() {
  const std::string flags = Registrador(86);
  // Two bytes of flags, one bit per rate: position 8 covers rates 8 to 15 and position 10 covers 0
  // to 7. If they cannot be read they are 0, and no rate is marked 'S'.
  const int32_t altas = Hex(flags, 8, true), baixas = Hex(flags, 10, true);
  const std::string r = EnviaComando("30");
  // Read every rate before the list is rebuilt: a short answer leaves the old list.
  std::array<int64_t, 16> taxas{};
  // Each rate takes four digits: rate 5 starts at 6 + 20 = 26, and "1800" there becomes 18.00
  // below.
  for (int n = 0; n < 16; ++n) taxas[static_cast<size_t>(n)] = Numero(r, 6 + 4 * n, 4);
  TVozuECFClass::CarregaAliquotas();
  for (int n = 0; n < 16; ++n) {
    const double taxa = campos::Arred(static_cast<double>(taxas[static_cast<size_t>(n)]) / 100.0, 2);
    // Unprogrammed slots are left out, so an entry's place in the list is not its slot; the slot
    // is kept in Indice.
    if (taxa <= 0) continue;
    auto* a = Aliquotas().New();
    a->Indice = "T" + IntToStrZero(n, 2);
    a->Aliquota = taxa;
    // Rate 10, for example, is tested with bit 2 of the high byte.
    if (n < 8 ? BitLigado(baixas, n) : BitLigado(altas, n - 8)) a->SetTipo('S');
  }
}

void TVozuECFMecaf::LerTotaisAliquota() {
  if (!TemAliquotas()) CarregaAliquotas();
  for (auto* a : Aliquotas()) {
    int n = 0;
    // The slot digits follow the "T": "T05" gives 5, which is also the number of the register
    // holding that rate's total. Entries with another form are skipped, and a refused read leaves
    // the old total in place.
    if (a->Indice.size() < 3 || !TryStrToInt(a->Indice.substr(1, 2), n)) continue;
    const std::string r = Registrador(n);
    if (ComecaComMais(r)) a->Total = Valor(r, 6, 15);
  }
}

TVozuECFAliquota* TVozuECFMecaf::AchaICMSAliquota(std::string& AAliquota) {
  std::string t = AAliquota;
  // Both "T05" and "TT05" are accepted; they are reduced to one form here and written back with
  // "TT" below. The parameter is changed in place, so callers must use its new value.
  if (t.rfind("TT", 0) == 0) t.erase(0, 1);
  if (t.empty()) return TVozuECFClass::AchaICMSAliquota(AAliquota);
  switch (t[0]) {
    // For these three letters nullptr does not mean failure: the result is the fixed code left in
    // AAliquota.
    case 'I': AAliquota = "I00"; return nullptr;
    case 'N': AAliquota = "N00"; return nullptr;
    case 'F': AAliquota = "F00"; return nullptr;
    case 'T': {
      // "T5" becomes "TT05"; at most two characters after the letter are used.
      AAliquota = "TT" + vero::foundation::PadLeft(t.substr(1, 2), 2, '0');
      return TVozuECFClass::AchaICMSAliquota(AAliquota);
    }
    default: AAliquota = t; return TVozuECFClass::AchaICMSAliquota(AAliquota);
  }
}

void TVozuECFMecaf::ProgramaAliquota(double AAliquota, char Tipo, const std::string& Posicao) {
  // 18.00 becomes "1800". Converting first means an amount that does not fit is refused before
  // anything is sent.
  const std::string valor = campos::Digitos(AAliquota, 4, 100);
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  Tipo = static_cast<char>(std::toupper(static_cast<unsigned char>(Tipo)));
  const std::string flag = Tipo == 'S' ? "001" : "000";
  // The free-slot search below relies on the list, so it is refreshed from the printer first.
  CarregaAliquotas();
  int pos = StrToIntDef(Trim(Posicao), 0);
  // A position from 1 to 15 is used as given, even if it is already programmed. Anything else,
  // including blank text, starts a search for the first slot without an entry. Slot 0 is never
  // chosen, and 16 is rejected inside the loop.
  if (pos < 1 || pos > 15) {
    pos = -1;
    for (int i = 1; i <= 16 && pos < 0; ++i)
      if (i <= 15 && !AchaICMSIndice("T" + IntToStrZero(i, 2))) pos = i;
    if (pos < 0) throw EVozuECFErro("Não há espaço para programar novas Aliquotas");
  }
  // Slot 3 at 18.00 with type 'S' goes out as "46031800001". The list gets its entry only
  // afterwards, so an exception here leaves it unextended.
  EnviaComando("46" + IntToStrZero(pos, 2) + valor + flag);
  auto* a = Aliquotas().New();
  a->Indice = "T" + IntToStrZero(pos, 2);
  a->Aliquota = AAliquota;
  if (Tipo == 'S') a->SetTipo('S');
}

// Payment methods are totalizers 00-15 and non-fiscal receipt types 16-31 of
// one table, each in register 50 + n.
void TVozuECFMecaf::CarregaTotalizadores(bool AFormas) {
  const int de = AFormas ? 0 : 16;
  // Every register is read before the list is rebuilt, so a failed read
  // keeps the list as it was instead of leaving half of it.
  std::vector<std::pair<std::string, double>> lidos;
  for (int n = de; n < de + 16; ++n) {
    // Payment methods use registers 50 to 65 and receipt types 66 to 81. The name is at 6 to 21
    // and the amount at 22 to 36.
    const std::string r = Registrador(50 + n);
    // Campo raises on a short answer, which ends the loop before the old list is touched.
    const std::string descricao = Trim(Campo(r, 6, 16));
    lidos.emplace_back(descricao, descricao.empty() ? 0 : Valor(r, 22, 15));
  }
  if (AFormas)
    TVozuECFClass::CarregaFormasPagamento();
  else
    TVozuECFClass::CarregaComprovantesNaoFiscais();
  for (int n = de; n < de + 16; ++n) {
    // lidos starts at 0 in both cases, so receipt type 16 is found at element 0.
    const auto& [descricao, total] = lidos[static_cast<size_t>(n - de)];
    if (descricao.empty()) continue;
    if (AFormas) {
      auto* f = FormasPagamento().New();
      f->Indice = IntToStrZero(n, 2);
      f->Descricao = descricao;
      f->Total = total;
    } else {
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = IntToStrZero(n, 2);
      c->Descricao = descricao;
      c->Total = total;
    }
  }
}

void TVozuECFMecaf::CarregaFormasPagamento() { CarregaTotalizadores(true); }
// Names and totals share the same registers, so refreshing the totals means loading the whole list
// again.
void TVozuECFMecaf::LerTotaisFormaPagamento() { CarregaFormasPagamento(); }
void TVozuECFMecaf::CarregaComprovantesNaoFiscais() { CarregaTotalizadores(false); }
void TVozuECFMecaf::LerTotaisComprovanteNaoFiscal() { CarregaComprovantesNaoFiscais(); }

void TVozuECFMecaf::ProgramaTotalizador(std::string& Descricao, const std::string& Posicao, bool AFormas) {
  // The caller's string is changed: it comes back padded to the 16 characters the command takes.
  Descricao = PadRight(Descricao, 16);
  if (AFormas)
    CarregaFormasPagamento();
  else
    CarregaComprovantesNaoFiscais();
  // Slots without a name are not listed by CarregaTotalizadores, so a missing entry means a free
  // slot.
  auto livre = [&](int i) {
    const std::string indice = IntToStrZero(i, 2);
    return AFormas ? AchaFPGIndice(indice) == nullptr : AchaCNFIndice(indice) == nullptr;
  };
  int pos = StrToIntDef(Trim(Posicao), 0);
  // A payment position must be 1 to 15 to be taken directly, but the search begins at 0. A request
  // for "0" therefore leads to the search, which may still pick slot 0.
  const int de = AFormas ? 1 : 16, ate = AFormas ? 15 : 31, busca = AFormas ? 0 : 16;
  if (pos < de || pos > ate) {
    pos = -1;
    for (int i = busca; i < busca + 16 && pos < 0; ++i)
      if (livre(i)) pos = i;
    if (pos < 0)
      throw EVozuECFErro(AFormas ? "Não há espaço para programar novas Formas de Pagamento"
                                 : "Não há espaço para programar novos Comprovantes não Fiscais");
  }
  // The list is extended only after the command returns, so a refusal that raises adds no entry.
  EnviaComando("29" + IntToStrZero(pos, 2) + Descricao);
  if (AFormas) {
    auto* f = FormasPagamento().New();
    f->Indice = IntToStrZero(pos, 2);
    f->Descricao = Descricao;
  } else {
    auto* c = ComprovantesNaoFiscais().New();
    c->Indice = IntToStrZero(pos, 2);
    c->Descricao = Descricao;
  }
}

void TVozuECFMecaf::ProgramaFormaPagamento(std::string& Descricao, bool /*PermiteVinculado*/,
                                           const std::string& Posicao) {
  ProgramaTotalizador(Descricao, Posicao, true);
}

void TVozuECFMecaf::ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& /*Tipo*/,
                                                 const std::string& Posicao) {
  ProgramaTotalizador(Descricao, Posicao, false);
}

std::unique_ptr<TVozuECFClass> CriarECFMecaf(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFMecaf>(AOwner);
}

}  // namespace vero::fiscal_printer
