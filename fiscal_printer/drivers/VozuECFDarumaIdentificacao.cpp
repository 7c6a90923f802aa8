// The Daruma driver's owner and printer identity, dates of the software
// basic, business day and last Z, operator, text decoding, paper cut and
// the copies of a linked receipt.

#include <chrono>
#include <thread>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDarumaInterno.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace daruma;
using vero::foundation::IntToStrZero;

namespace {

std::string Esc(char c) { return std::string(1, ESC) + c; }
std::string Trecho(const std::string& s, size_t APos, size_t ATam) {
  return APos >= 1 && APos - 1 < s.size() ? s.substr(APos - 1, ATam) : std::string();
}
// A date-time from digit groups; a group that is no number raises.
TDateTime DataDe(const std::string& ADia, const std::string& AMes, const std::string& AAno, const std::string& AHora,
                 const std::string& AMinuto, const std::string& ASegundo) {
  int ano = StrToInt(AAno);
  if (AAno.size() == 2) ano += 2000;
  return EncodeDateTime(ano, StrToInt(AMes), StrToInt(ADia), StrToInt(AHora), StrToInt(AMinuto), StrToInt(ASegundo), 0);
}

}  // namespace

std::string TVozuECFDaruma::GetCliche() {
  if (MFD) return Trim(RetornaInfoECF("132"));
  if (!CaminhoFS345()) return "";
  const std::string a = EnviaComando(Esc('\xe8'));
  return a.rfind(":", 0) == 0 ? Trecho(a, 2, 144) : "";
}

std::string TVozuECFDaruma::GetUsuarioAtual() {
  if (MFD) {
    fUsuarioAtualCache = Trim(RetornaInfoECF("94"));
  } else if (CaminhoFS345() && fUsuarioAtualCache.empty()) {
    for (int n = 1; n <= 50; ++n) {
      const std::string a = EnviaComando(Esc('\xfb') + IntToStrZero(n, 2));
      if (a.rfind(":", 0) == 0 && Trecho(a, 2, 2) == "??") {
        fUsuarioAtualCache = IntToStrZero(n - 1, 2);
        break;
      }
    }
  }
  return fUsuarioAtualCache;
}

std::string TVozuECFDaruma::GetPAF() { return MFD ? RetornaInfoECF("131") : ""; }

TDateTime TVozuECFDaruma::GetDataHoraSB() {
  if (MFD) {
    const std::string r = RetornaInfoECF("85");
    return DataDe(Trecho(r, 1, 2), Trecho(r, 3, 2), Trecho(r, 5, 4), Trecho(r, 9, 2), Trecho(r, 11, 2),
                  Trecho(r, 13, 2));
  }
  const std::string a = EnviaComando(Esc('\xdd'));
  const std::string p = a.size() >= 13 ? a.substr(a.size() - 13, 12) : a;
  return DataDe(Trecho(p, 1, 2), Trecho(p, 3, 2), Trecho(p, 5, 2), Trecho(p, 7, 2), Trecho(p, 9, 2),
                Trecho(p, 11, 2));
}

TDateTime TVozuECFDaruma::GetDataMovimento() {
  if (MFD) {
    const std::string r = RetornaInfoECF("70");
    if (r == "01012000") return 0;
    return EncodeDate(StrToInt(Trecho(r, 5, 4)), StrToInt(Trecho(r, 3, 2)), StrToInt(Trecho(r, 1, 2)));
  }
  if (!CaminhoFS345()) return 0;
  const std::string a = EnviaComando(Esc('\xfa'));
  if (a.rfind(":", 0) != 0) return 0;
  int dia = 0, mes = 0, ano = 0;
  // a date the printer cannot give reads as none here
  if (!TryStrToInt(Trecho(a, 2, 2), dia) || !TryStrToInt(Trecho(a, 4, 2), mes) || !TryStrToInt(Trecho(a, 6, 2), ano))
    return 0;
  try {
    return EncodeDate(2000 + ano, mes, dia);
  } catch (const std::exception&) {
    return 0;
  }
}

TDateTime TVozuECFDaruma::GetDataHoraUltimaReducaoZ() {
  if (!MFD) return 0;
  const std::string r = RetornaInfoECF("154");
  return DataDe(Trecho(r, 1, 2), Trecho(r, 3, 2), Trecho(r, 5, 4), Trecho(r, 9, 2), Trecho(r, 11, 2),
                Trecho(r, 13, 2));
}

void TVozuECFDaruma::IdentificaOperador(const std::string& Nome) {
  const std::string nome = vero::foundation::PadRight(Nome, 20);
  if (MFD)
    EnviaComando(std::string(1, FS) + "C" + '\xd1' + nome);
  else
    EnviaComando(Esc('\xda') + "O" + nome);
}

bool TVozuECFDaruma::DecodificaTexto(const std::string& Operacao, int32_t, const std::string& Texto,
                                     std::string& Resposta) {
  if (!MFD) throw EVozuECFErro("A Impressora não suporta este comando ! ");
  const int versao = StrToIntDef(fVersaoFirmware, -1);
  const bool permitido = ((fModeloDaruma == 3 || fModeloDaruma == 5) && versao > 10400) ||
                         ((fModeloDaruma >= 6 && fModeloDaruma <= 8) && versao > 10000);
  if (!permitido)
    throw EVozuECFErro("Versão do Firmeware da Impressora não suporta este comando ! ");
  const std::string op = Operacao.substr(0, 1);
  const std::string a = EnviaComando(std::string(1, FS) + "F" + '\xf4' + op + Texto + FF, 10);
  Resposta = a.size() > 12 ? a.substr(9, a.size() - 12) : "";
  return !(op == "V" && Resposta == "0");
}

void TVozuECFDaruma::CortaPapel(bool CorteParcial) {
  if (!MFD) return TVozuECFClass::CortaPapel(CorteParcial);
  const std::string r = RetornaInfoECF("113");
  if (r < "1" || fModeloDaruma == 6) return TVozuECFClass::CortaPapel(CorteParcial);
  std::string param;
  if (fModeloDaruma > 6) param = std::string(1, CorteParcial ? '\x00' : '\x01');
  EnviaComando(std::string(1, FS) + "N" + '\xca' + param);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

void TVozuECFDaruma::SegundaViaVinculado() {
  fNumCupomCache.clear();
  EnviaComando(std::string(1, FS) + "F" + '\xd8');
}

void TVozuECFDaruma::ReimpressaoVinculado() {
  fNumCupomCache.clear();
  EnviaComando(std::string(1, FS) + "F" + '\xd9');
}

}  // namespace vero::fiscal_printer
