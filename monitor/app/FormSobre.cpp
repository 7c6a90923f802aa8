#include "monitor/app/FormSobre.h"

#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;

constexpr TDefControle kControles[] = {
    {"pnCreditos", Panel, "Sobre"},
    {"lNome", Label, "Sobre", {}, "VeroRevaruz"},
    {"lVersao", Label, "Sobre", {}, "Ver: 0.00"},
    {"lVozu", Label, "Sobre", {}, "Projeto VeroRevaruz"},
    {"lDesenvolvedores", Label, "Sobre", {}, "Desenvolvedores"},
    {"imgBiblioteca1", Image, "Sobre", {}, "Biblioteca de componentes"},
    {"imgBiblioteca2", Image, "Sobre", {}, "Ferramentas"},
    {"bOK", Button, "Sobre", {}, "OK"},
    {"bAjuda", Button, "Sobre", {}, "&Ajuda"},
    {"bDoar", Button, "Sobre", {}, "&Doar"},
    {"bDUD", Button, "Sobre", {}, "&DUD"},
};

// Where the credits start on their panel, top to bottom.
struct TPosicao {
  std::string_view Nome;
  int Top;
};
constexpr TPosicao kPosicoes[] = {{"lNome", 10}, {"lVersao", 40}, {"lVozu", 70}, {"lDesenvolvedores", 100}};
constexpr int kAlturaCreditos = 160;
constexpr int kLimiteTopo = -60;

constexpr int kTeclaF1 = 0x70;
constexpr int kTeclaHelp = 0x2F;

}  // namespace

std::string TEnderecosWeb::PaginaAjuda(const std::string& pagina) const {
  const std::string pasta = PastaAjuda.empty() ? vero::foundation::ApplicationPath() + "Ajuda" : PastaAjuda;
  return vero::rtl::IncludeTrailingPathDelimiter(pasta) + pagina;
}

TFormSobre::TFormSobre(TEnderecosWeb enderecos)
    : TFormulario(kControles), fEnderecos(std::move(enderecos)), fTimer1(std::make_unique<vero::rtl::TTimer>()) {
  Abrir = [](std::string_view endereco) { return vero::foundation::AbrirEndereco(endereco); };
  for (const TDefControle& def : kControles) {
    if (def.Tipo == Label || def.Tipo == Button) Controles().Obter<TEdit>(def.Nome).SetText(std::string(def.Caption));
  }
  Controles().Obter<TPanel>("pnCreditos").Aparencia.Height = kAlturaCreditos;
  for (const TPosicao& p : kPosicoes) Controles().Obter<TLabel>(p.Nome).Aparencia.Top = p.Top;
  Controles().Obter<TButton>("bOK").ModalResult = TModalResult::mrOk;
  Controles().Obter<TButton>("bAjuda").OnClick = [this](TControle*) { bAjudaClick(); };
  Controles().Obter<TButton>("bDoar").OnClick = [this](TControle*) { bDoarClick(); };
  Controles().Obter<TButton>("bDUD").OnClick = [this](TControle*) { bDUDClick(); };
  fTimer1->SetEnabled(false);
  fTimer1->SetInterval(50);
  fTimer1->SetOnTimer([this](vero::rtl::TComponent*) { Timer1Timer(); });
}

TFormSobre::~TFormSobre() { fTimer1->SetEnabled(false); }

void TFormSobre::AoMostrar() { fTimer1->SetEnabled(true); }

void TFormSobre::AoFechar(TModalResult) { fTimer1->SetEnabled(false); }

void TFormSobre::Timer1Timer() {
  const int fundo = Controles().Obter<TPanel>("pnCreditos").Aparencia.Height;
  for (const auto& controle : Controles().Todos()) {
    if (controle->Tipo() != Label) continue;
    TAparencia& a = controle->Aparencia;
    a.Top -= 1;
    if (a.Top <= kLimiteTopo) a.Top = fundo + 1;
  }
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  if (loop.InLoopThread()) loop.ProcessMessages();
}

void TFormSobre::bAjudaClick() { Abrir(fEnderecos.PaginaAjuda("VeroRevaruz/Apresentacao.html")); }

void TFormSobre::TeclaPressionada(int tecla) {
  if (tecla == kTeclaF1 || tecla == kTeclaHelp) Controles().Obter<TButton>("bAjuda").Click();
}

void TFormSobre::bDoarClick() { Abrir(fEnderecos.Doar); }
void TFormSobre::bDUDClick() { Abrir(fEnderecos.DUD); }
void TFormSobre::lVozuClick() { Abrir(fEnderecos.Projeto); }
void TFormSobre::lDesenvolvedoresClick() { Abrir(fEnderecos.Desenvolvedores); }
void TFormSobre::imgBiblioteca1Click() { Abrir(fEnderecos.Biblioteca1); }
void TFormSobre::imgBiblioteca2Click() { Abrir(fEnderecos.Biblioteca2); }

}  // namespace vero::monitor
