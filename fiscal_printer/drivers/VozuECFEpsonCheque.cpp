// The Epson driver's cheque printing with per-bank layouts, CMC7 reading,
// and the fiscal-memory readings over the serial link.

#include <chrono>
#include <thread>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

// Prints cheques using a layout per bank, reads the CMC7 line and fetches fiscal-memory reports on
// paper or as text lines. Each operation prepares a command, adds its parameters in fixed order
// and sends it, then works from the shared EpsonResposta, which the next command replaces. Cheque
// printing and CMC7 reading poll the printer with command 0001 and decide by status bits, giving
// up at a time limit.
const char* const kLayoutPadrao = "840,290,500,330,14,19,37,840,476,240,150,840,205,840,247";
// Widths of the 15 fields in order. They add up to 42 digits, exactly the length of the default
// layout without its commas.
constexpr int kLarguras[15] = {3, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};

void Espera(int32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }

// Bits are counted from 0 at the low end, so bit 5 is 0x20.
bool Bit(int32_t AValor, int ABit) { return (AValor >> ABit) & 1; }

}  // namespace

// One cheque layout: 15 fixed-width digit fields read from a line of
// digits laid over 45 blanks.
struct TPosicaoCheque {
  std::string Campos[15];
  explicit TPosicaoCheque(const std::string& ADigitos) {
    std::string area(45, ' ');
    // Source and target have the same length, so the area stays at 45 characters and the slicing
    // below never runs past it. A short line leaves blanks in its missing fields.
    area.replace(0, std::min<size_t>(ADigitos.size(), 45), ADigitos.substr(0, 45));
    size_t pos = 0;
    for (int i = 0; i < 15; ++i) {
      Campos[i] = area.substr(pos, static_cast<size_t>(kLarguras[i]));
      pos += static_cast<size_t>(kLarguras[i]);
    }
  }
};

void TVozuECFEpson::ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                                  const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  // Models without cheque support return silently, with nothing sent.
  if (!PossuiCheque) return;
  TStringList layouts;
  const std::string arq =
      ArqPosCheque.find('/') == std::string::npos ? vero::foundation::ApplicationPath() + ArqPosCheque : ArqPosCheque;
  if (FileExists(arq)) layouts.LoadFromFile(arq);
  // Makes sure the fallback entry exists, in memory only, when the file is absent or does not
  // define it; a "000" line in the file takes precedence.
  if (layouts.IndexOfName("000") < 0) layouts.Add(std::string("000=") + kLayoutPadrao);
  const std::string banco = vero::foundation::Poem_Zeros(Banco, 3);
  std::string valor = layouts.Values(layouts.IndexOfName(banco) >= 0 ? banco : "000");
  // Once the commas are gone only the widths separate the fields, so each number needs its leading
  // zeros: "84" in place of "084" would shift all that follow.
  const TPosicaoCheque pos(vero::foundation::RemoveString(",", valor));

  Prepara("0502");
  Envia();
  Prepara("EE18");
  EpsonComando.AddParamString("01");
  // The last six fields go first, under EE18; the first nine follow under EE1A. With the default
  // layout this sends 240,150,840,205,840,247. Both precede EE10, which carries the cheque's data.
  for (int i = 9; i < 15; ++i) EpsonComando.AddParamString(pos.Campos[i]);
  Envia();
  Prepara("EE1A", "0001");
  EpsonComando.AddParamString("01");
  for (int i = 0; i < 9; ++i) EpsonComando.AddParamString(pos.Campos[i]);
  Envia();
  Prepara("EE10");
  EpsonComando.AddParamString("01");
  // The amount goes as a whole number scaled by the price decimals: 150.25 with two decimals is
  // sent as "15025".
  EpsonComando.AddParamDouble(Valor, DecimaisPreco());
  EpsonComando.AddParamString(Favorecido.substr(0, 40));
  EpsonComando.AddParamString(Cidade.substr(0, 30));
  EpsonComando.AddParamString(Observacao);
  EpsonComando.AddParamString("");
  EpsonComando.AddParamDateTime(Data, 'D');
  Envia();

  // Waits while the printer holds the cheque; a printer stuck there ends
  // at the time-out instead of hanging the caller.
  const auto limite = TVozuECFRelogio::now() + std::chrono::seconds(std::max<int32_t>(TimeOut(), 1) * 10);
  Espera(300);
  Prepara("0001");
  Envia();
  // Waiting goes on only if printer status bit 9 is set and bit 10 clear; any other combination
  // returns at once.
  if (!Bit(EpsonResposta.StatusImpressora, 9) || Bit(EpsonResposta.StatusImpressora, 10)) return;
  for (;;) {
    Espera(300);
    Prepara("0001");
    Envia();
    // The loop watches the fiscal status instead and ends when bits 5 and 6 are both clear. This
    // is tested before the limit, so a printer that finishes in the last round is not reported as
    // timed out.
    if (!Bit(EpsonResposta.StatusFiscal, 5) && !Bit(EpsonResposta.StatusFiscal, 6)) return;
    if (TVozuECFRelogio::now() >= limite)
      throw EVozuECFTimeOut("Impressora " + ModeloStr + " não concluiu a impressão do cheque");
  }
}

void TVozuECFEpson::CancelaImpressaoCheque() {
  if (!PossuiCheque) return;
  Prepara("EE12");
  Envia();
  ZeraCache(true);
}

// Asks the printer on every call; both bits must be set.
bool TVozuECFEpson::GetChequePronto() {
  Prepara("0001");
  Envia();
  return Bit(EpsonResposta.StatusImpressora, 5) && Bit(EpsonResposta.StatusImpressora, 6);
}

std::string TVozuECFEpson::LeituraCMC7() {
  if (!PossuiCMC7) return "";
  Prepara("0721");
  EpsonComando.AddParamInteger(1);
  EpsonComando.AddParamString("N");
  EpsonComando.AddParamString("N");
  Envia();
  // The limit is ten times the time-out with a floor of ten seconds, so a time-out of 3 allows 30
  // seconds.
  const auto limite = TVozuECFRelogio::now() + std::chrono::seconds(std::max<int32_t>(TimeOut(), 1) * 10);
  Prepara("0001");
  Envia();
  while (Bit(EpsonResposta.StatusImpressora, 9) && Bit(EpsonResposta.StatusImpressora, 10)) {
    if (TVozuECFRelogio::now() >= limite)
      throw EVozuECFTimeOut("Impressora " + ModeloStr + " não concluiu a leitura do CMC7");
    Prepara("0001");
    Envia();
    // Bit 4 ends the wait early, even while bits 9 and 10 are still set.
    if (Bit(EpsonResposta.StatusImpressora, 4)) break;
  }
  Prepara("0724");
  Envia();
  // Copied before 0722 is sent, because that answer replaces the one holding the text.
  const std::string r = Campo(0);
  Prepara("0722");
  Envia();
  return r;
}

// ---------------------------------------------------------------- fiscal-memory readings

void TVozuECFEpson::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada) {
  // The extension selects the kind of range and the simplified form. Four parameters are sent
  // either way: the reduction numbers, then the dates, with the unused pair left empty.
  Prepara("0910", Simplificada ? "0002" : "0000");
  EpsonComando.AddParamInteger(ReducaoInicial);
  EpsonComando.AddParamInteger(ReducaoFinal);
  EpsonComando.AddParamString("");
  EpsonComando.AddParamString("");
  Envia();
  ZeraCache(true);
}

void TVozuECFEpson::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool Simplificada) {
  Prepara("0910", Simplificada ? "0003" : "0001");
  EpsonComando.AddParamString("");
  EpsonComando.AddParamString("");
  EpsonComando.AddParamDateTime(DataInicial, 'D');
  EpsonComando.AddParamDateTime(DataFinal, 'D');
  Envia();
  ZeraCache(true);
}

// Sends the first request, then repeats the continuation extension with the same parameters while
// the last field of the answer is "S". The fields before it are the lines: L1, L2, "S" adds two
// lines and asks for more.
void TVozuECFEpson::LeituraMFSerial(const std::string& APrimeiro, const std::string& AProximo,
                                    const std::vector<std::string>& AParams, TStringList& Linhas) {
  const auto Comando = [&](const std::string& AExtensao) {
    Prepara("0910", AExtensao);
    for (const auto& p : AParams) EpsonComando.AddParamString(p);
    Envia();
  };
  Comando(APrimeiro);
  Espera(200);
  // Cleared only after the first request has succeeded, so a failure there reaches the caller with
  // the list untouched.
  Linhas.Clear();
  while (EpsonResposta.Params.size() > 1) {
    const size_t n = EpsonResposta.Params.size();
    for (size_t i = 0; i + 1 < n; ++i) Linhas.Add(EpsonResposta.Params[i]);
    if (EpsonResposta.Params[n - 1] != "S") break;
    try {
      Comando(AProximo);
    } catch (const std::exception&) {
      // A failed continuation ends the reading with the lines gathered so far, and the caller gets
      // no exception.
      break;
    }
  }
}

void TVozuECFEpson::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                               bool Simplificada) {
  // Each continuation extension is its first one plus 4: 0008 goes with 000C, 000A with 000E. The
  // date variant follows the same pattern.
  LeituraMFSerial(Simplificada ? "000A" : "0008", Simplificada ? "000E" : "000C",
                  {std::to_string(ReducaoInicial), std::to_string(ReducaoFinal), "", ""}, Linhas);
}

void TVozuECFEpson::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                               bool Simplificada) {
  LeituraMFSerial(Simplificada ? "000B" : "0009", Simplificada ? "000F" : "000D",
                  {"", "", FormatDateTime("ddmmyyyy", DataInicial), FormatDateTime("ddmmyyyy", DataFinal)}, Linhas);
}

}  // namespace vero::fiscal_printer
