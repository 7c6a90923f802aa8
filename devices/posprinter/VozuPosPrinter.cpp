/*
 * Drives a receipt printer: text is collected in a buffer, turned into printer bytes and sent
 * through the device. Imprimir joins the buffer with its argument, converts the code page, unifies
 * line breaks and lets the tag processor and the current dialect expand tags, and then
 * EnviarStringDevice adds the initialization and writes. Ativar must open the port first, unless
 * controlePorta_ is on, in which case the port is opened on demand and closed after each send.
 * SetModelo swaps the dialect and deactivates an active printer. Status and information queries
 * activate the printer for the time they need and put the earlier state back.
 */
#include "devices/posprinter/VozuPosPrinter.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "devices/posprinter/VozuEscPosEpson.h"
#include "devices/posprinter/VozuEscBematech.h"
#include "devices/posprinter/VozuEscDaruma.h"
#include "devices/posprinter/VozuEscElgin.h"
#include "devices/posprinter/VozuEscDiebold.h"
#include "devices/posprinter/VozuEscEpsonP2.h"
#include "devices/posprinter/VozuEscCustomPos.h"
#include "devices/posprinter/VozuEscPosStar.h"
#include "devices/posprinter/VozuEscZJiang.h"
#include "devices/posprinter/VozuEscGPrinter.h"
#include "devices/posprinter/VozuEscDatecs.h"
#include "devices/posprinter/VozuEscSunmi.h"
#include "devices/transport/VozuUSBDevices.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

// Whether the road of CodificarPaginaDeCodigo to code page cp leaves every
// ASCII character but NUL as it is; tried once per code page, so a receipt
// in plain ASCII skips both conversions.
bool AsciiPassaIntacto(uint16_t cp) {
  static std::mutex trava;
  static std::map<uint16_t, bool> vistos;
  // The map is shared by all printer objects, so the lookup and the insertion happen under one
  // lock.
  const std::lock_guard<std::mutex> l(trava);
  const auto it = vistos.find(cp);
  if (it != vistos.end()) return it->second;
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  const bool intacto = vero::foundation::TranslateString(vero::foundation::VozuStrToAnsi(ascii), cp) == ascii;
  vistos.emplace(cp, intacto);
  return intacto;
}

// The answer of AsciiPassaIntacto for each page of the enumeration, kept
// without the lock once known: 0 not tried yet, 1 intact, 2 changed.
bool PaginaPassaAsciiIntacto(TVozuPosPaginaCodigo pagina, uint16_t cp) {
  // The page is used as an index here, so it must lie inside the enumeration. Relaxed order is
  // enough: two threads that both find 0 compute and store the same answer, and no other data
  // depends on it.
  static std::array<std::atomic<uint8_t>, kVozuPosPaginasCodigo.size()> conhecidas{};
  auto& c = conhecidas[std::size_t(pagina)];
  uint8_t v = c.load(std::memory_order_relaxed);
  if (v == 0) {
    v = AsciiPassaIntacto(cp) ? 1 : 2;
    c.store(v, std::memory_order_relaxed);
  }
  return v == 1;
}

// Any byte from 0x80 up or any zero byte sends the text down the converting
// road; the high bits are gathered 32 bytes at a time.
bool SoAsciiSemNulo(std::string_view s) {
  if (std::memchr(s.data(), 0, s.size()) != nullptr) return false;
  const char* p = s.data();
  std::size_t n = s.size();
  // Collects the bits of all bytes by OR, so one test at the end tells whether a byte had its top
  // bit set. The bytes left over after the 32-byte blocks land in the lowest byte, which the mask
  // covers too.
  uint64_t altos = 0;
  for (; n >= 32; p += 32, n -= 32) {
    uint64_t w[4];
    std::memcpy(w, p, 32);
    altos |= w[0] | w[1] | w[2] | w[3];
  }
  for (; n > 0; ++p, --n) altos |= static_cast<unsigned char>(*p);
  return (altos & 0x8080808080808080ULL) == 0;
}

std::string NomeModelo(TVozuPosPrinterModelo m) {
  const auto i = std::size_t(m);
  // A value outside the enumeration is shown as its number, so that SetModelo can still name it in
  // its log and error.
  return i < kVozuPosPrinterModeloNomes.size() ? std::string(kVozuPosPrinterModeloNomes[i]) : vero::rtl::IntToStr(int(i));
}

std::unique_ptr<TVozuPosPrinterClass> CriarTexto(TVozuPosPrinter* p) {
  auto d = std::make_unique<TVozuPosPrinterClass>(p);
  // With both ratios at 1, plain text has the same number of columns in every font.
  d->RazaoColunaFonte.Condensada = 1.0;
  d->RazaoColunaFonte.Expandida = 1.0;
  return d;
}
std::unique_ptr<TVozuPosPrinterClass> CriarEpson(TVozuPosPrinter* p) { return std::make_unique<TVozuEscPosEpson>(p); }
// Gives each dialect a plain function of the same signature, so that its address fits in the table
// below.
template <typename T>
std::unique_ptr<TVozuPosPrinterClass> CriarDialeto(TVozuPosPrinter* p) {
  return std::make_unique<T>(p);
}

// The dialect of each model; ppExterno is never created here.
struct TDialetoModelo {
  TVozuPosPrinterModelo Modelo;
  std::unique_ptr<TVozuPosPrinterClass> (*Criar)(TVozuPosPrinter*);
};
// SetModelo searches this table; a model without a row here is refused as not available.
constexpr TDialetoModelo kDialetos[] = {
    {TVozuPosPrinterModelo::ppTexto, CriarTexto},
    {TVozuPosPrinterModelo::ppEscPosEpson, CriarEpson},
    {TVozuPosPrinterModelo::ppEscBematech, CriarDialeto<TVozuEscBematech>},
    {TVozuPosPrinterModelo::ppEscDaruma, CriarDialeto<TVozuEscDaruma>},
    {TVozuPosPrinterModelo::ppEscVox, CriarDialeto<TVozuEscElgin>},
    {TVozuPosPrinterModelo::ppEscDiebold, CriarDialeto<TVozuEscDiebold>},
    {TVozuPosPrinterModelo::ppEscEpsonP2, CriarDialeto<TVozuEscEpsonP2>},
    {TVozuPosPrinterModelo::ppCustomPos, CriarDialeto<TVozuEscCustomPos>},
    {TVozuPosPrinterModelo::ppEscPosStar, CriarDialeto<TVozuEscPosStar>},
    {TVozuPosPrinterModelo::ppEscZJiang, CriarDialeto<TVozuEscZJiang>},
    {TVozuPosPrinterModelo::ppEscGPrinter, CriarDialeto<TVozuEscGPrinter>},
    {TVozuPosPrinterModelo::ppEscDatecs, CriarDialeto<TVozuEscDatecs>},
    {TVozuPosPrinterModelo::ppEscSunmi, CriarDialeto<TVozuEscSunmi>},
};

const std::string kLinha80(80, '-');

}  // namespace

// ---- buffer ----

int TVozuPosBuffer::Add(const std::string& s) {
  // The callback may print and empty the buffer, so the returned index can already be stale when
  // the caller gets it.
  const int i = lines_.Add(s);
  Changed();
  return i;
}
void TVozuPosBuffer::Insert(int index, const std::string& s) {
  lines_.Insert(index, s);
  Changed();
}
void TVozuPosBuffer::Clear() {
  // An empty buffer raises no notification, which spares a useless round through BufferMudou.
  if (lines_.Count() == 0) return;
  lines_.Clear();
  Changed();
}
void TVozuPosBuffer::SetText(const std::string& text) {
  lines_.SetText(text);
  Changed();
}
void TVozuPosBuffer::Assign(const vero::rtl::TStringList& lines) {
  lines_.Clear();
  // The lines go in directly, not through Add, so that the whole assignment notifies only once.
  for (int i = 0; i < lines.Count(); ++i) lines_.Add(lines[i]);
  Changed();
}
void TVozuPosBuffer::Changed() {
  if (onChange_) onChange_();
}

TVozuPosCheques::TVozuPosCheques() : ArquivoINI(vero::foundation::ApplicationPath() + "VozuPosCheque.ini") {}

void TVozuPosCheques::Clear() {
  BancoPadrao = 0;
  Dimensao = TDimensao{};
}

// Writes one digit per status in the order of the enumeration, separated by bars: with only the
// second one set, the text begins 0|1|0.
std::string FormataPrinterStatus(TVozuPosPrinterStatus ConjuntoDeStatus) {
  std::string r;
  for (std::size_t i = 0; i < kVozuPosTipoStatusNomes.size(); ++i) {
    if (i > 0) r += "|";
    r += ConjuntoDeStatus.Has(TVozuPosTipoStatus(i)) ? "1" : "0";
  }
  return r;
}

// ---- life cycle ----

TVozuPosPrinter::TVozuPosPrinter(vero::rtl::TComponent* AOwner)
    : TVozuComponent(AOwner), buffer_([this] { BufferMudou(); }) {
  device_ = std::make_unique<TVozuDevice>(this);
  device_->SetName("VozuDevice");
  device_->SetTimeOutMilissegundos(300);
  device_->DeviceWinUSB().TipoFiltro = 1;
  configBarras_ = std::make_unique<TVozuECFConfigBarras>();
  // Starts with the plain text dialect, so dialeto_ can be used before a model is chosen.
  dialetoProprio_ = CriarTexto(this);
  dialeto_ = dialetoProprio_.get();
  tagProcessor_ = std::make_unique<TVozuTagProcessor>();
  RegistrarTags();
}

TVozuPosPrinter::~TVozuPosPrinter() {
  // Comes first because it still needs the device, whose callbacks point back to this object.
  LiberarHook();
  dialetoProprio_.reset();
  dialeto_ = nullptr;
  tagProcessor_.reset();
  configBarras_.reset();
  device_.reset();
}

void TVozuPosPrinter::Loaded() {
  TVozuComponent::Loaded();
  // Keeps the handler so that SetModelo can put it back when an external model is left.
  onEnviarStringDeviceSalvo_ = OnEnviarStringDevice;
}

std::string TVozuPosPrinter::Porta() const { return device_->Porta(); }
void TVozuPosPrinter::SetPorta(const std::string& AValue) { device_->SetPorta(AValue); }

bool TVozuPosPrinter::TraduzirTags() const { return tagProcessor_->TraduzirTags; }
void TVozuPosPrinter::SetTraduzirTags(bool AValue) { tagProcessor_->TraduzirTags = AValue; }
bool TVozuPosPrinter::IgnorarTags() const { return tagProcessor_->IgnorarTags; }
void TVozuPosPrinter::SetIgnorarTags(bool AValue) { tagProcessor_->IgnorarTags = AValue; }

void TVozuPosPrinter::SetPaginaDeCodigo(TVozuPosPaginaCodigo AValue) {
  // An ordinal outside the enumeration names no code page: refused.
  if (std::size_t(AValue) >= kVozuPosPaginasCodigo.size()) return;
  // Staying inside the enumeration matters because PaginaPassaAsciiIntacto indexes its table with
  // this value.
  paginaDeCodigo_ = AValue;
}

int32_t TVozuPosPrinter::ColunasFonteCondensada() const {
  // The fraction is cut off. With 48 normal columns, a ratio of 0.75 gives 64.
  return int32_t(colunasFonteNormal_ / dialeto_->RazaoColunaFonte.Condensada);
}
int32_t TVozuPosPrinter::ColunasFonteExpandida() const {
  return int32_t(colunasFonteNormal_ / dialeto_->RazaoColunaFonte.Expandida);
}
int32_t TVozuPosPrinter::Colunas() const {
  // Condensed takes precedence when both styles are on.
  if (fonteStatus_.Has(TVozuPosTipoFonte::ftCondensado)) return ColunasFonteCondensada();
  if (fonteStatus_.Has(TVozuPosTipoFonte::ftExpandido)) return ColunasFonteExpandida();
  return colunasFonteNormal_;
}

std::string TVozuPosPrinter::TempoLog(const char* formato) const {
  return vero::rtl::FormatDateTime(formato, vero::rtl::Now());
}

void TVozuPosPrinter::SetAtivo(bool AValue) {
  // Setting the present state does nothing, which the status and information queries use to
  // restore it without reopening the port.
  if (AValue == ativo_) return;
  if (AValue)
    Ativar();
  else
    Desativar();
}

// Opens the port and prepares the dialect. The hook and the USB identification come before the
// opening because both may change the model, and ativo_ is set only once the device has opened, so
// a failure leaves the printer inactive.
void TVozuPosPrinter::Ativar() {
  if (ativo_) return;
  TVozuDevice& dev = *device_;
  std::string tipo = DeviceTypeName(dev.DeviceType());
  std::string descricao = "  - Porta..: " + dev.Porta() + "\r\n" + "  - Tipo...: " + tipo.substr(2, 20);
  if (dev.EhPortaSerial()) descricao += "\r\n  - Params.: " + dev.DeviceToString(false);
  GravarLog("\r\n" + kLinha80 + "\r\n" + "ATIVAR - " + TempoLog("dd/mm/yy hh:nn:ss:zzz") + "\r\n" +
                "  - Modelo.: " + dialeto_->Nome + "\r\n" + "  - TimeOut: " +
                vero::rtl::IntToStr(dev.TimeOutMilissegundos()) + " milissegundos" + "\r\n" + descricao + "\r\n" +
                kLinha80 + "\r\n",
            false, false);

  PrepararHook();

  uint8_t tipoEquipamento = 1;
  int32_t protocolo = 0;
  dev.IdentificarDispositivoUSB(tipoEquipamento, protocolo);
  if (tipoEquipamento >= 2)
    throw EPosPrinterException("Porta: " + Porta() + " não está conectada a uma Impressora");
  // A positive protocol number is taken as the model and replaces the one configured.
  if (protocolo > 0) SetModelo(TVozuPosPrinterModelo(protocolo));

  dev.Ativar();
  ativo_ = true;
  dialeto_->Configurar();
  // The first send will prepend the initialization again, and -2 marks each capability as not
  // asked yet.
  inicializada_ = false;
  capacidades_.fill(-2);
}

void TVozuPosPrinter::LiberarHook() {
  // The callbacks are removed before the hook object that they use is destroyed.
  if (device_) {
    device_->SetHookAtivar(nullptr);
    device_->SetHookDesativar(nullptr);
    device_->SetHookEnviaString(nullptr);
    device_->SetHookLeString(nullptr);
  }
  hook_.reset();
}

// Chooses the library that serves a hook port. The brand is the text after the first colon,
// trimmed and in capitals: "usb: abc" asks for ABC, so a class must register its Marca in capitals
// to be found. Other port types only release an earlier hook.
void TVozuPosPrinter::PrepararHook() {
  TVozuDevice& dev = *device_;
  if (dev.DeviceType() != TVozuDeviceType::dtHook) {
    LiberarHook();
    return;
  }
  std::string porta = vero::rtl::UpperCase(dev.Porta());
  const auto p = porta.find(':');
  std::string marca = p == std::string::npos ? std::string() : vero::rtl::Trim(porta.substr(p + 1));
  const auto& classes = PosPrinterHookClasses();
  // Without a brand in the port name, the first class that reports itself available is taken.
  if (marca.empty()) {
    for (const auto& c : classes)
      if (c.Disponivel && c.Disponivel()) {
        marca = c.Marca;
        break;
      }
    if (marca.empty()) throw EPosPrinterException("Nenhuma biblioteca de modo USB encontrada");
  }
  // The same brand keeps its hook, so reactivating does not load the library again.
  if (hook_ && hook_->Marca() == marca) return;
  LiberarHook();
  const TVozuPosPrinterHookClasse* classe = nullptr;
  for (const auto& c : classes)
    if (c.Marca == marca) classe = &c;
  if (!classe) throw EPosPrinterException("Marca " + marca + ", não tem suporte em modo USB");
  hook_ = classe->Criar();
  // The hook dictates the model. At this point Ativar has not set ativo_ yet, so the change does
  // not deactivate anything.
  SetModelo(hook_->Modelo());
  hook_->Inicializar();
  // The callbacks look up hook_ at the moment of the call and do nothing once it is gone.
  dev.SetHookAtivar([this](const std::string& APort, const std::string& Params) {
    if (hook_) hook_->Abrir(APort, Params);
  });
  dev.SetHookDesativar([this](const std::string&) {
    if (hook_) hook_->Fechar();
  });
  dev.SetHookEnviaString([this](const std::string& cmd) {
    if (hook_) hook_->Escrever(cmd);
  });
  dev.SetHookLeString([this](int32_t NumBytes, int32_t ATimeOut, std::string& Retorno) {
    if (hook_) Retorno = hook_->Ler(NumBytes, ATimeOut);
  });
}

void TVozuPosPrinter::Desativar() {
  if (!ativo_) return;
  GravarLog("\r\n" + kLinha80 + "\r\n" + "DESATIVAR - " + TempoLog("dd/mm/yy hh:nn:ss:zzz") + "\r\n" + kLinha80 +
                "\r\n",
            false, false);
  // An exception here leaves ativo_ set, since the state changes only after the device has closed.
  device_->Desativar();
  ativo_ = false;
  inicializada_ = false;
  capacidades_.fill(-2);
}

void TVozuPosPrinter::SetModelo(TVozuPosPrinterModelo AValue) {
  if (AValue == modelo_) return;
  // Configuration was done by the old dialect, so the printer is closed and remains so until the
  // next activation.
  if (ativo_) Desativar();
  GravarLog("SetModelo(" + NomeModelo(AValue) + ")");
  if (AValue == TVozuPosPrinterModelo::ppExterno && !modeloExterno_)
    throw EPosPrinterException("Nenhum Modelo Externo atribuído");

  // The new dialect is built before the old one is given up, so a refused model leaves the old
  // dialect in place, though the printer is already inactive.
  std::unique_ptr<TVozuPosPrinterClass> novo;
  if (AValue != TVozuPosPrinterModelo::ppExterno) {
    for (const auto& d : kDialetos)
      if (d.Modelo == AValue) novo = d.Criar(this);
    if (!novo) throw EPosPrinterException("Modelo " + NomeModelo(AValue) + " não disponível");
  }
  // Only when leaving an external model is the handler saved by Loaded put back.
  if (dialeto_ == modeloExterno_ && modeloExterno_) OnEnviarStringDevice = onEnviarStringDeviceSalvo_;
  dialetoProprio_ = std::move(novo);
  // Must directly follow the move, which destroys the old dialect that dialeto_ still points to.
  // An external model is used but not owned.
  dialeto_ = dialetoProprio_ ? dialetoProprio_.get() : modeloExterno_;
  modelo_ = AValue;
}

// ---- printing and sending ----

void TVozuPosPrinter::BufferMudou() {
  // With a limit of 5, the sixth line triggers the printing; a limit of 0 turns this off. Imprimir
  // clears the buffer, which calls back here with a count of 0 and ends the recursion.
  if (linhasBuffer_ > 0 && buffer_.Count() > linhasBuffer_) {
    GravarLog("Esvaziando Buffer: " + vero::rtl::IntToStr(buffer_.Count()) + " linhas");
    Imprimir("", false, true, true, 1);
  }
}

// Takes the buffered lines first and then AString, so the order of the receipt is kept. Copias of
// 0 or less sends nothing but still empties the buffer.
void TVozuPosPrinter::Imprimir(const std::string& AString, bool PulaLinha, bool DecodificarTags,
                               bool CodificarPagina, int32_t Copias) {
  std::string texto;
  try {
    if (!controlePorta_ && !ativo_) throw EPosPrinterException("Não está Ativo");
    if (!ativo_) Ativar();

    if (verificarImpressora_) {
      using S = TVozuPosTipoStatus;
      // One attempt only. When several conditions hold, the first in this chain gives the message,
      // so an open cover hides missing paper.
      const TVozuPosPrinterStatus st = LerStatusImpressora(1);
      std::string palavra;
      if (st.Has(S::stTampaAberta))
        palavra = "com Tampa Aberta";
      else if (st.Has(S::stSemPapel))
        palavra = "Sem Papel";
      else if (st.Has(S::stOffLine))
        palavra = "Desligada";
      else if (st.Has(S::stErro))
        palavra = "em Erro";
      if (!palavra.empty()) throw EPosPrinterException("Impressora " + palavra);
    }

    for (int i = 0; i < buffer_.Count(); ++i) {
      // Feeds go between the lines and not after the last, so AString continues the last buffered
      // line.
      if (i > 0) texto += dialeto_->Cmd.AvancoLinha;
      texto += buffer_.Strings(i);
    }
    texto += AString;
  } catch (...) {
    // Drops the lines on failure, so they do not turn up in front of the next receipt.
    buffer_.Clear();
    throw;
  }
  buffer_.Clear();

  // The receipt's lines are made and its whole text translated only when someone reads the log.
  if (LogLigado()) {
    GravarLog("Imprimir, Copias:" + vero::rtl::IntToStr(Copias) + ", DecodificarTags:" +
              (DecodificarTags ? "SIM" : "NAO") + ", TraduzirTags:" + (TraduzirTags() ? "SIM" : "NAO"));
    GravarLog(vero::foundation::TranslateUnprintable(texto));
  }

  // Runs before the tags are decoded, so the command bytes that replace them are not converted as
  // if they were text.
  if (CodificarPagina && !PassaIntactoPelaPagina(texto)) texto = CodificarPaginaDeCodigo(texto);

  const std::string& lf = dialeto_->Cmd.AvancoLinha;
  // The pair is replaced before its single characters, otherwise one line break would become two
  // feeds. With a feed of \n, "a\r\nb\rc" becomes "a\nb\nc".
  for (std::string_view quebra : {"\r\n", "\r", "\n"})
    if (lf != quebra && texto.find(quebra) != std::string::npos)
      texto = vero::rtl::StringReplace(texto, quebra, lf, vero::rtl::rfReplaceAll);

  if (PulaLinha) texto += lf;
  if (DecodificarTags) {
    // As DecodificarTagsFormatacao, without copying the receipt for the dialect.
    dialeto_->AntesDecodificar(texto);
    std::string r = tagProcessor_->DecodificarTagsFormatacao(texto);
    dialeto_->DepoisDecodificar(r);
    texto = std::move(r);
  }

  for (int32_t i = 0; i < Copias; ++i) {
    if (i + 1 < Copias)
      EnviarStringDevice(texto);
    else
      EnviarStringDevice(std::move(texto));
  }
}

void TVozuPosPrinter::ImprimirLinha(const std::string& AString) { Imprimir(AString, true, true, true, 1); }

void TVozuPosPrinter::ImprimirCmd(const std::string& AString) {
  // Prints what is waiting first, so the raw command takes effect after it. AString itself gets
  // neither code page nor tag treatment.
  if (buffer_.Count() > 0) Imprimir("", false, true, true, 1);
  if (!AString.empty()) EnviarStringDevice(AString);
}

// Takes its own copy because the initialization may be put in front. Under controlePorta_ the port
// is closed afterwards on success and on failure alike.
void TVozuPosPrinter::EnviarStringDevice(std::string AString) {
  if (AString.empty()) return;
  AtivarPorta();
  if (!inicializada_) {
    const std::string init = dialeto_->ComandoInicializa();
    // No initialization is added if the dialect has none or the text already contains it.
    inicializada_ = init.empty() || AString.find(init) != std::string::npos;
    // A bare reset goes out alone and leaves the flag off, so the next text still receives the
    // initialization.
    if (!inicializada_ && AString != dialeto_->Cmd.Reiniciar) {
      GravarLog("EnviarStringDevice - Inicializando: " + init, true);
      AString = init + AString;
      inicializada_ = true;
    }
  }
  bool tratado = false;
  // The handler can take over the sending by setting tratado; the device then gets nothing.
  if (OnEnviarStringDevice) OnEnviarStringDevice(AString, tratado);
  try {
    if (tratado) {
      GravarLog("OnEnviarStringDevice(" + AString + ")", true);
    } else {
      if (OnGravarLog || !ArqLOG.empty()) GravarLog("EnviarStringDevice(" + AString + ")", true);
      device_->EnviaString(AString);
    }
  } catch (...) {
    if (controlePorta_) DesativarPorta();
    throw;
  }
  if (controlePorta_) DesativarPorta();
}

void TVozuPosPrinter::AtivarPorta() {
  if (!device_->Ativo()) {
    GravarLog("Ativando a porta: " + device_->Porta());
    device_->Ativar();
  }
}

void TVozuPosPrinter::DesativarPorta() {
  if (device_->Ativo()) {
    GravarLog("Desativando a porta: " + device_->Porta());
    device_->Desativar();
    // A serial port keeps the initialized state through a close, while other ports send the
    // initialization again after reopening.
    if (!device_->EhPortaSerial()) inicializada_ = false;
  }
}

std::string TVozuPosPrinter::DecodificarTagsFormatacao(const std::string& AString) {
  // AntesDecodificar may change the text, so it works on a copy.
  std::string texto = AString;
  dialeto_->AntesDecodificar(texto);
  std::string r = tagProcessor_->DecodificarTagsFormatacao(texto);
  dialeto_->DepoisDecodificar(r);
  return r;
}

bool TVozuPosPrinter::PassaIntactoPelaPagina(std::string_view ATexto) const {
  const uint16_t cp = CodePageWindows(paginaDeCodigo_);
  // Cheap tests come first: a page without a Windows code, or a text with a NUL or a high byte, is
  // settled before the table is asked.
  return cp != 0 && SoAsciiSemNulo(ATexto) && PaginaPassaAsciiIntacto(paginaDeCodigo_, cp);
}

std::string TVozuPosPrinter::CodificarPaginaDeCodigo(const std::string& ATexto) {
  if (PassaIntactoPelaPagina(ATexto)) return ATexto;
  const uint16_t cp = CodePageWindows(paginaDeCodigo_);
  // Pages with a Windows code are converted; the others fall through to TiraAcentos, which returns
  // text without accents.
  if (cp != 0) return vero::foundation::TranslateString(vero::foundation::VozuStrToAnsi(ATexto), cp);
  return vero::foundation::TiraAcentos(ATexto);
}

void TVozuPosPrinter::GravarLog(std::string ALogLine, bool Traduz, bool AdicionaTempo) {
  if (!OnGravarLog && ArqLOG.empty()) return;
  if (Traduz) ALogLine = vero::foundation::TranslateUnprintable(ALogLine);
  bool tratado = false;
  // The handler receives the line without the time stamp and can set tratado to keep it out of the
  // file.
  if (OnGravarLog) OnGravarLog(ALogLine, tratado);
  if (!tratado && !ArqLOG.empty()) {
    if (AdicionaTempo) ALogLine = "-- " + TempoLog("dd/mm hh:nn:ss:zzz") + " - " + ALogLine;
    vero::foundation::AnexarLinhaLog(ArqLOG, ALogLine);
  }
}

// Sends a command and reads the reply directly on the device, with no initialization and no port
// control, so the port must already be open. BytesToRead has two meanings: a byte count, or with
// WaitForTerminator the code of the byte that ends the reply, so 0 then reads up to a NUL.
std::string TVozuPosPrinter::TxRx(const std::string& ACmd, uint8_t BytesToRead, int32_t ATimeOut,
                                  bool WaitForTerminator) {
  TVozuDevice& dev = *device_;
  // Leftover input is discarded first, or it would be taken for the reply.
  dev.Limpar();
  GravarLog("TX -> " + ACmd, true);
  if (ATimeOut == 0) {
    ATimeOut = dev.TimeOutMilissegundos();
    // A zero timeout means the device's own, raised to at least 1500 ms on TCP: the default of 300
    // becomes 1500 there.
    if (dev.EhPortaTCP() && ATimeOut < 1500) ATimeOut = 1500;
  }
  const int32_t oldTimeOut = dev.TimeOutMilissegundos();
  const int32_t oldInterval = dev.SendBytesInterval;
  dev.SetTimeOutMilissegundos(ATimeOut);
  std::string ret;
  try {
    if (!ACmd.empty()) {
      dev.SendBytesInterval = 0;
      dev.EnviaString(ACmd);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WaitForTerminator)
      ret = dev.LeString(ATimeOut, 0, std::string(1, char(BytesToRead)));
    else
      ret = dev.LeString(ATimeOut, BytesToRead, "");
  } catch (...) {
    // Timeout and interval are put back on both ways out, because the device is shared with normal
    // printing.
    dev.SetTimeOutMilissegundos(oldTimeOut);
    dev.SendBytesInterval = oldInterval;
    throw;
  }
  dev.SetTimeOutMilissegundos(oldTimeOut);
  dev.SendBytesInterval = oldInterval;
  GravarLog("RX <- " + ret, true);
  return ret;
}

bool TVozuPosPrinter::PortaLegivel() const {
  // A type not listed here counts as write-only; new readable types must be added or their queries
  // are refused.
  switch (device_->DeviceType()) {
    case TVozuDeviceType::dtNenhum:
    case TVozuDeviceType::dtSerial:
    case TVozuDeviceType::dtTCP:
    case TVozuDeviceType::dtHook:
    case TVozuDeviceType::dtUSB:
    case TVozuDeviceType::dtBlueTooth:
      return true;
    default:
      return false;
  }
}

TVozuPosPrinterStatus TVozuPosPrinter::LerStatusImpressora(int32_t Tentativas) {
  using S = TVozuPosTipoStatus;
  if (Tentativas < 1) Tentativas = 1;
  TVozuPosPrinterStatus result;
  GravarLog("LerStatusImpressora( " + vero::rtl::IntToStr(Tentativas) + " )");
  auto registrar = [&] {
    if (result.Empty()) return;
    std::string s = "   ";
    for (std::size_t i = 0; i < kVozuPosTipoStatusNomes.size(); ++i)
      if (result.Has(S(i))) s += std::string(kVozuPosTipoStatusNomes[i]) + ", ";
    GravarLog(s);
  };
  try {
    if (!PortaLegivel()) {
      // A port that cannot be read gets this single status without being opened.
      result = TVozuPosPrinterStatus{S::stApenasEscrita};
    } else {
      const bool eraAtivo = ativo_;
      auto restaurar = [&] {
        // Goes back to the earlier state, which closes the printer only if this call had activated
        // it.
        SetAtivo(eraAtivo);
        if (controlePorta_) DesativarPorta();
      };
      try {
        Ativar();
        AtivarPorta();
        for (int32_t i = 0; i < Tentativas; ++i) {
          // Each attempt starts from an empty status, so a read error from an earlier one does not
          // stick. The last attempt stands even if it failed.
          result = TVozuPosPrinterStatus{};
          dialeto_->LerStatus(result);
          if (!result.Has(S::stErroLeitura)) break;
        }
        // Done once after the loop; inside it, two attempts could cancel each other out.
        if (configGaveta_.SinalInvertido) result.Toggle(S::stGavetaAberta);
      } catch (...) {
        restaurar();
        throw;
      }
      restaurar();
    }
  } catch (...) {
    registrar();
    throw;
  }
  registrar();
  return result;
}

std::string TVozuPosPrinter::LerInfoImpressora() {
  GravarLog("LerInfoImpressora");
  std::string result;
  const bool eraAtivo = ativo_;
  auto restaurar = [&] {
    SetAtivo(eraAtivo);
    if (controlePorta_) DesativarPorta();
  };
  try {
    // Unlike the status query, this one throws on a port that cannot be read.
    if (!PortaLegivel())
      throw EPosPrinterException("Leitura de Informações não disponível na porta: " +
                                 std::string(DeviceTypeName(device_->DeviceType())));
    Ativar();
    AtivarPorta();
    result = dialeto_->LerInfo();
    if (!result.empty()) GravarLog("   " + result, true);
  } catch (...) {
    restaurar();
    throw;
  }
  restaurar();
  return result;
}

// Answers from a cache filled by one information query: -2 means not asked yet, -1 that the port
// cannot be read. An exception leaves -2, so the next call asks again.
int32_t TVozuPosPrinter::Capacidade(int index) {
  if (capacidades_[std::size_t(index)] < -1) {
    if (PortaLegivel()) {
      vero::rtl::TStringList linhas;
      // The query comes before the values are stored: if it had to activate the printer, closing
      // it again resets the cache to -2.
      linhas.SetText(LerInfoImpressora());
      static const char* const kNomes[4] = {"Guilhotina", "Cheque", "Autenticacao", " MICR"};
      // The position in kNomes is the index callers pass, so their order must agree. An entry that
      // is not a number counts as 0.
      for (int i = 0; i < 4; ++i)
        capacidades_[std::size_t(i)] = vero::rtl::StrToIntDef(linhas.Values(kNomes[i]), 0);
    } else {
      capacidades_.fill(-1);
    }
  }
  return capacidades_[std::size_t(index)];
}

}  // namespace vero::devices
