// The FiscNET driver: the command and answer objects, the link, activation
// and the register reads.

#include "fiscal_printer/drivers/VozuECFFiscNET.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

constexpr char ESC = 0x1B;

// The search resumes after the inserted text, so a replacement that contains the searched text,
// such as one backslash becoming two, does not loop forever. The searched text must not be empty.
std::string Troca(std::string s, const std::string& de, const std::string& para) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

// Blanks and control characters at either end.
std::string Apara(const std::string& s) {
  // Comparing as unsigned char keeps bytes from 0x80 up, such as accented letters, which would be
  // negative as plain char and be cut off as blanks. A text of blanks alone gives an empty string.
  size_t i = 0, f = s.size();
  while (i < f && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (f > i && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
  return s.substr(i, f - i);
}

// Accepts digits with an optional leading minus and nothing else: no blanks, no plus sign. v is
// written only on success, so callers can keep a default in it.
bool Numero(const std::string& s, int64_t& v) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  int64_t r = 0;
  for (; i < s.size(); ++i) {
    // The size test runs before the multiplication, so r never goes beyond 10^16 + 9 and cannot
    // overflow int64_t. Leading zeros do not count towards the limit.
    if (s[i] < '0' || s[i] > '9' || r > 1000000000000000LL) return false;
    r = r * 10 + (s[i] - '0');
  }
  v = s[0] == '-' ? -r : r;
  return true;
}

// Paper-out codes go to the paper event instead of an error.
bool SemPapel(int32_t c) { return c == 7003 || c == 7004 || c == 15011; }

}  // namespace

// ---------------------------------------------------------------- command

void TVozuECFFiscNETComando::SetNomeComando(const std::string& Nome) {
  // Sequence numbers run from 1 to 250 and then start again at 1; zero is never given to a
  // command.
  Seq = Seq < 250 ? static_cast<uint8_t>(Seq + 1) : 1;
  NomeComando = Apara(Nome);
  // Naming a command starts it afresh, so parameters and TimeOut must be set after this call, not
  // before.
  TimeOut = 0;
  Params.clear();
}

void TVozuECFFiscNETComando::AddParamString(const std::string& Nome, const std::string& Valor) {
  // An empty value leaves the parameter out altogether instead of sending an empty pair of quotes.
  if (Valor.empty()) return;
  // Backslashes are doubled before quotes are escaped; the other way round, the backslash that
  // protects a quote would itself be doubled.
  std::string v = Troca(Valor, "\\", "\\\\");
  v = Troca(v, "\"", "\\\"");
  // The caller's own "\xHH" escapes pass through.
  v = Troca(v, "\\\\x", "\\x");
  v = vero::foundation::BinaryStringToString(v);
  v = TrimRight(v);
  Params.push_back(Nome + "=\"" + v + "\"");
}

void TVozuECFFiscNETComando::AddParamInteger(const std::string& Nome, int64_t Valor) {
  Params.push_back(Nome + "=" + std::to_string(Valor));
}

void TVozuECFFiscNETComando::AddParamDouble(const std::string& Nome, double Valor) {
  // Half to even on the decimal digits, not on the binary value, so 1.00005
  // rounds like the text the caller wrote.
  char d[80];
  // Six decimals are printed: four go into escala and the last two into resto. 1.00005 gives 10000
  // and 50, and since 10000 is even it stays 1.0000; 1.00015 gives 10001 and 50, and the odd value
  // rises to 10002, that is 1.0002. The sign is left out here and put back afterwards.
  std::snprintf(d, sizeof d, "%.6f", std::fabs(Valor));
  const std::string t = d;
  const size_t pt = t.find('.');
  int64_t escala = std::stoll(t.substr(0, pt)) * 10000 + std::stoll(t.substr(pt + 1, 4));
  const int resto = std::stoi(t.substr(pt + 5, 2));
  if (resto > 50 || (resto == 50 && (escala % 2) != 0)) ++escala;
  const double r = (Valor < 0 ? -1.0 : 1.0) * static_cast<double>(escala) / 10000.0;
  char b[64];
  // A tiny negative value rounds to minus zero, which would print as "-0", so zero is written
  // explicitly. The format drops trailing zeros and the point becomes a comma: 2.50 goes out as
  // "2,5".
  std::snprintf(b, sizeof b, "%.15g", r == 0 ? 0.0 : r);
  Params.push_back(Nome + "=" + Troca(b, ".", ","));
}

void TVozuECFFiscNETComando::AddParamBool(const std::string& Nome, bool Valor) {
  Params.push_back(Nome + "=" + (Valor ? "t" : "f"));
}

void TVozuECFFiscNETComando::AddParamDateTime(const std::string& Nome, TDateTime Valor, char Tipo) {
  // Only H and T, in either case, select the time; any other Tipo sends the date.
  const bool hora = Tipo == 'H' || Tipo == 'T' || Tipo == 'h' || Tipo == 't';
  const TFormatSettings& fs = DefaultFormatSettings();
  const std::string t =
      hora ? FormatDateTime(std::string("hh") + fs.TimeSeparator + "nn" + fs.TimeSeparator + "ss", Valor)
           : FormatDateTime(std::string("dd") + fs.DateSeparator + "mm" + fs.DateSeparator + "yyyy", Valor);
  // Dates and times stand between # signs, the second delimiter that SetResposta recognises.
  Params.push_back(Nome + "=#" + t + "#");
}

std::string TVozuECFFiscNETComando::GetComando() const {
  std::string s = "{" + std::to_string(Seq) + ";" + NomeComando + ";";
  for (const auto& p : Params) s += Trim(p) + " ";
  s = Trim(s);
  // The closing number counts everything from the opening brace to the last parameter, without the
  // semicolon that follows. Sequence 1, LeInteiro and one parameter give
  // {1;LeInteiro;NomeInteiro="COO";30}, where 30 is the length of the text before ";30}".
  return s + ";" + std::to_string(s.size()) + "}";
}

// ---------------------------------------------------------------- answer

void TVozuECFFiscNETResposta::SetResposta(const std::string& AValue) {
  // Everything is reset before parsing, so a broken answer cannot leave values of the previous
  // one. EnviaComando_ECF passes an empty text just for this reset.
  Params.clear();
  Seq = 0;
  CodRetorno = 0;
  Tamanho = 0;
  fResposta.clear();
  if (AValue.empty()) return;
  fResposta = AValue;
  // The braces are dropped unseen; the closing number is kept, not checked.
  std::string r = AValue.size() < 2 ? std::string() : AValue.substr(1, AValue.size() - 2);

  // The last semicolon is searched from the end because parameter text may contain semicolons.
  // {5;0;ValorInteiro=123;20} gives Tamanho 20, Seq 5, CodRetorno 0 and the single parameter
  // ValorInteiro=123.
  size_t p = r.rfind(';');
  int64_t n = 0;
  Tamanho = Numero(Trim(p == std::string::npos ? r : r.substr(p + 1)), n) ? static_cast<int32_t>(n) : 0;
  // Without any semicolon nothing is left, and the number check that follows throws.
  r.resize(p == std::string::npos ? 0 : p);

  p = r.find(';');
  if (!Numero(Trim(r.substr(0, p)), n)) throw EVozuECFErro("Num.Identificação inválido");
  Seq = static_cast<uint8_t>(n);
  r = p == std::string::npos ? std::string() : r.substr(p + 1);

  p = r.find(';');
  if (!Numero(Trim(r.substr(0, p)), n)) throw EVozuECFErro("Cod.Retorno inválido");
  CodRetorno = static_cast<int32_t>(n);
  r = p == std::string::npos ? std::string() : r.substr(p + 1);

  // Escaped quotes are rewritten so that the search for the closing quote does not stop at one
  // inside the value.
  std::string lista = Troca(Trim(r), "\\\"", "\\x22");
  // Each pass takes one entry off the front. The list is kept trimmed, so at least one character
  // goes every time and the loop ends; remaining text without an equals sign is dropped.
  while (lista.find('=') != std::string::npos) {
    const size_t ig = lista.find('=');
    const char c = ig + 1 < lista.size() ? lista[ig + 1] : '\0';
    const bool delimitado = c == '"' || c == '#';
    size_t fim = std::string::npos;
    if (delimitado) {
      // A delimited value runs to its second delimiter, so it may hold blanks and equals signs.
      // Without a closing delimiter the entry takes the rest of the list.
      const size_t primeiro = lista.find(c);
      if (primeiro != std::string::npos) fim = lista.find(c, primeiro + 1);
      if (fim != std::string::npos) ++fim;
    } else {
      // A value without delimiters ends at the first blank.
      fim = lista.find(' ');
    }
    std::string entrada = fim == std::string::npos ? lista : lista.substr(0, fim);
    lista = Trim(lista.substr(entrada.size()));
    entrada = Trim(entrada);
    if (delimitado) {
      const size_t q = entrada.find('=') + 1;
      // Removes the opening delimiter, then the last character. The size checks cover very short
      // entries: N="" is reduced to N= and the name stays whole.
      if (q < entrada.size()) entrada.erase(q, 1);
      if (entrada.size() > q) entrada.pop_back();
      entrada = vero::foundation::StringToBinaryString(entrada);
    }
    Params.push_back(entrada);
  }
}

// Tells an absent parameter from an empty one, which Valor cannot do. Names are compared without
// regard to case.
bool TVozuECFFiscNETResposta::Tem(const std::string& Nome) const {
  for (const auto& p : Params)
    if (SameText(p.substr(0, p.find('=')), Nome)) return true;
  return false;
}

std::string TVozuECFFiscNETResposta::Valor(const std::string& Nome) const {
  for (const auto& p : Params) {
    const size_t ig = p.find('=');
    // The first entry with the name wins. An entry without an equals sign, an empty value and a
    // missing name all give an empty string.
    if (SameText(p.substr(0, ig), Nome)) return ig == std::string::npos ? std::string() : p.substr(ig + 1);
  }
  return "";
}

// ---------------------------------------------------------------- creation

TVozuECFFiscNET::TVozuECFFiscNET(TComponent* AOwner) : TVozuECFClass(AOwner) {
  // Without a device the link settings are skipped and the object can still be created.
  if (Device()) {
    Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
    Device()->SetBaud(115200);
    Device()->SetParity(vero::devices::TVozuSerialParity::pEven);
  }
  // A provisional name, used in error messages until Ativar adds the brand and model read from the
  // printer.
  ModeloStr = "FiscNET";
  PaginaDeCodigo = 850;
  Colunas = 57;
  MFD = true;
  Termica = true;
  IdentificaConsumidorRodape = true;
  const std::string e(1, ESC);
  CodigosFormatacao = {e + "E1", e + "E0", e + "E", e + "F", e + "!(", e + "!\x01", e + "!\x02",
                       e + "W1", e + "W0", "\x1E", "\x0C"};
}

TVozuECFFiscNET::~TVozuECFFiscNET() = default;

// ---------------------------------------------------------------- link

std::string TVozuECFFiscNET::EnviaComando_ECF(const std::string& cmd) {
  // Two ways in: an empty cmd sends what the caller has built in FiscNETComando, while text such
  // as "Name;param" builds it here, with one parameter per line after the first semicolon. Those
  // lines are added as they are, without the escaping of AddParamString. The answer is left in
  // FiscNETResposta; the return value is always empty.
  if (!cmd.empty()) {
    const size_t p = cmd.find(';');
    FiscNETComando.SetNomeComando(cmd.substr(0, p));
    if (p != std::string::npos) {
      TStringList linhas;
      linhas.SetText(cmd.substr(p + 1));
      for (int i = 0; i < linhas.Count(); ++i)
        if (!linhas[i].empty()) FiscNETComando.Params.push_back(linhas[i]);
    }
  }
  // Built once before the loop, so a repeated transmission carries the same sequence number.
  const std::string pacote = FiscNETComando.GetComando();
  ComandoEnviado.clear();
  RespostaComando.clear();
  // The old answer is cleared first, so a failed exchange cannot be read as if it had answered.
  FiscNETResposta.SetResposta("");

  const int32_t anterior = TimeOut();
  // The destructor puts the timeout back on every way out, including the exceptions below.
  struct Restaura {
    TVozuECFFiscNET& d;
    int32_t t;
    ~Restaura() { d.SetTimeOut(t); }
  } restaura{*this, anterior};
  // A command can only lengthen the wait: a request for 15 raises a current 5 but leaves a current
  // 30 alone.
  if (FiscNETComando.TimeOut > anterior) SetTimeOut(FiscNETComando.TimeOut);

  vero::devices::TVozuDevice& dev = *Device();
  dev.Serial().DeadlockTimeout = 2000;
  dev.Limpar();
  // Repeats until a transmission is accepted; apart from that, only an exception from inside ends
  // the loop. Each attempt starts with a cleared device.
  while (ComandoEnviado.empty()) {
    dev.Limpar();
    if (TransmiteComando(pacote)) ComandoEnviado = pacote;
  }
  LeResposta();

  std::string erro;
  // A malformed answer and an error code from the printer both end up in erro, so they share the
  // handling below. Only codes above zero count as errors.
  try {
    FiscNETResposta.SetResposta(RespostaComando);
    if (FiscNETResposta.CodRetorno > 0)
      erro = "Erro: " + std::to_string(FiscNETResposta.CodRetorno) + " - " + FiscNETResposta.Valor("NomeErro") +
             "\n" + FiscNETResposta.Valor("Circunstancia");
  } catch (const std::exception& e) {
    erro = std::string("Resposta do ECF inválida\r\n") + e.what();
  }
  if (!erro.empty()) {
    // Paper-out raises the event and then returns like a normal call. A register reader that finds
    // no value in that answer gives its own default, such as 0 from LeInteiro.
    if (SemPapel(FiscNETResposta.CodRetorno)) {
      DoOnErrorSemPapel();
      return "";
    }
    // The printer's error name and code are part of this message. GetArredonda,
    // GetParamDescontoISSQN and GetDataHoraUltimaReducaoZ search it for them, so its content
    // matters beyond display.
    throw EVozuECFSemResposta("Erro retornado pela Impressora: " + ModeloStr + "\r\n\r\n" + erro);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(IntervaloAposComando));
  return "";
}

bool TVozuECFFiscNET::VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) {
  // A closing brace alone is not enough, since a parameter may contain one. A complete answer also
  // has at least three semicolons: after the sequence, after the code and before the size.
  if (Retorno.empty() || Retorno.back() != '}') return false;
  int n = 0;
  for (char c : Retorno)
    if (c == ';') ++n;
  return n >= 3;
}

void TVozuECFFiscNET::Ativar() {
  if (Device() && !Device()->EhPortaSerial())
    throw EVozuECFErro("A impressora: " + ModeloStr + " requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
  TVozuECFClass::Ativar();
  // Cached values are dropped on each activation, so those of a printer used earlier are not taken
  // for this one's.
  CacheNumVersao.clear();
  CacheNumECF.clear();
  CacheNumLoja.clear();
  ComandoVendeItem.clear();
  Marca.clear();
  Modelo.clear();
  // -1 marks the rounding register as not read yet; see GetArredonda.
  CacheArredondamento = -1;
  PrimeiroIndiceFormaPagamento = 99;
  PrimeiroIndiceNaoFiscal = 99;
  SetDecimaisQtd(3);
  SetDecimaisPreco(3);
  try {
    // The first exchange, which also fills CacheNumVersao. Later error handlers decide by that
    // cached version, so it has to be read before them.
    if (GetNumVersao().empty()) throw EVozuECFNaoInicializado("Erro inicializando a impressora " + ModeloStr);
    GetPAF();
    Marca = LeTexto("Marca");
    ModeloStr = "FiscNET: " + Marca;
    // Lowered only after ModeloStr has taken the brand in its original spelling.
    Marca = LowerCase(Trim(Marca));
    Modelo = LeTexto("Modelo");
    ModeloStr += " - " + Modelo;
    // The list of 48-column models is searched for Modelo as a piece of text, so part of an entry
    // matches as well. An empty model is excluded because searching for an empty string always
    // succeeds. Models that match nothing keep the current Colunas.
    if (Modelo == "TPF2001")
      Colunas = 40;
    else if ((!Modelo.empty() &&
              std::string("X5|3202DT|ELGIN FIT|ELGIN K|URANO/1FIT LOGGER|ZPM/1FIT LOGGER").find(Modelo) !=
                  std::string::npos) ||
             LowerCase(Modelo).find("simulador") != std::string::npos)
      Colunas = 48;
  } catch (...) {
    // Closes what the base activation opened, then passes on the original exception.
    Desativar();
    throw;
  }
}

// ---------------------------------------------------------------- registers

int64_t TVozuECFFiscNET::LeInteiro(const std::string& Registrador) {
  FiscNETComando.SetNomeComando("LeInteiro");
  FiscNETComando.AddParamString("NomeInteiro", Registrador);
  EnviaComando("");
  int64_t n = 0;
  // A missing or malformed value gives 0, which the caller cannot tell from a counter that really
  // is zero.
  return Numero(Trim(FiscNETResposta.Valor("ValorInteiro")), n) ? n : 0;
}

std::string TVozuECFFiscNET::LeTexto(const std::string& Registrador) {
  FiscNETComando.SetNomeComando("LeTexto");
  FiscNETComando.AddParamString("NomeTexto", Registrador);
  EnviaComando("");
  return FiscNETResposta.Valor("ValorTexto");
}

double TVozuECFFiscNET::LeMoeda(const std::string& Registrador) {
  FiscNETComando.SetNomeComando("LeMoeda");
  FiscNETComando.AddParamString("NomeDadoMonetario", Registrador);
  EnviaComando("");
  // Thousands points are removed and the decimal comma is left for the conversion: "1.234,56"
  // becomes "1234,56". Text that cannot be converted gives 0.
  return vero::foundation::TextoParaFloatDef(Troca(Trim(FiscNETResposta.Valor("ValorMoeda")), ".", ""), 0);
}

bool TVozuECFFiscNET::LeIndicador(const std::string& Indicador, bool ValorTexto) {
  FiscNETComando.SetNomeComando("LeIndicador");
  FiscNETComando.AddParamString("NomeIndicador", Indicador);
  EnviaComando("");
  // ValorTexto chooses which field of the answer is examined; only an exact "1" counts as true.
  return FiscNETResposta.Valor(ValorTexto ? "ValorTextoIndicador" : "ValorNumericoIndicador") == "1";
}

std::string TVozuECFFiscNET::Contador(const std::string& Registrador, int Digitos) {
  // Pads with zeros on the left, so a COO of 42 with six digits is returned as "000042".
  return vero::foundation::IntToStrZero(LeInteiro(Registrador), Digitos);
}

std::string TVozuECFFiscNET::GetNumCupom() { return Contador("COO", 6); }
std::string TVozuECFFiscNET::GetNumCCF() { return Contador("CCF", 6); }
std::string TVozuECFFiscNET::GetNumReducoesZRestantes() { return Contador("CRZRestantes", 6); }
std::string TVozuECFFiscNET::GetNumCRO() { return Contador("CRO", 6); }
std::string TVozuECFFiscNET::GetNumGRG() { return Contador("GRG", 6); }
std::string TVozuECFFiscNET::GetNumGNF() { return Contador("GNF", 6); }
std::string TVozuECFFiscNET::GetNumCDC() { return Contador("CDC", 6); }
std::string TVozuECFFiscNET::GetNumCFC() { return Contador("CFC", 6); }
std::string TVozuECFFiscNET::GetNumCRZ() { return Contador("CRZ", 6); }
std::string TVozuECFFiscNET::GetNumCOOInicial() { return Contador("COOInicioDia", 6); }
int32_t TVozuECFFiscNET::GetNumUltimoItem() {
  return static_cast<int32_t>(LeInteiro("ContadorDocUltimoItemVendido"));
}
std::string TVozuECFFiscNET::GetNumLoja() {
  // Read once per activation, like the ECF number below; Ativar empties both.
  if (CacheNumLoja.empty()) CacheNumLoja = Contador("Loja", 3);
  return CacheNumLoja;
}
std::string TVozuECFFiscNET::GetNumECF() {
  if (CacheNumECF.empty()) CacheNumECF = Contador("ECF", 5);
  return CacheNumECF;
}
std::string TVozuECFFiscNET::GetUsuarioAtual() { return Contador("ContadorProprietarios", 3); }
std::string TVozuECFFiscNET::GetNumVersao() {
  // An empty answer is not remembered, so the next call asks the printer again.
  if (CacheNumVersao.empty()) CacheNumVersao = LeTexto("VersaoSW");
  return CacheNumVersao;
}
std::string TVozuECFFiscNET::GetNumSerie() { return Trim(LeTexto("NumeroSerieECF")); }
std::string TVozuECFFiscNET::GetNumSerieMFD() { return LeTexto("NumeroSerieMFD"); }
std::string TVozuECFFiscNET::GetCNPJ() { return LeTexto("CNPJ"); }
std::string TVozuECFFiscNET::GetIE() { return LeTexto("IE"); }
std::string TVozuECFFiscNET::GetIM() { return LeTexto("IM"); }
std::string TVozuECFFiscNET::GetCliche() { return LeTexto("Cliche"); }
std::string TVozuECFFiscNET::GetPAF() {
  // Ativar calls this for the stored IdentificacaoPAF and ignores the returned text.
  IdentificacaoPAF = LeTexto("TextoLivre");
  return IdentificacaoPAF;
}
std::string TVozuECFFiscNET::GetSubModeloECF() { return Modelo; }
double TVozuECFFiscNET::GetSubTotal() { return LeMoeda("TotalDocLiquido"); }
double TVozuECFFiscNET::GetTotalPago() { return LeMoeda("TotalDocValorPago"); }
double TVozuECFFiscNET::GetGrandeTotal() { return LeMoeda("GT"); }
double TVozuECFFiscNET::GetVendaBruta() { return LeMoeda("TotalDiaVendaBruta"); }
double TVozuECFFiscNET::GetTotalTroco() { return LeMoeda("TotalDiaTroco"); }
double TVozuECFFiscNET::GetTotalAcrescimos() { return LeMoeda("TotalDiaAcrescimos"); }
double TVozuECFFiscNET::GetTotalCancelamentos() { return LeMoeda("TotalDiaCancelamentosIcms"); }
double TVozuECFFiscNET::GetTotalDescontos() { return LeMoeda("TotalDiaDescontos"); }
double TVozuECFFiscNET::GetTotalSubstituicaoTributaria() { return LeMoeda("TotalDiaSubstituicaoTributariaICMS"); }
double TVozuECFFiscNET::GetTotalNaoTributado() { return LeMoeda("TotalDiaNaoTributadoICMS"); }
double TVozuECFFiscNET::GetTotalIsencao() { return LeMoeda("TotalDiaIsencaoICMS"); }
double TVozuECFFiscNET::GetTotalAcrescimosISSQN() { return LeMoeda("TotalDiaAcrescimosISSQN"); }
double TVozuECFFiscNET::GetTotalCancelamentosISSQN() { return LeMoeda("TotalDiaCancelamentosISSQN"); }
double TVozuECFFiscNET::GetTotalDescontosISSQN() { return LeMoeda("TotalDiaDescontosISSQN"); }
double TVozuECFFiscNET::GetTotalIsencaoISSQN() { return LeMoeda("TotalDiaIsencaoISSQN"); }
double TVozuECFFiscNET::GetTotalNaoTributadoISSQN() { return LeMoeda("TotalDiaNaoTributadoISSQN"); }
double TVozuECFFiscNET::GetTotalSubstituicaoTributariaISSQN() {
  return LeMoeda("TotalDiaSubstituicaoTributariaISSQN");
}
double TVozuECFFiscNET::GetTotalAcrescimosOPNF() { return LeMoeda("TotalDiaAcrescimosNaoFiscais"); }
double TVozuECFFiscNET::GetTotalCancelamentosOPNF() { return LeMoeda("TotalDiaCancelamentosNaoFiscais"); }
double TVozuECFFiscNET::GetTotalDescontosOPNF() { return LeMoeda("TotalDiaDescontosNaoFiscais"); }

// ---------------------------------------------------------------- state

TVozuECFEstado TVozuECFFiscNET::GetEstado() {
  using E = TVozuECFEstado;
  // Set before anything is read, so if a register read throws, the state is not left at an earlier
  // value.
  SetEstado(E::estNaoInicializada);
  if (!Ativo()) return Estado();
  E e = E::estDesconhecido;
  // The codes are powers of two but are compared whole, so a combination of them falls to the
  // default and stays unknown.
  switch (LeInteiro("EstadoFiscal")) {
    case 1: e = E::estLivre; break;
    case 2: e = E::estVenda; break;
    case 4:
    case 8:
    case 16: e = E::estPagamento; break;
    case 32:
    case 64: e = E::estRelatorio; break;
    case 128: e = E::estNaoFiscal; break;
    default: break;
  }
  // While the driver is in payment, a printer that still reports a sale is treated as being in
  // payment.
  if (EmPagamento && e == E::estVenda) e = E::estPagamento;
  // The indicators are consulted only when the fiscal state is unknown or free. Blocked is tested
  // first, so a value of 160, with both 32 and 128 set, gives estBloqueada.
  if (e == E::estDesconhecido || e == E::estLivre) {
    const int64_t ind = LeInteiro("Indicadores");
    if (ind & 32)
      e = E::estBloqueada;
    else if (ind & 128)
      e = E::estRequerZ;
  }
  SetEstado(e);
  return e;
}

bool TVozuECFFiscNET::GetGavetaAberta() { return LeIndicador("SensorGaveta"); }
bool TVozuECFFiscNET::GetChequePronto() { return LeIndicador("SensorCheque"); }

bool TVozuECFFiscNET::GetArredonda() {
  if (CacheArredondamento < 0) {
    try {
      CacheArredondamento = static_cast<int32_t>(LeInteiro("Arredondamento"));
    } catch (const std::exception& e) {
      // A printer without the register does not round; not asked again.
      if (std::string(e.what()).find("ErroProtNomeRegistrador") == std::string::npos) throw;
      // 1 makes the result below false and, being no longer negative, stops further reads. Other
      // errors are rethrown and leave the cache at -1, so the next call tries again.
      CacheArredondamento = 1;
    }
  }
  return CacheArredondamento == 0 || CacheArredondamento == 2;
}

bool TVozuECFFiscNET::GetParamDescontoISSQN() {
  try {
    return LeInteiro("PermiteISS") == 15;
  } catch (const std::exception& e) {
    // Only the error for an unknown register means "not permitted"; a link failure must still
    // reach the caller.
    if (std::string(e.what()).find("ErroProtNomeRegistrador") == std::string::npos) throw;
    return false;
  }
}

TVozuECFTipoDocumento TVozuECFFiscNET::GetTipoUltimoDocumento() {
  using D = TVozuECFTipoDocumento;
  // Several codes share one document type. Codes not listed, including the 0 of an unreadable
  // answer, give docNenhum.
  switch (LeInteiro("TipoUltimoDocEmitido")) {
    case 1: return D::docLX;
    case 2: return D::docRZ;
    case 3: return D::docCF;
    case 4:
    case 5:
    case 6: return D::docCNF;
    case 7:
    case 8: return D::docCFCancelamento;
    case 9: return D::docCNFCancelamento;
    case 10: return D::docCupomAdicional;
    case 11: return D::docLMF;
    case 12:
    case 13:
    case 14: return D::docCCD;
    case 15: return D::docRG;
    case 16: return D::docEstornoPagto;
    case 17: return D::docEstornoCCD;
    default: return D::docNenhum;
  }
}

bool TVozuECFFiscNET::GetPoucoPapel() {
  try {
    return LeIndicador("SensorPoucoPapel");
  } catch (const std::exception&) {
    if (CacheNumVersao == "01.00.01") return false;  // that version has no such sensor
    throw;
  }
}

bool TVozuECFFiscNET::GetHorarioVerao() {
  try {
    return LeIndicador("HorarioVerao");
  } catch (const std::exception&) {
    // Uses the cached version directly, because GetNumVersao could send another command from
    // inside the handler.
    if (CacheNumVersao == "01.00.01") return false;
    throw;
  }
}

namespace {

TDateTime Data(const std::string& v) {
  int d = 0, m = 0, a = 0;
  TDateTime r = 0;
  // All three numbers must be present and form a real date, so an empty answer and "31/02/2024"
  // both throw.
  if (std::sscanf(v.c_str(), "%d/%d/%d", &d, &m, &a) != 3 || !TryEncodeDate(a, m, d, r))
    throw EVozuECFErro("Data inválida: " + v);
  return r;
}

TDateTime ComHora(TDateTime AData, const std::string& h) {
  // Reads two digits at a fixed position: "14:05:09" gives 14, 5 and 9 from positions 0, 3 and 6.
  // The separators are not checked, but "14:05" throws because the seconds are missing.
  const auto parte = [&](size_t p) {
    int n = 0;
    if (h.size() < p + 2 || !TryStrToInt(h.substr(p, 2), n)) throw EVozuECFErro("Hora inválida: " + h);
    return n;
  };
  TDateTime t = 0;
  if (!TryEncodeTime(parte(0), parte(3), parte(6), 0, t)) throw EVozuECFErro("Hora inválida: " + h);
  // The whole part of a TDateTime is the day and the fraction is the time, so any time already in
  // AData is cut off first: 45000.25 with noon gives 45000.5.
  return std::floor(AData) + t;
}

}  // namespace

TDateTime TVozuECFFiscNET::GetDataHora() {
  FiscNETComando.SetNomeComando("LeData");
  FiscNETComando.AddParamString("NomeData", "Data");
  EnviaComando("");
  // The date must be converted before the time is requested, since the next command replaces
  // FiscNETResposta.
  const TDateTime d = Data(FiscNETResposta.Valor("ValorData"));
  std::string h;
  try {
    FiscNETComando.SetNomeComando("LeHora");
    FiscNETComando.AddParamString("NomeHora", "Hora");
    EnviaComando("");
    h = FiscNETResposta.Valor("ValorHora");
  } catch (const std::exception&) {
    if (CacheNumVersao != "01.00.01") throw;
    h = FormatDateTime("hh:nn:ss", Now());  // that version keeps no clock register
  }
  return ComHora(d, h);
}

TDateTime TVozuECFFiscNET::GetDataMovimento() {
  FiscNETComando.SetNomeComando("LeIndicador");
  FiscNETComando.AddParamString("NomeIndicador", "DiaAberto");
  // Set after SetNomeComando, which resets it to zero, and valid for this one command.
  FiscNETComando.TimeOut = 15;
  EnviaComando("");
  // Taken out of the answer now because the LeIndicador call on the next line overwrites it.
  const bool aberto = FiscNETResposta.Valor("ValorTextoIndicador") == "1";
  const bool fechado = LeIndicador("DiaFechado", true);
  FiscNETComando.SetNomeComando("LeData");
  // While the day is open or already closed, the movement belongs to its opening date; otherwise
  // the printer's current date is used.
  FiscNETComando.AddParamString("NomeData", aberto || fechado ? "DataAbertura" : "Data");
  EnviaComando("");
  return Data(FiscNETResposta.Valor("ValorData"));
}

TDateTime TVozuECFFiscNET::GetDataHoraUltimaReducaoZ() {
  // The registers are indexed by reduction number, so after reduction 57 the names are
  // DataReducao[57] and HoraReducao[57].
  const std::string n = std::to_string(NumeroCRZ());
  FiscNETComando.SetNomeComando("LeData");
  FiscNETComando.AddParamString("NomeData", "DataReducao[" + n + "]");
  EnviaComando("");
  const TDateTime d = Data(FiscNETResposta.Valor("ValorData"));
  try {
    FiscNETComando.SetNomeComando("LeHora");
    FiscNETComando.AddParamString("NomeHora", "HoraReducao[" + n + "]");
    EnviaComando("");
  } catch (const std::exception& e) {
    // Error 11000 is the only one accepted here, and the result is then the date at midnight.
    if (std::string(e.what()).find("11000") == std::string::npos) throw;
    return d;  // the printer keeps no time for that reduction
  }
  return ComHora(d, FiscNETResposta.Valor("ValorHora"));
}

int32_t TVozuECFFiscNET::NumeroCRZ() {
  int n = 0;
  EcfOwner* dono = Dono();
  // The owner's number is preferred when there is an owner; otherwise the printer is asked. Text
  // that is no number gives 0.
  return TryStrToInt(Trim(dono ? dono->NumCRZ() : GetNumCRZ()), n) ? n : 0;
}

// ---------------------------------------------------------------- Z data

namespace {

// A field of the Z text, trimmed.
std::string Campo(const std::string& T, size_t APos, size_t ATam) { return Trim(T.substr(APos - 1, ATam)); }

// A money field of the Z text: cents; a field that is no number (blank or
// not) is -1 (so the total stays "not reported") unless ADefault is given.

double CampoMoeda(const std::string& T, size_t APos, size_t ATam, double ADefault = -1) {
  // Positions count from 1. A field must fit entirely: in a text of 50 characters, 14 characters
  // from position 37 are the last that do. The check also keeps substr from throwing on a short
  // text.
  if (APos == 0 || APos - 1 + ATam > T.size()) return ADefault;
  int64_t v = 0;
  // "Not reported" is -1 itself: -1 cent would be written out as a total.
  if (!Numero(Campo(T, APos, ATam), v)) return ADefault;
  return static_cast<double>(v) / 100.0;
}

bool CampoInteiro(const std::string& T, size_t APos, size_t ATam, int64_t& AValor) {
  if (APos == 0 || APos - 1 + ATam > T.size()) return false;
  // AValor keeps its old content when this fails, so callers must look at the result first.
  return Numero(Campo(T, APos, ATam), AValor);
}

// "ddmmyy" at APos; false when no valid date.
bool CampoData(const std::string& T, size_t APos, TDateTime& AData) {
  int64_t d = 0, m = 0, a = 0;
  if (!CampoInteiro(T, APos, 2, d) || !CampoInteiro(T, APos + 2, 2, m) || !CampoInteiro(T, APos + 4, 2, a))
    return false;
  // Two-digit years are placed after 2000: "050324" is 5 March 2024.
  return TryEncodeDate(static_cast<int>(a + 2000), static_cast<int>(m), static_cast<int>(d), AData);
}

}  // namespace

std::string TVozuECFFiscNET::GetDadosUltimaReducaoZ() {
  InicializaDadosReducaoZ();
  TVozuECFDadosRZ& rz = DadosReducaoZClass();
  TVozuECFAliquotas& aliquotas = Aliquotas();
  TVozuECFComprovantesNaoFiscais& naoFiscais = ComprovantesNaoFiscais();
  EcfOwner* dono = Dono();
  const auto guarda = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception&) {
      // a register this printer does not give stays "not reported"
    }
  };
  // Declared outside the guarded steps because the gross sales register below is indexed with it;
  // it stays 0 if the number cannot be read.
  int32_t n = 0;
  guarda([&] {
    n = NumeroCRZ();
    rz.NumCRZ = n;
  });
  guarda([&] {
    int c = 0;
    rz.NumCRO = TryStrToInt(Trim(dono ? dono->NumCRO() : GetNumCRO()), c) ? c : 0;
  });
  // Registers are read first and the Z text is applied afterwards, so fields found in both take
  // the value from the text.
  guarda([&] { rz.DataHoraEmissao = GetDataHoraUltimaReducaoZ(); });
  guarda([&] { rz.VendaBruta = LeMoeda("VendaBrutaReducao[" + std::to_string(n) + "]"); });

  // Not guarded, unlike the reads above: without this text the whole call fails.
  const std::string T = LeTexto("DadosUltimaReducaoZ");
  int64_t v = 0;
  // The trimmed length selects between two layouts with different positions, but the fields are
  // still cut from the untrimmed T.
  if (Trim(T).size() == 468) {
    if (CampoInteiro(T, 451, 6, v)) rz.NumCOO = static_cast<int32_t>(v);
    TDateTime d = 0;
    // The last six of the 468 characters. In this layout the date replaces the emission date and
    // time read earlier.
    if (CampoData(T, 463, d)) {
      rz.DataHoraEmissao = d;
      rz.SetDataMovimento(d);
    }
    rz.GrandeTotal = CampoMoeda(T, 3, 18);
    rz.TotalCancelamentos = CampoMoeda(T, 21, 14);
    rz.TotalDescontos = CampoMoeda(T, 35, 14);
    rz.TotalAcrescimos = CampoMoeda(T, 63, 14);
    rz.VendaBruta = CampoMoeda(T, 77, 14);
    rz.TotalSubstituicaoTributaria = CampoMoeda(T, 395, 14);
    rz.TotalIsencao = CampoMoeda(T, 409, 14);
    rz.TotalNaoTributado = CampoMoeda(T, 423, 14);
    rz.VendaLiquida = rz.VendaBruta - rz.TotalDescontos - rz.TotalCancelamentos;
    rz.TotalISSQN = 0;
    for (int i = 0; i < aliquotas.Count(); ++i) {
      // A copy, so the total from the Z text does not overwrite the one in the driver's own rate
      // list. The new object is handed to rz and not deleted here.
      auto* a = new TVozuECFAliquota();
      a->Assign(*aliquotas[i]);
      // Totals follow each other in list order, 14 characters each: 155, 169, 183 and so on. A
      // field that is missing or blank counts as 0.
      a->Total = CampoMoeda(T, 155 + 14 * static_cast<size_t>(i), 14, 0);
      rz.AdicionaAliquota(a);
    }
  } else {
    rz.GrandeTotal = CampoMoeda(T, 3, 18);
    rz.TotalCancelamentos = CampoMoeda(T, 21, 14);
    rz.TotalDescontos = CampoMoeda(T, 35, 14);
    for (int i = 0; i < aliquotas.Count(); ++i) {
      int k = i;
      // Here the rate's own index selects the field; the list position is used when the index is
      // not a number.
      if (!TryStrToInt(Trim(aliquotas[i]->Indice), k)) k = i;
      auto* a = new TVozuECFAliquota();
      a->Assign(*aliquotas[i]);
      // There are 16 fields. The last, k = 15, starts at 323 and ends at 336, right before the tax
      // substitution total at 337.
      a->Total = k >= 0 && k < 16 ? CampoMoeda(T, 113 + 14 * static_cast<size_t>(k), 14, 0) : 0;
      rz.AdicionaAliquota(a);
    }
    rz.TotalSubstituicaoTributaria = CampoMoeda(T, 337, 14);
    rz.TotalIsencao = CampoMoeda(T, 351, 14);
    rz.TotalNaoTributado = CampoMoeda(T, 365, 14);
    // Nine totals of 14 characters from 407 end at 532, and the nine counters of 4 characters
    // start at 533. Further receipt kinds have no place in this layout and are left out.
    for (int i = 0; i < naoFiscais.Count() && i < 9; ++i) {
      auto* c = new TVozuECFComprovanteNaoFiscal();
      c->Assign(*naoFiscais[i]);
      c->Total = CampoMoeda(T, 407 + 14 * static_cast<size_t>(i), 14, 0);
      c->Contador = CampoInteiro(T, 533 + 4 * static_cast<size_t>(i), 4, v) ? static_cast<int32_t>(v) : 0;
      rz.TotalizadoresNaoFiscais().Add(c);
    }
    // The tail of this layout is optional, so each field is set only when the text is long enough
    // to reach it; otherwise the earlier value remains.
    if (T.size() > 569) rz.NumCOO = CampoInteiro(T, 569, 6, v) ? static_cast<int32_t>(v) : 0;
    if (T.size() > 587) {
      TDateTime d = 0;
      rz.SetDataMovimento(CampoData(T, 583, d) ? d : 0);
    }
    if (T.size() > 589) rz.TotalAcrescimos = CampoMoeda(T, 589, 14);
  }
  // Runs once the fields of either layout are filled in, and before the result text is built from
  // them.
  rz.CalculaValoresVirtuais();
  return rz.MontaDadosReducaoZ();
}

std::unique_ptr<TVozuECFClass> CriarECFFiscNET(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFFiscNET>(AOwner);
}

}  // namespace vero::fiscal_printer
