#include "devices/display/DaruDARLib.h"

#include <cstdint>
#include <filesystem>

#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {
using TProc = void (*)();
using TGoToXY = void (*)(int32_t, int32_t);
using TGotoxySmak = void (*)(uint8_t, uint8_t);
using TDisp = void (*)(const char*);

// TEC entry points, in loading order.
enum : std::size_t { tecAbrir, tecFechar, tecGoToXY, tecDispStr, tecFormFeed };
// Smak entry points, in loading order.
enum : std::size_t { skReset, skFree, skGotoxy, skDisp, skClearDisp, skClearL1, skClearL2 };
}  // namespace

TDaruDARLib::TDaruDARLib(vero::rtl::TComponent* AOwner, std::string_view ABiblioteca,
                         std::vector<std::string_view> AFuncoes)
    : TDaruDARClass(AOwner), fBiblioteca(ABiblioteca), fFuncoes(std::move(AFuncoes)), fEntradas(fFuncoes.size()) {}

TDaruDARLib::~TDaruDARLib() {
  // A library's own failure must not escape a destructor.
  try {
    DescarregarBiblioteca();
  } catch (...) {
  }
}

// The maker's library beside the program comes first, as the hosts these
// libraries were written for search the program's folder first; then the
// system's library path.
std::string TDaruDARLib::ArquivoBiblioteca() const {
  const std::string aoLado = vero::foundation::ApplicationPath() + fBiblioteca;
  for (const std::string& nome : vero::foundation::NomesBibliotecaDLL(aoLado))
    if (std::filesystem::is_regular_file(nome)) return aoLado;
  return fBiblioteca;
}

void TDaruDARLib::CarregarBiblioteca() {
  // Nothing loaded yet (the open call is always the first): look again.
  if (!fEntradas[0]) fArquivo = ArquivoBiblioteca();
  for (std::size_t i = 0; i < fFuncoes.size(); ++i) {
    if (fEntradas[i]) continue;
    void* f = nullptr;
    if (!vero::foundation::CarregarFuncaoDLL(fArquivo, fFuncoes[i], f) || !f)
      throw EDaruDARErro(vero::rtl::Format("Erro ao carregar a função: %s na Biblioteca: %s",
                                           {std::string(fFuncoes[i]), fBiblioteca}));
    fEntradas[i] = f;
  }
}

void TDaruDARLib::DescarregarBiblioteca() {
  if (!fEntradas[0]) return;
  AntesDeDescarregar();
  vero::foundation::DescarregarDLL(fArquivo);
  for (void*& e : fEntradas) e = nullptr;
  fArquivo.clear();
}

void TDaruDARLib::Ativar() {
  CarregarBiblioteca();
  Funcao<TProc>(0)();
  Ativo = true;
}

void TDaruDARLib::Desativar() {
  DescarregarBiblioteca();
  Ativo = false;
}

std::string TDaruDARLib::TextoAnsi(const std::string& ATexto) { return vero::foundation::NativeStringToAnsi(ATexto); }

TDaruDARGertecTEClib::TDaruDARGertecTEClib(vero::rtl::TComponent* AOwner, std::string_view ABiblioteca,
                                           std::string_view AAbrir, std::string_view AFechar)
    : TDaruDARLib(AOwner, ABiblioteca, {AAbrir, AFechar, "GoToXY", "DispStr", "FormFeed"}) {}

void TDaruDARGertecTEClib::Desativar() {
  if (Entrada(tecFechar)) Funcao<TProc>(tecFechar)();
  TDaruDARLib::Desativar();
}

void TDaruDARGertecTEClib::LimparDisplay() {
  if (Entrada(tecFormFeed)) Funcao<TProc>(tecFormFeed)();
}

void TDaruDARGertecTEClib::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  if (Entrada(tecGoToXY)) Funcao<TGoToXY>(tecGoToXY)(Linha, Coluna);
}

void TDaruDARGertecTEClib::Escrever(const std::string& Texto) {
  if (!Entrada(tecDispStr)) return;
  const std::string ansi = TextoAnsi(Texto);
  Funcao<TDisp>(tecDispStr)(ansi.c_str());
}

TDaruDARGertecTEC65lib::TDaruDARGertecTEC65lib(vero::rtl::TComponent* AOwner)
    : TDaruDARGertecTEClib(AOwner, "tec65_32.dll", "OpenTec65", "CloseTec65") {
  ModeloStr = "GertecTeclado65lib";
  LinhasCount = 2;
  Colunas = 40;
}

TDaruDARGertecTEC55lib::TDaruDARGertecTEC55lib(vero::rtl::TComponent* AOwner)
    : TDaruDARGertecTEClib(AOwner, "tec55.dll", "OpenTec55", "CloseTec55") {
  ModeloStr = "GertecTeclado55lib";
  LinhasCount = 4;
  Colunas = 33;
}

TDaruDARSmakTecladoLib::TDaruDARSmakTecladoLib(vero::rtl::TComponent* AOwner)
    : TDaruDARLib(AOwner, "sk_access.dll",
                  {"Reset_Interface", "Free_Sk_Access", "Gotoxy", "Disp", "Clear_Disp", "Clear_L1", "Clear_L2"}) {
  ModeloStr = "SmakTecladoLib";
  LinhasCount = 2;
  Colunas = 40;
}

void TDaruDARSmakTecladoLib::AntesDeDescarregar() {
  if (Entrada(skFree)) Funcao<TProc>(skFree)();
}

void TDaruDARSmakTecladoLib::LimparDisplay() {
  if (Entrada(skClearDisp)) Funcao<TProc>(skClearDisp)();
}

void TDaruDARSmakTecladoLib::LimparLinha(int32_t Linha) {
  const std::size_t i = Linha == 1 ? skClearL1 : skClearL2;
  if (Entrada(i)) Funcao<TProc>(i)();
}

void TDaruDARSmakTecladoLib::PosicionarCursor(int32_t Linha, int32_t Coluna) {
  if (Entrada(skGotoxy)) Funcao<TGotoxySmak>(skGotoxy)(uint8_t(Coluna & 0xFF), uint8_t(Linha & 0xFF));
}

void TDaruDARSmakTecladoLib::Escrever(const std::string& Texto) {
  if (!Entrada(skDisp)) return;
  const std::string ansi = TextoAnsi(Texto);
  Funcao<TDisp>(skDisp)(ansi.c_str());
}

}  // namespace vero::devices
