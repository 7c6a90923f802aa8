/*
 * Runs the reading cycle that the drivers inherit and customise. LePeso requests, pauses and calls
 * LeSerial, which stores the raw text in fUltimaResposta, passes it to the virtual
 * InterpretarRepostaPeso and leaves the result in fUltimoPesoLido. Exceptions raised while reading
 * or parsing end there as kPesoErroLeitura, so callers must check for negative states. The static
 * helpers hold parsing rules and touch no driver state.
 */
#include "devices/scale/RiduDOZClass.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "devices/scale/RiduDOZ.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {

using vero::rtl::Trim;

// Derived constructors run after this body, so serial settings they choose are not undone by the
// reset.
TRiduDOZClass::TRiduDOZClass(TRiduDOZ* AOwner) {
  if (!AOwner) throw vero::rtl::Exception("Essa Classe deve ser instanciada por TRiduDOZ");
  fpDevice = &AOwner->Device();
  fpDevice->DeviceSerial().SetDefaultValues();
}

void TRiduDOZClass::Pausa(int32_t AMillisec) { std::this_thread::sleep_for(std::chrono::milliseconds(AMillisec)); }

// Both marks become the same character, so "1.234,5" ends up with two separators and is no valid
// decimal.
std::string TRiduDOZClass::RegraSeparador(const std::string& AValor) {
  std::string r = AValor;
  const char sep = vero::rtl::DefaultFormatSettings().DecimalSeparator;
  for (char& c : r)
    if (c == '.' || c == ',') c = sep;
  return r;
}

bool TRiduDOZClass::TemSeparador(const std::string& AValor) {
  return AValor.find(vero::rtl::DefaultFormatSettings().DecimalSeparator) != std::string::npos;
}

double TRiduDOZClass::Decimal(const std::string& AValor) { return vero::rtl::StrToFloat(AValor); }

// With divisor 1000, "12500" and "12.5" both give 12.5. Conversion errors are left to the caller,
// which can then try RegraLetra.
double TRiduDOZClass::RegraNumero(const std::string& AValor, double ADivisor) {
  const std::string v = RegraSeparador(AValor);
  if (TemSeparador(v)) return Decimal(v);
  return double(vero::rtl::StrToInt64(v)) / ADivisor;
}

double TRiduDOZClass::RegraLetra(const std::string& AValor, double AFallback) {
  const std::string t = Trim(AValor);
  // An empty text is tested as a space and so gives the fallback. Only capital letters match.
  switch (t.empty() ? ' ' : t[0]) {
    case 'I': return kPesoInstavel;
    case 'N': return kPesoNegativo;
    case 'S': return kPesoSobrecarga;
    default: return AFallback;
  }
}

void TRiduDOZClass::GravaLog(const std::string& AString, bool Traduz, bool AdicionaTempo) {
  std::string linha = Traduz ? vero::foundation::TranslateUnprintable(AString) : AString;
  bool tratado = false;
  if (OnGravarLog) OnGravarLog(linha, tratado);
  if (tratado || ArqLOG.empty()) return;
  // Added after the handler ran, so only the file gets this prefix.
  if (AdicionaTempo)
    linha = "-- " + vero::rtl::FormatDateTime("dd/mm hh:nn:ss:zzz", vero::rtl::Now()) + " - " + linha;
  vero::foundation::AnexarLinhaLog(ArqLOG, linha);
}

static std::string Hora() { return vero::rtl::FormatDateTime("hh:nn:ss:zzz", vero::rtl::Now()); }

void TRiduDOZClass::LogEnvio(const std::string& AComando) { GravaLog(" - " + Hora() + " TX -> " + AComando); }

void TRiduDOZClass::LogResposta(const std::string& APrefixo) {
  GravaLog(APrefixo + Hora() + " RX <- " + fUltimaResposta);
}

void TRiduDOZClass::LogResultado(const std::string& ASeparador, const std::string& AFinal) {
  GravaLog("              UltimoPesoLido: " + vero::rtl::FloatToStr(fUltimoPesoLido) + ASeparador + fUltimaResposta +
           AFinal);
}

void TRiduDOZClass::EnviarComando(const std::string& AComando, bool ALimpar, bool ALogar) {
  if (ALogar) LogEnvio(AComando);
  // Cleared before sending, so that leftovers of an earlier answer are not taken for the reply to
  // this request.
  if (ALimpar) fpDevice->Limpar();
  fpDevice->EnviaString(AComando);
}

void TRiduDOZClass::Ativar() {
  if (fAtivo) return;
  const std::string traco(80, '-');
  GravaLog("\r\n" + traco + "\r\nATIVAR - " + vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) +
           " - Modelo: " + fModeloStr + " - Porta: " + fpDevice->Porta() + "\r\n         Device: " +
           fpDevice->DeviceToString(false) + "\r\n" + traco + "\r\n");
  // Without a port the driver still becomes active, but the device is not opened.
  if (!fpDevice->Porta().empty()) fpDevice->Ativar();
  // Set only after the device opened: if that raises, the driver stays inactive and a later call
  // tries again.
  fAtivo = true;
  fUltimaResposta.clear();
  fUltimoPesoLido = 0;
}

void TRiduDOZClass::Desativar() {
  if (!fAtivo) return;
  if (!fpDevice->Porta().empty()) fpDevice->Desativar();
  fAtivo = false;
}

void TRiduDOZClass::SolicitarPeso() { EnviarComando("\x05"); }

void TRiduDOZClass::LerResposta(int32_t MillisecTimeOut) {
  // Both results are reset first, so a failed reading cannot leave the previous weight or text
  // behind.
  fUltimoPesoLido = 0;
  fUltimaResposta.clear();
  try {
    fUltimaResposta = fpDevice->LeString(MillisecTimeOut);
    LogResposta();
    fUltimoPesoLido = InterpretarRepostaPeso(fUltimaResposta);
  } catch (const std::exception&) {
    // Covers device errors and parser errors alike; after a parser error the received text stays
    // in fUltimaResposta.
    fUltimoPesoLido = kPesoErroLeitura;
  }
}

void TRiduDOZClass::LeSerial(int32_t MillisecTimeOut) {
  LerResposta(MillisecTimeOut);
  LogResultado();
}

// The timeout applies to each reading, so the whole call may take AVezes times as long.
void TRiduDOZClass::LeSerialRepetida(int32_t MillisecTimeOut, int AVezes, bool AMensagemNoErro,
                                     const std::string& ASeparador) {
  fUltimoPesoLido = 0;
  fUltimaResposta.clear();
  try {
    std::vector<double> leituras;
    for (int i = 0; i < AVezes; ++i) {
      fUltimaResposta = fpDevice->LeString(MillisecTimeOut, 0, "\r");
      LogResposta();
      leituras.push_back(InterpretarRepostaPeso(fUltimaResposta));
    }
    const std::size_t n = leituras.size();
    // Readings 0, 12.4, 12.5, 12.5, 12.5 give 12.5. Fewer than three always give -1, and three
    // equal states give that state.
    const bool estavel = n >= 3 && leituras[n - 1] == leituras[n - 2] && leituras[n - 2] == leituras[n - 3];
    fUltimoPesoLido = estavel ? leituras[n - 1] : kPesoInstavel;
  } catch (const std::exception& e) {
    fUltimoPesoLido = kPesoErroLeitura;
    if (AMensagemNoErro) fUltimaResposta = e.what();
  }
  LogResultado(ASeparador);
}

std::string TRiduDOZClass::QuadroAteCR(const std::string& aResposta, int& APos) {
  APos = vero::rtl::Pos("\x02", aResposta);
  int q = vero::rtl::PosEx("\r", aResposta, APos + 1);
  // Without a CR the frame runs to the end of the answer.
  if (q == 0) q = int(aResposta.size()) + 1;
  return APos > 0 ? vero::rtl::Copy(aResposta, APos, q - APos) : vero::rtl::Copy(aResposta, 1, q);
}

double TRiduDOZClass::LinhaDeTamanhoFixo(const std::string& aResposta, int ATamanho, int APosPeso, int ATamPeso) {
  // Without an LF this is 0 and the line starts at the first character.
  const int lf = vero::rtl::Pos("\n", aResposta);
  const std::string linha = vero::rtl::Copy(aResposta, lf + 1, ATamanho);
  // An incomplete line gives 0 before its status or weight is looked at.
  if (int(linha.size()) != ATamanho) return 0;
  if (linha[0] == '1') return kPesoInstavel;
  const std::string campo = RegraSeparador(Trim(vero::rtl::Copy(linha, APosPeso, ATamPeso)));
  return vero::rtl::StrToFloatDef(campo, 0);
}

double TRiduDOZClass::PesoAposCrase(const std::string& aResposta) {
  const int p = vero::rtl::Pos("`", aResposta);
  if (p == 0) return 0;
  // Status letters are not recognised here: they give 0, like any other text that is no number.
  return vero::rtl::StrToFloatDef(RegraSeparador(Trim(vero::rtl::Copy(aResposta, p + 1, 6))), 0);
}

std::string TRiduDOZClass::CampoAposMais(const std::string& aResposta) {
  const int p = vero::rtl::Pos("+", aResposta);
  return p > 0 ? vero::rtl::Copy(aResposta, p + 1, 7) : aResposta;
}

double TRiduDOZClass::AguardarRespostaPeso(int32_t MillisecTimeOut, bool ReenviaSolicitacao) {
  using Clock = std::chrono::steady_clock;
  const auto fim = Clock::now() + std::chrono::milliseconds(MillisecTimeOut);
  // Starting as unstable lets the loop begin; with a timeout of 0 this value is returned without a
  // reading.
  double r = kPesoInstavel;
  // Only an unstable result repeats the reading; 0 and the other states end it at once.
  while (r == kPesoInstavel && Clock::now() < fim) {
    if (ReenviaSolicitacao) {
      SolicitarPeso();
      Pausa(200);
    }
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - Clock::now()).count();
    // Each reading gets at least a second, so the call can overrun its limit: with 50 ms left it
    // may still wait 1000 ms.
    LeSerial(int32_t(std::max<int64_t>(resta, 1000)));
    r = fUltimoPesoLido;
  }
  return r;
}

double TRiduDOZClass::LePeso(int32_t MillisecTimeOut) {
  // Chosen by name, so a derived driver that keeps the default fModeloStr also waits for a stable
  // weight. The others read once.
  if (fModeloStr == "Generica") return AguardarRespostaPeso(MillisecTimeOut, true);
  SolicitarPeso();
  Pausa(200);
  LeSerial(MillisecTimeOut);
  return fUltimoPesoLido;
}

double TRiduDOZClass::InterpretarRepostaPeso(const std::string& aResposta) {
  // Both positions at zero mean no field was configured.
  if (aResposta.empty() || (PosIni == 0 && PosFim == 0)) return 0;
  // With PosIni 2 and PosFim 6, STX followed by "012500" gives 12.5 kg.
  const std::string campo = Trim(vero::rtl::Copy(aResposta, PosIni, PosFim));
  try {
    return RegraNumero(campo, 1000);
  } catch (const vero::rtl::EConvertError&) {
    return RegraLetra(campo, 0);
  }
}

// The default for drivers without price support: it raises instead of returning false.
bool TRiduDOZClass::EnviarPrecoKg(vero::rtl::Currency, int32_t) {
  throw vero::rtl::Exception("Modelo " + fModeloStr + " não possui essa funcionalidade");
}

}  // namespace vero::devices
