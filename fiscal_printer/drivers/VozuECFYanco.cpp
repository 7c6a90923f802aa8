// The Yanco driver: construction, activation, the framed exchange with its
// acknowledgement and return codes, and the state file.

#include "fiscal_printer/drivers/VozuECFYanco.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

// Drives a Yanco fiscal printer by turning sale, report and register calls into text commands and
// reading the answers at fixed character positions. EnviaComando_ECF is the core: it frames a
// command, waits for the acknowledgement byte, reads the answer and turns its return code into a
// result, a paper-out event or an exception. Ativar clears the cached identity values and proves
// the link with an echo before other commands are of use. A receipt runs from AbreCupom through
// VendeItem, SubtotalizaCupom and EfetuaPagamento to FechaCupom, with fCupomAberto, fContadorItens
// and fEmPagamento tracking it locally. The amount paid is also written to an INI file, which the
// constructor reads back.
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
// This printer acknowledges with 0x14, not with the ASCII ACK 0x06; the refusal byte 0x15 does
// match ASCII NAK.
constexpr int32_t kACK = 0x14;
constexpr int32_t kNAK = 0x15;
const char* const kSecao = "Variaveis";
const char* const kChave = "TotalPago";

// A return code and its message, matched as text because codes need not be numeric, as "EE" shows.
// "00" and "10" are absent since MensagemRetorno answers them before it searches the table.
struct TRetorno {
  const char* Codigo;
  const char* Texto;
};
constexpr TRetorno kRetornos[] = {
    {"31", "Função não permitida após totalização"},
    {"32", "Função não permitida sem totalização"},
    {"34", "Situação tributária inválida"},
    {"35", "Campo numérico inválido"},
    {"36", "Números não permitidos neste campo"},
    {"37", "Mensagem inválida"},
    {"38", "Tamanho Máximo do Valor Inválido"},
    {"39", "Campo deve conter, no mínimo, um caractere"},
    {"40", "Função inexistente"},
    {"41", "Função não permitida sem inicio de operação Fiscal"},
    {"42", "Função não permitida sem início de operação Não Fiscal"},
    {"43", "Função não permitida durante operação Fiscal ou Não Fiscal"},
    {"44", "Função não permitida sem início do Dia"},
    {"45", "Função não permitida sem status de intervenção ou durante operação Fiscal ou Não-Fiscal"},
    {"46", "Função não permitida com status de intervenção"},
    {"47", "Função não permitida após o Início do Dia"},
    {"48", "Não são permitidos mais comentários"},
    {"49", "Não é permitido o Inicio do Dia após Redução Z"},
    {"50", "Necessita Redução Z"},
    {"51", "Hora / Data inválida"},
    {"52", "Data menor que a da Memória Fiscal"},
    {"53", "Última função não permite a execução deste comando"},
    {"54", "Cupom aberto mas não finalizado"},
    {"55", "Função não permitida sem abertura de Relatório X ou Z"},
    {"56", "É permitido apenas quatro validações"},
    {"57", "Tempo esgotado para este comando"},
    {"62", "Memória Fiscal Esgotada"},
    {"63", "Memória fiscal não disponível ou erro de leitura/gravação"},
    {"64", "Equipamento necessita Intervenção Técnica"},
    {"65", "Palavra de uso exclusivo do firmware fiscal"},
    {"67", "Leitura da Memória Fiscal chegou ao fim"},
    {"68", "Memória Fiscal não está esgotada"},
    {"69", "Impressora de cheque não está pronta"},
    {"70", "Impossível cancelar item"},
    {"71", "Excedido limite de cupons não fiscais vinculados"},
    {"EE", "Retorno da Impressora inválido."},
};

// The state file's amount is written with a point; a hand-edited comma
// reads as well.
double LeValor(const std::string& s) {
  // "12,50" becomes "12.50" and reads 12.5; text that is still no number gives 0, so a damaged
  // state file starts from nothing paid.
  std::string t = Trim(s);
  for (char& c : t)
    if (c == ',') c = '.';
  return vero::foundation::TextoParaFloatDef(t, 0);
}

// Characters APos (1-based) to APos + ATam - 1, or what of them the answer has.
std::string Campo(const std::string& s, size_t APos, size_t ATam) {
  return APos - 1 < s.size() ? s.substr(APos - 1, ATam) : "";
}
// A position beyond the answer gives NUL, which equals none of the status digits tested below, so
// a short answer falls into the default or false branch.
char Posicao(const std::string& s, size_t APos) { return APos - 1 < s.size() ? s[APos - 1] : '\0'; }

// A digit field: blank, or anything else that is no number, reads 0.
int64_t Digitos(const std::string& ATexto) {
  const std::string t = Trim(ATexto);
  int64_t v = 0;
  for (char c : t) {
    // One stray character voids the whole field instead of ending it: "0012345" reads 12345, but
    // "123,45" reads 0.
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

// Unlike Digitos this goes through TryStrToInt, so a sign is not ruled out; text it rejects gives
// 0 and no exception.
int NumeroDef(const std::string& s) {
  int v = 0;
  return TryStrToInt(Trim(s), v) ? v : 0;
}

// Halves to even, as the printer's fields are rounded.
int64_t Arred(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// A fixed-width digit field; a number that does not fit is refused before
// anything is sent, so a wrong amount never reaches the fiscal memory.
std::string Largura(int64_t AValor, int ATamanho) {
  const std::string s = std::to_string(AValor);
  // The width test also protects the subtraction below, which would wrap around for a longer
  // number. Largura(1500, 7) gives "0001500", while 12345678 in 7 digits throws.
  if (AValor < 0 || static_cast<int>(s.size()) > ATamanho)
    throw EVozuECFCMDInvalido("Valor " + s + " não cabe em " + std::to_string(ATamanho) + " dígitos");
  return std::string(static_cast<size_t>(ATamanho) - s.size(), '0') + s;
}

std::string EscreveValor(double v) {
  char b[64];
  // The decimal sign of "%.2f" follows the C locale and may be a comma; LeValor reads both forms,
  // so the file survives a change of locale.
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

}  // namespace

TVozuECFYanco::TVozuECFYanco(TComponent* AOwner) : TVozuECFClass(AOwner) {
  // A driver can exist without a device, hence the test; Ativar sets the handshake again for a
  // device that arrived later or was changed.
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  ModeloStr = "Yanco";
  RFDID = "YA";
  fArqINI = vero::foundation::ApplicationPath() + "VozuECFYanco.ini";
  TIniFile ini(fArqINI);
  // Restores the amount of a receipt that was being paid when the program stopped. Only the amount
  // comes back; fEmPagamento starts false.
  fTotalPago = LeValor(ini.ReadString(kSecao, kChave, "0"));
}

TVozuECFYanco::~TVozuECFYanco() = default;

std::string TVozuECFYanco::PreparaCmd(const std::string& cmd) {
  if (cmd.empty()) return "";
  // The sequence wraps from 9999 to 1, since the frame has room for four digits and the answer is
  // matched by them.
  if (++fSeqComando > 9999) fSeqComando = 1;
  std::string r = std::string(1, STX) + vero::foundation::IntToStrZero(fSeqComando, 4) + cmd + ETX;
  uint32_t soma = 0;
  // The sum covers STX, sequence, command and ETX, and goes out high byte first. For sequence 1
  // and command "26" it is 2 + 193 + 104 + 3 = 302, sent as bytes 1 and 46. The unsigned char
  // matters: accented characters would otherwise add negative values.
  for (unsigned char c : r) soma += c;
  soma %= 65536;
  r += static_cast<char>(soma / 256);
  r += static_cast<char>(soma % 256);
  return r;
}

std::string TVozuECFYanco::MensagemRetorno(const std::string& ACodigo) {
  // An empty text is the success signal EnviaComando_ECF tests, so every other code must give some
  // text, including those the table does not know.
  if (ACodigo == "00") return "";
  if (ACodigo == "10") return "Fim de Papel";
  for (const auto& r : kRetornos)
    if (ACodigo == r.Codigo) return r.Texto;
  return "Erro Código (" + ACodigo + ")";
}

void TVozuECFYanco::SomaTotalPago(double AValor) {
  // The sum in memory keeps its full precision while the file holds two decimals. Adding 10 and
  // then 5.5 writes 15.50; a later 0 writes 0.00.
  fTotalPago = AValor == 0 ? 0 : fTotalPago + AValor;
  TIniFile ini(fArqINI);
  ini.WriteString(kSecao, kChave, EscreveValor(fTotalPago));
}

double TVozuECFYanco::GetTotalPago() { return fTotalPago; }

std::string TVozuECFYanco::EnviaComando_ECF(const std::string& cmd) {
  // The code is reset and the previous exchange's texts are cleared first, so a failure on the way
  // does not leave old data looking like this command's.
  fRetorno = "00";
  ComandoEnviado.clear();
  RespostaComando.clear();
  // The packet is built once, outside the retry loop, so a repeated transmission carries the same
  // sequence number and the echo test below still holds.
  const std::string pacote = PreparaCmd(cmd);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  // Bytes left over from an earlier exchange are dropped, or one of them could be taken for the
  // acknowledgement.
  dev.Limpar();
  int32_t ack = 0;
  while (ack != kACK) {
    try {
      ack = 0;
      // The wait for the acknowledgement is capped at five seconds even when the configured
      // timeout is longer. The limit is taken before sending, so transmission time counts against
      // it.
      const auto limite = TVozuECFRelogio::now() + std::chrono::seconds(std::min(TimeOut(), 5));
      // A transmission reported as failed goes round the loop again with ack still 0, without
      // asking the user.
      if (!TransmiteComando(pacote)) continue;
      while (ack == 0 && TVozuECFRelogio::now() < limite) {
        try {
          ack = dev.LeByte(1500);
        } catch (const std::exception&) {
          // A read that throws counts as nothing received yet; the limit above, not this read,
          // decides when to give up.
          ack = 0;
        }
      }
      // The three cases share one exception type so that the handler below can offer a retry for
      // each: silence, a refusal, or an unexpected byte.
      if (ack == 0) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não responde (ACK = 0)");
      if (ack == kNAK) throw EVozuECFSemResposta("Impressora " + ModeloStr + " não reconheceu o Comando");
      if (ack != kACK) throw EVozuECFSemResposta("Erro. Resposta da Impressora " + ModeloStr + " inválida");
    } catch (const EVozuECFSemResposta& e) {
      try {
        // Clearing is best effort; an error here must not replace the one being reported.
        dev.Limpar();
      } catch (...) {
      }
      const std::string texto = std::string(e.what()) +
                                "\r\n\r\nSe o problema persistir, verifique os cabos, ou\r\n"
                                "experimente desligar a impressora durante 5 seg,\r\n"
                                "liga-la novamente, e repetir a operação...";
      // Without a retry the original exception goes on to the caller. With one, ack returns to 0
      // and the same packet is sent again.
      if (!DoOnMsgRetentar(texto, "LerACK")) throw;
      ack = 0;
    }
  }
  // Recorded only after the acknowledgement, so ComandoEnviado stays empty for a command the
  // printer never accepted.
  ComandoEnviado = pacote;
  LeResposta();

  const std::string& r = RespostaComando;
  // Seven characters precede the payload (STX, four sequence digits and two more) and three follow
  // it (ETX and the two sum bytes). A 12-character answer therefore carries two, at offsets 7 and
  // 8.
  const std::string resultado = r.size() > 10 ? r.substr(7, r.size() - 10) : "";
  // The first five characters, STX and sequence, must repeat those sent. Otherwise the answer
  // belongs to another command and is reported as "EE".
  if (r.compare(0, 5, pacote, 0, 5) != 0)
    fRetorno = "EE";
  else if (resultado.size() == 2)
    fRetorno = resultado;
  const std::string texto = MensagemRetorno(fRetorno);
  if (texto.empty()) {
    // The pause after a command is taken on success only; the paper-out and error paths skip it.
    std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloAposComando));
    return resultado;
  }
  // Running out of paper is raised as an event, not as this method's error. If the event returns
  // normally the caller receives the payload "10".
  if (fRetorno == "10") {
    DoOnErrorSemPapel();
    return resultado;
  }
  throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + "\n\n" + texto);
}

bool TVozuECFYanco::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  // Complete once ETX stands third from the end, before the two sum bytes, with at least one
  // payload character: 7 + 1 + 3 = 11. The time limit is left as it is.
  return Retorno.size() >= 11 && Retorno[Retorno.size() - 3] == ETX;
}

void TVozuECFYanco::Ativar() {
  // Checked before the base class activates, so a device that is not a serial port is refused
  // without an exchange.
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("Esse modelo de impressora requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  TVozuECFClass::Ativar();
  try {
    // The next activation may meet a different printer, so the identity values kept from the last
    // one are dropped.
    fCacheNumVersao.clear();
    fCacheNumECF.clear();
    fCacheNumCRO.clear();
    fCacheNumCRZ.clear();
    // Command "1F" is expected to send its text back; this proves cabling, framing and sequence in
    // one exchange. Any failure, a wrong echo included, deactivates the driver again before the
    // error goes on.
    if (EnviaComando("1FVOZU") != "VOZU")
      throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
  } catch (...) {
    Desativar();
    throw;
  }
}

// ---------------------------------------------------------------- registers

double TVozuECFYanco::Dinheiro(const std::string& ARegistrador, size_t APular) {
  // APular drops leading characters that are not part of the amount; an answer no longer than that
  // reads 0. The rest is in hundredths, so "0012345" gives 123.45.
  const std::string r = EnviaComando("34" + ARegistrador);
  return static_cast<double>(Digitos(r.size() > APular ? r.substr(APular) : "")) / 100;
}

TDateTime TVozuECFYanco::GetDataHora() {
  const std::string d = EnviaComando("34071");
  const size_t barra = d.find('/');
  // The date is located by its first slash, two characters after the day begins, so leading text
  // in the answer does no harm. From "25/12/24" the fields at 1, 4 and 7 give 25 December 2024.
  const size_t ini = barra == std::string::npos || barra < 2 ? 0 : barra - 2;
  const std::string data = d.substr(ini, 8);
  const TDateTime dia = EncodeDate(2000 + StrToInt(Campo(data, 7, 2)), StrToInt(Campo(data, 4, 2)),
                                   StrToInt(Campo(data, 1, 2)));
  const std::string h = EnviaComando("34070");
  const size_t dp = h.find(':');
  // Hour and minute are taken around the colon: "14:35" gives 14 and 35. Without a colon the time
  // is midnight, and seconds are zero in either case.
  const int hora = dp == std::string::npos ? 0 : NumeroDef(h.substr(0, dp));
  const int minuto = dp == std::string::npos ? 0 : NumeroDef(h.substr(dp + 1, 2));
  return dia + EncodeTime(hora, minuto, 0, 0);
}

TDateTime TVozuECFYanco::GetDataMovimento() {
  const std::string r = EnviaComando("25");
  // The status answer holds the movement date as ddmmyy from position 45, so "010224" is 1
  // February 2024.
  return EncodeDate(2000 + StrToInt(Campo(r, 49, 2)), StrToInt(Campo(r, 47, 2)), StrToInt(Campo(r, 45, 2)));
}

std::string TVozuECFYanco::GetNumCupom() { return EnviaComando("34077"); }
std::string TVozuECFYanco::GetNumECF() {
  // Asked once and then kept until Ativar clears it. An empty answer is not remembered and is
  // asked for again.
  if (fCacheNumECF.empty()) fCacheNumECF = EnviaComando("34076");
  return fCacheNumECF;
}
// The "2D0" answer holds the serial number at positions 8 to 17 and, right after it, the version
// at 18 and 19.
std::string TVozuECFYanco::GetNumSerie() { return Campo(EnviaComando("2D0"), 8, 10); }
std::string TVozuECFYanco::GetNumVersao() {
  if (fCacheNumVersao.empty()) fCacheNumVersao = Campo(EnviaComando("2D0"), 18, 2);
  return fCacheNumVersao;
}
std::string TVozuECFYanco::GetCNPJ() {
  const std::string t = Trim(EnviaComando("34073"));
  // The first two characters of the trimmed answer are not part of the number; an answer of two or
  // fewer gives an empty string.
  return Trim(t.size() > 2 ? t.substr(2) : "");
}
std::string TVozuECFYanco::GetIE() {
  const std::string t = Trim(EnviaComando("34074"));
  return Trim(t.size() > 2 ? t.substr(2) : "");
}
std::string TVozuECFYanco::GetNumCRO() {
  if (fCacheNumCRO.empty()) fCacheNumCRO = Campo(EnviaComando("2E"), 750, 4);
  return fCacheNumCRO;
}
std::string TVozuECFYanco::GetNumCRZ() {
  if (fCacheNumCRZ.empty()) fCacheNumCRZ = Campo(EnviaComando("2E"), 755, 4);
  return fCacheNumCRZ;
}
double TVozuECFYanco::GetSubTotal() { return Dinheiro("072"); }
double TVozuECFYanco::GetGrandeTotal() { return Dinheiro("001"); }
double TVozuECFYanco::GetVendaBruta() { return Dinheiro("003"); }
double TVozuECFYanco::GetTotalAcrescimos() { return Dinheiro("004") + Dinheiro("005"); }
double TVozuECFYanco::GetTotalDescontos() { return Dinheiro("006") + Dinheiro("007"); }
// This register's answer has three characters ahead of the amount, which the other money registers
// do not.
double TVozuECFYanco::GetTotalCancelamentos() { return Dinheiro("008", 3); }
double TVozuECFYanco::GetTotalSubstituicaoTributaria() { return Dinheiro("067"); }
double TVozuECFYanco::GetTotalIsencao() { return Dinheiro("068"); }
double TVozuECFYanco::GetTotalNaoTributado() { return Dinheiro("069"); }
// Here '0' means open, the reverse of the paper flag below. A missing position reads as closed.
bool TVozuECFYanco::GetGavetaAberta() { return Posicao(EnviaComando("25"), 7) == '0'; }
bool TVozuECFYanco::GetPoucoPapel() { return Posicao(EnviaComando("25"), 9) == '1'; }
bool TVozuECFYanco::GetHorarioVerao() {
  const std::string r = EnviaComando("34070");
  // The time answer ends in 'V' while daylight saving time is on; GetDataHora ignores that mark
  // because it takes only two characters after the colon.
  return !r.empty() && r.back() == 'V';
}

TVozuECFEstado TVozuECFYanco::GetEstado() {
  if (!Ativo()) {
    SetEstado(TVozuECFEstado::estNaoInicializada);
    return Estado();
  }
  // Set before the exchange, so an exception or an unlisted status digit leaves the state unknown
  // and not out of date.
  SetEstado(TVozuECFEstado::estDesconhecido);
  const std::string r = EnviaComando("25");
  switch (Posicao(r, 3)) {
    case '2': SetEstado(TVozuECFEstado::estLivre); break;
    case '3': SetEstado(TVozuECFEstado::estRequerX); break;
    case '4': SetEstado(TVozuECFEstado::estBloqueada); break;
    default: break;
  }
  // Position 11, the open document, overrides the day's state from position 3: '2' in both ends as
  // estVenda.
  switch (Posicao(r, 11)) {
    case '2': SetEstado(TVozuECFEstado::estVenda); break;
    case '4': SetEstado(TVozuECFEstado::estPagamento); break;
    default: break;
  }
  // The local flag wins last, because a subtotal without adjustment sends nothing and the printer
  // cannot report it.
  if (fEmPagamento) SetEstado(TVozuECFEstado::estPagamento);
  return Estado();
}

// ---------------------------------------------------------------- tables

void TVozuECFYanco::CarregaAliquotas() {
  TVozuECFClass::CarregaAliquotas();
  try {
    const std::string r = EnviaComando("2E").substr(0, 80);
    for (int n = 1; n <= 13; ++n) {
      // Each rate takes five characters, four of them digits in hundredths: slot 1 is at 2 to 5,
      // slot 3 at 12 to 15. "1800" reads 18.00.
      const double v = static_cast<double>(Digitos(Campo(r, 5 * (n - 1) + 2, 4))) / 100;
      if (v <= 0) continue;
      auto* a = Aliquotas().New();
      // The index is the printer's slot, not the place in the list, so skipped empty slots leave
      // gaps in the numbering.
      a->Indice = vero::foundation::IntToStrZero(n, 2);
      a->Aliquota = v;
    }
  } catch (...) {
    // A half-read table is discarded, so that it cannot pass for a complete one later.
    DescartaAliquotas();
    throw;
  }
}

void TVozuECFYanco::LerTotaisAliquota() {
  if (!TemAliquotas()) CarregaAliquotas();
  for (int i = 0; i < Aliquotas().Count(); ++i)
    Aliquotas()[i]->Total = Dinheiro(vero::foundation::IntToStrZero(i + 54, 3));
}

TVozuECFAliquota* TVozuECFYanco::AchaICMSAliquota(std::string& AAliquota) {
  const char c = AAliquota.empty() ? ' ' : AAliquota[0];
  switch (c) {
    case 'F': AAliquota = "14"; return nullptr;
    case 'I': AAliquota = "15"; return nullptr;
    case 'N': AAliquota = "16"; return nullptr;
    case 'T': AAliquota = vero::foundation::PadLeft(AAliquota.substr(1, 2), 2, '0'); return nullptr;
    default: return TVozuECFClass::AchaICMSAliquota(AAliquota);
  }
}

void TVozuECFYanco::CarregaFormasPagamento() {
  const std::string r = EnviaComando("2E");
  // The names start at position 98 of the table answer. It is read before the base class is
  // called, so a failed exchange leaves the present list alone.
  const std::string nomes = r.size() >= 98 ? r.substr(97) : "";
  TVozuECFClass::CarregaFormasPagamento();
  for (int n = 1; n <= 30; ++n) {
    // Thirty names of 15 characters: slot 1 is 1 to 15, slot 2 is 16 to 30. Blank and "---" slots
    // are skipped, but the others keep their slot number as index.
    const std::string d = Trim(Campo(nomes, static_cast<size_t>(15 * n - 14), 15));
    if (d.empty() || d == "---") continue;
    auto* f = FormasPagamento().New();
    f->Indice = vero::foundation::IntToStrZero(n, 2);
    f->Descricao = d;
  }
}

// ---------------------------------------------------------------- sale

void TVozuECFYanco::AbreCupom() {
  EnviaComando("130", 40);
  // The counter and flag change only after the printer has accepted the opening; an exception
  // leaves them as they were.
  fContadorItens = 1;
  fCupomAberto = true;
}

void TVozuECFYanco::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              double Qtd, double ValorUnitario, double ValorDescontoAcrescimo, const std::string&,
                              const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                              int32_t) {
  // Quantities go out in thousandths in seven digits: 9999 becomes 9999000 and still fits. This
  // test gives a clearer message than the width check would.
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  if (!fCupomAberto) fContadorItens = 1;
  // The item number is printed inside the description: three digits, a space and up to 26
  // characters fill the 30 of the field.
  const std::string descricao = vero::foundation::PadRight(
      vero::foundation::IntToStrZero(fContadorItens, 3) + " " + Descricao.substr(0, 26), 30);
  // Price, quantity and total are sent in thousandths. Two units at 12.50 give "000012500",
  // "0002000" and "000000025000".
  const std::string campos = vero::foundation::PadRight(Codigo, 13) + descricao +
                             Largura(Arred(ValorUnitario * 1000), 9) + Largura(Arred(Qtd * 1000), 7) +
                             Largura(Arred(ValorUnitario * Qtd * 1000), 12);
  const bool desconto = DescontoAcrescimo == "D";
  std::string ajuste;
  if (ValorDescontoAcrescimo > 0)
    ajuste = TipoDescontoAcrescimo == "%"
                 ? std::string(12, '0') + Largura(Arred(ValorDescontoAcrescimo * 100), 4) + (desconto ? "1" : "3")
                 : Largura(Arred(ValorDescontoAcrescimo * 1000), 12) + "0000" + (desconto ? "0" : "2");
  EnviaComando("14" + campos + AliquotaECF + "0", 12);
  // Counted before the adjustment goes out, since the item is already registered even if command
  // "18" fails.
  ++fContadorItens;
  fCupomAberto = true;
  if (!ajuste.empty()) EnviaComando("18" + ajuste);
}

void TVozuECFYanco::CancelaItemVendido(int32_t NumItem) {
  EnviaComando("35" + Largura(NumItem, 3) + std::string(20, ' '));
}

void TVozuECFYanco::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  // A second call does nothing; it would otherwise send the adjustment again and wipe the payments
  // already added.
  if (fEmPagamento) return;
  // The sign chooses the kind, 0 for a discount and 2 for a surcharge, and the amount goes without
  // it: -5 sends "0000000005000", "0000" and "0". With zero nothing is sent and only the local
  // state moves on.
  if (DescontoAcrescimo != 0)
    EnviaComando("1B" + Largura(Arred(std::fabs(DescontoAcrescimo) * 1000), 13) + "0000" +
                 (DescontoAcrescimo < 0 ? "0" : "2"));
  fEmPagamento = true;
  SomaTotalPago(0);
}

void TVozuECFYanco::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string&, bool,
                                    int32_t) {
  EnviaComando("15" + CodFormaPagto + Largura(Arred(Valor * 1000), 13), 10);
  // Added after the exchange, so a payment the printer refuses is not counted.
  SomaTotalPago(Valor);
  fEmPagamento = true;
}

void TVozuECFYanco::FechaCupom(const std::string& Observacao, int32_t) {
  std::string obs;
  for (char c : Observacao)
    if (c != '\n') obs += c;
  EnviaComando("1600" + vero::foundation::PadRight(obs, 168), 40);
  // The local state is cleared only once the printer has closed the receipt; after an error the
  // payment can go on.
  fCupomAberto = false;
  fEmPagamento = false;
  SomaTotalPago(0);
  Device()->Limpar();
}

void TVozuECFYanco::CancelaCupom(int32_t) {
  // The inner status query runs first and picks the command from the document position: "1E" when
  // it is '1', otherwise "1D".
  EnviaComando(Posicao(EnviaComando("25"), 11) == '1' ? "1E" : "1D", 40);
  fCupomAberto = GetEstado() == TVozuECFEstado::estVenda;
  if (GetSubTotal() > 0) fEmPagamento = true;
  if (!fEmPagamento) SomaTotalPago(0);
}

// ---------------------------------------------------------------- day and reports

void TVozuECFYanco::AbreGaveta() {
  EnviaComando("26");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void TVozuECFYanco::LeituraX() {
  // Status '3' is the one GetEstado reports as estRequerX; the report then goes out as "121",
  // without the operator's name. AbreRelatorioGerencial makes the same choice with a final 0 in
  // place of 1.
  if (Posicao(EnviaComando("25"), 3) == '3')
    EnviaComando("121", 40);
  else
    EnviaComando("241" + vero::foundation::PadRight(Operador, 13), 40);
}

void TVozuECFYanco::ReducaoZ(TDateTime) { EnviaComando("221" + vero::foundation::PadRight(Operador, 13), 40); }

// Switches to the opposite of what the printer reports: "080" turns daylight saving time off,
// "081" turns it on.
void TVozuECFYanco::MudaHorarioVerao() { EnviaComando(GetHorarioVerao() ? "080" : "081"); }
void TVozuECFYanco::MudaHorarioVerao(bool EHorarioVerao) {
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}

void TVozuECFYanco::IdentificaOperador(const std::string& Nome) {
  EnviaComando("11" + vero::foundation::PadRight(Nome, 13));
}

void TVozuECFYanco::AbreRelatorioGerencial(int32_t) {
  if (Posicao(EnviaComando("25"), 3) == '3')
    EnviaComando("120", 40);
  else
    EnviaComando("240" + std::string(13, ' '), 40);
}

void TVozuECFYanco::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  EnviaComando("2A0" + vero::foundation::PadRight(Linha, 46));
}

void TVozuECFYanco::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto, const std::string&,
                                       double) {
  // The payment form only has to exist in the table; its code is not sent with the command.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  EnviaComando("132", 40);
}

void TVozuECFYanco::LinhaCupomVinculado(const std::string& Linha) {
  EnviaComando("2B0" + vero::foundation::PadRight(Linha, 46));
}

void TVozuECFYanco::FechaRelatorio() {
  // Position 11 tells what is open. On '2' the document is closed like a receipt, with the blank
  // message FechaCupom would pad; otherwise "2C" ends the report.
  if (Posicao(EnviaComando("25"), 11) == '2')
    EnviaComando("1600" + std::string(168, ' '), 40);
  else
    EnviaComando("2C", 40);
}

void TVozuECFYanco::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool) {
  // The wait grows with the period, one unit per day plus 10. The reduction fields are zeros and
  // the last digit, 0, selects reading by date.
  const int32_t espera = static_cast<int32_t>(DaysBetween(DataFinal, DataInicial) + 10);
  EnviaComando("28" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal) + "00000000" + "0",
               espera);
}

void TVozuECFYanco::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool) {
  // The date fields are twelve zeros and the last digit, 1, selects reading by reduction. From 5
  // to 20 it sends "00050020" and waits 25.
  EnviaComando("28000000000000" + Largura(ReducaoInicial, 4) + Largura(ReducaoFinal, 4) + "1",
               ReducaoFinal - ReducaoInicial + 10);
}

void TVozuECFYanco::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                               bool) {
  const int32_t espera = (ReducaoFinal - ReducaoInicial) / 5 + TimeOut();
  // Emptied before the exchange, so after an error the caller does not find lines from an earlier
  // reading.
  Linhas.Clear();
  Linhas.SetText(EnviaComando("2F", espera));
}

bool TVozuECFYanco::GetChequePronto() { return false; }
void TVozuECFYanco::CancelaImpressaoCheque() {}

// The caller owns the driver through the returned pointer, whatever owner is passed in.
std::unique_ptr<TVozuECFClass> CriarECFYanco(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFYanco>(AOwner);
}

}  // namespace vero::fiscal_printer
