// Keeping the navigation tree and the pages in step, the help keyword of
// the page shown, the menu box's wheel, the about box and the page marks.

#include <algorithm>

#include "devices/barcode_reader/VozuLCB.h"
#include "documents/nfse/VozuNFSeX.h"
#include "monitor/app/FormSobre.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MarcasPaginas.h"
#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

struct TAjudaPagina {
  std::string_view Pagina;
  std::string_view Palavra;
};

constexpr TAjudaPagina kAjuda[] = {
    {"tsCadastro", "VeroRevaruz/Usuario.htm"},
    {"tsECF", "VeroRevaruz/ECF.htm"},
    {"tsCHQ", "VeroRevaruz/ImpressaodeCheque.htm"},
    {"tsGAV", "VeroRevaruz/Gaveta1.htm"},
    {"tsDIS", "VeroRevaruz/Display.htm"},
    {"tsLCB", "VeroRevaruz/LeitorSerial.htm"},
    {"tsRFD", "VeroRevaruz/Geral.htm"},
    {"tsBAL", "VeroRevaruz/Balanca.htm"},
    {"tsETQ", "VeroRevaruz/Etiqueta.htm"},
    {"tsTC", "VeroRevaruz/TerminaldeConsulta.htm"},
    {"tsVidoZizave", "VeroRevaruz/Cedente.htm"},
    {"tsConsultas", "VeroRevaruz/ConsultasCEPIBGE.htm"},
    {"tsEmail", "VeroRevaruz/EMail.htm"},
    {"tsSEDEX", "VeroRevaruz/Sedex.htm"},
    {"tsNCM", "VeroRevaruz/NCM.htm"},
    {"tsDFe", "VeroRevaruz/Geral1.htm"},
    {"tsSat", "VeroRevaruz/DadosdoSATCFe.htm"},
    {"tsEscPos", "VeroRevaruz/PosPrinter.htm"},
};
constexpr std::string_view kAjudaPadrao = "VeroRevaruz/Monitor.htm";

struct TExibicao {
  std::string_view Pagina;
  void (TFrmVeroRevaruz::*Handler)();
};

// The pages with a show handler.
constexpr TExibicao kExibicoes[] = {
    {"tsVidoZizave", &TFrmVeroRevaruz::tsVidoZizaveShow},
    {"tsCadastro", &TFrmVeroRevaruz::tsCadastroShow},
    {"tsDFe", &TFrmVeroRevaruz::tsDFeShow},
    {"tsContaBancaria", &TFrmVeroRevaruz::tsContaBancariaShow},
    {"tsSat", &TFrmVeroRevaruz::tsSatShow},
};

// The name of a page control's page at that position; empty past its end.
std::string_view NomePagina(std::string_view pageControl, int indice) {
  for (const TDefPagina& def : TabelaPaginas()) {
    if (def.PageControl == pageControl && indice-- == 0) return def.Nome;
  }
  return {};
}

constexpr int kPassoRoda = 30;

}  // namespace

void TFrmVeroRevaruz::AtivarPagina(TPageControl& pageControl, int indice) {
  if (pageControl.ActivePageIndex() == indice) return;
  pageControl.SetActivePageIndex(indice);
  const std::string_view pagina = NomePagina(pageControl.Name(), indice);
  for (const TExibicao& e : kExibicoes) {
    if (e.Pagina == pagina) (this->*e.Handler)();
  }
}

void TFrmVeroRevaruz::pgConfigChange() {
  AtualizaAjuda();
  auto& pc = fControles.Obter<TPageControl>("pgConfig");
  FMenu->SelecionarNoPagina(FMenu->Tag(NomePagina(pc.Name(), pc.ActivePageIndex())));
}

void TFrmVeroRevaruz::pgBoletoChange() {
  auto& pc = fControles.Obter<TPageControl>("pgBoleto");
  const std::string_view pagina = NomePagina(pc.Name(), pc.ActivePageIndex());
  if (pagina == "tsContaBancaria") {
    MostrarLogoBanco();
  } else if (pagina == "tsRelatorio" && fControles.Obter<TListView>("lsvArqsRetorno").Items().empty()) {
    ListarArquivosRetorno();
  }
  FMenu->SelecionarNoPagina(FMenu->Tag(pagina));
}

namespace {

void SelecionarDe(TFrmVeroRevaruz& janela, std::string_view nome) {
  auto& pc = janela.Controles().Obter<TPageControl>(nome);
  janela.Menu().SelecionarNoPagina(janela.Menu().Tag(NomePagina(nome, pc.ActivePageIndex())));
}

}  // namespace

void TFrmVeroRevaruz::pgCadastroChange() { SelecionarDe(*this, "pgCadastro"); }
void TFrmVeroRevaruz::pgConRFDChange() { SelecionarDe(*this, "pgConRFD"); }
void TFrmVeroRevaruz::pgDFeChange() { SelecionarDe(*this, "pgDFe"); }
void TFrmVeroRevaruz::pgECFParamsChange() { SelecionarDe(*this, "pgECFParams"); }
void TFrmVeroRevaruz::pgSATChange() { SelecionarDe(*this, "pgSAT"); }

void TFrmVeroRevaruz::tsVidoZizaveShow() { AtivarPagina(fControles.Obter<TPageControl>("pgBoleto"), 0); }
void TFrmVeroRevaruz::tsCadastroShow() { AtivarPagina(fControles.Obter<TPageControl>("pgCadastro"), 0); }
void TFrmVeroRevaruz::tsDFeShow() { AtivarPagina(fControles.Obter<TPageControl>("pgDFe"), 0); }
void TFrmVeroRevaruz::tsContaBancariaShow() { MostrarLogoBanco(); }

void TFrmVeroRevaruz::TreeViewMenuClick() {
  const TTreeView& arvore = fControles.Obter<TTreeView>("TreeViewMenu");
  const int no = arvore.Selecionado();
  if (no < 0) return;
  auto posicao = [&arvore](int indice) {
    const auto irmaos = arvore.Filhos(arvore.No(indice).Pai);
    return static_cast<int>(std::find(irmaos.begin(), irmaos.end(), indice) - irmaos.begin());
  };
  int nivel = 0;
  for (int p = arvore.No(no).Pai; p >= 0; p = arvore.No(p).Pai) ++nivel;
  const int pai = arvore.No(no).Pai;
  FMenu->AbrirPagina(nivel, posicao(no), pai < 0 ? -1 : posicao(pai));
}

void TFrmVeroRevaruz::spbExpandClick() {
  auto& arvore = fControles.Obter<TTreeView>("TreeViewMenu");
  for (int i = 0; i < arvore.Count(); ++i) arvore.Expandir(i);
}

void TFrmVeroRevaruz::edtPesquisaChange() {
  auto& arvore = fControles.Obter<TTreeView>("TreeViewMenu");
  auto comparavel = [](const std::string& texto) {
    return vero::rtl::LowerCase(vero::foundation::TiraAcentos(vero::rtl::Trim(texto)));
  };
  const std::string busca = comparavel(fControles.Obter<TEdit>("edtPesquisa").Text());
  const int n = arvore.Count();
  // A node whose caption holds what was typed shows with the way to it,
  // opened, and with its own pages; nothing typed shows every node.
  std::vector<bool> achado(static_cast<size_t>(n)), mostrar(static_cast<size_t>(n), busca.empty());
  for (int i = 0; i < n && !busca.empty(); ++i) {
    const int pai = arvore.No(i).Pai;
    achado[i] = comparavel(arvore.No(i).Texto).find(busca) != std::string::npos ||
                (pai >= 0 && pai < i && achado[pai]);
    if (!achado[i]) continue;
    mostrar[i] = true;
    for (int p = pai; p >= 0 && p < n; p = arvore.No(p).Pai) {
      mostrar[p] = true;
      arvore.Expandir(p);
    }
  }
  for (int i = 0; i < n; ++i) arvore.Ocultar(i, !mostrar[i]);
}

void TFrmVeroRevaruz::spbCollapseClick() { fControles.Obter<TTreeView>("TreeViewMenu").RecolherTudo(); }

void TFrmVeroRevaruz::TrayIcon1Click(bool duplo) {
  // A single click's menu is the tray's own.
  if (duplo) Restaurar1Click();
}

void TFrmVeroRevaruz::ScrollBoxMouseWheelDown() {
  fControles.Obter<TPanel>("ScrollBox").Aparencia.RolagemVertical += kPassoRoda;
  ProcessMessages();
}

void TFrmVeroRevaruz::ScrollBoxMouseWheelUp() {
  int& rolagem = fControles.Obter<TPanel>("ScrollBox").Aparencia.RolagemVertical;
  rolagem = std::max(0, rolagem - kPassoRoda);
  ProcessMessages();
}

void TFrmVeroRevaruz::sbSobreClick() {
  TFormSobre sobre(fEnderecosWeb);
  sobre.Abrir = AbrirEnderecoWeb;
  sobre.Controles().Obter<TLabel>("lVersao").SetText("Ver: " + VersaoMonitor);
  fHost.MostrarFormulario(sobre);
}

void TFrmVeroRevaruz::AtualizaAjuda() {
  auto& pc = fControles.Obter<TPageControl>("pgConfig");
  const std::string_view pagina = NomePagina(pc.Name(), pc.ActivePageIndex());
  fHelpKeyword = std::string(kAjudaPadrao);
  for (const TAjudaPagina& a : kAjuda) {
    if (a.Pagina == pagina) fHelpKeyword = std::string(a.Palavra);
  }
}

void TFrmVeroRevaruz::AbrirAjuda() { AbrirEnderecoWeb(fEnderecosWeb.PaginaAjuda(fHelpKeyword)); }

void TFrmVeroRevaruz::ValidarPaginas() {
  AtualizaSSLLibsCombo();
  // Each page's own derived controls first: the marks read some of them.
  edtArquivoPFXChange();
  edtNumeroSerieChange();
  edtIdTokenChange();
  edtTokenChange();
  edtCNPJContadorChange();
  edtBOLCNPJChange();
  edtBOLCEPChange();
  edtBOLRazaoSocialChange();
  cbxEmitCidadeChange();
  ValidarComunicacao();
  ValidarWebService();
  ValidarCertificado();
  ValidarSAT();
  ValidarEmail();
  auto* nfse = Componente<vero::documents::nfse::TVozuNFSeX>("NFSE");
  ValidarNFSe(nfse != nullptr ? nfse->Configuracoes().Geral().xProvedor() : std::string());
  FMenu->MontarArvore();
}

void TFrmVeroRevaruz::ValidarComunicacao() {
  TMarcasPaginas(fControles, FMenu.get()).ValidarComunicacao();
  AvisarComunicacao();
}

void TFrmVeroRevaruz::ValidarCertificado() { TMarcasPaginas(fControles, FMenu.get()).ValidarCertificado(); }
void TFrmVeroRevaruz::ValidarWebService() { TMarcasPaginas(fControles, FMenu.get()).ValidarWebService(); }
void TFrmVeroRevaruz::ValidarSAT() { TMarcasPaginas(fControles, FMenu.get()).ValidarSAT(); }
void TFrmVeroRevaruz::ValidarEmail() { TMarcasPaginas(fControles, FMenu.get()).ValidarEmail(); }
void TFrmVeroRevaruz::ValidarNFSe(const std::string& provedor) {
  TMarcasPaginas(fControles, FMenu.get()).ValidarNFSe(provedor);
}

void TFrmVeroRevaruz::AjustarIntervaloLCB(bool pausar) {
  auto* lcb = Componente<vero::devices::TVozuLCB>("LCB");
  if (lcb != nullptr && lcb->Ativo())
    lcb->SetIntervalo(pausar ? 0 : fControles.Obter<TSpinEdit>("sedLCBIntervalo").Value());
  fLCBPausado = pausar;
}

}  // namespace vero::monitor
