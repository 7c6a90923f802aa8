#include "monitor/app/VeroRevaruzMenu.h"

#include "foundation/runtime/Exceptions.h"

namespace vero::monitor {

namespace {

std::vector<std::string_view> Separar(std::string_view texto) {
  std::vector<std::string_view> partes;
  while (!texto.empty()) {
    const size_t fim = texto.find('|');
    partes.push_back(texto.substr(0, fim));
    if (fim == std::string_view::npos) break;
    texto.remove_prefix(fim + 1);
  }
  return partes;
}

}  // namespace

TMenu::TMenu(const TControles& controles, std::span<const TDefPagina> paginas, TPageControl* pagina,
             TTreeView* arvore, bool montarArvore)
    : Titulo("Roruzuzevav Ezez"), fControles(controles), fPaginas(paginas), fPageControl(pagina), fArvore(arvore) {
  CarregarLista();
  if (montarArvore) MontarArvore();
}

void TMenu::CarregarLista() {
  fLista.clear();
  fTags.clear();
  if (fPageControl == nullptr) return;
  auto adicionar = [this](const TDefPagina& def, int indice, int nivel) {
    auto tela = std::make_unique<TTela>();
    tela->Indice = indice;
    tela->Nivel = nivel;
    tela->Nome = std::string(def.Caption);
    tela->ImageIndex = nivel == 2 && def.ImageIndex < 0 ? kImagemPagina : def.ImageIndex;
    tela->Pagina = std::string(def.Nome);
    fTags[tela->Pagina] = static_cast<int>(fLista.size());
    fLista.push_back(std::move(tela));
  };
  int indice = 0;
  for (const TDefPagina& def : fPaginas) {
    if (def.PageControl != fPageControl->Name()) continue;
    adicionar(def, indice++, 1);
    for (std::string_view interna : Separar(def.Internas)) {
      int sub = 0;
      for (const TDefPagina& filha : fPaginas) {
        if (filha.PageControl == interna) adicionar(filha, sub++, 2);
      }
    }
  }
}

int TMenu::Tag(std::string_view pagina) const {
  const TDefPagina* def = EncontrarPagina(fPaginas, pagina);
  if (def == nullptr) return -1;
  auto it = fTags.find(def->Nome);
  return it == fTags.end() ? -1 : it->second;
}

int TMenu::ImagemPropria(std::string_view pagina) const {
  const TDefPagina* def = EncontrarPagina(fPaginas, pagina);
  return def == nullptr ? -1 : def->ImageIndex;
}

void TMenu::MontarArvore() {
  if (fArvore == nullptr) return;
  fArvore->Clear();
  const int raiz = fArvore->Adicionar(Titulo, -1);
  int ultimo = raiz;
  for (const auto& tela : fLista) {
    if (tela->Nivel == 1) {
      ultimo = fArvore->Adicionar(tela->Nome, raiz, tela->ImageIndex);
    } else {
      fArvore->Adicionar(tela->Nome, ultimo, tela->ImageIndex);
      if (tela->ImageIndex == kImagemAviso) fArvore->Expandir(ultimo);
    }
  }
  fArvore->Expandir(raiz);
  const auto primeiros = fArvore->Filhos(raiz);
  if (!primeiros.empty()) fArvore->Selecionar(primeiros.front());
}

void TMenu::SelecionarNoPagina(int indice) {
  if (indice < 0 || fArvore == nullptr || fPageControl == nullptr) return;
  const int no = indice + 1;
  if (no >= fArvore->Count()) return;
  if (indice < static_cast<int>(fLista.size())) fTelaAtual = fLista[indice].get();
  const int pai = fArvore->No(no).Pai;
  if (pai >= 0 && fArvore->No(pai).Pai < 0) {
    fArvore->RecolherTudo();
    fArvore->Expandir(pai);
    fArvore->Expandir(no);
    const auto filhos = fArvore->Filhos(no);
    fArvore->Selecionar(filhos.size() > 1 ? filhos.front() : no);
  } else {
    fArvore->Selecionar(no);
  }
}

std::vector<TPageControl*> TMenu::Internas(int indice) const {
  std::vector<TPageControl*> internas;
  int i = 0;
  for (const TDefPagina& def : fPaginas) {
    if (def.PageControl != fPageControl->Name()) continue;
    if (i++ != indice) continue;
    for (std::string_view nome : Separar(def.Internas)) {
      if (auto* pc = dynamic_cast<TPageControl*>(fControles.Encontrar(nome))) internas.push_back(pc);
    }
  }
  return internas;
}

void TMenu::Ativar(TPageControl& pageControl, int indice) {
  if (OnAtivarPagina) {
    OnAtivarPagina(pageControl, indice);
  } else {
    pageControl.SetActivePageIndex(indice);
  }
}

void TMenu::AbrirPagina(int nivel, int indice, int indicePai) {
  if (fPageControl == nullptr || fArvore == nullptr) return;
  switch (nivel) {
    case 1:
      Ativar(*fPageControl, indice);
      break;
    case 2:
      Ativar(*fPageControl, indicePai);
      for (TPageControl* interna : Internas(indicePai)) Ativar(*interna, indice);
      break;
    default:
      Ativar(*fPageControl, 0);
      break;
  }
}

void TMenu::DefinirImagem(int indice, int imagem) {
  if (fLista.empty()) return;
  if (indice < 0 || indice >= static_cast<int>(fLista.size()))
    throw vero::rtl::Exception("Indice de Menu invalido!");
  fLista[indice]->ImageIndex = imagem;
}

}  // namespace vero::monitor
