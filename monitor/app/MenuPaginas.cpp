// The side menu of the configuration area: one panel per page, groups of
// panels for the pages with page controls of their own, their looks and
// their clicks.

#include <algorithm>

#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

enum class TTipoItem { Entrada, Cabeca, Sub };
using enum TTipoItem;

struct TItemMenu {
  std::string_view Painel;
  TTipoItem Tipo;
  // The container panel of a group's head and sub-entries.
  std::string_view Grupo;
  // The page the entry shows and the page control it sits on; none for an
  // entry without a click.
  std::string_view PageControl;
  std::string_view Pagina;
  // The group is scrolled into view.
  bool Rolar = false;
};

// In menu order; a group's first sub-entry follows its head.
constexpr TItemMenu kMenu[] = {
    {"btnECF", Entrada, {}, "pgConfig", "tsECF"},
    {"btnCadastro", Cabeca, "pnlMenuCadastro", "pgConfig", "tsCadastro"},
    {"btnUser", Sub, "pnlMenuCadastro", "pgCadastro", "tsCadUsuario"},
    {"btnSH", Sub, "pnlMenuCadastro", "pgCadastro", "tsCadSwH"},
    {"btnImpCheque", Entrada, {}, "pgConfig", "tsCHQ"},
    {"btnGaveta", Entrada, {}, "pgConfig", "tsGAV"},
    {"btnEtiqueta", Entrada, {}, "pgConfig", "tsETQ"},
    {"btnBalanca", Entrada, {}, "pgConfig", "tsBAL"},
    {"btnRFD", Cabeca, "pnlMenuRFD", "pgConfig", "tsRFD", true},
    {"btnRFDGeral", Sub, "pnlMenuRFD", "pgConRFD", "tsRFDConfig"},
    {"btnRFDFile", Sub, "pnlMenuRFD", "pgConRFD", "tsRFDINI"},
    {"btnLeitorSerial", Entrada, {}, "pgConfig", "tsLCB"},
    {"btnDisplay", Entrada, {}, "pgConfig", "tsDIS"},
    {"btnEmail", Entrada, {}, "pgConfig", "tsEmail"},
    {"btnBoleto", Cabeca, "pnlMenuBoleto", "pgConfig", "tsVidoZizave", true},
    {"btnBoletoBeneficiario", Sub, "pnlMenuBoleto", "pgBoleto", "tsBeneficiario"},
    {"btnBoletoConta", Sub, "pnlMenuBoleto", "pgBoleto", "tsContaBancaria"},
    {"btnBoletoLeiaute", Sub, "pnlMenuBoleto", "pgBoleto", "tsLayoutBoleto"},
    {"btnBoletoRR", Sub, "pnlMenuBoleto", "pgBoleto", "tsRemessaRetorno"},
    {"btnBoletoRelatorioRetorno", Sub, "pnlMenuBoleto", "pgBoleto", "tsRelatorio"},
    {"btnBoletoEmail", Sub, "pnlMenuBoleto", "pgBoleto", "tsBoletoEmail"},
    {"btnTC", Entrada, {}, "pgConfig", "tsTC"},
    {"btnDFe", Cabeca, "pnlMenuDFe", "pgConfig", "tsDFe", true},
    {"btnDFeGeral", Sub, "pnlMenuDFe", "pgDFe", "tsConfiguracaoDFe"},
    {"btnDFeCertificados", Sub, "pnlMenuDFe", "pgDFe", "tsCertificadoDFe"},
    {"btnDFeWebServices", Sub, "pnlMenuDFe", "pgDFe", "tsWebServiceDFe"},
    {"btnDFeEmail", Sub, "pnlMenuDFe", "pgDFe", "tsEmailDFe"},
    {"btnDFePrint", Sub, "pnlMenuDFe", "pgDFe", "tsImpressaoDFe"},
    {"btnDFeDir", Sub, "pnlMenuDFe", "pgDFe", "tsDiretoriosDFe"},
    {"btnDFeRespTecnico", Sub, "pnlMenuDFe", "pgDFe", "tsRespTecnico"},
    {"btnDFeTeste", Sub, "pnlMenuDFe", "pgDFe", "tsTestesDFe"},
    {"btnSedex", Entrada, {}, "pgConfig", "tsSEDEX"},
    {"btnConsultas", Entrada, {}, "pgConfig", "tsConsultas"},
    {"btnNCM", Entrada, {}, "pgConfig", "tsNCM"},
    {"btnSAT", Cabeca, "pnlMenuSAT", "pgConfig", "tsSat"},
    {"btnSATDados", Sub, "pnlMenuSAT", "pgSAT", "tsDadosSAT", true},
    {"btnSATEmitente", Sub, "pnlMenuSAT", "pgSAT", "tsDadosEmit"},
    {"btnSATSH", Sub, "pnlMenuSAT", "pgSAT", "tsDadosSwHouse"},
    {"btnSATRede", Sub, "pnlMenuSAT", "pgSAT", "tsRede"},
    {"btnSATPrint", Sub, "pnlMenuSAT", "pgSAT", "Impressao"},
    {"btnSATEMAIL", Sub, "pnlMenuSAT", "pgSAT", "tsSATemail"},
    {"btnPosPrinter", Entrada, {}, "pgConfig", "tsEscPos"},
    {"btnMonitor", Entrada, {}, "pgConfig", "tsMonitor"},
    {"btnIntegrador", Entrada, {}, {}, {}},
};

// Windows colour values of the side menu.
constexpr unsigned kCorNormal = clBtnFace;
constexpr unsigned kCorSubItem = 0xFFFFB3;
constexpr unsigned kCorSelecionado = 0xCAC800;
constexpr unsigned kCorHover = clGray;

constexpr int kAlturaItem = 40;
constexpr int kAlturaSubItem = 25;
constexpr int kLarguraAberto = 212;
constexpr int kLarguraFechado = 65;
constexpr int kPassoAnimacao = 21;

const TItemMenu* Item(std::string_view painel) {
  for (const TItemMenu& item : kMenu) {
    if (item.Painel == painel) return &item;
  }
  return nullptr;
}

// The page's position within its page control.
int IndicePagina(std::string_view pageControl, std::string_view pagina) {
  const TDefPagina* alvo = EncontrarPagina(pagina);
  int indice = 0;
  for (const TDefPagina& def : TabelaPaginas()) {
    if (def.PageControl != pageControl) continue;
    if (&def == alvo) return indice;
    ++indice;
  }
  throw vero::rtl::Exception("Página inexistente: " + std::string(pagina));
}

}  // namespace

void TFrmVeroRevaruz::ACT_ButtonMouseEnter(TControle& botao) {
  if (botao.Aparencia.Cor == kCorNormal || botao.Aparencia.Cor == kCorSubItem) botao.Aparencia.Cor = kCorHover;
}

void TFrmVeroRevaruz::ACT_ButtonMouseLeave(TControle& botao) {
  if (botao.Aparencia.Cor != kCorHover) return;
  const TItemMenu* item = Item(botao.Name());
  botao.Aparencia.Cor = item != nullptr && item->Tipo == Sub ? kCorSubItem : kCorNormal;
}

void TFrmVeroRevaruz::MarcarMenu(TControle& botao) {
  MarcarSubMenu();
  for (const TItemMenu& item : kMenu) {
    TAparencia& a = fControles.Obter<TButton>(item.Painel).Aparencia;
    if (item.Tipo == Sub) {
      a.Height = 0;
    } else {
      a.Cor = kCorNormal;
    }
  }
  botao.Aparencia.Cor = kCorSelecionado;
}

void TFrmVeroRevaruz::MarcarSubMenu() {
  for (const TItemMenu& item : kMenu) {
    if (item.Tipo != Sub) continue;
    TAparencia& a = fControles.Obter<TButton>(item.Painel).Aparencia;
    a.Cor = kCorSubItem;
    a.AlinhadoEsquerda = true;
  }
}

void TFrmVeroRevaruz::MarcarSubItem(TControle& clicado) {
  const TItemMenu* alvo = Item(clicado.Name());
  if (alvo == nullptr) return;
  for (const TItemMenu& item : kMenu) {
    if (item.Tipo != Sub || item.Grupo != alvo->Grupo) continue;
    TAparencia& a = fControles.Obter<TButton>(item.Painel).Aparencia;
    a.Cor = kCorSubItem;
    a.Fonte.Negrito = false;
  }
  clicado.Aparencia.Fonte.Negrito = true;
}

void TFrmVeroRevaruz::ExpandirGrupoMenu(TControle& grupo) {
  for (const TItemMenu& item : kMenu) {
    if (item.Tipo == Sub && item.Grupo == grupo.Name())
      fControles.Obter<TButton>(item.Painel).Aparencia.Height = kAlturaSubItem;
  }
}

void TFrmVeroRevaruz::RolarMenu(TControle& alvo) {
  // The box holds the plain entries and the group containers one under the
  // other; a container is as tall as its head and open sub-entries.
  int topo = 0;
  for (const TItemMenu& item : kMenu) {
    if (item.Painel == alvo.Name() || (item.Tipo == Cabeca && item.Grupo == alvo.Name())) break;
    topo += item.Tipo == Sub ? fControles.Obter<TButton>(item.Painel).Aparencia.Height : kAlturaItem;
  }
  fControles.Obter<TPanel>("ScrollBox").Aparencia.RolagemVertical = topo;
}

void TFrmVeroRevaruz::AnimarMenu(bool entrando) {
  auto& menu = fControles.Obter<TPanel>("PanelMenu");
  auto mostrarMenu = [this](bool visivel) {
    fControles.Obter<TImage>("imgLogoMenu").SetVisible(visivel);
    fControles.Obter<TPanel>("pnlPesquisa").SetVisible(visivel);
    fControles.Obter<TTreeView>("TreeViewMenu").SetVisible(visivel);
  };
  if (entrando) {
    fControles.Obter<TPanel>("PanelStart").SetVisible(false);
    mostrarMenu(true);
    Focar(fControles.Obter<TEdit>("edtPesquisa"));
    while (menu.Aparencia.Width < kLarguraAberto) {
      menu.Aparencia.Width = std::min(kLarguraAberto, menu.Aparencia.Width + kPassoAnimacao);
      ProcessMessages();
    }
  } else {
    while (menu.Aparencia.Width > kLarguraFechado) {
      menu.Aparencia.Width = std::max(kLarguraFechado, menu.Aparencia.Width - kPassoAnimacao);
      ProcessMessages();
    }
    mostrarMenu(false);
    fControles.Obter<TPanel>("PanelStart").SetVisible(true);
    AtivarPagina(fControles.Obter<TPageControl>("pgConfig"), 0);
  }
}

void TFrmVeroRevaruz::ClicarMenu(std::string_view painel) {
  const TItemMenu* item = Item(painel);
  if (item == nullptr || item->Pagina.empty()) return;
  auto& botao = fControles.Obter<TButton>(item->Painel);
  auto& pageControl = fControles.Obter<TPageControl>(item->PageControl);
  switch (item->Tipo) {
    case Entrada:
      MarcarMenu(botao);
      AtivarPagina(pageControl, IndicePagina(item->PageControl, item->Pagina));
      break;
    case Cabeca: {
      auto& grupo = fControles.Obter<TPanel>(item->Grupo);
      MarcarMenu(botao);
      ExpandirGrupoMenu(grupo);
      AtivarPagina(pageControl, IndicePagina(item->PageControl, item->Pagina));
      if (item->Rolar) RolarMenu(grupo);
      ClicarMenu((item + 1)->Painel);
      break;
    }
    case Sub:
      MarcarSubItem(botao);
      AtivarPagina(pageControl, IndicePagina(item->PageControl, item->Pagina));
      if (item->Rolar) RolarMenu(fControles.Obter<TPanel>(item->Grupo));
      break;
  }
}

void TFrmVeroRevaruz::tsSatShow() { AtivarPagina(fControles.Obter<TPageControl>("pgSAT"), 0); }

void TFrmVeroRevaruz::PrepararModoConfiguracao() {
  FMenu = std::make_unique<TMenu>(fControles, TabelaPaginas(), &fControles.Obter<TPageControl>("pgConfig"),
                                  &fControles.Obter<TTreeView>("TreeViewMenu"), true);
  FMenu->OnAtivarPagina = [this](TPageControl& pc, int indice) { AtivarPagina(pc, indice); };

  for (const TItemMenu& item : kMenu) {
    auto& botao = fControles.Obter<TButton>(item.Painel);
    botao.Aparencia.Height = item.Tipo == Sub ? 0 : kAlturaItem;
    botao.OnClick = [this, nome = item.Painel](TControle*) { ClicarMenu(nome); };
  }
  auto& menu = fControles.Obter<TPanel>("PanelMenu");
  menu.Aparencia.Width = kLarguraFechado;
  fControles.Obter<TImage>("imgLogoMenu").SetVisible(false);
  fControles.Obter<TPanel>("pnlPesquisa").SetVisible(false);
  fControles.Obter<TTreeView>("TreeViewMenu").SetVisible(false);
  MarcarMenu(fControles.Obter<TButton>("btnMonitor"));
  AplicarFontes();
  bConfig.Aparencia.ImageIndex = 11;  // the glyph of "&Configurar"

  bConfig.OnClick = [this](TControle*) { bConfigClick(); };
  bCancelar.OnClick = [this](TControle*) { bCancelarClick(); };
  for (TRadioButton* canal : {&rbTCP, &rbTXT}) {
    canal->OnChange = [this](TControle* c) {
      if (static_cast<TRadioButton*>(c)->Checked()) rbTCPTXTClick();
    };
  }
  cbSenha.OnChange = [this](TControle*) { cbSenhaClick(); };
  fControles.Obter<TButton>("sbLog").OnClick = [this](TControle*) { sbLogClick(); };
  fControles.Obter<TButton>("sbSobre").OnClick = [this](TControle*) { sbSobreClick(); };
  fControles.Obter<TButton>("spbExpand").OnClick = [this](TControle*) { spbExpandClick(); };
  fControles.Obter<TButton>("spbCollapse").OnClick = [this](TControle*) { spbCollapseClick(); };
  fControles.Obter<TTreeView>("TreeViewMenu").OnClick = [this](TControle*) { TreeViewMenuClick(); };
  fControles.Obter<TEdit>("edtPesquisa").OnChange = [this](TControle*) { edtPesquisaChange(); };
  struct TMudanca {
    std::string_view PageControl;
    void (TFrmVeroRevaruz::*Handler)();
  };
  static constexpr TMudanca kMudancas[] = {
      {"pgBoleto", &TFrmVeroRevaruz::pgBoletoChange},     {"pgBaaS", &TFrmVeroRevaruz::pgBoletoChange},
      {"pgExtratoAPIBancos", &TFrmVeroRevaruz::pgBoletoChange},
      {"pgCadastro", &TFrmVeroRevaruz::pgCadastroChange}, {"pgConfig", &TFrmVeroRevaruz::pgConfigChange},
      {"pgConRFD", &TFrmVeroRevaruz::pgConRFDChange},     {"pgDFe", &TFrmVeroRevaruz::pgDFeChange},
      {"pgECFParams", &TFrmVeroRevaruz::pgECFParamsChange}, {"pgSAT", &TFrmVeroRevaruz::pgSATChange},
  };
  for (const TMudanca& m : kMudancas) {
    fControles.Obter<TPageControl>(m.PageControl).OnChange = [this, h = m.Handler](TControle*) { (this->*h)(); };
  }
  AbrirEnderecoWeb = [](std::string_view endereco) { return vero::foundation::AbrirEndereco(endereco); };
  AjustarIntervaloLCB(false);
}

void TFrmVeroRevaruz::AplicarFontes() {
  for (const auto& controle : fControles.Todos()) {
    TFonte& f = controle->Aparencia.Fonte;
    switch (controle->Tipo()) {
      case TTipoControle::Label:
      case TTipoControle::CheckBox:
        f.Nome = "Segoe UI Light";
        f.Tamanho = 9;
        break;
      case TTipoControle::GroupBox:
        f.Nome = "Segoe UI Light";
        f.Tamanho = 10;
        f.Italico = true;
        break;
      case TTipoControle::Button:
        f.Tamanho = 9;
        f.Italico = true;
        break;
      default:
        break;
    }
  }
  bConfig.Aparencia.Fonte.Negrito = true;
  btMinimizar.Aparencia.Fonte.Negrito = true;
  fControles.Obter<TLabel>("LCaption").Aparencia.Fonte.Tamanho = 16;
}

}  // namespace vero::monitor
